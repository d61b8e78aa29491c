/*
 * Holds the steps around a spreadsheet format: writing through a draft, refusing sheets that do
 * not fit, and classifying and converting cells. The checks throw SpreadsheetError with a
 * Portuguese text that says what was refused. cellKind() tells how a cell is to be written; for
 * its two date kinds cellDateTime() gives the value, which spreadsheetDate() can turn into a
 * number.
 */
#include "platform/ui/SpreadsheetFiles.h"

#include <QLocale>
#include <algorithm>

#include "platform/core/WholeFile.h"

namespace zeldu::ui {

void writeSpreadsheetFile(const QString& fileName,
                          const std::function<void(const QString& draftPath)>& write) {
    // A throw from write skips commit(). Its SpreadsheetError passes through unchanged, while a
    // FileWriteError is turned into one, so callers can handle both failures as a single type.
    try {
        FileDraft draft(fileName);
        write(draft.path());
        draft.commit();
    } catch (const FileWriteError& error) {
        throw SpreadsheetError(error.Message());
    }
}

void checkSheetSize(const SheetData& sheet, qsizetype maxRows, qsizetype maxColumns, const QString& format) {
    qsizetype columns = sheet.headers.size();
    for (const auto& row : sheet.rows) columns = std::max(columns, qsizetype(row.size()));
    // The added 1 is the title row: with maxRows 100, 99 data rows fit and 100 are refused.
    if (qsizetype(sheet.rows.size()) + 1 > maxRows || columns > maxColumns) {
        const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
        throw SpreadsheetError(
            QStringLiteral("Dados excedem o tamanho máximo de uma planilha %1 (%2 linhas e %3 colunas)")
                .arg(format, brazil.toString(maxRows), brazil.toString(maxColumns)));
    }
}

void checkSheetName(const QString& name) {
    constexpr qsizetype kMaxSheetName = 31;
    static const QString kRefused = QStringLiteral("[]:*?/\\");
    const QString quoted = QStringLiteral("\"%1\"").arg(name);
    if (name.isEmpty()) throw SpreadsheetError(QStringLiteral("O nome da planilha não pode ficar vazio."));
    if (name.size() > kMaxSheetName) {
        throw SpreadsheetError(
            QStringLiteral("O nome da planilha %1 tem %2 caracteres; o Excel aceita até %3.")
                .arg(quoted)
                .arg(name.size())
                .arg(kMaxSheetName));
    }
    for (QChar ch : name) {
        if (kRefused.contains(ch)) {
            throw SpreadsheetError(
                QStringLiteral(
                    "O nome da planilha %1 contém \"%2\", que o Excel não aceita em nomes de planilha "
                    "(nenhum de [ ] : * ? / \\).")
                    .arg(quoted, ch));
        }
    }
    if (name.startsWith(u'\'') || name.endsWith(u'\''))
        throw SpreadsheetError(
            QStringLiteral("O nome da planilha %1 não pode começar nem terminar com apóstrofo.").arg(quoted));
}

QString cellTextWithin(const QString& text, qsizetype maxChars) {
    if (text.size() <= maxChars) return text;
    // One unit is kept free for the ellipsis: "abcdefg" with maxChars 5 gives "abcd…". If the last
    // kept unit opens a surrogate pair, it is dropped too. maxChars must be at least 1.
    qsizetype kept = maxChars - 1;
    if (kept > 0 && text.at(kept - 1).isHighSurrogate()) --kept;
    return text.left(kept) + QChar(0x2026);
}

// Date and time are taken as they stand, without a time zone conversion: 1900-01-01 at noon gives
// 2 + 43200000 / 86400000 = 2.5.
double spreadsheetDate(const QDateTime& value) {
    static const QDate epoch(1899, 12, 30);
    const double days = epoch.daysTo(value.date());
    return days + value.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime cellDateTime(const QVariant& cell) {
    return cell.typeId() == QMetaType::QDate ? QDateTime(cell.toDate(), QTime(0, 0)) : cell.toDateTime();
}

CellKind cellKind(const QVariant& cell) {
    // Comes before the type switch so that a null that still carries a number type stays empty
    // instead of being written as 0.
    if (!cell.isValid() || cell.isNull()) return CellKind::Empty;
    switch (cell.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return CellKind::Number;
        case QMetaType::Bool:
            return CellKind::Boolean;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            return cellDateTime(cell).time() == QTime(0, 0) ? CellKind::Date : CellKind::DateTime;
        default:
            return CellKind::Text;
    }
}

}  // namespace zeldu::ui
