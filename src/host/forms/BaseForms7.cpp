/*
 * Builds two layers of window: the base lays out the tool bar and routes key presses to the Enter
 * rule, and the derived one adds the close button and the pop-up menu. The derived constructor
 * relies on the base having made ToolBar, so its button lands after the two separators.
 */
#include "host/forms/BaseForms7.h"

#include <QMenu>
#include <QVBoxLayout>

#include "platform/ui/EnterKeyRule.h"

namespace zeldu::forms {

using namespace ui;

TCF_Global_Form7::TCF_Global_Form7(QWidget* parent) : TForm(parent) {
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    resize(615, 335);
    KeyPreview = true;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolBar = makeToolBarFrame(this);
    layout->addWidget(ToolBar.panel);
    addToolBarSeparator(ToolBar, QStringLiteral("Template_Separator1"));
    addToolBarSeparator(ToolBar, QStringLiteral("Panel_Separator_1"));
    OnKeyPress = [this](QChar& key) { FormKeyPress(key); };
}

// FormCreate is virtual, so it is called from here and not from the constructor, where the call
// would stop at the base's empty version.
void TCF_Global_Form7::created() {
    runEvent([this] { FormCreate(); });
}

void TCF_Global_Form7::FormKeyPress(QChar& key) { applyEnterRule(*this, key, EnterRule::Version7); }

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
    connect(B_Sair, &QToolButton::clicked, this, [this] { runEvent([this] { B_SairClick(); }); });
    connect(Sair1, &QAction::triggered, this, [this] { runEvent([this] { Sair1Click(); }); });
}

// A window that overrides this without calling it leaves both search items visible.
void TCF_Single_Form7::FormCreate() {
    Localizar->setVisible(false);
    LimparFiltro->setVisible(false);
}

void TCF_Single_Form7::B_SairClick() { Close(); }

// Goes through the button, so an override of B_SairClick serves both ways out, and a disabled
// button makes this item do nothing.
void TCF_Single_Form7::Sair1Click() { B_Sair->click(); }

}  // namespace zeldu::forms
