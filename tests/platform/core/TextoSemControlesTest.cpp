// How texts read from files and statements are shown: on forms without their control characters,
// in messages with each of them as an escape.
#include <gtest/gtest.h>

#include "platform/core/TextoSemControles.h"

namespace zeldu {
namespace {

TEST(ControlesVisiveis, EachControlOrDirectionCharacterBecomesAnEscape) {
    const struct {
        QString texto;
        QString mostrado;
    } casos[] = {
        {"SELECT 1 FROM DUAL", "SELECT 1 FROM DUAL"},
        {QString("0X") + QChar(u'\0') + "1", "0X\\x001"},
        {"a\x1b[31mb", "a\\x1b[31mb"},
        {"linha\r\nseguinte\tcoluna", "linha\\r\\nseguinte\\tcoluna"},
        {QString("\x7f") + QChar(0x85) + QChar(0x9f), "\\x7f\\x85\\x9f"},
        {QString("abc") + QChar(0x202E) + "fed" + QChar(0x2066) + QChar(0x2028),
         "abc\\u202efed\\u2066\\u2028"},
        // Accented letters, right-to-left letters and backslashes are text, shown as they are.
        {QString::fromUtf8("São João \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d C:\\x"),
         QString::fromUtf8("São João \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d C:\\x")},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(ControlesVisiveis(caso.texto), caso.mostrado) << caso.mostrado.toStdString();
        // What a message shows is the same on a second pass: nothing in it is a control any more.
        EXPECT_EQ(ControlesVisiveis(caso.mostrado), caso.mostrado);
    }
}

// A value a message quotes is shown whole when short and by its start and length when long, with no
// character cut in half at the start's end.
TEST(ValorCitado, ShortValuesWholeLongOnesByTheirStart) {
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");  // two UTF-16 units
    const struct {
        QString valor;
        QString trecho;
        QString citado;
    } casos[] = {
        {"12A45", "12A45", "\"12A45\""},
        {QString("1\x1b[31mA") + QChar(u'\0'), "1\\x1b[31mA\\x00", "\"1\\x1b[31mA\\x00\""},
        {QString(40, u'9'), QString(40, u'9'), "\"" + QString(40, u'9') + "\""},
        {QString(41, u'9'), QString(40, u'9') + "... (41 caracteres)",
         "\"" + QString(40, u'9') + "...\" (41 caracteres)"},
        // An emoji is one character, counted as one and never cut in two; a letter and its combining
        // accent are two.
        {QString(39, u'9') + emoji, QString(39, u'9') + emoji, "\"" + QString(39, u'9') + emoji + "\""},
        {QString(39, u'9') + emoji + "x", QString(39, u'9') + emoji + "... (41 caracteres)",
         "\"" + QString(39, u'9') + emoji + "...\" (41 caracteres)"},
        {emoji.repeated(41), emoji.repeated(40) + "... (41 caracteres)",
         "\"" + emoji.repeated(40) + "...\" (41 caracteres)"},
        {QStringLiteral("e\u0301").repeated(21),
         QStringLiteral("e\u0301").repeated(20) + "... (42 caracteres)",
         "\"" + QStringLiteral("e\u0301").repeated(20) + "...\" (42 caracteres)"},
        {QString(39, u'\x1b') + "ab", QString("\\x1b").repeated(39) + "a... (41 caracteres)",
         "\"" + QString("\\x1b").repeated(39) + "a...\" (41 caracteres)"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(TrechoVisivel(caso.valor), caso.trecho) << caso.trecho.toStdString();
        EXPECT_EQ(ValorCitado(caso.valor), caso.citado) << caso.citado.toStdString();
    }
}

// What a message quotes of a text from outside cannot break its line, hide a part of itself or turn it
// around, nor stretch the line without end.
TEST(TrechoVisivel, ShowsControlsAsEscapesAndStopsAtItsBound) {
    const struct {
        QString texto;
        qsizetype maximo;
        const char* visivel;
    } casos[] = {
        {QStringLiteral("a\tb\r\nc\u0000d\u007Fe\u0085f"), 100, R"(a\tb\r\nc\x00d\x7fe\x85f)"},
        {QStringLiteral("pago\u202eovag\u202c \u2066x\u2069\u2028y"), 100,
         R"(pago\u202eovag\u202c \u2066x\u2069\u2028y)"},
        {QStringLiteral("Operação concluída"), 100, "Operação concluída"},
        {QStringLiteral("abcdef"), 4, "abcd... (6 caracteres)"},
        // A character outside the basic plane is never cut in two.
        {QStringLiteral("abc\U0001F600d"), 3, "abc... (5 caracteres)"},
        {QStringLiteral("abc\U0001F600d"), 4, "abc\U0001F600... (5 caracteres)"},
        {QStringLiteral("abc\U0001F600d"), 5, "abc\U0001F600d"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TrechoVisivel(caso.texto, caso.maximo), QString::fromUtf8(caso.visivel)) << caso.visivel;
}

}  // namespace
}  // namespace zeldu
