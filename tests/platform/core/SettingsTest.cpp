// The settings file is the one its name's bytes name, and it is read as the INI files Qt's settings
// class reads.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <optional>

#include "platform/core/Settings.h"
#include "support/ByteNamedFolder.h"
#include "support/Files.h"

using namespace zeldu;

namespace {

// ZELDU_SETTINGS names the file for the scope.
class SettingsFileNamed {
  public:
    explicit SettingsFileNamed(const QByteArray& name)
        : before_(qgetenv("ZELDU_SETTINGS")), had_(qEnvironmentVariableIsSet("ZELDU_SETTINGS")) {
        qputenv("ZELDU_SETTINGS", name);
    }
    ~SettingsFileNamed() {
        if (had_)
            qputenv("ZELDU_SETTINGS", before_);
        else
            qunsetenv("ZELDU_SETTINGS");
    }
    SettingsFileNamed(const SettingsFileNamed&) = delete;
    SettingsFileNamed& operator=(const SettingsFileNamed&) = delete;

  private:
    QByteArray before_;
    bool had_;
};

TEST(Settings, TheFileIsTheOneOfTheBytesNamed) {
    const ByteNamedFolder dir;
    ASSERT_TRUE(dir.put("\xe9.ini", "[zeldu]\nteste.origem = o arquivo dado\n"));
    // The name Qt would make of "\xe9.ini".
    ASSERT_TRUE(dir.put("\xef\xbf\xbd.ini", "[zeldu]\nteste.origem = outro arquivo\n"));
    {
        const SettingsFileNamed named(dir.file("\xe9.ini"));
        EXPECT_EQ(Settings::value(QStringLiteral("teste.origem")), QStringLiteral("o arquivo dado"));
    }
    {
        const SettingsFileNamed named(dir.file("falta.ini"));
        EXPECT_EQ(Settings::value(QStringLiteral("teste.origem")), std::nullopt) << "no file, no setting";
    }
}

// What a settings file holds reads as Qt's settings class reads it from a file of an ASCII name.
TEST(Settings, TheFileIsReadAsQtReadsAnIniFile) {
    QTemporaryDir dir;
    int files = 0;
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file of its own: Qt's class keeps what it read of a name while its size and time stay.
        const QString file = dir.filePath(QStringLiteral("zeldu-%1.ini").arg(++files));
        const SettingsFileNamed named(QFile::encodeName(file));
        ASSERT_TRUE(writeFile(file, c.text));
        const QString key = QString::fromLatin1(c.key);
        const QSettings qt(file, QSettings::IniFormat);
        const QString path = key.contains(u'/') ? key : QStringLiteral("zeldu/") + key;
        const std::optional<QString> expected =
            qt.contains(path) ? std::optional<QString>(qt.value(path).toString()) : std::nullopt;
        EXPECT_EQ(Settings::value(key), expected);
    }
}

}  // namespace
