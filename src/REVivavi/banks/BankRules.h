#pragma once
// What every bank's rules share: its name and file answers, the slip boxes that are only data, and
// the one place that decides whether a title's fields fit the bank.
//
// A title fits its bank when its nosso-número digit and its free field can both be built from its
// fields (CamposTitulo refuses a letter in a number or a significant digit cut off). The check
// digit, the free field and the slip boxes each ask that one question first, so no operation
// accepts a title that another refuses, and each refuses it with the same message.
#include <QString>
#include <span>

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/banks/FieldPieces.h"

namespace revivavi::banks {

// What the espécie box shows.
enum class EspecieRegra : std::uint8_t {
    DM,                  // "DM"
    Vazia,               // an empty text
    DaTabelaOuVazia,     // the bank's text for the kind, or an empty text for a kind it does not list
    DaTabelaOuIntocada,  // the bank's text for the kind, or the caller's box for a kind it does not list
};

// What the uso-do-banco box shows.
enum class UsoBancoTabela : std::uint8_t {
    ComoInformado,  // UsoBanco as entered
    Aparado,        // UsoBanco without blanks at either end
    SeInformado7,   // UsoBanco:7 when it is not blank; otherwise the caller's box stands
    Largura10,      // UsoBanco:10
    Intocado,       // the caller's box, unless the bank's own code sets it
};

// The boxes a bank fills from data alone. An empty list of pieces leaves the box to the bank's own
// code, which may leave it as the caller set it.
struct CaixasDoBanco {
    Pecas agenciaCodigoCedente;
    Pecas nossoNumero;
    Pecas carteira;
    EspecieRegra especie = EspecieRegra::DM;
    std::span<const EspecieCaixa> especies = {};
    UsoBancoTabela usoBanco = UsoBancoTabela::Aparado;
};

// One bank as data: code, display name, how it answers the file operations, and its boxes.
struct LinhaBanco {
    QString codigo;
    QString nome;
    TArquivoSemLayout arquivos;
    CaixasDoBanco caixas;
};

class TBolBancoRegras : public TBolBancoPlugin {
  public:
    explicit TBolBancoRegras(LinhaBanco linha);

    QString GetNomeBanco() const final;
    QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const final;
    QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const final;
    void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const final;

  protected:
    // The nosso-número digit, from fields read through the checked readers.
    virtual QString Digito(const CamposTitulo& campos) const = 0;
    // The 25-character free field, given the digit.
    virtual QString CampoLivre(const CamposTitulo& campos, const QString& digito) const = 0;
    // The boxes that take more than data; runs after the row's boxes are filled. `doChamador` holds
    // the boxes as the caller handed them in.
    virtual void CaixasProprias(const CamposTitulo& campos, const QString& digito,
                                const TBolCaixasBoleto& doChamador, TBolCaixasBoleto& caixas) const;

    const LinhaBanco& Linha() const { return linha_; }

  private:
    struct Encaixe {
        QString digito;
        QString campoLivre;
    };
    // The one place that decides whether the title fits the bank; raises when it does not.
    Encaixe Encaixar(const CamposTitulo& campos) const;

    LinhaBanco linha_;
};

}  // namespace revivavi::banks
