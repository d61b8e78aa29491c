#pragma once
// Scripts of statements for the stand-in database (schema DDL, demo data, test fixtures, the
// oraclesql tool's --fixture file). A statement ends with ";" or with a line holding only "/"; an
// anonymous block (BEGIN/DECLARE) ends only with such a line, as in SQL*Plus. Every statement goes
// through the adapter. A CREATE TRIGGER, whose body holds ";", also ends only with a "/" line.
#include <QString>
#include <QStringList>

#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

// The statements of a script in order (without their terminating ";" or "/", blocks with "END;"). A
// statement that holds a NUL is ORA-00911 naming its number, before any statement runs.
QStringList splitScript(const QString& script);

// The error of a script's statement, naming its number (from 1) and its first line.
OracleError scriptStatementError(const OracleError& error, int number, const QString& statement);

// Runs the script as one unit: when a statement fails, nothing of the script stays and the error
// names the statement's number and its first line.
void applyScript(Connection& db, const QString& script);

}  // namespace zeldu::oracle
