#include "platform/db/Variant.h"

#include <cmath>

#include "platform/core/DateSerial.h"
#include "platform/core/FormatSettings.h"

namespace zeldu {

// Null and Empty both store monostate, so only the kind tells them apart.
Variant Variant::null() { return Variant(VarType::Null, std::monostate{}); }
// Integer kinds are widened to int64_t here, which lets the readers fetch them without a case for
// each width.
Variant Variant::fromSmallint(int16_t v) { return Variant(VarType::Smallint, int64_t(v)); }
Variant Variant::fromInteger(int32_t v) { return Variant(VarType::Integer, int64_t(v)); }
Variant Variant::fromInt64(int64_t v) { return Variant(VarType::Int64, v); }
Variant Variant::fromByte(uint8_t v) { return Variant(VarType::Byte, int64_t(v)); }
// Widening keeps the float's own rounding: 0.1f becomes about 0.10000000149, so it does not
// compare equal to the Double 0.1.
Variant Variant::fromSingle(float v) { return Variant(VarType::Single, double(v)); }
Variant Variant::fromDouble(double v) { return Variant(VarType::Double, v); }
// Takes the amount already scaled: 12345 means 1.2345.
Variant Variant::fromCurrency(int64_t tenThousandths) { return Variant(VarType::Currency, tenThousandths); }
Variant Variant::fromDate(double serial) { return Variant(VarType::Date, serial); }
Variant Variant::fromDateTime(const QDateTime& v) {
    // An invalid date becomes Null instead of a meaningless serial.
    return v.isValid() ? fromDate(zeldu::toDateSerial(v)) : null();
}
Variant Variant::fromDate(const QDate& v) { return v.isValid() ? fromDate(zeldu::toDateSerial(v)) : null(); }
Variant Variant::fromBool(bool v) { return Variant(VarType::Boolean, v); }
Variant Variant::fromString(const QString& v) { return Variant(VarType::String, v); }
Variant Variant::fromBytes(const QByteArray& v) { return Variant(VarType::Bytes, v); }

bool Variant::isIntegral() const {
    switch (type_) {
        case VarType::Smallint:
        case VarType::Integer:
        case VarType::ShortInt:
        case VarType::Byte:
        case VarType::Word:
        case VarType::LongWord:
        case VarType::Int64:
        case VarType::UInt64:
            return true;
        default:
            return false;
    }
}

bool Variant::isNumeric() const {
    return isIntegral() || type_ == VarType::Single || type_ == VarType::Double || type_ == VarType::Currency;
}

QString Variant::typeName(VarType t) {
    switch (t) {
        case VarType::Empty:
            return QStringLiteral("Empty");
        case VarType::Null:
            return QStringLiteral("Null");
        case VarType::Smallint:
            return QStringLiteral("Smallint");
        case VarType::Integer:
            return QStringLiteral("Integer");
        case VarType::Single:
            return QStringLiteral("Single");
        case VarType::Double:
            return QStringLiteral("Double");
        case VarType::Currency:
            return QStringLiteral("Currency");
        case VarType::Date:
            return QStringLiteral("Date");
        case VarType::Boolean:
            return QStringLiteral("Boolean");
        case VarType::ShortInt:
            return QStringLiteral("ShortInt");
        case VarType::Byte:
            return QStringLiteral("Byte");
        case VarType::Word:
            return QStringLiteral("Word");
        case VarType::LongWord:
            return QStringLiteral("LongWord");
        case VarType::Int64:
            return QStringLiteral("Int64");
        case VarType::UInt64:
            return QStringLiteral("UInt64");
        case VarType::String:
            return QStringLiteral("UnicodeString");
        case VarType::Bytes:
            return QStringLiteral("Array Byte");
    }
    // Reached only by a number outside the enumeration, since each enumerator returns above.
    return QStringLiteral("Unknown");
}

// Never returns, so the switch cases that end with this call do not fall into the next case. The
// kinds travel in the exception beside the text.
void Variant::castError(VarType to) const {
    throw EVariantTypeCast(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                               .arg(typeName(type_), typeName(to))
                               .toStdString(),
                           type_, to);
}

QString Variant::toString() const {
    switch (type_) {
        case VarType::Empty:
        case VarType::Null:
            return QString();
        case VarType::Boolean:
            return std::get<bool>(value_) ? QStringLiteral("True") : QStringLiteral("False");
        case VarType::String:
            return std::get<QString>(value_);
        case VarType::Bytes:
            // Latin-1 maps each byte to one character, so no byte sequence can fail here.
            return QString::fromLatin1(std::get<QByteArray>(value_));
        case VarType::Currency:
            // Scales back before formatting: 15000 is formatted as 1.5.
            return FloatToStr(double(std::get<int64_t>(value_)) / 10000.0);
        case VarType::Single:
        case VarType::Double:
            return FloatToStr(std::get<double>(value_));
        case VarType::Date:
            return DateTimeToStr(fromDateSerial(std::get<double>(value_)));
        // The kinds left over are the integer ones, all held as int64_t.
        default:
            return QString::number(std::get<int64_t>(value_));
    }
}

// The common path for numeric reading. Empty counts as 0 while Null raises, so the two are not
// interchangeable here.
double Variant::toDouble() const {
    switch (type_) {
        case VarType::Single:
        case VarType::Double:
        case VarType::Date:
            return std::get<double>(value_);
        case VarType::Currency:
            return double(std::get<int64_t>(value_)) / 10000.0;
        case VarType::Boolean:
            // True is -1, not 1, and toInt64, toInt and toCurrency inherit that sign.
            return std::get<bool>(value_) ? -1.0 : 0.0;
        case VarType::String: {
            if (auto v = TryStrToFloat(std::get<QString>(value_))) return *v;
            castError(VarType::Double);
        }
        case VarType::Empty:
            return 0.0;
        case VarType::Null:
        case VarType::Bytes:
            castError(VarType::Double);
        default:
            return double(std::get<int64_t>(value_));
    }
}

int64_t Variant::toInt64() const {
    // Integers return directly because a double holds whole numbers exactly only up to 2^53.
    if (isIntegral()) return std::get<int64_t>(value_);
    if (type_ == VarType::String) {
        bool ok = false;
        const int64_t v = std::get<QString>(value_).trimmed().toLongLong(&ok);
        if (ok) return v;
    }
    const double d = toDouble();
    // The limit lies just under 2^63 (about 9.223e18), because converting a double outside the
    // int64_t range is undefined. NaN and infinity are turned away too.
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18) castError(VarType::Int64);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return int64_t(std::nearbyint(d));  // banker's rounding under the default rounding mode
}

int32_t Variant::toInt() const {
    const int64_t v = toInt64();
    // The range is checked before narrowing, so 2147483648 raises instead of wrapping to a
    // negative number.
    if (v < INT32_MIN || v > INT32_MAX) castError(VarType::Integer);
    return int32_t(v);
}

int64_t Variant::toCurrency() const {
    if (type_ == VarType::Currency) return std::get<int64_t>(value_);
    if (isIntegral()) return std::get<int64_t>(value_) * 10000;
    // Rounds to the nearest ten-thousandth, halves away from zero, unlike toInt64: 1.23456 becomes
    // 12345.6 and then 12346.
    return int64_t(std::llround(toDouble() * 10000.0));
}

double Variant::toDateSerial() const {
    if (type_ == VarType::String) {
        if (auto dt = TryStrToDateTime(std::get<QString>(value_))) return zeldu::toDateSerial(*dt);
        castError(VarType::Date);
    }
    if (type_ == VarType::Empty || type_ == VarType::Null || type_ == VarType::Bytes)
        castError(VarType::Date);
    return toDouble();
}

QDateTime Variant::toDateTime() const { return fromDateSerial(toDateSerial()); }

bool Variant::toBool() const {
    switch (type_) {
        case VarType::Boolean:
            return std::get<bool>(value_);
        case VarType::String: {
            const QString s = std::get<QString>(value_).trimmed();
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
            if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
            if (auto v = TryStrToFloat(s)) return *v != 0;
            castError(VarType::Boolean);
        }
        case VarType::Empty:
            return false;
        case VarType::Null:
        case VarType::Bytes:
            castError(VarType::Boolean);
        default:
            // Numbers and dates land here; a Date is false only at serial 0.
            return toDouble() != 0;
    }
}

QByteArray Variant::toBytes() const {
    switch (type_) {
        case VarType::Bytes:
            return std::get<QByteArray>(value_);
        case VarType::Empty:
        case VarType::Null:
            return QByteArray();
        default:
            // Other kinds give the UTF-8 bytes of their text form, so the Integer 12 yields the
            // two characters "12", not its binary form.
            return toString().toUtf8();
    }
}

bool Variant::operator==(const Variant& other) const {
    // With a clear value on either side only the kinds count: Null equals Null, but Null differs
    // from Empty.
    if (isClear() || other.isClear()) return type_ == other.type_;
    if (isNumeric() && other.isNumeric()) {
        // Two integers are compared without passing through double, which could make neighbours
        // above 2^53 look equal.
        if (isIntegral() && other.isIntegral())
            return std::get<int64_t>(value_) == std::get<int64_t>(other.value_);
        // Mixed kinds meet as doubles: Currency 15000 equals Double 1.5.
        return toDouble() == other.toDouble();
    }
    // Outside the numeric kinds nothing is converted, so the text "1" differs from the Integer 1.
    if (type_ != other.type_) return false;
    return value_ == other.value_;
}

}  // namespace zeldu
