#pragma once
// What the host-bridge tests share: the application object, and the few tables of the
// application's database that the routines under test touch.
#include <QApplication>

#include "RecordingConnection.h"

namespace zeldu::host::testing {

// The host creates its application object before it loads the library; so do the tests.
inline void ensureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "host_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

inline void createHostTables(oracle::Connection& c) {
    run(c, "CREATE TABLE ZELDU.ZELDU_SESSION (NAME VARCHAR2(100), C_VALUE VARCHAR2(4000), N_VALUE NUMBER)");
    run(c,
        "CREATE TABLE ZELDU.CLAUSULA_IN (CHAVE NUMBER, NUMERO NUMBER, DATA DATE, CARACTER VARCHAR2(4000))");
    run(c, "CREATE TABLE ZELDU.CONFIG_ZELDU (CALCULO_FATURAMENTO VARCHAR2(20))");
    run(c, "CREATE TABLE ZELDU_FIS.EMPRESA (CODIGO_EMPRESA NUMBER, RAZAO_SOCIAL VARCHAR2(100))");
    run(c, "CREATE SEQUENCE ZELDU.SQ_NOTIFICACAO START WITH 7");
}

}  // namespace zeldu::host::testing
