/*
 * Checks that the printing tables fit in with the other schema areas and that a certificate can be
 * printed over the combined schema. Each database test opens its own connection, creates the
 * schema and then loads demo data, in that order because the rows need their tables. The ownership
 * test opens no connection and only reads the DDL text of the registered areas.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "platform/db/TDatabase.h"
#include "platform/hostwin/HostPrintSetup.h"
#include "platform/oracle/Fixture.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"
#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/common/EsquemaImpressao.h"

using namespace zeldu;

namespace {

// Gives the first column of the first row as text, which is why counts are compared with strings.
// A query without rows gives a null QString, which compares equal to an empty one.
QString valor(oracle::Connection& c, const QString& sql) {
    auto q = c.prepare(sql);
    q->execute();
    return q->next() ? q->value(0).toString() : QString();
}

}  // namespace

TEST(EsquemaImpressao, JoinsTheApplicationsTablesAndPrintsOverThem) {
    auto conexao = oracle::openConnection(":memory:");
    // The result names the areas created by this call, in order, so an empty list on the second
    // run means that nothing was left to create.
    EXPECT_EQ(oracle::createSchema(*conexao),
              (QStringList{"core", "sales", "freight", printing::kAreaEsquemaImpressao}));
    oracle::loadDemoData(*conexao);
    EXPECT_TRUE(oracle::createSchema(*conexao).isEmpty());  // a second run changes nothing
    // The application's own company rows and configuration stay as they were.
    EXPECT_EQ(valor(*conexao, "SELECT COUNT(*) FROM ZELDU.CONFIG_ZELDU"), "1");
    EXPECT_EQ(valor(*conexao, "SELECT COUNT(*) FROM ZELDU_FIS.EMPRESA WHERE CODIGO_EMPRESA IN (1, 2)"), "2");

    TDatabase database("Data_Base");
    // Only the raw pointer is handed over here; conexao is declared earlier and so outlives both
    // the database object and the window.
    database.SetHandle(conexao.get());
    hostwin::TF_CertificadoInspecao janela;
    hostwin::PreparoImpressao preparo;
    preparo.pedidos = {101, 102};
    preparo.numeroDocumento = 12;
    hostwin::preparaImpressao(janela, preparo);
    // The print function takes the address of a window pointer, so the pointer needs a variable of
    // its own.
    hostwin::TF_CertificadoInspecao* variavel = &janela;
    printing::ImprimeCertificadoSanitarioQuenrat(&variavel);
    EXPECT_EQ(janela.RDprint1.quantidadePaginas(), 1);
    EXPECT_TRUE(janela.RDprint1.erros().isEmpty());
    // Number 12 was set in preparo, so finding it in three lots shows that printing also stamped
    // them.
    EXPECT_EQ(valor(*conexao, "SELECT COUNT(*) FROM ZELDU_PCP.LOTE_ENTRADA WHERE NUMERO_DOCUMENTO = 12"),
              "3");
}

// One definition per table across the areas: a table two areas both create would have whichever
// columns the first area gave it, and the other area's statements would fail on some databases only.
TEST(EsquemaImpressao, EveryTableIsDefinedByOneAreaOnly) {
    // Anchored to the start of a statement. The name runs up to the next whitespace, so the DDL
    // needs a blank between the table name and the opening parenthesis for names to match across
    // areas.
    static const QRegularExpression kCreateTable(QStringLiteral("^CREATE\\s+TABLE\\s+(\\S+)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    std::map<QString, QStringList> areasPorTabela;
    for (const oracle::SchemaArea& area : oracle::schemaAreas()) {
        for (const QString& comando : oracle::splitScript(QString::fromUtf8(area.ddl))) {
            const QRegularExpressionMatch m = kCreateTable.match(comando);
            // Names are put in upper case so that spelling differences do not hide a duplicate. A
            // table created twice within one area is also listed twice and fails the size check.
            if (m.hasMatch()) areasPorTabela[m.captured(1).toUpper()] << QString::fromUtf8(area.name);
        }
    }
    ASSERT_TRUE(areasPorTabela.count("ZELDU_VEN.PEDIDO"));  // the printing area is linked in
    EXPECT_EQ(areasPorTabela["ZELDU.CLAUSULA_IN"], QStringList{"core"});
    for (const auto& [tabela, areas] : areasPorTabela)
        EXPECT_EQ(areas.size(), 1) << tabela.toStdString() << " in " << areas.join(", ").toStdString();
}

TEST(EsquemaImpressao, DemoDataStandsOnItsOwnOverTheCoreTables) {
    auto conexao = oracle::openConnection(":memory:");
    oracle::createSchema(*conexao);
    // All tables exist but only the printing area's rows are loaded, so the configuration and
    // company rows checked below must come from its own demo data.
    oracle::loadDemoData(*conexao, {printing::kAreaEsquemaImpressao});
    EXPECT_EQ(valor(*conexao, "SELECT CALCULO_FATURAMENTO FROM ZELDU.CONFIG_ZELDU"), "METODO_A");
    EXPECT_EQ(valor(*conexao, "SELECT SIF FROM ZELDU_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"), "1234");
    EXPECT_EQ(valor(*conexao, "SELECT COUNT(*) FROM ZELDU_VEN.PEDIDO"), "4");
    EXPECT_EQ(valor(*conexao, "SELECT COUNT(*) FROM ZELDU_MAT.NOTA_SAIDA WHERE DATA_EMISSAO IS NULL"), "0");
}
