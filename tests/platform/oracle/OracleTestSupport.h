#pragma once
// Helpers for tests that run statements through a stand-in session and compare rows as text.
#include <QStringList>
#include <map>
#include <memory>
#include <ostream>

#include "platform/oracle/Connection.h"

namespace zeldu::oracle::testing {

using Binds = std::map<QString, Variant>;

// One value as text: NULL as "<null>", dates as "yyyy-MM-dd hh:mm:ss", numbers in C form.
QString render(const Variant& value);

// Runs a statement (any kind) and returns its rows, each as values joined by "|".
QStringList rows(Connection& db, const QString& sql, const Binds& binds = {});
int execute(Connection& db, const QString& sql, const Binds& binds = {});
// Runs a script of statements separated by lines holding only "/" or by ";" at line ends
// (fixture files); blocks must be followed by a "/" line.
void runScript(Connection& db, const QString& script);

}  // namespace zeldu::oracle::testing

// Readable QString values in assertion messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
