#pragma once
// The statements that write a cached-updates query's changed rows. Each parameter takes the row's
// field of the same name; a parameter named OLD_<field> takes that field's value as read. The
// statements may be changed at run time (a window swaps the modify statement by the row's kind).
// An empty statement writes nothing for its kind: an update object without statements keeps a
// query's marks in the window.
//
// With a table name set, a kind whose statement is empty gets one generated from the dataset's fields
// and their provider flags (TField::ProviderFlags, set by name with ProviderFlags.h):
//   INSERT INTO t (A, B) VALUES (:A, :B)          the fields with pfInUpdate
//   UPDATE t SET A = :A, B = :B WHERE <row>       the fields with pfInUpdate
//   DELETE FROM t WHERE <row>
// <row> compares every field with pfInWhere with its value as read (:OLD_A), NULL matching NULL.
// Fields that are never written (NotPersisted) take no part, nor do blobs in <row>. A generated
// statement that would write no field, or change rows without a condition, raises EDatabaseError.
#include "platform/db/TDataSet.h"
#include "platform/db/TStrings.h"

namespace zeldu {

class TUpdateSQL {
  public:
    TUpdateSQL() = default;
    TUpdateSQL(const TUpdateSQL&) = delete;
    TUpdateSQL& operator=(const TUpdateSQL&) = delete;

    TStrings& InsertSQL() { return insertSQL_; }
    TStrings& ModifySQL() { return modifySQL_; }
    TStrings& DeleteSQL() { return deleteSQL_; }
    TStrings& SQL(TUpdateKind kind);
    const TStrings& SQL(TUpdateKind kind) const;

    // The table generated statements write (optionally schema-qualified); empty: nothing is generated.
    const QString& TableName() const { return tableName_; }
    void SetTableName(const QString& name) { tableName_ = name; }

    // The statement that writes one kind of change of the dataset's rows: the one set for that kind, or
    // the generated one (see above), or empty.
    QString StatementFor(TUpdateKind kind, const TDataSet& dataSet) const;

  private:
    TStrings insertSQL_, modifySQL_, deleteSQL_;
    QString tableName_;
};

}  // namespace zeldu
