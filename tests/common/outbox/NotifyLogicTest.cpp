// The outbox writer and what the notification window decides, against the stand-in database.
#include <gtest/gtest.h>

#include "common/outbox/NotifyLogic.h"
#include "common/outbox/OutboxFixture.h"

namespace zeldu::outbox {
namespace {

using testing::OutboxTest;
using ui::MsgDlgType;

// Builds a message complete enough to be queued, for a test to break in one place. The tags differ
// in case from the texts (<razao> against <RAZAO>, <Lista_Anexo> against <LISTA_ANEXO>), so each
// replacement also relies on the search ignoring case. The attachment tag starts without a value
// because the writer fills it with file names. Without an entity argument the id stays null, which
// suits tests whose files are attached under entity 0.
std::unique_ptr<TNotificacoes> mensagem(const QString& destinatario, const Variant& entidade = Variant()) {
    auto n = std::make_unique<TNotificacoes>();
    n->chave = Variant(101.0);
    n->tabela = Variant("ZELDU_VEN.TRANSPORTADORA");
    n->remetente = Variant("fretes@zeldu.com.br");
    n->destinatario = Variant(destinatario);
    n->assunto = Variant("Fechamento <razao>");
    n->mensagem = Variant("Segue: <Lista_Anexo>.");
    n->nome = Variant("Frigorífico Zeldu");
    n->codigoEmpresa = Variant(1.0);
    n->idProcesso = Variant(5.0);
    n->Entidade->idEntidade = entidade;
    n->Entidade->adicionarTag(Variant("<LISTA_ANEXO>"), Variant());
    n->Entidade->adicionarTag(Variant("<RAZAO>"), Variant("Rápido Cerrado"));
    return n;
}

// Attaches a file by path without opening it, so a path to a file that does not exist is accepted
// here and fails only when the message is written. Entity 0 makes the file go with the message
// whatever its entity; another number ties it to that entity.
void anexa(TNotificacoes& n, const QString& caminho, double entidade) {
    auto a = std::make_unique<TAnexo>();
    a->caminhoArquivo = Variant(caminho);
    a->nomeArquivo = Variant(QFileInfo(caminho).fileName());
    a->idEntidade = Variant(entidade);
    // The name is copied out before the call because the order in which arguments are evaluated is
    // not fixed: reading it through the pointer beside std::move(a) could find the pointer already
    // emptied.
    const QString nome = a->nomeArquivo.toString();
    n.ListaAnexos.AddObject(nome, std::move(a));
}

TEST_F(OutboxTest, AMessageIsWrittenColumnByColumnWithTheAttachmentsOfItsEntity) {
    NotifyLogic notify;
    TListaObjetos<TNotificacoes> lista;
    // The list takes ownership of the message and AddObject hands back a plain pointer to it,
    // valid while the list holds the message. The attachments are added through that pointer.
    TNotificacoes* n =
        lista.AddObject("101", mensagem("fretes@rapido.com.br;financeiro@rapido.com.br", Variant(7.0)));
    anexa(*n, file("a.pdf", "AAA"), 0);
    anexa(*n, file("outra.pdf", "XX"), 8);  // another entity's file stays out
    // With the message on entity 7, the files under 0 and 7 are taken and the one under 8 is not.
    // The same choice shows twice below: in the text, where the tag becomes "a.pdf; b.pdf", and in
    // the attachment rows, numbered 1 and 2 without a gap for the skipped file.
    anexa(*n, file("b.pdf", "BBBB"), 7);
    EXPECT_TRUE(notify.notificar(lista));
    EXPECT_TRUE(dialogs->messages().empty());
    // 05/03/2025 09:15 of the test clock is day 45721.3854166...
    EXPECT_EQ(
        rows("SELECT ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY HH24:MI'), "
             "USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, "
             "CODIGO_EMPRESA FROM ZELDU.NOTIFICACAO"),
        QStringList{
            "1|5|05/03/2025 09:15|ZELDU|E|fretes@zeldu.com.br|fretes@rapido.com.br;financeiro@rapido."
            "com.br|Fechamento Rápido Cerrado|Segue: a.pdf; b.pdf.|0|ZELDU_VEN.TRANSPORTADORA|101|1"});
    EXPECT_EQ(
        rows("SELECT ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, NOME_ARQUIVO, ANEXO FROM ZELDU.NOTIFICACAO_ANEXO "
             "ORDER BY ID_NOTIFICACAO_ANEXO"),
        (QStringList{"1|1|a.pdf|AAA", "2|1|b.pdf|BBBB"}));
}

// The first message takes id 1 and collides with the row put there beforehand; the second takes id
// 2 and is written. The result is true although an error was shown, since it reflects the last
// message, so a caller cannot read it as "all were written".
TEST_F(OutboxTest, AMessageWhoseInsertFailsDoesNotStopTheNextAndTheResultIsTheLastOne) {
    // The id the first message takes is already in the outbox.
    sql("INSERT INTO ZELDU.NOTIFICACAO (ID_NOTIFICACAO, TIPO, ENVIADO) VALUES (1, 'E', 1)");
    NotifyLogic notify;
    TListaObjetos<TNotificacoes> lista;
    anexa(*lista.AddObject("1", mensagem("um@rapido.com.br")), file("um.pdf", "1"), 0);
    anexa(*lista.AddObject("2", mensagem("dois@rapido.com.br")), file("dois.pdf", "2"), 0);
    EXPECT_TRUE(notify.notificar(lista));
    const auto shown = dialogs->messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, MsgDlgType::Error);
    EXPECT_TRUE(shown[0].text.startsWith("Erro ao gerar Notificação. Erro: ")) << shown[0].text.toStdString();
    // Row 1 is the one inserted by hand, which has no recipient, hence the empty text after the
    // bar. Row 2 shows that the failed insert still used up its number.
    EXPECT_EQ(rows("SELECT ID_NOTIFICACAO, DESTINATARIO FROM ZELDU.NOTIFICACAO ORDER BY 1"),
              (QStringList{"1|", "2|dois@rapido.com.br"}));
    // The failed message left no attachment behind; the second has its own.
    EXPECT_EQ(rows("SELECT ID_NOTIFICACAO, NOME_ARQUIVO FROM ZELDU.NOTIFICACAO_ANEXO"),
              QStringList{"2|dois.pdf"});
}

// A message and its attachments are queued together or not at all.
TEST_F(OutboxTest, AMessageWhoseAttachmentCannotBeWrittenIsNotQueuedAtAll) {
    // Two ways for an attachment to fail, with one writer: first the file is not on disk, then the
    // file is readable but its table is gone. The messages start differently, "Erro ao gerar
    // Notificação" for the first and "Erro ao gerar Anexo Notificação" for the second, and the
    // dialogs are not cleared in between, so both are collected at the end.
    NotifyLogic notify;
    {
        TListaObjetos<TNotificacoes> lista;
        anexa(*lista.AddObject("1", mensagem("um@rapido.com.br")), folder.filePath("sumiu.pdf"), 0);
        EXPECT_FALSE(notify.notificar(lista));
    }
    sql("DROP TABLE ZELDU.NOTIFICACAO_ANEXO");
    {
        TListaObjetos<TNotificacoes> lista;
        anexa(*lista.AddObject("1", mensagem("um@rapido.com.br")), file("um.pdf", "1"), 0);
        EXPECT_FALSE(notify.notificar(lista));
    }
    const QStringList shown = errorMessages();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("Erro ao gerar Notificação. Erro: ") && shown[0].contains("sumiu.pdf"))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith("Erro ao gerar Anexo Notificação. Erro: ")) << shown[1].toStdString();
    // The count covers both attempts. In the second one the file could be read and the table of
    // messages still existed, so zero rows means that the message does not outlive the failure of
    // its attachment.
    EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU.NOTIFICACAO"), "0");
    // With nothing to write the result is false, the same answer as for a failed last message, but
    // this call comes after the error texts were collected and is not checked for a dialog.
    EXPECT_FALSE(notify.notificar(*std::make_unique<TListaObjetos<TNotificacoes>>()));  // an empty list
}

// The writer stores the addresses it is given, without what stands around them: the address rules
// are its callers' (the window's check, the freight statements' own). It refuses only a message
// without any address, or with a control character inside one.
TEST_F(OutboxTest, TheWriterStoresTheAddressesItIsGivenAndRefusesOnlyAControlInsideOne) {
    NotifyLogic notify;
    TListaObjetos<TNotificacoes> lista;
    // The first message mixes what may stand around an address: line breaks, blank pieces between
    // separators and a direction mark before the second address. The sender gets the same
    // cleaning, as its trailing mark and line break are gone from the stored row.
    TNotificacoes* limpa =
        lista.AddObject("1", mensagem(QStringLiteral("ana@bbb.com.br;\r\n; ;\u202Ebia@ccc.com")));
    limpa->remetente = Variant(QStringLiteral("fretes@zeldu.com.br\u202E\r\n"));
    lista.AddObject("2", mensagem("ana@bbb.com.br;frete(s)@rapido.com.br"));
    lista.AddObject("3", mensagem(" \r\n"));
    lista.AddObject("4", mensagem("an\r\na@bbb.com.br"));
    lista.AddObject("5", mensagem("ana maria@bbb.com.br"));
    lista.AddObject("6", mensagem("fretes@transp_sul.com.br;ana.maria@empresa"));
    lista.AddObject("7",
                    mensagem("a@b.com"));  // 7 characters: the window's rule refuses it, the statements' not
    // Messages 3 and 4 are refused, each with its own error, and the other five are stored. The
    // result is still true because the seventh and last message is written.
    EXPECT_TRUE(notify.notificar(lista));
    EXPECT_EQ(errorMessages(),
              (QStringList{"Erro ao gerar Notificação. Erro: Nenhum e-mail de destinatário",
                           "Erro ao gerar Notificação. Erro: E-mail inválido: \"an\\r\\na@bbb.com.br\""}));
    EXPECT_EQ(rows("SELECT REMETENTE, DESTINATARIO FROM ZELDU.NOTIFICACAO ORDER BY ID_NOTIFICACAO"),
              (QStringList{"fretes@zeldu.com.br|ana@bbb.com.br;bia@ccc.com",
                           "fretes@zeldu.com.br|ana@bbb.com.br;frete(s)@rapido.com.br",
                           "fretes@zeldu.com.br|ana maria@bbb.com.br",
                           "fretes@zeldu.com.br|fretes@transp_sul.com.br;ana.maria@empresa",
                           "fretes@zeldu.com.br|a@b.com"}));
}

TEST_F(OutboxTest, TheRecipientsOfAProcessComeWithTheirAddressesOfTheProcessType) {
    TListaObjetos<TEntidade> entidades;
    for (double id : {501.0, 502.0, 999.0}) {  // 999 has no entity row: no recipient
        auto e = std::make_unique<TEntidade>();
        e->idEntidade = Variant(id);
        entidades.AddObject(QString::number(id), std::move(e));
    }
    // Gives entity 501 a second address of the type used by process 1, so that the EMAIL column
    // has to join two of them with a semicolon.
    sql("INSERT INTO ZELDU_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
        "VALUES (90, 501, 'FI', 'tesouraria@rapidocerrado.com.br')");
    NotifyLogic notify;
    notify.gerenciarNotificacoes(1, "ZELDU_VEN.TRANSPORTADORA", entidades, 1);
    TQuery& q = notify.qryDestinatario;
    // Three entities go in and two rows come out. An entity without a row is dropped, while 502,
    // which exists but has no address of this type, stays with an empty EMAIL for the user to fill
    // in.
    ASSERT_EQ(q.RecordCount(), 2);
    q.First();
    EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsString(), "1501");
    EXPECT_EQ(q.FieldByName("SELECIONADO").AsString(), "1");
    EXPECT_EQ(q.FieldByName("EMAIL").AsString(),
              "contas@rapidocerrado.com.br;tesouraria@rapidocerrado.com.br");
    q.Next();
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL").AsString(), "Rodoviária Serra Azul Ltda");
    EXPECT_EQ(q.FieldByName("EMAIL").AsString(), "");  // only an "LO" address
    // The process's default sender comes first, then the user's own addresses.
    notify.qryRemetente.First();
    EXPECT_EQ(notify.qryRemetente.FieldByName("REMETENTE_DEFAULT").AsString(), "operador@zeldu.com.br");
    // The first row was marked when the list was loaded, and mode 2 leaves it unmarked. Mode 0
    // then clears the marks and mode 1 sets them again, in this order so that the answer of
    // ExisteDestinatarioSelecionado has to change between the last two calls.
    notify.marcaDestinatarios(2);
    EXPECT_FALSE([&] {
        q.First();
        return q.FieldByName("SELECIONADO").AsString() == "1";
    }());
    notify.marcaDestinatarios(0);
    EXPECT_FALSE(notify.ExisteDestinatarioSelecionado());
    notify.marcaDestinatarios(1);
    EXPECT_TRUE(notify.ExisteDestinatarioSelecionado());
}

// The checks before sending, one message at a time; the first failure is reported.
TEST_F(OutboxTest, TheListIsCheckedBeforeSending) {
    const struct {
        const char* assunto;
        const char* mensagem;
        const char* remetente;
        const char* destinatario;
        const char* aviso;  // empty: passes
    } casos[] = {
        {"Assunto", "Corpo", "eu@zeldu.com.br", "fretes@rapido.com.br;conta@rapido.com.br", ""},
        {"Assunto", "Corpo", "eu@zeldu.com.br", "fretes rapido@rapido .com.br", ""},  // blanks pass
        {"Assunto", "Corpo", "eu@zeldu.com.br", "fretes@transp_sul.com.br;ana.maria@empresa", ""},
        {"Assunto", "Corpo", "eu@zeldu.com.br", "fretes@rapido.com.br\r\n", ""},  // as a memo cell ends
        {"Assunto", "  \r\n ", "eu@zeldu.com.br", "fretes@rapido.com.br",
         "É Necessário Informar uma Mensagem"},
        {"Assunto", "Corpo", "", "fretes@rapido.com.br", "É Necessário Informar o Remetente"},
        {"", "Corpo", "eu@zeldu.com.br", "fretes@rapido.com.br", "É Necessário Informar o Assunto"},
        {"Assunto", "Corpo", "eu@zeldu.com.br", "", "É Necessário informar o Email"},
        {"Assunto", "Corpo", "eu@zeldu.com.br", "fretes@rapido.com.br;", "Email Inválido"},
        {"Assunto", "Corpo", "eu@zeldu.com.br", "frete(s)@rapido.com.br", "Email Inválido"},
        {"Assunto", "Corpo", "eu@zeldu.com.br", "fretes@rapido.com.br;an\r\na@bbb.com.br", "Email Inválido"},
    };
    // Each case gets a fresh object and an empty dialog log, because exactly one warning is
    // expected per failing case. The entity list is empty, so the row appended here is the only
    // recipient. It must be posted before alimentarListaNotificacoes, which builds the messages
    // from the marked rows; validarListaDeEmail then checks those messages.
    for (const auto& caso : casos) {
        dialogs->clear();
        NotifyLogic notify;
        notify.gerenciarNotificacoes(5, "T", {}, 1);
        TQuery& q = notify.qryDestinatario;
        q.Append();
        q.FieldByName("SELECIONADO").SetValue(Variant(1));
        q.FieldByName("ID_ENTIDADE").SetValue(Variant(501));
        q.FieldByName("RAZAO_SOCIAL").SetValue(Variant("Rápido"));
        q.FieldByName("EMAIL").SetValue(Variant(QString::fromUtf8(caso.destinatario)));
        q.Post();
        notify.alimentarListaNotificacoes(QString::fromUtf8(caso.assunto), QString::fromUtf8(caso.mensagem),
                                          QString::fromUtf8(caso.remetente));
        const bool passa = notify.validarListaDeEmail();
        // An empty warning text marks a case that should pass. Note the recipient ending in a
        // semicolon: the empty piece after it fails this check, whereas the writer simply drops
        // such pieces.
        EXPECT_EQ(passa, *caso.aviso == 0) << caso.aviso;
        if (!passa) {
            ASSERT_EQ(dialogs->messages().size(), 1u);
            EXPECT_EQ(dialogs->messages()[0].text,
                      QString::fromUtf8(caso.aviso) + " para a Entidade: 501 - Rápido!");
        }
    }
}

TEST_F(OutboxTest, TheAddressesUsedAreRegisteredOnceInLowerCaseUnderTheProcessType) {
    NotifyLogic notify;
    notify.gerenciarNotificacoes(1, "T", {}, 1);
    TQuery& q = notify.qryDestinatario;
    q.Append();
    q.FieldByName("SELECIONADO").SetValue(Variant(1));
    q.FieldByName("ID_ENTIDADE").SetValue(Variant(501));
    // contas@ is already there as "FI" (written in another case here); Novo@ is not; the halves of an
    // address broken over two lines are not joined into another one.
    q.FieldByName("EMAIL").SetValue(
        Variant(" CONTAS@rapidocerrado.com.br;Novo@Rapido.com.br\r\n;an\r\na@bbb.com.br;\r\n"));
    q.Post();
    notify.alimentarListaNotificacoes("A", "B", "C");
    notify.RegistraEmailsNotificacoes();
    EXPECT_EQ(rows("SELECT TIPO_MAIL, EMAIL FROM ZELDU_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 501 AND "
                   "TIPO_MAIL = 'FI' "
                   "ORDER BY ID_ENTIDADE_EMAIL"),
              (QStringList{"FI|contas@rapidocerrado.com.br", "FI|novo@rapido.com.br"}));
}

// A send where one message cannot be written is no success, and the recipients it reached are
// unmarked: sending again reaches the others and nobody twice.
TEST_F(OutboxTest, ASendThatFailsForOneRecipientUnmarksOnlyTheOnesReached) {
    // Occupies id 2 in advance: the message to 501 takes id 1 and is written, the one to 502 takes
    // id 2 and fails.
    sql("INSERT INTO ZELDU.NOTIFICACAO (ID_NOTIFICACAO, TIPO, ENVIADO) VALUES (2, 'E', 1)");
    NotifyLogic notify;
    notify.gerenciarNotificacoes(5, "T", {}, 1);
    TQuery& q = notify.qryDestinatario;
    for (int entidade : {501, 502}) {
        q.Append();
        q.FieldByName("SELECIONADO").SetValue(Variant(1));
        q.FieldByName("ID_ENTIDADE").SetValue(Variant(entidade));
        q.FieldByName("EMAIL").SetValue(Variant(QStringLiteral("fretes%1@rapido.com.br").arg(entidade)));
        q.Post();
    }
    // Reads the marks of the rows in order as "entity=mark". It moves the cursor of the shared
    // query and leaves it at the end, so code that needs a current row afterwards must position it
    // again.
    const auto marcas = [&] {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("ID_ENTIDADE").AsString() + '=' + q.FieldByName("SELECIONADO").AsString();
        return out;
    };
    notify.alimentarListaNotificacoes("Assunto", "Corpo", "eu@zeldu.com.br");
    EXPECT_FALSE(notify.enviarNotificacoes());  // 502 takes the id already in the outbox
    ASSERT_EQ(errorMessages().size(), 1);
    EXPECT_TRUE(errorMessages()[0].startsWith("Erro ao gerar Notificação. Erro: "));
    EXPECT_EQ(marcas(), (QStringList{"501=0", "502=1"}));

    dialogs->clear();
    // The messages have to be built again before the second send, so that they follow the marks
    // left by the first. Only 502 is still marked, so it alone is sent, under id 3, and 501 keeps
    // its single row.
    notify.alimentarListaNotificacoes("Assunto", "Corpo", "eu@zeldu.com.br");
    EXPECT_TRUE(notify.enviarNotificacoes());
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_EQ(marcas(), (QStringList{"501=0", "502=0"}));
    EXPECT_EQ(rows("SELECT ID_NOTIFICACAO, CHAVE, DESTINATARIO FROM ZELDU.NOTIFICACAO ORDER BY 1"),
              (QStringList{"1|501|fretes501@rapido.com.br", "2||", "3|502|fretes502@rapido.com.br"}));
}

// The attachment has a name and no path, so the duplicate is recognised by name alone. Two files
// called a.pdf from different folders therefore cannot both be attached; removal goes by the same
// name.
TEST_F(OutboxTest, AnAttachmentOfTheSameNameIsRefused) {
    NotifyLogic notify;
    TAnexo anexo;
    anexo.nomeArquivo = Variant("a.pdf");
    EXPECT_TRUE(notify.adicionarAnexo(anexo, 0));
    EXPECT_FALSE(notify.adicionarAnexo(anexo, 0));
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].text.toStdString(),
              "ATENÇÃO: O Arquivo \" a.pdf\" já foi anexado. Por favor verifique.");
    notify.removerAnexo("a.pdf");
    EXPECT_EQ(notify.anexos().Count(), 0);
}

// Codes pasted into the pickers' statements are whole numbers and nothing else.
TEST_F(OutboxTest, ThePickersStatementsCarryTheCodesAsIntegers) {
    TListaObjetos<TEntidade> entidades;
    auto e = std::make_unique<TEntidade>();
    e->idEntidade = Variant(501.0);
    entidades.AddObject("501", std::move(e));
    NotifyLogic notify;
    notify.gerenciarNotificacoes(1, "T", entidades, 1);
    // The entity is passed by its id, 501, but the statement filters on its code, 1501, taken from
    // the loaded recipient. It leaves out the type "FI", whose addresses the process has already
    // put in the EMAIL column.
    EXPECT_TRUE(notify.sqlEmailsDestinatario().endsWith("E.CODIGO_ENTIDADE = 1501 AND EM.TIPO_MAIL <> 'FI'"))
        << notify.sqlEmailsDestinatario().toStdString();
    EXPECT_TRUE(notify.sqlAutoTextos().endsWith("WHERE ID_PROCESSO_NOTIFICACAO = 1"));
    // The variants hold floating-point numbers, yet the text must have no decimal part or
    // separator, since it becomes part of an SQL statement: 1501.0 gives "1501" and -3.4 gives
    // "-3".
    EXPECT_EQ(codigoInteiro(Variant(1501.0)), "1501");
    EXPECT_EQ(codigoInteiro(Variant(-3.4)), "-3");
    // Uses a second object set up for process 5, leaving the first on process 1. The pair comes
    // back with the subject first and the body second.
    const auto [assunto, corpo] = [&] {
        NotifyLogic cinco;
        cinco.gerenciarNotificacoes(5, "T", {}, 1);
        return cinco.autoTexto(Variant(1.0));
    }();
    EXPECT_TRUE(assunto.startsWith("Fechamento de frete - "));
    EXPECT_TRUE(corpo.startsWith("Prezados,"));
}

}  // namespace
}  // namespace zeldu::outbox
