#include <xlsxwriter.h>

#include <QFile>

#include "platform/ui/SpreadsheetFiles.h"

namespace zeldu::ui {
namespace {

lxw_datetime toLxw(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

void writeCell(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, const QVariant& cell, lxw_format* dateFormat,
               lxw_format* dateTimeFormat) {
    const CellKind kind = cellKind(cell);
    switch (kind) {
        case CellKind::Empty:
            return;
        case CellKind::Number:
            worksheet_write_number(ws, row, col, cell.toDouble(), nullptr);
            return;
        case CellKind::Boolean:
            worksheet_write_boolean(ws, row, col, cell.toBool(), nullptr);
            return;
        case CellKind::Date:
        case CellKind::DateTime: {
            lxw_datetime dt = toLxw(cellDateTime(cell));
            worksheet_write_datetime(ws, row, col, &dt, kind == CellKind::Date ? dateFormat : dateTimeFormat);
            return;
        }
        case CellKind::Text: {
            const QByteArray text = cell.toString().toUtf8();
            worksheet_write_string(ws, row, col, text.constData(), nullptr);
        }
    }
}

}  // namespace

void writeXlsx(const SheetData& sheet, const QString& fileName) {
    if (sheet.headers.size() > 16384 || sheet.rows.size() + 1 > 1048576)
        throw SpreadsheetError(QStringLiteral("Dados excedem o tamanho máximo de uma planilha XLSX"));
    const QString temporary = temporaryNameBeside(fileName);
    const QByteArray path = QFile::encodeName(temporary);
    lxw_workbook* wb = workbook_new(path.constData());
    if (!wb) throw SpreadsheetError(QStringLiteral("Não foi possível criar o arquivo %1").arg(fileName));
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.name.toUtf8().constData());
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    lxw_format* dateFormat = workbook_add_format(wb);
    format_set_num_format(dateFormat, "dd/mm/yyyy");
    lxw_format* dateTimeFormat = workbook_add_format(wb);
    format_set_num_format(dateTimeFormat, "dd/mm/yyyy hh:mm:ss");
    for (int c = 0; c < sheet.headers.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), sheet.headers.at(c).toUtf8().constData(), bold);
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        const auto& row = sheet.rows[r];
        for (size_t c = 0; c < row.size(); ++c)
            writeCell(ws, lxw_row_t(r + 1), lxw_col_t(c), row[c], dateFormat, dateTimeFormat);
    }
    const lxw_error error = workbook_close(wb);
    if (error != LXW_NO_ERROR) {
        QFile::remove(temporary);
        throw SpreadsheetError(QStringLiteral("Erro ao gravar o arquivo %1: %2")
                                   .arg(fileName, QString::fromUtf8(lxw_strerror(error))));
    }
    replaceWithTemporary(temporary, fileName);
}

}  // namespace zeldu::ui
