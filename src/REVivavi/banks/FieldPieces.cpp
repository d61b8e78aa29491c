/*
 * Turns lists of pieces into text, walking each list in order and joining the results with nothing
 * between them. MontarCodigo serves bar codes and check digits and reads fields through the
 * checked readers, so a bad field raises. MontarCaixa serves slip boxes and reads the same kinds
 * of pieces through the unchecked ones. Pieces that are worked out rather than read go through
 * calculada in both.
 */
#include "REVivavi/banks/FieldPieces.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi::banks {
namespace {

// kLarguraCedente is a marker, not a width, and must be resolved here before it reaches a reader.
int larguraDe(const Peca& peca, const CamposTitulo& campos) {
    return peca.largura == kLarguraCedente ? LarguraCedente(campos.Titulo().Cedente()) : peca.largura;
}

CampoNumerico numero(const Peca& peca, const CamposTitulo& campos) {
    // Tested before larguraDe, because this marker too is not a width and would otherwise be
    // passed on as one.
    if (peca.largura == kComoInformado) return campos.Digitos(peca.fonte);
    const int largura = larguraDe(peca, campos);
    // A piece marked `ultimos` ignores `primeiros`, since this test comes first.
    if (peca.ultimos) return campos.UltimosDigitos(peca.fonte, largura);
    return peca.primeiros > 0 ? campos.NumeroPrimeiros(peca.fonte, peca.primeiros, largura)
                              : campos.Numero(peca.fonte, largura);
}

// The box counterpart of numero, which shows a field even when it holds letters or is too long.
// Blank and left-aligned fills return before `primeiros` is looked at, so that cut works with the
// zero fill alone.
QString caixa(const Peca& peca, const CamposTitulo& campos) {
    if (peca.largura == kComoInformado) return campos.Texto(peca.fonte);
    const int largura = larguraDe(peca, campos);
    switch (peca.preenchimento) {
        case Peca::Preenchimento::Brancos:
            return CampoBrancos(campos.Texto(peca.fonte), largura);
        case Peca::Preenchimento::Esquerda:
            return CampoEsquerda(campos.Texto(peca.fonte), largura);
        case Peca::Preenchimento::Zeros:
            break;
    }
    return peca.primeiros > 0 ? campos.CaixaPrimeiros(peca.fonte, peca.primeiros, largura)
                              : campos.Caixa(peca.fonte, largura);
}

// The number is padded to 8 digits before the sum, and this reader raises on a bad field. A box
// that contains this piece can therefore raise too, although its other fields are unchecked.
QString digitoSafra(const CamposTitulo& campos) {
    const Montagem nossoNumero = Montagem() << campos.Numero(Fonte::NossoNumero, 8);
    return CalcularModulo11Bradesco(nossoNumero.Vista(), PesoMaximo::Ate9, Modulo11::Digito);
}

// The text of a piece that reads no field of its own.
QString calculada(const Peca& peca, const CamposTitulo& campos, const QString& digito) {
    switch (peca.tipo) {
        case Peca::Tipo::Digito:
            return digito;
        case Peca::Tipo::Ano2:
            return AnoCorrente2();
        case Peca::Tipo::DigitoSafra:
            return digitoSafra(campos);
        case Peca::Tipo::FinalPorImpressao:
            return campos.Titulo().TipoImpressaoBoleto != 0 ? QStringLiteral("4") : QStringLiteral("3");
        case Peca::Tipo::Texto:
        // Both callers deal with texts and fields themselves, so these two do not get here from
        // them.
        case Peca::Tipo::Campo:
            break;
    }
    return QString();
}

}  // namespace

// Appends to `saida` without clearing it, so the caller can put something in front.
void MontarCodigo(const Pecas& pecas, const CamposTitulo& campos, const QString& digito, Montagem& saida) {
    for (const Peca& peca : pecas) {
        if (peca.tipo == Peca::Tipo::Texto) {
            saida << peca.texto;
        } else if (peca.tipo == Peca::Tipo::Campo) {
            saida << numero(peca, campos);
        } else {
            saida << calculada(peca, campos, digito);
        }
    }
}

// For example, a zero-filled field of width 2, "/", one of width 11, "-" and the digit, with
// values "9", "123" and "P", give "09/00000000123-P".
QString MontarCaixa(const Pecas& pecas, const CamposTitulo& campos, const QString& digito) {
    QString texto;
    for (const Peca& peca : pecas) {
        if (peca.tipo == Peca::Tipo::Texto) {
            texto += peca.texto;
        } else if (peca.tipo == Peca::Tipo::Campo) {
            texto += caixa(peca, campos);
        } else {
            texto += calculada(peca, campos, digito);
        }
    }
    return texto;
}

}  // namespace revivavi::banks
