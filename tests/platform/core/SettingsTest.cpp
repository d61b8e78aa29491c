// The settings file is the one its name's bytes name, and it is read as the INI files Qt's settings
// class reads.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

#include "platform/core/IniText.h"
#include "platform/core/Settings.h"
#include "support/ByteNamedFolder.h"
#include "support/Files.h"

using namespace zeldu;

namespace {

// ZELDU_SETTINGS names the file for the scope.
class SettingsFileNamed {
  public:
    // Both members are read before the body overwrites the variable. They are initialised in the
    // order they are declared, whatever the order of this list.
    explicit SettingsFileNamed(const QByteArray& name)
        : before_(qgetenv("ZELDU_SETTINGS")), had_(qEnvironmentVariableIsSet("ZELDU_SETTINGS")) {
        qputenv("ZELDU_SETTINGS", name);
    }
    // A variable that was not set is removed again rather than left empty, so the environment ends
    // up exactly as it was found.
    ~SettingsFileNamed() {
        if (had_)
            qputenv("ZELDU_SETTINGS", before_);
        else
            qunsetenv("ZELDU_SETTINGS");
    }
    // A copy would restore the variable a second time, at the end of its own scope, perhaps over a
    // name set since.
    SettingsFileNamed(const SettingsFileNamed&) = delete;
    SettingsFileNamed& operator=(const SettingsFileNamed&) = delete;

  private:
    QByteArray before_;
    // qgetenv() gives an empty array both for an unset variable and for an empty one; this flag
    // tells them apart.
    bool had_;
};

TEST(Settings, TheFileIsTheOneOfTheBytesNamed) {
    // The byte E9 alone is not valid UTF-8. Decoded to a QString it becomes the replacement
    // character U+FFFD, which is written back as EF BF BD, the name of the second file. With both
    // files present, a name that passed through QString would read "outro arquivo" instead of
    // merely failing.
    const ByteNamedFolder dir;
    ASSERT_TRUE(dir.put("\xe9.ini", "[zeldu]\nteste.origem = o arquivo dado\n"));
    // The name Qt would make of "\xe9.ini".
    ASSERT_TRUE(dir.put("\xef\xbf\xbd.ini", "[zeldu]\nteste.origem = outro arquivo\n"));
    {
        const SettingsFileNamed named(dir.file("\xe9.ini"));
        EXPECT_EQ(Settings::value(QStringLiteral("teste.origem")), QStringLiteral("o arquivo dado"));
    }
}

// A settings file named and missing is refused, naming it, rather than read as one without settings,
// also for a setting the environment gives. The default file may be missing, but one that is there
// and cannot be read is refused too. checkFile() refuses what reading a setting would.
TEST(Settings, AFileNamedThatCannotBeReadIsRefused) {
    const ByteNamedFolder dir;
    // This is the variable that would answer for "teste.ambiente". With it set, the loop shows
    // that the file is checked even when the value would not come from it.
    qputenv("ZELDU_TESTE_AMBIENTE", "do ambiente");
    // Two ways of being unreadable: a name with nothing behind it, and a folder, which exists but
    // has no text to read.
    for (const QByteArray& name : {dir.file("falta\xe9.ini"), dir.path()}) {
        const SettingsFileNamed named(name);
        try {
            Settings::value(QStringLiteral("teste.ambiente"));
            // ADD_FAILURE() does not leave the test, so the other name is still tried and the
            // variable is still removed after the loop.
            ADD_FAILURE() << "no refusal for " << name.toStdString();
        } catch (const SettingsFileError& error) {
            EXPECT_THROW(Settings::checkFile(), SettingsFileError);
            // Only the start of the message is compared, since the reason after the colon differs
            // between a missing file and a folder. Message() carries the name decoded by
            // fromSystemBytes(), while what(), checked next, has to hold the original bytes,
            // including an E9 that plain UTF-8 decoding would lose.
            EXPECT_TRUE(error.Message().startsWith(
                QStringLiteral("Não foi possível ler o arquivo de configurações %1 (ZELDU_SETTINGS): ")
                    .arg(fromSystemBytes(name))))
                << error.Message().toStdString();
            EXPECT_TRUE(QByteArray(error.what()).contains(name)) << "named by its bytes: " << error.what();
        }
    }
    qunsetenv("ZELDU_TESTE_AMBIENTE");
    // An empty ZELDU_SETTINGS counts as no name, so from here on the default file under HOME is
    // the one looked for, even if the test run itself was started with a settings file named.
    const SettingsFileNamed unnamed("");
    const QByteArray home = qgetenv("HOME");
    // HOME points to a folder that does not exist, which keeps the default file of whoever runs
    // the tests out of the result. The old value is put back at the end.
    qputenv("HOME", dir.file("sem-casa"));
    EXPECT_EQ(Settings::value(QStringLiteral("teste.origem")), std::nullopt) << "no default file, no setting";
    EXPECT_NO_THROW(Settings::checkFile());
    const QByteArray defaultFile = dir.file("sem-casa/.config/zeldu/zeldu.ini");
    // mkpath() makes every part of the path a folder, the last one included, so the default file's
    // own name now belongs to a folder.
    ASSERT_TRUE(QDir().mkpath(fromSystemBytes(defaultFile)));
    try {
        Settings::value(QStringLiteral("teste.origem"));
        ADD_FAILURE() << "no refusal for a default file that is a folder";
    } catch (const SettingsFileError& error) {
        // The message has no "(ZELDU_SETTINGS)" here, because the name did not come from that
        // variable.
        EXPECT_EQ(error.Message(),
                  QStringLiteral("Não foi possível ler o arquivo de configurações %1: é uma pasta")
                      .arg(fromSystemBytes(defaultFile)));
    }
    qputenv("HOME", home);
}

// What a settings file holds reads as Qt's settings class reads it from a file of an ASCII name.
TEST(Settings, TheFileIsReadAsQtReadsAnIniFile) {
    QTemporaryDir dir;
    int files = 0;
    // The table holds no expected values: QSettings reads the same file below and its answer is
    // the expected one. As examples of the escapes, \x41b is the single character U+041B because b
    // is a hex digit too, \x1234567 keeps only 4567, and \0101x is octal 101, the letter A,
    // followed by x. No value here has a comma, which QSettings would turn into a list; a later
    // test covers that.
    const struct {
        const char* name;
        QByteArray text;
        const char* key;
    } cases[] = {
        {"a plain value", "[zeldu]\nteste.chave=valor\n", "teste.chave"},
        {"blanks around", "[zeldu]\n  teste.chave   =   dois  espacos  \n", "teste.chave"},
        {"a comment after the value", "[zeldu]\nteste.chave = valor ; um comentario\n", "teste.chave"},
        {"a quoted value keeps its blanks and semicolon", "[zeldu]\nteste.chave = \"  a ; b \"  ; nota\n",
         "teste.chave"},
        {"escapes in quotes", "[zeldu]\nteste.chave = \"a\\tb \\\"c\\\" d\\\\e\"\n", "teste.chave"},
        {"an empty value", "[zeldu]\nteste.chave =\n", "teste.chave"},
        {"comment lines", "; nada\n[zeldu]\n; teste.chave = comentada\nteste.chave = viva\n", "teste.chave"},
        {"the later value wins", "[zeldu]\nteste.chave = 1\n[outra]\nx = 2\n[zeldu]\nteste.chave = 3\n",
         "teste.chave"},
        {"another section", "[zeldu]\nteste.chave = a\n[pix]\nteste.chave = b\n", "pix/teste.chave"},
        {"keys differ by case", "[zeldu]\nTeste.Chave = maiusculas\n", "teste.chave"},
        {"Windows line ends and a byte-order mark", "\xef\xbb\xbf[zeldu]\r\nteste.chave = crlf\r\n",
         "teste.chave"},
        {"letters of UTF-8", "[zeldu]\nteste.chave = S\xc3\xa3o Jo\xc3\xa3o\n", "teste.chave"},
        {"a key missing", "[zeldu]\noutra = x\n", "teste.chave"},
        {"a key outside the section", "teste.chave = fora\n[zeldu]\n", "teste.chave"},
        {"escapes of one letter", "[zeldu]\nteste.chave = a\\a\\b\\f\\v\\?\\'\\n\\r\\t\\\"\\\\z\n",
         "teste.chave"},
        {"a hex escape takes every hex digit after it", "[zeldu]\nteste.chave = a\\x41b \\x00e3o\n",
         "teste.chave"},
        {"a hex escape keeps the last four digits", "[zeldu]\nteste.chave = \\x1234567\n", "teste.chave"},
        {"octal escapes", "[zeldu]\nteste.chave = \\0101x \\08 \\400\n", "teste.chave"},
        {"blanks an escape wrote stay", "[zeldu]\nteste.chave = a\\t \\x20  \n", "teste.chave"},
        {"a backslash at the line end goes on", "[zeldu]\nteste.chave = um \\\n   dois  \nx = 1\n",
         "teste.chave"},
        {"the same over a Windows line end", "[zeldu]\r\nteste.chave = um \\\r\n   dois\r\nx = 1\r\n",
         "teste.chave"},
        {"a continued line's semicolon is a comment", "[zeldu]\nteste.chave = a\\\n;b\nx = 1\n",
         "teste.chave"},
        {"quotes span lines", "[zeldu]\nteste.chave = \"um\n dois\"  \nx = 1\n", "teste.chave"},
        {"quotes span Windows lines", "[zeldu]\r\nteste.chave = \"um\r\ndois\"\r\n", "teste.chave"},
        {"a continued line within quotes", "[zeldu]\nteste.chave = \"um\\\n dois\"\n", "teste.chave"},
        {"blanks after a quoted part stay", "[zeldu]\nteste.chave = \"a\" b  \n", "teste.chave"},
        {"quoted parts join", "[zeldu]\nteste.chave = \"a\"\"b\" c\n", "teste.chave"},
        {"an equals sign in the value", "[zeldu]\nteste.chave = a=b\n", "teste.chave"},
        {"a hash is no comment", "[zeldu]\nteste.chave = a # b\n", "teste.chave"},
        {"two at signs stand for one", "[zeldu]\nteste.chave = @@x\n", "teste.chave"},
        {"two at signs before a type", "[zeldu]\nteste.chave = @@ByteArray(x)\n", "teste.chave"},
        {"an at sign alone", "[zeldu]\nteste.chave = @x\n", "teste.chave"},
        {"a text marked as text", "[zeldu]\nteste.chave = @String(a b)\n", "teste.chave"},
        {"a text mark left open", "[zeldu]\nteste.chave = @String(a b\n", "teste.chave"},
        {"bytes of UTF-8", "[zeldu]\nteste.chave = @ByteArray(S\\xc3\\xa3o)\n", "teste.chave"},
        {"bytes that are no UTF-8", "[zeldu]\nteste.chave = @ByteArray(\\xe9)\n", "teste.chave"},
        {"bytes in quotes", "[zeldu]\nteste.chave = \"@ByteArray(a;b)\"\n", "teste.chave"},
        {"a section named General", "[%General]\nteste.chave = a\n", "General/teste.chave"},
        {"the General section is no section", "[General]\nteste.chave = a\n[zeldu]\n", "teste.chave"},
        // Names are spelled as Qt's class writes them: "%XX" and "%UXXXX" for a character, a backslash
        // for the '/' between groups.
        {"a section's name of escapes", "[ze%6Cdu]\nteste.chave = a\n", "teste.chave"},
        {"a key of escapes", "[zeldu]\ndb_%55ser = b\n", "db_User"},
        {"a key of a wide escape", "[zeldu]\n%U00e7%U00E3o = c\n", "\u00e7\u00e3o"},
        {"a percent sign with no code after it", "[zeldu]\nq% = d\n%zz = e\n%4 = f\n", "q%"},
        {"a percent sign before no hex digits", "[zeldu]\nq% = d\n%zz = e\n%4 = f\n", "%zz"},
        {"a percent sign before one hex digit", "[zeldu]\nq% = d\n%zz = e\n%4 = f\n", "%4"},
        {"a backslash in a key is a group", "[zeldu]\nsub\\k = z\n", "zeldu/sub/k"},
        {"a backslash in a section's name is a group", "[zeldu\\sub]\nk = z\n", "zeldu/sub/k"},
        {"the General section spelled by an escape is a section", "[gener%61l]\nteste.chave = a\n",
         "general/teste.chave"},
        {"an empty section's keys are reached by no name", "[]\nteste.chave = a\n", "/teste.chave"},
        {"nor by their key alone", "[]\nteste.chave = a\n", "teste.chave"},
        {"the same section by two spellings", "[zeldu]\nteste.chave = 1\n[ze%6Cdu]\nteste.chave = 2\n",
         "teste.chave"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file of its own: Qt's class keeps what it read of a name while its size and time stay.
        const QString file = dir.filePath(QStringLiteral("zeldu-%1.ini").arg(++files));
        const SettingsFileNamed named(QFile::encodeName(file));
        ASSERT_TRUE(writeFile(file, c.text));
        const QString key = QString::fromUtf8(c.key);
        // Created only after the file is written, so that it reads the finished text.
        const QSettings qt(file, QSettings::IniFormat);
        // Settings looks up a key without a slash in the "zeldu" section, while QSettings needs
        // the section spelled out. A key with a slash already names its section and goes to both
        // unchanged.
        const QString path = key.contains(u'/') ? key : QStringLiteral("zeldu/") + key;
        // A missing key has to give no value and an empty one an empty text, so contains() is
        // asked first; toString() alone would make the two look the same.
        const std::optional<QString> expected =
            qt.contains(path) ? std::optional<QString>(qt.value(path).toString()) : std::nullopt;
        EXPECT_EQ(Settings::value(key), expected);
    }
}

// Whatever text Qt's settings class writes reads back as that text.
TEST(Settings, WhatQtWritesReadsBack) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("escrito.ini"));
    // The file does not exist yet. The first Settings::value() call comes after the block below
    // has written it, as a named file that is missing would be refused.
    const SettingsFileNamed named(QFile::encodeName(file));
    // The texts are picked for characters that mean something in the file. In
    // "nulo.antes.de.digito" a NUL stands before "12" and the character 01 before "f": if the
    // digits were written plainly after the escapes, they could read back as \012, a line feed,
    // and as \x1f.
    const struct {
        const char* key;
        QString text;
    } texts[] = {
        {"simples", QStringLiteral("valor")},
        {"vazio", QString()},
        {"brancos", QStringLiteral("  antes e depois  ")},
        {"separadores", QStringLiteral("a;b,c=d")},
        {"aspas", QStringLiteral("diz \"sim\" e C:\\dados\\")},
        {"controles", QStringLiteral("linha\nnova\r\ttab\a\b\f\v")},
        {"nulo.antes.de.digito",
         QString(QChar(0)) + QStringLiteral("12") + QChar(0x01) + QStringLiteral("f")},
        {"arroba", QStringLiteral("@inicio")},
        {"duas.arrobas", QStringLiteral("@@inicio")},
        {"parece.bytes", QStringLiteral("@ByteArray(x)")},
        {"letras", QStringLiteral("S\u00e3o Jo\u00e3o \u20ac \U0001F600")},
        {"fim.em.barra", QStringLiteral("C:\\dados\\")},
        // Keys Qt's class writes with escapes.
        {"a b%c", QStringLiteral("chave com espa\u00e7o")},
        {"op\u00e7\u00e3o", QStringLiteral("chave acentuada")},
        {"Maiusculas", QStringLiteral("chave com mai\u00fasculas")},
    };
    // The second value is the four bytes a, NUL, 1 and b. Its literal is split because "\01" would
    // be read as one octal escape, and its length is given because a C string would end at the
    // NUL.
    const struct {
        const char* key;
        QByteArray bytes;
    } byteValues[] = {
        {"bytes.utf8", QByteArray("S\xc3\xa3o ; \x01 \x7f fim")},
        {"bytes.nulo", QByteArray("a\0"
                                  "1b",
                                  4)},
    };
    // Keys of groups within groups, which the file writes under the first group's section.
    const struct {
        const char* key;
        QString text;
    } nested[] = {
        {"zeldu/sub/k", QStringLiteral("dentro de um grupo")},
        {"zeldu/sub/mais/fundo", QStringLiteral("dois grupos abaixo")},
    };
    {
        // The block ends the life of the QSettings object before the file is read through
        // Settings.
        QSettings qt(file, QSettings::IniFormat);
        qt.beginGroup(QStringLiteral("zeldu"));
        for (const auto& t : texts) qt.setValue(QString::fromUtf8(t.key), t.text);
        for (const auto& b : byteValues) qt.setValue(QString::fromLatin1(b.key), b.bytes);
        // The group is closed first because the nested keys carry their own "zeldu/"; inside the
        // group they would land under "zeldu/zeldu/sub".
        qt.endGroup();
        for (const auto& t : nested) qt.setValue(QString::fromUtf8(t.key), t.text);
        // sync() writes the file now, so that status() reports on the writing and not just on the
        // values held in memory.
        qt.sync();
        ASSERT_EQ(qt.status(), QSettings::NoError);
    }
    for (const auto& t : texts) {
        SCOPED_TRACE(t.key);
        EXPECT_EQ(Settings::value(QString::fromUtf8(t.key)), t.text);
    }
    for (const auto& t : nested) {
        SCOPED_TRACE(t.key);
        EXPECT_EQ(Settings::value(QString::fromUtf8(t.key)), t.text);
    }
    for (const auto& b : byteValues) {
        SCOPED_TRACE(b.key);
        // Settings hands out text, so the bytes are compared after decoding them as UTF-8, which
        // both values are valid in.
        EXPECT_EQ(Settings::value(QString::fromLatin1(b.key)), QString::fromUtf8(b.bytes));
    }
}

// Where Qt's settings class would lose what was written, the text is read as written.
TEST(Settings, ACommaAndAnUnknownEscapeAreReadAsWritten) {
    // "written" is the part of a line after the equals sign, passed straight to iniValue() without
    // a file. A comma stays in the text, with the blanks around it, and only the blanks at the end
    // go. A backslash stays when no known escape follows: \d, \z, an \x without hex digits as in
    // "\xml", or nothing at all. Before a semicolon or a comma it is dropped, so "a\;b\,c" gives
    // "a;b,c".
    const struct {
        const char* written;
        const char* value;
    } cases[] = {
        {"a,b", "a,b"},           {"a , b  ", "a , b"},
        {"\"a\", \"b\"", "a, b"}, {"C:\\dados\\zeldu", "C:\\dados\\zeldu"},
        {"\\xml", "\\xml"},       {"fim\\x", "fim\\x"},
        {"fim\\", "fim\\"},       {"a\\;b\\,c", "a;b,c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(iniValue(QString::fromUtf8(c.written)), QString::fromUtf8(c.value));
    }
}

// Of a key given through two sections the value later in the file wins, whichever section sorts later
// (Qt's class would take the later section in sorted order).
TEST(Settings, OfAKeyGivenInTwoSectionsTheLaterInTheFileWins) {
    // The backslash separates groups, so "k" under [zeldu\sub] and "sub\k" under [zeldu] are both
    // the key zeldu/sub/k. The two cases hold the same sections in opposite order; a reader that
    // went by sorted section names would give the same answer to both and fail one of them.
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"[zeldu\\sub]\nk = dentro\n[zeldu]\nsub\\k = fora\n", "fora"},
        {"[zeldu]\nsub\\k = fora\n[zeldu\\sub]\nk = dentro\n", "dentro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The result is keyed by the full path with slashes, section included, whichever way the
        // file spelled it.
        EXPECT_EQ(iniValues(QString::fromUtf8(c.text)).value(QStringLiteral("zeldu/sub/k")),
                  QString::fromUtf8(c.value));
    }
}

}  // namespace
