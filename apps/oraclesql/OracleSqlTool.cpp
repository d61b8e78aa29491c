/*
 * Runs SQL given on the command line, in a script file or on standard input against a database
 * file, and prints the result as tab-separated text. run is the entry point: it parses the
 * arguments, checks the settings and the database path, reads the files, and only then opens the
 * connection. From there control goes to the demo listing, the script or a single statement; the
 * last two share runStatement. Bind names are kept in upper case from parsing to the unused-bind
 * warning, so the steps can compare them directly.
 */
#include "OracleSqlTool.h"

#include <QSet>

#include "CancelOnInterrupt.h"
#include "common/ToolCommandLine.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Settings.h"
#include "platform/core/SystemFiles.h"
#include "platform/core/TextoSemControles.h"
#include "platform/core/TypedDate.h"
#include "platform/core/WholeFile.h"
#include "platform/oracle/DemoDatabase.h"
#include "platform/oracle/Fixture.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"

namespace zeldu::oraclesql {

namespace {

const char* const kUsage =
    "uso: oraclesql --database ARQUIVO [--fixture SCRIPT] [--bind NOME=TIPO:VALOR]... [--] [COMANDO]\n"
    "     oraclesql --database ARQUIVO [--fixture SCRIPT] [--bind NOME=TIPO:VALOR]... --script ARQUIVO\n"
    "     oraclesql --database ARQUIVO --demo\n"
    "Executa um comando ou bloco pelo adaptador de dialeto e mostra as linhas em TSV.\n"
    "  --database  o arquivo do banco; um arquivo que não existe só é criado com --demo, --fixture ou\n"
    "              --script (:memory: é um banco em memória)\n"
    "  --fixture   um script de tabelas e linhas aplicado antes do comando\n"
    "  --bind      o valor de :NOME; TIPO: int, float, text, date, null; uma data é D/M/AAAA, D-M-AAAA\n"
    "              ou D.M.AAAA, com hora h:m ou h:m:s depois de um espaço (dia, mês, hora, minuto e\n"
    "              segundo de 1 ou 2 dígitos, o ano de 4), ou AAAA-MM-DD com hh:mm ou hh:mm:ss\n"
    "              depois de um T ou de um espaço\n"
    "  --script    comandos e blocos separados por uma linha com / (ou por ; no fim do comando), numa só\n"
    "              sessão; COMMIT e ROLLBACK valem como no Oracle, o pendente é gravado no fim, e um erro\n"
    "              desfaz o pendente e para o script\n"
    "  --demo      cria o esquema e os dados de demonstração que faltam e lista as tabelas\n"
    "  -h, --help  mostra este texto\n"
    "Sem COMANDO, o comando vem da entrada padrão. Depois de --, o argumento é o comando, mesmo que\n"
    "comece com --.\n";

// Marked noreturn because parseBind ends in a call to it without returning a value.
[[noreturn]] void bad(const QString& message) { tools::usageError(message); }

// A typed value as a message quotes it: bounded, its control characters shown.
QString quoted(const QString& value) { return TrechoVisivel(value, 60); }

// i is taken by reference: the loop in parseArguments counts on it being moved past the value,
// which would otherwise be read as the next argument.
QString takeValue(const QStringList& args, qsizetype& i) { return tools::optionValue(args, i); }

QString takeFileName(const QStringList& args, qsizetype& i) { return tools::fileOptionValue(args, i); }

}  // namespace

Variant parseBind(const QString& typeAndValue) {
    // Only the first colon separates, so the colon of a time survives: "date:01/02/2024 10:30"
    // gives the type "date" and the value "01/02/2024 10:30".
    const int colon = typeAndValue.indexOf(u':');
    const QString type = (colon < 0 ? typeAndValue : typeAndValue.left(colon)).toLower();
    const QString value = colon < 0 ? QString() : typeAndValue.mid(colon + 1);
    // Tested before the missing colon is reported, since null is the one type that needs no value.
    // A value given anyway, as in "null:5", is dropped.
    if (type == QLatin1String("null")) return Variant::null();
    if (colon < 0) bad(QStringLiteral("bind sem valor: \"%1\" (use TIPO:VALOR)").arg(typeAndValue));
    if (type == QLatin1String("text")) return Variant(value);
    if (type == QLatin1String("int")) {
        bool ok = false;
        // ok is false for an empty text, for trailing characters and for a number beyond 64 bits,
        // so none of these is bound as 0.
        const qlonglong n = value.toLongLong(&ok);
        if (!ok) bad(QStringLiteral("inteiro inválido: \"%1\"").arg(quoted(value)));
        return Variant(int64_t(n));
    }
    if (type == QLatin1String("float")) {
        // Works on a copy so that the message quotes what was typed. A decimal comma is accepted:
        // "3,5" becomes 3.5. Thousands separators are not: "1.234,5" turns into "1.234.5" and is
        // refused.
        QString text = value;
        bool ok = false;
        const double d = text.replace(u',', u'.').toDouble(&ok);
        if (!ok) bad(QStringLiteral("número inválido: \"%1\"").arg(quoted(value)));
        return Variant(d);
    }
    if (type == QLatin1String("date")) {
        if (const auto moment = readTypedDateTime(value, kTypedLooseDateTimes))
            return Variant::fromDateTime(*moment);
        bad(QStringLiteral(
                "data inválida: \"%1\" (D/M/AAAA, D-M-AAAA ou D.M.AAAA, com h:m ou h:m:s depois de "
                "um espaço, o ano de 4 dígitos; ou AAAA-MM-DD com hh:mm ou hh:mm:ss depois de um T ou "
                "de um espaço)")
                .arg(quoted(value)));
    }
    bad(QStringLiteral("tipo de bind desconhecido: \"%1\" (int, float, text, date, null)").arg(quoted(type)));
}

// Single pass over the arguments, with the checks that involve several options left until after
// the loop so that the order of the options does not matter.
Options parseArguments(const QStringList& args) {
    Options options;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Whatever does not start with two dashes is the statement, and after "--" so is anything
        // at all. A second one is refused, which is what happens when the shell splits an unquoted
        // statement into words.
        if (optionsEnded || !a.startsWith(QLatin1String("--"))) {
            if (options.statement) bad(QStringLiteral("mais de um comando; use aspas em volta do comando"));
            options.statement = a;
        } else if (a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (a == QLatin1String("--database")) {
            options.database = takeFileName(args, i);
        } else if (a == QLatin1String("--fixture")) {
            options.fixture = takeFileName(args, i);
        } else if (a == QLatin1String("--demo")) {
            options.demo = true;
        } else if (a == QLatin1String("--bind")) {
            const QString spec = takeValue(args, i);
            const int eq = spec.indexOf(u'=');
            // Refuses both a missing "=" and an empty name before it. The value may itself contain
            // "=": "N=text:a=b" binds "a=b" to N.
            if (eq <= 0) bad(QStringLiteral("bind inválido: \"%1\" (use NOME=TIPO:VALOR)").arg(spec));
            // Brings the spellings of one name together: ":nome" and "NOME" both become NOME. The
            // duplicate check below and the lookup in runStatement depend on this form.
            QString name = spec.left(eq).trimmed();
            if (name.startsWith(u':')) name.remove(0, 1);
            name = name.toUpper();
            // Two values for one name leave the statement's value to the order of the options.
            if (options.binds.count(name))
                bad(QStringLiteral("o bind :%1 foi dado mais de uma vez").arg(name));
            options.binds[name] = parseBind(spec.mid(eq + 1));
        } else if (a == QLatin1String("--script")) {
            options.script = takeFileName(args, i);
        } else {
            bad(QStringLiteral("opção desconhecida: %1 (um comando que começa com -- vem depois de --)")
                    .arg(a));
        }
    }
    if (options.database.isEmpty()) bad(QStringLiteral("falta --database"));
    if (options.demo && (options.statement || !options.fixture.isEmpty() || !options.binds.empty() ||
                         !options.script.isEmpty()))
        bad(QStringLiteral("--demo não aceita comando, --fixture, --bind nem --script"));
    if (!options.script.isEmpty() && options.statement) bad(QStringLiteral("--script não aceita COMANDO"));
    return options;
}

QString tsvField(const Variant& value) {
    // NULL prints as nothing, so in the output it looks the same as an empty text.
    if (value.isClear()) return QString();
    QString text;
    if (value.isDate()) {
        text = DateTimeToStr(value.toDateTime(), TFormatSettings::brazilian());
    } else if (value.type() == VarType::Bytes) {
        text = QStringLiteral("<blob %1 bytes>").arg(value.toBytes().size());
    } else {
        text = value.toString();
    }
    // The backslash has to be doubled first. Done last, it would also double the ones added for
    // tabs and line breaks. In this order a tab prints as \t and a typed backslash followed by t
    // prints as \\t, so the two can be told apart.
    return text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\r', QStringLiteral("\\r"));
}

namespace {

void runDemo(const QString& database, QTextStream& out) {
    const oracle::DemoDatabase demo = oracle::openDemoDatabase(database);
    out << "TABELA\tLINHAS\n";
    for (const auto& table : oracle::tableCounts(*demo.connection))
        out << table.name << '\t' << table.rows << '\n';
}

// Runs one statement with the binds it uses; returns their names.
QStringList runStatement(oracle::Connection& db, const QString& sql, const std::map<QString, Variant>& binds,
                         QTextStream& out) {
    auto st = db.prepare(sql);
    QStringList used;
    for (const QString& p : st->parameterNames()) {
        // The lookup uses the upper-case form under which the binds are stored, while bind below
        // gets the name as the statement reports it.
        auto value = binds.find(p.toUpper());
        if (value == binds.end()) continue;  // execute names the missing one
        st->bind(p, value->second);
        // Records the stored key, not the statement's spelling, because warnUnused compares
        // against the keys.
        used << value->first;
    }
    st->execute();
    // A statement without columns has no rows to fetch, so its row count is reported instead. A
    // query that finds nothing still prints its header line.
    if (st->columnCount() == 0) {
        out << st->rowsAffected() << " linha(s) afetada(s)\n";
        return used;
    }
    QStringList header;
    for (int c = 0; c < st->columnCount(); ++c) header << st->columnName(c);
    out << header.join(u'\t') << '\n';
    while (st->next()) {
        QStringList row;
        for (int c = 0; c < st->columnCount(); ++c) row << tsvField(st->value(c));
        out << row.join(u'\t') << '\n';
    }
    return used;
}

void warnUnused(const std::map<QString, Variant>& binds, const QStringList& usedNames, QTextStream& err) {
    // A script collects the names of all its statements, so the list can hold repeats; the set
    // removes them, and a bind counts as used if one statement took it.
    const QSet<QString> used(usedNames.begin(), usedNames.end());
    for (const auto& [name, value] : binds)
        if (!used.contains(name)) err << "aviso: o comando não usa :" << name << '\n';
}

// The statements of the file in one session, in Oracle's implicit transaction: COMMIT and ROLLBACK
// in the file decide, what is pending at the end is committed, and a failing statement undoes
// what is pending and stops the script. Results are separated by an empty line.
void runScriptFile(oracle::Connection& db, const QString& text, const std::map<QString, Variant>& binds,
                   QTextStream& out, QTextStream& err) {
    const QStringList statements = oracle::splitScript(text);
    QStringList used;
    // Keeps the statements in one transaction; with automatic commits the rollback below would
    // have nothing left to undo.
    db.setAutoCommit(false);
    for (int n = 0; n < statements.size(); ++n) {
        if (n > 0) out << '\n';
        try {
            used << runStatement(db, statements[n], binds, out);
        } catch (const oracle::OracleError& e) {
            // Undoes the pending work before the error leaves with the statement's number, counted
            // from 1, and its text. Results already printed for earlier statements stay in the
            // output.
            db.rollback();
            throw oracle::scriptStatementError(e, n + 1, statements[n]);
        }
    }
    db.commit();
    // Reached only when the whole script has run, so a script that stops halfway does not report
    // binds that later statements would have used.
    warnUnused(binds, used, err);
}

QString readFile(const QString& path) { return QString::fromUtf8(readWholeFile(path)); }

// A database file that does not exist is made only when the command asks to build one: a mistyped
// path would otherwise leave an empty database behind and answer from it.
void refuseANewDatabaseUnasked(const Options& options) {
    // A database in memory has no file to look for, so it skips the check.
    if (options.database == QLatin1String(":memory:") || pathExists(options.database)) return;
    if (options.demo || !options.fixture.isEmpty() || !options.script.isEmpty()) return;
    throw Exception(QStringLiteral("o banco de dados %1 não existe; para criá-lo use --demo (com os dados de "
                                   "demonstração), --fixture SCRIPT ou --script ARQUIVO")
                        .arg(options.database));
}

}  // namespace

int run(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err,
        bool inputIsTerminal) {
    return tools::runTool(QStringLiteral("oraclesql"), QString::fromUtf8(kUsage), arguments, out, err, [&] {
        const Options options = parseArguments(arguments);
        Settings::checkFile();
        // The path check and both file reads come before the connection is opened, so a script
        // that cannot be read ends the run before a new database is created for it.
        refuseANewDatabaseUnasked(options);
        const QString fixture = options.fixture.isEmpty() ? QString() : readFile(options.fixture);
        const QString script = options.script.isEmpty() ? QString() : readFile(options.script);
        try {
            if (options.demo) {
                runDemo(options.database, out);
                return 0;
            }
            auto db = oracle::openConnection(options.database);
            {
                // Declared after db and therefore destroyed before it: the signal handler lets go
                // of the session while it still exists. The inner block ends the guard before
                // standard input is read. The handler keeps a single session pointer, so two
                // guards must not overlap.
                const CancelOnInterrupt ctrlC(*db);
                // The binds are not passed to the fixture; they belong to the script or the
                // statement.
                if (!options.fixture.isEmpty()) oracle::applyScript(*db, fixture);
                if (!options.script.isEmpty()) {
                    runScriptFile(*db, script, options.binds, out, err);
                    return 0;
                }
            }
            if (!options.statement && inputIsTerminal) {
                // Otherwise the tool would seem to hang, waiting for a statement nobody knows to type.
                err << "oraclesql: sem COMANDO, o comando vem da entrada padrão; digite-o e termine com "
                       "Ctrl+D no início de uma linha\n";
                err.flush();
            }
            // Read with Ctrl+C as it is everywhere else: it ends the tool, which is still waiting.
            const QString sql = options.statement ? *options.statement : in.readAll();
            // A second guard, now for the statement itself, since the first ended with its block.
            const CancelOnInterrupt ctrlC(*db);
            warnUnused(options.binds, runStatement(*db, sql.trimmed(), options.binds, out), err);
            return 0;
        } catch (const oracle::OracleError& e) {
            // The rows printed before the failure are still buffered; flushing them first keeps
            // them ahead of the message on a terminal. Only OracleError is handled here, other
            // exceptions leave the lambda.
            out.flush();
            err << e.text() << '\n';
            return 1;
        }
    });
}

}  // namespace zeldu::oraclesql
