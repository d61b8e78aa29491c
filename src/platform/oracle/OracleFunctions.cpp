#include "platform/oracle/OracleFunctions.h"

#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/TextoSemControles.h"
#include "platform/oracle/DateRounding.h"
#include "platform/oracle/OracleFormats.h"
#include "platform/oracle/ServerPackages.h"
#include "platform/oracle/SqliteConnection.h"
#include "platform/oracle/SqliteValues.h"
#include "platform/oracle/Translation.h"

namespace zeldu::oracle {

namespace {

SqliteConnection& sessionOf(sqlite3_context* ctx) {
    return *static_cast<SqliteConnection*>(sqlite3_user_data(ctx));
}

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }
bool isNumber(sqlite3_value* v) {
    const int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

// A text result; Oracle has no empty texts, so "" comes back as NULL.
void resultText(sqlite3_context* ctx, const QString& text) {
    if (text.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// SQLite hands the text back as a C string: a NUL in it would end the message there, so control
// characters go as escapes.
void resultError(sqlite3_context* ctx, const QString& message) {
    const QByteArray utf8 = ControlesVisiveis(message).toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

// Text of a value as Oracle converts it implicitly (numbers without ".0", NLS decimal character); a
// number past NUMBER's range is ORA-01426, as it is wherever a row brings one.
QString oracleText(sqlite3_context* ctx, sqlite3_value* v) {
    if (isNull(v)) return QString();
    if (sqlite3_value_type(v) == SQLITE_INTEGER) return QString::number(sqlite3_value_int64(v));
    if (sqlite3_value_type(v) == SQLITE_FLOAT)
        return numberToText(withinNumberRange(sqlite3_value_double(v)), sessionOf(ctx).nls());
    return textOf(v);
}

// A value where Oracle expects a number: a text converts with the session's settings.
std::optional<double> asNumber(sqlite3_context* ctx, sqlite3_value* v) {
    if (isNumber(v)) return sqlite3_value_double(v);
    return parseNumber(textOf(v), sessionOf(ctx).nls());
}

void invalidNumber(sqlite3_context* ctx, sqlite3_value* v) {
    resultError(ctx, QStringLiteral("ORA-01722: número inválido (%1)").arg(ValorCitado(textOf(v))));
}

void nvl(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_value(ctx, isNull(argv[0]) ? argv[1] : argv[0]);
}

void nvl2(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_value(ctx, isNull(argv[0]) ? argv[2] : argv[1]);
}

// DECODE's comparison: NULL matches NULL; a number and a text compare as numbers when the text is one.
bool decodeMatches(sqlite3_context* ctx, sqlite3_value* a, sqlite3_value* b) {
    if (isNull(a) || isNull(b)) return isNull(a) && isNull(b);
    if (isNumber(a) && isNumber(b)) return sqlite3_value_double(a) == sqlite3_value_double(b);
    if (isNumber(a) || isNumber(b)) {
        const auto x = asNumber(ctx, a);
        const auto y = asNumber(ctx, b);
        return x && y && *x == *y;
    }
    return textOf(a) == textOf(b);
}

void decode(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc < 3) {
        resultError(ctx, QStringLiteral("ORA-00938: argumentos insuficientes para DECODE"));
        return;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        if (decodeMatches(ctx, argv[0], argv[i])) {
            sqlite3_result_value(ctx, argv[i + 1]);
            return;
        }
    }
    if (argc % 2 == 0)
        sqlite3_result_value(ctx, argv[argc - 1]);
    else
        sqlite3_result_null(ctx);
}

// What the adapter knows the first argument of TO_CHAR, TO_DATE or TO_NUMBER to be (see
// RewriteTypedConversions.cpp): a DATE and a NUMBER are both numbers to the engine. A bind's type is
// known only by its value: a DATE is bound as a fraction of days, so a whole number bound there is a
// NUMBER (a value read from a column may be a date kept as a whole number).
enum class Argument { Unknown, Date, Number, Bind };

Argument argumentOf(Argument known, sqlite3_value* v) {
    if (known != Argument::Bind) return known;
    return sqlite3_value_type(v) == SQLITE_INTEGER ? Argument::Number : Argument::Unknown;
}

QString toCharText(sqlite3_context* ctx, int argc, sqlite3_value** argv, Argument known) {
    const Argument argument = argumentOf(known, argv[0]);
    const NlsSettings& nls = sessionOf(ctx).nls();
    const QString model = argc > 1 ? textOf(argv[1]) : QString();
    const QString nlsParameter = argc > 2 ? textOf(argv[2]) : QString();
    if (!isNumber(argv[0])) {
        if (argc == 1) return textOf(argv[0]);
        // A text where a date is expected reads with the session's date format, as Oracle converts it.
        if (argument == Argument::Date)
            return formatDate(parseSessionDate(textOf(argv[0]), nls), model, nls, nlsParameter);
        const auto n = parseNumber(textOf(argv[0]), nls);
        if (!n) throw OracleError(QStringLiteral("ORA-01722: número inválido"), 1722);
        return formatNumber(withinNumberRange(*n), model, nls, nlsParameter);
    }
    const double value = withinNumberRange(sqlite3_value_double(argv[0]));
    if (argc == 1 && argument == Argument::Date) return formatDate(value, nls.dateFormat, nls);
    if (argc == 1) return oracleText(ctx, argv[0]);
    // A number whose type is unknown is read as a date when its model is one: the engine holds dates
    // as numbers, and a NUMBER's model always has its digits.
    if (argument == Argument::Date || (argument == Argument::Unknown && isDateModel(model)))
        return formatDate(value, model, nls, nlsParameter);
    return formatNumber(value, model, nls, nlsParameter);
}

template <Argument Of>
void toChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) return sqlite3_result_null(ctx);
    try {
        resultText(ctx, toCharText(ctx, argc, argv, Of));
    } catch (const OracleError& e) {
        resultError(ctx, e.text());
    }
}

// TO_NUMBER(text) reads the text with the session's decimal character; TO_NUMBER(text, model[,
// nlsParameter]) reads it as TO_CHAR writes it with that model. Any other value is read as the text
// TO_CHAR gives it: a DATE (the adapter tells it, see RewriteTypedConversions.cpp) in the session's
// date format, never as the engine's day number.
template <Argument Of>
void toNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) return sqlite3_result_null(ctx);
    const bool date = Of == Argument::Date && isNumber(argv[0]);
    if (argc == 1 && isNumber(argv[0]) && !date) return sqlite3_result_value(ctx, argv[0]);
    const NlsSettings& nls = sessionOf(ctx).nls();
    const QString text =
        date ? formatDate(sqlite3_value_double(argv[0]), nls.dateFormat, nls) : oracleText(ctx, argv[0]);
    const auto n = argc == 1
                       ? parseNumber(text, nls)
                       : parseNumber(text, textOf(argv[1]), nls, argc > 2 ? textOf(argv[2]) : QString());
    if (!n) return resultError(ctx, QStringLiteral("ORA-01722: número inválido (%1)").arg(ValorCitado(text)));
    withinNumberRange(*n);
    if (*n == std::floor(*n) && std::fabs(*n) < 9e15)
        sqlite3_result_int64(ctx, sqlite3_int64(*n));
    else
        sqlite3_result_double(ctx, *n);
}

// TO_DATE reads a text with the model, or with the session's format without one. Oracle reads any
// other value as the text TO_CHAR gives it: a NUMBER as its digits (TO_DATE(20250307, 'YYYYMMDD')),
// a DATE in the session's date format, which drops what that format does not show. A number whose
// type is unknown is taken for a date, as the engine holds dates as numbers.
template <Argument Of>
void toDate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) return sqlite3_result_null(ctx);
    const NlsSettings& nls = sessionOf(ctx).nls();
    try {
        const QString text = isNumber(argv[0]) && argumentOf(Of, argv[0]) != Argument::Number
                                 ? formatDate(sqlite3_value_double(argv[0]), nls.dateFormat, nls)
                                 : oracleText(ctx, argv[0]);
        sqlite3_result_double(
            ctx, argc > 1 ? parseDate(text, textOf(argv[1]), nls, argc > 2 ? textOf(argv[2]) : QString())
                          : parseSessionDate(text, nls));
    } catch (const OracleError& e) {
        resultError(ctx, e.text());
    }
}

// TRUNC and ROUND of a DATE (the adapter calls these where its first argument is one, see
// RewriteTypedConversions.cpp): to the day without a unit. The unit is a text, as a number given is
// converted to one ('2', which is no unit: ORA-01821); a text first argument reads as a date in the
// session's format.
template <double (*ToUnit)(double, const QString&, const NlsSettings&)>
void dateToUnit(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) return sqlite3_result_null(ctx);
    const NlsSettings& nls = sessionOf(ctx).nls();
    const double date =
        isNumber(argv[0]) ? sqlite3_value_double(argv[0]) : parseSessionDate(textOf(argv[0]), nls);
    sqlite3_result_double(ctx, ToUnit(date, argc > 1 ? oracleText(ctx, argv[1]) : QStringLiteral("DD"), nls));
}

// TRUNC(n[, places]) and ROUND(n[, places]) of a NUMBER, on its decimal digits (see cutDecimal): a
// text converts to a number with the session's decimal character, places too ('2' is 2). A whole
// number stays one, to its last digit. Where the adapter cannot tell the first argument's type (the
// names trunc and round), places written as a text that is no number (a bind's 'MM', or a view or
// CHECK saved before the adapter told the forms apart) mean the DATE form, as the engine holds a date
// as a number and no NUMBER takes them: a text that is no unit either is a date's error (ORA-01821).
template <NumberCut Cut, bool DateUnits>
void numberToPlaces(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) return sqlite3_result_null(ctx);
    const auto places = argc > 1 ? asNumber(ctx, argv[1]) : std::optional<double>(0);
    if (!places && DateUnits && sqlite3_value_type(argv[1]) == SQLITE_TEXT)
        return dateToUnit < Cut == NumberCut::Truncate ? truncateDate : roundDate > (ctx, argc, argv);
    const auto n = asNumber(ctx, argv[0]);
    if (!n) return invalidNumber(ctx, argv[0]);
    if (!places) return invalidNumber(ctx, argv[1]);
    const bool whole = sqlite3_value_type(argv[0]) == SQLITE_INTEGER;
    const QString written =
        whole ? QString::number(sqlite3_value_int64(argv[0])) : decimalText(withinNumberRange(*n));
    const QString cut = cutDecimal(written, *places, Cut);
    bool fits = false;
    const qint64 wholeCut = whole ? cut.toLongLong(&fits) : 0;
    if (fits) return sqlite3_result_int64(ctx, wholeCut);
    sqlite3_result_double(ctx, cut.toDouble());
}

// TRUNC(:b, unit) and ROUND(:b, unit) of a bind alone, whose unit does not tell the form: the kind
// of the value bound (BoundKind, the third argument) does, as Oracle types a bind by its value. A
// text goes as the names trunc and round take one.
template <NumberCut Cut>
void boundToUnit(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto kind = BoundKind(sqlite3_value_int(argv[2]));
    if (kind == BoundKind::Date)
        return dateToUnit < Cut == NumberCut::Truncate ? truncateDate : roundDate > (ctx, 2, argv);
    if (kind == BoundKind::Number) return numberToPlaces<Cut, false>(ctx, 2, argv);
    numberToPlaces<Cut, true>(ctx, 2, argv);
}

// The right side of "/" (the adapter wraps it): Oracle refuses to divide by zero.
void divisor(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    const auto d = asNumber(ctx, argv[0]);
    if (!d) return invalidNumber(ctx, argv[0]);
    if (*d == 0) return resultError(ctx, QStringLiteral("ORA-01476: o divisor é igual a zero"));
    if (isNumber(argv[0]))
        sqlite3_result_value(ctx, argv[0]);
    else
        sqlite3_result_double(ctx, *d);
}

// MOD(n, m): the remainder with n's sign, and n itself when m is 0.
void mod(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_null(ctx);
    const auto n = asNumber(ctx, argv[0]);
    const auto m = asNumber(ctx, argv[1]);
    if (!n || !m) return resultError(ctx, QStringLiteral("ORA-01722: número inválido em MOD"));
    const bool integers =
        sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER;
    if (*m == 0) {
        if (integers) return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        return sqlite3_result_double(ctx, *n);
    }
    if (integers) {
        const sqlite3_int64 b = sqlite3_value_int64(argv[1]);
        // -1 would overflow the smallest integer's division; every remainder by it is 0.
        return sqlite3_result_int64(ctx, b == -1 ? 0 : sqlite3_value_int64(argv[0]) % b);
    }
    sqlite3_result_double(ctx, std::fmod(*n, *m));
}

// SUBSTR counts from 1, and a start of 0 is taken as 1; a negative start counts from the end.
void substr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1]) || (argc > 2 && isNull(argv[2]))) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString text = oracleText(ctx, argv[0]);
    // Positions are counted as doubles: a number past the integers' range converts to none of them.
    double start = std::trunc(sqlite3_value_double(argv[1]));
    if (start == 0) start = 1;
    if (start < 0) start += double(text.size()) + 1;
    if (!(start >= 1 && start <= double(text.size()))) {
        sqlite3_result_null(ctx);
        return;
    }
    const double length = argc > 2 ? std::trunc(sqlite3_value_double(argv[2])) : double(text.size());
    if (!(length >= 1)) {
        sqlite3_result_null(ctx);
        return;
    }
    resultText(ctx, text.mid(qint64(start) - 1, length < double(text.size()) ? qint64(length) : text.size()));
}

void upper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    resultText(ctx, oracleText(ctx, argv[0]).toUpper());
}

void lower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    resultText(ctx, oracleText(ctx, argv[0]).toLower());
}

template <int Side>  // 0 both, 1 left, 2 right
void trimSpaces(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    QString text = oracleText(ctx, argv[0]);
    const QString set = argc > 1 ? textOf(argv[1]) : QStringLiteral(" ");
    int first = 0, last = int(text.size()) - 1;
    if (Side != 2)
        while (first <= last && set.contains(text[first])) ++first;
    if (Side != 1)
        while (last >= first && set.contains(text[last])) --last;
    resultText(ctx, text.mid(first, last - first + 1));
}

void replace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    QString text = oracleText(ctx, argv[0]);
    const QString from = oracleText(ctx, argv[1]);
    if (!from.isEmpty()) text.replace(from, argc > 2 ? oracleText(ctx, argv[2]) : QString());
    resultText(ctx, text);
}

// LENGTH counts the characters of a number's text as Oracle writes it; of a text, its characters
// up to a NUL, and of a blob its bytes, as the engine's own (its ALTER TABLE calls it on schema text).
void length(sqlite3_context* ctx, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_NULL:
            return sqlite3_result_null(ctx);
        case SQLITE_BLOB:
            return sqlite3_result_int(ctx, sqlite3_value_bytes(argv[0]));
        case SQLITE_FLOAT:
            return sqlite3_result_int64(ctx, oracleText(ctx, argv[0]).size());
        default: {
            const auto* text = sqlite3_value_text(argv[0]);
            sqlite3_int64 characters = 0;
            for (const auto* c = text; c && *c; ++c) characters += (*c & 0xC0) != 0x80;
            return sqlite3_result_int64(ctx, characters);
        }
    }
}

// a || b || ...: NULL reads as an empty text, numbers as Oracle writes them.
void concat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    QString out;
    for (int i = 0; i < argc; ++i) out += oracleText(ctx, argv[i]);
    resultText(ctx, out);
}

void sysdate(sqlite3_context* ctx, int, sqlite3_value**) {
    const QDateTime now = Clock::now();
    // Oracle's DATE keeps whole seconds.
    sqlite3_result_double(ctx, toDateSerial(now.addMSecs(-now.time().msec())));
}

void oraUser(sqlite3_context* ctx, int, sqlite3_value**) { resultText(ctx, sessionOf(ctx).user()); }

void sequenceValue(sqlite3_context* ctx, sqlite3_value* nameValue, bool advance) {
    SqliteConnection& session = sessionOf(ctx);
    sqlite3* db = session.handle();
    const QByteArray name = textOf(nameValue).toUpper().toUtf8();
    sqlite3_stmt* st = nullptr;
    if (advance) {
        sqlite3_prepare_v2(
            db, "UPDATE \"SYS.SEQUENCES\" SET LAST_NUMBER = LAST_NUMBER + INCREMENT_BY WHERE NAME = ?1", -1,
            &st, nullptr);
        sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        // A failed step leaves the count of an earlier statement in sqlite3_changes: read as success,
        // it would hand out the last value again.
        if (rc != SQLITE_DONE) {
            const OracleError error = session.stepError(rc);
            sqlite3_finalize(st);
            return resultError(ctx, error.text());
        }
        sqlite3_finalize(st);
        if (sqlite3_changes(db) == 0)
            return resultError(
                ctx, QStringLiteral("ORA-02289: a sequência não existe (%1)").arg(QString::fromUtf8(name)));
        session.packageState()[QStringLiteral("CURRVAL:") + QString::fromUtf8(name)] = Variant(true);
    } else if (!session.packageState().count(QStringLiteral("CURRVAL:") + QString::fromUtf8(name))) {
        return resultError(ctx,
                           QStringLiteral("ORA-08002: sequência %1.CURRVAL ainda não definida nesta sessão")
                               .arg(QString::fromUtf8(name)));
    }
    sqlite3_prepare_v2(db, "SELECT LAST_NUMBER FROM \"SYS.SEQUENCES\" WHERE NAME = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        sqlite3_result_int64(ctx, sqlite3_column_int64(st, 0));
    else if (rc == SQLITE_DONE)
        resultError(ctx,
                    QStringLiteral("ORA-02289: a sequência não existe (%1)").arg(QString::fromUtf8(name)));
    else
        resultError(ctx, session.stepError(rc).text());
    sqlite3_finalize(st);
}

void nextval(sqlite3_context* ctx, int, sqlite3_value** argv) { sequenceValue(ctx, argv[0], true); }
void currval(sqlite3_context* ctx, int, sqlite3_value** argv) { sequenceValue(ctx, argv[0], false); }

void serverCall(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // The adapter always names the routine first; a call without it was written by other means (a
    // view or CHECK already in the file), and names a function the stand-in does not carry.
    if (argc < 1 || sqlite3_value_type(argv[0]) != SQLITE_TEXT)
        return resultError(ctx, QStringLiteral("ORA-00904: \"ORA_CALL\": identificador inválido"));
    std::vector<Variant> args;
    try {
        for (int i = 1; i < argc; ++i) args.push_back(variantFromValue(argv[i], ColumnKind::Unknown));
        resultVariant(ctx, ServerPackages::instance().callFunction(sessionOf(ctx), textOf(argv[0]), args));
    } catch (const std::exception& e) {
        resultError(ctx, QString::fromUtf8(e.what()));
    }
}

// Oracle's comparison of two values of any kinds: a number against a text converts the text.
// Returns -1, 0, 1, or NULL when either side is NULL.
void compare(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_null(ctx);
    int result = 0;
    if (isNumber(argv[0]) || isNumber(argv[1])) {
        const auto a = asNumber(ctx, argv[0]);
        const auto b = asNumber(ctx, argv[1]);
        if (!a || !b) return resultError(ctx, QStringLiteral("ORA-01722: número inválido"));
        result = *a < *b ? -1 : (*a > *b ? 1 : 0);
    } else {
        const int c = textOf(argv[0]).compare(textOf(argv[1]));
        result = c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    sqlite3_result_int(ctx, result);
}

// A text bound where Oracle expects a number or a date converts with the session's settings.
void bindAsNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    toNumber<Argument::Unknown>(ctx, argc, argv);
}
// A DATE bound as one is already the engine's number, kept to the second.
void bindAsDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNumber(argv[0])) return sqlite3_result_value(ctx, argv[0]);
    try {
        sqlite3_result_double(ctx, parseSessionDate(textOf(argv[0]), sessionOf(ctx).nls()));
    } catch (const OracleError& e) {
        resultError(ctx, e.text());
    }
}

// A DATE the adapter computes (date + n, see RewriteDateArithmetic.cpp): Oracle refuses one past
// its range as it is made, wherever that is (a WHERE, a function's argument, a value written).
void dateInRange(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNumber(argv[0])) withinDateRange(sqlite3_value_double(argv[0]));
    sqlite3_result_value(ctx, argv[0]);
}

// A function whose failure is an OracleError hands it to the engine as the statement's error.
template <void (*Fn)(sqlite3_context*, int, sqlite3_value**)>
void guarded(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    try {
        Fn(ctx, argc, argv);
    } catch (const OracleError& e) {
        resultError(ctx, e.text());
    }
}

struct Registration {
    const char* name;
    int argc;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
};

const Registration kFunctions[] = {
    {"nvl", 2, nvl, true},
    {"nvl2", 3, nvl2, true},
    {"decode", -1, decode, true},
    {"to_char", 1, toChar<Argument::Unknown>, true},
    {"to_char", 2, toChar<Argument::Unknown>, true},
    {"to_char", 3, toChar<Argument::Unknown>, true},
    {"ora_to_char_date", 1, toChar<Argument::Date>, true},
    {"ora_to_char_date", 2, toChar<Argument::Date>, true},
    {"ora_to_char_date", 3, toChar<Argument::Date>, true},
    {"ora_to_char_number", 1, toChar<Argument::Number>, true},
    {"ora_to_char_number", 2, toChar<Argument::Number>, true},
    {"ora_to_char_number", 3, toChar<Argument::Number>, true},
    {"ora_to_char_bind", 1, toChar<Argument::Bind>, true},
    {"ora_to_char_bind", 2, toChar<Argument::Bind>, true},
    {"ora_to_char_bind", 3, toChar<Argument::Bind>, true},
    {"to_number", 1, guarded<toNumber<Argument::Unknown>>, true},
    {"to_number", 2, guarded<toNumber<Argument::Unknown>>, true},
    {"to_number", 3, guarded<toNumber<Argument::Unknown>>, true},
    {"ora_to_number_date", 1, guarded<toNumber<Argument::Date>>, true},
    {"ora_to_number_date", 2, guarded<toNumber<Argument::Date>>, true},
    {"ora_to_number_date", 3, guarded<toNumber<Argument::Date>>, true},
    {"to_date", 1, toDate<Argument::Unknown>, true},
    {"to_date", 2, toDate<Argument::Unknown>, true},
    {"to_date", 3, toDate<Argument::Unknown>, true},
    {"ora_to_date_number", 1, toDate<Argument::Number>, true},
    {"ora_to_date_number", 2, toDate<Argument::Number>, true},
    {"ora_to_date_number", 3, toDate<Argument::Number>, true},
    {"ora_to_date_bind", 1, toDate<Argument::Bind>, true},
    {"ora_to_date_bind", 2, toDate<Argument::Bind>, true},
    {"ora_to_date_bind", 3, toDate<Argument::Bind>, true},
    {"trunc", 1, guarded<numberToPlaces<NumberCut::Truncate, true>>, true},
    {"trunc", 2, guarded<numberToPlaces<NumberCut::Truncate, true>>, true},
    {"round", 1, guarded<numberToPlaces<NumberCut::Round, true>>, true},
    {"round", 2, guarded<numberToPlaces<NumberCut::Round, true>>, true},
    {"ora_trunc_number", 2, guarded<numberToPlaces<NumberCut::Truncate, false>>, true},
    {"ora_round_number", 2, guarded<numberToPlaces<NumberCut::Round, false>>, true},
    {"ora_trunc_date", 1, guarded<dateToUnit<truncateDate>>, true},
    {"ora_trunc_date", 2, guarded<dateToUnit<truncateDate>>, true},
    {"ora_round_date", 1, guarded<dateToUnit<roundDate>>, true},
    {"ora_round_date", 2, guarded<dateToUnit<roundDate>>, true},
    {"ora_trunc_bound", 3, guarded<boundToUnit<NumberCut::Truncate>>, true},
    {"ora_round_bound", 3, guarded<boundToUnit<NumberCut::Round>>, true},
    {"ora_date_in_range", 1, guarded<dateInRange>, true},
    {"substr", 2, guarded<substr>, true},
    {"substr", 3, guarded<substr>, true},
    {"upper", 1, guarded<upper>, true},
    {"lower", 1, guarded<lower>, true},
    {"trim", 1, guarded<trimSpaces<0>>, true},
    {"ltrim", 1, guarded<trimSpaces<1>>, true},
    {"ltrim", 2, guarded<trimSpaces<1>>, true},
    {"rtrim", 1, guarded<trimSpaces<2>>, true},
    {"rtrim", 2, guarded<trimSpaces<2>>, true},
    {"replace", 2, guarded<replace>, true},
    {"replace", 3, guarded<replace>, true},
    {"ora_concat", -1, guarded<concat>, true},
    {"length", 1, guarded<length>, true},
    {"ora_bind_number", 1, guarded<bindAsNumber>, true},
    {"ora_bind_date", 1, bindAsDate, true},
    {"ora_compare", 2, compare, true},
    {"ora_divisor", 1, divisor, true},
    {"mod", 2, mod, true},
    {"sysdate", 0, sysdate, false},
    {"ora_user", 0, oraUser, false},
    {"nextval", 1, nextval, false},
    {"currval", 1, currval, false},
    {"ora_call", -1, serverCall, false},
};

// The registered functions that are Oracle's own built-ins, which a statement may call by name. Every
// other one is there for the adapter's translations alone.
constexpr const char* kOracleBuiltins[] = {"nvl",   "nvl2",    "decode", "to_char", "to_number", "to_date",
                                           "trunc", "substr",  "upper",  "lower",   "trim",      "ltrim",
                                           "rtrim", "replace", "length", "mod",     "round"};

}  // namespace

bool isAdapterFunction(const char* name) {
    // Asked for each call of every statement prepared, thousands in a generated one.
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> out;
        for (const Registration& r : kFunctions) out.insert(r.name);
        return out;
    }();
    return name && names.count(QByteArray(name).toLower().toStdString()) > 0;
}

bool isAdapterOwnFunction(const char* name) {
    if (!isAdapterFunction(name)) return false;
    for (const char* builtin : kOracleBuiltins)
        if (QByteArray(name).compare(builtin, Qt::CaseInsensitive) == 0) return false;
    return true;
}

QStringList registeredFunctionNames() {
    QStringList names;
    for (const Registration& r : kFunctions)
        if (!names.contains(QLatin1String(r.name))) names << QLatin1String(r.name);
    return names;
}

void registerOracleFunctions(sqlite3* db, SqliteConnection& session) {
    for (const Registration& r : kFunctions) {
        const int flags = SQLITE_UTF8 | (r.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, r.name, r.argc, flags, &session, r.fn, nullptr, nullptr, nullptr);
    }
}

}  // namespace zeldu::oracle
