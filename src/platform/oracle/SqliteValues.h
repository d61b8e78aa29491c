#pragma once
// Moving values between zeldu::Variant and SQLite: binds, result columns and function arguments.
// Dates live in SQLite as REAL day serials from 1899-12-30; an empty text binds as NULL, because
// Oracle does not tell the two apart.
#include <sqlite3.h>

#include <QString>

#include "platform/db/Variant.h"
#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

// A number past NUMBER's range is ORA-01426, a date past DATE's ORA-01841.
void bindVariant(sqlite3_stmt* stmt, int index, const Variant& value);
void resultVariant(sqlite3_context* context, const Variant& value);

// ColumnKind from a declared column type ("NUMBER(10)", "VARCHAR2(60)", "DATE", "BLOB", ...).
ColumnKind kindFromDeclaredType(const char* declaredType);

// The number itself, or ORA-01426 for one Oracle's NUMBER cannot hold: infinite, NaN, or 1E126 and
// past it either way. The engine's doubles reach them where Oracle overflows first.
double withinNumberRange(double value);

// A result value read as the column's kind; Unknown kinds follow the stored value. A number past
// NUMBER's range is ORA-01426, a date past DATE's ORA-01841.
Variant variantFromValue(sqlite3_value* value, ColumnKind kind);

QString textOf(sqlite3_value* value);

}  // namespace zeldu::oracle
