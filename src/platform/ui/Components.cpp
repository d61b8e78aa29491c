/*
 * Builds the buttons, popup menus and tool bars of the windows, and gives a print dialog and a
 * radio group their behaviour. Widgets and actions are created with a Qt parent that owns them. A
 * control's own menu is filled with makeLocalMenuItem and then handed to attachPopupMenu, while
 * makeMenuItem ties each item to the menu's window at once. Attached menus get their keys through
 * an application-wide filter, which finds the menu by a property on the control.
 */
#include "platform/ui/Components.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/ApplicationFilter.h"

namespace zeldu::ui {

QToolButton* makeSpeedButton(QWidget* parent, const QString& name, const QString& caption,
                             const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);  // flat
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // 70 by 26 as designed, wider where its caption needs it (also when the caption changes later).
    button->setMinimumWidth(70);
    button->setFixedHeight(26);
    // With the Minimum policy the size hint is the lower bound, which lets a long caption widen
    // the button beyond 70.
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::NoFocus);  // a speed button never takes the focus
    return button;
}

QToolButton* makeSmallButton(QWidget* parent, const QString& name, const QString& caption,
                             const QString& hint) {
    QToolButton* button = makeSpeedButton(parent, name, caption, hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(0);
    // The fixed size overrides the speed button's height and growth, so a caption does not widen
    // this button.
    button->setFixedSize(24, 22);
    return button;
}

QToolButton* makePickerButton(QWidget* parent, const QString& name, const QString& hint) {
    return makeSmallButton(parent, name, QStringLiteral("..."), hint);
}

QMenu* makePopupMenu(QWidget* window, const QString& name) {
    auto* menu = new QMenu(window);
    menu->setObjectName(name);
    return menu;
}

namespace {
QAction* newMenuItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut,
                     Qt::ShortcutContext context) {
    // The menu's parent owns the action, as adding an action to a menu does not transfer
    // ownership.
    auto* action = new QAction(caption, menu->parentWidget());
    action->setObjectName(name);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(context);
    }
    menu->addAction(action);
    return action;
}
}  // namespace

QAction* makeMenuItem(QMenu* menu, const QString& name, const QString& caption,
                      const QKeySequence& shortcut) {
    QAction* action = newMenuItem(menu, name, caption, shortcut, Qt::WindowShortcut);
    if (auto* window = menu->parentWidget()) {
        // The window must hold the action too, so that its shortcut works while the menu is
        // closed.
        window->addAction(action);
        // The policy also marks the window as connected: without this test, each further item
        // would add a connection and one right click would pop the menu up several times. A window
        // that already has the custom policy gets no connection here.
        if (window->contextMenuPolicy() != Qt::CustomContextMenu) {
            window->setContextMenuPolicy(Qt::CustomContextMenu);
            QObject::connect(window, &QWidget::customContextMenuRequested, menu,
                             [window, menu](const QPoint& at) { menu->popup(window->mapToGlobal(at)); });
        }
    }
    return action;
}

// The item is not yet on any control; attachPopupMenu adds it there, which its shortcut context
// needs.
QAction* makeLocalMenuItem(QMenu* menu, const QString& name, const QString& caption,
                           const QKeySequence& shortcut) {
    return newMenuItem(menu, name, caption, shortcut, Qt::WidgetWithChildrenShortcut);
}

namespace {
const char* const kAttachedMenu = "zelduAttachedPopupMenu";

// A key that both a control's own menu and its window's menu use belongs to the control's menu
// while the focus is inside the control (Qt would call that ambiguous and run neither). The key is
// claimed before Qt's shortcut map sees it and the item runs in place of the key press, so the
// window's key preview never sees it either.
class ControlMenuShortcuts : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Works in two steps: Qt sends ShortcutOverride first, and accepting it makes the key arrive
    // as an ordinary KeyPress instead of firing a shortcut. That KeyPress then triggers the
    // claimed item and is swallowed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        if (event->type() == QEvent::KeyPress && claimed_) {
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            if (keyEvent->keyCombination() != claimedKey_) return false;
            // The claim is cleared before the item runs, since the item may open a dialog whose
            // own key events pass through this filter.
            QPointer<QAction> action = std::exchange(claimed_, nullptr);
            // The item may have been deleted since the claim; the key is swallowed all the same.
            if (action) action->trigger();
            return true;
        }
        if (event->type() != QEvent::ShortcutOverride) return false;
        // A claim whose KeyPress did not come must not catch a later key.
        claimed_ = nullptr;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        QAction* action = itemFor(static_cast<QWidget*>(watched), QKeySequence(keyEvent->keyCombination()));
        if (!action) return false;
        claimed_ = action;
        claimedKey_ = keyEvent->keyCombination();
        keyEvent->accept();
        return true;
    }

  private:
    // Climbs from the focused widget to its window, so the innermost attached menu with a match
    // wins. Disabled and hidden items are passed over, which leaves their key to an outer menu or
    // to Qt. The pressed key is a single combination, so a shortcut of several strokes does not
    // match.
    static QAction* itemFor(QWidget* focused, const QKeySequence& pressed) {
        for (QWidget* w = focused; w; w = w->parentWidget()) {
            if (auto* menu = qobject_cast<QMenu*>(w->property(kAttachedMenu).value<QObject*>()))
                for (QAction* action : menu->actions())
                    if (!action->isSeparator() && action->isEnabled() && action->isVisible() &&
                        action->shortcut() == pressed)
                        return action;
            // The window's own property has been looked at by now; stopping here keeps a dialog
            // from reaching the menus of its parent window.
            if (w->isWindow()) break;
        }
        return nullptr;
    }

    // A guarded pointer, which becomes null if the action is deleted between the two events.
    QPointer<QAction> claimed_;
    QKeyCombination claimedKey_;
};
}  // namespace

// Call this once the menu is filled: items added later are found by the filter, but are not added
// to the widget here.
void attachPopupMenu(QWidget* widget, QMenu* menu) {
    installApplicationFilterOnce<ControlMenuShortcuts>();
    widget->setProperty(kAttachedMenu, QVariant::fromValue(static_cast<QObject*>(menu)));
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) widget->addAction(action);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [widget, menu](const QPoint& at) { menu->popup(widget->mapToGlobal(at)); });
}

void addToolBarButton(const ToolBarFrame& frame, QWidget* button) {
    button->setParent(frame.toolBar);
    // The last layout item is the stretch from makeToolBarFrame, so inserting before it keeps
    // buttons in call order at the left. With two buttons the count is 3 and the next goes in at
    // index 2.
    frame.buttons->insertWidget(frame.buttons->count() - 1, button);
}

QAction* makeMenuSeparator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

ToolBarFrame makeToolBarFrame(QWidget* window) {
    ToolBarFrame frame;
    frame.panel = new QFrame(window);
    frame.panel->setObjectName(QStringLiteral("Panel_ToolBar"));
    frame.panel->setFixedHeight(37);
    frame.panel->setAutoFillBackground(true);
    // The selectors go by object name, so a renamed panel loses its white background.
    frame.panel->setStyleSheet(
        QStringLiteral("#Panel_ToolBar, #Panel_TopToolBar, #ToolBar1 { background: white; }"));
    auto* column = new QVBoxLayout(frame.panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* top = new QWidget(frame.panel);
    top->setObjectName(QStringLiteral("Panel_TopToolBar"));
    top->setFixedHeight(5);
    frame.toolBar = new QWidget(frame.panel);
    frame.toolBar->setObjectName(QStringLiteral("ToolBar1"));
    // 30 high as designed, less the pixel the bevel below covers: 5 + 29 + 3 fill the 37.
    frame.toolBar->setFixedHeight(29);
    frame.buttons = new QHBoxLayout(frame.toolBar);
    frame.buttons->setContentsMargins(2, 2, 2, 1);
    frame.buttons->setSpacing(0);
    // Must remain the last item, because buttons and separators are inserted just before it.
    frame.buttons->addStretch(1);
    auto* bevel = new QFrame(frame.panel);
    bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFixedHeight(3);
    column->addWidget(top);
    column->addWidget(frame.toolBar);
    column->addWidget(bevel);
    return frame;
}

// The window must not have a layout yet, since Qt does not replace an existing one.
ToolBarFrame addToolBarFrame(QWidget* window) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolBarFrame frame = makeToolBarFrame(window);
    // Docked at the top across the whole width, whatever the window's height and content.
    layout->addWidget(frame.panel, 0, Qt::AlignTop);
    return frame;
}

QWidget* addToolBarSeparator(const ToolBarFrame& frame, const QString& name) {
    auto* separator = new QFrame(frame.toolBar);
    separator->setObjectName(name);
    separator->setFrameShape(QFrame::VLine);
    separator->setFixedWidth(8);
    frame.buttons->insertWidget(frame.buttons->count() - 1, separator);
    return separator;
}

}  // namespace zeldu::ui

#include <QRadioButton>

#include "platform/ui/Dialogs.h"

namespace zeldu::ui {

TPrintDialog::TPrintDialog(QObject* owner, const QString& name) : QObject(owner) { setObjectName(name); }

bool TPrintDialog::Execute(QPrinter& printer) { return Dialogs::instance().choosePrinter(printer); }

// The layout is installed here because setItems adds its buttons through layout().
TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) { new QVBoxLayout(this); }

void TRadioGroup::setItems(const QStringList& items) {
    // Deleted at once, not later, so that the index methods find the new buttons alone. The old
    // choice goes with them, and ItemIndex gives -1 until one is checked.
    qDeleteAll(findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly));
    for (const QString& item : items) layout()->addWidget(new QRadioButton(item, this));
}

int TRadioGroup::ItemIndex() const {
    // Children are listed in the order they were created, which is the order of the items.
    const auto buttons = findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) return i;
    return -1;
}

void TRadioGroup::setItemIndex(int index) {
    const auto buttons = findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    // An index outside the list, -1 included, leaves the current choice as it is. Checking a
    // button unchecks its siblings, as radio buttons of one parent exclude each other.
    if (index >= 0 && index < buttons.size()) buttons[index]->setChecked(true);
}

}  // namespace zeldu::ui
