#pragma once
// A bank field written as data: the pieces of a free field, a check-digit input or a slip box in the
// order the bank's layout lists them, so a table row reads like the manual it was taken from.
#include <QString>
#include <QStringView>
#include <vector>

#include "REVivavi/banks/BankFields.h"

namespace revivavi::banks {

// Width of a piece: as entered, or the payee-code width of the boxes (7, or more for a longer code).
inline constexpr int kComoInformado = 0;
inline constexpr int kLarguraCedente = -1;

struct Peca {
    enum class Tipo : std::uint8_t {
        Texto,              // a literal
        Campo,              // a field at a width, or its first characters at a width
        Digito,             // the bank's nosso-número check digit
        Ano2,               // the last two digits of the current year
        DigitoSafra,        // Safra's digit of an eight-digit nosso número: Bradesco(NossoNumero:8; 9)
        FinalPorImpressao,  // "4" when the title's TipoImpressaoBoleto is not 0, else "3"
    };
    // How a box fills a field to its width (bar codes always zero-fill on the left).
    enum class Preenchimento : std::uint8_t { Zeros, Brancos, Esquerda };
    Tipo tipo;
    Fonte fonte = Fonte::NossoNumero;
    int largura = kComoInformado;
    int primeiros = 0;  // 0: the whole field
    QStringView texto = {};
    bool ultimos = false;  // the rightmost digits of a field the bank carries wider elsewhere
    Preenchimento preenchimento = Preenchimento::Zeros;
};
using Pecas = std::vector<Peca>;

inline Peca T(const char16_t* texto) { return {.tipo = Peca::Tipo::Texto, .texto = QStringView(texto)}; }
// fonte:largura; without a width the field as entered.
inline Peca F(Fonte fonte, int largura = kComoInformado) {
    return {.tipo = Peca::Tipo::Campo, .fonte = fonte, .largura = largura};
}
// fonte:largura blank-filled.
inline Peca Brancos(Fonte fonte, int largura) {
    return {.tipo = Peca::Tipo::Campo, .fonte = fonte, .largura = largura,
            .preenchimento = Peca::Preenchimento::Brancos};
}
// fonte:largura left-aligned with a blank fill.
inline Peca Esquerda(Fonte fonte, int largura) {
    return {.tipo = Peca::Tipo::Campo, .fonte = fonte, .largura = largura,
            .preenchimento = Peca::Preenchimento::Esquerda};
}
// The first k characters of the field, at a width.
inline Peca Primeiros(Fonte fonte, int k, int largura) {
    return {.tipo = Peca::Tipo::Campo, .fonte = fonte, .largura = largura, .primeiros = k};
}
// The rightmost n digits of a field whose full width another place of the rule carries and checks.
inline Peca Ultimos(Fonte fonte, int largura) {
    return {.tipo = Peca::Tipo::Campo, .fonte = fonte, .largura = largura, .ultimos = true};
}
inline Peca W(Fonte fonte) { return F(fonte, kLarguraCedente); }
inline const Peca DV{.tipo = Peca::Tipo::Digito};
inline const Peca Ano2{.tipo = Peca::Tipo::Ano2};
inline const Peca DigitoSafra{.tipo = Peca::Tipo::DigitoSafra};
inline const Peca FinalPorImpressao{.tipo = Peca::Tipo::FinalPorImpressao};

// The agência/código box most banks print: CodigoAgencia:4 + "-" + DigitoAgencia + "/" +
// CodigoCedente at the given width (kLarguraCedente for W) + "-" + DigitoCodigoCedente.
inline Pecas AgenciaDigitoCedente(int larguraCedente) {
    return {F(Fonte::CodigoAgencia, 4), T(u"-"), F(Fonte::DigitoAgencia), T(u"/"),
            F(Fonte::CodigoCedente, larguraCedente), T(u"-"), F(Fonte::DigitoCodigoCedente)};
}

// The pieces joined for a bar code or a check digit's input: numbers checked (see CamposTitulo).
void MontarCodigo(const Pecas& pecas, const CamposTitulo& campos, const QString& digito, Montagem& saida);
// The pieces joined for a slip box: printed as FormatarCampo makes them, unchecked.
QString MontarCaixa(const Pecas& pecas, const CamposTitulo& campos, const QString& digito);

}  // namespace revivavi::banks
