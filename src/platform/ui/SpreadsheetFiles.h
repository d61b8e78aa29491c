#pragma once
// Shared steps of the spreadsheet writers.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/ui/SpreadsheetWriters.h"

namespace zeldu::ui {

// Writes the file whole or not at all: `write` writes the draft at the path it is given (and throws
// SpreadsheetError when it cannot); the draft replaces the file only when it was written whole.
// SpreadsheetError when the file cannot be written; an existing file then stays as it was.
void writeSpreadsheetFile(const QString& fileName,
                          const std::function<void(const QString& draftPath)>& write);

// Refuses, with SpreadsheetError, a sheet that does not fit the format: more rows (the title row
// included) or columns (the widest row's or the titles') than it holds.
void checkSheetSize(const SheetData& sheet, qsizetype maxRows, qsizetype maxColumns, const QString& format);
// Refuses, with SpreadsheetError naming the fault, a sheet name Excel refuses: empty, longer than 31
// characters, holding one of [ ] : * ? / \ or starting or ending with an apostrophe.
void checkSheetName(const QString& name);
// A cell's text cut to what the format holds in one cell; a cut text ends in "…" so the reader sees
// that it goes on (a pair of UTF-16 units is never split).
QString cellTextWithin(const QString& text, qsizetype maxChars);
// Days since 1899-12-30 with the time as a fraction, as spreadsheets count dates.
double spreadsheetDate(const QDateTime& value);

// How a grid cell is written, the same in both file formats: a date-time at midnight is a date.
enum class CellKind { Empty, Number, Boolean, Date, DateTime, Text };
CellKind cellKind(const QVariant& cell);
// The date or date-time of a Date or DateTime cell.
QDateTime cellDateTime(const QVariant& cell);

}  // namespace zeldu::ui
