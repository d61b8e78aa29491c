/*
 * Decides, from the focused control and the rule, whether a carriage return stays with that
 * control, steps a grid's column or moves the focus on; clearing the key tells the caller that it
 * was consumed.
 */
#include "platform/ui/EnterKeyRule.h"

#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace zeldu::ui {
namespace {

template <typename T>
T* enclosing(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* found = qobject_cast<T*>(w)) return found;
    return nullptr;
}

}  // namespace

void applyEnterRule(TForm& form, QChar& key, EnterRule rule) {
    if (key != QChar(u'\r')) return;
    QWidget* active = form.ActiveControl();
    if (auto* grid = enclosing<TDBGrid>(active)) {
        const int columns = grid->model()->columnCount();
        // From the last of 4 columns, (3 + 1) % 4 gives 0; without the count test an empty grid
        // would divide by zero.
        if (columns > 0) grid->setSelectedIndex((grid->SelectedIndex() + 1) % columns);
        return;
    }
    const bool memo = qobject_cast<QPlainTextEdit*>(active) || qobject_cast<QTextEdit*>(active);
    if (rule != EnterRule::Version7 && memo) return;
    if (rule == EnterRule::Version5 && enclosing<TcxGrid>(active)) return;
    key = QChar();
    form.focusNextPrevChildPublic();
}

}  // namespace zeldu::ui
