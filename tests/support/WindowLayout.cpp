/*
 * Walks the visible widgets of a window and lists, as text, the places where something is cut off,
 * overlaps or lies outside its panel. visitContainer() compares the children of one panel with
 * each other and hands each to visit(), which picks a check by widget type or descends into a
 * nested container. The checks measure text with the widget's own font and compare it with the
 * room the widget has now, so the window must be shown and laid out first. Faults gather in one
 * list in the order they are met. A separate helper saves a picture of the window when an
 * environment variable names a folder.
 */
#include "support/WindowLayout.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include "platform/ui/DBGrid.h"

namespace zeldu::testing {
namespace {

// Room a grid cell or title keeps free around its text, as the header and the item delegate draw it
// (a little more than they do).
constexpr int kCellPadding = 8;
// Rows a grid shows at least, so a person can work in it without scrolling at every step.
constexpr int kMinimumGridRows = 4;

QString shownText(QString text) {
    // "&Fechar" shows "Fechar"; "&&" shows one "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Doubled ampersands are parked as \x01 by now, so this drops just the shortcut markers: "A&&B
    // &C" becomes "A\x01B C" here and "A&B C" after the next step.
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The object name wins. Without one, the class and its visible text identify the widget, such as
// QLabel"Total", or the class alone when there is no text.
QString nameOf(const QWidget& w) {
    if (!w.objectName().isEmpty()) return w.objectName();
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(&w)) text = label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&w)) text = button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(&w)) text = group->title();
    const QString kind = QString::fromLatin1(w.metaObject()->className());
    return text.isEmpty() ? kind : QStringLiteral("%1\"%2\"").arg(kind, shownText(text));
}

// Serves one run over one window: it keeps a reference to the window, which must outlive it, and
// its fault list is never emptied.
class Checker {
  public:
    explicit Checker(const QWidget& window) : window_(window) {}

    QStringList run() {
        visitContainer(window_);
        return faults_;
    }

  private:
    QString pathOf(const QWidget& w) const {
        QStringList names;
        // Climbs from the widget towards the window and prepends each name, so the path reads from
        // the outside in. The window itself is left out of the loop and added once below.
        for (const QWidget* p = &w; p && p != &window_; p = p->parentWidget()) names.prepend(nameOf(*p));
        names.prepend(nameOf(window_));
        return names.join(u'/');
    }

    void fault(const QWidget& w, const QString& what) { faults_ << pathOf(w) + QStringLiteral(": ") + what; }

    // An exact fit passes: 80 px needed in 80 px of room is no fault, 81 px is.
    void needsWidth(const QWidget& w, const QString& text, int needed, int room) {
        if (needed > room)
            fault(w, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room));
    }

    // Direct children are enough because visit() descends level by level. Child windows have a
    // place of their own on the screen and are left out. isVisible() is false while the window is
    // not shown, so a hidden window would yield no children and therefore no faults.
    static QList<QWidget*> shownChildren(const QWidget& parent) {
        QList<QWidget*> out;
        for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && child->isVisible()) out << child;
        return out;
    }

    // A panel: its controls stay inside it and apart from each other; then each one is looked into.
    void visitContainer(const QWidget& panel) {
        const QList<QWidget*> children = shownChildren(panel);
        for (int i = 0; i < children.size(); ++i) {
            // A child's geometry is in its parent's coordinates, which is why it can be compared
            // with panel.rect() and with its siblings directly.
            const QRect a = children[i]->geometry();
            if (!a.isEmpty() && !panel.rect().contains(a))
                fault(*children[i], QStringLiteral("lies outside its panel (%1,%2 %3x%4 in %5x%6)")
                                        .arg(a.x())
                                        .arg(a.y())
                                        .arg(a.width())
                                        .arg(a.height())
                                        .arg(panel.width())
                                        .arg(panel.height()));
            // Starting at i + 1 reports each pair once, under the earlier child. Neighbours that
            // merely touch pass: one covering x 0 to 99 does not intersect one that starts at 100.
            for (int j = i + 1; j < children.size(); ++j)
                if (a.intersects(children[j]->geometry()))
                    fault(*children[i], QStringLiteral("overlaps %1").arg(nameOf(*children[j])));
        }
        for (QWidget* child : children) visit(*child);
    }

    // The order of the casts matters, since the first match ends the visit. QToolButton is also a
    // QAbstractButton, and both text editors are also QAbstractScrollArea, so the narrower type
    // has to be tried first. A widget that matches nothing is treated as a panel.
    void visit(const QWidget& w) {
        if (auto* grid = qobject_cast<const ui::TDBGridBase*>(&w)) return checkGrid(*grid);
        if (auto* tool = qobject_cast<const QToolButton*>(&w)) return checkToolButton(*tool);
        if (auto* button = qobject_cast<const QAbstractButton*>(&w)) return checkButton(*button);
        if (auto* label = qobject_cast<const QLabel*>(&w)) return checkLabel(*label);
        if (auto* edit = qobject_cast<const QLineEdit*>(&w)) return checkLineEdit(*edit);
        if (auto* spin = qobject_cast<const QAbstractSpinBox*>(&w)) {
            // The text sits in an inner line edit, so that is what gets measured, while the fault
            // names the spin box.
            if (auto* edit = spin->findChild<QLineEdit*>()) checkLineEdit(*edit, spin);
            return;
        }
        if (auto* combo = qobject_cast<const QComboBox*>(&w)) return checkComboBox(*combo);
        if (auto* memo = qobject_cast<const QPlainTextEdit*>(&w))
            return checkMemo(*memo, memo->fontMetrics());
        if (auto* memo = qobject_cast<const QTextEdit*>(&w)) return checkMemo(*memo, memo->fontMetrics());
        if (qobject_cast<const QAbstractScrollArea*>(&w)) return;  // lists: their parts are Qt's own
        if (auto* tabs = qobject_cast<const QTabWidget*>(&w)) {
            // Just the current page is looked into, as the others are hidden. To check another
            // page, make it current and run the check again.
            if (tabs->currentWidget()) visitContainer(*tabs->currentWidget());
            return;
        }
        if (auto* stack = qobject_cast<const QStackedWidget*>(&w)) {
            if (stack->currentWidget()) visitContainer(*stack->currentWidget());
            return;
        }
        // A titled group box is checked for its title and then falls through to the panel check
        // for its contents.
        if (auto* group = qobject_cast<const QGroupBox*>(&w); group && !group->title().isEmpty()) {
            const QString title = shownText(group->title());
            needsWidth(w, title, group->fontMetrics().horizontalAdvance(title) + 2 * kCellPadding,
                       group->width());
        }
        visitContainer(w);
    }

    void checkToolButton(const QToolButton& button) {
        const QString text = shownText(button.text());
        if (text.isEmpty() || button.toolButtonStyle() == Qt::ToolButtonIconOnly) return;
        // Without an icon the text is all the button shows, whatever its style.
        const QFontMetrics fm = button.fontMetrics();
        // Leaves one space's width on each side: a text 50 px wide with a 4 px space needs 58 px.
        needsWidth(button, text, fm.horizontalAdvance(text) + fm.horizontalAdvance(u' ') * 2, button.width());
        if (fm.height() > button.height()) fault(button, QStringLiteral("\"%1\" is cut in height").arg(text));
    }

    void checkButton(const QAbstractButton& button) {
        const QString text = shownText(button.text());
        if (text.isEmpty()) return;
        // The size hint is used instead of the bare text width because it includes what the style
        // draws around the text, such as a frame or the mark of a check box.
        needsWidth(button, text, button.sizeHint().width(), button.width());
        if (button.fontMetrics().height() > button.height())
            fault(button, QStringLiteral("\"%1\" is cut in height").arg(text));
    }

    void checkLabel(const QLabel& label) {
        // Rich text is kept as it is, because an ampersand there can begin an entity such as &amp;
        // and is no shortcut marker.
        const QString text = label.textFormat() == Qt::RichText ? label.text() : shownText(label.text());
        if (label.text().isEmpty()) return;
        if (label.wordWrap()) {
            // A wrapped label can always break its lines to suit the width, so what counts is the
            // height those lines take at the present width.
            if (label.heightForWidth(label.width()) > label.height())
                fault(label, QStringLiteral("\"%1\" needs more lines than it has").arg(text));
            return;
        }
        const QSize hint = label.sizeHint();
        needsWidth(label, text, hint.width(), label.width());
        if (label.fontMetrics().height() > label.height())
            fault(label, QStringLiteral("\"%1\" is cut in height").arg(text));
    }

    // An edit, or the edit inside a date, time or combo box (reported as that box).
    void checkLineEdit(const QLineEdit& edit, const QWidget* reportedAs = nullptr) {
        // displayText() is what the edit really paints, for instance mask characters in place of a
        // password.
        const QString text = edit.displayText();
        if (text.isEmpty()) return;
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.rect = edit.rect();
        option.lineWidth =
            edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
        // The style tells how much of the edit is left inside its frame. Text margins and 2 px on
        // each side then come off: 100 px of contents without text margins leave 96 px for the
        // text.
        const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
        const QMargins margins = edit.textMargins();
        const int room =
            contents.width() - margins.left() - margins.right() - 2 * 2;  // QLineEdit's own margin
        needsWidth(reportedAs ? *reportedAs : edit, text, edit.fontMetrics().horizontalAdvance(text), room);
    }

    void checkComboBox(const QComboBox& combo) {
        if (combo.isEditable()) {
            // An editable combo box shows its text in a line edit, which is measured like any
            // other but reported under the combo box.
            if (combo.lineEdit()) checkLineEdit(*combo.lineEdit(), &combo);
            return;
        }
        const QString text = combo.currentText();
        if (text.isEmpty()) return;
        // Otherwise the combo box paints the text itself, so the style is asked for the text
        // field, which leaves out the arrow button.
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.rect = combo.rect();
        option.frame = combo.hasFrame();
        option.editable = false;
        const QRect field =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        needsWidth(combo, text, combo.fontMetrics().horizontalAdvance(text), field.width());
    }

    void checkMemo(const QAbstractScrollArea& memo, const QFontMetrics& fm) {
        // With a line spacing of 15 px, a viewport of 29 px is reported and one of 30 px passes.
        if (memo.viewport()->height() < 2 * fm.lineSpacing())
            fault(memo, QStringLiteral("shows fewer than two lines (%1 px)").arg(memo.viewport()->height()));
    }

    // Measures titles and cell texts from the model against the column widths, so rows scrolled
    // out of sight are checked as well. Columns and rows are counted from 0 here and from 1 in the
    // messages.
    void checkGrid(const ui::TDBGridBase& grid) {
        const QTableView& view = *grid.view();
        const QHeaderView& header = *view.horizontalHeader();
        const ui::DataSetModel& model = *grid.model();
        const QFontMetrics titleFont(header.font());
        const QFontMetrics cellFont(view.font());
        for (int c = 0; c < model.columnCount(); ++c) {
            if (header.isSectionHidden(c)) continue;
            const int room = header.sectionSize(c);
            const QString where = QStringLiteral("column %1").arg(c + 1);
            const QString title = model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
            if (!title.isEmpty())
                needsWidth(grid, where + QStringLiteral(" title \"") + title + u'"',
                           titleFont.horizontalAdvance(title) + kCellPadding, room);
            // A check box column has no cell text to measure. The jump also passes over its
            // footer; its title has been checked above.
            if (model.columns()[c].CheckBox) continue;
            for (int r = 0; r < model.rowCount(); ++r) {
                const QString text = model.cellText(r, c);
                if (!text.isEmpty())
                    needsWidth(grid, where + QStringLiteral(" row %1 \"%2\"").arg(r + 1).arg(text),
                               cellFont.horizontalAdvance(text) + kCellPadding, room);
            }
            checkFooter(grid, c);
        }
        const int rowHeight = view.verticalHeader()->defaultSectionSize();
        // With rows of 20 px the viewport must be at least 80 px high. The title row lies outside
        // the viewport and does not count.
        if (view.viewport()->height() < kMinimumGridRows * rowHeight)
            fault(grid, QStringLiteral("shows fewer than %1 rows (%2 px)")
                            .arg(kMinimumGridRows)
                            .arg(view.viewport()->height()));
    }

    // A footer total stands under its own column and fits there.
    void checkFooter(const ui::TDBGridBase& grid, int column) {
        // Footer labels are found by object name with the column counted from 0: footer0 belongs
        // to the column reported as 1.
        const auto* label = grid.findChild<QLabel*>(QStringLiteral("footer%1").arg(column));
        if (!label || !label->isVisible() || label->text().isEmpty()) return;
        const QHeaderView& header = *grid.view()->horizontalHeader();
        // The section position already allows for sideways scrolling. Mapping it from the viewport
        // to the grid puts the column and the label in the same coordinates, without which the
        // comparison below would mean nothing.
        const int left =
            grid.view()->viewport()->mapTo(&grid, QPoint(header.sectionViewportPosition(column), 0)).x();
        const QRect under(left, 0, header.sectionSize(column), grid.height());
        const QRect at(label->mapTo(&grid, QPoint(0, 0)), label->size());
        // QRect::right() is the last pixel inside: a column at 100 that is 50 px wide ends at 149,
        // and a label ending at 149 still fits.
        if (at.left() < under.left() || at.right() > under.right())
            fault(grid, QStringLiteral("footer \"%1\" of column %2 stands at %3..%4, its column at %5..%6")
                            .arg(label->text())
                            .arg(column + 1)
                            .arg(at.left())
                            .arg(at.right())
                            .arg(under.left())
                            .arg(under.right()));
        // Standing under the column is not enough, since the label itself may be too narrow for
        // its text.
        needsWidth(grid, QStringLiteral("footer \"%1\"").arg(label->text()),
                   label->fontMetrics().horizontalAdvance(label->text()) + kCellPadding, at.width());
    }

    const QWidget& window_;
    QStringList faults_;
};

}  // namespace

// An empty list means that no check found a fault.
QStringList layoutFaults(const QWidget& window) { return Checker(window).run(); }

void saveWindowPicture(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("ZELDU_WINDOW_PICTURES");
    // Without the variable nothing is drawn or written, so tests can call this unconditionally.
    if (folder.isEmpty()) return;
    // Creates missing parent folders too, because saving the picture does not create them.
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG");
}

}  // namespace zeldu::testing
