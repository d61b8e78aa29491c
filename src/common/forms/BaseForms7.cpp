/*
 * Assembles a tool bar window and a closable one on top of it, and wires key presses, button and
 * menu clicks to virtual handlers. The create handler waits for created(), which the concrete
 * window calls once its own constructor has built everything. The two flag helpers are static:
 * they take the data set as an argument and use no window state.
 */
#include "common/forms/BaseForms7.h"

#include <QMenu>

#include "platform/db/ProviderFlags.h"
#include "platform/ui/EnterKeyRule.h"

namespace zeldu::forms {

using namespace ui;

TCF_Global_Form7::TCF_Global_Form7(QWidget* parent) : TForm(parent) {
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    resize(615, 335);
    KeyPreview = true;
    ToolBar = addToolBarFrame(this);
    addToolBarSeparator(ToolBar, QStringLiteral("Template_Separator1"));
    addToolBarSeparator(ToolBar, QStringLiteral("Panel_Separator_1"));
    OnKeyPress = [this](QChar& key) { FormKeyPress(key); };
}

void TCF_Global_Form7::created() {
    runEvent([this] { FormCreate(); });
}

void TCF_Global_Form7::FormKeyPress(QChar& key) { applyEnterRule(*this, key, EnterRule::Version7); }

// The given flags replace the old ones, so a call on a key field after SetFlagKey also takes away
// what that call set there.
void TCF_Global_Form7::SetFlagField(TDataSet& dataSet, const QStringList& fields, TProviderFlags flags) {
    setFieldFlags(dataSet, fields, flags);
}

// Name all key columns in one call. With a key of A and B and only A given, B loses its where flag
// and an update can match several rows.
void TCF_Global_Form7::SetFlagKey(TDataSet& dataSet, const QStringList& keys) { setKeyFields(dataSet, keys); }

TCF_Single_Form7::TCF_Single_Form7(QWidget* parent) : TCF_Global_Form7(parent) {
    setWindowTitle(QStringLiteral("<coloque um título aqui>"));
    B_Sair = makeSpeedButton(this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                             QStringLiteral("Fechar a janela"));
    addToolBarButton(ToolBar, B_Sair);
    Main_PopupMenu = makePopupMenu(this, QStringLiteral("Main_PopupMenu"));
    Localizar = makeMenuItem(Main_PopupMenu, QStringLiteral("Localizar"), QStringLiteral("Localizar"),
                             QKeySequence(Qt::Key_F9));
    LimparFiltro = makeMenuItem(Main_PopupMenu, QStringLiteral("LimparFiltro"),
                                QStringLiteral("Limpar Filtro"), QKeySequence(Qt::Key_F10));
    N2 = makeMenuSeparator(Main_PopupMenu, QStringLiteral("N2"));
    Sair1 = makeMenuItem(Main_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                         QKeySequence(Qt::CTRL | Qt::Key_F4));
    bind(B_Sair, &QToolButton::clicked, &TCF_Single_Form7::B_SairClick);
    bind(Sair1, &QAction::triggered, &TCF_Single_Form7::Sair1Click);
}

// Runs from created(), so a descendant that offers a search must show the two items after this
// handler; showing them earlier in its constructor would be undone here.
void TCF_Single_Form7::FormCreate() {
    Localizar->setVisible(false);
    LimparFiltro->setVisible(false);
}

void TCF_Single_Form7::B_SairClick() { Close(); }

// Ctrl+F4 and the button share one path this way, and neither closes the window while the button
// is disabled.
void TCF_Single_Form7::Sair1Click() { B_Sair->click(); }

}  // namespace zeldu::forms
