/*
 * Builds three layers of window, each constructor adding its buttons and menu items to what the
 * layer below has made. Events are wired to the virtual handlers, so a descendant's override is
 * reached without binding anything again. Closing from the menu and from the button follows one
 * path, through B_SairClick.
 */
#include "common/forms/BaseForms5.h"

#include <QApplication>
#include <QMenu>

#include "common/forms/CliqueTitulo.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/EnterKeyRule.h"

namespace zeldu::forms {

using namespace ui;

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : TForm(parent) {
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    ToolBar = addToolBarFrame(this);
    addToolBarSeparator(ToolBar, QStringLiteral("Panel_Separator_1"));
}

// A virtual call made in a base constructor stops at the base class, so this waits for the
// concrete constructor, from which the descendant's FormCreate is reachable.
void TF_Global_Form5::created() {
    runEvent([this] { FormCreate(); });
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    // Maximising is left out here; TF_Consult_Form5 adds it to the flags it inherits.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    KeyPreview = true;
    B_Sair = makeSpeedButton(this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                             QStringLiteral("Fechar a tela"));
    B_Sair->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    addToolBarButton(ToolBar, B_Sair);
    PopupMenu3 = makePopupMenu(this, QStringLiteral("PopupMenu3"));
    Sair1 = makeMenuItem(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                         QKeySequence(Qt::Key_Escape));
    bind(B_Sair, &QToolButton::clicked, &TF_Single_Form5::B_SairClick);
    bind(Sair1, &QAction::triggered, &TF_Single_Form5::Sair1Click);
    OnShow = [this] { FormShow(); };
    OnKeyPress = [this](QChar& key) { FormKeyPress(key); };
    OnDestroy = [this] { FormDestroy(); };
}

// A descendant that overrides FormDestroy has already run it from its own destructor; here only the
// base handler is left for a window that keeps it.
TF_Single_Form5::~TF_Single_Form5() { destroying(); }

// Queued events are delivered here, so other handlers may run before the concrete window's
// constructor has returned.
void TF_Single_Form5::FormCreate() { QApplication::processEvents(); }

void TF_Single_Form5::FormKeyPress(QChar& key) { applyEnterRule(*this, key, EnterRule::Version5); }

void TF_Single_Form5::B_SairClick() { Close(); }

// Goes through the button, so Esc does nothing while the button is disabled.
void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
    // Done before the window is shown, because Qt hides a visible window when its flags change.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));
    addToolBarSeparator(ToolBar, QStringLiteral("Panel_Separator_2"));
    B_Localiza = makeSpeedButton(this, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                 QStringLiteral("Localiza um registro"));
    b_detalhe = makeSpeedButton(this, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                                QStringLiteral("Exibir detalhes do item selecionado"));
    b_imprime = makeSpeedButton(this, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                QStringLiteral("Imprimir os dados da consulta"));
    b_grafico = makeSpeedButton(this, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                                QStringLiteral("Exibir o gráfico da consulta"));
    for (QToolButton* button : {B_Localiza, b_detalhe, b_imprime, b_grafico})
        addToolBarButton(ToolBar, button);
    // Stays hidden until a descendant shows it. Like b_detalhe and b_imprime it gets no click
    // handler here, so the descendant has to bind one.
    b_grafico->hide();
    PrintDialog1 = new TPrintDialog(this, QStringLiteral("PrintDialog1"));
    bind(B_Localiza, &QToolButton::clicked, &TF_Consult_Form5::B_LocalizaClick);
}

void removeFocusFromActiveControl(TForm& form) {
    // focusWidget() is null when no control of the window has taken the focus, and then nothing
    // happens.
    if (QWidget* focused = form.focusWidget()) focused->clearFocus();
}

// By default a tool button does not take the focus when clicked, so an edit may still hold a value
// its field has not received. An override that searches should call this first.
void TF_Consult_Form5::B_LocalizaClick() { removeFocusFromActiveControl(*this); }

void TF_Consult_Form5::CliqueTitulo(TDBGridBase& grid, const TColumn& column) {
    // The namespace is needed: the member hides the free function of the same name, and an
    // unqualified call would look only at the member.
    zeldu::CliqueTitulo(grid, column);
}

}  // namespace zeldu::forms
