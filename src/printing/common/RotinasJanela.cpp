/*
 * Holds the window routines that the footers share: the billing method test, the check for
 * differing consignees and destinations, and line break removal. VerificaDiversos keeps its
 * results in the window's fields, where the printing code reads them later.
 */
#include "printing/common/RotinasJanela.h"

#include "common/U_ZELDU.h"
#include "platform/db/TField.h"

namespace zeldu::printing {

namespace {

// Works on its own copy and keeps the length: a CR LF pair becomes two blanks.
QString semQuebras(QString texto) {
    for (QChar& ch : texto)
        if (ch == u'\r' || ch == u'\n') ch = u' ';
    return texto;
}

}  // namespace

// A null setting counts as another method, and the comparison is case-sensitive.
bool FaturamentoMetodoC() {
    const Variant metodo = ValorConfiguracao(QStringLiteral("calculo_faturamento"));
    return !metodo.isNull() && metodo.toString() == QStringLiteral("METODO_C");
}

void VerificaDiversos(hostwin::TF_CertificadoInspecao& janela) {
    if (FaturamentoMetodoC()) {
        janela.PrimeiroConsignatario = janela.ConsignatarioImpresso;
        janela.PrimeiroDestino = janela.DestinoImpresso;
    }
    janela.ConsignatarioAtual = janela.Q_Relatorio.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    janela.DestinoAtual = janela.Q_Relatorio.FieldByName(QStringLiteral("DESTINO")).AsString();
    // The comparison is made once, whatever its result; later calls refresh the names above but
    // leave Diversos alone until the flag is cleared.
    if (janela.DiversosVerificado) return;
    // Both names must differ and there must be two orders or more; a different destination alone
    // leaves Diversos false.
    janela.Diversos = janela.PrimeiroConsignatario != janela.ConsignatarioAtual &&
                      janela.PrimeiroDestino != janela.DestinoAtual && janela.QuantidadePedidos >= 2;
    janela.DiversosVerificado = true;
}

QString RemoveQuebraLinha(const hostwin::TF_CertificadoInspecao&, const QString& texto) {
    return semQuebras(texto);
}

QString RemoveQuebraLinha(const hostwin::TF_CertificadoInspecaoAvulsa&, const QString& texto) {
    return semQuebras(texto);
}

}  // namespace zeldu::printing
