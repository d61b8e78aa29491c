/*
 * Checks that the error and the warning raised by the printing code reach the operator as message
 * boxes of the dialog service. Each test scripts the answer first, clears the current handler,
 * installs the service's handlers, triggers the message and then reads what the scripted dialogs
 * recorded. The handlers outlive a test, so each one puts back the handler it replaced.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "../support/PrintingDatabase.h"
#include "platform/hostwin/HostPrintSetup.h"
#include "platform/core/EAbort.h"
#include "support/ScriptedDialogs.h"
#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/common/BlocosLayout.h"
#include "printing/common/MensagensDialogos.h"

using namespace zeldu;

TEST(MensagemSemProdutos, ErrorBoxWithOkThroughTheDialogService) {
    // QApplication keeps references to argc and argv, so both are locals that outlive it.
    int argc = 1;
    char nome[] = "test";
    char* argv[] = {nome};
    QApplication app(argc, argv);
    testsupport::PrintingDatabase db;
    hostwin::TF_CertificadoInspecao janela;
    hostwin::PreparoImpressao preparo;
    preparo.pedidos = {104};
    hostwin::preparaImpressao(janela, preparo);

    ui::ScopedScriptedDialogs dialogos;
    dialogos->answerMessage(ui::mrOk);
    // Returns the handler in force until now, which is put back below. EXPECT_THROW does not leave
    // the test when it fails, so that line is reached either way.
    auto anterior = printing::instalaMostraMensagemErro({});
    printing::instalaMensagensNoServicoDeDialogos();
    hostwin::TF_CertificadoInspecao* variavel = &janela;
    EXPECT_THROW(printing::ImprimeCertificadoSanitarioQuenrat(&variavel), zeldu::EAbort);
    printing::instalaMostraMensagemErro(anterior);

    const auto mostradas = dialogos->messages();
    // ASSERT, because the next lines read element 0.
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].text, "Não há produtos para imprimir!");
    EXPECT_EQ(mostradas[0].type, ui::MsgDlgType::Error);
    EXPECT_EQ(mostradas[0].buttons, ui::mbOK);
    // The scripted OK was consumed, so the box did wait for an answer.
    EXPECT_TRUE(dialogos->scriptUsedUp());
}

// What a form cannot hold as given reaches the operator as a warning with an OK button, through the
// dialog service the host answers, and the print goes on.
TEST(MensagemSemProdutos, WarningsOfTheFormsGoThroughTheDialogService) {
    ui::ScopedScriptedDialogs dialogos;
    dialogos->answerMessage(ui::mrOk);
    auto anterior = printing::instalaAvisaOperador({});
    printing::instalaMensagensNoServicoDeDialogos();
    printing::avisaOperador(QStringLiteral("A observação não cabe nas linhas de itens do formulário."));
    printing::instalaAvisaOperador(anterior);

    const auto mostradas = dialogos->messages();
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].text, "A observação não cabe nas linhas de itens do formulário.");
    EXPECT_EQ(mostradas[0].type, ui::MsgDlgType::Warning);
    EXPECT_EQ(mostradas[0].buttons, ui::mbOK);
}
