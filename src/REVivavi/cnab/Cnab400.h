#pragma once
// What the CNAB 400 layouts of every bank share: a header, one detail per title and a trailer on the
// way out; on the way back a header that names the bank, details marked "1" at position 1 and a
// trailer marked "9". The bank supplies its tables and the texts it refuses a file with.
#include <QString>
#include <QStringList>
#include <span>

#include "REVivavi/cnab/CnabCampo.h"
#include "REVivavi/cnab/CnabRegistro.h"

namespace revivavi::cnab {

inline constexpr int kTamanho400 = 400;

struct Remessa400 {
    std::span<const Campo> cabecalho;
    std::span<const Campo> detalhe;
};

// Header from the first title, one detail per title (each must be of the bank: "Titulo não pertence
// ao banco %s - %s"), and the trailer every CNAB 400 remittance shares. Clears `remessa` first.
bool GerarRemessa400(const TBolCobranca& cobranca, QStringList& remessa, const BancoArquivo& banco,
                     const Remessa400& layout);

struct Retorno400 {
    std::span<const Campo> cabecalho;
    std::span<const Campo> detalhe;
    // Where the header names the bank.
    Campo codigoBanco;
    // Follows NomeArquivo when the first record is not a collection return.
    const char16_t* naoEhRetorno;
    // Refuses a first record longer than 400 with its own message, setting LayoutArquivo.
    bool conferirTamanhoDoCabecalho;
};

// Reads the header into the file set and every detail into a title of its own, handed to `destino`
// as it is read. Between the header and the trailer, records of other types (a digit other than "1")
// and blank lines are passed over; a record whose type is no digit is refused.
bool LerRetorno400(TBolCobranca& cobranca, const LinhasArquivo& retorno, const BancoArquivo& banco,
                   const Retorno400& layout, DestinoTitulos& destino);

}  // namespace revivavi::cnab
