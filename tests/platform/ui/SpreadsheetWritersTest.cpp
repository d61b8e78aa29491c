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

#include "platform/ui/SpreadsheetWriters.h"

namespace zeldu::ui {
namespace {

SheetData sample() {
    SheetData sheet;
    sheet.headers = {"Código", "Nome", "Valor", "Data"};
    sheet.rows.push_back({1, QStringLiteral("Transportes Ávila"), 1234.5, QDate(2025, 3, 5)});
    sheet.rows.push_back({2, QVariant(), -7.25, QDateTime(QDate(2025, 3, 6), QTime(12, 0))});
    return sheet;
}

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
    quint32 sheetAt = 0;
    for (const auto& r : globals)
        if (r.type == 0x0085) sheetAt = qFromLittleEndian<quint32>(r.data.constData());
    ASSERT_GT(sheetAt, 0u);
    const auto sheet = records(stream, sheetAt);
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
            quint64 bits = qFromLittleEndian<quint64>(r.data.constData() + 6);
            std::memcpy(&v, &bits, 8);
            numbers[{row, col}] = v;
        }
    }
    EXPECT_EQ((texts[{0, 0}]), "Código");
    EXPECT_EQ((texts[{1, 1}]), "Transportes Ávila");
    EXPECT_EQ(texts.count({2, 1}), 0u);  // null stays empty
    EXPECT_DOUBLE_EQ((numbers[{1, 2}]), 1234.5);
    EXPECT_DOUBLE_EQ((numbers[{2, 2}]), -7.25);
    EXPECT_DOUBLE_EQ((numbers[{1, 3}]), 45721.0);  // 05/03/2025 as a spreadsheet date
    EXPECT_DOUBLE_EQ((numbers[{2, 3}]), 45722.5);
}

TEST(XlsxWriter, WritesAWorkbookWithSharedTextsAndNumbers) {
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.xlsx");
    writeXlsx(sample(), path);
    gsf_init();
    GError* error = nullptr;
    GsfInput* input = gsf_input_stdio_new(QFile::encodeName(path).constData(), &error);
    ASSERT_NE(input, nullptr);
    GsfInfile* zip = gsf_infile_zip_new(input, &error);
    g_object_unref(input);
    ASSERT_NE(zip, nullptr);
    GsfInput* xl = gsf_infile_child_by_name(zip, "xl");
    ASSERT_NE(xl, nullptr);
    const QByteArray strings = readMember(GSF_INFILE(xl), "sharedStrings.xml");
    GsfInput* sheets = gsf_infile_child_by_name(GSF_INFILE(xl), "worksheets");
    const QByteArray sheet = readMember(GSF_INFILE(sheets), "sheet1.xml");
    g_object_unref(sheets);
    g_object_unref(xl);
    g_object_unref(zip);
    EXPECT_TRUE(QString::fromUtf8(strings).contains("Transportes Ávila"));
    EXPECT_TRUE(sheet.contains("<v>1234.5</v>"));
    EXPECT_TRUE(sheet.contains("<v>45721</v>"));
}

TEST(SpreadsheetWriters, AFailedExportLeavesTheExistingFileAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.xls");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous");
    old.close();
    SheetData tooLong;
    tooLong.headers = {"A"};
    tooLong.rows.resize(70000, {1});
    EXPECT_THROW(writeXls(tooLong, path), SpreadsheetError);
    QFile check(path);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "previous");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no partial file left
    EXPECT_THROW(writeXlsx(sample(), dir.filePath("no/such/folder/x.xlsx")), SpreadsheetError);
}

TEST(SpreadsheetWriters, AnExistingFileIsReplaced) {
    QTemporaryDir dir;
    for (const char* name : {"a.xls", "a.xlsx"}) {
        const QString path = dir.filePath(name);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous");
        old.close();
        if (QString(name).endsWith("x"))
            writeXlsx(sample(), path);
        else
            writeXls(sample(), path);
        QFile check(path);
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        EXPECT_NE(check.readAll(), "previous") << name;
    }
}

}  // namespace
}  // namespace zeldu::ui
