// The layout check the window test relies on: each kind of fault it must see, in a small window made
// to hold just that fault, and a window that holds none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "MemoryDataSet.h"
#include "QtTestMain.h"
#include "platform/ui/Components.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "support/WindowLayout.h"

namespace zeldu::ui {
namespace {

using zeldu::testing::MemoryDataSet;

// Each call builds its own window, so a fault cannot carry over from one case to the next. The
// window is destroyed on return and only the fault texts outlive it. Its object name is the
// "F_Teste" that starts each expected message.
QStringList faultsOf(const std::function<void(TForm&)>& build) {
    zeldu::testing::testApplication();
    TForm window;
    window.setObjectName("F_Teste");
    window.resize(400, 300);
    build(window);
    window.show();
    // Delivers the events that showing the window has queued, so the check measures widgets in
    // their final places.
    QApplication::processEvents();
    return zeldu::testing::layoutFaults(window);
}

// Gives the widget to the window, which deletes it, so callers can pass a bare new. The geometry
// is relative to the window, and no layout manages the widget, so a bad size or position stays as
// given.
template <typename T>
T* at(TForm& window, T* widget, QRect geometry) {
    widget->setParent(&window);
    widget->setGeometry(geometry);
    return widget;
}

// Each case must give exactly one fault, so everything else about its widgets has to be sound.
// Only the start of the message is compared; what follows "needs" is left open.
TEST(WindowLayoutCheck, SeesEachFault) {
    MemoryDataSet rows({{"NOME", TFieldType::ftString}}, {{"Transportes Rápido Cerrado Ltda"}});
    rows.Open();
    TDataSource source(&rows);
    const struct Case {
        const char* name;
        std::function<void(TForm&)> build;
        const char* fault;
    } cases[] = {
        {"label too narrow",
         [](TForm& w) {
             at(w, new QLabel("Peso Líquido Romaneio"), QRect(10, 10, 60, 20))->setObjectName("Rotulo");
         },
         "F_Teste/Rotulo: \"Peso Líquido Romaneio\" needs"},
        {"button too narrow",
         [](TForm& w) {
             // The caption is expected without its "&", which marks the shortcut and is not drawn.
             at(w, makeSpeedButton(nullptr, "b_FecharFrete", "&Fechar Frete", ""), QRect(10, 10, 70, 26));
         },
         "F_Teste/b_FecharFrete: \"Fechar Frete\" needs"},
        {"siblings overlapping",
         [](TForm& w) {
             // The first label covers x 10 to 59 and the second starts at 40. The pair is expected
             // once, under the first label's name.
             at(w, new QLabel("A"), QRect(10, 10, 50, 20))->setObjectName("Um");
             at(w, new QLabel("B"), QRect(40, 15, 50, 20))->setObjectName("Dois");
         },
         "F_Teste/Um: overlaps Dois"},
        {"control outside its panel",
         [](TForm& w) { at(w, new QLabel("Fora"), QRect(380, 10, 60, 20))->setObjectName("Fora"); },
         "F_Teste/Fora: lies outside its panel"},
        {"edit too narrow for its value",
         [](TForm& w) {
             at(w, new QLineEdit("Transportes Rápido"), QRect(10, 10, 50, 24))->setObjectName("Word_Search");
         },
         "F_Teste/Word_Search: \"Transportes Rápido\" needs"},
        {"memo of one line",
         [](TForm& w) { at(w, new QPlainTextEdit, QRect(10, 10, 200, 24))->setObjectName("DBMemo1"); },
         "F_Teste/DBMemo1: shows fewer than two lines"},
        {"grid column narrower than its row",
         [&source](TForm& w) {
             auto* grid = at(w, new TcxGrid, QRect(10, 10, 380, 200));
             grid->setObjectName("grid");
             // 80 is too little for the long name in the single row, while the grid's height of
             // 200 raises no fault.
             grid->setColumns({fieldColumn("NOME", "Nome", 80)});
             grid->setDataSource(&source);
         },
         "F_Teste/grid: \"column 1 row 1 \"Transportes Rápido Cerrado Ltda\"\" needs"},
        {"grid of two rows",
         [&source](TForm& w) {
             // The data is the same single row as above, so the fault comes from the height of 70,
             // not from the number of records. The column of 250 keeps the width fault out.
             auto* grid = at(w, new TcxGrid, QRect(10, 10, 380, 70));
             grid->setObjectName("grid");
             grid->setColumns({fieldColumn("NOME", "Nome", 250)});
             grid->setDataSource(&source);
         },
         "F_Teste/grid: shows fewer than 4 rows"},
    };
    for (const Case& c : cases) {
        const QStringList faults = faultsOf(c.build);
        // Stops the test here, since faults[0] below needs an element.
        ASSERT_EQ(faults.size(), 1) << c.name << ": " << faults.join(" | ").toStdString();
        EXPECT_TRUE(faults[0].startsWith(QString::fromUtf8(c.fault)))
            << c.name << ": " << faults[0].toStdString();
    }
}

// The counterpart of the cases above: much the same texts and controls, but placed by the window's
// layout instead of fixed rectangles, must give no fault.
TEST(WindowLayoutCheck, ALaidOutWindowHasNoFault) {
    const QStringList faults = faultsOf([](TForm& w) {
        ToolBarFrame bar = addToolBarFrame(&w);
        addToolBarButton(bar, makeSpeedButton(nullptr, "b_FecharFrete", "&Desfaz Fechamento", ""));
        w.layout()->addWidget(new QLabel("Peso Líquido Romaneio"));
        w.layout()->addWidget(new QLineEdit("Transportes Rápido Cerrado Ltda"));
        w.layout()->addWidget(new QPlainTextEdit);
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

}  // namespace
}  // namespace zeldu::ui
