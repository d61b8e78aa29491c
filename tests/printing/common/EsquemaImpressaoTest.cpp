#include <gtest/gtest.h>

#include "platform/db/TDatabase.h"
#include "platform/hostwin/HostPrintSetup.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"
#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/common/EsquemaImpressao.h"

using namespace zeldu;

namespace {

QString valor(oracle::Connection& c, const QString& sql) {
    auto q = c.prepare(sql);
    q->execute();
    return q->next() ? q->value(0).toString() : QString();
}

}  // namespace

TEST(EsquemaImpressao, JoinsTheApplicationsTablesAndPrintsOverThem) {
    auto conexao = oracle::openConnection(":memory:");
    oracle::createSchema(*conexao);
    oracle::loadDemoData(*conexao);
    printing::criaTabelasImpressao(*conexao);
    printing::criaTabelasImpressao(*conexao);  // a second run changes nothing
    printing::insereDadosDemonstracao(*conexao, QDateTime(QDate(2025, 3, 14), QTime()));
    // The application's own company rows and configuration stay as they were.
    EXPECT_EQ(valor(*conexao, "SELECT COUNT(*) FROM ZELDU.CONFIG_ZELDU"), "1");
    EXPECT_EQ(valor(*conexao, "SELECT COUNT(*) FROM ZELDU_FIS.EMPRESA WHERE CODIGO_EMPRESA IN (1, 2)"), "2");

    TDatabase database("Data_Base");
    database.SetHandle(conexao.get());
    hostwin::TF_CertificadoInspecao janela;
    hostwin::PreparoImpressao preparo;
    preparo.pedidos = {101, 102};
    preparo.numeroDocumento = 12;
    hostwin::preparaImpressao(janela, preparo);
    hostwin::TF_CertificadoInspecao* variavel = &janela;
    printing::ImprimeCertificadoSanitarioQuenrat(&variavel);
    EXPECT_EQ(janela.RDprint1.quantidadePaginas(), 1);
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty());
    EXPECT_EQ(valor(*conexao, "SELECT COUNT(*) FROM ZELDU_PCP.LOTE_ENTRADA WHERE NUMERO_DOCUMENTO = 12"),
              "3");
}

TEST(EsquemaImpressao, AddsMissingColumnsToATableAnotherPartCreated) {
    auto conexao = oracle::openConnection(":memory:");
    conexao
        ->prepare(
            "CREATE TABLE ZELDU_VEN.PRODUTO (SEQUENCIAL_PRODUTO NUMBER PRIMARY KEY, TIPO_CLASSIFICACAO "
            "VARCHAR2(3))")
        ->execute();
    printing::criaTabelasImpressao(*conexao);
    EXPECT_NO_THROW(
        conexao
            ->prepare(
                "SELECT TIPO_CLASSIFICACAO, DESCRICAO, COMESTIVEL, NATUREZA_VOLUME FROM ZELDU_VEN.PRODUTO")
            ->execute());
}
