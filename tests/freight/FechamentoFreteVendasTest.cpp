// The freight-closing list window over the demo week, driven through its widgets by object name:
// which rows a search lists and in which order, the buttons that follow the current row, the send
// marks (never written), the send step's clause-table keys, the history window, the export, the
// grid's colours and footer, and a refused trip delete that leaves list and database as they were.
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "FreightWindowFixture.h"
#include "freight/FechamentoFreteVendasSql.h"
#include "freight/U_FechamentoFreteVendasHistorico.h"
#include "freight/statements/U_FechamentoFreteVendasEnviarEmail.h"
#include "freight/support/ComandosEnviados.h"
#include "platform/core/EAbort.h"

namespace zeldu::freight::testing {
namespace {

using ui::ScriptedDialogs;

// Monday to Friday is the range that most searches below use.
const QDate kSegunda(2025, 3, 3);
// Also the day the window takes as today: the opening test expects both date fields to hold it.
const QDate kSexta(2025, 3, 7);
// Outside the Monday to Friday range, which is why V204 appears in its own case and not in the
// week's lists.
const QDate kSabado(2025, 3, 8);

// The window as the export leaves it: created and shown (its show step searches today's rows).
class ListaAberta : public FreightWindowTest {
  protected:
    // The window is a member, so it is fully built before this body shows it. A test therefore
    // starts after the first search has run, with R1011 as the listed row.
    ListaAberta() { janela.show(); }
    // Hidden here, while the window and the base fixture's connection and dialogs still exist;
    // members and base are destroyed after this body.
    ~ListaAberta() override { janela.hide(); }
    TF_FechamentoFreteVendas janela;
};


// One search and the exact list it must give. The carrier is kept as typed text so that a value
// that is not a number can be tried. Expected rows are written as a letter and a number, R for a
// romaneio and V for a trip, and their order counts because whole lists are compared.
struct CasoDeFiltro {
    const char* nome;
    QDate de, ate;
    bool pendentes, fechados;
    const char* transportadora;
    QStringList esperadas;
};

// Rows follow the demo list at the top of SchemaFreightDemo.cpp: romaneios by departure up to the
// end of the last day, trips by their date; each master before its transhipments (1004, then 1005
// and 1006 by date), trips after every romaneio, by date.
const CasoDeFiltro kCasosDeFiltro[] = {
    {"semana_ambos", kSegunda, kSexta, true, true, "0",
     {"R1001", "R1002", "R1003", "R1004", "R1005", "R1006", "R1007", "R1008", "R1009", "R1011", "R1014", "R1015",
      "V201", "V202", "V203"}},
    {"semana_pendentes", kSegunda, kSexta, true, false, "0",
     {"R1001", "R1002", "R1003", "R1004", "R1006", "R1011", "R1014", "R1015", "V201", "V202"}},
    {"semana_fechados", kSegunda, kSexta, false, true, "0", {"R1005", "R1007", "R1008", "R1009", "V203"}},
    {"saida_as_23h59_do_ultimo_dia", kSexta, kSexta, true, true, "0", {"R1011"}},
    {"viagem_do_sabado", kSabado, kSabado, true, true, "0", {"V204"}},
    {"transportadora_102", kSegunda, kSexta, true, true, "102", {"R1002", "R1005", "R1008", "R1015", "V202"}},
    {"transportadora_que_nao_e_numero", kSegunda, kSexta, false, true, "abc",
     {"R1005", "R1007", "R1008", "R1009", "V203"}},
};

// Joins the open window to the case parameter; googletest builds a new fixture for each case, so
// no search inherits the filters of another case.
class FiltroEOrdem : public ListaAberta, public ::testing::WithParamInterface<CasoDeFiltro> {};

// The case with carrier "abc" expects the same five closed rows as the one with "0": text that is
// not a number does not narrow the list.
TEST_P(FiltroEOrdem, ListaAsLinhasNaOrdem) {
    const CasoDeFiltro& caso = GetParam();
    localiza(janela, caso.de, caso.ate, caso.pendentes, caso.fechados, QString::fromLatin1(caso.transportadora));
    EXPECT_EQ(linhas(janela), caso.esperadas);
    // The send button depends on the list having rows, not on any being marked; clicking it with
    // no mark is answered by an error message, tested further down.
    EXPECT_EQ(child<QToolButton>(janela, "B_EnviarFechamento")->isEnabled(), !caso.esperadas.isEmpty());
    EXPECT_TRUE(dialogs->unanswered().empty());
}

// The case's nome becomes the end of the test's name, as in "semana_ambos". Googletest requires
// these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, FiltroEOrdem, ::testing::ValuesIn(kCasosDeFiltro),
                         [](const auto& info) { return std::string(info.param.nome); });

// Runs no search of its own: what it checks is the state left by creating and showing the window.
TEST_F(ListaAberta, AbreNaEmpresaDaSessaoComOPeriodoDeHoje) {
    EXPECT_EQ(child<QDateEdit>(janela, "AdrockDateTimeEdit1")->date(), kSexta);
    EXPECT_EQ(child<QDateEdit>(janela, "AdrockDateTimeEdit2")->date(), kSexta);
    EXPECT_EQ(janela.EmpresaSelecionada().toInt(), 1);
    // The company's name is read from the database, so the test fixes only the layout around it: a
    // space, the code in two digits, then a dash.
    EXPECT_EQ(child<QComboBox>(janela, "DBLookupComboBox2")->currentText(), QStringLiteral(" 01 - ") +
              QString::fromStdString(single("SELECT RAZAO_SOCIAL FROM ZELDU_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").toStdString()));
    // Only "Pendentes" is checked at start: romaneio 1011 leaves today at 23:59.
    EXPECT_EQ(linhas(janela), QStringList{"R1011"});
    EXPECT_EQ(child<QLabel>(janela, "lbl_Transportadora")->text(), QStringLiteral("< Todas >"));
}

// At its start the window opens the company query first and only then reads the session's company.
TEST_F(FreightWindowTest, AbreAsEmpresasAntesDeLerAEmpresaDaSessao) {
    // Takes the place of the plain connection so that the order of the statements can be read from
    // textos. The test builds on FreightWindowTest because ListaAberta would already have opened
    // its window before the recorder was in place.
    SessaoQueAnota sessao(*connection);
    database.SetHandle(&sessao);
    {
        // The inner block destroys the window while the recording session is still connected,
        // before the handle is changed back.
        TF_FechamentoFreteVendas janela;
        janela.show();
        const qsizetype empresas = sessao.textos.indexOf(sql::kEmpresas);
        const qsizetype daSessao =
            sessao.textos.indexOf(QStringLiteral("select ZELDU.PKG_ZELDU.Get_Empresa EMPRESA from dual"));
        // indexOf gives -1 for a statement that was not sent. Without these two checks a missing
        // company query would pass the comparison below, since -1 is less than any position.
        ASSERT_GE(empresas, 0);
        ASSERT_GE(daSessao, 0);
        EXPECT_LT(empresas, daSessao);
        EXPECT_EQ(janela.EmpresaSelecionada().toInt(), 1);
        janela.hide();
    }
    // The recorder is local to this test and the database object is not, so the fixture's own
    // connection has to be put back before the recorder goes away.
    database.SetHandle(connection.get());
}

// With neither situation checked, the search keeps the one last used. The first search asks for
// closed rows because the window starts on pending: falling back to the starting choice, or to
// both, would give a different list.
TEST_F(ListaAberta, SemNenhumaSituacaoMarcadaValeADaBuscaAnterior) {
    localiza(janela, kSegunda, kSexta, false, true);
    localiza(janela, kSegunda, kSexta, false, false);
    EXPECT_EQ(linhas(janela), (QStringList{"R1005", "R1007", "R1008", "R1009", "V203"}));
}

TEST_F(ListaAberta, ExcluirSoNumaViagemPendente) {
    localiza(janela, kSegunda, kSexta, true, true);
    // Romaneios are refused whether pending or closed, and so is the closed trip V203. V202 comes
    // after it so that the button must also be switched on again, not merely off.
    const std::pair<const char*, bool> casos[] = {
        {"R1001", false}, {"R1005", false}, {"V201", true}, {"V203", false}, {"V202", true}};
    for (const auto& [linha, habilitado] : casos) {
        vaiPara(janela, QString::fromLatin1(linha));
        EXPECT_EQ(child<QToolButton>(janela, "b_Exclui")->isEnabled(), habilitado) << linha;
        // The menu entry must agree with the button, since it is a second way to the same delete.
        EXPECT_EQ(janela.findChild<QAction*>(QStringLiteral("Exclui1"))->isEnabled(), habilitado) << linha;
    }
}

// R1001 has no history and R1007 has three entries: closed, cancelled with a reason, and closed
// again. The button has to change as the current row moves from one to the other.
TEST_F(ListaAberta, HistoricoHabilitadoSoComHistoricoENoMaisNovoPrimeiro) {
    localiza(janela, kSegunda, kSexta, true, true);
    vaiPara(janela, QStringLiteral("R1001"));
    EXPECT_FALSE(child<QToolButton>(janela, "B_Historico")->isEnabled());
    vaiPara(janela, QStringLiteral("R1007"));
    ASSERT_TRUE(child<QToolButton>(janela, "B_Historico")->isEnabled());

    QStringList vistas;
    // The handler is registered before the click because a modal window holds the click until it
    // closes. The cast relies on the history window being the next one to open.
    dialogs->answerModal([&](QDialog& window) {
        auto& historico = static_cast<TF_FechamentoFreteVendasHistorico&>(window);
        EXPECT_EQ(historico.windowTitle(), QStringLiteral("Histórico Fechamento  Frete"));
        EXPECT_EQ(historico.DBText_Romaneio->text(), QStringLiteral("1007"));
        TQuery& q = historico.Q_HistoricoFechamento;
        for (q.First(); !q.Eof(); q.Next())
            vistas << q.FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString() + u'|' +
                          q.FieldByName(QStringLiteral("JUSTIFICATIVA")).AsString();
    });
    child<QToolButton>(janela, "B_Historico")->click();
    // The click has returned by now, so the handler has filled the list. The two closings carry no
    // reason, which leaves nothing after the bar.
    EXPECT_EQ(vistas, (QStringList{"FECHADO|", "CANCELADO|Pedágio lançado em duplicidade", "FECHADO|"}));
    // The global pointer must be cleared when the window closes, or later code could reach a
    // destroyed window through it.
    EXPECT_EQ(F_FechamentoFreteVendasHistorico, nullptr);

    // A trip finds the trip's history.
    vaiPara(janela, QStringLiteral("V203"));
    EXPECT_TRUE(child<QToolButton>(janela, "B_Historico")->isEnabled());
}

// Shows that marks stay in memory even when a real change is saved while every row is marked.
TEST_F(ListaAberta, MarcasNaoSaoGravadasEInverterDuasVezesRestaura) {
    localiza(janela, kSegunda, kSexta, true, true);
    // The trigger writes a row under key 999 for each romaneio the database really updates, so
    // reading that key back tells which updates were sent.
    sql("CREATE TRIGGER ZELDU_VEN.TG_TESTE_CONTA_ROMANEIO AFTER UPDATE ON ZELDU_VEN.ROMANEIO FOR EACH ROW "
        "BEGIN INSERT INTO ZELDU.CLAUSULA_IN (CHAVE, NUMERO) VALUES (999, :NEW.SEQUENCIAL_ROMANEIO); END;");
    vaiPara(janela, QStringLiteral("R1007"));
    child<QToolButton>(janela, "b_SelecionarTodos")->click();
    // Every mark is 1 after selecting all; the first inversion makes them 0 and the second makes
    // them 1 again.
    child<QToolButton>(janela, "b_InverterSelecao")->click();
    child<QToolButton>(janela, "b_InverterSelecao")->click();
    // Marking walks through all the rows, and the current one must still be the row the user was
    // on.
    EXPECT_EQ(janela.Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger(), 1007);
    for (int row = 0; row < janela.Q_Romaneio.RecordCount(); ++row)
        EXPECT_EQ(janela.Q_Romaneio.RowValue(row, janela.Q_Romaneio.FieldByName(QStringLiteral("SELECIONADO")).Index()).toInt(), 1);

    // The romaneio's own change goes through its update; the marked rows stay out of it.
    janela.UsaAtualizacaoRomaneio();
    // Names the dataset the editor is to save, so that Grava below stores the edited romaneio.
    janela.EditorViagem.MainTable = &janela.Q_Romaneio;
    janela.Q_Romaneio.Edit();
    janela.Q_Romaneio.FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(QStringLiteral("Conferido"));
    janela.EditorViagem.Grava();
    // Exactly one entry: 1007 was updated once, and the other marked rows caused no update.
    EXPECT_EQ(clausula(999), QStringList{"1007"});
    EXPECT_EQ(single("SELECT OBSERVACOES FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1007"),
              QStringLiteral("Conferido"));
    // The marks must not remain behind as changes waiting to be sent, or a later save would try to
    // write them.
    EXPECT_FALSE(janela.Q_Romaneio.UpdatesPending());
}

TEST_F(ListaAberta, MarcaNaColunaEnviarFicaSoNaLista) {
    localiza(janela, kSegunda, kSexta, false, true);
    auto* modelo = child<ui::TcxGrid>(janela, "grdRomaneio")->model();
    // Column 9 is "Enviar" and row 1 is R1007, as the closed list begins with R1005. The tick goes
    // through the grid's model, the path a user's click takes.
    ASSERT_TRUE(modelo->setData(modelo->index(1, 9), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(janela.Q_Romaneio.State(), TDataSetState::dsBrowse) << "posted at once";
    EXPECT_EQ(janela.Q_Romaneio.RowValue(1, janela.Q_Romaneio.FieldByName(QStringLiteral("SELECIONADO")).Index()).toInt(), 1);
    // Only "Enviar" takes a click.
    EXPECT_FALSE(modelo->flags(modelo->index(1, 0)) & Qt::ItemIsEditable);
    // The model must refuse the write itself, not merely report the cell as not editable, because
    // setData can be called without looking at the flags.
    EXPECT_FALSE(modelo->setData(modelo->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
}

// A click on a row's "Aprovado" (read-only) makes that row current and leaves its mark as it was.
TEST_F(ListaAberta, CliqueNoAprovadoEscolheALinhaSemMudarAMarca) {
    localiza(janela, kSegunda, kSexta, true, true);
    auto* grade = child<ui::TcxGrid>(janela, "grdRomaneio");
    // The click below uses the cell's position on screen, which is settled once the window has
    // really been shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const QStringList ordem = linhas(janela);
    const int linha = int(ordem.indexOf(QStringLiteral("R1005")));
    // Rejects both a row that is missing, given as -1, and row 0. The target has to be further
    // down, so that the click moves the current row; here R1005 is at row 4.
    ASSERT_GT(linha, 0);
    const QModelIndex aprovado = grade->model()->index(linha, 0);
    const QVariant antes = grade->model()->data(aprovado, Qt::CheckStateRole);
    const QRect celula = grade->view()->visualRect(aprovado);
    // The rectangle is in viewport coordinates, so the event goes to the viewport and not to the
    // view around it.
    QTest::mouseClick(grade->view()->viewport(), Qt::LeftButton, {},
                      QPoint(celula.left() + 10, celula.center().y()));
    EXPECT_EQ(janela.Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger(), 1005);
    EXPECT_EQ(grade->view()->currentIndex().row(), linha);
    // The tick must read as it did before the click: choosing a row and changing its state are
    // separate things in this column.
    EXPECT_EQ(grade->model()->data(aprovado, Qt::CheckStateRole), antes);
    EXPECT_EQ(janela.Q_Romaneio.State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(janela.Q_Romaneio.UpdatesPending());
    EXPECT_TRUE(child<QToolButton>(janela, "B_Historico")->isEnabled()) << "the row's own buttons follow";
}

TEST_F(ListaAberta, F3NaTransportadoraEscolheNaPesquisaESaiDoCampo) {
    auto* edit = child<QLineEdit>(janela, "edtTransportadora");
    edit->setFocus();
    QStringList codigos;
    // Runs while the search window is open: one pass collects the codes offered, a second stops at
    // 102, and OK takes the row that is current.
    dialogs->answerModal([&](QDialog& window) {
        auto& pesquisa = static_cast<forms::TF_PesquisaGlobal5&>(window);
        EXPECT_EQ(pesquisa.objectName(), QStringLiteral("F_PesquisaGlobal5"));
        TQuery& q = pesquisa.Query;
        for (q.First(); !q.Eof(); q.Next()) codigos << q.Fields().front()->AsString();
        // The pass above ended past the last row, so the search for 102 has to start again from
        // the top.
        q.First();
        while (!q.Eof() && q.Fields().front()->AsInteger() != 102) q.Next();
        child<QToolButton>(pesquisa, "B_OK")->click();
    });
    QTest::keyClick(edit, Qt::Key_F3);
    // "< Todas >" first, then every carrier.
    EXPECT_EQ(codigos, (QStringList{"0", "101", "102", "103", "104"}));
    EXPECT_EQ(edit->text(), QStringLiteral("102"));
    // The name appears although nothing calls the exit step here, which shows that picking a
    // carrier also leaves the field.
    EXPECT_EQ(child<QLabel>(janela, "lbl_Transportadora")->text(), QStringLiteral("Rodoviária Serra Azul Ltda"));
    EXPECT_TRUE(dialogs->unanswered().empty());
}

// All rows are marked first, so the zeros must come from the unmarking and not from rows that were
// unmarked to begin with.
TEST_F(ListaAberta, DesmarcarTodosZeraAsMarcas) {
    localiza(janela, kSegunda, kSexta, false, true);
    child<QToolButton>(janela, "b_SelecionarTodos")->click();
    child<QToolButton>(janela, "b_DesmarcarTodos")->click();
    const int marca = janela.Q_Romaneio.FieldByName(QStringLiteral("SELECIONADO")).Index();
    for (int row = 0; row < janela.Q_Romaneio.RecordCount(); ++row)
        EXPECT_EQ(janela.Q_Romaneio.RowValue(row, marca).toInt(), 0);
}

// The statement window is another window's; here it only records what the keys hold while it is open.
class ListaQueEnvia : public TF_FechamentoFreteVendas {
  public:
    // Must be set before a click that gets as far as sending; calling an empty std::function
    // throws.
    std::function<void(const Variant&)> aoEnviar;
    // Called after the clause keys are filled and before they are emptied, which makes it the one
    // place where a test can see their contents.
    void AbreEnvioFechamento(const Variant& empresa) override { aoEnviar(empresa); }
};

// The same start and end as ListaAberta, but around the window whose sending step can be watched.
class EnvioDoFechamento : public FreightWindowTest {
  protected:
    EnvioDoFechamento() { janela.show(); }
    ~EnvioDoFechamento() override { janela.hide(); }
    // Marks rows through the dataset, one edit and post for each. It moves the current row as it
    // goes, so a test that cares where the cursor stands must place it afterwards.
    void marca(const QStringList& linhasMarcadas) {
        for (const QString& linha : linhasMarcadas) {
            vaiPara(janela, linha);
            janela.Q_Romaneio.Edit();
            janela.Q_Romaneio.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
            janela.Q_Romaneio.Post();
        }
    }
    ListaQueEnvia janela;
};

// Five rows are marked and R1001 is pending, so four reach the keys. Carriers are not reduced to
// distinct ones: key 80 holds four entries for two carriers.
TEST_F(EnvioDoFechamento, ChavesGuardamTransportadorasERomaneiosFechadosEnquantoAJanelaAbre) {
    localiza(janela, kSegunda, kSexta, true, true);
    // V203 is marked before R1009 on purpose. Key 90 ends in 1009 and then the trip's 0, so the
    // order comes from the list and not from the marking.
    marca({"R1005", "R1007", "R1001", "V203", "R1009"});
    // Moves away from R1009, the last row marked, so that the final check can tell whether sending
    // brings the cursor back.
    vaiPara(janela, QStringLiteral("R1007"));
    QStringList chave80, chave90;
    Variant empresa;
    // Copies the keys while the sending step is running; once the click returns they are empty
    // again.
    janela.aoEnviar = [&](const Variant& e) {
        empresa = e;
        chave80 = clausula(80);
        chave90 = clausula(90);
    };
    // Answers the warning about pending rows, which R1001 brings up.
    dialogs->answerMessage(ui::mrOk);
    child<QToolButton>(janela, "B_EnviarFechamento")->click();
    EXPECT_EQ(empresa.toInt(), 1);
    // In list order; a trip's romaneio number goes in as 0; carrier 101 twice.
    EXPECT_EQ(chave80, (QStringList{"102", "101", "101", "101"}));
    EXPECT_EQ(chave90, (QStringList{"1005", "1007", "1009", "0"}));
    EXPECT_TRUE(clausula(80).isEmpty());
    EXPECT_TRUE(clausula(90).isEmpty());
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].text,
              QStringLiteral("Atenção! Os Romaneios selecionados que estão na situação \"Pendente\" não serão enviados."));
    EXPECT_EQ(dialogs->messages()[0].type, ui::MsgDlgType::Warning);
    EXPECT_EQ(janela.Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger(), 1007);
}

// With no mark the error stops the action before the sending step, so abriu keeps its first value.
TEST_F(EnvioDoFechamento, SemLinhaMarcadaErroENadaAbre) {
    localiza(janela, kSegunda, kSexta, true, true);
    bool abriu = false;
    janela.aoEnviar = [&](const Variant&) { abriu = true; };
    dialogs->answerMessage(ui::mrOk);
    child<QToolButton>(janela, "B_EnviarFechamento")->click();
    EXPECT_FALSE(abriu);
    EXPECT_EQ(errorTexts(), QStringList{QStringLiteral(
                                "Atenção! É necessário informar o(s) Romaneio(s) que deseja enviar o Fechamento de Frete de Vendas.")});
}

TEST_F(EnvioDoFechamento, SoPendentesMarcadosAvisaEAbreComChavesVazias) {
    localiza(janela, kSegunda, kSexta, true, true);
    marca({"R1001", "V201"});
    // The starting value shows whether the handler ran: had the step been skipped, the "?" would
    // remain and the check for an empty list would fail.
    QStringList chave80{"?"};
    janela.aoEnviar = [&](const Variant&) { chave80 = clausula(80); };
    dialogs->answerMessage(ui::mrOk);
    child<QToolButton>(janela, "B_EnviarFechamento")->click();
    EXPECT_TRUE(chave80.isEmpty());
}

// Uses the real statement window. The search lists closed rows only, so selecting all brings no
// warning and the window is the one dialog that needs an answer.
TEST_F(ListaAberta, EnviarAbreAJanelaDeExtratosComAsTransportadorasMarcadasEEsvaziaAsChaves) {
    localiza(janela, kSegunda, kSexta, false, true);
    child<QToolButton>(janela, "b_SelecionarTodos")->click();
    // Stays at -1 if the handler does not run, which no row count can equal.
    int transportadoras = -1;
    bool globalDuranteAJanela = false;
    QStringList chave80;
    dialogs->answerModal([&](QDialog& dialog) {
        chave80 = clausula(80);
        auto& envio = static_cast<TF_FechamentoFreteVendasEnviarEmail&>(dialog);
        globalDuranteAJanela = F_FechamentoFreteVendasEnviarEmail == &envio;
        transportadoras = envio.component<ui::TcxGrid>("View_Transportadora")->model()->rowCount();
        // The window has to be closed from inside the handler, after the readings, for the click
        // on the send button to return.
        envio.component<QToolButton>("B_Sair")->click();
    });
    child<QToolButton>(janela, "B_EnviarFechamento")->click();
    EXPECT_TRUE(globalDuranteAJanela);
    EXPECT_EQ(F_FechamentoFreteVendasEnviarEmail, nullptr);
    // One row per carrier of the marked closed rows.
    ASSERT_FALSE(chave80.isEmpty());
    // Key 80 repeats a carrier for each of its rows while the window lists it once, so the set
    // drops the repeats before counting.
    EXPECT_EQ(transportadoras, QSet<QString>(chave80.begin(), chave80.end()).size());
    EXPECT_TRUE(clausula(80).isEmpty());
    EXPECT_TRUE(clausula(90).isEmpty());
    EXPECT_TRUE(dialogs->scriptUsedUp());
}

TEST_F(ListaAberta, ExclusaoRecusadaDeixaListaEBancoComoEstavam) {
    localiza(janela, kSegunda, kSexta, true, true);
    // The refusal comes from the database itself: RAISE(ABORT) makes the delete fail with this
    // text and undoes the statement, so the window meets a true execution error.
    sql("CREATE TRIGGER ZELDU_VEN.TG_TESTE_RECUSA_EXCLUSAO BEFORE DELETE ON ZELDU_VEN.VIAGEM_TRANSPORTADORA "
        "FOR EACH ROW BEGIN SELECT RAISE(ABORT, 'Viagem com documentos vinculados'); END;");
    // Marks every row so that the end of the test can tell whether the failed delete cost the user
    // the selection.
    child<QToolButton>(janela, "b_SelecionarTodos")->click();
    vaiPara(janela, QStringLiteral("V202"));
    const QStringList antes = linhas(janela);
    // Two dialogs are prepared: the question before the delete, answered yes, and then the error
    // window, whose text goes to memo.
    dialogs->answerMessage(ui::mrYes);
    QStringList memo;
    expectErrorWindow(&memo);
    child<QToolButton>(janela, "b_Exclui")->click();
    ASSERT_EQ(memo.size(), 1);
    EXPECT_TRUE(memo[0].contains(QStringLiteral("Viagem com documentos vinculados"))) << memo[0].toStdString();
    EXPECT_EQ(linhas(janela), antes);
    // V202 must be not just listed again but still the current row.
    EXPECT_EQ(janela.Q_Romaneio.FieldByName(QStringLiteral("ID_VIAGEM_TRANSPORTADORA")).AsInteger(), 202);
    const int marca = janela.Q_Romaneio.FieldByName(QStringLiteral("SELECIONADO")).Index();
    for (int row = 0; row < janela.Q_Romaneio.RecordCount(); ++row)
        EXPECT_EQ(janela.Q_Romaneio.RowValue(row, marca).toInt(), 1);
    // Read by a separate query, because the list alone would not show whether the row had been
    // lost from the table.
    EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA WHERE ID_VIAGEM_TRANSPORTADORA = 202"),
              QStringLiteral("1"));
}

// The accepted counterpart of the test above: the same row and answer without the trigger, checked
// in the list and in the table.
TEST_F(ListaAberta, ExcluiViagemPendenteDaListaEDoBanco) {
    localiza(janela, kSegunda, kSexta, true, true);
    vaiPara(janela, QStringLiteral("V202"));
    dialogs->answerMessage(ui::mrYes);
    child<QToolButton>(janela, "b_Exclui")->click();
    EXPECT_FALSE(linhas(janela).contains(QStringLiteral("V202")));
    EXPECT_EQ(single("SELECT COUNT(*) FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA WHERE ID_VIAGEM_TRANSPORTADORA = 202"),
              QStringLiteral("0"));
}

TEST_F(ListaAberta, CoresDaGradeERodapeDoValor) {
    // The constants keep blue and red in the opposite order to QColor. Mixing them up would give
    // (106, 36, 10) here instead of (10, 36, 106).
    EXPECT_EQ(corDeBGR(kCorLinhaSelecionadaBGR), QColor(10, 36, 106));
    EXPECT_EQ(corDeBGR(kCorColunaEnviarBGR), QColor(255, 255, 204));
    localiza(janela, kSegunda, kSexta, true, true);
    auto* grade = child<ui::TcxGrid>(janela, "grdRomaneio");
    QStringList titulos;
    for (const ui::TColumn& c : grade->Columns()) titulos << c.Caption;
    // These positions are used as numbers elsewhere in the tests: 0 for "Aprovado", 8 for "Valor
    // Frete" and 9 for "Enviar". Moving a column means changing those too.
    EXPECT_EQ(titulos, (QStringList{"Aprovado", "Romaneio", "Rom. Mestre", "Transbordo", "Data", "Data Saída",
                                    "Transportadora", "Razão Social", "Valor Frete", "Enviar"}));
    // Puts the focus on a known row, since the focused row's colours replace the ones it would
    // otherwise have.
    vaiPara(janela, QStringLiteral("R1001"));
    auto* modelo = grade->model();
    const int enviar = 9;
    auto texto = [&](int row) { return modelo->index(row, 1).data(Qt::ForegroundRole).value<QColor>(); };
    // Row 0 (1001, pending) is the focused row; row 4 (1005) is closed; row 1 (1002) pending.
    EXPECT_EQ(texto(0), QColor(Qt::white));
    EXPECT_EQ(modelo->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(10, 36, 106));
    EXPECT_EQ(texto(4), QColor(Qt::red));
    EXPECT_NE(texto(1), QColor(Qt::red));
    // Read on row 1, which is not focused, so the column's own background shows and not the
    // selection's.
    EXPECT_EQ(modelo->index(1, enviar).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 204));

    // Closed rows only, which leaves five rows and the five amounts added below.
    localiza(janela, kSegunda, kSexta, false, true);
    // 900 + 1200 + 1150.50 + 2605 + 600
    EXPECT_EQ(grade->footerText(8), QStringLiteral("6.455,50"));
}

TEST_F(ListaAberta, ExportacaoDeixaAprovadoEEnviarForaEMostraOsDeNovo) {
    localiza(janela, kSegunda, kSexta, false, true);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("fechamento.xls"));
    dialogs->answerFile(arquivo, 2);
    dialogs->answerMessage(ui::mrOk);
    child<QToolButton>(janela, "btnExportaExcel")->click();
    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    const QByteArray bytes = lido.readAll();
    // A cell's text is stored in one byte or two a character.
    auto contem = [&](const QString& texto) {
        const QByteArray utf16(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
        return bytes.contains(texto.toLatin1()) || bytes.contains(utf16);
    };
    // The two texts that must be present also prove that the search works on this file, without
    // which the two absences below would say little.
    EXPECT_TRUE(contem(QStringLiteral("Romaneio")));
    EXPECT_TRUE(contem(QStringLiteral("Valor Frete")));
    EXPECT_FALSE(contem(QStringLiteral("Aprovado")));
    EXPECT_FALSE(contem(QStringLiteral("Enviar")));
    // Leaving columns out of the export must not remove them from the grid, which still has its
    // ten.
    EXPECT_EQ(child<ui::TcxGrid>(janela, "grdRomaneio")->Columns().size(), 10u);
}

TEST_F(ListaAberta, SairDaTransportadoraMostraONome) {
    auto* edit = child<QLineEdit>(janela, "edtTransportadora");
    auto* nome = child<QLabel>(janela, "lbl_Transportadora");
    // A real carrier comes first, so the blanks that follow show the old name being cleared. Zero,
    // an unknown code and text that is not a number all give an empty label.
    const std::pair<const char*, const char*> casos[] = {
        {"101", "Transportes Rápido Cerrado Ltda"}, {"0", ""}, {"999", ""}, {"abc", ""}};
    for (const auto& [codigo, esperado] : casos) {
        edit->setText(QString::fromLatin1(codigo));
        // Calls the exit step directly, so the test does not depend on moving the keyboard focus.
        janela.edtTransportadoraExit();
        EXPECT_EQ(nome->text(), QString::fromUtf8(esperado)) << codigo;
    }
}

TEST_F(ListaAberta, DetalheAbreAJanelaDaLinha) {
    localiza(janela, kSegunda, kSexta, true, true);
    const std::pair<const char*, const char*> casos[] = {
        {"R1001", "F_FechamentoFreteVendasDetalhe"}, {"V201", "F_FechamentoFreteVendasDetalheViagem"}};
    // The trip comes last because the check after the loop reads the modify statement that the
    // last detail left behind.
    for (const auto& [linha, janelaDaLinha] : casos) {
        vaiPara(janela, QString::fromLatin1(linha));
        QString aberta;
        dialogs->answerModal([&aberta](QDialog& w) {
            aberta = w.objectName();
            w.findChild<QToolButton*>(QStringLiteral("B_Sair"))->click();
        });
        child<QToolButton>(janela, "b_detalhe")->click();
        EXPECT_EQ(aberta, QString::fromLatin1(janelaDaLinha));
    }
    // The detail of a trip made the trip update the modify statement; of a romaneio, the romaneio update.
    EXPECT_TRUE(janela.UpdateSQL_Romaneio.ModifySQL().Text().contains(QStringLiteral("VIAGEM_TRANSPORTADORA")));

    // A romaneio opens its closing window, and the modify statement is the romaneio's again.
    vaiPara(janela, QStringLiteral("R1001"));
    QString aberta;
    // Only the window's name matters in this round, so the handler records it and presses nothing.
    dialogs->answerModal([&](QDialog& window) { aberta = window.objectName(); });
    child<QToolButton>(janela, "b_detalhe")->click();
    EXPECT_EQ(aberta, QStringLiteral("F_FechamentoFreteVendasDetalhe"));
    EXPECT_FALSE(janela.UpdateSQL_Romaneio.ModifySQL().Text().contains(QStringLiteral("VIAGEM_TRANSPORTADORA")));
}

// A new row is a trip: it gets its own identifier and the session's company at once, while the
// romaneio number stays null.
TEST_F(ListaAberta, NovaViagemRecebeIdentificadorEEmpresa) {
    janela.Q_Romaneio.Insert();
    EXPECT_EQ(janela.Q_Romaneio.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 1);
    EXPECT_FALSE(janela.Q_Romaneio.FieldByName(QStringLiteral("ID_VIAGEM_TRANSPORTADORA")).IsNull());
    EXPECT_TRUE(janela.Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).IsNull());
    // Drops the unfinished row so that the window is not closed in the middle of an insert.
    janela.Q_Romaneio.Cancel();
}

// One value put into one field of one row, with the answer expected on saving. The first letter of
// linha also decides which update statement the test selects.
struct CasoDeVerificacao {
    const char* nome;
    const char* linha;
    const char* campo;
    int valor;
    const char* mensagem;  // empty: the save goes through
};

// Category 77 does not exist and 10 is one from the company's parameters, yet both get the same
// message. Vehicles have two: 99 is not found, while 14 exists but is inactive.
const CasoDeVerificacao kVerificacoes[] = {
    {"categoria_propria", "V201", "COD_CATEGORIA", 30, ""},
    {"categoria_inexistente", "V201", "COD_CATEGORIA", 77,
     "Categoria de Viagem Inválida ou Está configurada no Cadastro de Parâmetros de Vendas !"},
    {"categoria_dos_parametros_da_empresa", "V201", "COD_CATEGORIA", 10,
     "Categoria de Viagem Inválida ou Está configurada no Cadastro de Parâmetros de Vendas !"},
    {"veiculo_inexistente", "R1001", "CODIGO_VEICULO", 99, "Atenção! Veículo não localizado. Verifique!"},
    {"veiculo_inativo", "R1001", "CODIGO_VEICULO", 14, "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"},
};

class VerificacoesAntesDeGravar : public ListaAberta, public ::testing::WithParamInterface<CasoDeVerificacao> {};

// The checks run inside Post: a refused value shows its message and then leaves by EAbort, so the
// exception is the sign of refusal and not an error of the test.
TEST_P(VerificacoesAntesDeGravar, RecusamComAMensagem) {
    const CasoDeVerificacao& caso = GetParam();
    localiza(janela, kSegunda, kSexta, true, true);
    vaiPara(janela, QString::fromLatin1(caso.linha));
    // Trips and romaneios are saved by different statements, so the one that fits the row has to
    // be chosen before the edit.
    if (QString::fromLatin1(caso.linha).startsWith(u'V')) janela.UsaAtualizacaoViagem(); else janela.UsaAtualizacaoRomaneio();
    janela.Q_Romaneio.Edit();
    janela.Q_Romaneio.FieldByName(QString::fromLatin1(caso.campo)).SetAsInteger(caso.valor);
    const QString mensagem = QString::fromUtf8(caso.mensagem);
    // An answer is prepared only when a message is expected; the accepted case must show none.
    if (!mensagem.isEmpty()) dialogs->answerMessage(ui::mrOk);
    bool gravou = true;
    try {
        janela.Q_Romaneio.Post();
    } catch (const EAbort&) {
        gravou = false;
    }
    EXPECT_EQ(gravou, mensagem.isEmpty());
    if (mensagem.isEmpty()) {
        EXPECT_TRUE(dialogs->messages().empty());
        // The user types the code and the row also keeps the category's identifier: code 30
        // becomes identifier 3 during the save.
        EXPECT_EQ(janela.Q_Romaneio.FieldByName(QStringLiteral("ID_CATEGORIA_VIAGEM")).AsInteger(), 3);
    } else {
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->messages()[0].text, mensagem);
        // A refused save leaves the row in edit with the typed value, so it can be corrected. The
        // test then cancels, to end with no edit open.
        EXPECT_EQ(janela.Q_Romaneio.State(), TDataSetState::dsEdit);
        janela.Q_Romaneio.Cancel();
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, VerificacoesAntesDeGravar, ::testing::ValuesIn(kVerificacoes),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace zeldu::freight::testing
