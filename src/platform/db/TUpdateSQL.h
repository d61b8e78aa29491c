#pragma once
// The statements that write a cached-updates query's changed rows. Each parameter takes the row's
// field of the same name; a parameter named OLD_<field> takes that field's value as read. The
// statements may be changed at run time (a window swaps the modify statement by the row's kind).
// An empty statement writes nothing for its kind: an update object without statements keeps a
// query's marks in the window.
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

  private:
    TStrings insertSQL_, modifySQL_, deleteSQL_;
};

}  // namespace zeldu
