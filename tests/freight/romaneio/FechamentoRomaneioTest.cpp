// Closing and reopening a romaneio's freight: the user's right, the call sequences with the
// realised-versus-forecast rule on and off, the complement item and its observation, the
// justification windows, and a failing server block that leaves the database and the list row as
// they were.
#include <QPlainTextEdit>

#include "RomaneioFixture.h"
#include "common/forms/RecordEditorLogic.h"
#include "freight/FechamentoFreteRomaneio.h"
#include "freight/FechamentoFreteVendasDetalheLogic.h"
#include "freight/FechamentoFreteVendasLogic.h"
#include "freight/U_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto.h"
#include "freight/U_FechamentoFreteDetalhesJustificativaVendas.h"
#include "freight/VinculoCte.h"
#include "freight/support/ChamadasServidor.h"
#include "freight/support/ComandosEnviados.h"
#include "platform/core/EAbort.h"
#include "platform/core/FormatSettings.h"
#include "platform/oracle/ServerPackages.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;

// Runs the freight close and reopen action against the test database, with the window logic
// objects wired together and no window shown for most tests. A test first adjusts the data, then
// abre puts the list on a romaneio, copies its state into the detail and empties the record of
// server calls. clica then runs FecharFrete, which closes a pending romaneio and reopens a closed
// one, so repeated clicks alternate between the two. The outcome is read from the recorded calls,
// the messages, the item rows and the closing date in the database, and from the flags in the
// detail. Failing server blocks are set up through the shared ServerPackages instance, which also
// keeps the calls.
const QString kJustificativa = u"Espera de quatro horas na descarga"_s;

class FechamentoRomaneioTest : public RomaneioTest {
  protected:
    // The filter week must hold the romaneios that abre looks for, since Locate searches only the
    // rows the list has loaded.
    FechamentoRomaneioTest() {
        lista.AbreEmpresas(Variant(1));
        lista.Localiza({QDate(2025, 3, 2), QDate(2025, 3, 8), u"0"_s, true, true});
        lista.UsaAtualizacaoRomaneio();
        editor.MainTable = &lista.Q_Romaneio;
        // Answers in place of the justification window: it counts the request and hands over the
        // prepared text. An empty text plays the user who leaves the window without a
        // justification.
        fechamento.PedeJustificativaFreteRealizado = [this] {
            ++pedidosFreteRealizado;
            detalhe.V_JustificativaFreteRealizado = justificativaFreteRealizado;
        };
        fechamento.PedeJustificativaReabertura = [this] { detalhe.Justificativa = justificativaReabertura; };
        // Keeps the states in the order they are shown, so a test can tell a close followed by a
        // reopen from a single change, and can see that a refused action showed nothing.
        fechamento.MostraEstado = [this](bool fechado) { estados << fechado; };
    }
    // The package instance outlives the test, so calls left in it would be counted by the next
    // one.
    ~FechamentoRomaneioTest() override { oracle::ServerPackages::instance().clearProcedureCalls(); }

    // The romaneio as the list opens it in the window: pending or closed.
    void abre(int romaneio) {
        // A failed assertion here leaves abre only; the calling test goes on.
        ASSERT_TRUE(lista.Q_Romaneio.Locate(u"SEQUENCIAL_ROMANEIO"_s, Variant(romaneio))) << romaneio;
        // Both flags start from the list row. The action changes them afterwards, and the tests
        // read them to see whether it took effect.
        detalhe.p_fechado = detalhe.p_fechou = lista.LinhaFechada();
        detalhe.AbreParametros();
        detalhe.Q_VerificaLancamento.Close();
        // The parameter is set between Close and Open so that a repeated abre reads the entry of
        // the new romaneio and not the rows of the one before.
        detalhe.Q_VerificaLancamento.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(Variant(romaneio));
        detalhe.Q_VerificaLancamento.Open();
        detalhe.Lancamentos.AbreItens();
        detalhe.Lancamentos.AbreValores();
        detalhe.Painel.AbreTabelaPreco(Variant(romaneio), lista.Q_Romaneio.FieldByName(u"KM_RODADOS"_s).Value());
        // Only a pending row goes into edit. A successful reopening has to bring the row back to
        // this same state.
        if (!detalhe.p_fechado) lista.Q_Romaneio.Edit();
        // Comes last, so that chamadas holds only what the next click sends and nothing from the
        // preparation.
        oracle::ServerPackages::instance().clearProcedureCalls();
    }
    // Romaneio 1001's automatic items (freight and toll) add up to the given forecast; its CT-e
    // documents add up to 1000.
    void previsto(double valor) {
        // Only item 1, the freight, is changed. The toll item keeps its 42.75, so previsto(800)
        // stores 757.25 and the two add up to 800.
        sql(u"UPDATE ZELDU_FRO.ITEM_LANCAMENTO_DESPESA SET VALOR_DESPESA = %1 - 42.75 WHERE SEQUENCIAL_ITEM_LANCAMENTO = 1"_s
                .arg(valor));
    }
    // Switches the realised-versus-forecast rule for company 1. Tests that expect an approval call
    // without calling this rely on the fixture having the rule on.
    void validacao(bool ligada) {
        sql(u"UPDATE ZELDU_VEN.PARAMETROS SET VALIDAR_FRETE_PREV_REALIZADO = %1 WHERE CODIGO_EMPRESA = 1"_s.arg(
            ligada ? 1 : 0));
    }
    QStringList chamadas() { return chamadasAoServidor(); }
    QStringList mensagens() { return textosMostrados(*dialogs); }
    // The approval state is left out on purpose of the comparison: two lists are equal when type,
    // origin, complement mark and value agree. A null complement mark reads as 0, and ordering by
    // key keeps the lists comparable.
    QStringList itens() {
        return consulta(
            u"SELECT SEQUENCIAL_TIPO_DESPESA, ORIGEM, NVL(COMPLEMENTO_CTE, 0), VALOR_DESPESA FROM "
            u"ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_CONTROLE = 1 ORDER BY SEQUENCIAL_ITEM_LANCAMENTO"_s);
    }
    // A dash stands for a null closing date, meaning the freight is open.
    QString fechamentoNoBanco(int romaneio) {
        return single(u"SELECT NVL(TO_CHAR(DATA_FECHAMENTO_FRETE, 'DD/MM/YYYY'), '-') FROM ZELDU_VEN.ROMANEIO WHERE "
                      u"SEQUENCIAL_ROMANEIO = %1"_s.arg(romaneio));
    }
    // Runs the close button's action; true when it ran to its end.
    bool clica() {
        // Only EAbort, the quiet stop after a refusal, becomes false. A server error passes
        // through, which is why the tests with a failing block call FecharFrete directly and
        // expect the exception.
        try {
            fechamento.FecharFrete();
            return true;
        } catch (const EAbort&) {
            return false;
        }
    }

    FechamentoFreteVendasLogic lista;
    forms::RecordEditorLogic editor;
    // Members are built in the order they are declared: editor has to come before detalhe, and
    // detalhe and cte before fechamento, because each is passed to the constructor of the later
    // one.
    FechamentoFreteVendasDetalheLogic detalhe{editor};
    CteRomaneioLogic cte;
    FechamentoFreteRomaneioLogic fechamento{detalhe, cte};
    QString justificativaFreteRealizado = kJustificativa;
    QString justificativaReabertura = u"Frete lançado com a placa errada"_s;
    int pedidosFreteRealizado = 0;
    QList<bool> estados;
};

// Permission needs the value 1 on the employee row of the session's user. A 0, a null and a user
// without an employee row are all refused, for closing as well as for reopening, with the same
// message and no server call.
TEST_F(FechamentoRomaneioTest, OnlyAUserAllowedToCloseFreightClosesOrReopens) {
    const struct {
        const char* mudanca;
        bool permitido;
    } casos[] = {
        {"UPDATE ZELDU_RH.FUNCIONARIO SET PERMITE_FECHAMENTO_FRETE_VENDA = 1 WHERE USERNAME = USER", true},
        {"UPDATE ZELDU_RH.FUNCIONARIO SET PERMITE_FECHAMENTO_FRETE_VENDA = 0 WHERE USERNAME = USER", false},
        {"UPDATE ZELDU_RH.FUNCIONARIO SET PERMITE_FECHAMENTO_FRETE_VENDA = NULL WHERE USERNAME = USER", false},
        {"UPDATE ZELDU_RH.FUNCIONARIO SET USERNAME = 'OUTRO' WHERE USERNAME = USER", false},
    };
    // With the rule off an allowed action sends exactly one call, so the count below can be 1 for
    // both closing and reopening.
    validacao(false);
    for (const auto& c : casos) {
        for (int romaneio : {1001, 1007}) {  // pending: close; closed: reopen
            // Repeated for each romaneio because the end of the loop body puts the employee row
            // back.
            sql(QString::fromLatin1(c.mudanca));
            dialogs->clear();
            abre(romaneio);
            const bool concluiu = clica();
            EXPECT_EQ(concluiu, c.permitido) << c.mudanca << " " << romaneio;
            EXPECT_EQ(chamadas().size(), c.permitido ? 1 : 0) << c.mudanca << " " << romaneio;
            if (!c.permitido) {
                EXPECT_EQ(mensagens(), QStringList{u"Usuário não possui permissão para fechar ou desfazer o frete !"_s});
            }
            // Finds the employee by code, since the last case renames the user and a search by
            // USERNAME would no longer match.
            sql(u"UPDATE ZELDU_RH.FUNCIONARIO SET USERNAME = 'ZELDU', PERMITE_FECHAMENTO_FRETE_VENDA = 1 WHERE "
                u"CODIGO_FUNCIONARIO = 1"_s);
            // Both romaneios return to their first state, 1001 open and 1007 closed, because a
            // permitted click has swapped them.
            sql(u"UPDATE ZELDU_VEN.ROMANEIO SET DATA_FECHAMENTO_FRETE = NULL WHERE SEQUENCIAL_ROMANEIO = 1001"_s);
            sql(u"UPDATE ZELDU_VEN.ROMANEIO SET DATA_FECHAMENTO_FRETE = 45722 WHERE SEQUENCIAL_ROMANEIO = 1007"_s);
            // Drops the edit that abre may have started, so the next Locate begins from an
            // unedited row.
            lista.Q_Romaneio.Cancel();
        }
    }
}

// With the rule on, approval follows the closing and its cancellation precedes the reopening, so
// the two sequences mirror each other. The date sent in the closing call, 03/03/2025, is not the
// closing date stored, 07/03/2025.
TEST_F(FechamentoRomaneioTest, CallSequencesWithTheRuleOnAndOff) {
    const struct {
        bool valida;
        QStringList fechar, reabrir;
    } casos[] = {
        {false, {u"FECHAR_FRETE(1001, NULL, 03/03/2025)"_s}, {u"DESFAZ_FECHAMENTO_FRETE(1001, NULL, Frete lançado com a placa errada)"_s}},
        {true,
         {u"FECHAR_FRETE(1001, NULL, 03/03/2025)"_s, u"APROVAR_LANCAMENTO(1001)"_s},
         {u"CANCELAR_LANCAMENTO(1001)"_s, u"DESFAZ_FECHAMENTO_FRETE(1001, NULL, Frete lançado com a placa errada)"_s}},
    };
    previsto(1000);  // realised equal to the forecast: no justification, no complement
    for (const auto& c : casos) {
        validacao(c.valida);
        // Read again in each pass, so that the comparison covers just one close and one reopen.
        const QStringList antes = itens();
        abre(1001);
        ASSERT_TRUE(clica());
        EXPECT_EQ(chamadas(), c.fechar);
        EXPECT_EQ(fechamentoNoBanco(1001), u"07/03/2025"_s);
        EXPECT_TRUE(detalhe.p_fechou && detalhe.p_fechado);
        // Separates the calls of the reopening from those of the closing just checked.
        oracle::ServerPackages::instance().clearProcedureCalls();
        ASSERT_TRUE(clica());
        EXPECT_EQ(chamadas(), c.reabrir);
        EXPECT_EQ(fechamentoNoBanco(1001), u"-"_s);
        EXPECT_FALSE(detalhe.p_fechou || detalhe.p_fechado);
        // The reopened row must be editable again without another abre.
        EXPECT_EQ(lista.Q_Romaneio.State(), TDataSetState::dsEdit);
        EXPECT_EQ(estados, (QList<bool>{true, false}));
        EXPECT_EQ(pedidosFreteRealizado, 0);
        EXPECT_EQ(itens(), antes) << "no complement written or removed";
        // The list grows across passes; without this the second case would find four states where
        // it expects two.
        estados.clear();
    }
}

// CT-e documents of 1000 against a forecast of 800 leave an excess of 200, which becomes one
// automatic item with quantity 1, so its unit value is also 200.
TEST_F(FechamentoRomaneioTest, RealisedAboveTheForecastWritesTheComplementForTheExcess) {
    previsto(800);
    abre(1001);
    ASSERT_TRUE(clica());
    EXPECT_EQ(pedidosFreteRealizado, 1);
    EXPECT_EQ(chamadas(), (QStringList{u"FECHAR_FRETE(1001, NULL, 03/03/2025)"_s, u"APROVAR_LANCAMENTO(1001)"_s}));
    const QStringList complemento = consulta(
        u"SELECT SEQUENCIAL_TIPO_DESPESA, CODIGO_FORNECEDOR, DATA_OCORRENCIA, QUANTIDADE, VALOR_DESPESA, "
        u"VALOR_UNITARIO, ID_GRUPO_DESPESA, ORIGEM, OBSERVACAO FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE "
        u"SEQUENCIAL_CONTROLE = 1 AND COMPLEMENTO_CTE = 1"_s);
    // The remark is the generated sentence, a carriage return and then the user's justification.
    // The whole text is compared, so a change in wording, spacing or the double blank before the
    // distance breaks the test.
    const QString observacao = u"Divergência entre Frete Previsto R$ 800,00 e CTe Lançado R$ 1.000,00. Tipo Veículo: "
                               u"Truck.  Distância Prevista: 25 Km / Distância Realizada: 12060 Km.\r"_s +
                               kJustificativa;
    EXPECT_EQ(complemento, QStringList{u"90000003\t101\t07/03/2025\t1\t200\t200\t1\tA\t"_s + observacao});
    EXPECT_EQ(single(u"SELECT NECESSITA_APROVACAO FROM ZELDU_FRO.TIPO_DESPESA WHERE SEQUENCIAL_TIPO_DESPESA = 90000003"_s),
              u"1"_s)
        << "the complement type carries the approval the company asks of divergent freight";
    // The item's type asks for approval, yet the item ends in the approved state once the closing
    // has run its approval call.
    EXPECT_EQ(single(u"SELECT SITUACAO_APROVACAO FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE COMPLEMENTO_CTE = 1"_s),
              u"A"_s);
    EXPECT_EQ(fechamentoNoBanco(1001), u"07/03/2025"_s);
}

// The two paths that remove the complement items send the statement each as it is written for it.
TEST_F(FechamentoRomaneioTest, ClosingAndReopeningEachDeleteTheComplementWithTheirOwnText) {
    // Stops just before the last bracket, because that is where the two texts part: closing sends
    // a blank before it and reopening does not. Sharing one statement between the two paths would
    // fail here.
    const QString inicio =
        u"DELETE ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I WHERE I.SEQUENCIAL_CONTROLE = :SEQUENCIAL_CONTROLE AND "
        u"I.ORIGEM = 'A' AND EXISTS (SELECT 1 FROM ZELDU_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = "
        u":CODIGO_EMPRESA "
        u"AND P.TIPO_DESPESA_COMPLEMENTO = I.SEQUENCIAL_TIPO_DESPESA"_s;
    previsto(800);
    // Passes the work on to the real connection and notes the text of the statements. It has to be
    // in place before the list is opened again, as the constructor opened it through the former
    // session.
    SessaoQueAnota sessao(*connection);
    database.SetHandle(&sessao);
    lista.AbreEmpresas(Variant(1));
    lista.Localiza({QDate(2025, 3, 2), QDate(2025, 3, 8), u"0"_s, true, true});
    abre(1001);
    ASSERT_TRUE(clica());
    EXPECT_EQ(sessao.comecandoCom(u"DELETE ZELDU_FRO.ITEM_LANCAMENTO_DESPESA"_s),
              QStringList{inicio + u" )"_s});
    // Forgets the closing's statements so that the second check sees only the DELETE of the
    // reopening.
    sessao.textos.clear();
    ASSERT_TRUE(clica());
    EXPECT_EQ(sessao.comecandoCom(u"DELETE ZELDU_FRO.ITEM_LANCAMENTO_DESPESA"_s),
              QStringList{inicio + u")"_s});
    // sessao is local to the test and dies before the fixture, so the database must not keep
    // pointing to it.
    database.SetHandle(connection.get());
}

TEST_F(FechamentoRomaneioTest, DivergenceSentenceFollowsTheSessionsNumberSeparators) {
    // The format settings are global to the process and are copied whole, to be put back before
    // the second check, which depends on the comma as decimal mark and the point for thousands.
    const TFormatSettings antes = TFormatSettings::global();
    TFormatSettings::global().DecimalSeparator = u'.';
    TFormatSettings::global().ThousandSeparator = u',';
    EXPECT_TRUE(ObservacaoComplemento(800, 1000, u"Truck"_s, u"25"_s, u"60"_s, u"x"_s)
                    .startsWith(u"Divergência entre Frete Previsto R$ 800.00 e CTe Lançado R$ 1,000.00. "_s));
    TFormatSettings::global() = antes;
    // Covers several thousand groups and an amount below one, which keeps its leading zero:
    // 1234567.5 gives 1.234.567,50 and 0.5 gives 0,50. Empty vehicle and distance texts leave the
    // amounts unaffected.
    EXPECT_TRUE(ObservacaoComplemento(1234567.5, 0.5, QString(), QString(), QString(), QString())
                    .startsWith(u"Divergência entre Frete Previsto R$ 1.234.567,50 e CTe Lançado R$ 0,50."_s));
}

// The two refusals differ in how they end. Leaving the justification window stops silently after
// one request, while a forecast of 0 shows the divergence and stops before a justification is
// asked for.
TEST_F(FechamentoRomaneioTest, ClosingStopsWithoutWritingWhenTheRuleRefuses) {
    const struct {
        const char* caso;
        double previsto;
        QString justificativa;
        QStringList mensagens;
        int pedidos;
    } casos[] = {
        {"justification window left without one", 800, QString(), {}, 1},
        {"no automatic item: forecast 0", 0, kJustificativa,
         {u"Divergência: Frete Previsto R$ 0,00 e CTe Lançado R$ 1.000,00"_s}, 0},
    };
    for (const auto& c : casos) {
        // The deleted automatic items are not put back, so this case has to stay last: previsto
        // would find no item 1 to update in a case after it.
        if (c.previsto == 0)
            sql(u"DELETE FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_CONTROLE = 1 AND ORIGEM = 'A'"_s);
        else
            previsto(c.previsto);
        justificativaFreteRealizado = c.justificativa;
        pedidosFreteRealizado = 0;
        dialogs->clear();
        // Taken after the case has changed the items, so that only changes made by the click count
        // as a difference.
        const QStringList antes = itens();
        abre(1001);
        EXPECT_FALSE(clica()) << c.caso;
        EXPECT_EQ(mensagens(), c.mensagens) << c.caso;
        EXPECT_EQ(pedidosFreteRealizado, c.pedidos) << c.caso;
        EXPECT_TRUE(chamadas().isEmpty()) << c.caso;
        EXPECT_EQ(itens(), antes) << c.caso;
        EXPECT_FALSE(detalhe.p_fechou) << c.caso;
        EXPECT_EQ(fechamentoNoBanco(1001), u"-"_s) << c.caso;
        lista.Q_Romaneio.Cancel();
    }
}

TEST_F(FechamentoRomaneioTest, ReopeningRemovesOnlyTheComplementItems) {
    previsto(800);
    abre(1001);
    // Read before the first closing, so it holds no complement and serves as the expected result
    // of the reopening.
    const QStringList antes = itens();
    ASSERT_TRUE(clica());
    ASSERT_EQ(itens().size(), antes.size() + 1);
    ASSERT_TRUE(clica());
    // The approvals were cancelled: compare the items without their state.
    EXPECT_EQ(itens(), antes);
    // Checks the dataset behind the grid as well as the table, since a deletion in the database
    // alone would leave the old complement on display.
    EXPECT_EQ(linhas(detalhe.Lancamentos.Q_Item_Lancamento_Despesa, {u"COMPLEMENTO_CTE"_s}).count(u"1"_s), 0)
        << "the item grid was re-read";

    // A second closing replaces the earlier complement instead of adding one more.
    ASSERT_TRUE(clica());
    ASSERT_TRUE(clica());
    // The three clicks close, reopen and close, so the romaneio ends closed and exactly one
    // complement must remain.
    ASSERT_TRUE(clica());
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE COMPLEMENTO_CTE = 1"_s), u"1"_s);
}

TEST_F(FechamentoRomaneioTest, AFailingCloseLeavesTheDatabaseAndTheListRowAsTheyWere) {
    previsto(800);
    abre(1001);
    const QStringList antes = itens();
    // Closing also writes the approval mark of the complement's type, so its earlier value is kept
    // to prove that this write is undone together with the item.
    const QString tipo = single(
        u"SELECT NECESSITA_APROVACAO FROM ZELDU_FRO.TIPO_DESPESA WHERE SEQUENCIAL_TIPO_DESPESA = 90000003"_s);
    oracle::ServerPackages::instance().setFailure(u"ZELDU_VEN.PKG_ROMANEIO.FECHAR_FRETE"_s,
                                                  u"ORA-20001: Frete bloqueado pela auditoria"_s);
    EXPECT_ANY_THROW(fechamento.FecharFrete());
    // The trailing exclamation mark belongs to the record of a call that failed. No approval call
    // may follow it.
    EXPECT_EQ(chamadas(), QStringList{u"FECHAR_FRETE(1001, NULL, 03/03/2025) !"_s});
    EXPECT_EQ(itens(), antes) << "the complement item is undone with the refused closing";
    EXPECT_EQ(single(u"SELECT NECESSITA_APROVACAO FROM ZELDU_FRO.TIPO_DESPESA WHERE SEQUENCIAL_TIPO_DESPESA = 90000003"_s),
              tipo);
    // The action has to end its own transaction even when it leaves by an exception.
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(fechamentoNoBanco(1001), u"-"_s);
    EXPECT_FALSE(detalhe.p_fechou);
    EXPECT_TRUE(estados.isEmpty());
    // The list must stay on the same romaneio, with no closing date left in the row by the refused
    // action.
    EXPECT_EQ(lista.Q_Romaneio.FieldByName(u"SEQUENCIAL_ROMANEIO"_s).AsInteger(), 1001);
    EXPECT_TRUE(lista.Q_Romaneio.FieldByName(u"DATA_FECHAMENTO_FRETE"_s).IsNull());

    // The next block commits nothing of the refused closing.
    sql(u"BEGIN COMMIT; END;"_s);
    EXPECT_EQ(itens(), antes);
}

// The reopening removes the complement before the server refuses, so the removal has to be undone.
// The single true in estados comes from the earlier closing; the failed reopening shows no state
// of its own.
TEST_F(FechamentoRomaneioTest, AFailingReopenKeepsTheComplementAndTheClosedState) {
    previsto(800);
    abre(1001);
    ASSERT_TRUE(clica());
    const QStringList fechado = itens();
    oracle::ServerPackages::instance().setFailure(u"ZELDU_VEN.PKG_ROMANEIO.DESFAZ_FECHAMENTO_FRETE"_s,
                                                  u"ORA-20001: Período contábil encerrado"_s);
    EXPECT_ANY_THROW(fechamento.FecharFrete());
    EXPECT_EQ(itens().size(), fechado.size()) << "the complement stays while the freight stays closed";
    EXPECT_EQ(fechamentoNoBanco(1001), u"07/03/2025"_s);
    EXPECT_TRUE(detalhe.p_fechou && detalhe.p_fechado);
    EXPECT_EQ(estados, QList<bool>{true});
}

// Unlike a refused closing, a refused approval comes after the closing has taken effect. The error
// still reaches the caller, but the date, both flags and the state shown must say closed.
TEST_F(FechamentoRomaneioTest, AFailingApprovalStillShowsTheClosedFreight) {
    previsto(800);
    abre(1001);
    oracle::ServerPackages::instance().setFailure(u"ZELDU_VEN.PKG_ROMANEIO.APROVAR_LANCAMENTO"_s,
                                                  u"ORA-20001: Aprovador ausente"_s);
    EXPECT_ANY_THROW(fechamento.FecharFrete());
    EXPECT_EQ(fechamentoNoBanco(1001), u"07/03/2025"_s);
    EXPECT_TRUE(detalhe.p_fechou && detalhe.p_fechado) << "the next click reopens instead of closing again";
    EXPECT_EQ(estados, QList<bool>{true});
}

// The realised-freight justification window, driven through its widgets.
TEST_F(FechamentoRomaneioTest, RealisedFreightJustificationNeedsTenCharacters) {
    // Empty and all-blank texts get one message, and a text of 9 characters gets the other. The
    // line break counts towards the ten: 5 digits, the break and 4 digits are accepted.
    const struct {
        QString texto;
        QString mensagem;  // empty: accepted
    } casos[] = {
        {QString(), u"Informe a justificativa corretamente !"_s},
        {u"          "_s, u"Informe a justificativa corretamente !"_s},
        {u"123456789"_s, u"Justificativa não informada corretamente !"_s},
        {u"12345\n6789"_s, QString()},
        {u"1234567890"_s, QString()},
    };
    for (const auto& c : casos) {
        QString destino;
        TF_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto janela(destino);
        dialogs->clear();
        // The answer is queued before ShowModal, which returns only after the dialog has closed.
        dialogs->answerModal([&](QDialog& w) {
            w.findChild<QPlainTextEdit*>(u"M_justificativa"_s)->setPlainText(c.texto);
            w.findChild<QToolButton*>(u"B_Grava"_s)->click();
        });
        janela.ShowModal();
        // A refused text must not reach the destination, which stays empty; an accepted one
        // arrives unchanged, line break included.
        EXPECT_EQ(destino, c.mensagem.isEmpty() ? c.texto : QString()) << c.texto.toStdString();
        EXPECT_EQ(mensagens(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.texto.toStdString();
    }
    QString destino;
    TF_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto janela(destino);
    EXPECT_EQ(janela.findChild<QToolButton*>(u"B_Sair"_s)->text(), u"&Cancelar"_s);
    dialogs->answerModal([&](QDialog& w) {
        w.findChild<QPlainTextEdit*>(u"M_justificativa"_s)->setPlainText(kJustificativa);
        w.findChild<QToolButton*>(u"B_Sair"_s)->click();
    });
    janela.ShowModal();
    EXPECT_TRUE(destino.isEmpty()) << "Cancelar hands no justification";
    // The limit also holds for text set from code: of 300 characters the first 250 remain.
    janela.M_justificativa->setPlainText(QString(300, u'x'));
    EXPECT_EQ(janela.M_justificativa->toPlainText().size(), 250);
}

// The reopening justification window: "&OK" writes to the window of the list's current row.
TEST_F(FechamentoRomaneioTest, ReopeningJustificationGoesToTheWindowOfTheCurrentRow) {
    TF_FechamentoFreteDetalhesJustificativaVendas janela(lista);
    QString romaneio, viagem;
    // The window writes through these two pointers, one for romaneio rows and one for trip rows,
    // so both strings must outlive the calls to Pede.
    janela.JustificativaRomaneio = &romaneio;
    janela.JustificativaViagem = &viagem;
    auto responde = [&](const QString& texto) {
        // The text is captured by copy because the answer runs later, inside Pede, when the
        // argument given to responde may be gone.
        dialogs->answerModal([texto](QDialog& w) {
            EXPECT_EQ(w.findChild<QLabel*>(u"lbl_Data"_s)->text(), u"07/03/2025"_s);
            EXPECT_EQ(w.findChild<QLabel*>(u"lbl_Usuario"_s)->text(), u"ZELDU"_s);
            // The same window object is opened three times, and a text typed earlier must not
            // appear again.
            EXPECT_TRUE(w.findChild<QPlainTextEdit*>(u"memo_justificativa"_s)->toPlainText().isEmpty());
            w.findChild<QPlainTextEdit*>(u"memo_justificativa"_s)->setPlainText(texto);
            w.findChild<QToolButton*>(u"B_Novo"_s)->click();
        });
    };
    ASSERT_TRUE(lista.Q_Romaneio.Locate(u"SEQUENCIAL_ROMANEIO"_s, Variant(1007)));
    responde(QString());
    janela.Pede();
    EXPECT_EQ(mensagens(), QStringList{u"Informe a justificativa corretamente !"_s});
    EXPECT_TRUE(romaneio.isEmpty());
    responde(u"Reabrir para corrigir"_s);
    janela.Pede();
    EXPECT_EQ(romaneio, u"Reabrir para corrigir"_s);
    EXPECT_TRUE(viagem.isEmpty());
    // Moving to a trip row changes the destination: the new text goes to viagem and romaneio keeps
    // the one from before.
    ASSERT_TRUE(lista.Q_Romaneio.Locate(u"ID_VIAGEM_TRANSPORTADORA"_s, Variant(203)));
    responde(u"Viagem com item errado"_s);
    janela.Pede();
    EXPECT_EQ(viagem, u"Viagem com item errado"_s);
    EXPECT_EQ(romaneio, u"Reabrir para corrigir"_s);
}

}  // namespace
}  // namespace zeldu::freight::testing
