#pragma once
// An in-memory table: columns defined by code, rows added and edited in place, nothing written to a
// database. Closing it drops its rows.
#include <QString>
#include <vector>

#include "platform/db/TDataSet.h"

namespace zeldu {

class TFDMemTable : public TDataSet {
  public:
    explicit TFDMemTable(const QString& name = QString());
    ~TFDMemTable() override;

    // Adds a column (EDatabaseError while the table is open or when the name is taken); size limits
    // a string column's characters (0: no limit).
    void AddFieldDef(const QString& name, TFieldType type, int size = 0);
    // Removes every row; the table stays open.
    void EmptyDataSet() { removeAllRows(); }

  protected:
    void openCursor() override;

  private:
    struct FieldDef {
        QString name;
        TFieldType type;
        int size;
    };
    std::vector<FieldDef> defs_;
};

}  // namespace zeldu
