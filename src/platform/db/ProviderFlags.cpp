/*
 * Looks fields up by name and changes their provider flags, one set for a list or a split between
 * key and other fields.
 */
#include "platform/db/ProviderFlags.h"

#include <algorithm>
#include <vector>

#include "platform/db/TDataSet.h"

namespace zeldu {

void setFieldFlags(TDataSet& dataSet, const QStringList& fieldNames, TProviderFlags flags) {
    for (const QString& name : fieldNames) {
        TField& field = dataSet.FieldByName(name);
        field.SetProviderFlags(flags);
        field.SetRequired(false);
    }
}

void setKeyFields(TDataSet& dataSet, const QStringList& keyNames) {
    std::vector<TField*> keys;
    // All names are resolved before any flag changes, so an unknown one throws with the flags
    // untouched.
    for (const QString& name : keyNames) keys.push_back(&dataSet.FieldByName(name));
    if (keys.empty()) return;
    for (TField* key : keys) key->SetProviderFlags({pfInUpdate, pfInWhere, pfInKey});
    for (TField* field : dataSet.Fields())
        if (std::find(keys.begin(), keys.end(), field) == keys.end())
            field->SetProviderFlags(field->ProviderFlags() & ~TProviderFlags(pfInWhere));
}

}  // namespace zeldu
