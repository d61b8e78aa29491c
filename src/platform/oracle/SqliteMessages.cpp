/*
 * Turns an English error text from SQLite, together with its result code, into Portuguese. Two
 * constant tables drive it: regular expressions for whole texts, and meanings by primary result
 * code for when no expression fits. The outer functions build on one another: knownSqliteText
 * answers only for a text it recognises or for a constraint failure, sqliteTextOrItsCode falls
 * back to the code's meaning, and sqliteTextInPortuguese also adds the numeric code to that
 * fallback. The one piece of state built at run time is the list of compiled expressions, made on
 * first use and unchanged afterwards, so the functions can be called in any order.
 */
#include "platform/oracle/SqliteMessages.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <vector>

#include "platform/core/TextoSemControles.h"

namespace zeldu::oracle {
namespace {

// A name or token SQLite quotes comes from the statement: it may be as long as the statement.
constexpr qsizetype kShownToken = 200;

// One form of SQLite's texts, as its sources word it, and the Portuguese that tells the same; %1, %2
// and %3 stand for what the form captures, in order.
struct Form {
    // A regular expression, not plain text: literal parentheses and brackets need a backslash, and
    // every plain group takes the next %N. A group that is there only for alternation is written
    // (?:...) so that it does not shift the numbers, as in the ORDER BY forms, where st, nd, rd
    // and th are skipped.
    const char* sqlite;
    // UTF-8 text whose markers are a percent sign and one digit. It may use the captures in
    // another order or leave one out: the frame offset form captures "starting" or "ending" and
    // never shows it.
    const char* portuguese;
};

// The table is searched from the top and the first match wins, so a special form must stand above
// the general one that would also take its text. "CHECK constraint failed: DATE_RANGE T.D" has to
// meet the DATE_RANGE row first; below the general CHECK row it would be told as a check named
// "DATE_RANGE T.D". The raw strings carry the ~ delimiter because some patterns contain a
// parenthesis followed by a quote, as in "(.*)", which would end a plain raw string early.
constexpr Form kForms[] = {
    // Names the statement uses that the database lacks.
    {R"~(no such table: (.+))~", "tabela inexistente: %1"},
    {R"~(no such column: (.+))~", "coluna inexistente: %1"},
    {R"~(no such function: (.+))~", "função inexistente: %1"},
    {R"~(no such index: (.+))~", "índice inexistente: %1"},
    {R"~(no such view: (.+))~", "view inexistente: %1"},
    {R"~(no such trigger: (.+))~", "gatilho inexistente: %1"},
    {R"~(no such savepoint: (.+))~", "ponto de salvamento inexistente: %1"},
    {R"~(no such collation sequence: (.+))~", "ordenação inexistente: %1"},
    {R"~(unknown database (.+))~", "banco desconhecido: %1"},
    {R"~(ambiguous column name: (.+))~", "nome de coluna ambíguo: %1"},
    // The statement's form.
    {R"~(near "(.*)": syntax error)~", "erro de sintaxe perto de \"%1\""},
    {R"~(incomplete input)~", "comando incompleto"},
    {R"~(unrecognized token: "(.*)")~", "símbolo não reconhecido: \"%1\""},
    {R"~(wrong number of arguments to function (.+)\(\))~", "número errado de argumentos para a função %1()"},
    {R"~(misuse of aggregate(?::| function) (.+)\(\))~", "uso indevido da função de agregação %1()"},
    {R"~(misuse of window function (.+)\(\))~", "uso indevido da função analítica %1()"},
    {R"~(unknown function: (.+)\(\))~", "função desconhecida ou de outro número de argumentos: %1()"},
    {R"~(no such window: (.+))~", "janela inexistente: %1"},
    {R"~((\d+) columns assigned (\d+) values)~", "%2 valores para %1 colunas"},
    {R"~(argument of ntile must be a positive integer)~",
     "o argumento de NTILE deve ser um inteiro positivo"},
    {R"~(second argument to nth_value must be a positive integer)~",
     "o segundo argumento de NTH_VALUE deve ser um inteiro positivo"},
    {R"~(frame (starting|ending) offset must be a non-negative integer)~",
     "o deslocamento da janela deve ser um inteiro não negativo"},
    {R"~(RANGE with offset PRECEDING/FOLLOWING requires one ORDER BY expression)~",
     "RANGE com deslocamento exige uma só expressão no ORDER BY"},
    {R"~(unsupported frame \w+)~", "especificação de janela não suportada"},
    {R"~(ESCAPE expression must be a single character)~", "o ESCAPE deve ser um só caractere"},
    {R"~(table (.+) has more than one primary key)~", "a tabela %1 tem mais de uma chave primária"},
    {R"~(unknown column (.+) in foreign key definition)~", "coluna %1 inexistente na chave estrangeira"},
    {R"~(subqueries prohibited in CHECK constraints)~", "subconsulta proibida num CHECK"},
    {R"~(subqueries prohibited in index expressions)~", "subconsulta proibida na expressão de um índice"},
    {R"~(must have at least one non-generated column)~", "a tabela precisa de uma coluna não calculada"},
    {R"~(non-deterministic functions prohibited in index expressions)~",
     "funções não determinísticas são proibidas num índice"},
    {R"~(cannot create INSTEAD OF trigger on table: (.+))~",
     "não é possível criar um gatilho INSTEAD OF na tabela %1"},
    {R"~(duplicate WITH table name: (.+))~", "nome repetido no WITH: %1"},
    {R"~(there is already a table named (.+))~", "já existe uma tabela com o nome %1"},
    {R"~(there is already an index named (.+))~", "já existe um índice com o nome %1"},
    {R"~(use DROP (TABLE|VIEW) to delete (?:table|view) (.+))~", "use DROP %1 para excluir %2"},
    {R"~(table (.+) has (\d+) columns but (\d+) values were supplied)~",
     "a tabela %1 tem %2 colunas, mas foram dados %3 valores"},
    {R"~((\d+) values for (\d+) columns)~", "%1 valores para %2 colunas"},
    {R"~(SELECTs to the left and right of (.+) do not have the same number of result columns)~",
     "os SELECTs dos dois lados de %1 não têm o mesmo número de colunas"},
    {R"~((\d+)(?:st|nd|rd|th) ORDER BY term out of range - should be between 1 and (\d+))~",
     "o termo %1 do ORDER BY está fora do intervalo: deve estar entre 1 e %2"},
    {R"~((\d+)(?:st|nd|rd|th) ORDER BY term does not match any column in the result set)~",
     "o termo %1 do ORDER BY não corresponde a nenhuma coluna do resultado"},
    {R"~((\d+)(?:st|nd|rd|th) GROUP BY term out of range - should be between 1 and (\d+))~",
     "o termo %1 do GROUP BY está fora do intervalo: deve estar entre 1 e %2"},
    {R"~(a GROUP BY clause is required before HAVING)~", "HAVING exige uma cláusula GROUP BY"},
    {R"~(aggregate functions are not allowed in the GROUP BY clause)~",
     "funções de agregação não são permitidas no GROUP BY"},
    {R"~(sub-select returns (\d+) columns - expected (\d+))~",
     "a subconsulta devolve %1 colunas, e eram esperadas %2"},
    {R"~((ORDER BY|LIMIT) clause should come after (.+) not before)~",
     "a cláusula %1 deve vir depois de %2, não antes"},
    {R"~(ORDER BY without LIMIT on (.+))~", "ORDER BY sem LIMIT em %1"},
    {R"~(foreign key mismatch - (.+) referencing (.+))~",
     "a chave estrangeira de %1 não corresponde a uma chave de %2"},
    {R"~(view (.+) is circularly defined)~", "a view %1 tem definição circular"},
    {R"~(row value misused)~", "valor de linha usado indevidamente"},
    {R"~(no tables specified)~", "nenhuma tabela indicada"},
    {R"~(table (.+) has no column named (.+))~", "a tabela %1 não tem a coluna %2"},
    {R"~(at most (\d+) tables in a join)~", "no máximo %1 tabelas numa junção"},
    {R"~(too many arguments on function (.+))~", "argumentos demais para a função %1"},
    {R"~(PRIMARY KEY missing on table (.+))~", "a tabela %1 não tem chave primária"},
    {R"~(HAVING clause on a non-aggregate query)~", "HAVING numa consulta sem agregação"},
    {R"~(a JOIN clause is required before ON)~", "ON sem JOIN antes"},
    {R"~(cannot join using column (.+) - column not present in both tables)~",
     "não é possível unir pela coluna %1: ela não está nas duas tabelas"},
    {R"~(Cannot add a NOT NULL column with default value NULL)~",
     "não é possível acrescentar uma coluna NOT NULL sem valor padrão a uma tabela com linhas"},
    {R"~(Cannot add a column with non-constant default)~",
     "não é possível acrescentar uma coluna de valor padrão não constante a uma tabela com linhas"},
    {R"~(Cannot add a (UNIQUE|PRIMARY KEY) column)~",
     "não é possível acrescentar uma coluna %1 a uma tabela existente; crie a tabela com ela"},
    {R"~(default value of column \[(.+)\] is not constant)~", "o valor padrão da coluna %1 não é constante"},
    {R"~(unsafe use of (.+))~", "uso não permitido de %1"},
    // Limits.
    {R"~(Expression tree is too large \(maximum depth (\d+)\))~",
     "expressão extensa demais (profundidade máxima %1)"},
    {R"~(parser stack overflow)~", "comando aninhado demais para o analisador"},
    {R"~(too many SQL variables)~", "variáveis de ligação demais no comando"},
    {R"~(too many columns in result set)~", "colunas demais no resultado"},
    {R"~(too many columns on (.+))~", "colunas demais em %1"},
    {R"~(too many terms in compound SELECT)~", "termos demais no SELECT composto"},
    {R"~(string or blob too big)~", "texto ou dado binário grande demais"},
    {R"~(integer overflow)~", "estouro de número inteiro"},
    // Objects and transactions.
    {R"~(table (.+) already exists)~", "a tabela %1 já existe"},
    {R"~(index (.+) already exists)~", "o índice %1 já existe"},
    {R"~(view (.+) already exists)~", "a view %1 já existe"},
    {R"~(trigger (.+) already exists)~", "o gatilho %1 já existe"},
    {R"~(there is already another table or index with this name: (.+))~",
     "já existe outra tabela ou índice com o nome %1"},
    {R"~(duplicate column name: (.+))~", "nome de coluna repetido: %1"},
    {R"~(object name reserved for internal use: (.+))~", "nome reservado para uso interno: %1"},
    {R"~(table (.+) may not be modified)~", "a tabela %1 não pode ser alterada"},
    {R"~(table (.+) may not be dropped)~", "a tabela %1 não pode ser excluída"},
    {R"~(cannot modify (.+) because it is a view)~", "não é possível alterar %1, que é uma view"},
    {R"~(cannot start a transaction within a transaction)~",
     "não é possível iniciar uma transação dentro de outra"},
    {R"~(cannot commit - no transaction is active)~", "não há transação ativa para confirmar"},
    {R"~(cannot rollback - no transaction is active)~", "não há transação ativa para desfazer"},
    // Constraints.
    {R"~(UNIQUE constraint failed: (.+))~", "valor repetido em %1"},
    {R"~(PRIMARY KEY constraint failed: (.+))~", "chave primária repetida em %1"},
    {R"~(NOT NULL constraint failed: (.+))~", "valor nulo em %1"},
    {R"~(CHECK constraint failed: DATE_RANGE (.+))~",
     "a data gravada em %1 está fora do intervalo do tipo DATE"},
    {R"~(CHECK constraint failed: (.+))~", "a verificação %1 não foi satisfeita"},
    // A new column's CHECK that a row already there fails.
    {R"~(CHECK constraint failed)~", "uma linha da tabela não satisfaz a verificação"},
    {R"~(FOREIGN KEY constraint failed)~", "a chave estrangeira não tem correspondente"},
    {R"~(constraint failed)~", "restrição violada"},
    {R"~(datatype mismatch)~", "tipo de dado incompatível"},
    // The file and the session.
    {R"~(unable to open database file)~", "não foi possível abrir o arquivo do banco"},
    {R"~(file is not a database)~", "o arquivo não é um banco de dados"},
    {R"~(database disk image is malformed)~", "o arquivo do banco está corrompido"},
    {R"~(attempt to write a readonly database)~", "tentativa de gravar num banco somente leitura"},
    {R"~(database or disk is full)~", "o banco ou o disco está cheio"},
    {R"~(disk I/O error)~", "erro de entrada e saída no disco"},
    {R"~(database is locked)~", "o banco está bloqueado por outra sessão"},
    {R"~(database table is locked: (.+))~", "a tabela %1 está bloqueada"},
    {R"~(database table is locked)~", "uma tabela está bloqueada"},
    {R"~(database schema has changed)~", "o esquema do banco mudou"},
    {R"~(access permission denied)~", "permissão de acesso negada"},
    {R"~(not authorized)~", "não autorizado"},
    {R"~(interrupted)~", "operação interrompida"},
    {R"~(query aborted)~", "consulta interrompida"},
    {R"~(abort due to ROLLBACK)~", "interrompido por ROLLBACK"},
    {R"~(out of memory)~", "memória insuficiente"},
    {R"~(SQL logic error)~", "erro de lógica no SQL"},
    {R"~(bad parameter or other API misuse)~", "parâmetro inválido ou uso indevido da interface"},
};

// A row of kForms ready for matching. The Portuguese still holds its %N markers here; they are
// filled for each match.
struct CompiledForm {
    QRegularExpression sqlite;
    QString portuguese;
};

// Compiles the whole table at the first call and hands out the same list from then on, so later
// errors pay only for the matching. The initialisation of a function-local static is thread-safe,
// and the reference stays valid because the list is never changed after it is built.
const std::vector<CompiledForm>& compiledForms() {
    static const std::vector<CompiledForm> forms = [] {
        std::vector<CompiledForm> compiled;
        // The list keeps the order of kForms, on which the choice between overlapping forms
        // depends.
        for (const Form& form : kForms) {
            // Anchoring makes a pattern cover the entire text: the bare "constraint failed" row
            // cannot swallow "UNIQUE constraint failed: T.C". The wrapper that anchoredPattern
            // adds is a non-capturing group, so the %N numbers still hold. The dot must match line
            // breaks too, since a quoted name or token from the statement may contain one. An
            // expression that does not compile raises nothing here; it just never matches.
            compiled.push_back(
                {QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(form.sqlite)),
                                    QRegularExpression::DotMatchesEverythingOption),
                 QString::fromUtf8(form.portuguese)});
        }
        return compiled;
    }();
    return forms;
}

// The Portuguese with each %N replaced by the N-th capture, in one pass: a capture that holds "%2"
// itself stays as it is.
QString filled(const QString& portuguese, const QRegularExpressionMatch& match) {
    // For example, "3 columns assigned 2 values" captures 3 and 2, and "%2 valores para %1
    // colunas" becomes "2 valores para 3 colunas".
    QString text;
    for (qsizetype i = 0; i < portuguese.size(); ++i) {
        const QChar c = portuguese[i];
        // The bound check comes before the look at the next character, so a percent sign at the
        // very end is copied as it is, like one that no digit follows.
        if (c == u'%' && i + 1 < portuguese.size() && portuguese[i + 1].isDigit()) {
            // The increment steps onto the digit, and the loop's own increment then passes it, so
            // neither character of the marker reaches the result. Only one digit is read: "%12"
            // would mean capture 1 followed by a "2". A number above the pattern's groups yields
            // an empty capture, not an error.
            text += TrechoVisivel(match.captured(portuguese[++i].digitValue()), kShownToken);
        } else {
            text += c;
        }
    }
    return text;
}

// The meaning of each primary result code, as sqlite3_errstr tells it.
struct CodeText {
    // A primary code, without the extended bits; the lookup masks the caller's code before
    // comparing.
    int code;
    const char* text;
};

// The codes are distinct, so the order of the rows does not matter. A code without a row, such as
// SQLITE_ROW or SQLITE_EMPTY, gets the general wording of sqliteCodeText. Several meanings repeat
// a Portuguese text of kForms, for instance those for a locked or a full database; change both
// places together so that one condition keeps one wording.
constexpr CodeText kCodes[] = {
    {SQLITE_ERROR, "erro no SQL"},
    {SQLITE_INTERNAL, "erro interno do SQLite"},
    {SQLITE_PERM, "permissão de acesso negada"},
    {SQLITE_ABORT, "consulta interrompida"},
    {SQLITE_BUSY, "o banco está bloqueado por outra sessão"},
    {SQLITE_LOCKED, "uma tabela está bloqueada"},
    {SQLITE_NOMEM, "memória insuficiente"},
    {SQLITE_READONLY, "tentativa de gravar num banco somente leitura"},
    {SQLITE_INTERRUPT, "operação interrompida"},
    {SQLITE_IOERR, "erro de entrada e saída no disco"},
    {SQLITE_CORRUPT, "o arquivo do banco está corrompido"},
    {SQLITE_NOTFOUND, "operação desconhecida"},
    {SQLITE_FULL, "o banco ou o disco está cheio"},
    {SQLITE_CANTOPEN, "não foi possível abrir o arquivo do banco"},
    {SQLITE_PROTOCOL, "erro no protocolo de bloqueio do arquivo"},
    {SQLITE_SCHEMA, "o esquema do banco mudou"},
    {SQLITE_TOOBIG, "texto ou dado binário grande demais"},
    {SQLITE_CONSTRAINT, "restrição violada"},
    {SQLITE_MISMATCH, "tipo de dado incompatível"},
    {SQLITE_MISUSE, "uso indevido da interface do SQLite"},
    {SQLITE_NOLFS, "o sistema não aceita arquivos grandes"},
    {SQLITE_AUTH, "não autorizado"},
    {SQLITE_RANGE, "índice de parâmetro fora do intervalo"},
    {SQLITE_NOTADB, "o arquivo não é um banco de dados"},
};

}  // namespace

// Returns nothing when the text is not recognised, which lets the callers choose their own
// fallback. The code plays no part in the search of the forms; it matters only after all of them
// have failed.
std::optional<QString> knownSqliteText(const QString& sqliteText, int sqliteCode) {
    for (const CompiledForm& form : compiledForms()) {
        const QRegularExpressionMatch match = form.sqlite.match(sqliteText);
        if (match.hasMatch()) return filled(form.portuguese, match);
    }
    // SQLite reports a trigger's RAISE text under a constraint code, so an unmatched text here may
    // be a message written by the schema's author. It counts as known and goes out in its own
    // words, without the kShownToken limit and without a code added. The mask drops the extended
    // part: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19, SQLITE_CONSTRAINT. The forms
    // must come first, or the ordinary constraint texts would stay in English.
    if ((sqliteCode & 0xff) == SQLITE_CONSTRAINT) return ControlesVisiveis(sqliteText);
    return std::nullopt;
}

// Accepts primary and extended codes alike by keeping the low byte: SQLITE_BUSY_SNAPSHOT, 517,
// gives 5 and is told as SQLITE_BUSY. It always returns a text, whatever the number.
QString sqliteCodeText(int sqliteCode) {
    for (const CodeText& entry : kCodes)
        if (entry.code == (sqliteCode & 0xff)) return QString::fromUtf8(entry.text);
    return QStringLiteral("erro do SQLite");
}

// The result comes from the first of three sources that applies: the recognised text, the code's
// meaning alone, or that meaning followed by SQLite's own words.
QString sqliteTextOrItsCode(const QString& sqliteText, int sqliteCode) {
    if (std::optional<QString> known = knownSqliteText(sqliteText, sqliteCode)) return *known;
    // A text of a later engine, or one the table has missed, still says what went wrong: it follows
    // the code's meaning as SQLite words it.
    const QString text = sqliteText.trimmed();
    // A text that merely repeats the engine's standard wording for the code adds nothing to the
    // Portuguese meaning. With SQLITE_NOTFOUND, "unknown operation" gives just "operação
    // desconhecida" rather than the same thing in two languages.
    if (text.isEmpty() || text == QString::fromUtf8(sqlite3_errstr(sqliteCode)))
        return sqliteCodeText(sqliteCode);
    // Both values go in through a single arg call, which replaces the markers in one pass; with
    // chained calls, a "%2" inside the first value would be taken for a marker.
    return QStringLiteral("%1: %2").arg(sqliteCodeText(sqliteCode), TrechoVisivel(text, kShownToken));
}

QString sqliteTextInPortuguese(const QString& sqliteText, int sqliteCode) {
    // This check comes before the call below because sqliteTextOrItsCode does not tell its caller
    // whether the text was recognised, and a recognised text must go out without the code.
    if (std::optional<QString> known = knownSqliteText(sqliteText, sqliteCode)) return *known;
    // The number is the code as received, extended bits included, although the wording rests on
    // the low byte alone. "unknown operation" with code 12 becomes "operação desconhecida, código
    // 12 do SQLite". The single arg call matters here as well, since the first value may quote
    // SQLite's text with percent signs in it.
    return QStringLiteral("%1, código %2 do SQLite")
        .arg(sqliteTextOrItsCode(sqliteText, sqliteCode), QString::number(sqliteCode));
}

}  // namespace zeldu::oracle
