/*
 * Keeps the dialog's query as the caller's statement wrapped in an outer SELECT, followed by two
 * marker lines that show where the filter and the order go. A search replaces the lines between
 * the markers and binds the value, while a sort replaces what follows the order marker. Both run
 * through changeKeepingRowsOnFailure, which puts back the text, the value and the rows before
 * passing the error on. openWrapped must come first, since searching relies on its markers and on
 * the fields of the open query.
 */
#include "common/forms/SearchDialogLogic.h"

#include <optional>

#include "common/U_ZELDU.h"
#include "common/forms/CliqueTitulo.h"
#include "common/forms/HourglassCursor.h"
#include "platform/db/DBErrors.h"
#include "platform/oracle/Connection.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::forms {

// The name stands in the filter text and is also used to set and save the value, so it is kept in
// one place.
const QString SearchDialogLogic::kParameter = QStringLiteral("VALOR_PESQUISA");
const QString SearchDialogLogic::kFilterError = QStringLiteral("Erro no filtro!");

namespace {

// The last match counts because the caller's own statement may contain the same marker; the
// wrapper's markers come after it.
int lastLineContaining(const TStrings& lines, const QString& text) {
    int found = -1;
    for (int i = 0; i < lines.Count(); ++i)
        if (lines[i].contains(text)) found = i;
    return found;
}

// Has to agree with asciiLetterCase, which changes the value: Upper("NOME") is compared with ANA,
// not with Ana.
QString columnExpression(const QString& fieldName, LetterCase letterCase) {
    switch (letterCase) {
        case LetterCase::Upper:
            return QStringLiteral("Upper(%1)").arg(quotedFieldName(fieldName));
        case LetterCase::Lower:
            return QStringLiteral("Lower(%1)").arg(quotedFieldName(fieldName));
        case LetterCase::AsTyped:
            break;
    }
    return quotedFieldName(fieldName);
}

// These are the operators that Predicado turns into LIKE; a new one of that kind must be added in
// both places.
bool isLikeOperator(const QString& operador) {
    return operador == QLatin1String("Iniciado") || operador == QLatin1String("Finalizado") ||
           operador == QLatin1String("Contendo");
}

// Whether the session converts the text to a number, as it would in the filter itself.
bool databaseTakesAsNumber(const QString& databaseName, const QString& valor) {
    TQuery probe;
    probe.SetDatabaseName(databaseName);
    // Asks the database because TO_NUMBER follows the session's decimal sign: "1,5" is a number in
    // one session and not in another.
    probe.SQL().Add(QStringLiteral("SELECT TO_NUMBER(:VALOR) VALOR FROM DUAL"));
    probe.ParamByName(QStringLiteral("VALOR")).SetAsString(valor);
    try {
        probe.Open();
    } catch (const oracle::OracleError& error) {
        // 1722 is Oracle's "invalid number". Any other error says nothing about the text and goes
        // to the caller.
        if (error.code() == 1722) return false;
        throw;
    }
    return true;
}

}  // namespace

// Only the letters A to Z change, so "São" in upper case becomes "SãO".
QString asciiLetterCase(const QString& text, LetterCase letterCase) {
    QString out = text;
    for (QChar& c : out) {
        if (letterCase == LetterCase::Upper && c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
        if (letterCase == LetterCase::Lower && c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    }
    return out;
}

SearchDialogLogic::SearchDialogLogic(const QString& queryName, const QString& databaseName) : Query(queryName) {
    Query.SetDatabaseName(databaseName);
}

void SearchDialogLogic::openWrapped(const QString& sql, const QString& orderField) {
    Query.Close();
    // The outer SELECT lets a filter or an order be added by column name, whatever conditions or
    // grouping the caller's statement already has.
    QStringList lines = {QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), kClausulaWhere, kClausulaOrderBy};
    if (!orderField.isEmpty()) lines << QStringLiteral("ORDER BY ") + quotedFieldName(orderField.trimmed());
    Query.SQL().Assign(lines);
    Query.Open();
}

QStringList SearchDialogLogic::columnNames() const {
    QStringList names;
    for (const TField* field : Query.Fields()) names << field->FieldName();
    return names;
}

// Gives the comparison as SQL text and the value apart from it, to be bound: " ana " with
// "Contendo" becomes LIKE :VALOR_PESQUISA and %ana%, and "10" with ">=" becomes >= :VALOR_PESQUISA
// and 10.
TPredicado SearchDialogLogic::Predicado(const QString& operador, const QString& valor) {
    const QString parameter = u':' + kParameter;
    const QString value = valor.trimmed();
    if (operador == QLatin1String("Contendo"))
        return {QStringLiteral("LIKE ") + parameter, u'%' + value + u'%'};
    if (operador == QLatin1String("Iniciado")) return {QStringLiteral("LIKE ") + parameter, value + u'%'};
    if (operador == QLatin1String("Finalizado")) return {QStringLiteral("LIKE ") + parameter, u'%' + value};
    // The operator goes into the statement as text, so only these exact strings are let through;
    // anything else, an empty one included, raises below.
    for (const char* comparison : {"=", "<", "<=", ">", ">=", "<>"})
        if (operador == QLatin1String(comparison)) return {operador + u' ' + parameter, value};
    throw EZeldu(QStringLiteral("Operador de pesquisa desconhecido: \"%1\".").arg(operador));
}

bool SearchDialogLogic::refusedAsNotANumber(const TField& field, const QString& operador, const QString& valor,
                                            LetterCase letterCase) {
    // Upper and Lower turn the column into text, and LIKE compares texts: only a bare number column
    // compared with "=", "<"... converts the value to a number.
    if (letterCase != LetterCase::AsTyped || isLikeOperator(operador) || field.DataType() != TFieldType::ftFloat)
        return false;
    // The value has already been trimmed by Predicado, so the test sees the same text that would
    // be bound.
    if (databaseTakesAsNumber(Query.DatabaseName(), valor)) return false;
    ui::Dialogs::instance().messageDlg(kFilterError, ui::MsgDlgType::Error, ui::mbOK);
    return true;
}

bool SearchDialogLogic::search(const QString& column, const QString& operador, const QString& typed,
                               LetterCase letterCase) {
    // The column must be one of the result's own; its name is taken from the field, never as typed.
    const TField& field = Query.FieldByName(column);
    const TPredicado predicado = Predicado(operador, asciiLetterCase(typed, letterCase));
    if (refusedAsNotANumber(field, operador, predicado.Valor, letterCase)) return false;
    // Starts after the number test, so the hourglass does not cover its message.
    HourglassCursor hourglass;
    changeKeepingRowsOnFailure([&] {
        TStrings& sql = Query.SQL();
        const int where = lastLineContaining(sql, kClausulaWhere);
        const int order = lastLineContaining(sql, kClausulaOrderBy);
        // The old marker and filter go; the order line stays.
        for (int line = where; line < order; ++line) sql.Delete(where);
        sql.Insert(where, kClausulaWhere);
        sql.Insert(where + 1, QStringLiteral("WHERE %1 %2")
                                  .arg(columnExpression(field.FieldName(), letterCase), predicado.Comparacao));
        // The parameter comes from the filter line just inserted, so its value is set after the
        // insert and before Open.
        Query.ParamByName(kParameter).SetAsString(predicado.Valor);
        Query.Open();
    });
    return true;
}

// CliqueTitulo cuts the text from the order marker down, so the current filter line stays.
void SearchDialogLogic::sortBy(const QString& fieldName) {
    changeKeepingRowsOnFailure([&] { CliqueTitulo(Query, fieldName); });
}

void SearchDialogLogic::changeKeepingRowsOnFailure(const std::function<void()>& change) {
    const QStringList lines = Query.SQL().Lines();
    TParam* parameter = Query.Params().FindParam(kParameter);
    // Copied as text before the change, which may replace the parameter; empty when no search has
    // bound a value yet.
    const std::optional<QString> value =
        parameter && parameter->Assigned() ? std::optional(parameter->AsString()) : std::nullopt;
    try {
        change();
    } catch (...) {
        // The text goes back before the value, because the parameter belongs to the text.
        Query.SQL().Assign(lines);
        if (value) Query.ParamByName(kParameter).SetAsString(*value);
        try {
            Query.Open();
        } catch (...) {
            // The rows as they were cannot come back; the error that matters is the first one.
        }
        // The inner handler has ended by now, so this rethrows the error of the change and not one
        // from the reopening.
        throw;
    }
}

// Columns count from 1: with three columns, 1 to 3 pass and 0 or 4 raise.
void checkResultField(int resultField, int columnCount) {
    if (resultField < 1 || resultField > columnCount)
        throw EZeldu(QStringLiteral("A pesquisa não tem a coluna %1 (o resultado tem %2 colunas).")
                         .arg(resultField)
                         .arg(columnCount));
}

Variant SearchDialogLogic::resultValue(int resultField) const {
    // Checked before the index is used; column 3 is then read from position 2 of the current row.
    checkResultField(resultField, Query.FieldCount());
    return Query.Fields()[resultField - 1]->Value();
}

}  // namespace zeldu::forms
