#include "REVivavi/banks/FieldPieces.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi::banks {
namespace {

QString campo(const Peca& peca, const CamposTitulo& campos, Destino destino) {
    if (peca.largura == kComoInformado) {
        return destino == Destino::Codigo ? campos.Digitos(peca.fonte) : campos.Texto(peca.fonte);
    }
    const int largura =
        peca.largura == kLarguraCedente ? LarguraCedente(campos.Titulo().Cedente()) : peca.largura;
    if (peca.ultimos && destino == Destino::Codigo) return campos.UltimosDigitos(peca.fonte, largura);
    if (destino == Destino::Caixa) {
        return peca.primeiros > 0 ? campos.CaixaPrimeiros(peca.fonte, peca.primeiros, largura)
                                  : campos.Caixa(peca.fonte, largura);
    }
    return peca.primeiros > 0 ? campos.NumeroPrimeiros(peca.fonte, peca.primeiros, largura)
                              : campos.Numero(peca.fonte, largura);
}

}  // namespace

QString Montar(const Pecas& pecas, const CamposTitulo& campos, Destino destino,
               const std::function<QString()>& digito) {
    QString texto;
    for (const Peca& peca : pecas) {
        switch (peca.tipo) {
            case Peca::Tipo::Texto:
                texto += QString::fromUtf16(peca.texto);
                break;
            case Peca::Tipo::Campo:
                texto += campo(peca, campos, destino);
                break;
            case Peca::Tipo::Digito:
                texto += digito();
                break;
            case Peca::Tipo::Ano2:
                texto += AnoCorrente2();
                break;
            case Peca::Tipo::DigitoSafra:
                texto += CalcularModulo11Bradesco(campos.Numero(Fonte::NossoNumero, 8), 9, false);
                break;
            case Peca::Tipo::FinalPorImpressao:
                texto += campos.Titulo().TipoImpressaoBoleto != 0 ? u'4' : u'3';
                break;
        }
    }
    return texto;
}

}  // namespace revivavi::banks
