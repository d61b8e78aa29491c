#pragma once
// Shared steps of the spreadsheet writers.
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/ui/SpreadsheetWriters.h"

namespace zeldu::ui {

QString temporaryNameBeside(const QString& fileName);
// Moves the finished temporary file over the target; throws SpreadsheetError and removes the
// temporary file when that fails.
void replaceWithTemporary(const QString& temporary, const QString& fileName);
// Days since 1899-12-30 with the time as a fraction, as spreadsheets count dates.
double spreadsheetDate(const QDateTime& value);

// How a grid cell is written, the same in both file formats: a date-time at midnight is a date.
enum class CellKind { Empty, Number, Boolean, Date, DateTime, Text };
CellKind cellKind(const QVariant& cell);
// The date or date-time of a Date or DateTime cell.
QDateTime cellDateTime(const QVariant& cell);

}  // namespace zeldu::ui
