#pragma once
// The search dialogs over a small list of employees (the romaneio window's driver picker reads the
// same table), with names that tell the case buttons, LIKE wildcards and quotes apart, and helpers
// that drive a dialog's widgets by their object names while it is shown modally.
#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "FormsFixture.h"
#include "platform/ui/DBGrid.h"

namespace zeldu::forms::testing {

// The driver picker of the romaneio closing window: names first, codes second.
inline const QString kMotoristas =
    QStringLiteral("SELECT Nome \"Nome\", codigo_funcionario \"Código\" FROM ZELDU_RH.funcionario");

class SearchDialogsTest : public FormsTest {
  protected:
    SearchDialogsTest() {
        for (const char* row : {"(1, 'ABC Transportes')", "(2, 'Abc Logística')", "(3, 'abc minúsculo')",
                                "(4, 'ÁGUA Limpa')", "(5, 'D''Ávila Cargas')", "(6, 'Zeta 100% Frete')",
                                "(7, 'Zeta 1000 Frete')", "(10, 'Beta')"})
            sql(QStringLiteral("INSERT INTO ZELDU_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME) VALUES %1").arg(row));
    }

    template <typename T>
    static T* child(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(QString::fromUtf8(name));
        if (!found) ADD_FAILURE() << "no component " << name << " in " << window.objectName().toStdString();
        return found;
    }
    static QAbstractItemModel* gridModel(QWidget& window) {
        return child<ui::TDBGrid>(window, "DBGrid1")->view()->model();
    }
    // The grid's titles, as shown.
    static QStringList titles(QWidget& window) {
        QAbstractItemModel* model = gridModel(window);
        QStringList out;
        for (int c = 0; c < model->columnCount(); ++c)
            out << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return out;
    }
    // The texts of one grid column (by title), top to bottom.
    static QStringList column(QWidget& window, const QString& title) {
        QAbstractItemModel* model = gridModel(window);
        const int c = int(titles(window).indexOf(title));
        QStringList out;
        if (c < 0) return out;
        for (int r = 0; r < model->rowCount(); ++r) out << model->index(r, c).data().toString();
        return out;
    }
    static QStringList comboItems(QWidget& window, const char* name) {
        auto* combo = child<QComboBox>(window, name);
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
        return out;
    }
    // Picks the column, operator and case button, and types the value into Word_Search.
    static void fillSearchBar(QWidget& window, const QString& columnName, const QString& operador,
                              const char* caseButton, const QString& typed) {
        child<QRadioButton>(window, caseButton)->setChecked(true);
        child<QComboBox>(window, "ComboBox1")->setCurrentText(columnName);
        child<QComboBox>(window, "ComboBox2")->setCurrentText(operador);
        auto* value = child<QLineEdit>(window, "Word_Search");
        value->clear();
        // Qt's test keyboard knows only ASCII keys; an accented text is typed in one piece.
        value->insert(typed);
    }
    static void clickTitle(QWidget& window, const QString& title) {
        QHeaderView* header = child<ui::TDBGrid>(window, "DBGrid1")->view()->horizontalHeader();
        const int section = int(titles(window).indexOf(title));
        ASSERT_GE(section, 0) << title.toStdString();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                                 header->height() / 2));
    }
    static void clickRow(QWidget& window, int row) {
        QTableView* view = child<ui::TDBGrid>(window, "DBGrid1")->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
    }
    static void activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The messages the dialog service showed, as "text" for errors.
    QStringList errorMessages() {
        QStringList out;
        for (const auto& m : dialogs->messages())
            if (m.type == ui::MsgDlgType::Error) out << m.text;
        return out;
    }
};

}  // namespace zeldu::forms::testing
