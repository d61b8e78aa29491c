#include "platform/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <mutex>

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
QString settingsFile() {
    const QByteArray named = qgetenv("ZELDU_SETTINGS");
    if (!named.isEmpty()) return QString::fromLocal8Bit(named);
    return QDir::homePath() + QStringLiteral("/.config/zeldu/zeldu.ini");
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
    const QByteArray env = qgetenv(environmentName(key).toLocal8Bit().constData());
    if (!env.isNull()) return QString::fromLocal8Bit(env);
    const QString file = settingsFile();
    if (QFile::exists(file)) {
        QSettings ini(file, QSettings::IniFormat);
        const QString path = key.contains(u'/') ? key : QStringLiteral("zeldu/") + key;
        if (ini.contains(path)) return ini.value(path).toString();
    }
    return std::nullopt;
}

QString Settings::value(const QString& key, const QString& fallback) { return value(key).value_or(fallback); }

void Settings::set(const QString& key, std::optional<QString> v) {
    std::lock_guard lock(overridesMutex());
    if (v) overrides().insert(key.toLower(), *v);
    else overrides().remove(key.toLower());
}

void Settings::clearOverrides() {
    std::lock_guard lock(overridesMutex());
    overrides().clear();
}

}  // namespace zeldu
