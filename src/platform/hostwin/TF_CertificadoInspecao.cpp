/*
 * Finishes the construction of both certificate windows: it points each of their queries at one
 * database alias and sets the page geometry of their text reports. Nothing is opened or printed
 * here.
 */
#include "platform/hostwin/TF_CertificadoInspecao.h"

#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"

namespace zeldu::hostwin {

namespace {

const QString kDataBase = QStringLiteral("Data_Base");

// Both windows take their RDprint1 page from here: 136 columns at 17 per inch are 8 inches across,
// and 44 lines at six per inch about 7.3 inches down.
void projetoRDprint1(TRDprint& rd) {
    rd.TamanhoQteLinhas = 44;
    rd.TamanhoQteColunas = 136;
    rd.FonteTamanhoPadrao = TamanhoFonte::S17cpp;
    rd.ColunasPorPolegada = 17.0;
    rd.TamanhoQteLPP = LinhasPorPolegada::Seis;
}

}  // namespace

TF_CertificadoInspecao::TF_CertificadoInspecao() {
    for (TQuery* q : {&Q_Relatorio, &Q_Empresa, &Q_Pedidos, &Q_Verifica_Imprime_Dados, &Q_SIF})
        q->SetDatabaseName(kDataBase);
    projetoRDprint1(RDprint1);
    RDprint2.TamanhoQteLinhas = 50;
    RDprint2.TamanhoQteColunas = 92;
    RDprint2.FonteTamanhoPadrao = TamanhoFonte::S10cpp;
    RDprint2.ColunasPorPolegada = 10.0;
    RDprint2.TamanhoQteLPP = LinhasPorPolegada::Seis;
}

TF_CertificadoInspecaoAvulsa::TF_CertificadoInspecaoAvulsa() {
    Q_Certificado_Avulsa.SetDatabaseName(kDataBase);
    Q_Empresa.SetDatabaseName(kDataBase);
    projetoRDprint1(RDprint1);
}

}  // namespace zeldu::hostwin
