#pragma once
// What the word-search dialogs (F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobalXE) decide,
// without a widget: the caller's statement wrapped so that one filter line and one order line can be
// replaced, the filter built from a column of the result, an operator and the typed value, the
// title-click order, and the value handed back for the chosen row. Tests drive it without a
// QApplication.
//
// The typed value never becomes SQL text: it is bound as the text parameter :VALOR_PESQUISA, and the
// column name is always one of the result's own field names, in double quotes.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/db/TQuery.h"
#include "platform/db/Variant.h"

namespace zeldu::forms {

// How a search dialog opens: pgWordSearch with its search bar, pgSingle as a plain pick list.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// The case buttons of the search bar: RadioMaiuscula, RadioMinuscula, RadioIdentico.
enum class LetterCase { Upper, Lower, AsTyped };

// The text with only its ASCII letters turned to capitals (Upper) or small letters (Lower); an
// accented letter stays as typed.
QString asciiLetterCase(const QString& text, LetterCase letterCase);

// Refuses a result column outside the result (a caller's mistake, never the person's).
void checkResultField(int resultField, int columnCount);

// The comparison part of a filter line and the value its parameter takes.
struct TPredicado {
    QString Comparacao;  // "LIKE :VALOR_PESQUISA", "<= :VALOR_PESQUISA"
    QString Valor;
};

class SearchDialogLogic {
  public:
    SearchDialogLogic(const QString& queryName, const QString& databaseName);
    virtual ~SearchDialogLogic() = default;

    TQuery Query;

    // The name of the filter's parameter.
    static const QString kParameter;
    // The text shown when a filter cannot run as asked (a number compared with a text that is none).
    static const QString kFilterError;

    // Replaces the statement by the caller's one wrapped (with the first order line when orderField is
    // not empty) and opens it; a failing statement raises to the caller.
    void openWrapped(const QString& sql, const QString& orderField);
    // The result's column names, in order.
    QStringList columnNames() const;

    // The comparison for an operator ("Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=",
    // "<>") and the value the parameter takes for the typed text (trimmed). An unknown operator raises.
    static TPredicado Predicado(const QString& operador, const QString& valor);

    // Replaces the filter line and reopens the query. A filter that compares a number column with a
    // text that is not a number shows kFilterError and changes nothing (false). A database error puts
    // the previous statement and rows back and raises.
    bool search(const QString& column, const QString& operador, const QString& typed, LetterCase letterCase);
    // Replaces the order line by the field, ascending, keeping the filter; on a database error the
    // previous statement and rows come back and the error raises.
    void sortBy(const QString& fieldName);

    // Column resultField (from 1) of the current row; Null when the result has no row.
    Variant resultValue(int resultField) const;

  private:
    // Runs a change of the statement that ends by opening it; on failure restores what was there.
    void changeKeepingRowsOnFailure(const std::function<void()>& change);
    bool refusedAsNotANumber(const TField& field, const QString& operador, const QString& valor,
                             LetterCase letterCase);
};

}  // namespace zeldu::forms
