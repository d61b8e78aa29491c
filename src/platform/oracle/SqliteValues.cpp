/*
 * Converts values in both directions between Variant and SQLite's storage classes. Going in,
 * bindVariant() and resultVariant() choose the SQLite type from the Variant's own type. Coming
 * out, variantFromValue() combines the column's kind, often found by kindFromDeclaredType(), with
 * what the row really stores, because SQLite lets a column hold values of another type. Where the
 * two do not fit, the stored type decides.
 */
#include "platform/oracle/SqliteValues.h"

#include <cmath>
#include <limits>

#include "platform/oracle/OracleFormats.h"

namespace zeldu::oracle {

// The index counts from 1, as SQLite's does. Range checks throw before the bind call, so a refused
// value never reaches the statement.
void bindVariant(sqlite3_stmt* stmt, int index, const Variant& value) {
    if (value.isClear()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (value.type()) {
        case VarType::Date:
            sqlite3_bind_double(stmt, index, withinDateRange(value.toDateSerial()));
            return;
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
            // Refused here, it writes nothing that no row could then read back.
            sqlite3_bind_double(stmt, index, withinNumberRange(value.toDouble()));
            return;
        case VarType::Boolean:
            sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
            return;
        case VarType::Bytes: {
            const QByteArray bytes = value.toBytes();
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once; the local buffer is gone when
            // this function returns, long before the statement runs.
            sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            return;
        }
        case VarType::String: {
            const QString text = value.toString();
            if (text.isEmpty()) {
                sqlite3_bind_null(stmt, index);
                return;
            }
            const QByteArray utf8 = text.toUtf8();
            sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            return;
        }
        default:
            // The integer types share this branch; any type left over is refused with ORA-01484
            // instead of being bound as something else.
            if (value.isIntegral()) {
                sqlite3_bind_int64(stmt, index, value.toInt64());
                return;
            }
            throw OracleError(QStringLiteral("ORA-01484: tipo de valor não suportado em parâmetro (%1)")
                                  .arg(Variant::typeName(value.type())),
                              1484);
    }
}

// The counterpart of bindVariant() for a function's return value, with the same choices: dates as
// REAL serials, empty text as NULL, buffers copied by SQLite.
void resultVariant(sqlite3_context* context, const Variant& value) {
    if (value.isClear()) {
        sqlite3_result_null(context);
    } else if (value.type() == VarType::Date) {
        sqlite3_result_double(context, value.toDateSerial());
    } else if (value.isIntegral() || value.type() == VarType::Boolean) {
        // Whole numbers stay 64-bit integers, since a double would round those past 2^53:
        // 9007199254740993 would become 9007199254740992.
        sqlite3_result_int64(context, value.toInt64());
    } else if (value.isNumeric()) {
        sqlite3_result_double(context, value.toDouble());
    } else if (value.type() == VarType::Bytes) {
        const QByteArray bytes = value.toBytes();
        sqlite3_result_blob(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    } else {
        const QString text = value.toString();
        if (text.isEmpty()) {
            sqlite3_result_null(context);
            return;
        }
        const QByteArray utf8 = text.toUtf8();
        sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
}

// The tests run in order and the first match wins: "VARCHAR2(60)" is Text through CHAR,
// "NUMBER(10)" reaches the NUMBER branch. A null or empty type is Unknown, which leaves the choice
// to each stored value.
ColumnKind kindFromDeclaredType(const char* declaredType) {
    if (!declaredType) return ColumnKind::Unknown;
    const QString t = QString::fromUtf8(declaredType).trimmed().toUpper();
    if (t.isEmpty()) return ColumnKind::Unknown;
    if (t.startsWith(QLatin1String("DATE")) || t.startsWith(QLatin1String("TIMESTAMP")))
        return ColumnKind::Date;
    if (t.contains(QLatin1String("BLOB")) || t.startsWith(QLatin1String("RAW")) ||
        t.startsWith(QLatin1String("LONG RAW")))
        return ColumnKind::Blob;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT")))
        return ColumnKind::Text;
    if (t.contains(QLatin1String("INT"))) return ColumnKind::Integer;
    if (t.startsWith(QLatin1String("NUMBER")) || t.startsWith(QLatin1String("NUMERIC")) ||
        t.startsWith(QLatin1String("DECIMAL"))) {
        // NUMBER(p) and NUMBER(p,0) hold whole numbers; NUMBER and NUMBER(p,s) may hold fractions.
        const int open = t.indexOf(u'(');
        if (open < 0) return ColumnKind::Float;
        // "NUMBER(10,2)" gives the parts "10" and "2", so Float; "NUMBER(10)" gives one part and
        // "NUMBER(10, 0)" a second that trims to "0", so both are Integer.
        const QStringList parts = t.mid(open + 1).remove(u')').split(u',');
        if (parts.size() == 1 || parts.value(1).trimmed() == QLatin1String("0")) return ColumnKind::Integer;
        return ColumnKind::Float;
    }
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")))
        return ColumnKind::Float;
    return ColumnKind::Unknown;
}

// The text is asked for before its length, because that call may convert the value and change its
// byte count. Passing the length keeps text after an embedded zero character. NULL gives a null
// QString.
QString textOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? QString::fromUtf8(text, sqlite3_value_bytes(value)) : QString();
}

namespace {

// Picks the narrower type by value: 2147483647 becomes a 32-bit integer, 2147483648 a 64-bit one.
Variant integerVariant(sqlite3_int64 v) {
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        return Variant::fromInteger(int32_t(v));
    return Variant::fromInt64(v);
}

// Reads a value by what SQLite stored, ignoring the column's kind; the default branch is
// SQLITE_TEXT.
Variant byStorage(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return integerVariant(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return Variant::fromDouble(sqlite3_value_double(value));
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
            // QByteArray copies the data, which it must, as SQLite's pointer does not outlive the
            // current row.
            return Variant::fromBytes(QByteArray(data, sqlite3_value_bytes(value)));
        }
        case SQLITE_NULL:
            return Variant::null();
        default:
            return Variant::fromString(textOf(value));
    }
}

}  // namespace

double withinNumberRange(double value) {
    constexpr double kNumberLimit = 1e126;
    // Written as a negated "less than" because every comparison with NaN is false; testing for "at
    // or above the limit" would let NaN through.
    if (!(std::fabs(value) < kNumberLimit))  // NaN too
        throw OracleError(QStringLiteral("ORA-01426: estouro numérico"), 1426);
    return value;
}

Variant variantFromValue(sqlite3_value* value, ColumnKind kind) {
    // Read before textOf() can run, since SQLite does not define a value's type after a
    // conversion.
    const int storage = sqlite3_value_type(value);
    if (storage == SQLITE_NULL) return Variant::null();
    // Done ahead of the switch so that an out-of-range REAL is refused whatever the column's kind;
    // the returned number is not needed here.
    if (storage == SQLITE_FLOAT) withinNumberRange(sqlite3_value_double(value));
    const bool numeric = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    switch (kind) {
        case ColumnKind::Date:
            // A whole serial may be stored as an integer, so both numeric types count: 2 is
            // 1900-01-01. Text in a date column is returned as text, not parsed.
            if (numeric) return Variant::fromDate(withinDateRange(sqlite3_value_double(value)));
            return byStorage(value);
        case ColumnKind::Integer:
            if (storage == SQLITE_INTEGER) return integerVariant(sqlite3_value_int64(value));
            if (storage == SQLITE_FLOAT) {
                const double d = sqlite3_value_double(value);
                // Below 9e15, which is under 2^53, a whole double converts to an integer exactly.
                // So 3.0 becomes the integer 3, while 2.5 and 1e16 stay doubles.
                if (d == std::floor(d) && std::fabs(d) < 9e15) return integerVariant(sqlite3_int64(d));
                return Variant::fromDouble(d);
            }
            return byStorage(value);
        case ColumnKind::Float:
            // An integer stored in such a column is widened, so 5 and 5.5 both arrive as doubles.
            if (numeric) return Variant::fromDouble(sqlite3_value_double(value));
            return byStorage(value);
        case ColumnKind::Text:
            // Bytes are kept as bytes, as decoding them as UTF-8 could damage them. A number in a
            // text column does become text: 12 is read as "12".
            if (storage == SQLITE_BLOB) return byStorage(value);
            return Variant::fromString(textOf(value));
        default:
            return byStorage(value);
    }
}

}  // namespace zeldu::oracle
