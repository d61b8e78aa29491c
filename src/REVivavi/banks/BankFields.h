#pragma once
// The field forms the bank rules are written in, so each rule reads like its bank's manual.
// Campo(x, n) is x zero-filled to n on the left (its rightmost n characters when longer).
//
// Values that go into a bar code or a check digit are read through CamposTitulo, which refuses what
// would not survive the trip: a letter in a number, or significant digits cut off to fit a width.
// The error names the bank and the field, so whoever keyed the title knows what to fix. The cuts a
// bank's own layout makes (a field with fewer places in one part of the rule than in another, the
// first characters of a field) are the layout, not bad input, and are kept.
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <cstdint>
#include <optional>
#include <span>

#include "REVivavi/BolErros.h"
#include "REVivavi/BolTipos.h"

namespace revivavi {

class TBolTitulo;
class TBolCedente;
class TBolContaBancaria;
struct TBolCaixasBoleto;

namespace banks {

// x:n, right-aligned, fill "0".
QString Campo(const QString& x, int n);
// x:n right-aligned with a blank fill.
QString CampoBrancos(const QString& x, int n);
// x:n left-aligned with a blank fill (the first n characters when longer).
QString CampoEsquerda(const QString& x, int n);
// The first k characters of x, then x:n.
QString PrimeirosCampo(const QString& x, int k, int n);
// The width of the payee code in the boxes: 7, or the code's length when longer.
int LarguraCedente(const TBolCedente& cedente);
// The account's UsoBanco without blanks at either end.
QString UsoBancoAparado(const TBolContaBancaria& conta);
// UsoBanco:n into the box when the trimmed UsoBanco is not empty; otherwise the box stays as it was.
void UsoBancoSeInformado(const TBolContaBancaria& conta, int n, TBolCaixasBoleto& caixas);
// The last two digits of the current year (the engine's clock).
QString AnoCorrente2();

// One row of a bank's espécie table: the kind of document and the text its slips print for it.
struct EspecieCaixa {
    TEspecieDocumento especie;
    const char16_t* texto;
};
// The bank's text for the kind, or none when its table does not list the kind (each bank decides
// what its box shows then).
std::optional<QString> EspecieDaTabela(std::span<const EspecieCaixa> tabela, TEspecieDocumento especie);

// A field of the title, of its payee or of the payee's account that a bank rule reads.
enum class Fonte : std::uint8_t {
    CodigoAgencia,
    DigitoAgencia,
    PostoAgencia,
    NumeroConta,
    DigitoConta,
    TipoConta,
    TipoContrato,
    NumeroContrato,
    DigitoContrato,
    CodigoAgenciaCorrespondente,
    CodigoCedente,
    DigitoCodigoCedente,
    CodigoConvenio,
    CodigoEmpresaBanco,
    Carteira,
    NossoNumero,
    Parcela,
    DataJuliana,
};

// The property name of a field, as the messages show it.
QString NomeFonte(Fonte fonte);
// The field's text as the caller entered it.
const QString& ValorFonte(const TBolTitulo& titulo, Fonte fonte);

// A value that does not fit a numeric field of a bank's bar code or check digit. It is a conversion
// error, as the digit routines' own failure was, with a text that says which bank and field.
class ECampoBanco : public EConvertError {
  public:
    using EConvertError::EConvertError;
};

// A numeric field as a bar code or check digit reads it: its digits (already checked) at a width.
// It views the title's own text, so it is used within the expression that reads it.
struct CampoNumerico {
    QStringView digitos;    // without blanks at either end
    qsizetype largura = 0;  // zero-filled on the left to this width, or its rightmost characters
    bool zerosDepois = false;  // the zeros follow the value instead
};

// Digits put together for a check digit's input or a free field, on the stack: the bar code of a
// remittance run is built millions of times.
class Montagem {
  public:
    Montagem& operator<<(QStringView texto);
    Montagem& operator<<(QChar c);
    Montagem& operator<<(const CampoNumerico& campo);
    QStringView Vista() const { return QStringView(texto_.constData(), texto_.size()); }
    QString Texto() const { return Vista().toString(); }

  private:
    // Room for `quantos` more characters at the end.
    char16_t* acrescentar(qsizetype quantos);

    QVarLengthArray<char16_t, 64> texto_;
};

// The field zero-filled to its width, as a text of its own.
QString TextoDe(const CampoNumerico& campo);

// The fields of one title as one bank reads them.
class CamposTitulo {
  public:
    CamposTitulo(const TBolTitulo& titulo, QString codigoBanco);

    const TBolTitulo& Titulo() const { return titulo_; }
    const QString& CodigoBanco() const { return codigoBanco_; }

    // As entered.
    const QString& Texto(Fonte fonte) const;

    // For bar codes and check digits: the field zero-filled to n. Raises ECampoBanco when the field
    // holds anything but digits (blanks at either end aside) or more than n significant digits.
    CampoNumerico Numero(Fonte fonte, int n) const;
    // The same for the first k characters of the field (the cut after k is the bank's own rule).
    CampoNumerico NumeroPrimeiros(Fonte fonte, int k, int n) const;
    // The field's digits as entered, without blanks at either end; raises as Numero.
    CampoNumerico Digitos(Fonte fonte) const;
    // The field's rightmost n digits: the bank's rule gives the field fewer places here than its
    // widest place, which is where the fit is decided. Raises only on a non-digit.
    CampoNumerico UltimosDigitos(Fonte fonte, int n) const;
    // Left-aligned with fill "0" (the zeros follow the value); raises when characters would be cut.
    CampoNumerico NumeroEsquerda(Fonte fonte, int n) const;
    // The checks of Numero for a value a rule built from fields; `campo` names it in the message.
    QString Numero(const QString& valor, const QString& campo, int n) const;

    // For slip boxes: the field through FormatarCampo, as printed, without checks.
    QString Caixa(Fonte fonte, int n) const;
    // The first k characters of the number the bar code carries (see Lido), formatted to n.
    QString CaixaPrimeiros(Fonte fonte, int k, int n) const;
    // The field as the bar code reads it, for a box that cuts it in pieces: without blanks at either
    // end, nor the leading zeros that make it longer than n. Cut as typed, the box would show
    // another number than the bar code's.
    QString Lido(Fonte fonte, int n) const;

  private:
    // The field's name reaches a text only when the value is refused.
    QStringView digitosDe(QStringView valor, QStringView campo) const;
    CampoNumerico numero(QStringView valor, QStringView campo, int n) const;
    [[noreturn]] void naoCabe(QStringView valor, QStringView campo, int n) const;

    const TBolTitulo& titulo_;
    QString codigoBanco_;
};

}  // namespace banks
}  // namespace revivavi
