#include "platform/ui/SpreadsheetFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zeldu::ui {

QString temporaryNameBeside(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.absoluteDir().filePath(QStringLiteral(".%1.partial").arg(info.fileName()));
}

void replaceWithTemporary(const QString& temporary, const QString& fileName) {
    if (QFile::exists(fileName) && !QFile::remove(fileName)) {
        QFile::remove(temporary);
        throw SpreadsheetError(QStringLiteral("Não foi possível substituir o arquivo %1").arg(fileName));
    }
    if (!QFile::rename(temporary, fileName)) {
        QFile::remove(temporary);
        throw SpreadsheetError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(fileName));
    }
}

double spreadsheetDate(const QDateTime& value) {
    static const QDate epoch(1899, 12, 30);
    const double days = epoch.daysTo(value.date());
    return days + value.time().msecsSinceStartOfDay() / 86400000.0;
}

}  // namespace zeldu::ui
