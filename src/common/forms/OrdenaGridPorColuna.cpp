/*
 * Sorts a grid's query by cutting its text at the condition and the order, putting it together
 * again with the clicked column, and reopening it. The direction is not stored anywhere: it is
 * read back from the text the last sort wrote. Text and parameter values are saved first, so both
 * can be put back when the new text fails.
 */
#include "common/forms/OrdenaGridPorColuna.h"

#include <vector>

#include "common/forms/CliqueTitulo.h"
#include "common/forms/HourglassCursor.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

namespace zeldu {

namespace {

// The trailing SQL comment is part of the text looked for at the next click, so changing it here
// changes how the direction is recognised.
const QString kAscending = QStringLiteral(" ASC /* ORDER ASC */");
const QString kDescending = QStringLiteral(" DESC /* ORDER DESC */");

QString sortedText(const QString& text, const QString& fieldName) {
    const QString lower = text.toLower();
    // The text's final line break belongs neither to the condition nor to the order.
    const qsizetype end = text.endsWith(QLatin1String("\r\n")) ? text.size() - 2 : text.size();
    const qsizetype where = lower.indexOf(QLatin1String("where"));
    const qsizetype order = lower.indexOf(QLatin1String("order by"));
    QString rebuilt = text.left(where >= 0 ? where : (order >= 0 ? order : text.size()));
    if (where >= 0) {
        // Skips the five letters of "where" and the one character after it; the condition then
        // runs to the order, or to the end when no order follows.
        const qsizetype conditionStart = where + 6;
        const qsizetype conditionEnd = order > where ? order : end;
        rebuilt += QStringLiteral(" where ") + text.mid(conditionStart, conditionEnd - conditionStart).trimmed();
    }
    const QString orderPart = order >= 0 ? text.mid(order + 9, end - order - 9) : QString();
    const QString quoted = quotedFieldName(fieldName);
    // After a sort by NOME the text holds order by "NOME" ASC and its mark, so the next click
    // finds it and takes DESC; after that the search fails and ASC returns.
    const QString direction =
        text.contains(QStringLiteral(" order by ") + quoted + kAscending) ? kDescending : kAscending;
    if (orderPart.trimmed() != quoted) rebuilt += QStringLiteral(" order by ") + quoted + direction;
    return rebuilt;
}

// A text that splits badly may drop a parameter; its value must come back with the old text.
struct SavedParameter {
    QString name;
    Variant value;
};

std::vector<SavedParameter> saveParameters(TParams& params) {
    std::vector<SavedParameter> saved;
    for (int i = 0; i < params.Count(); ++i)
        if (params[i].Assigned()) saved.push_back({params[i].Name(), params[i].Value()});
    return saved;
}

void restoreParameters(TParams& params, const std::vector<SavedParameter>& saved) {
    for (const SavedParameter& parameter : saved)
        if (TParam* param = params.FindParam(parameter.name)) param->SetValue(parameter.value);
}

}  // namespace

void OrdenaGridPorColuna(TQuery& query, const QString& fieldName) {
    HourglassCursor hourglass;
    const QString before = query.SQL().Text();
    const std::vector<SavedParameter> parameters = saveParameters(query.Params());
    try {
        query.SQL().SetText(sortedText(before, fieldName));
        // The values must be back before Open, which runs the statement with them.
        restoreParameters(query.Params(), parameters);
        query.Close();
        query.Open();
    } catch (...) {
        // The error ends here: the caller gets no exception, only the person sees the message.
        ui::Dialogs::instance().messageDlg(QStringLiteral("Erro no filtro!"), ui::MsgDlgType::Error, ui::mbOK);
        query.SQL().SetText(before);
        restoreParameters(query.Params(), parameters);
        try {
            query.Close();
            query.Open();
        } catch (...) {
            // The message is shown; the grid stays empty until the next search.
        }
    }
}

void OrdenaGridPorColuna(ui::TDBGridBase& grid, const ui::TColumn& column) {
    if (TQuery* query = queryOfGrid(grid)) OrdenaGridPorColuna(*query, column.FieldName);
}

}  // namespace zeldu
