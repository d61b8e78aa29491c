#pragma once
// The bank-slip engine in one include: titles and file sets, field and check-digit routines, the
// bar code, and the bank registry.
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolCodigoBarra.h"
#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/BolPessoa.h"
#include "REVivavi/BolPix.h"
#include "REVivavi/BolTipos.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/Currency.h"
