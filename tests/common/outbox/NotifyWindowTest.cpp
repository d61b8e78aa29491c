// The notification window driven headless through its widgets.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <functional>

#include "common/outbox/C_Notify.h"
#include "common/outbox/OutboxFixture.h"

namespace zeldu::outbox {
namespace {

using testing::OutboxTest;

class NotifyWindowTest : public OutboxTest {
  protected:
    NotifyWindowTest() {
        for (double id : {501.0, 502.0}) {
            auto e = std::make_unique<TEntidade>();
            e->idEntidade = Variant(id);
            e->adicionarTag(Variant("<EMPRESA>"), Variant("Zeldu"));
            // The outbox writer fills the attachment list only where the entity names its tag.
            e->adicionarTag(Variant("<LISTA_ANEXO>"), Variant());
            entidades.AddObject(QString::number(id), std::move(e));
        }
    }
    // Unmarks a recipient through its check box in the grid.
    static void desmarca(TF_Notify& w, int row) {
        auto* model = w.grdDestinatario->model();
        model->setData(model->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
    TListaObjetos<TEntidade> entidades;
};

TEST_F(NotifyWindowTest, SendsOneMessagePerMarkedRecipientWithTheAttachedFiles) {
    const QString anexo = file("tabela.pdf", QByteArray(1536, 'p'));
    TF_Notify w;
    w.gerenciarNotificacoes(1, "ZELDU_VEN.TRANSPORTADORA", entidades, 1, true);
    EXPECT_EQ(w.windowTitle(), "Notificação");
    EXPECT_FALSE(w.pnlAnexo->isHidden());
    EXPECT_EQ(w.meMensagens->height(), 248);
    EXPECT_EQ(w.grdDestinatario->model()->rowCount(), 2);
    EXPECT_EQ(w.grdDestinatario->model()->cellText(0, 3), "contas@rapidocerrado.com.br");

    dialogs->answerFile(anexo).answerFile(anexo);
    w.component<QToolButton>("btnAnexarArquivo")->click();
    w.component<QToolButton>("btnAnexarArquivo")->click();  // the same file again is refused
    ASSERT_EQ(w.lvAnexos->topLevelItemCount(), 1);
    EXPECT_EQ(w.lvAnexos->topLevelItem(0)->text(0), "tabela.pdf");
    EXPECT_EQ(w.lvAnexos->topLevelItem(0)->text(1), "1,5 Kb");

    w.edtAssunto->setText("Tabela de fretes <empresa>");
    w.meMensagens->setPlainText("Segue a tabela: <LISTA_ANEXO>");
    desmarca(w, 1);  // 502 has no address of the process's type
    dialogs->answerMessage(ui::mrYes);
    w.component<QToolButton>("btnEnviar")->click();
    QStringList texts;
    for (const auto& m : dialogs->messages()) texts << m.text;
    EXPECT_EQ(texts.join('/').toStdString(),
              "ATENÇÃO: O Arquivo \" tabela.pdf\" já foi anexado. Por favor verifique./Deseja Enviar as "
              "Notificações?/Notificações Geradas com Sucesso!");
    EXPECT_EQ(rows("SELECT CHAVE, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO FROM "
                   "ZELDU.NOTIFICACAO")
                  .join('/')
                  .toStdString(),
              "501|operador@zeldu.com.br|contas@rapidocerrado.com.br|Tabela de fretes Zeldu|Segue a tabela: "
              "tabela.pdf|1");
    EXPECT_EQ(rows("SELECT NOME_ARQUIVO, LENGTH(ANEXO) FROM ZELDU.NOTIFICACAO_ANEXO"), QStringList{"tabela.pdf|1536"});
    EXPECT_FALSE(w.isVisible());
}

TEST_F(NotifyWindowTest, NothingIsSentWithoutAYesOrWithoutAMarkedRecipient) {
    TF_Notify w;
    w.gerenciarNotificacoes(2, "T", entidades, 1, false);
    EXPECT_TRUE(w.pnlAnexo->isHidden());
    EXPECT_EQ(w.meMensagens->height(), 378);
    dialogs->answerMessage(ui::mrNo);
    w.component<QToolButton>("btnEnviar")->click();
    w.component<QToolButton>("b_DesmarcarTodos")->click();
    dialogs->answerMessage(ui::mrYes);
    w.component<QToolButton>("btnEnviar")->click();
    ASSERT_EQ(dialogs->messages().size(), 3u);
    EXPECT_EQ(dialogs->messages()[2].text.toStdString(),
              "ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.");
    EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU.NOTIFICACAO"), "0");
}

// A send that fails says why and never that it succeeded. An address broken over two lines is
// refused by the check, before any address is registered or any message written (the window then
// closes, as after any failed check); a message that cannot be written leaves the window open.
TEST_F(NotifyWindowTest, ASendThatFailsIsNeverReportedAsASuccess) {
    const struct {
        const char* nome;
        std::function<void(TF_Notify&)> prepara;
        const char* aviso;  // how the last message starts
        bool aberta;
    } casos[] = {
        {"an address broken over two lines",
         [](TF_Notify& w) {
             auto* model = w.grdDestinatario->model();
             model->setData(model->index(0, 3),
                            QStringLiteral("contas@rapidocerrado.com.br;an\r\na@bbb.com.br"), Qt::EditRole);
         },
         "Email Inválido para a Entidade: 501 - ", false},
        {"an attachment gone before the send",
         [this](TF_Notify& w) {
             const QString anexo = file("tabela.pdf", "pdf");
             dialogs->answerFile(anexo);
             w.component<QToolButton>("btnAnexarArquivo")->click();
             QFile::remove(anexo);
         },
         "Erro ao gerar Notificação. Erro: ", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogs->clear();
        TF_Notify w;
        w.gerenciarNotificacoes(1, "ZELDU_VEN.TRANSPORTADORA", entidades, 1, true);
        w.show();
        w.edtAssunto->setText("Tabela de fretes");
        w.meMensagens->setPlainText("Segue a tabela.");
        desmarca(w, 1);
        caso.prepara(w);
        dialogs->answerMessage(ui::mrYes);
        w.component<QToolButton>("btnEnviar")->click();
        const auto shown = dialogs->messages();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].text, "Deseja Enviar as Notificações?");
        EXPECT_TRUE(shown[1].text.startsWith(QString::fromUtf8(caso.aviso))) << shown[1].text.toStdString();
        EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU.NOTIFICACAO"), "0");
        EXPECT_EQ(
            single("SELECT COUNT(*) FROM ZELDU_VEN.ENTIDADE_EMAIL WHERE LOWER(EMAIL) LIKE '%bbb.com.br'"),
            "0");
        EXPECT_EQ(w.isVisible(), caso.aberta);
    }
}

// The pickers: a template of the process fills the subject and adds its text to the message; another
// address of the recipient's entity joins its addresses.
TEST_F(NotifyWindowTest, ThePickersFillTheSubjectTheMessageAndTheAddresses) {
    TF_Notify w;
    w.gerenciarNotificacoes(5, "T", entidades, 1, false);
    const auto confirmaPrimeira = [](QDialog& pesquisa) { pesquisa.findChild<QToolButton*>("B_OK")->click(); };
    w.meMensagens->setPlainText("Bom dia.");
    dialogs->answerModal(confirmaPrimeira);
    w.component<QToolButton>("btnLocalizarAssunto")->click();
    EXPECT_EQ(w.edtAssunto->text(),
              "Fechamento de frete - <RAZAO_SOCIAL_TRANSPORTADORA> - romaneio <NUMERO_DOCUMENTO>");
    EXPECT_TRUE(w.meMensagens->toPlainText().startsWith("Bom dia.\nPrezados, segue o fechamento"));

    // Process 5 has no e-mail type of its own: every address of entity 501 is offered.
    w.qryDestinatario.First();
    dialogs->answerModal([](QDialog& pesquisa) {
        pesquisa.findChild<QToolButton*>("B_OK")->click();
    });
    w.component<QToolButton>("btnEmailDestinatario")->click();
    const QString email = w.qryDestinatario.FieldByName("EMAIL").AsString();
    EXPECT_TRUE(email.endsWith("@rapidocerrado.com.br")) << email.toStdString();
    EXPECT_FALSE(email.contains(';'));  // it was empty: the chosen address alone
    EXPECT_TRUE(dialogs->scriptUsedUp());
}

}  // namespace
}  // namespace zeldu::outbox
