#include "platform/hostwin/Controls.h"

#include <QRegularExpression>

#include "platform/db/TField.h"

namespace zeldu::hostwin {

QStringList TMemo::Lines() const {
    if (text_.isEmpty()) return {};
    static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text_.split(kBreak);
    // A break at the very end closes the last line; it does not open an empty one.
    if (text_.endsWith(u'\n') || text_.endsWith(u'\r')) lines.removeLast();
    return lines;
}

void TMemo::DeleteLine(int index) {
    QStringList lines = Lines();
    if (index < 0 || index >= lines.size()) return;
    lines.removeAt(index);
    SetLines(lines);
}

QString TDBMemo::Text() const {
    if (!DataSet || !DataSet->Active()) return {};
    TField* field = DataSet->FindField(DataField);
    return field ? field->AsString() : QString();
}

}  // namespace zeldu::hostwin
