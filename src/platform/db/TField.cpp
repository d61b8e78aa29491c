/*
 * Gives typed access to one column of the dataset's current row. The field stores no value itself:
 * reads go through current() to the dataset, and writes go through SetValue, which converts to the
 * field's type and passes the result to setCurrentValue. Variant cast errors in the number and
 * date readers are turned into EDatabaseError, so callers have one exception type to handle.
 */
#include "platform/db/TField.h"

#include <QFile>

#include "platform/core/FormatSettings.h"
#include "platform/db/DBErrors.h"
#include "platform/db/TDataSet.h"

namespace zeldu {

TField::TField(TDataSet* dataSet, const QString& fieldName) : dataSet_(dataSet), fieldName_(fieldName) {}

// The common gate for reading. A field object outlives the result it came from, so index_ is -1
// when the open result has no such column, and that raises an error instead of reading as null.
const Variant& TField::current() const {
    dataSet_->checkActive();
    if (index_ < 0) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(fieldName_));
    return dataSet_->currentValue(index_);
}

Variant TField::Value() const { return current(); }

bool TField::IsNull() const { return current().isClear(); }

QString TField::AsString() const { return current().toString(); }

int32_t TField::AsInteger() const {
    const Variant& v = current();
    // Null is answered before the conversion, so it reads as 0 and does not raise.
    if (v.isClear()) return 0;
    try {
        return v.toInt();
    } catch (const EVariantTypeCast&) {
        throw EDatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
    }
}

double TField::AsFloat() const {
    const Variant& v = current();
    if (v.isClear()) return 0.0;
    try {
        return v.toDouble();
    } catch (const EVariantTypeCast&) {
        throw EDatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()));
    }
}

QDateTime TField::AsDateTime() const {
    const Variant& v = current();
    if (v.isClear()) return QDateTime();
    try {
        return v.toDateTime();
    } catch (const EVariantTypeCast&) {
        throw EDatabaseError(QStringLiteral("'%1' is not a valid date and time").arg(v.toString()));
    }
}

QByteArray TField::AsBytes() const { return current().toBytes(); }

Variant TField::OldValue() const {
    dataSet_->checkActive();
    if (index_ < 0) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(fieldName_));
    return dataSet_->originalValue(index_);
}

// A field that is not in the result answers false here, where reading it would throw.
bool TField::Modified() const { return index_ >= 0 && dataSet_->fieldModified(index_); }

// Null passes for every type; whether it is allowed is checked in Post through Required.
Variant TField::Convert(const Variant& value) const {
    if (value.isClear()) return Variant::null();
    // An empty text clears a number or a date field, as typing nothing in its edit does.
    const bool emptyText = value.isString() && value.toString().trimmed().isEmpty();
    switch (dataType_) {
        case TFieldType::ftString: {
            const Variant text = value.isString() ? value : Variant::fromString(value.toString());
            // The length is counted in QString's UTF-16 units, and the text is not trimmed first.
            // With a size of 3, "abcd" is refused with a message giving 3 and 4.
            const qsizetype length = text.toString().size();
            if (size_ > 0 && length > size_)
                throw EDatabaseError(
                    QStringLiteral("Field '%1' takes at most %2 characters; the value has %3")
                        .arg(fieldName_)
                        .arg(size_)
                        .arg(length));
            return text;
        }
        case TFieldType::ftFloat:
            if (emptyText) return Variant::null();
            // Integers become doubles too, so 7 is stored as 7.0.
            if (value.isNumeric()) return Variant::fromDouble(value.toDouble());
            if (value.isString())
                if (auto d = TryStrToFloat(value.toString().trimmed())) return Variant::fromDouble(*d);
            throw EDatabaseError(
                QStringLiteral("'%1' is not a valid floating point value").arg(value.toString()));
        case TFieldType::ftDateTime:
            if (emptyText) return Variant::null();
            // A date is kept as it is, a number is turned into a date by Variant::fromDate, and
            // text is trimmed and parsed.
            if (value.isDate()) return value;
            if (value.isNumeric()) return Variant::fromDate(value.toDouble());
            if (value.isString())
                if (auto dt = TryStrToDateTime(value.toString().trimmed())) return Variant::fromDateTime(*dt);
            throw EDatabaseError(QStringLiteral("'%1' is not a valid date and time").arg(value.toString()));
        case TFieldType::ftBlob:
            // Empty text gets no special treatment here; only number and date fields turn it into
            // null.
            return value.type() == VarType::Bytes ? value : Variant::fromBytes(value.toBytes());
        // Goes on to the return below the switch, where an integer 7 becomes 7.0 and a text stays
        // as given.
        case TFieldType::ftUnknown:
            break;
    }
    // Numbers are doubles in every field, as they are when read.
    return value.isIntegral() ? Variant::fromDouble(value.toDouble()) : value;
}

void TField::SetValue(const Variant& value) {
    dataSet_->checkActive();
    if (index_ < 0) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(fieldName_));
    // The conversion runs before setCurrentValue checks the state, so a bad value written in
    // browse state reports the conversion error and not the missing edit mode.
    dataSet_->setCurrentValue(*this, Convert(value));
}

void TField::LoadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    // Takes the same path as any other write, so the dataset must be in edit or insert state and
    // the bytes are converted to the field's type.
    SetAsBytes(file.readAll());
}

void TField::SaveToFile(const QString& path) const {
    // The value is read before the file is opened, so a closed dataset or a missing field raises
    // before an existing file is truncated.
    const QByteArray bytes = AsBytes();
    QFile file(path);
    // A short write counts as a failure just like a file that cannot be opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw EDatabaseError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
}

}  // namespace zeldu
