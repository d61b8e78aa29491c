#include "platform/core/Settings.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <mutex>

#include "platform/core/SystemBytes.h"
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
QString settingsFile() {
    const QByteArray named = qgetenv("ZELDU_SETTINGS");
    if (!named.isEmpty()) return fromSystemBytes(named);
    const QByteArray home = qgetenv("HOME");
    return (home.isEmpty() ? QDir::homePath() : fromSystemBytes(home)) +
           QStringLiteral("/.config/zeldu/zeldu.ini");
}

QChar unescaped(QChar c) {
    switch (c.unicode()) {
        case u'n':
            return u'\n';
        case u't':
            return u'\t';
        case u'r':
            return u'\r';
        default:
            return c;
    }
}

// A value as the INI format writes it: blanks around it dropped, a ';' outside double quotes starting
// a comment, and within quotes or outside them a backslash escaping the character after it ("\n",
// "\t", "\r", "\"", "\\", "\;"). A backslash before any other character stays, as in a Windows path.
QString iniValue(QStringView text) {
    text = text.trimmed();
    QString value;
    qsizetype kept = 0;  // the value up to its last character that is not a blank outside quotes
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u';' && !quoted) {
            break;
        } else if (c == u'\\' && i + 1 < text.size() && QStringView(u"ntr\"\\;,'").contains(text[i + 1])) {
            value += unescaped(text[++i]);
        } else {
            value += c;
            if (!quoted && c.isSpace()) continue;
        }
        kept = value.size();
    }
    return value.left(kept);
}

// The values of an INI file by "section/key" ("key" alone in [General] and before any section). A later
// value of a key replaces an earlier one; a line that is no section and no "key=value" is skipped.
QHash<QString, QString> iniValues(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QHash<QString, QString> values;
    QString section;
    for (const QString& line : text.split(lineBreak)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';')) continue;
        if (trimmed.startsWith(u'[')) {
            section = trimmed.mid(1).section(u']', 0, 0).trimmed();
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) section.clear();
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        const QString key = trimmed.left(equals).trimmed();
        if (equals <= 0 || key.isEmpty()) continue;
        values.insert(section.isEmpty() ? key : section + u'/' + key,
                      iniValue(QStringView(trimmed).mid(equals + 1)));
    }
    return values;
}

// The settings file, read by its name's bytes (Qt's settings class would open the file its UTF-8 names);
// a file that cannot be read holds no setting.
std::optional<QString> fileValue(const QString& key) {
    QString text;
    try {
        text = fromSystemBytes(readWholeFile(settingsFile()));
    } catch (const FileReadError&) {
        return std::nullopt;
    }
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const QHash<QString, QString> values = iniValues(text);
    const auto value = values.constFind(key.contains(u'/') ? key : QStringLiteral("zeldu/") + key);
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
    const QByteArray env = qgetenv(environmentName(key).toLocal8Bit().constData());
    if (!env.isNull()) return QString::fromLocal8Bit(env);
    return fileValue(key);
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
