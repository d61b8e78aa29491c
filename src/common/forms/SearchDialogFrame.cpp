/*
 * Builds the window that the search dialogs have in common and connects its buttons, menu items
 * and grid to the handlers. The handlers only set the modal result, which ends the modal show;
 * reading the chosen row is left to the derived dialog. Searching is left to it as well, through
 * the virtual Pesquisar1Click.
 */
#include "common/forms/SearchDialogFrame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QVBoxLayout>

#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::forms {

using namespace ui;

SearchDialogFrame::SearchDialogFrame(const QString& pesquisar1, QWidget* parent) : TForm(parent) {
    Panel_ToolBar = addToolBarFrame(this);
    Panel_ToolBar.toolBar->setObjectName(QStringLiteral("ToolBar2"));
    // Added to the panel's existing style sheet rather than replacing it. The selector #ToolBar2
    // matches the object name set just above, so the two must change together.
    Panel_ToolBar.panel->setStyleSheet(Panel_ToolBar.panel->styleSheet() +
                                       QStringLiteral(" #ToolBar2 { background: white; }"));
    B_OK = makeSpeedButton(this, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_Cancela = makeSpeedButton(this, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());
    B_Tabela = makeSpeedButton(this, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString());
    for (QToolButton* button : {B_OK, B_Cancela, B_Tabela}) addToolBarButton(Panel_ToolBar, button);
    B_Tabela->hide();

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* rows = new QVBoxLayout(Panel1);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setSpacing(4);
    // Created without a parent; addLayout below hands both rows to Panel1's layout, which then
    // owns them.
    searchBar_ = new QHBoxLayout;
    optionsBar_ = new QHBoxLayout;
    rows->addLayout(searchBar_);
    rows->addLayout(optionsBar_);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    // The search bar is added before the grid, and the layout keeps that order on screen.
    layout()->addWidget(Panel1);
    layout()->addWidget(DBGrid1);

    PopupMenu1 = makePopupMenu(this, QStringLiteral("PopupMenu1"));
    Pesquisar1 = makeMenuItem(PopupMenu1, QStringLiteral("Pesquisar1"), pesquisar1, QKeySequence(Qt::Key_F3));
    N1 = makeMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    OK1 = makeMenuItem(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return));
    Cancela1 = makeMenuItem(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                            QKeySequence(Qt::Key_Escape));

    bind(B_OK, &QToolButton::clicked, &SearchDialogFrame::B_OKClick);
    bind(B_Cancela, &QToolButton::clicked, &SearchDialogFrame::B_CancelaClick);
    bind(OK1, &QAction::triggered, &SearchDialogFrame::OK1Click);
    bind(Cancela1, &QAction::triggered, &SearchDialogFrame::Cancela1Click);
    // Bound to the pure virtual method: the call is resolved when the item is triggered, by which
    // time the derived dialog is complete, so its own version runs.
    bind(Pesquisar1, &QAction::triggered, &SearchDialogFrame::Pesquisar1Click);
    DBGrid1->OnDblClick = [this] { DBGrid1DblClick(); };
}

// Also reached without the person's click, when SearchDialog confirms a single row found through
// B_OK.
void SearchDialogFrame::B_OKClick() { setModalResult(mrOk); }

void SearchDialogFrame::B_CancelaClick() { setModalResult(mrCancel); }

void SearchDialogFrame::OK1Click() { setModalResult(mrOk); }

void SearchDialogFrame::Cancela1Click() { setModalResult(mrCancel); }

void SearchDialogFrame::DBGrid1DblClick() { setModalResult(mrOk); }

}  // namespace zeldu::forms
