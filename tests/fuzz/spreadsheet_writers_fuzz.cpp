// The grid export's writers on any sheet: the .xls workbook (in memory and on disk) and the .xlsx
// file are written, or refused with SpreadsheetError; nothing else may escape or crash.
// Input, as text: the first line is the sheet's name, the second its column titles, each further
// line a row; cells are separated by tabs and their first character gives their kind: n number,
// d date and t date-time (days from 1899-12-30), b boolean, e empty, L a long text (the rest
// repeated to past 32,767 characters, for the first three), anything else a text.
// fuzz-link: zeldu_ui
#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdint>

#include "platform/ui/SpreadsheetWriters.h"

using namespace zeldu::ui;

namespace {

QDateTime fromSerial(double days) {
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    if (!(days > -1e7 && days < 1e7)) return QDateTime();
    return epoch.addMSecs(qint64(days * 86400000.0));
}

// Long texts are costly to write: a sheet gets a few, which is enough to reach every limit.
QVariant cell(const QString& text, int& longTextsLeft) {
    const QString rest = text.mid(1);
    switch (text.isEmpty() ? u'e' : text.at(0).unicode()) {
        case u'n':
            return rest.toDouble();
        case u'd':
            return fromSerial(rest.toDouble()).date();
        case u't':
            return fromSerial(rest.toDouble());
        case u'b':
            return !rest.isEmpty();
        case u'e':
            return QVariant();
        case u'L':
            if (rest.isEmpty() || longTextsLeft == 0) return rest;
            --longTextsLeft;
            return rest.repeated(32800 / rest.size() + 1);
        default:
            return text;
    }
}

SheetData sheetFrom(const QString& text) {
    const QStringList lines = text.split(u'\n');
    SheetData sheet;
    int longTextsLeft = 3;
    sheet.name = lines.value(0);
    if (lines.size() > 1) sheet.headers = lines[1].split(u'\t');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        std::vector<QVariant> row;
        for (const QString& text : lines[i].split(u'\t')) row.push_back(cell(text, longTextsLeft));
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const SheetData sheet =
        sheetFrom(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        (void)buildBiff8Workbook(sheet);
        writeXls(sheet, folder.filePath(QStringLiteral("grade.xls")));
    } catch (const SpreadsheetError&) {
    }
    try {
        writeXlsx(sheet, folder.filePath(QStringLiteral("grade.xlsx")));
    } catch (const SpreadsheetError&) {
    }
    return 0;
}
