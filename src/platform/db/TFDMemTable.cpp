/*
 * Supplies a dataset whose columns come from defs_ and not from a query. Opening turns the
 * definitions into an empty result; rows are then edited directly in TDataSet, since the
 * constructor turns on in-place editing.
 */
#include "platform/db/TFDMemTable.h"

#include "platform/db/DBErrors.h"

namespace zeldu {

TFDMemTable::TFDMemTable(const QString& name) : TDataSet(name) { setEditableInPlace(true); }

TFDMemTable::~TFDMemTable() {
    // The hooks are dropped so that Close does not run them on a table being destroyed.
    BeforeClose = nullptr;
    AfterClose = nullptr;
    Close();
}

void TFDMemTable::AddFieldDef(const QString& name, TFieldType type, int size) {
    if (Active()) throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
    for (const FieldDef& d : defs_)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            throw EDatabaseError(QStringLiteral("Duplicate field name '%1'").arg(name));
    defs_.push_back({name, type, size});
}

void TFDMemTable::openCursor() {
    std::vector<Column> columns;
    for (const FieldDef& d : defs_) columns.push_back({d.name, d.type});
    setResult(columns, {});
    // The fields exist once setResult has run; the limit set here is the one TField::Convert
    // enforces.
    for (const FieldDef& d : defs_) PersistentField(d.name).SetSize(d.size);
}

}  // namespace zeldu
