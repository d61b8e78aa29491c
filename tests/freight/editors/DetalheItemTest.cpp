// The expense-item editors driven through their controls as a person uses them, over the romaneio
// window's item query: typing, picking with F3, saving through the record editor, the checks before
// save, viewing, deleting, the users block, and what differs between the romaneio and trip editors.
#include <QComboBox>
#include <memory>

#include "DetalheItemFixture.h"
#include "common/forms/WindowRoutines.h"
#include "freight/U_FechamentoFreteVendasDetalheItem.h"
#include "freight/U_FechamentoFreteVendasDetalheViagemItem.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;
using ui::mrNo;
using ui::mrYes;

// Drives the expense-item editors inside their own modal loop and checks both what a person sees
// and what is stored. An answer is queued on dialogs first. NovoRegistro, AlteraRegistro or
// ShowModal then opens the editor, and the queued lambda types, clicks and copies what it sees
// into locals that are checked after the call returns. Search dialogs opened from the editor take
// the next queued modal answers, so the answers must be queued in opening order. Editor and tests
// share the itens query, whose current row decides which item is changed, viewed or deleted.
class DetalheItemRomaneioTest : public DetalheItemTest {
  protected:
    DetalheItemRomaneioTest() {
        // The checks name the field at fault and the editor moves the focus to its control.
        // Without this link the tests on the focused control after a refusal would have nothing to
        // observe.
        lancamentos.FocaCampo = [this](CampoItem campo) { editor.FocaCampo(campo); };
        editor.p_OrigemM = true;
    }
    // Closes the editor answering No to the save question (the row is discarded). The focus leaves
    // the control a check put it on first, so a refused supplier does not take the answer.
    void descarta() {
        editor.DBEdit6->setFocus();
        // The answer is queued before the click, because the question opens while click() is still
        // running.
        dialogs->answerMessage(mrNo);
        editor.B_Sair->click();
    }
    // Takes the highest key as the newest item, so it must be read straight after a save and
    // before another row is added.
    int ultimoItem() {
        return single(u"SELECT MAX(SEQUENCIAL_ITEM_LANCAMENTO) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA"_s).toInt();
    }
    // Bound to the fixture's itens query. As a member of the derived class it is built after the
    // fixture's members and destroyed before them.
    TF_FechamentoFreteVendasDetalheItem editor{nullptr, itens};
};

TEST_F(DetalheItemRomaneioTest, ANewItemTypedInTheEditorIsStoredAsAManualItem) {
    const int antes = itensDoControle();
    QString primeiroFoco, fornecedor, nome, descricao, grupo, nomeGrupo;
    // Runs while NovoRegistro below is still holding the editor open. The texts are copied out
    // here because the editor has closed by the time they are compared.
    dialogs->answerModal([&](QDialog&) {
        primeiroFoco = focado();
        fornecedor = editor.DBEdit8->text();
        nome = editor.DBText_RazaoSocial->text();
        digita(editor, "DBEdit2", u"28"_s);
        // Typing the value also takes the focus out of the code edit, and leaving the code is what
        // looks the type up. The description and the group can therefore be read only after this
        // line.
        digita(editor, "DBEdit6", u"100"_s);
        descricao = editor.DBText_DescricaoDespesa->text();
        grupo = editor.DBEdit9->text();
        nomeGrupo = editor.DBText_DescricaoGrupo->text();
        // With the value of 100 typed above, a quantity of 4 gives the stored unit value: 100 / 4
        // = 25.
        digita(editor, "DBEdit5", u"4"_s);
        digita(editor, "DBMemo1", u"Diaria extra no destino"_s);
        editor.B_Grava->click();
    });
    editor.NovoRegistro(itens);
    EXPECT_EQ(primeiroFoco, u"DBEdit2"_s);
    EXPECT_EQ(fornecedor, u"101"_s) << "the carrier is the default supplier";
    EXPECT_EQ(nome, u"Transportes Rápido Cerrado Ltda"_s);
    EXPECT_EQ(descricao, u"Diária de motorista"_s);
    EXPECT_EQ(grupo, u"3"_s) << "a new item takes the type's group";
    EXPECT_EQ(nomeGrupo, u"Acréscimos"_s);
    EXPECT_EQ(itensDoControle(), antes + 1);
    // ORIGEM is not in the insert: the column's default makes the typed item manual.
    EXPECT_EQ(item(ultimoItem(), u"SEQUENCIAL_CONTROLE, SEQUENCIAL_TIPO_DESPESA, CODIGO_FORNECEDOR, QUANTIDADE, "
                                 u"VALOR_DESPESA, VALOR_UNITARIO, ID_GRUPO_DESPESA, OBSERVACAO, ORIGEM"_s),
              u"1\t28\t101\t4\t100\t25\t3\tDiaria extra no destino\tM"_s);
    // Saving must end the transaction it opened, or the next save on the same connection would
    // start inside it.
    EXPECT_FALSE(database.InTransaction());
    EXPECT_TRUE(errorTexts().isEmpty());
}

// One refused save: what is typed over the defaults, and the message and focused control expected
// from it. A null entry is not typed at all, so the value the editor filled in stays.
struct CasoVerificacao {
    const char* porque;
    const char* despesa;
    const char* grupo;       // nullptr: the one the type gives
    const char* fornecedor;  // nullptr: the carrier
    const char* observacao;  // nullptr: none
    // Compared whole, so the blank at the end of some messages counts.
    const char* mensagem;
    const char* foco;
};

TEST_F(DetalheItemRomaneioTest, AFailingCheckKeepsTheEditorOpenOnItsControlAndSavesNothing) {
    // Each row breaks one rule and leaves the rest valid, so the message can be traced to its
    // check. "Quinze letras!" has 14 characters, one short of the minimum of 15. The remark of
    // blanks gets the message for a missing remark instead of the one for a short remark, so
    // blanks do not count as text.
    const CasoVerificacao casos[] = {
        {"unknown type", "999", nullptr, nullptr, nullptr, "Tipo de Despesa Inválido! ", "DBEdit2"},
        {"type without manual items", "34", nullptr, nullptr, nullptr,
         "ATENÇÃO: A Despesa informada NÃO esta Liberada para ser feito Lançamento Manual. Cadastro de Tipo Despesa "
         "campo \"Permite Lançamento Manual! ",
         "DBEdit2"},
        {"unknown group", "28", "99", nullptr, nullptr, "Grupo de Despesa Inválido! ", "DBEdit9"},
        {"unknown supplier", "28", nullptr, "999", nullptr, "Fornecedor Inválido! ", "DBEdit8"},
        {"remark of 14 characters", "18", nullptr, nullptr, "Quinze letras!", "A observação deve ter no mínimo 15 caracteres!",
         "DBMemo1"},
        {"remark of blanks only", "18", nullptr, nullptr, "               ", "É necessário informar a observação!",
         "DBMemo1"},
    };
    const int antes = itensDoControle();
    for (const CasoVerificacao& caso : casos) {
        SCOPED_TRACE(caso.porque);
        // Drops the messages of the case before, so that the last message and the error texts
        // belong to this one.
        dialogs->clear();
        QString foco, mensagem;
        bool aberto = false;
        dialogs->answerModal([&](QDialog& janela) {
            digita(editor, "DBEdit2", QString::fromLatin1(caso.despesa));
            // Typed after the type, because leaving the type's code fills in the type's own group
            // and would overwrite a group typed earlier.
            if (caso.grupo) digita(editor, "DBEdit9", QString::fromLatin1(caso.grupo));
            if (caso.fornecedor) digita(editor, "DBEdit8", QString::fromLatin1(caso.fornecedor));
            if (caso.observacao) digita(editor, "DBMemo1", QString::fromUtf8(caso.observacao));
            // Typed last, so that the code edits have been left before saving and the focus rests
            // on DBEdit6. None of the cases expects DBEdit6, so the focus read below shows that
            // the check moved it.
            digita(editor, "DBEdit6", u"100"_s);
            editor.B_Grava->click();
            // Delivers events still in the queue, so that a focus change waiting there is counted
            // before the focus is read.
            QCoreApplication::processEvents();
            foco = focado();
            mensagem = ultimaMensagem();
            // Must be read before descarta, which closes the editor.
            aberto = janela.isVisible();
            descarta();
        });
        editor.NovoRegistro(itens);
        EXPECT_EQ(mensagem, QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(foco, QString::fromLatin1(caso.foco));
        EXPECT_TRUE(aberto);
        EXPECT_EQ(itensDoControle(), antes);
        // The next case reuses the same query, so a discarded row must not stay behind as a
        // pending update.
        EXPECT_FALSE(itens.UpdatesPending());
        EXPECT_FALSE(database.InTransaction());
        // A refused check is a plain message and must not come up through the error window.
        EXPECT_FALSE(errorTexts().contains(u"F_Erro"_s));
    }
}

TEST_F(DetalheItemRomaneioTest, ATypeThatAsksNoQuantityEmptiesAndDisablesIt) {
    // Starts with the opposite of the expected value, so the test fails if the lambda does not
    // run.
    bool habilitada = true;
    QString texto;
    dialogs->answerModal([&](QDialog&) {
        // The quantity is filled before the type is chosen, so the test shows a typed quantity
        // being emptied and not merely an edit that was empty from the start.
        digita(editor, "DBEdit5", u"3"_s);
        digita(editor, "DBEdit2", u"25"_s);
        digita(editor, "DBEdit6", u"40"_s);
        habilitada = editor.DBEdit5->isEnabled();
        texto = editor.DBEdit5->text();
        editor.B_Grava->click();
    });
    editor.NovoRegistro(itens);
    EXPECT_FALSE(habilitada);
    EXPECT_EQ(texto, QString());
    // The emptied quantity is stored as null, shown as "-". With nothing to divide by, the unit
    // value is 0 and the value of 40 is kept as typed.
    EXPECT_EQ(item(ultimoItem(), u"SEQUENCIAL_TIPO_DESPESA, QUANTIDADE, VALOR_DESPESA, VALOR_UNITARIO, ID_GRUPO_DESPESA"_s),
              u"25\t-\t40\t0\t2"_s);
}

// Two modal answers are queued here: the first goes to the editor, the second to the search dialog
// that F3 opens from within it. Swapping them would hand the editor to the search lambda.
TEST_F(DetalheItemRomaneioTest, F3InTheCodeEditPicksThroughTheSearchDialog) {
    QString codigo, descricao, grupo, coluna, operador;
    bool quantidade = false;
    dialogs->answerModal([&](QDialog&) {
        editor.DBEdit2->setFocus();
        // Returns only when the search dialog has closed, so the lines below already read the
        // picked type.
        QTest::keyClick(editor.DBEdit2, Qt::Key_F3);
        codigo = editor.DBEdit2->text();
        descricao = editor.DBText_DescricaoDespesa->text();
        grupo = editor.DBEdit9->text();
        quantidade = editor.DBEdit5->isEnabled();
        descarta();
    });
    dialogs->answerModal([&](QDialog& pesquisa) {
        // Column and operator are read before anything is typed, so they are the defaults the
        // dialog offers.
        coluna = pesquisa.findChild<QComboBox*>(u"ComboBox1"_s)->currentText();
        operador = pesquisa.findChild<QComboBox*>(u"ComboBox2"_s)->currentText();
        // The operator matches the beginning of the description, and the lower-case text still
        // finds "Combustível".
        QTest::keyClicks(pesquisa.findChild<QLineEdit*>(u"Word_Search"_s), u"combust"_s);
        pesquisa.findChild<QToolButton*>(u"B_Localiza"_s)->click();  // one row: taken at once
    });
    editor.NovoRegistro(itens);
    EXPECT_EQ(coluna, u"Descriçao"_s);
    EXPECT_EQ(operador, u"Iniciado"_s);
    EXPECT_EQ(codigo, u"31"_s);
    EXPECT_EQ(descricao, u"Combustível"_s);
    EXPECT_EQ(grupo, u"4"_s);
    EXPECT_TRUE(quantidade);
    // Each dialog that opened found an answer waiting for it.
    EXPECT_TRUE(dialogs->unanswered().empty());
}

// Item 3 starts as type 28 in group 3 and is changed to type 31, whose own group is 4. The group
// must stay 3, unlike on a new item, and the unit value becomes 200 / 4 = 50.
TEST_F(DetalheItemRomaneioTest, ChangingAnItemKeepsItsGroupAndRecomputesTheUnitValue) {
    // AlteraRegistro edits the row the query stands on, so the item is located first. The ASSERT
    // stops the test before another item could be changed.
    ASSERT_TRUE(itens.Locate(u"SEQUENCIAL_ITEM_LANCAMENTO"_s, Variant(3)));
    dialogs->answerModal([&](QDialog&) {
        digita(editor, "DBEdit2", u"31"_s);
        digita(editor, "DBEdit6", u"200"_s);
        digita(editor, "DBEdit5", u"4"_s);
        editor.B_Grava->click();
    });
    editor.AlteraRegistro(itens);
    EXPECT_EQ(item(3, u"SEQUENCIAL_TIPO_DESPESA, ID_GRUPO_DESPESA, QUANTIDADE, VALOR_DESPESA, VALOR_UNITARIO, ORIGEM"_s),
              u"31\t3\t4\t200\t50\tM"_s);
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(DetalheItemRomaneioTest, ViewingShowsTheItemWithEverythingLockedAndDeletingRemovesIt) {
    ASSERT_TRUE(itens.Locate(u"SEQUENCIAL_ITEM_LANCAMENTO"_s, Variant(3)));
    // With this off, leaving a code does not look anything up. The description must still be shown
    // for the stored item.
    editor.p_OrigemM = false;
    HabilitaControles(&editor, false);
    // The exit button is enabled again after the lock, because the lambda below closes the window
    // through it.
    editor.B_Sair->setEnabled(true);
    QString descricao;
    bool somenteLeitura = false, seletor = true;
    dialogs->answerModal([&](QDialog&) {
        descricao = editor.DBText_DescricaoDespesa->text();
        // The code edit is locked as read-only, so it can still be given the focus and the F3 key.
        somenteLeitura = editor.DBEdit2->isReadOnly();
        seletor = editor.b_Despesa->isEnabled();
        editor.DBEdit2->setFocus();
        QTest::keyClick(editor.DBEdit2, Qt::Key_F3);  // the picker is disabled: nothing opens
        editor.B_Sair->click();
    });
    editor.ShowModal();
    EXPECT_EQ(descricao, u"Diária de motorista"_s);
    EXPECT_TRUE(somenteLeitura);
    EXPECT_FALSE(seletor);
    EXPECT_TRUE(dialogs->unanswered().empty()) << "no search dialog and no question";
    EXPECT_EQ(item(3, u"VALOR_DESPESA"_s), u"180"_s);

    dialogs->answerMessage(mrYes);
    // The query still stands on item 3, as viewing did not move it. The Yes queued above answers
    // the question this call asks.
    editor.ExcluiRegistro(itens, true, 0);
    EXPECT_EQ(dialogs->messages().back().text, u"Deseja excluir registro?"_s);
    EXPECT_EQ(item(3, u"VALOR_DESPESA"_s), u"<none>"_s);
    EXPECT_FALSE(database.InTransaction());
}

// The three expected texts are user and date joined by one blank, so a lone " " means that both
// are empty.
struct CasoUsuarios {
    const char* porque;
    int item;
    const char* criacao;
    const char* visto;
    const char* aprovacao;
};

TEST_F(DetalheItemRomaneioTest, TheUsersBlockShowsCreationEndorsementAndApproval) {
    // Item 4 (type 2) and item 5 (type 26) go through approval; item 3 (type 28) does not.
    sql(u"INSERT INTO ZELDU_FIN.TITULO_PAGAR_APROVACAO (ID_ITEM_LANCAMENTO_DESPESA, TIPO, DATA, USUARIO) VALUES "
        u"(4, 'V', 45720.25, 'CONFERENTE')"_s);
    sql(u"INSERT INTO ZELDU_FIN.TITULO_PAGAR_APROVACAO (ID_ITEM_LANCAMENTO_DESPESA, TIPO, DATA, USUARIO) VALUES "
        u"(4, 'A', 45720.5, 'GERENTE')"_s);
    // Dates in the inserts are day numbers with the time as a fraction: 45720 is 04/03/2025, .25
    // is 06:00 and .5 is 12:00. Item 5 gets no approval row here, so its approval must stay empty
    // although it is endorsed.
    const CasoUsuarios casos[] = {
        {"without approval the creation is the approval", 3, "ZELDU 03/03/2025 15:00:00", " ",
         "ZELDU 03/03/2025 15:00:00"},
        {"endorsed and approved", 4, "ZELDU 03/03/2025 15:00:00", "CONFERENTE 04/03/2025 06:00:00",
         "GERENTE 04/03/2025 12:00:00"},
        {"endorsed, waiting for approval", 5, "ZELDU 03/03/2025 15:00:00", "CONFERENTE 03/03/2025 18:00:00", " "},
    };
    editor.p_OrigemM = false;
    for (const CasoUsuarios& caso : casos) {
        SCOPED_TRACE(caso.porque);
        // The window shows the query's current row, so each case moves the query before opening
        // it.
        ASSERT_TRUE(itens.Locate(u"SEQUENCIAL_ITEM_LANCAMENTO"_s, Variant(caso.item)));
        QStringList textos;
        dialogs->answerModal([&](QDialog&) {
            for (auto [usuario, data] : {std::pair{editor.DBText_UsuarioCriacao, editor.DBText_DataCriacao},
                                         std::pair{editor.DBText_UsuarioVisto, editor.DBText_DataVisto},
                                         std::pair{editor.DBText_UsuarioAprovacao, editor.DBText_DataAprovacao}})
                textos << usuario->text() + u' ' + data->text();
        });
        editor.ShowModal();
        EXPECT_EQ(textos, (QStringList{QString::fromLatin1(caso.criacao), QString::fromLatin1(caso.visto),
                                       QString::fromLatin1(caso.aprovacao)}));
    }
}

// What tells the twins apart, as the trip closing window and the romaneio closing window use them.
struct Gemeo {
    // Shown in the trace of a failure, as both twins run through the same loop body.
    const char* nome;
    // Builds a twin with its look-ups acting or not. It returns the common base, so the loop can
    // drive both twins with the same code.
    std::function<std::unique_ptr<TF_DetalheItemDespesa>(TQuery&, bool buscasAtivas)> cria;
    const char* pesquisaDespesa;
    const char* pesquisaFornecedor;
    // The romaneio picker asks for situation 'A' only and offers 4 suppliers; the trip picker has
    // no such filter and offers 5.
    int fornecedoresOferecidos;
    const char* mensagemInativo;  // nullptr: none
    const char* nomeInativo;      // the name after leaving the code of the inactive supplier 202
    const char* nomeInexistente;  // then after leaving the code 999, which no supplier has
};

TEST_F(DetalheItemTest, TheTwinsDifferOnlyInTheirPickersSupplierStepAndWhenTheyLookUp) {
    // The query texts are compared character by character, so double blanks and blanks at the end
    // are part of the expectation. On a refused code the romaneio editor keeps the carrier's name.
    // The trip editor accepts the inactive supplier without an error and shows an empty name for
    // an unknown one.
    const Gemeo gemeos[] = {
        {"romaneio editor",
         [](TQuery& itens, bool buscas) {
             auto editor = std::make_unique<TF_FechamentoFreteVendasDetalheItem>(nullptr, itens);
             // In the romaneio editor this flag decides whether leaving a code looks it up.
             editor->p_OrigemM = buscas;
             return std::unique_ptr<TF_DetalheItemDespesa>(std::move(editor));
         },
         "SELECT DESCRICAO \"Descriçao\", CODIGO_DESPESA \"Código\",        Decode(Tipo_Despesa, 'C', 'Crédito', "
         "Decode(Tipo_Despesa, 'D', 'Débito', 'Demonstrativo')) \"Tipo Despesa\"   FROM ZELDU_FRO.TIPO_DESPESA  WHERE "
         "LIBERA_LANCAMENTO_MANUAL = 1",
         "SELECT RAZAO_SOCIAL \"Razao Social\", Codigo_Fornecedor \"Fornecedor\"  FROM ZELDU_Mat.Fornecedor where "
         "situacao = 'A' ",
         4, "Fornecedor inexistente ou inativo!", "Transportes Rápido Cerrado Ltda", "Transportes Rápido Cerrado Ltda"},
        {"trip editor",
         [](TQuery& itens, bool buscas) {
             auto editor = std::make_unique<TF_FechamentoFreteVendasDetalheViagemItem>(nullptr, itens);
             // The trip editor asks this callback instead: a closed trip means no look-ups, hence
             // the negation.
             editor->ViagemFechada = [buscas] { return !buscas; };
             return std::unique_ptr<TF_DetalheItemDespesa>(std::move(editor));
         },
         "SELECT DESCRICAO \"Descriçao\", CODIGO_DESPESA \"Código\",        Decode(Tipo_Despesa, 'C', 'Crédito', "
         "Decode(Tipo_Despesa, 'D', 'Débito', 'Demonstrativo')) \"Tipo Despesa\"   FROM ZELDU_FRO.TIPO_DESPESA WHERE "
         "LIBERA_LANCAMENTO_MANUAL = 1",
         "SELECT RAZAO_SOCIAL \"Razao Social\", Codigo_Fornecedor \"Fornecedor\"  FROM ZELDU_Mat.Fornecedor", 5, nullptr,
         "Borracharia Antiga ME", ""},
    };
    for (const Gemeo& gemeo : gemeos) {
        SCOPED_TRACE(gemeo.nome);
        std::unique_ptr<TF_DetalheItemDespesa> editor = gemeo.cria(itens, true);
        TF_DetalheItemDespesa& janela = *editor;
        EXPECT_EQ(janela.windowTitle(), u"Detalhe Despesas"_s);
        QStringList textos;
        int fornecedores = 0;
        QString nome, nomeDepois;
        dialogs->clear();
        dialogs->answerModal([&](QDialog&) {
            digita(janela, "DBEdit8", u"202"_s);
            // Leaves the supplier code, which triggers the look-up; the number typed here does not
            // matter. The same step follows code 999 below.
            digita(janela, "DBEdit6", u"10"_s);
            nome = janela.DBText_RazaoSocial->text();
            digita(janela, "DBEdit8", u"999"_s);
            digita(janela, "DBEdit6", u"10"_s);
            nomeDepois = janela.DBText_RazaoSocial->text();
            // Each of these two clicks blocks until its search dialog is answered by the lambdas
            // queued further down, the expense picker first and the supplier picker second.
            janela.b_Despesa->click();
            janela.b_Fornecedor->click();
            janela.DBEdit6->setFocus();
            dialogs->answerMessage(mrNo);
            janela.B_Sair->click();
        });
        for (int i = 0; i < 2; ++i)
            dialogs->answerModal([&](QDialog& pesquisa) {
                // The cast is not checked at run time. It relies on the queue order: these two
                // answers come after the editor's, so they meet the pickers.
                auto& dialogo = static_cast<forms::SearchDialog&>(pesquisa);
                // Index 1 is the second line of the query, where the picker's own select stands.
                textos << dialogo.Query.SQL()[1];
                // Both dialogs write this, so the count that remains is that of the second one,
                // the supplier picker.
                fornecedores = dialogo.Query.RecordCount();
                dialogo.findChild<QToolButton*>(u"B_Cancela"_s)->click();
            });
        janela.NovoRegistro(itens);
        EXPECT_EQ(textos, (QStringList{QString::fromUtf8(gemeo.pesquisaDespesa), QString::fromUtf8(gemeo.pesquisaFornecedor)}));
        EXPECT_EQ(fornecedores, gemeo.fornecedoresOferecidos);
        QStringList erros;
        // Only errors are collected, because the save question asked on leaving is among the
        // messages too.
        for (const auto& m : dialogs->messages())
            if (m.type == ui::MsgDlgType::Error) erros << m.text;
        EXPECT_EQ(erros.isEmpty(), gemeo.mensagemInativo == nullptr) << erros.join(u" | "_s).toStdString();
        // The second condition keeps front() from being called on an empty list when the
        // expectation above has failed.
        if (gemeo.mensagemInativo && !erros.isEmpty()) {
            EXPECT_EQ(erros.front(), QString::fromUtf8(gemeo.mensagemInativo));
        }
        EXPECT_EQ(nome, QString::fromUtf8(gemeo.nomeInativo));
        EXPECT_EQ(nomeDepois, QString::fromUtf8(gemeo.nomeInexistente));

        // While the look-ups do not act, leaving a code changes nothing.
        std::unique_ptr<TF_DetalheItemDespesa> parado = gemeo.cria(itens, false);
        // Starts as "?", so that the empty text expected below can only come from the editor
        // itself.
        QString descricao = u"?"_s;
        dialogs->answerModal([&](QDialog&) {
            digita(*parado, "DBEdit2", u"28"_s);
            digita(*parado, "DBEdit6", u"10"_s);
            descricao = parado->DBText_DescricaoDespesa->text();
            dialogs->answerMessage(mrNo);
            parado->B_Sair->click();
        });
        parado->NovoRegistro(itens);
        EXPECT_EQ(descricao, QString());
    }
}

}  // namespace
}  // namespace zeldu::freight::testing
