// The send of the freight statements: one message per chosen carrier in the outbox, its statement
// attached, the refusals before anything is written, and the statements deleted whatever happens.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "freight/statements/StatementFixture.h"
#include "platform/core/EAbort.h"

namespace zeldu::freight {
namespace {

using testing::StatementTest;
using ui::MsgDlgType;

// Answers the send question and runs the send; a refusal ends in the silent abort.
bool envia(FechamentoFreteEnviarEmailLogic& envio) {
    // The result tells only whether EAbort came out. True covers a send that went through, one
    // answered No, and one that failed and showed its own error, so the tests also check the
    // messages shown and the rows written. Any exception other than EAbort passes through and
    // fails the test.
    try {
        envio.Enviar();
        return true;
    } catch (const EAbort&) {
        return false;
    }
}

// The order matters in this and the other sends: the carriers are marked before the dialog logic
// opens its queries on them, and the callback and the scripted answer must be in place before
// Enviar runs, because the send asks its question and calls AoGerarPdf from inside that one call.
TEST_F(StatementTest, EachCarrierGetsOneMessageWithItsStatementAndTheStatementsAreDeleted) {
    marca();
    FechamentoFreteEnviarEmailLogic envio;
    abre(envio);
    QStringList gerados;
    envio.AoGerarPdf = [&](const QString& caminho) {
        // The paths are kept because they are the only trace of where the statements were: by the
        // time the send returns, the files and their folder are expected to be gone.
        gerados << caminho;
        // The folder of the statements is the send's own, readable by its owner only.
        EXPECT_EQ(QFileInfo(QFileInfo(caminho).path()).permissions() & 0x0077, QFileDevice::Permissions());
    };
    dialogs->answerMessage(ui::mrYes);
    EXPECT_TRUE(envia(envio));
    EXPECT_EQ(shownTexts(), (QStringList{"Deseja Enviar o Fechamento de Frete de Vendas para a(s) Transportadora(s) "
                                         "Selecionada(s)?",
                                         "E-mail(s) enviado(s) com sucesso!"}));
    // The carriers go by name: Rodoviária Serra Azul (102) before Transportes Rápido Cerrado (101).
    ASSERT_EQ(gerados.size(), 2);
    // From here on the paths are indexed, which is why the size check above is an ASSERT: with
    // fewer than two statements the test stops there instead of reading past the end of the list.
    EXPECT_EQ(QFileInfo(gerados[0]).fileName(), "FECHAMENTO_FRETE_102.PDF");
    EXPECT_EQ(QFileInfo(gerados[1]).fileName(), "FECHAMENTO_FRETE_101.PDF");
    for (const QString& arquivo : gerados) EXPECT_FALSE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(gerados[0]).path()));
    // Carrier 101's entity has two "LO" addresses: one message to both.
    EXPECT_EQ(rows("SELECT CHAVE, TABELA, REMETENTE, DESTINATARIO, ASSUNTO, CODIGO_EMPRESA, ID_PROCESSO_NOTIFICACAO "
                   "FROM ZELDU.NOTIFICACAO ORDER BY ID_NOTIFICACAO"),
              (QStringList{"102|ZELDU_VEN.TRANSPORTADORA|fretes@zeldu.com.br|logistica@serraazul.com.br|Fechamento de "
                           "frete - Rodoviária Serra Azul Ltda - romaneio 1005|1|5",
                           "101|ZELDU_VEN.TRANSPORTADORA|fretes@zeldu.com.br|fretes@rapidocerrado.com.br;financeiro@"
                           "rapidocerrado.com.br|Fechamento de frete - Transportes Rápido Cerrado Ltda - romaneio 1007|1|5"}));
    // Checks that the template's tags were filled with this carrier's own data: 1007 is the
    // document in carrier 101's subject as well, while carrier 102's message carries 1005.
    EXPECT_EQ(single("SELECT MENSAGEM FROM ZELDU.NOTIFICACAO WHERE CHAVE = '101'"),
              "Prezados, segue o fechamento de frete do romaneio 1007 de 04/03/2025, placa ABC1D23. Anexo: "
              "FECHAMENTO_FRETE_101.PDF. Frigorífico Zeldu Matriz Ltda - Rodovia BR-153 km 12 - Fone (62) 3200-1000");
    // The first five bytes show that the file's content was stored, not just its name: a PDF
    // begins with "%PDF-". Sorting by name puts 101 before 102, the reverse of the order in which
    // they were sent.
    EXPECT_EQ(rows("SELECT A.NOME_ARQUIVO, SUBSTR(A.ANEXO, 1, 5) FROM ZELDU.NOTIFICACAO_ANEXO A ORDER BY 1"),
              (QStringList{"FECHAMENTO_FRETE_101.PDF|%PDF-", "FECHAMENTO_FRETE_102.PDF|%PDF-"}));
    // Key 1 holds the carriers chosen and key 10 the names of the statements written, until the next
    // send.
    EXPECT_EQ(rows("SELECT NUMERO FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY 1"), (QStringList{"101", "102"}));
    // Bare file names are expected here, without the folder they were written to, so the list
    // alone does not tell where a statement is.
    EXPECT_EQ(rows("SELECT CARACTER FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 10 ORDER BY 1"),
              (QStringList{"FECHAMENTO_FRETE_101.PDF", "FECHAMENTO_FRETE_102.PDF"}));
    // The folder the statements were in is named after the process that sent them.
    EXPECT_TRUE(
        QFileInfo(gerados[0])
            .path()
            .section(u'/', -1)
            .startsWith(
                QStringLiteral("zeldu-fechamento-frete-%1-").arg(QCoreApplication::applicationPid())));
}

// Answering No is not a refusal: Enviar returns normally and envia gives true, where the refused
// sends give false. The question is then the single message shown, and no statement name is listed
// under key 10.
TEST_F(StatementTest, AnsweringNoWritesNothing) {
    marca();
    FechamentoFreteEnviarEmailLogic envio;
    abre(envio);
    bool gerou = false;
    envio.AoGerarPdf = [&](const QString&) { gerou = true; };
    dialogs->answerMessage(ui::mrNo);
    EXPECT_TRUE(envia(envio));
    EXPECT_FALSE(gerou);
    EXPECT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU.NOTIFICACAO"), "0");
    EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 10"), "0");
}

// A send that fails half-way leaves no statement behind, never touches a file of the same name
// outside its own folder, and ends with its own message alone, the failure's text in its details.
TEST_F(StatementTest, ASendThatFailsHalfWayLeavesNoStatementAndTouchesNothingElse) {
    const QString anterior = QDir::currentPath();
    // The current directory is moved to the folder of the foreign file because the send lists its
    // statements by bare name. A clean-up that deleted "FECHAMENTO_FRETE_101.PDF" by that name
    // alone would resolve it here and hit the wrong file.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QString alheio = folder.filePath("FECHAMENTO_FRETE_101.PDF");
    writeFile(alheio, "not this send's");
    // Puts the foreign file's full path in the list of statements written before the send starts,
    // so a clean-up that deleted whatever the list holds would also remove it. The content check
    // near the end covers overwriting as well as deletion.
    InsereClausula(kChaveArquivosGerados, Variant(alheio));
    marca();
    FechamentoFreteEnviarEmailLogic envio;
    abre(envio);
    QStringList gerados;
    envio.AoGerarPdf = [&](const QString& caminho) {
        gerados << caminho;
        // The callback runs once per statement, in name order: at carrier 102 the list has one
        // entry and the send goes on, at carrier 101 it has two and the exception is thrown. The
        // failure therefore falls after one message is complete and before the other is written.
        if (gerados.size() == 2) throw std::runtime_error("disco cheio");
    };
    dialogs->answerMessage(ui::mrYes);
    // True, because the send catches the failure and reports it itself; neither the runtime_error
    // nor an EAbort reaches the caller.
    EXPECT_TRUE(envia(envio));
    QDir::setCurrent(anterior);
    EXPECT_EQ(shownTexts().last().toStdString(),
              "ATENÇÃO: Não foi possível anexar o arquivo no E-mail da Transportadora, desta forma o E-mail não será "
              "enviado. Por favor, informe o setor responsável.");
    // The type and the details are read from the message record, since shownTexts gives the text
    // alone. The details hold the text of the exception thrown in the callback, unchanged.
    EXPECT_EQ(dialogs->messages().back().type, MsgDlgType::Error);
    EXPECT_EQ(dialogs->messages().back().details, "disco cheio");
    ASSERT_EQ(gerados.size(), 2);
    for (const QString& arquivo : gerados) EXPECT_FALSE(QFileInfo::exists(arquivo));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(gerados[0]).path()));
    EXPECT_EQ(readFile(alheio), "not this send's");
    // The first carrier's message had gone before the failure; the second's never did.
    EXPECT_EQ(rows("SELECT CHAVE FROM ZELDU.NOTIFICACAO"), QStringList{"102"});
}

// Only one of carrier 101's two "LO" addresses is spoilt, yet the carrier gets no message at all,
// not even at its valid address. The three texts expected are the send question, the address error
// and the closing error, which takes the place of the success message although carrier 102's
// message went.
TEST_F(StatementTest, AnInvalidAddressStopsThatCarrierOnlyAndTheSendEndsWithTheError) {
    sql("UPDATE ZELDU_VEN.ENTIDADE_EMAIL SET EMAIL = 'fretes@@rapidocerrado' WHERE ID_ENTIDADE_EMAIL = 2");
    marca();
    FechamentoFreteEnviarEmailLogic envio;
    abre(envio);
    dialogs->answerMessage(ui::mrYes);
    EXPECT_TRUE(envia(envio));
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[1], "Atenção! O E-mail \"fretes@@rapidocerrado\" para o envio do Fechamento de Frete de Vendas é "
                        "inválido.");
    EXPECT_EQ(texts[2].toStdString(), "ATENÇÃO: Erro ao enviar o Fechamento de Frete de Vendas.");
    EXPECT_EQ(rows("SELECT CHAVE FROM ZELDU.NOTIFICACAO"), QStringList{"102"});
}

// The statements' own check takes the shortest address it can (a one-letter name and a five-letter
// domain); the outbox's writer does not hold the notification window's stricter rule against it.
TEST_F(StatementTest, TheShortestAddressTheStatementsTakeGetsItsStatement) {
    sql("UPDATE ZELDU_VEN.ENTIDADE_EMAIL SET EMAIL = 'a@b.com' WHERE ID_ENTIDADE = 502 AND TIPO_MAIL = 'LO'");
    marca();
    FechamentoFreteEnviarEmailLogic envio;
    abre(envio);
    dialogs->answerMessage(ui::mrYes);
    EXPECT_TRUE(envia(envio));
    EXPECT_EQ(shownTexts().last(), "E-mail(s) enviado(s) com sucesso!");
    // The join pairs each message with its own attachment, so a message that went without one
    // would drop out of the result and fail the comparison.
    EXPECT_EQ(
        rows("SELECT N.CHAVE, N.DESTINATARIO, A.NOME_ARQUIVO "
             "FROM ZELDU.NOTIFICACAO N, ZELDU.NOTIFICACAO_ANEXO A "
             "WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO ORDER BY N.ID_NOTIFICACAO"),
        (QStringList{
            "102|a@b.com|FECHAMENTO_FRETE_102.PDF",
            "101|fretes@rapidocerrado.com.br;financeiro@rapidocerrado.com.br|FECHAMENTO_FRETE_101.PDF"}));
}

TEST_F(StatementTest, ACarrierWithoutAnAddressOfItsOwnGetsTheAddressTypedInTheGrid) {
    sql("DELETE ZELDU_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 502");
    marca({102}, {1005, 1008});
    FechamentoFreteEnviarEmailLogic envio;
    abre(envio);
    TQuery& grade = envio.Qr_Transportadora;
    ASSERT_EQ(grade.RecordCount(), 1);
    EXPECT_EQ(grade.FieldByName("EMAIL").AsString(), "");
    // The address is set straight on the row and posted, without a call to EmailAlterado, so no
    // question about storing it comes up and the single scripted answer goes to the send question.
    grade.Edit();
    grade.FieldByName("EMAIL").SetAsString("digitado@serraazul.com.br");
    grade.Post();
    dialogs->answerMessage(ui::mrYes);
    EXPECT_TRUE(envia(envio));
    EXPECT_EQ(rows("SELECT DESTINATARIO FROM ZELDU.NOTIFICACAO"), QStringList{"digitado@serraazul.com.br"});
    // The typed address was not stored in the entity.
    EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 502"), "0");
}

// The refusals before anything is sent, each with its message.
struct Recusa {
    const char* caso;
    // A plain function pointer, so the lambdas of the table cannot capture anything and get the
    // fixture and the logic as arguments. It runs after the queries are open: a case must change
    // something the send reads again, change the open rows, or reopen the query it affects.
    void (*prepara)(StatementTest&, FechamentoFreteEnviarEmailLogic&);
    const char* mensagem;
};

// Each case spoils one thing in a setup that could otherwise be sent, and the test expects its
// message to be the only one. A case that spoilt two things would depend on the order of the
// send's checks.
const Recusa kRecusas[] = {
    {"no sender",
     [](StatementTest& t, FechamentoFreteEnviarEmailLogic& e) {
         t.sql("UPDATE ZELDU.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = ' '");
         // The update comes after the window's queries were opened, so the senders are read again
         // for the blank one to take effect. A sender made of one space counts as not configured.
         e.AbreRemetentes();
     },
     "ATENÇÃO! Não foi possível gerar E-mail porque o Remetente não foi configurado!\r Por favor, verifique a "
     "configuração do Processo de Notificação ou aba E-mail do Cadastro de Entidade do usuário conectado!"},
    {"a marked carrier without an address",
     [](StatementTest&, FechamentoFreteEnviarEmailLogic& e) {
         // The first row is carrier 102, since the rows go by name, and that is why the message
         // expected names Rodoviária Serra Azul. The two spaces written below show that a blank
         // address counts as none.
         e.Qr_Transportadora.First();
         e.Qr_Transportadora.Edit();
         e.Qr_Transportadora.FieldByName("EMAIL").SetAsString("  ");
         e.Qr_Transportadora.Post();
     },
     "Atenção! A Transportadora Rodoviária Serra Azul Ltda não possuí E-mail informado."},
    {"no carrier marked", [](StatementTest&, FechamentoFreteEnviarEmailLogic& e) { e.MarcaTransportadoras(0); },
     "Atenção! É necessário informar a(s) Transportadora(s) que deseja enviar o Fechamento de Frete de Vendas."},
    {"no template in the parameters",
     [](StatementTest& t, FechamentoFreteEnviarEmailLogic&) {
         // The parameters are changed with the queries already open and the refusal still comes,
         // so the send reads the template's number at the time it runs, not from what was loaded
         // before.
         t.sql("UPDATE ZELDU_VEN.PARAMETROS SET ID_AUTO_TEXTO_LOGISTICA = NULL WHERE CODIGO_EMPRESA = 1");
     },
     "ATENÇÃO! Não foi informado o Auto Texto! Por favor, verifique os Parâmetros Comerciais, abas Frete / "
     "Fechamento Frete de Venda!."},
    {"a template of another process",
     [](StatementTest& t, FechamentoFreteEnviarEmailLogic&) {
         t.sql("UPDATE ZELDU_VEN.PARAMETROS SET ID_AUTO_TEXTO_LOGISTICA = 2 WHERE CODIGO_EMPRESA = 1");
     },
     "ATENÇÃO! Não foi encontrado o cadastro de Processo de Notificação. Por favor verifique."},
    {"a user without an employee row",
     [](StatementTest& t, FechamentoFreteEnviarEmailLogic&) {
         // With the row renamed, the connected user has no employee row. The refusal does not say
         // so: it comes out as the message about a template not configured, with a wording
         // different from the one for an empty parameter.
         t.sql("UPDATE ZELDU_RH.FUNCIONARIO SET USERNAME = 'OUTRO' WHERE USERNAME = 'ZELDU'");
     },
     "ATENÇÃO: Não foi possível enviar o arquivo de Fechamento de Frete por E-mail porque o Auto Texto não foi "
     "configurado! Por favor, verifique os Parâmetros Comerciais, abas Frete / Fechamento Frete de Venda."},
};

// Joins the parameter interface to the existing fixture. TestWithParam would not do here, because
// it derives from testing::Test itself and the class would then have that base twice.
class StatementRefusalTest : public StatementTest, public ::testing::WithParamInterface<Recusa> {};

TEST_P(StatementRefusalTest, TheSendIsRefusedBeforeAnythingIsWritten) {
    marca();
    FechamentoFreteEnviarEmailLogic envio;
    abre(envio);
    GetParam().prepara(*this, envio);
    bool gerou = false;
    envio.AoGerarPdf = [&](const QString&) { gerou = true; };
    // No answer is scripted, because the refusal must come before the send question. The exact
    // comparison of the texts below would show the question if it were asked.
    EXPECT_FALSE(envia(envio));
    EXPECT_EQ(shownTexts(), QStringList{QString::fromUtf8(GetParam().mensagem)});
    EXPECT_FALSE(gerou);
    EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU.NOTIFICACAO"), "0");
}

// The cases are numbered from 0 by their position in the table, so a failure in ".../3" is the one
// without a template in the parameters. Inserting a case in the middle shifts the numbers after
// it.
INSTANTIATE_TEST_SUITE_P(Recusas, StatementRefusalTest, ::testing::ValuesIn(kRecusas));

// Only a statement of at most 34,768 bytes is attached; a larger one is not, and the message still
// goes, without it.
TEST_F(StatementTest, AStatementIsAttachedUpTo34768Bytes) {
    marca({101}, {1007});
    FechamentoFreteEnviarEmailLogic envio;
    abre(envio);
    // The two sizes lie on either side of the limit. The limit is the exact byte count, not the 34
    // Kb of the message taken as 34 × 1024, which would be 34,816.
    for (const auto& [tamanho, anexado] : {std::pair{34768, true}, std::pair{34769, false}}) {
        SCOPED_TRACE(tamanho);
        dialogs->clear();
        // The attachments go before the messages they point to through ID_NOTIFICACAO. Both tables
        // are emptied on each round so that the counts below speak of one size only.
        sql("DELETE ZELDU.NOTIFICACAO_ANEXO");
        sql("DELETE ZELDU.NOTIFICACAO");
        const QString arquivo = file("FECHAMENTO_FRETE_101.PDF", QByteArray(tamanho, 'x'));
        // What a send has in place before one carrier's message.
        dialogs->answerMessage(ui::mrNo);
        // The send is run up to its question and answered No: its checks are done and the chosen
        // carriers loaded, but nothing is written. The one message counted below therefore comes
        // from the direct call to EnviaFechamentoTransportadora.
        envia(envio);
        envio.Qr_TransportadoraSelecionadas.First();
        abreExtrato(envio, 101);
        outbox::TEntidade entidade;
        entidade.idEntidade = Variant(501);
        entidade.adicionarTag(Variant("<LISTA_ANEXO>"), Variant("FECHAMENTO_FRETE_101.PDF"));
        // The result says whether the statement was attached, not whether the message went: at
        // 34,769 bytes it is false and the message is still counted.
        EXPECT_EQ(envio.EnviaFechamentoTransportadora(entidade, arquivo), anexado);
        EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU.NOTIFICACAO"), "1");
        EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU.NOTIFICACAO_ANEXO"), anexado ? "1" : "0");
        if (!anexado) {
            EXPECT_EQ(shownTexts().last().toStdString(), "ATENÇÃO: O Arquivo anexado deverá ter no máximo 34 Kb. O Arquivo da "
                                           "Transportadora 101-Transportes Rápido Cerrado Ltda não será anexado.");
        }
    }
}

TEST_F(StatementTest, TheRowTagsOfTheTemplateAreReplacedEverywhere) {
    // One tag appears twice in the subject, so replacing just its first occurrence would leave
    // "<NUMERO_DOCUMENTO>" in the text. With document 1008 alone marked, both places must read
    // 1008.
    sql("UPDATE ZELDU.AUTO_TEXTO SET ASSUNTO = 'Rom. <NUMERO_DOCUMENTO>/<NUMERO_DOCUMENTO> placa <PLACA_VEICULO>' "
        "WHERE ID_AUTO_TEXTO = 1");
    marca({102}, {1008});
    FechamentoFreteEnviarEmailLogic envio;
    abre(envio);
    dialogs->answerMessage(ui::mrYes);
    EXPECT_TRUE(envia(envio));
    EXPECT_EQ(single("SELECT ASSUNTO FROM ZELDU.NOTIFICACAO"), "Rom. 1008/1008 placa DEF4G56");
}

TEST_F(StatementTest, ACorrectedAddressIsStoredWhenThePersonAgrees) {
    marca();
    FechamentoFreteEnviarEmailLogic envio;
    abre(envio);
    TQuery& grade = envio.Qr_Transportadora;
    ASSERT_TRUE(grade.Locate("SEQUENCIAL_TRANSPORTADORA", Variant(101)));
    // Does what typing in the grid leads to: the new address is put in the current row, still in
    // edit, and EmailAlterado decides what to do with it. The abort is swallowed because the
    // outcome is read from the messages and the stored rows.
    const auto digita = [&](const QString& email) {
        grade.Edit();
        grade.FieldByName("EMAIL").SetAsString(email);
        try {
            envio.EmailAlterado();
        } catch (const EAbort&) {
        }
    };
    // The address the row was read with: nothing is asked.
    digita("fretes@rapidocerrado.com.br");
    EXPECT_TRUE(dialogs->messages().empty());
    // An invalid address, Yes: the error, and nothing stored.
    dialogs->answerMessage(ui::mrYes);
    // The space makes the address invalid, but the question still comes first: validity is checked
    // only once the person has agreed to store it.
    digita("fretes rapido@cerrado.com.br");
    EXPECT_EQ(shownTexts(), (QStringList{"Deseja autalizar o E-mail \"fretes rapido@cerrado.com.br\" no Cadastro de "
                                         "Entidade?",
                                         "Atenção! Este E-mail \"fretes rapido@cerrado.com.br\" é inválido."}));
    EXPECT_EQ(dialogs->messages()[0].caption, ".:: Confirmação ::.");
    // A valid address, No: nothing stored; Yes: every "LO" address of the entity takes it.
    dialogs->answerMessage(ui::mrNo).answerMessage(ui::mrYes);
    // The same address is typed twice on purpose. The first time takes the No and stores nothing,
    // so the second still counts as a change, asks again and takes the Yes.
    digita("novo@rapidocerrado.com.br");
    digita("novo@rapidocerrado.com.br");
    // The "FI" address of the same entity must stay as it was: the update is limited to the "LO"
    // type, which is the one the statements are sent to.
    EXPECT_EQ(rows("SELECT TIPO_MAIL, EMAIL FROM ZELDU_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 501 ORDER BY 1, 2"),
              (QStringList{"FI|contas@rapidocerrado.com.br", "LO|novo@rapidocerrado.com.br",
                           "LO|novo@rapidocerrado.com.br"}));
    // An entity without an "LO" address gets one.
    envio.GravaEmailEntidade(Variant(503), "expresso@semcorreio.com.br");
    EXPECT_EQ(rows("SELECT TIPO_MAIL, EMAIL FROM ZELDU_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 503"),
              QStringList{"LO|expresso@semcorreio.com.br"});
}

// The statement's recipient check: every piece between ";" must be a valid address, and an empty
// piece passes.
TEST_F(StatementTest, TheRecipientsAreCheckedPieceByPiece) {
    const struct {
        const char* destinatarios;
        const char* recusado;  // empty: passes
    } casos[] = {
        {"fretes@rapido.com.br", ""},
        {" fretes@rapido.com.br;contas@rapido.com.br ", ""},
        {"fretes@rapido.com.br;", ""},
        {"fretes@rapido.com.br;;contas@rapido.com.br", ""},
        {"fretes@rapido.com.br;contas rapido.com.br", "contas rapido.com.br"},
        {"fretes@rapido", "fretes@rapido"},
    };
    // The check works on the list it is given, so neither marked carriers nor open queries are
    // needed here.
    FechamentoFreteEnviarEmailLogic envio;
    for (const auto& caso : casos) {
        dialogs->clear();
        outbox::TListaObjetos<outbox::TNotificacoes> lista;
        lista.AddObject("1", std::make_unique<outbox::TNotificacoes>())->destinatario =
            Variant(QString::fromUtf8(caso.destinatarios));
        EXPECT_EQ(envio.ValidaEmailsNotificacoes(lista), *caso.recusado == 0) << caso.destinatarios;
        if (*caso.recusado) {
            EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Atenção! O E-mail \"%1\" para o envio do Fechamento de "
                                                               "Frete de Vendas é inválido.")
                                                    .arg(QString::fromUtf8(caso.recusado))});
        }
    }
}

TEST_F(StatementTest, MarksAreSetClearedAndInverted) {
    marca();
    FechamentoFreteEnviarEmailLogic envio;
    abre(envio);
    TQuery& grade = envio.Qr_Transportadora;
    // Reads the marks by row number, one character per row, without moving the current row; the
    // check of RecNo further down relies on that.
    const auto marcas = [&] {
        QString out;
        for (int row = 0; row < grade.RecordCount(); ++row)
            out += grade.RowValue(row, grade.FieldByName("SELECIONADO").Index()).toString();
        return out;
    };
    EXPECT_EQ(marcas(), "11");  // every carrier starts marked
    grade.Last();
    envio.MarcaTransportadoras(0);
    EXPECT_EQ(marcas(), "00");
    EXPECT_EQ(grade.RecNo(), 2);  // the current row stays current
    grade.First();
    grade.Edit();
    grade.FieldByName("SELECIONADO").SetAsString("1");
    grade.Post();
    // The argument chooses the action: 0 clears, 1 marks and 2 inverts. With just the first row
    // marked by hand the marks are "10", and inverting gives "01"; from two equal marks, inverting
    // could not be told from setting or clearing them all.
    envio.MarcaTransportadoras(2);
    EXPECT_EQ(marcas(), "01");
    envio.MarcaTransportadoras(1);
    EXPECT_EQ(marcas(), "11");
    EXPECT_FALSE(grade.UpdatesPending());  // marks are never written
}

}  // namespace
}  // namespace zeldu::freight
