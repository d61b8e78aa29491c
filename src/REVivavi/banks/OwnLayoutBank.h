#pragma once
// The common ground of the banks whose slips follow a layout of their own: name and file answers
// as data, and the title's fields read through CamposTitulo under the bank's own code.
#include <QString>

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/banks/BankFields.h"

namespace revivavi::banks {

class TBolBancoProprio : public TBolBancoPlugin {
  public:
    TBolBancoProprio(QString codigo, QString nome, TArquivoSemLayout arquivos)
        : TBolBancoPlugin(std::move(codigo), arquivos), nome_(std::move(nome)) {}

    QString GetNomeBanco() const override { return nome_; }

  protected:
    CamposTitulo Campos(const TBolTitulo& titulo) const { return CamposTitulo(titulo, Codigo()); }

  private:
    QString nome_;
};

}  // namespace revivavi::banks
