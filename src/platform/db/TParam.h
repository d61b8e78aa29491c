#pragma once
// The parameters of a statement (":NAME", ":1"). Names compare case-insensitively; a name used twice
// in the statement is one parameter. A parameter never given a value (not even Clear) makes the
// statement fail with "No value for parameter 'X'" before anything runs.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/db/TField.h"
#include "platform/db/Variant.h"

namespace zeldu {

class TParam {
  public:
    explicit TParam(const QString& name) : name_(name) {}

    const QString& Name() const { return name_; }
    TFieldType DataType() const { return dataType_; }
    bool Assigned() const { return assigned_; }
    const Variant& Value() const { return value_; }
    bool IsNull() const { return value_.isClear(); }
    QString AsString() const { return value_.toString(); }

    void SetAsInteger(int32_t v) { set(Variant::fromInteger(v), TFieldType::ftFloat); }
    void SetAsFloat(double v) { set(Variant::fromDouble(v), TFieldType::ftFloat); }
    void SetAsString(const QString& v) { set(Variant::fromString(v), TFieldType::ftString); }
    void SetAsDateTime(const QDateTime& v) { set(Variant::fromDateTime(v), TFieldType::ftDateTime); }
    void SetAsDate(const QDate& v) { set(Variant::fromDate(v), TFieldType::ftDateTime); }
    void SetAsBlob(const QByteArray& v) { set(Variant::fromBytes(v), TFieldType::ftBlob); }
    // Reads the whole file as the blob value; EDatabaseError naming the file when it cannot.
    void LoadFromFile(const QString& path);
    // Any Variant; Empty binds as NULL.
    void SetValue(const Variant& v);
    // NULL, keeping the data type.
    void Clear() { set(Variant::null(), dataType_); }

  private:
    void set(const Variant& v, TFieldType t) {
        value_ = v;
        dataType_ = t;
        assigned_ = true;
    }

    QString name_;
    Variant value_ = Variant::null();
    TFieldType dataType_ = TFieldType::ftUnknown;
    bool assigned_ = false;
};

class TParams {
  public:
    int Count() const { return int(items_.size()); }
    TParam& operator[](int index);  // EDatabaseError when out of range
    TParam* FindParam(const QString& name);
    TParam& ParamByName(const QString& name);  // EDatabaseError "Parameter 'X' not found"

    // Rebuilds the list from the names of a statement, keeping the values of names that stay.
    void Rebuild(const QStringList& names);
    QStringList Names() const;

  private:
    std::vector<std::unique_ptr<TParam>> items_;
    QHash<QString, int> indexByName_;  // case-folded name -> index in items_
};

// Parameter names of a statement in order of first appearance, without the colon; strings, quoted
// identifiers, comments and PL/SQL ":=" are skipped. A name used twice appears once.
QStringList ParseParamNames(const QString& sql);

}  // namespace zeldu
