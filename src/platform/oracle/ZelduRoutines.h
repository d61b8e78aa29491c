#pragma once
// The routines of the ZELDU schemas that the library frame calls, as the stand-in server provides them:
//  ZELDU.PKG_ZELDU.SET_EMPRESA(n) / GET_EMPRESA       the session's company context
//  ZELDU.PKG_ZELDU.GET_NO_INSERT / _UPDATE / _DELETE  the session's denied rights (1 = denied; set
//                                                     with setSessionRight, null by default)
//  ZELDU.SET_NLS_PARAMETERS                           Brazilian number and date texts
//  ZELDU.PERMISSAO_EMPRESA(codigo)                    1 when the company exists in ZELDU_FIS.EMPRESA
//  ZELDU.PKG_ERRO.MENSAGEM_ERRO(texto)                the user-facing text of a server error
//  ZELDU_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA / ZERA_INCONSISTENCIA
//                                                     writes / forgets the session's pending
//                                                     accounting inconsistencies
#include <QString>

#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

// "NO_INSERT", "NO_UPDATE" or "NO_DELETE"; an empty Variant clears it.
void setSessionRight(Connection& session, const QString& right, const Variant& value);

struct PendingInconsistency {
    int codigoEmpresa = 0;
    QDate data;
    QString chave, especie, documento, descricaoErro;
};
// What a failed accounting run leaves in the session's scope for GRAVA_INCONSISTENCIA.
void addPendingInconsistency(Connection& session, const PendingInconsistency& row);

// The user-facing part of a server error text: the message of the first application error
// (ORA-20000 to ORA-20999) without its code and without the ORA-06512 trace lines; other texts
// come back unchanged.
QString userMessageOf(const QString& serverText);

}  // namespace zeldu::oracle
