#pragma once
// The oraclesql command: runs one statement or block through the dialect adapter against a
// database file and prints the rows as TSV with a header, so a statement can be tried and
// diagnosed without writing a test.
//
//   oraclesql --database FILE [--fixture SCRIPT] [--bind NAME=TYPE:VALUE]... [--] [STATEMENT]
//   oraclesql --database FILE [--fixture SCRIPT] [--bind NAME=TYPE:VALUE]... --script FILE
//   oraclesql --database FILE --demo
//
// Without STATEMENT the statement is read from standard input; after "--" the argument is the
// statement even when it starts with "--" (a comment). TYPE is int, float, text, date
// ("dd/mm/yyyy[ hh:mm[:ss]]" or "yyyy-mm-dd[Thh:mm[:ss]]") or null (VALUE ignored). --fixture
// applies a script of tables and rows first (see platform/oracle/Fixture.h). --script runs the
// statements and blocks of a file (split as a fixture is) in one session, so a window's sequence
// of statements can be replayed: COMMIT and ROLLBACK act as in Oracle, what is pending at the end
// is committed, and the first failing statement undoes what is pending and stops the run. --demo
// creates the database with the schema and demo data when they are missing, then lists the tables
// with their row counts.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <map>
#include <optional>

#include "platform/db/Variant.h"

namespace zeldu::oraclesql {

struct Options {
    QString database;
    QString fixture;
    bool demo = false;
    std::map<QString, Variant> binds;
    std::optional<QString> statement;  // nullopt: read standard input
    QString script;                    // --script file, or empty
};

// Throws tools::UsageError (common/ToolCommandLine.h) with a message for the user.
Options parseArguments(const QStringList& arguments);
Variant parseBind(const QString& typeAndValue);

// Runs the command; returns the process exit code (0 ok; 2 bad arguments; 1 a run that fails: a
// database error, a fixture or script that cannot be read, a database file that does not exist unless
// the command builds one: --demo, --fixture or --script). --help and -h print the usage. When the
// statement comes from `in` and `inputIsTerminal`, `err` first says how to end it.
int run(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err,
        bool inputIsTerminal = false);

// One value as a TSV field: NULL empty, dates "dd/mm/yyyy[ hh:nn:ss]", tabs and line breaks escaped.
QString tsvField(const Variant& value);

}  // namespace zeldu::oraclesql
