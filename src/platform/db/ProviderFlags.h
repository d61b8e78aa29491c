#pragma once
// Provider flags of a dataset's fields set by name: what a generated update statement (TUpdateSQL)
// writes and how it finds the row. Field names compare as FieldByName compares them (any case), and an
// unknown name raises EDatabaseError "Field 'X' not found" rather than leave a row found by fewer
// columns than the caller meant.
#include <QStringList>

#include "platform/db/TField.h"

namespace zeldu {

class TDataSet;

// Each named field gets exactly these flags and is no longer required.
void setFieldFlags(TDataSet& dataSet, const QStringList& fieldNames, TProviderFlags flags);

// The named fields become the row's key: each gets pfInUpdate, pfInWhere and pfInKey; every other
// field of the open dataset loses pfInWhere (its other flags stay). A row is then found by all its key
// fields together.
void setKeyFields(TDataSet& dataSet, const QStringList& keyNames);

}  // namespace zeldu
