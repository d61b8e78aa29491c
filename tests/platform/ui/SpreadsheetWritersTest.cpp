/*
 * Writes small tables with the .xls and .xlsx writers, then reads the files back at container
 * level to check the stored cells. The helpers open the OLE or zip container with libgsf; for .xls
 * they also split the workbook stream into BIFF records, from which texts and numbers are decoded.
 * Other tests feed both writers input they must refuse or a disk that is full. These place an
 * earlier file at the target path where its survival matters and list the folder, hidden files
 * included, to catch partial output.
 */
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile-zip.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <map>

#include "platform/ui/SpreadsheetFiles.h"
#include "platform/ui/SpreadsheetWriters.h"
#include "support/Files.h"
#include "support/FullDisk.h"

namespace zeldu::ui {
namespace {

// One header row and two data rows, so the data starts at zero-based row 1. The second row holds
// the special values: a null text, a negative number and a date with a time of day.
SheetData sample() {
    SheetData sheet;
    sheet.headers = {"Código", "Nome", "Valor", "Data"};
    sheet.rows.push_back({1, QStringLiteral("Transportes Ávila"), 1234.5, QDate(2025, 3, 5)});
    sheet.rows.push_back({2, QVariant(), -7.25, QDateTime(QDate(2025, 3, 6), QTime(12, 0))});
    return sheet;
}

// Copies a whole member into memory. A missing member gives an empty array, just as an empty one
// does, so callers test for emptiness. The child's reference is released here, while infile stays
// with the caller.
QByteArray readMember(GsfInfile* infile, const char* name) {
    GsfInput* child = gsf_infile_child_by_name(infile, name);
    if (!child) return {};
    QByteArray data(gsf_input_size(child), 0);
    gsf_input_read(child, data.size(), reinterpret_cast<guint8*>(data.data()));
    g_object_unref(child);
    return data;
}

QByteArray readWorkbookStream(const QString& path) {
    gsf_init();
    GError* error = nullptr;
    GsfInput* input = gsf_input_stdio_new(QFile::encodeName(path).constData(), &error);
    if (!input) return {};
    GsfInfile* ole = gsf_infile_msole_new(input, &error);
    // The container keeps its own reference to the input, so this one can be dropped at once, even
    // if opening it failed.
    g_object_unref(input);
    if (!ole) return {};
    QByteArray data = readMember(ole, "Workbook");
    g_object_unref(ole);
    return data;
}

struct BiffRecord {
    quint16 type;
    QByteArray data;
};

// Splits a stream into records of a 2-byte type, a 2-byte length and that many data bytes, all
// little-endian. A record at 0 with 8 data bytes puts the next at 4 + 8 = 12. Reading stops after
// a 0x000A record, so starting at 0 gives only the globals and starting at a sheet's offset gives
// only that sheet.
std::vector<BiffRecord> records(const QByteArray& stream, qsizetype from = 0) {
    std::vector<BiffRecord> result;
    for (qsizetype at = from; at + 4 <= stream.size();) {
        const quint16 type = qFromLittleEndian<quint16>(stream.constData() + at);
        const quint16 size = qFromLittleEndian<quint16>(stream.constData() + at + 2);
        result.push_back({type, stream.mid(at + 4, size)});
        at += 4 + size;
        if (type == 0x000A) break;
    }
    return result;
}

// The records of the workbook's one sheet, found through its entry in the globals.
std::vector<BiffRecord> sheetRecords(const QByteArray& stream) {
    // Zero can mean "no entry found" because the globals occupy the start of the stream, so no
    // sheet begins there.
    quint32 sheetAt = 0;
    for (const auto& r : records(stream))
        if (r.type == 0x0085) sheetAt = qFromLittleEndian<quint32>(r.data.constData());
    return sheetAt ? records(stream, sheetAt) : std::vector<BiffRecord>{};
}

// Decodes a text cell: the length in UTF-16 units is at byte 6 and the units start at byte 9, two
// bytes each, so the second is at 11. This holds only for text stored with two bytes per unit.
QString labelText(const QByteArray& data) {
    const quint16 count = qFromLittleEndian<quint16>(data.constData() + 6);
    QString text;
    for (int i = 0; i < count; ++i) text += QChar(qFromLittleEndian<quint16>(data.constData() + 9 + 2 * i));
    return text;
}

TEST(XlsWriter, WritesABiff8WorkbookWithEveryCell) {
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.xls");
    writeXls(sample(), path);
    const QByteArray stream = readWorkbookStream(path);
    ASSERT_FALSE(stream.isEmpty());
    const auto globals = records(stream);
    ASSERT_EQ(globals.front().type, 0x0809);
    EXPECT_EQ(qFromLittleEndian<quint16>(globals.front().data.constData()), 0x0600);  // BIFF8
    const auto sheet = sheetRecords(stream);
    ASSERT_FALSE(sheet.empty());
    ASSERT_EQ(sheet.front().type, 0x0809);
    EXPECT_EQ(qFromLittleEndian<quint16>(sheet.front().data.constData() + 2), 0x0010);  // a worksheet
    std::map<std::pair<int, int>, QString> texts;
    std::map<std::pair<int, int>, double> numbers;
    for (const auto& r : sheet) {
        const int row = qFromLittleEndian<quint16>(r.data.constData());
        const int col = r.data.size() > 2 ? qFromLittleEndian<quint16>(r.data.constData() + 2) : 0;
        if (r.type == 0x0204) texts[{row, col}] = labelText(r.data);
        if (r.type == 0x0203) {
            double v;
            // The number is a little-endian double at byte 6. Reading it as an integer first puts
            // the bytes in the host's order, and memcpy then reinterprets the bits without
            // breaking aliasing rules.
            quint64 bits = qFromLittleEndian<quint64>(r.data.constData() + 6);
            std::memcpy(&v, &bits, 8);
            numbers[{row, col}] = v;
        }
    }
    EXPECT_EQ((texts[{0, 0}]), "Código");
    EXPECT_EQ((texts[{1, 1}]), "Transportes Ávila");
    // count is used because operator[] would insert the missing cell and return an empty text.
    EXPECT_EQ(texts.count({2, 1}), 0u);  // null stays empty
    EXPECT_DOUBLE_EQ((numbers[{1, 2}]), 1234.5);
    EXPECT_DOUBLE_EQ((numbers[{2, 2}]), -7.25);
    EXPECT_DOUBLE_EQ((numbers[{1, 3}]), 45721.0);  // 05/03/2025 as a spreadsheet date
    // One day after 45721, plus half a day for 12:00.
    EXPECT_DOUBLE_EQ((numbers[{2, 3}]), 45722.5);
}

// One part of an .xlsx (a zip): xl/<folder>/<name>, or xl/<name> when folder is empty.
QByteArray readXlsxPart(const QString& path, const char* folder, const char* name) {
    gsf_init();
    GError* error = nullptr;
    GsfInput* input = gsf_input_stdio_new(QFile::encodeName(path).constData(), &error);
    if (!input) return {};
    GsfInfile* zip = gsf_infile_zip_new(input, &error);
    g_object_unref(input);
    if (!zip) return {};
    QByteArray data;
    if (GsfInput* xl = gsf_infile_child_by_name(zip, "xl")) {
        // A folder inside the zip is itself an infile, so the same lookup works at each level.
        // With an empty folder name the part is read straight from xl.
        if (*folder == 0) {
            data = readMember(GSF_INFILE(xl), name);
        } else if (GsfInput* sub = gsf_infile_child_by_name(GSF_INFILE(xl), folder)) {
            data = readMember(GSF_INFILE(sub), name);
            g_object_unref(sub);
        }
        g_object_unref(xl);
    }
    g_object_unref(zip);
    return data;
}

TEST(XlsxWriter, WritesAWorkbookWithSharedTextsAndNumbers) {
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.xlsx");
    writeXlsx(sample(), path);
    const QByteArray strings = readXlsxPart(path, "", "sharedStrings.xml");
    const QByteArray sheet = readXlsxPart(path, "worksheets", "sheet1.xml");
    EXPECT_TRUE(QString::fromUtf8(strings).contains("Transportes Ávila"));
    // Numbers stand in the sheet itself, while texts are looked up in the shared strings part. A
    // date without a time is a whole number, with no decimal part.
    EXPECT_TRUE(sheet.contains("<v>1234.5</v>"));
    EXPECT_TRUE(sheet.contains("<v>45721</v>"));
}

using Writer = void (*)(const SheetData&, const QString&);
// Lets the same checks run over both formats; the extension also names the file in failure
// messages.
const struct {
    const char* extension;
    Writer write;
} kWriters[] = {{"xls", writeXls}, {"xlsx", writeXlsx}};

// A name Excel refuses used to crash the .xlsx writer (the library returns no worksheet for it).
TEST(SpreadsheetWriters, ASheetNameExcelRefusesIsRefusedClearly) {
    // Each name breaks one rule, and reason is a fragment that the error text must contain. The
    // first has 32 characters, one more than allowed.
    const struct {
        QString name;
        const char* reason;
    } cases[] = {
        {QString(32, u'A'), "tem 32 caracteres; o Excel aceita até 31"},
        {QString(), "não pode ficar vazio"},
        {QStringLiteral("Fretes [março]"), "contém \"[\""},
        {QStringLiteral("Fretes]"), "contém \"]\""},
        {QStringLiteral("Hora 10:30"), "contém \":\""},
        {QStringLiteral("Total*"), "contém \"*\""},
        {QStringLiteral("Quem?"), "contém \"?\""},
        {QStringLiteral("03/2025"), "contém \"/\""},
        {QStringLiteral("03\\2025"), "contém \"\\\""},
        {QStringLiteral("'Fretes"), "apóstrofo"},
        {QStringLiteral("Fretes'"), "apóstrofo"},
    };
    QTemporaryDir dir;
    for (const auto& writer : kWriters) {
        const QString path = dir.filePath(QStringLiteral("grid.%1").arg(writer.extension));
        for (const auto& c : cases) {
            // Written anew for each case, so the later comparison shows that this very refusal
            // left the file alone.
            ASSERT_TRUE(writeFile(path, "previous"));
            SheetData sheet = sample();
            sheet.name = c.name;
            try {
                writer.write(sheet, path);
                ADD_FAILURE() << writer.extension << ": accepted " << c.name.toStdString();
            } catch (const SpreadsheetError& error) {
                EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromUtf8(c.reason)))
                    << writer.extension << ": " << error.what();
            }
            EXPECT_EQ(readFile(path), "previous") << writer.extension << " " << c.name.toStdString();
        }
        SheetData fits = sample();
        // The text has 30 characters and is padded with one dot to exactly 31, the longest name
        // accepted. Accented letters count as one each, although they take two bytes in UTF-8.
        fits.name = QStringLiteral("Relação de fretes - março 2025").leftJustified(31, u'.');
        EXPECT_NO_THROW(writer.write(fits, path)) << writer.extension;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"grid.xls", "grid.xlsx"}));
}

// Texts longer than a cell holds used to vanish from the .xlsx (the library refuses the cell).
TEST(SpreadsheetWriters, ATextLongerThanACellHoldsIsCutVisibly) {
    const QString longText = QString(40000, u'a');
    // The ellipsis counts towards the limit: 32766 letters plus one make 32767.
    EXPECT_EQ(cellTextWithin(longText, 32767), QString(32766, u'a') + QChar(0x2026));
    EXPECT_EQ(cellTextWithin(QStringLiteral("curto"), 32767), QStringLiteral("curto"));
    // The emoji takes two UTF-16 units, at positions 4 and 5. A limit of 6 leaves room for 5 units
    // before the ellipsis, which would split the pair, so the cut falls back to the 4 letters.
    const QString emoji = QString(4, u'a') + QString::fromUtf8("😀") + QStringLiteral("fim");
    EXPECT_EQ(cellTextWithin(emoji, 6), QStringLiteral("aaaa") + QChar(0x2026))
        << "a surrogate pair stays whole";

    SheetData sheet = sample();
    // Fourth row counting the headers: B4 in the .xlsx and zero-based row 3 in the .xls.
    sheet.rows.push_back({3, longText, 0.0, QVariant()});
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("longo.xlsx");
    writeXlsx(sheet, xlsx);
    const QString strings = QString::fromUtf8(readXlsxPart(xlsx, "", "sharedStrings.xml"));
    // Including the closing tag proves that nothing follows the ellipsis.
    EXPECT_TRUE(strings.contains(QString(32766, u'a') + QChar(0x2026) + QStringLiteral("</t>")));
    EXPECT_TRUE(QString::fromUtf8(readXlsxPart(xlsx, "worksheets", "sheet1.xml")).contains("r=\"B4\""))
        << "the cut text keeps its cell";
    const QString xls = dir.filePath("longo.xls");
    writeXls(sheet, xls);
    QString cut;
    for (const auto& r : sheetRecords(readWorkbookStream(xls)))
        if (r.type == 0x0204 && qFromLittleEndian<quint16>(r.data.constData()) == 3) cut = labelText(r.data);
    // The .xls limit is lower. With the layout labelText reads, 4107 units take 9 + 2 * 4107 =
    // 8223 bytes, and a BIFF8 record holds at most 8224, so one more unit would not fit.
    EXPECT_EQ(cut, QString(4106, u'a') + QChar(0x2026));
}

// A file that cannot be written whole (a full disk) is an error, and the earlier file is kept.
TEST(SpreadsheetWriters, AFullDiskIsAnErrorAndKeepsTheEarlierFile) {
    QTemporaryDir dir;
    SheetData sheet = sample();
    for (int i = 0; i < 200; ++i)
        sheet.rows.push_back({i, QStringLiteral("linha %1").arg(i), i * 1.5, QVariant()});
    for (const auto& writer : kWriters) {
        const QString path = dir.filePath(QStringLiteral("grid.%1").arg(writer.extension));
        ASSERT_TRUE(writeFile(path, "previous"));
        {
            // Lives in its own block so that it is gone before the earlier file is read back.
            FullDisk full;
            EXPECT_THROW(writer.write(sheet, path), SpreadsheetError) << writer.extension;
        }
        EXPECT_EQ(readFile(path), "previous") << writer.extension;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"grid.xls", "grid.xlsx"}));
}

// A row wider than the titles counts too: the .xls writer used to write columns past its last one.
TEST(SpreadsheetWriters, ARowWiderThanTheFormatHoldsIsRefused) {
    QTemporaryDir dir;
    // Each row is one cell over its format's limit: 257 against 256, and 16385 against 16384. The
    // single header is well within it, so only the row's width can cause the refusal.
    const struct {
        Writer write;
        const char* file;
        size_t cells;
        const char* limit;
    } cases[] = {{writeXls, "largo.xls", 257, "256 colunas"},
                 {writeXlsx, "largo.xlsx", 16385, "16.384 colunas"}};
    for (const auto& c : cases) {
        SheetData sheet;
        sheet.headers = {"A"};
        sheet.rows.push_back(std::vector<QVariant>(c.cells, QVariant(1)));
        try {
            c.write(sheet, dir.filePath(c.file));
            ADD_FAILURE() << c.file;
        } catch (const SpreadsheetError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(c.limit)) << error.what();
        }
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(SpreadsheetWriters, AFailedExportLeavesTheExistingFileAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.xls");
    ASSERT_TRUE(writeFile(path, "previous"));
    SheetData tooLong;
    tooLong.headers = {"A"};
    // An .xls sheet holds 65536 rows, so 70000 cannot fit.
    tooLong.rows.resize(70000, {1});
    EXPECT_THROW(writeXls(tooLong, path), SpreadsheetError);
    EXPECT_EQ(readFile(path), "previous");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no partial file left
    // A folder that does not exist is reported with the same exception type as a table that does
    // not fit.
    EXPECT_THROW(writeXlsx(sample(), dir.filePath("no/such/folder/x.xlsx")), SpreadsheetError);
}

TEST(SpreadsheetWriters, AnExistingFileIsReplaced) {
    QTemporaryDir dir;
    for (const auto& writer : kWriters) {
        const QString path = dir.filePath(QStringLiteral("a.%1").arg(writer.extension));
        ASSERT_TRUE(writeFile(path, "previous"));
        writer.write(sample(), path);
        EXPECT_NE(readFile(path), "previous") << writer.extension;
    }
}

}  // namespace
}  // namespace zeldu::ui
