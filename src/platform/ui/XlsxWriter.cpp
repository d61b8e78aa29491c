// Every call of libxlsxwriter is checked: a refused write would otherwise leave its cell empty (a
// text over Excel's limit) or a null worksheet behind (a name Excel refuses).
#include <xlsxwriter.h>

#include <memory>

#include "platform/core/SystemBytes.h"
#include "platform/ui/SpreadsheetFiles.h"

namespace zeldu::ui {
namespace {

// Writes a SheetData as an XLSX file through libxlsxwriter. writeWorkbook creates the workbook and
// its one worksheet, XlsxSheetWriter fills in the headers and cells, and closing the workbook
// produces the file. A failure at any step is thrown as a SpreadsheetError that names the target
// file, not the draft being written. Until the close, a smart pointer owns the workbook, so a
// throw in between frees it.
constexpr qsizetype kMaxRows = 1048576, kMaxColumns = 16384;
constexpr qsizetype kMaxCellChars = 32767;

// Frees the workbook without writing it; this runs when an error is thrown before the close.
struct WorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using Workbook = std::unique_ptr<lxw_workbook, WorkbookFree>;

// The formats belong to the workbook, so they are not freed here and the writer must not be used
// after the workbook is closed.
class XlsxSheetWriter {
  public:
    // The three formats are made once and shared by the cells that need them. fileName_ is set
    // before the body runs, so fail can already name the file if a format cannot be made.
    XlsxSheetWriter(lxw_workbook* workbook, const QString& fileName) : fileName_(fileName) {
        bold_ = newFormat(workbook);
        format_set_bold(bold_);
        dateFormat_ = newFormat(workbook);
        format_set_num_format(dateFormat_, "dd/mm/yyyy");
        dateTimeFormat_ = newFormat(workbook);
        format_set_num_format(dateTimeFormat_, "dd/mm/yyyy hh:mm:ss");
    }

    void writeSheet(lxw_worksheet* ws, const SheetData& sheet) {
        for (int c = 0; c < sheet.headers.size(); ++c)
            writeText(ws, 0, lxw_col_t(c), sheet.headers.at(c), bold_);
        for (size_t r = 0; r < sheet.rows.size(); ++r) {
            const auto& row = sheet.rows[r];
            for (size_t c = 0; c < row.size(); ++c) writeCell(ws, lxw_row_t(r + 1), lxw_col_t(c), row[c]);
        }
    }

  private:
    lxw_format* newFormat(lxw_workbook* workbook) const {
        lxw_format* format = workbook_add_format(workbook);
        if (!format) fail(LXW_ERROR_MEMORY_MALLOC_FAILED, QStringLiteral("os formatos"));
        return format;
    }

    // Headers and text cells both come through here. The text is cut before it becomes UTF-8
    // because the limit counts characters, not bytes: "ção" is three characters but five bytes.
    void writeText(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, const QString& text, lxw_format* format) {
        const QByteArray utf8 = cellTextWithin(text, kMaxCellChars).toUtf8();
        check(worksheet_write_string(ws, row, col, utf8.constData(), format), row, col);
    }

    void writeCell(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, const QVariant& cell) {
        const CellKind kind = cellKind(cell);
        switch (kind) {
            case CellKind::Empty:
                return;
            case CellKind::Number:
                // A null format leaves the cell with the workbook's default look.
                check(worksheet_write_number(ws, row, col, cell.toDouble(), nullptr), row, col);
                return;
            case CellKind::Boolean:
                check(worksheet_write_boolean(ws, row, col, cell.toBool(), nullptr), row, col);
                return;
            case CellKind::Date:
            case CellKind::DateTime: {
                const QDateTime value = cellDateTime(cell);
                const QDate d = value.date();
                const QTime t = value.time();
                // The seconds field takes a fraction, so the milliseconds go into it: 30 s and 250
                // ms become 30.25.
                lxw_datetime dt{d.year(), d.month(),  d.day(),
                                t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
                check(worksheet_write_datetime(ws, row, col, &dt,
                                               kind == CellKind::Date ? dateFormat_ : dateTimeFormat_),
                      row, col);
                return;
            }
            case CellKind::Text:
                writeText(ws, row, col, cell.toString(), nullptr);
        }
    }

    // The library counts rows and columns from 0 and the message from 1: row 0, column 2 is
    // reported as "linha 1, coluna 3".
    void check(lxw_error error, lxw_row_t row, lxw_col_t col) const {
        if (error != LXW_NO_ERROR)
            fail(error, QStringLiteral("a célula da linha %1, coluna %2").arg(row + 1).arg(col + 1));
    }

    // Being noreturn, it lets newFormat and check go on only with a good result.
    [[noreturn]] void fail(lxw_error error, const QString& what) const {
        throw SpreadsheetError(QStringLiteral("Erro ao gravar %1 do arquivo %2: %3")
                                   .arg(what, fileName_, QString::fromUtf8(lxw_strerror(error))));
    }

    QString fileName_;
    lxw_format* bold_ = nullptr;
    lxw_format* dateFormat_ = nullptr;
    lxw_format* dateTimeFormat_ = nullptr;
};

void writeWorkbook(const SheetData& sheet, const QString& fileName, const QString& draftPath) {
    Workbook workbook(workbook_new(toSystemBytes(draftPath).constData()));
    if (!workbook)
        throw SpreadsheetError(QStringLiteral("Não foi possível criar o arquivo %1").arg(fileName));
    // The UTF-8 copy of the name lives until the end of this statement, long enough for the call.
    lxw_worksheet* ws = workbook_add_worksheet(workbook.get(), sheet.name.toUtf8().constData());
    if (!ws) {
        throw SpreadsheetError(QStringLiteral("Não foi possível criar a planilha \"%1\" do arquivo %2")
                                   .arg(sheet.name, fileName));
    }
    XlsxSheetWriter(workbook.get(), fileName).writeSheet(ws, sheet);
    // Closing writes the file and frees the workbook, whatever it returns.
    const lxw_error error = workbook_close(workbook.release());
    // Trouble with the disk may surface only here, after every cell was accepted.
    if (error != LXW_NO_ERROR) {
        throw SpreadsheetError(QStringLiteral("Erro ao gravar o arquivo %1: %2")
                                   .arg(fileName, QString::fromUtf8(lxw_strerror(error))));
    }
}

}  // namespace

void writeXlsx(const SheetData& sheet, const QString& fileName) {
    // Both checks come before writeSpreadsheetFile, so a sheet they refuse never gets as far as
    // creating a workbook.
    checkSheetSize(sheet, kMaxRows, kMaxColumns, QStringLiteral("XLSX"));
    checkSheetName(sheet.name);
    writeSpreadsheetFile(fileName,
                         [&](const QString& draftPath) { writeWorkbook(sheet, fileName, draftPath); });
}

}  // namespace zeldu::ui
