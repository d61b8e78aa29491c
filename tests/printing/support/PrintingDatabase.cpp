#include "PrintingDatabase.h"

#include "platform/oracle/OpenConnection.h"
#include "printing/common/EsquemaImpressao.h"

namespace zeldu::testsupport {

PrintingDatabase::PrintingDatabase(bool comDadosDemonstracao) {
    conexao_ = oracle::openConnection(QStringLiteral(":memory:"));
    printing::criaTabelasImpressao(*conexao_);
    if (comDadosDemonstracao) printing::insereDadosDemonstracao(*conexao_, emissao());
    database_ = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
    database_->SetHandle(conexao_.get());
}

PrintingDatabase::~PrintingDatabase() {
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
    return consulta->next() ? consulta->value(0).toString() : QString();
}

}  // namespace zeldu::testsupport
