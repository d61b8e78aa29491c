/*
 * Reads rows by position with bounds checks, leaving the cursor alone. Values of an unposted edit
 * show through, because setCurrentValue writes into the same records.
 */
#include "platform/db/DBErrors.h"
#include "platform/db/TDataSet.h"

namespace zeldu {

const Variant& TDataSet::RowValue(int row, int fieldIndex) const {
    checkActive();
    if (row < 0 || row >= int(records_.size()) || fieldIndex < 0 || fieldIndex >= int(fieldList_.size()))
        throw EDatabaseError(QStringLiteral("List index out of bounds (%1)").arg(row));
    return records_[row]->values[fieldIndex];
}

TBookmark TDataSet::RowBookmark(int row) const {
    checkActive();
    if (row < 0 || row >= int(records_.size()))
        throw EDatabaseError(QStringLiteral("List index out of bounds (%1)").arg(row));
    return records_[row]->id;
}

}  // namespace zeldu
