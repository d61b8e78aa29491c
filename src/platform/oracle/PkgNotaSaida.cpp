// The invoicing function of the server package ZELDU_VEN.PKG_NOTA_SAIDA that the printed documents
// read, as the stand-in server runs it:
//
// DATA_FATURAMENTO(company)
//   The company's billing date: the day of its latest invoice that is issued or printed
//   (situation 'G' or 'I'), without its time; NULL for a company without such an invoice.
#include "platform/oracle/ServerPackages.h"

namespace zeldu::oracle {
namespace {

Variant dataFaturamento(ServerCall& call) {
    auto st = call.session.prepare(
        QStringLiteral("SELECT TRUNC(MAX(DATA_EMISSAO)) FROM ZELDU_MAT.NOTA_SAIDA "
                       "WHERE CODIGO_EMPRESA = :EMPRESA AND SITUACAO IN ('G', 'I')"));
    st->bind(QStringLiteral("EMPRESA"), call.arg(0));
    st->execute();
    return st->next() ? st->value(0) : Variant::null();
}

const ServerRoutineRegistration kDataFaturamento(ServerRoutineRegistration::Function,
                                                 "ZELDU_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO", dataFaturamento);

}  // namespace
}  // namespace zeldu::oracle
