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

QDateTime cellDateTime(const QVariant& cell) {
    return cell.typeId() == QMetaType::QDate ? QDateTime(cell.toDate(), QTime(0, 0)) : cell.toDateTime();
}

CellKind cellKind(const QVariant& cell) {
    if (!cell.isValid() || cell.isNull()) return CellKind::Empty;
    switch (cell.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return CellKind::Number;
        case QMetaType::Bool:
            return CellKind::Boolean;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            return cellDateTime(cell).time() == QTime(0, 0) ? CellKind::Date : CellKind::DateTime;
        default:
            return CellKind::Text;
    }
}

}  // namespace zeldu::ui
