#include "platform/core/Settings.h"

#include <QDir>
#include <QHash>
#include <mutex>

#include "platform/core/IniText.h"
#include "platform/core/SystemBytes.h"
#include "platform/core/SystemFiles.h"
#include "platform/core/WholeFile.h"

namespace zeldu {
namespace {
std::mutex& overridesMutex() {
    static std::mutex m;
    return m;
}
QHash<QString, QString>& overrides() {
    static QHash<QString, QString> map;
    return map;
}

// The file's name as the system gave it: a name that is not UTF-8 names that file, not another.
QString namedSettingsFile() { return fromSystemBytes(qgetenv("ZELDU_SETTINGS")); }

QString defaultSettingsFile() {
    const QByteArray home = qgetenv("HOME");
    return (home.isEmpty() ? QDir::homePath() : fromSystemBytes(home)) +
           QStringLiteral("/.config/zeldu/zeldu.ini");
}

// The settings file's text; empty when there is no default file.
QString settingsText() {
    const QString named = namedSettingsFile();
    const QString file = named.isEmpty() ? defaultSettingsFile() : named;
    if (named.isEmpty() && !pathExists(file)) return {};
    try {
        return fromSystemBytes(readWholeFile(file));
    } catch (const FileReadError& error) {
        throw SettingsFileError(QStringLiteral("Não foi possível ler o arquivo de configurações %1%2: %3")
                                    .arg(file,
                                         named.isEmpty() ? QString() : QStringLiteral(" (ZELDU_SETTINGS)"),
                                         error.reason()));
    }
}

// A key as Qt's settings class looks it up: no '/' at its ends and none doubled.
QString normalizedKey(const QString& key) { return key.split(u'/', Qt::SkipEmptyParts).join(u'/'); }

// The settings file's value, the file read by its name's bytes (Qt's settings class would open the file
// its UTF-8 names).
std::optional<QString> fileValue(QString text, const QString& key) {
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const QHash<QString, QString> values = iniValues(text);
    const auto value =
        values.constFind(key.contains(u'/') ? normalizedKey(key) : QStringLiteral("zeldu/") + key);
    if (value == values.constEnd()) return std::nullopt;
    return *value;
}

}  // namespace

QString Settings::environmentName(const QString& key) {
    QString name = QStringLiteral("ZELDU_") + key.toUpper();
    name.replace(u'.', u'_').replace(u'-', u'_').replace(u'/', u'_');
    return name;
}

std::optional<QString> Settings::value(const QString& key) {
    {
        std::lock_guard lock(overridesMutex());
        const auto it = overrides().constFind(key.toLower());
        if (it != overrides().constEnd()) return *it;
    }
    // Read first: a named file that is missing is refused even where the environment holds the value.
    const QString text = settingsText();
    const QByteArray env = qgetenv(environmentName(key).toLocal8Bit().constData());
    if (!env.isNull()) return QString::fromLocal8Bit(env);
    return fileValue(text, key);
}

QString Settings::value(const QString& key, const QString& fallback) { return value(key).value_or(fallback); }

void Settings::checkFile() { settingsText(); }

void Settings::set(const QString& key, std::optional<QString> v) {
    std::lock_guard lock(overridesMutex());
    if (v)
        overrides().insert(key.toLower(), *v);
    else
        overrides().remove(key.toLower());
}

void Settings::clearOverrides() {
    std::lock_guard lock(overridesMutex());
    overrides().clear();
}

}  // namespace zeldu
