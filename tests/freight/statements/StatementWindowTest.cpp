// The statement window driven headless through its widgets, as the list window opens it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "freight/statements/StatementFixture.h"
#include "freight/statements/U_FechamentoFreteVendasEnviarEmail.h"

namespace zeldu::freight {
namespace {

using testing::StatementTest;

QString marcas(TF_FechamentoFreteVendasEnviarEmail& w) {
    QString out;
    const ui::DataSetModel& model = *w.View_Transportadora->model();
    for (int row = 0; row < model.rowCount(); ++row) out += model.rawValue(row, 3).toString();
    return out;
}

TEST_F(StatementTest, TheWindowOffersTheSendersAndTheMarkedCarriersAndSends) {
    marca();
    double empresaAoFechar = -1;
    TF_FechamentoFreteVendasEnviarEmail* aberta = nullptr;
    dialogs->answerModal([&](QDialog& dialog) {
        auto& w = static_cast<TF_FechamentoFreteVendasEnviarEmail&>(dialog);
        aberta = F_FechamentoFreteVendasEnviarEmail;
        EXPECT_EQ(w.windowTitle(), "Enviar E-mail Fechamento de Frete");
        EXPECT_FALSE(w.component<QToolButton>("B_Novo")->isVisible());
        EXPECT_FALSE(w.component<QToolButton>("B_Grava")->isVisible());
        auto* enviar = w.component<QToolButton>("Spd_EnviarEmail");
        EXPECT_TRUE(enviar->isEnabled());
        EXPECT_EQ(w.component<QComboBox>("cmbRemetente")->currentText(), "fretes@zeldu.com.br");
        auto* grade = w.component<ui::TcxGrid>("View_Transportadora");
        ASSERT_EQ(grade->model()->rowCount(), 2);
        EXPECT_EQ(grade->model()->cellText(0, 1), "Rodoviária Serra Azul Ltda");  // by name
        EXPECT_EQ(grade->model()->cellText(1, 2), "fretes@rapidocerrado.com.br");
        EXPECT_EQ(marcas(w), "11");

        w.component<QToolButton>("b_DesmarcarTodos")->click();
        EXPECT_EQ(marcas(w), "00");
        enviar->click();
        w.component<QToolButton>("b_InverterSelecao")->click();
        EXPECT_EQ(marcas(w), "11");

        // Typing a new address in the grid offers to store it; No keeps the entity as it was.
        QTableView* view = grade->view();
        const QModelIndex celula = grade->model()->index(0, 2);
        view->setCurrentIndex(celula);
        view->edit(celula);
        auto* editor = view->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText("nova@serraazul.com.br");
        QTest::keyClick(editor, Qt::Key_Return);

        enviar->click();
        w.component<QToolButton>("B_Sair")->click();
        empresaAoFechar = w.V_CODIGO_EMPRESA;
    });
    dialogs->answerMessage(ui::mrOk).answerMessage(ui::mrNo).answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    MostraEnvioFechamento(1);
    EXPECT_NE(aberta, nullptr);
    EXPECT_EQ(F_FechamentoFreteVendasEnviarEmail, nullptr);
    EXPECT_EQ(empresaAoFechar, 0);
    EXPECT_EQ(shownTexts(),
              (QStringList{"Atenção! É necessário informar a(s) Transportadora(s) que deseja enviar o Fechamento de "
                           "Frete de Vendas.",
                           "Deseja autalizar o E-mail \"nova@serraazul.com.br\" no Cadastro de Entidade?",
                           "Deseja Enviar o Fechamento de Frete de Vendas para a(s) Transportadora(s) Selecionada(s)?",
                           "E-mail(s) enviado(s) com sucesso!"}));
    // Carrier 102's entity still has its own address, which the message goes to.
    EXPECT_EQ(rows("SELECT CHAVE, DESTINATARIO FROM ZELDU.NOTIFICACAO ORDER BY CHAVE"),
              (QStringList{"101|fretes@rapidocerrado.com.br;financeiro@rapidocerrado.com.br",
                           "102|logistica@serraazul.com.br"}));
    EXPECT_TRUE(dialogs->scriptUsedUp());
}

// The carrier query gives each mark as the number 1; the column ticks on the text "1". A clerk sees
// every carrier ticked, and a click on one clears it, so only the others are sent.
TEST_F(StatementTest, EveryCarrierShowsTickedAndAClickClearsOne) {
    marca();
    QStringList vistas;
    dialogs->answerModal([&](QDialog& dialog) {
        auto* grade = dialog.findChild<ui::TcxGrid*>("View_Transportadora");
        ui::DataSetModel& model = *grade->model();
        const auto ticks = [&] {
            QString out;
            for (int row = 0; row < model.rowCount(); ++row)
                out +=
                    model.data(model.index(row, 3), Qt::CheckStateRole).toInt() == Qt::Checked ? u'x' : u'-';
            return out;
        };
        vistas << ticks();
        // Row 0 is carrier 102 (the rows go by name).
        const QRect enviar = grade->view()->visualRect(model.index(0, 3));
        QTest::mouseClick(grade->view()->viewport(), Qt::LeftButton, {},
                          QPoint(enviar.left() + 10, enviar.center().y()));
        vistas << ticks() + u' ' + marcas(static_cast<TF_FechamentoFreteVendasEnviarEmail&>(dialog));
        dialog.findChild<QToolButton*>("Spd_EnviarEmail")->click();
    });
    dialogs->answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    MostraEnvioFechamento(1);
    EXPECT_EQ(vistas, (QStringList{"xx", "-x 01"}));
    EXPECT_EQ(rows("SELECT CHAVE FROM ZELDU.NOTIFICACAO ORDER BY CHAVE"), QStringList{"101"});
    EXPECT_TRUE(dialogs->scriptUsedUp());
}

// A send the database refuses half-way shows one window: the send's own message, with the database's
// own text in its details for the department the message sends the clerk to. No error window follows.
TEST_F(StatementTest, ARefusedSendShowsItsMessageWithTheDatabasesTextInItsDetails) {
    marca({101}, {1007});
    sql("DROP SEQUENCE ZELDU.SQ_NOTIFICACAO");
    dialogs->answerModal([&](QDialog& dialog) {
        auto& w = static_cast<TF_FechamentoFreteVendasEnviarEmail&>(dialog);
        w.component<QToolButton>("Spd_EnviarEmail")->click();
        EXPECT_TRUE(w.isVisible());
        w.component<QToolButton>("B_Sair")->click();
    });
    dialogs->answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    MostraEnvioFechamento(1);
    const auto mensagens = dialogs->messages();
    ASSERT_EQ(mensagens.size(), 2u);
    EXPECT_EQ(mensagens[1].text.toStdString(),
              "ATENÇÃO: Não foi possível anexar o arquivo no E-mail da Transportadora, desta forma o E-mail "
              "não será enviado. Por favor, informe o setor responsável.");
    EXPECT_EQ(mensagens[1].type, ui::MsgDlgType::Error);
    EXPECT_TRUE(mensagens[1].details.contains("ORA-02289: a sequência não existe (ZELDU.SQ_NOTIFICACAO)"))
        << mensagens[1].details.toStdString();
    // Only the statement window was shown modally: the error window never came.
    int janelas = 0;
    for (const auto& s : dialogs->shown()) janelas += s.kind == ui::ScriptedDialogs::Kind::Modal;
    EXPECT_EQ(janelas, 1);
    EXPECT_TRUE(dialogs->unanswered().empty());
    EXPECT_TRUE(dialogs->scriptUsedUp());
    EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU.NOTIFICACAO"), "0");
}

// The window offers neither the record editor's new nor its save action: Insert and Ctrl+S do nothing.
TEST_F(StatementTest, InsertAndCtrlSDoNothingInTheWindow) {
    marca();
    dialogs->answerModal([&](QDialog& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        for (const QKeySequence& tecla : {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_S)}) {
            QTest::keySequence(&dialog, tecla);
            QApplication::processEvents();
        }
        EXPECT_TRUE(dialog.isVisible());
        static_cast<TF_FechamentoFreteVendasEnviarEmail&>(dialog).component<QToolButton>("B_Sair")->click();
    });
    MostraEnvioFechamento(1);
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_TRUE(dialogs->unanswered().empty());
    EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU.NOTIFICACAO"), "0");
}

}  // namespace
}  // namespace zeldu::freight
