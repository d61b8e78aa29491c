#pragma once
// Shared steps of the spreadsheet writers.
#include <QDateTime>
#include <QString>

#include "platform/ui/SpreadsheetWriters.h"

namespace zeldu::ui {

QString temporaryNameBeside(const QString& fileName);
// Moves the finished temporary file over the target; throws SpreadsheetError and removes the
// temporary file when that fails.
void replaceWithTemporary(const QString& temporary, const QString& fileName);
// Days since 1899-12-30 with the time as a fraction, as spreadsheets count dates.
double spreadsheetDate(const QDateTime& value);

}  // namespace zeldu::ui
