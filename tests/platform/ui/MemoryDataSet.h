#pragma once
// A dataset whose rows are given by the test, for the controls and grids that need no database.
#include <vector>

#include "platform/db/TDataSet.h"

namespace zeldu::testing {

class MemoryDataSet : public TDataSet {
  public:
    struct ColumnSpec {
        QString name;
        TFieldType type;
    };
    MemoryDataSet(std::vector<ColumnSpec> columns, std::vector<std::vector<Variant>> rows)
        : TDataSet(QStringLiteral("Memory")), columns_(std::move(columns)), rows_(std::move(rows)) {
        SetCachedUpdates(true);
    }

  protected:
    void openCursor() override {
        std::vector<Column> columns;
        for (const auto& c : columns_) columns.push_back({c.name, c.type});
        setResult(columns, rows_);
    }

  private:
    std::vector<ColumnSpec> columns_;
    std::vector<std::vector<Variant>> rows_;
};

}  // namespace zeldu::testing
