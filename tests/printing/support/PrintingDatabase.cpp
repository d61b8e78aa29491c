/*
 * Builds a throwaway database in memory: the schema is created first, the demo rows are loaded
 * into it on request, and the open connection is then lent to a database component.
 */
#include "PrintingDatabase.h"

#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"
#include "printing/common/EsquemaImpressao.h"

namespace zeldu::testsupport {

PrintingDatabase::PrintingDatabase(bool comDadosDemonstracao) {
    conexao_ = oracle::openConnection(QStringLiteral(":memory:"));
    oracle::createSchema(*conexao_);
    if (comDadosDemonstracao) {
        oracle::loadDemoData(*conexao_, {QString::fromLatin1(printing::kAreaEsquemaImpressao)});
        // The demo invoices are issued when they are loaded; a test wants one fixed day.
        auto data = conexao_->prepare(QStringLiteral("UPDATE ZELDU_MAT.NOTA_SAIDA SET DATA_EMISSAO = :DATA"));
        data->bind(QStringLiteral("DATA"), Variant::fromDateTime(emissao()));
        data->execute();
    }
    database_ = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
    // The component gets a bare pointer; ownership stays with conexao_.
    database_->SetHandle(conexao_.get());
}

PrintingDatabase::~PrintingDatabase() {
    // The component goes first, while the connection it points to still exists.
    database_.reset();
    conexao_.reset();
}

void PrintingDatabase::executa(const QString& sql) {
    auto comando = conexao_->prepare(sql);
    comando->execute();
}

QString PrintingDatabase::valor(const QString& sql) {
    auto consulta = conexao_->prepare(sql);
    consulta->execute();
    // No row gives a null string, which differs from a row holding text.
    return consulta->next() ? consulta->value(0).toString() : QString();
}

}  // namespace zeldu::testsupport
