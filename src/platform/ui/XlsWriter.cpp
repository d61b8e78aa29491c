// A BIFF8 workbook with one sheet: the globals (fonts, formats, cell styles, the sheet's entry) and
// the sheet (dimensions, window, one record per non-empty cell), stored as the "Workbook" stream of
// a compound file.
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <QtEndian>
#include <cstring>

#include "platform/core/SystemBytes.h"
#include "platform/ui/SpreadsheetFiles.h"

namespace zeldu::ui {
namespace {

// Builds the whole workbook in memory, then hands the bytes to libgsf to store. Record collects
// the fields of one record in little-endian order, and Stream puts type and length in front and
// appends it. The globals come first and the sheet after, yet the globals must hold the sheet's
// position, so that field is written as zero and filled in later. Cells refer to styles by number,
// and those numbers are the order in which putGlobals writes its records.
constexpr quint16 kBof = 0x0809, kEof = 0x000A, kCodepage = 0x0042, kWindow1 = 0x003D, kFont = 0x0031,
                  kFormat = 0x041E, kXf = 0x00E0, kStyle = 0x0293, kBoundSheet = 0x0085, kDimensions = 0x0200,
                  kWindow2 = 0x023E, kNumber = 0x0203, kLabel = 0x0204, kBoolErr = 0x0205;
constexpr quint16 kDateFormat = 164, kDateTimeFormat = 165;
// Positions of the kXf records in putGlobals: the fifteen style records take 0 to 14, so the first
// cell style is 15. Adding or moving one there shifts these numbers.
constexpr quint16 kCellXf = 15, kDateXf = 16, kDateTimeXf = 17, kHeaderXf = 18;
constexpr int kMaxRecordData = 8224;
// A label holds what one record holds; a longer text is cut, visibly (see cellTextWithin).
constexpr int kMaxLabelChars = (kMaxRecordData - 9) / 2;
// Row and column numbers are stored in 16 bits; with 65536 rows the last index is 65535, the
// largest that fits.
constexpr qsizetype kMaxRows = 65536, kMaxColumns = 256;

class Record {
  public:
    void u8(quint8 v) { data_.append(char(v)); }
    void u16(quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        data_.append(b, 2);
    }
    void u32(quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        data_.append(b, 4);
    }
    // The bits move to an integer unchanged, so the byte order can be set without converting the
    // value.
    void f64(double v) {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        char b[8];
        qToLittleEndian(bits, b);
        data_.append(b, 8);
    }
    // Text as UTF-16 with an 8-bit (short) or 16-bit character count.
    void text(const QString& s, bool shortCount) {
        // The count is in UTF-16 units, not bytes, and is narrowed to its field, so the caller
        // must keep the text in range. "Arial" with a short count takes 1 + 1 + 10 = 12 bytes.
        if (shortCount)
            u8(quint8(s.size()));
        else
            u16(quint16(s.size()));
        u8(0x01);  // uncompressed UTF-16
        for (QChar c : s) u16(c.unicode());
    }
    const QByteArray& data() const { return data_; }

  private:
    QByteArray data_;
};

class Stream {
  public:
    // Four bytes, type and length, go before the data; an empty record is just those four. Nothing
    // here splits long data, so each record must stay within kMaxRecordData.
    void put(quint16 type, const Record& record) {
        Record header;
        header.u16(type);
        header.u16(quint16(record.data().size()));
        bytes_ += header.data() + record.data();
    }
    qsizetype size() const { return bytes_.size(); }
    // Writable so that buildBiff8Workbook can fill in the sheet's position after the globals are
    // complete.
    QByteArray& bytes() { return bytes_; }

  private:
    QByteArray bytes_;
};

Record bof(quint16 kind) {
    Record r;
    r.u16(0x0600);
    r.u16(kind);
    r.u16(0x0DBB);
    r.u16(0x07CC);
    r.u32(0);
    r.u32(0x06);
    return r;
}

Record font(bool bold) {
    Record r;
    r.u16(200);  // 10 points
    r.u16(0);
    r.u16(0x7FFF);
    r.u16(bold ? 700 : 400);
    r.u16(0);
    r.u8(0);
    r.u8(0);
    r.u8(0);
    r.u8(0);
    r.text(QStringLiteral("Arial"), true);
    return r;
}

Record format(quint16 index, const QString& code) {
    Record r;
    r.u16(index);
    r.text(code, false);
    return r;
}

// The flag byte depends on the arguments: a style record gets 0xF4, a cell style with font and
// format both 0 gets 0x00, and one with either set, such as xf(0, 164, false), gets 0x0C.
Record xf(quint16 fontIndex, quint16 formatIndex, bool style) {
    Record r;
    r.u16(fontIndex);
    r.u16(formatIndex);
    r.u16(style ? 0xFFF5 : 0x0001);
    r.u8(0x20);  // bottom aligned
    r.u8(0);
    r.u8(0);
    r.u8(style ? 0xF4 : (formatIndex || fontIndex ? 0x0C : 0x00));
    r.u32(0);
    r.u32(0);
    r.u16(0x20C0);
    return r;
}

void putGlobals(Stream& s, const QString& sheetName, qsizetype& sheetOffsetAt) {
    s.put(kBof, bof(0x0005));
    Record codepage;
    codepage.u16(1200);
    s.put(kCodepage, codepage);
    Record window1;
    for (quint16 v : {0, 0, 0x3000, 0x1E00, 0x38, 0, 0, 1, 0x258}) window1.u16(v);
    s.put(kWindow1, window1);
    // Font 4 does not exist in BIFF; five records make indexes 0-3 and 5 usable, 5 being bold.
    for (int i = 0; i < 5; ++i) s.put(kFont, font(false));
    s.put(kFont, font(true));
    s.put(kFormat, format(kDateFormat, QStringLiteral("dd/mm/yyyy")));
    s.put(kFormat, format(kDateTimeFormat, QStringLiteral("dd/mm/yyyy hh:mm:ss")));
    for (int i = 0; i < 15; ++i) s.put(kXf, xf(0, 0, true));
    s.put(kXf, xf(0, 0, false));
    s.put(kXf, xf(0, kDateFormat, false));
    s.put(kXf, xf(0, kDateTimeFormat, false));
    s.put(kXf, xf(5, 0, false));
    Record style;
    style.u16(0x8000);
    style.u8(0);
    style.u8(0xFF);
    s.put(kStyle, style);
    Record sheet;
    sheet.u32(0);  // patched once the sheet's position is known
    sheet.u8(0);
    sheet.u8(0);
    sheet.text(sheetName, true);
    // Must be taken before the put: size() is then where the record's four-byte header will start,
    // and the position field is the first data after it. With 1000 bytes already written, the
    // field is at 1004.
    sheetOffsetAt = s.size() + 4;
    s.put(kBoundSheet, sheet);
    s.put(kEof, Record());
}

Record cellHeader(quint16 row, quint16 col, quint16 xfIndex) {
    Record r;
    r.u16(row);
    r.u16(col);
    r.u16(xfIndex);
    return r;
}

// An empty cell writes no record. Dates go out as plain numbers, and only the style number makes
// them show as dates.
void putCell(Stream& s, quint16 row, quint16 col, const QVariant& cell) {
    const CellKind kind = cellKind(cell);
    switch (kind) {
        case CellKind::Empty:
            return;
        case CellKind::Number: {
            Record r = cellHeader(row, col, kCellXf);
            r.f64(cell.toDouble());
            s.put(kNumber, r);
            return;
        }
        case CellKind::Boolean: {
            Record r = cellHeader(row, col, kCellXf);
            r.u8(cell.toBool() ? 1 : 0);
            // Zero marks the byte before it as a boolean rather than an error code.
            r.u8(0);
            s.put(kBoolErr, r);
            return;
        }
        case CellKind::Date:
        case CellKind::DateTime: {
            Record r = cellHeader(row, col, kind == CellKind::Date ? kDateXf : kDateTimeXf);
            r.f64(spreadsheetDate(cellDateTime(cell)));
            s.put(kNumber, r);
            return;
        }
        case CellKind::Text: {
            Record r = cellHeader(row, col, kCellXf);
            // Six bytes of cell header, two of count and one flag leave room for 4107 characters:
            // 9 + 8214 = 8223 bytes, within the 8224 of a record.
            r.text(cellTextWithin(cell.toString(), kMaxLabelChars), false);
            s.put(kLabel, r);
        }
    }
}

void putSheet(Stream& s, const SheetData& sheet) {
    s.put(kBof, bof(0x0010));
    int columns = sheet.headers.size();
    // Rows may differ in length, and one may be longer than the headers, so the widest decides.
    for (const auto& row : sheet.rows) columns = std::max(columns, int(row.size()));
    Record dimensions;
    dimensions.u32(0);
    // The bound is one past the last row, and the header row counts: three data rows occupy rows 0
    // to 3, which gives 4.
    dimensions.u32(quint32(sheet.rows.size() + 1));
    dimensions.u16(0);
    dimensions.u16(quint16(columns));
    dimensions.u16(0);
    s.put(kDimensions, dimensions);
    Record window2;
    for (quint16 v : {0x06B6, 0, 0}) window2.u16(v);
    window2.u32(0x40);
    for (quint16 v : {0, 0}) window2.u16(v);
    window2.u32(0);
    s.put(kWindow2, window2);
    for (int c = 0; c < sheet.headers.size(); ++c) {
        Record r = cellHeader(0, quint16(c), kHeaderXf);
        r.text(cellTextWithin(sheet.headers.at(c), kMaxLabelChars), false);
        s.put(kLabel, r);
    }
    // Row 0 holds the headers, so data row r goes to sheet row r + 1.
    for (size_t r = 0; r < sheet.rows.size(); ++r)
        for (size_t c = 0; c < sheet.rows[r].size(); ++c)
            putCell(s, quint16(r + 1), quint16(c), sheet.rows[r][c]);
    s.put(kEof, Record());
}

void writeCompoundFile(const QString& draftPath, const QString& fileName, const QByteArray& workbook) {
    // A static initialiser runs once per process, even when threads arrive together.
    static const bool initialised = [] {
        gsf_init();
        return true;
    }();
    (void)initialised;
    GError* error = nullptr;
    GsfOutput* output = gsf_output_stdio_new(toSystemBytes(draftPath).constData(), &error);
    if (!output) {
        // The message is copied before g_error_free releases it.
        const QString why = error ? QString::fromUtf8(error->message) : QString();
        if (error) g_error_free(error);
        throw SpreadsheetError(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(fileName, why));
    }
    GsfOutfile* outfile = gsf_outfile_msole_new(output);
    // The compound file keeps its own reference to the output, so ours can go at once.
    g_object_unref(output);
    GsfOutput* stream = outfile ? gsf_outfile_new_child(outfile, "Workbook", FALSE) : nullptr;
    const bool written = stream && gsf_output_write(stream, size_t(workbook.size()),
                                                    reinterpret_cast<const guint8*>(workbook.constData()));
    // The stream is closed before the compound file that contains it, and both closes are tried
    // even after a failed write.
    const bool streamClosed = stream && gsf_output_close(stream);
    if (stream) g_object_unref(stream);
    const bool fileClosed = outfile && gsf_output_close(GSF_OUTPUT(outfile));
    if (outfile) g_object_unref(outfile);
    // Tested only after everything is released, so the throw leaks nothing. A step that returned
    // null also ends up here as false.
    if (!written || !streamClosed || !fileClosed)
        throw SpreadsheetError(QStringLiteral("Erro ao gravar o arquivo %1").arg(fileName));
}

}  // namespace

QByteArray buildBiff8Workbook(const SheetData& sheet) {
    checkSheetSize(sheet, kMaxRows, kMaxColumns, QStringLiteral("XLS"));
    checkSheetName(sheet.name);
    Stream s;
    qsizetype sheetOffsetAt = 0;
    putGlobals(s, sheet.name, sheetOffsetAt);
    // Taken between the two parts: the sheet's first record starts exactly where the globals end.
    const quint32 sheetOffset = quint32(s.size());
    qToLittleEndian(sheetOffset, s.bytes().data() + sheetOffsetAt);
    putSheet(s, sheet);
    return s.bytes();
}

void writeXls(const SheetData& sheet, const QString& fileName) {
    // Built before writeSpreadsheetFile is called, so an error thrown while building comes before
    // any work on the file.
    const QByteArray workbook = buildBiff8Workbook(sheet);
    writeSpreadsheetFile(fileName,
                         [&](const QString& draftPath) { writeCompoundFile(draftPath, fileName, workbook); });
}

}  // namespace zeldu::ui
