// The list window's statements are the ones the application-statement table runs through the adapter
// with expected rows: each stands in that table word for word.
#include <gtest/gtest.h>

#include <QFile>

#include "freight/FechamentoFreteVendasSql.h"

namespace zeldu::freight {
namespace {

TEST(FechamentoFreteVendasSql, CadaInstrucaoEstaNaTabelaDeInstrucoes) {
    QFile file(QStringLiteral(ZELDU_TEST_FIXTURES "/oracle/application_statements.sql"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString table = QString::fromUtf8(file.readAll());
    const std::pair<const char*, const QString*> statements[] = {
        {"kEmpresas", &sql::kEmpresas},
        {"kListaRomaneios", &sql::kListaRomaneios},
        {"kAtualizaRomaneio", &sql::kAtualizaRomaneio},
        {"kInsereViagem", &sql::kInsereViagem},
        {"kAtualizaViagem", &sql::kAtualizaViagem},
        {"kExcluiViagem", &sql::kExcluiViagem},
        {"kHistoricoFechamento", &sql::kHistoricoFechamento},
        {"kNotaSaidaDoRomaneio", &sql::kNotaSaidaDoRomaneio},
        {"kPesquisaTransportadora", &sql::kPesquisaTransportadora},
        {"kCategoriaViagem", &sql::kCategoriaViagem},
        {"kVeiculo", &sql::kVeiculo},
    };
    for (const auto& [name, text] : statements)
        EXPECT_TRUE(table.contains(*text + u'\n')) << name;
}

}  // namespace
}  // namespace zeldu::freight
