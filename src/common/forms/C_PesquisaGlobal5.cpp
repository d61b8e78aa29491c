/*
 * Describes three search dialogs as data and hands each description to the shared SearchDialog
 * constructor. variant5 fills in the common settings and takes the names and the connection as
 * arguments; variant2 starts from its result and overrides what differs. Each finished description
 * is a function-local static, built once on the first call.
 */
#include "common/forms/C_PesquisaGlobal5.h"

#include "common/U_ZELDU.h"

namespace zeldu::forms {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

namespace {

// The dialogs are built while the library loads, possibly before this file's own statics: each
// variant is made on first use.

SearchDialogVariant variant5(const QString& objectName, const QString& queryName, const QString& databaseName) {
    SearchDialogVariant v;
    v.objectName = objectName;
    v.size = QSize(540, 438);
    // The order matters: callers choose an operator by its position counted from 1, so 1 is
    // "Iniciado" and 3 is "Contendo". Inserting or moving an entry changes what existing calls ask
    // for.
    v.operators = {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                   QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
                   QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
    v.searchButtonName = QStringLiteral("B_Localiza");
    v.searchButtonCaption = QStringLiteral("&Localizar");
    v.searchButtonHint = QStringLiteral("Localiza um registro");
    v.pesquisar1Caption = QStringLiteral("&Localizar");
    v.localizar1Caption = QStringLiteral("Localizar");
    v.queryName = queryName;
    v.databaseName = databaseName;
    return v;
}

const SearchDialogVariant& pesquisaGlobal5() {
    static const SearchDialogVariant v =
        variant5(QStringLiteral("F_PesquisaGlobal5"), QStringLiteral("Query"), QString(kDataBase));
    return v;
}

// Its statement runs through a connection of another data module of the application.
const SearchDialogVariant& pesquisaGlobalXE() {
    static const SearchDialogVariant v =
        variant5(QStringLiteral("F_PesquisaGlobalXE"), QStringLiteral("query"), QStringLiteral("DBXConnection"));
    return v;
}

// TF_PesquisaGlobal2 by its differences from TF_PesquisaGlobal5.
SearchDialogVariant variant2() {
    // This is a separate copy, so the overrides below do not reach the descriptions of the other
    // two dialogs.
    SearchDialogVariant v = variant5(QStringLiteral("F_PesquisaGlobal2"), QStringLiteral("Query"), QString(kDataBase));
    v.size = QSize(705, 440);
    // The list becomes "Contendo", "Iniciado", "Finalizado", "=" and so on, so a position that
    // suits F_PesquisaGlobal5 may name another operator here.
    v.operators.move(2, 0);  // "Contendo" first
    v.searchButtonName = QStringLiteral("B_Pesquisa");
    v.searchButtonCaption = QStringLiteral("&Pesquisar");
    v.searchButtonHint.clear();
    v.searchButtonOnSearchBar = true;
    v.pesquisar1Caption = QStringLiteral("&Pesquisar");
    v.localizar1Caption = QStringLiteral("&Localizar");
    v.localizar1OnSearchBar = true;
    // variant5 leaves these switches at the defaults of SearchDialogVariant; a change to those
    // defaults reaches the other two dialogs but not this one.
    v.hidesRowid = false;
    v.confirmsSingleRow = false;
    v.showSelectsSearchText = false;
    v.keyPreview = true;
    return v;
}

const SearchDialogVariant& pesquisaGlobal2() {
    static const SearchDialogVariant v = variant2();
    return v;
}

}  // namespace

// The base constructor receives a reference to a static, which stays valid for the dialog's whole
// life.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : SearchDialog(pesquisaGlobal5(), parent) {}

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QWidget* parent) : SearchDialog(pesquisaGlobalXE(), parent) {}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : SearchDialog(pesquisaGlobal2(), parent) {}

}  // namespace zeldu::forms
