#pragma once
// One column of an open dataset. A field reads and writes the dataset's current row; values are
// converted to the field's type when written, so a wrong value fails before it reaches the row.
// Field objects belong to their dataset and survive Close and Open (a column of the same name finds
// the same object again), so settings such as DisplayFormat or NotPersisted made once stay.
#include <QByteArray>
#include <QDateTime>
#include <QFlags>
#include <QString>

#include "platform/db/Variant.h"

namespace zeldu {

class TDataSet;

// Numbers read from the database are floating point (the application's Oracle driver runs with
// integers disabled), dates carry their time, blobs are bytes. ftUnknown: an expression column
// whose type the database did not tell and whose rows gave no hint; it keeps values as given.
enum class TFieldType { ftUnknown, ftString, ftFloat, ftDateTime, ftBlob };

// What a generated update statement does with a field (see TUpdateSQL): pfInUpdate writes it (the SET
// list and the INSERT), pfInWhere finds the row by the field's value as read, pfInKey marks it as part
// of the row's key. A field starts with pfInUpdate and pfInWhere.
enum TProviderFlag : unsigned { pfInUpdate = 1u << 0, pfInWhere = 1u << 1, pfInKey = 1u << 2 };
Q_DECLARE_FLAGS(TProviderFlags, TProviderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TProviderFlags)

class TField {
  public:
    TField(TDataSet* dataSet, const QString& fieldName);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet* DataSet() const { return dataSet_; }
    const QString& FieldName() const { return fieldName_; }
    int Index() const { return index_; }  // position in the dataset's fields, -1 when not in the result
    TFieldType DataType() const { return dataType_; }
    bool IsBlob() const { return dataType_ == TFieldType::ftBlob; }
    // Longest text a string field takes (0: no limit); a longer text is refused, never cut.
    int Size() const { return size_; }
    void SetSize(int size) { size_ = size; }

    // Reading: the current row's value; with no current row a field reads as null. Null reads as
    // "" / 0 / an invalid date-time, as the class library's fields do. A closed dataset raises.
    Variant Value() const;
    Variant AsVariant() const { return Value(); }
    bool IsNull() const;
    QString AsString() const;
    int32_t AsInteger() const;  // floats round half to even
    double AsFloat() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;
    // The value as read from the database (or as last committed by CommitUpdates); for a row
    // inserted in this session, null.
    Variant OldValue() const;

    // Writing: the dataset must be in edit or insert state. Conversions follow the field's type
    // ("1,5" into a float field, "dd/mm/yyyy" into a date field); a value that does not convert
    // raises EDatabaseError and the row keeps its old value.
    void SetValue(const Variant& value);
    void SetAsVariant(const Variant& value) { SetValue(value); }
    void SetAsString(const QString& value) { SetValue(Variant::fromString(value)); }
    void SetAsInteger(int32_t value) { SetValue(Variant::fromInteger(value)); }
    void SetAsFloat(double value) { SetValue(Variant::fromDouble(value)); }
    void SetAsDateTime(const QDateTime& value) { SetValue(Variant::fromDateTime(value)); }
    void SetAsBytes(const QByteArray& value) { SetValue(Variant::fromBytes(value)); }
    void Clear() { SetValue(Variant::null()); }
    // Blob contents from a file (EDatabaseError naming the file when it cannot be read) and back.
    void LoadFromFile(const QString& path);
    void SaveToFile(const QString& path) const;

    // Set when the field was written since the row was last posted, cancelled or left (the
    // original's blob "modified" flag; kept for every kind).
    bool Modified() const;

    // A field that is never written to the database: a change made only to such fields (a
    // selection mark) leaves the row out of ApplyUpdates and out of UpdatesPending.
    bool NotPersisted() const { return notPersisted_; }
    void SetNotPersisted(bool on) { notPersisted_ = on; }

    // Display settings read by grids and data-aware controls.
    QString DisplayLabel() const { return displayLabel_.isEmpty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(const QString& label) { displayLabel_ = label; }
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format) { displayFormat_ = format; }
    bool Visible() const { return visible_; }
    void SetVisible(bool on) { visible_ = on; }

    TProviderFlags ProviderFlags() const { return providerFlags_; }
    void SetProviderFlags(TProviderFlags flags) { providerFlags_ = flags; }
    // A required field must have a value when its row is posted ("Field 'X' must have a value").
    bool Required() const { return required_; }
    void SetRequired(bool on) { required_ = on; }

    // Converts a value to this field's type; raises EDatabaseError with the class library's wording.
    Variant Convert(const Variant& value) const;

  private:
    friend class TDataSet;
    const Variant& current() const;
    void bind(int index, TFieldType type) {
        index_ = index;
        dataType_ = type;
    }

    TDataSet* dataSet_;
    QString fieldName_;
    int index_ = -1;
    TFieldType dataType_ = TFieldType::ftUnknown;
    int size_ = 0;
    bool notPersisted_ = false;
    bool visible_ = true;
    bool required_ = false;
    TProviderFlags providerFlags_{pfInUpdate, pfInWhere};
    QString displayLabel_;
    QString displayFormat_;
};

}  // namespace zeldu
