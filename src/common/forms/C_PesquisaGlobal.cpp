/*
 * Runs a search dialog around a statement the caller has put into Query. Open shows the dialog
 * modally, FormShow binds an empty search word and opens the query, and each later search binds
 * the typed word and opens it again. On mrOk the current row is copied into results_, which
 * GetResults reads until the next Open clears it.
 */
#include "common/forms/C_PesquisaGlobal.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>

#include "common/U_ZELDU.h"
#include "common/forms/OrdenaGridPorColuna.h"
#include "common/forms/SearchDialogLogic.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::forms {

using namespace ui;

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : SearchDialogFrame(QStringLiteral("&Pesquisar"), parent), Query(QStringLiteral("Query")) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(540, 438);
    Query.SetDatabaseName(QString(kDataBase));
    DBGrid1->setDataSource(&DataSource1);

    Word_Search = new QLineEdit(QStringLiteral("%"), Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    B_Pesquisa = makeSpeedButton(Panel1, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), QString());
    RadioConteudo = new QRadioButton(QStringLiteral("Conteúdo"), Panel1);
    RadioConteudo->setObjectName(QStringLiteral("RadioConteudo"));
    RadioConteudo->setChecked(true);
    RadioIniciadoPor = new QRadioButton(QStringLiteral("Iniciado por"), Panel1);
    RadioIniciadoPor->setObjectName(QStringLiteral("RadioIniciadoPor"));
    RadioFinalizadoPor = new QRadioButton(QStringLiteral("Finalizado por"), Panel1);
    RadioFinalizadoPor->setObjectName(QStringLiteral("RadioFinalizadoPor"));
    // The list's element type is spelled out because the pointers belong to different widget
    // classes and would not be deduced to a common one.
    for (QWidget* control : std::initializer_list<QWidget*>{Word_Search, B_Pesquisa, RadioConteudo,
                                                            RadioIniciadoPor, RadioFinalizadoPor})
        searchBar()->addWidget(control);
    searchBar()->setStretchFactor(Word_Search, 1);
    PopupMenu2 = makePopupMenu(this, QStringLiteral("PopupMenu2"));
    Pesquisar2 = makeLocalMenuItem(PopupMenu2, QStringLiteral("Pesquisar2"), QStringLiteral("Pesquisar"),
                                   QKeySequence(Qt::Key_Return));
    attachPopupMenu(Panel1, PopupMenu2);

    OnShow = [this] { FormShow(); };
    bind(B_Pesquisa, &QToolButton::clicked, &TF_PesquisaGlobal::B_PesquisaClick);
    bind(Pesquisar2, &QAction::triggered, &TF_PesquisaGlobal::Pesquisar2Click);
    DBGrid1->OnTitleClick = [this](const TColumn& column) { DBGrid1TitleClick(column); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() { destroying(); }

Variant TF_PesquisaGlobal::Open() {
    // Cleared before the show, so that after a cancelled search GetResults answers Null and not
    // the previous row.
    results_.clear();
    if (ShowModal() != mrOk) return Variant::null();
    // The values are copied out, so closing Query or moving it to another row later does not
    // change what GetResults returns.
    for (const TField* field : Query.Fields()) results_.push_back(field->Value());
    return GetResults(ResultField);
}

Variant TF_PesquisaGlobal::GetResults(int Position) const {
    // The empty case is answered before the range check, so any Position gives Null after a
    // cancel. Positions count from 1: Position 1 reads results_[0].
    if (results_.empty()) return Variant::null();
    checkResultField(Position, int(results_.size()));
    return results_[Position - 1];
}

// Typing " ab " gives "%AB%" by default, "AB%" for RadioIniciadoPor and "%AB" for
// RadioFinalizadoPor. An empty box gives "%%" or "%". Accented letters keep their case.
void TF_PesquisaGlobal::bindWordSearch() {
    const QString text = asciiLetterCase(Word_Search->text(), LetterCase::Upper).trimmed();
    QString value = u'%' + text + u'%';
    if (RadioIniciadoPor->isChecked()) value = text + u'%';
    if (RadioFinalizadoPor->isChecked()) value = u'%' + text;
    Query.ParamByName(QStringLiteral("WordSearch")).SetAsString(value);
}

void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->setEnabled(true);
    Panel1->setVisible(WordSearch);
    // Must come before the binding, so that the first list is opened with an empty word and not
    // the one left from the last show. The radio choice is kept between shows.
    Word_Search->clear();
    bindWordSearch();
    // The query is closed first so that opening it runs the statement again with the newly bound
    // word.
    Query.Close();
    Query.Open();
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    bindWordSearch();
    Query.Close();
    Query.Open();
}

void TF_PesquisaGlobal::Pesquisar1Click() { B_PesquisaClick(); }

void TF_PesquisaGlobal::Pesquisar2Click() {
    B_PesquisaClick();
    // Moves the focus from the search bar to the rows just found, so the keyboard can go on from
    // there.
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(const TColumn& column) { OrdenaGridPorColuna(*DBGrid1, column); }

}  // namespace zeldu::forms
