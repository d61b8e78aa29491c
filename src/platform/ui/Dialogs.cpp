/*
 * Keeps the one installed dialog service and works out the captions and file names that dialogs
 * use. The Qt service is created on the first call to instance when nothing has been installed, so
 * a replacement installed earlier keeps it from being built.
 */
#include "platform/ui/Dialogs.h"

#include <QFileInfo>

#include "platform/ui/QtDialogs.h"

namespace zeldu::ui {
namespace {
std::unique_ptr<Dialogs>& installed() {
    static std::unique_ptr<Dialogs> dialogs;
    return dialogs;
}
}  // namespace

Dialogs& Dialogs::instance() {
    auto& dialogs = installed();
    if (!dialogs) dialogs = std::make_unique<QtDialogs>();
    return *dialogs;
}

// Fallback for services that don't override it: the details follow the message after a blank line.
int Dialogs::detailedMessageDlg(const QString& text, const QString& details, MsgDlgType type,
                                MsgDlgButtons buttons, const QString& caption) {
    return messageDlg(details.isEmpty() ? text : text + QStringLiteral("\n\n") + details, type, buttons,
                      caption);
}

// The result is null if no service existed yet. The caller owns the previous service, and
// references obtained from instance die with it. Installing null makes the next instance call
// create a Qt service.
std::unique_ptr<Dialogs> Dialogs::install(std::unique_ptr<Dialogs> dialogs) {
    auto previous = std::move(installed());
    installed() = std::move(dialogs);
    return previous;
}

QString messageDlgCaption(MsgDlgType type) {
    switch (type) {
        case MsgDlgType::Warning:
            return QStringLiteral("Aviso");
        case MsgDlgType::Error:
            return QStringLiteral("Erro");
        case MsgDlgType::Information:
            return QStringLiteral("Informação");
        case MsgDlgType::Confirmation:
            return QStringLiteral("Confirmação");
        case MsgDlgType::Custom:
            break;
    }
    return QString();
}

QString applyDefaultExtension(const QString& fileName, const QString& defaultExt) {
    if (fileName.isEmpty() || defaultExt.isEmpty()) return fileName;
    // Any existing suffix counts, so "report.v2" stays as it is while "report" with "xls" becomes
    // "report.xls".
    if (!QFileInfo(fileName).suffix().isEmpty()) return fileName;
    return fileName + u'.' + defaultExt;
}

QString filterExtension(const QString& filter, int filterIndex) {
    const QStringList parts = filter.split(u'|');
    // Descriptions and patterns alternate, so patterns sit at odd positions: in
    // "Text|*.TXT|Sheet|*.XLS", filter 2 gives (2 - 1) * 2 + 1 = 3, hence "xls".
    const int patternAt = (filterIndex - 1) * 2 + 1;
    if (filterIndex < 1 || patternAt >= parts.size()) return QString();
    // Of several patterns such as "*.htm;*.html" only the first counts.
    QString pattern = parts.at(patternAt).section(u';', 0, 0).trimmed();
    if (!pattern.startsWith(QStringLiteral("*."))) return QString();
    pattern = pattern.mid(2);
    // A wildcard extension such as "*.*" yields nothing to append.
    return pattern.contains(u'*') || pattern.contains(u'?') ? QString() : pattern.toLower();
}

QString dialogFileName(const FileDialogRequest& request, const QString& typed, int filterIndex) {
    // With extensionFromFilter set, defaultExt is not a fallback: under a "*.*" filter the typed
    // name comes back unchanged.
    const QString ext =
        request.extensionFromFilter ? filterExtension(request.filter, filterIndex) : request.defaultExt;
    return applyDefaultExtension(typed, ext);
}

}  // namespace zeldu::ui
