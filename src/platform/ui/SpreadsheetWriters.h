#pragma once
// The grid export's file writers: .xlsx through libxlsxwriter and .xls as a BIFF8 workbook in a
// compound file. Qt Core only. Each writes to a temporary file beside the target and replaces the
// target only when the whole file was written, so a failed export leaves an existing file as it was.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>
#include <vector>

namespace zeldu::ui {

// One sheet: the visible column titles and every row. Cells are numbers (int, double), texts,
// dates or date-times (written as spreadsheet dates), booleans or null (left empty).
struct SheetData {
    QString name = QStringLiteral("Sheet1");
    QStringList headers;
    std::vector<std::vector<QVariant>> rows;
};

class SpreadsheetError : public std::runtime_error {
  public:
    explicit SpreadsheetError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

void writeXlsx(const SheetData& sheet, const QString& fileName);
void writeXls(const SheetData& sheet, const QString& fileName);

// The BIFF8 "Workbook" stream of a sheet (without the compound-file container).
QByteArray buildBiff8Workbook(const SheetData& sheet);

}  // namespace zeldu::ui
