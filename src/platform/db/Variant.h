#pragma once
// The value type the library's routines, fields and parameters pass around, with the kinds the
// original distinguishes (its codes are kept so a reader can map them).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <variant>

namespace zeldu {

enum class VarType : uint16_t {
    Empty = 0,
    Null = 1,
    Smallint = 2,  // 16-bit integer
    Integer = 3,   // 32-bit integer
    Single = 4,
    Double = 5,
    Currency = 6,  // fixed point, ten-thousandths
    Date = 7,      // day serial from 1899-12-30
    Boolean = 11,
    ShortInt = 16,
    Byte = 17,
    Word = 18,
    LongWord = 19,
    Int64 = 20,
    UInt64 = 21,
    String = 0x102,
    Bytes = 0x2011,  // array of bytes (blob contents)
};

// Raised when a value cannot be read as the asked kind; the text follows the class library's wording, and the
// two types let a database layer report it in its own terms (an invalid number, a numeric overflow).
class EVariantTypeCast : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    EVariantTypeCast(const std::string& text, VarType from, VarType to)
        : std::runtime_error(text), from_(from), to_(to) {}
    VarType from() const { return from_; }
    VarType to() const { return to_; }

  private:
    VarType from_ = VarType::Empty;
    VarType to_ = VarType::Empty;
};

class Variant {
  public:
    Variant() = default;  // Empty
    static Variant null();
    static Variant fromSmallint(int16_t v);
    static Variant fromInteger(int32_t v);
    static Variant fromInt64(int64_t v);
    static Variant fromByte(uint8_t v);
    static Variant fromSingle(float v);
    static Variant fromDouble(double v);
    static Variant fromCurrency(int64_t tenThousandths);
    static Variant fromDate(double serial);
    static Variant fromDateTime(const QDateTime& v);
    static Variant fromDate(const QDate& v);
    static Variant fromBool(bool v);
    static Variant fromString(const QString& v);
    static Variant fromBytes(const QByteArray& v);

    // Convenience constructors for the common kinds.
    Variant(int v) : Variant(fromInteger(v)) {}
    Variant(int64_t v) : Variant(fromInt64(v)) {}
    Variant(double v) : Variant(fromDouble(v)) {}
    Variant(bool v) : Variant(fromBool(v)) {}
    Variant(const QString& v) : Variant(fromString(v)) {}
    Variant(const char* v) : Variant(fromString(QString::fromUtf8(v))) {}
    Variant(const QDateTime& v) : Variant(fromDateTime(v)) {}

    VarType type() const { return type_; }
    bool isEmpty() const { return type_ == VarType::Empty; }
    bool isNull() const { return type_ == VarType::Null; }
    // Empty or Null: "no value".
    bool isClear() const { return isEmpty() || isNull(); }
    bool isIntegral() const;  // Smallint, Integer, ShortInt, Byte, Word, LongWord, Int64, UInt64
    bool isNumeric() const;   // integral, Single, Double, Currency
    bool isString() const { return type_ == VarType::String; }
    bool isDate() const { return type_ == VarType::Date; }

    // Conversions as the class library's variant casts: Null and Empty read as "" by toString (like VarToStr)
    // but raise EVariantTypeCast for the numeric and date casts; text converts with the process format
    // settings ("1,5" -> 1.5, "dd/mm/yyyy" -> date); a failed conversion raises EVariantTypeCast.
    QString toString() const;
    int32_t toInt() const;  // rounds floats half to even, as the class library does
    int64_t toInt64() const;
    double toDouble() const;
    int64_t toCurrency() const;  // ten-thousandths
    double toDateSerial() const;
    QDateTime toDateTime() const;
    bool toBool() const;
    QByteArray toBytes() const;

    // Name of the kind as the class library's messages print it ("Null", "String", "Double", ...).
    static QString typeName(VarType t);

    // Same kind family and value; Null equals Null; numbers compare by value across integer kinds.
    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

  private:
    using Storage = std::variant<std::monostate, int64_t, double, bool, QString, QByteArray>;
    Variant(VarType t, Storage s) : type_(t), value_(std::move(s)) {}
    [[noreturn]] void castError(VarType to) const;

    VarType type_ = VarType::Empty;
    Storage value_;
};

}  // namespace zeldu
