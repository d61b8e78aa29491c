#pragma once
// Building blocks of the windows: flat speed buttons, pop-up menus whose items keep working as
// window shortcuts, and the white tool bar frame of both window families.
#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QToolButton;
class QWidget;
class QFrame;
class QHBoxLayout;

namespace zeldu::ui {

// A flat button of 70 by 26 pixels that grows with its caption.
QToolButton* makeSpeedButton(QWidget* parent, const QString& name, const QString& caption,
                             const QString& hint);
// A small button of 24 by 22 pixels beside an edit ("+", "-").
QToolButton* makeSmallButton(QWidget* parent, const QString& name, const QString& caption,
                             const QString& hint);
// The small "..." button beside a code edit that opens its search (F3).
QToolButton* makePickerButton(QWidget* parent, const QString& name, const QString& hint);

// A pop-up menu of the window, shown on a right click on the window.
QMenu* makePopupMenu(QWidget* window, const QString& name);
// A menu item: in the menu and a shortcut of the window (it fires while the item is visible and
// enabled, as the class library's menu shortcuts do).
QAction* makeMenuItem(QMenu* menu, const QString& name, const QString& caption,
                      const QKeySequence& shortcut = {});
// A menu item whose shortcut works only inside the widgets the menu is attached to (a grid's menu).
QAction* makeLocalMenuItem(QMenu* menu, const QString& name, const QString& caption,
                           const QKeySequence& shortcut = {});
// Attaches a menu to a widget: its items' shortcuts work there and a right click shows it. While the
// focus is in the widget, its menu answers a key before the window's own menu with the same key.
void attachPopupMenu(QWidget* widget, QMenu* menu);
QAction* makeMenuSeparator(QMenu* menu, const QString& name);

// The tool bar frame: Panel_ToolBar (white, 37 px, top) with Panel_TopToolBar (5 px) and
// ToolBar1 (buttons 70 x 26) and Bevel_Panel (3 px line). Returns ToolBar1's layout.
struct ToolBarFrame {
    QFrame* panel = nullptr;
    QWidget* toolBar = nullptr;
    QHBoxLayout* buttons = nullptr;
};
ToolBarFrame makeToolBarFrame(QWidget* window);
// Gives the window a column layout (no margins) whose first row is a new tool bar frame, docked at
// the top; the window's own controls go below it.
ToolBarFrame addToolBarFrame(QWidget* window);
// A divider in the tool bar (Panel_Separator_1, Template_Separator1...).
QWidget* addToolBarSeparator(const ToolBarFrame& frame, const QString& name);
// Adds a speed button at the end of the tool bar.
void addToolBarButton(const ToolBarFrame& frame, QWidget* button);

}  // namespace zeldu::ui

#include <QGroupBox>
#include <QStringList>

class QPrinter;

namespace zeldu::ui {

// The print dialog component of a window: Execute lets the person confirm or change the printer
// (the dialog service's printer choice); false when cancelled.
class TPrintDialog : public QObject {
    Q_OBJECT
  public:
    TPrintDialog(QObject* owner, const QString& name);
    bool Execute(QPrinter& printer);
};

// A radio group: a framed list of options, one chosen (ItemIndex, -1 for none).
class TRadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    explicit TRadioGroup(QWidget* parent = nullptr);
    void setItems(const QStringList& items);
    int ItemIndex() const;
    void setItemIndex(int index);
};

}  // namespace zeldu::ui
