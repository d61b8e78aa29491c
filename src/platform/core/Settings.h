#pragma once
// Settings that must not live in the code or the repository: the database role's pass phrase, the
// design-time server, user and password, PIX credentials. Looked up, in order, in values set by the
// program (tests), the environment (ZELDU_ + upper-case key, "." and "-" as "_"), and the INI file
// named by ZELDU_SETTINGS (by its bytes, which need not be UTF-8) or else ~/.config/zeldu/zeldu.ini
// ([zeldu] section, or "section/key"), read as Qt's settings class reads an INI file (IniText.h).
// A file named by ZELDU_SETTINGS must be there to be read: otherwise reading any setting (but an
// override) throws SettingsFileError, naming the file, where a mistyped name would leave every setting
// at its default without a word. The default file may be missing, but one that is there must be
// readable.
// Values are never logged by this class; callers must not log secret ones either.
#include <QString>
#include <optional>

#include "platform/core/Exception.h"

namespace zeldu {

class SettingsFileError : public Exception {
  public:
    using Exception::Exception;
};

class Settings {
  public:
    static std::optional<QString> value(const QString& key);
    static QString value(const QString& key, const QString& fallback);
    // Overrides for the life of the process (tests and the stand-in host); an empty optional removes it.
    static void set(const QString& key, std::optional<QString> value);
    static void clearOverrides();
    static QString environmentName(const QString& key);
    // SettingsFileError when the settings file cannot be read: what a tool checks before it changes
    // anything, so that the error names the file and nothing is left half done.
    static void checkFile();
};

}  // namespace zeldu
