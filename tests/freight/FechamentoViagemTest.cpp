// The trip closing window's rules without its widgets: the header's field steps, the first item of a
// new trip storing the trip, the totals, and closing and undoing the trip's freight.
#include "FreightWindowFixture.h"
#include "common/forms/RecordEditorLogic.h"
#include "common/forms/WindowRoutines.h"
#include "freight/FechamentoFreteVendasDetalheViagemLogic.h"
#include "platform/core/EAbort.h"
#include "freight/support/ChamadasServidor.h"
#include "platform/oracle/ServerPackages.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;

// Drives the trip-closing logic directly against the demo database. The constructor opens the trip
// list for one week and makes its Q_Romaneio the editor's MainTable, so a value set on the list
// row is the one the trip logic works on. abre() must come first for a stored trip: it moves to
// the row and sets the open or closed state, after which clica() runs the closing step, which
// closes an open trip and undoes a closed one. Results are read from the logged server calls, the
// dialog texts, the stored rows and estados.
class FechamentoViagemTest : public FreightWindowTest {
  protected:
    FechamentoViagemTest() {
        lista.AbreEmpresas(Variant(1));
        lista.Localiza({QDate(2025, 3, 2), QDate(2025, 3, 8), u"0"_s, true, true});
        lista.UsaAtualizacaoViagem();
        editor.MainTable = &lista.Q_Romaneio;
        // The text is read when the logic asks for it, so a test can change justificativa between
        // clicks.
        viagem.PedeJustificativa = [this] { viagem.Justificativa = justificativa; };
        viagem.MostraEstado = [this](bool fechado) { estados << fechado; };
    }
    ~FechamentoViagemTest() override { oracle::ServerPackages::instance().clearProcedureCalls(); }

    // Both flags start from the row, as the closing step would set them: a closed trip only opens
    // its items, an open one is prepared for editing. The call log and the dialogs are cleared
    // last, so later checks see just what the click caused. A failed ASSERT here leaves only this
    // helper, not the calling test.
    void abre(int id) {
        ASSERT_TRUE(lista.Q_Romaneio.Locate(u"ID_VIAGEM_TRANSPORTADORA"_s, Variant(id))) << id;
        viagem.p_fechado = viagem.p_fechou = lista.LinhaFechada();
        if (viagem.p_fechado)
            viagem.AbreLancamentos();
        else
            viagem.PreparaAberta();
        oracle::ServerPackages::instance().clearProcedureCalls();
        dialogs->clear();
    }
    QStringList chamadas() { return chamadasAoServidor(); }
    QStringList mensagens() { return textosMostrados(*dialogs); }
    QString campo(const char* nome) { return lista.Q_Romaneio.FieldByName(QString::fromLatin1(nome)).AsString(); }
    // Turns the silent EAbort of a refused click into false. Other exceptions pass through to the
    // test.
    bool clica() {
        try {
            viagem.FecharFrete();
            return true;
        } catch (const EAbort&) {
            return false;
        }
    }

    // Declaration order matters: editor must exist before viagem is built on it, and lista, whose
    // dataset editor.MainTable points to, is destroyed last of the three.
    FechamentoFreteVendasLogic lista;
    forms::RecordEditorLogic editor;
    FechamentoFreteVendasDetalheViagemLogic viagem{editor};
    QString justificativa = u"Item lançado na viagem errada"_s;
    QList<bool> estados;
};

TEST_F(FechamentoViagemTest, ClosingAndUndoingCallTheServerWithTheTrip) {
    abre(201);
    ASSERT_TRUE(clica());
    EXPECT_EQ(chamadas(), QStringList{u"FECHAR_FRETE(NULL, 201, 04/03/2025)"_s});
    EXPECT_TRUE(viagem.p_fechou && viagem.p_fechado);
    // The stored closing date is the fixture's fixed today, 07/03/2025, and not the 04/03/2025
    // passed in the call.
    EXPECT_EQ(single(u"SELECT DATA_FECHAMENTO_FRETE FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA WHERE ID_VIAGEM_TRANSPORTADORA = 201"_s),
              u"07/03/2025"_s);
    // The log accumulates, so without this the undo would be compared together with the closing
    // call.
    oracle::ServerPackages::instance().clearProcedureCalls();
    ASSERT_TRUE(clica());
    EXPECT_EQ(chamadas(), QStringList{u"DESFAZ_FECHAMENTO_FRETE(NULL, 201, Item lançado na viagem errada)"_s});
    EXPECT_FALSE(viagem.p_fechou || viagem.p_fechado);
    EXPECT_EQ(lista.Q_Romaneio.State(), TDataSetState::dsEdit);
    // One notification for each successful click: closed, then open again.
    EXPECT_EQ(estados, (QList<bool>{true, false}));
}

TEST_F(FechamentoViagemTest, RefusalsLeaveTheTripAsItWas) {
    const struct {
        const char* caso;
        int viagem;
        const char* mudanca;
        // The null string of the last case stands for a justification window left without text, a
        // refusal that shows no message.
        QString justificativa;
        QStringList mensagens;
    } casos[] = {
        {"no item", 202, "", u"x"_s, {u"Não existe nenhum lançamento de despesa para o fechamento do frete! "_s}},
        {"no right to close", 201, "UPDATE ZELDU_RH.FUNCIONARIO SET PERMITE_FECHAMENTO_FRETE_VENDA = 0 WHERE USERNAME = USER",
         u"x"_s, {u"Usuário não possui permissão para fechar ou desfazer o frete !"_s}},
        {"no employee row: no undo", 203, "UPDATE ZELDU_RH.FUNCIONARIO SET USERNAME = 'OUTRO' WHERE USERNAME = USER",
         u"x"_s, {u"Usuário não possui permissão para fechar ou desfazer o frete !"_s}},
        {"justification window left without text", 203, "", QString(), {}},
    };
    for (const auto& c : casos) {
        if (*c.mudanca) sql(QString::fromLatin1(c.mudanca));
        justificativa = c.justificativa;
        abre(c.viagem);
        // Taken after abre(), because the starting state differs: 201 and 202 open as pending
        // trips, while 203 is already closed and its click is an undo.
        const bool fechada = viagem.p_fechou;
        EXPECT_FALSE(clica()) << c.caso;
        EXPECT_EQ(mensagens(), c.mensagens) << c.caso;
        EXPECT_TRUE(chamadas().isEmpty()) << c.caso;
        EXPECT_EQ(viagem.p_fechou, fechada) << c.caso;
        EXPECT_TRUE(estados.isEmpty()) << c.caso;
        // Restores what a case may have changed. The row is found by its employee code, because
        // one case renames USERNAME and a search by user would no longer match it.
        sql(u"UPDATE ZELDU_RH.FUNCIONARIO SET USERNAME = 'ZELDU', PERMITE_FECHAMENTO_FRETE_VENDA = 1 WHERE CODIGO_FUNCIONARIO = 1"_s);
        // Drops an edit left on the row before the next case moves the list.
        lista.Q_Romaneio.Cancel();
    }
}

TEST_F(FechamentoViagemTest, AFailingServerCallKeepsTheWindowsState) {
    abre(201);
    oracle::ServerPackages::instance().setFailure(u"ZELDU_VEN.PKG_ROMANEIO.FECHAR_FRETE"_s, u"ORA-20001: Recusado"_s);
    // Called without clica(), as the error raised by the server has to reach the caller and not be
    // swallowed as a refusal.
    EXPECT_ANY_THROW(viagem.FecharFrete());
    EXPECT_FALSE(viagem.p_fechou);
    EXPECT_TRUE(estados.isEmpty());
    // NVL turns the missing date into '-', so an unclosed trip gives a text that can be compared.
    EXPECT_EQ(single(u"SELECT NVL(TO_CHAR(DATA_FECHAMENTO_FRETE, 'DD/MM/YYYY'), '-') FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA WHERE ID_VIAGEM_TRANSPORTADORA = 201"_s),
              u"-"_s);
}

TEST_F(FechamentoViagemTest, FieldStepsFillTheRow) {
    abre(201);
    const struct {
        const char* campo;
        Variant valor;
        void (FechamentoFreteVendasDetalheViagemLogic::*passo)();
        const char* preenchido;
        QString esperado;
    } casos[] = {
        {"CODIGO_MOTORISTA", Variant(3), &FechamentoFreteVendasDetalheViagemLogic::SaiMotorista, "MOTORISTA_NOME", u"Maria Conferente"_s},
        {"CODIGO_MOTORISTA", Variant(99), &FechamentoFreteVendasDetalheViagemLogic::SaiMotorista, "MOTORISTA_NOME", QString()},
        {"SEQUENCIAL_TRANSPORTADORA", Variant(102), &FechamentoFreteVendasDetalheViagemLogic::SaiTransportadora, "RAZAO_SOCIAL",
         u"Rodoviária Serra Azul Ltda"_s},
        {"COD_CATEGORIA", Variant(30), &FechamentoFreteVendasDetalheViagemLogic::SaiCategoria, "CATEGORIA",
         u"Coleta de matéria-prima"_s},
        {"KM_FINAL", Variant(12500), &FechamentoFreteVendasDetalheViagemLogic::SaiKm, "KM_RODADOS", u"300"_s},
        {"KM_INICIAL", Variant::null(), &FechamentoFreteVendasDetalheViagemLogic::SaiKm, "KM_RODADOS", u"12500"_s},
        {"CODIGO_VEICULO", Variant(12), &FechamentoFreteVendasDetalheViagemLogic::SaiVeiculo, "PLACA_VEICULO", u"DEF4G56"_s},
        {"CODIGO_VEICULO", Variant::null(), &FechamentoFreteVendasDetalheViagemLogic::SaiVeiculo, "PLACA_VEICULO", QString()},
    };
    // The cases share one row and build on each other, so their order counts. Driver 99 follows a
    // known driver, which proves the old name is cleared. KM_FINAL 12500 gives 300 km, so
    // KM_INICIAL was 12200; emptying it then gives 12500 - 0 = 12500. The empty vehicle likewise
    // follows vehicle 12.
    for (const auto& c : casos) {
        lista.Q_Romaneio.FieldByName(QString::fromLatin1(c.campo)).SetValue(c.valor);
        (viagem.*c.passo)();
        EXPECT_EQ(campo(c.preenchido), c.esperado) << c.campo << " " << c.valor.toString().toStdString();
    }
    // Emptying the vehicle code in the last case clears the description as well as the plate.
    EXPECT_TRUE(lista.Q_Romaneio.FieldByName(u"VEICULO_DESCRICAO"_s).IsNull());

    // An unknown or inactive vehicle is refused and keeps the focus in its edit; a closed trip's steps
    // do nothing.
    int focos = 0;
    viagem.FocaVeiculo = [&focos] { ++focos; };
    for (const auto& [codigo, mensagem] : {std::pair{99, u"Atenção! Veículo não localizado. Verifique!"_s},
                                           std::pair{14, u"Atenção! Veículo encontra-se Inativo no sistema. Verifique!"_s}}) {
        dialogs->clear();
        lista.Q_Romaneio.FieldByName(u"CODIGO_VEICULO"_s).SetAsInteger(codigo);
        EXPECT_THROW(viagem.SaiVeiculo(), EAbort);
        EXPECT_EQ(mensagens(), QStringList{mensagem});
    }
    // One focus request for each of the two refused vehicles.
    EXPECT_EQ(focos, 2);
    viagem.p_fechado = true;
    lista.Q_Romaneio.FieldByName(u"CODIGO_MOTORISTA"_s).SetAsInteger(2);
    viagem.SaiMotorista();
    // Driver 99 left the name empty above, so it stays empty only if the closed trip's step
    // skipped the lookup.
    EXPECT_EQ(campo("MOTORISTA_NOME"), QString());
}

TEST_F(FechamentoViagemTest, TotalsLeaveAnItemWithoutKindOutOfTheCredits) {
    abre(201);
    const TQuery& v = viagem.Q_Valores;
    auto valor = [&](const char* nome) { return v.FieldByName(QString::fromLatin1(nome)).AsFloat(); };
    EXPECT_DOUBLE_EQ(valor("VALOR_BRUTO"), 350 + 64.25 + 150 + 90);
    EXPECT_DOUBLE_EQ(valor("VALOR_DESPESA"), 412.5);
    // Net is gross less expense: 654.25 - 412.5 = 241.75.
    EXPECT_DOUBLE_EQ(valor("VALOR_LIQUIDO"), 654.25 - 412.5);
    EXPECT_DOUBLE_EQ(valor("VALOR_PENDENTE_CREDITO"), 150 + 90);
    EXPECT_DOUBLE_EQ(valor("VALOR_APROVADO_CREDITO"), 350 + 64.25 + 45);
    // Pending 240 plus approved 459.25. This is 45 more than the gross value, so the two totals
    // are not interchangeable.
    EXPECT_DOUBLE_EQ(valor("VALOR_TOTAL_CREDITO"), 699.25);
    EXPECT_DOUBLE_EQ(valor("VALOR_REPROVADO_DEBITO"), 80);
    // The rejected 80 counts here, 412.5 + 80, but not in VALOR_DESPESA.
    EXPECT_DOUBLE_EQ(valor("VALOR_TOTAL_DEBITO"), 492.5);
    EXPECT_DOUBLE_EQ(valor("VALOR_APROVADO_DEMONS"), 38000);
    EXPECT_EQ(viagem.Q_Item_Lancamento_Despesa.RecordCount(), 8);
}

TEST_F(FechamentoViagemTest, TheFirstItemOfANewTripStoresTheTripFirst) {
    lista.Q_Romaneio.Insert();
    // The key is already known after Insert, before the trip is stored.
    const int id = lista.Q_Romaneio.FieldByName(u"ID_VIAGEM_TRANSPORTADORA"_s).AsInteger();
    for (const auto& [nome, valor] : {std::pair{"DATA", Variant(45723)}, std::pair{"SEQUENCIAL_TRANSPORTADORA", Variant(102)},
                                      std::pair{"CODIGO_VEICULO", Variant(12)}, std::pair{"COD_CATEGORIA", Variant(20)}})
        lista.Q_Romaneio.FieldByName(QString::fromLatin1(nome)).SetValue(valor);
    viagem.PreparaAberta();
    EXPECT_EQ(lista.Q_Romaneio.State(), TDataSetState::dsInsert);
    // The callback takes the place of the item editor. The trip must be in the database by the
    // time it runs, as the item refers to it.
    viagem.AdicionaItem([&](TQuery& itens) {
        EXPECT_EQ(single(u"SELECT COUNT(*) FROM ZELDU_VEN.VIAGEM_TRANSPORTADORA WHERE ID_VIAGEM_TRANSPORTADORA = %1"_s.arg(id)),
                  u"1"_s);
        itens.Insert();
        EXPECT_EQ(itens.FieldByName(u"CODIGO_FORNECEDOR"_s).AsInteger(), 102) << "the carrier supplies";
        itens.FieldByName(u"CODIGO_DESPESA"_s).SetAsInteger(28);
        itens.FieldByName(u"ID_GRUPO_DESPESA"_s).SetAsInteger(3);
        itens.FieldByName(u"QUANTIDADE"_s).SetAsInteger(2);
        itens.FieldByName(u"VALOR_DESPESA"_s).SetAsFloat(300);
        itens.Post();
        itens.ApplyUpdates();
        itens.CommitUpdates();
    });
    EXPECT_EQ(lista.Q_Romaneio.State(), TDataSetState::dsEdit);
    EXPECT_EQ(viagem.Q_Item_Lancamento_Despesa.RecordCount(), 1);
    // Derived from the fields set above: 300 / 2 = 150.
    EXPECT_EQ(viagem.Q_Item_Lancamento_Despesa.FieldByName(u"VALOR_UNITARIO"_s).AsFloat(), 150);
    EXPECT_DOUBLE_EQ(viagem.Q_Valores.FieldByName(u"VALOR_BRUTO"_s).AsFloat(), 300);
    EXPECT_FALSE(RegistroAlterado(&lista.Q_Romaneio)) << "leaving afterwards asks nothing";
    oracle::ServerPackages::instance().clearProcedureCalls();
    ASSERT_TRUE(clica());
    // The last argument is NULL although DATA was filled, so DATA is not the date handed to the
    // server.
    EXPECT_EQ(chamadas(), QStringList{u"FECHAR_FRETE(NULL, %1, NULL)"_s.arg(id)});
}

}  // namespace
}  // namespace zeldu::freight::testing
