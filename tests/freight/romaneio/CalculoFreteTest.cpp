// The romaneio freight calculation around the server's CALCULAR_FRETE: the counts of orders and
// invoices, the checks and the question, the control row written or refreshed, the automatic items
// removed but the toll's, and the reload of the list on the same romaneio, also when the server fails.
#include "RomaneioFixture.h"
#include "common/forms/RecordEditorLogic.h"
#include "freight/FechamentoFreteVendasDetalheLogic.h"
#include "freight/FechamentoFreteVendasLogic.h"
#include "platform/core/EAbort.h"
#include "platform/oracle/ServerPackages.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;

// Runs the calculation on the logic classes without a window: lista holds the romaneios, editor
// works on its query, and detalhe calculates for the row it stands on. A test calls abre to choose
// the row, count its orders and invoices and find its control row; Calcular depends on that state,
// so abre comes first. Callbacks that a window would supply only record what they were told. The
// results are read back from the control row, its items and the reloaded list.
class CalculoFreteTest : public RomaneioTest {
  protected:
    CalculoFreteTest() {
        lista.AbreEmpresas(Variant(1));
        // The period is the week from 02/03/2025 to 08/03/2025. A romaneio outside the list could
        // not be located by abre.
        lista.Localiza({QDate(2025, 3, 2), QDate(2025, 3, 8), u"0"_s, true, true});
        lista.UsaAtualizacaoRomaneio();
        // The editor shares the list's query, so an edit made in the list is what the calculation
        // saves.
        editor.MainTable = &lista.Q_Romaneio;
        detalhe.HabilitaBotoesLancamento = [this](bool on) { botoes = on; };
        detalhe.FocaVeiculo = [this] { focouVeiculo = true; };
        oracle::ServerPackages::instance().clearProcedureCalls();
    }
    // The list's current row becomes the romaneio, counted as the window counts it when it opens.
    void abre(int romaneio) {
        ASSERT_TRUE(lista.Q_Romaneio.Locate(u"SEQUENCIAL_ROMANEIO"_s, Variant(romaneio))) << romaneio;
        detalhe.ContaPedidosNotas();
        detalhe.AbreVerificaLancamento();
    }
    QStringList mensagens() {
        QStringList out;
        for (const auto& m : dialogs->messages()) out << m.text;
        return out;
    }
    // Gives one tab-joined line for each control row, and an empty list when the romaneio has
    // none.
    QStringList controle(int romaneio) {
        return consulta(u"SELECT CODIGO_EQUIPAMENTO, CODIGO_PROPRIETARIO, DATA_VIAGEM, DATA_FINAL_VIAGEM, "
                        u"CODIGO_FUNCIONARIO, QUANTIDADE_ENTREGA, KM_INICIAL, KM_FINAL, ID_CATEGORIA_VIAGEM FROM "
                        u"ZELDU_FRO.LANCAMENTO_DESPESA WHERE SEQUENCIAL_ROMANEIO = %1"_s.arg(romaneio));
    }
    // Takes the key of the control row, not of the romaneio: 1001 has control row 1.
    QStringList itens(int controle) {
        return consulta(u"SELECT SEQUENCIAL_TIPO_DESPESA, ORIGEM, VALOR_DESPESA FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA "
                        u"WHERE SEQUENCIAL_CONTROLE = %1 ORDER BY SEQUENCIAL_TIPO_DESPESA, ORIGEM"_s.arg(controle));
    }

    FechamentoFreteVendasLogic lista;
    forms::RecordEditorLogic editor;
    // Refers to editor, which must therefore be declared before it.
    FechamentoFreteVendasDetalheLogic detalhe{editor};
    bool botoes = false;
    bool focouVeiculo = false;
};

TEST_F(CalculoFreteTest, CountsOrdersAndInvoicesOfTheRomaneioGroup) {
    // Romaneio 1002 has more orders than invoices and 1003 has none of either; the test of the
    // refusals builds on these two results.
    const struct {
        int romaneio, pedidos, notas;
        const char* porque;
    } casos[] = {
        {1001, 2, 2, "two invoiced orders with authorised invoices"},
        {1002, 3, 2, "three orders, two invoices"},
        {1003, 0, 0, "nothing to invoice"},
        {1004, 3, 3, "the master counts the orders of its transhipments"},
        {1005, 1, 1, "a transhipment counts its own"},
    };
    for (const auto& c : casos) {
        abre(c.romaneio);
        EXPECT_EQ(detalhe.nPedidos, c.pedidos) << c.porque;
        EXPECT_EQ(detalhe.nNotas_Impressas, c.notas) << c.porque;
    }
}

TEST_F(CalculoFreteTest, ControlRowAndParametersAsTheWindowOpens) {
    const struct {
        int romaneio;
        bool fechou;
        double controle;
        bool botoes;
    } casos[] = {{1001, false, 1, true}, {1001, true, 1, false}, {1002, false, 0, false}};
    // The buttons need both a control row and a pending freight: 1001 loses them once closed, and
    // 1002 has no control row, so its key is 0.
    for (const auto& c : casos) {
        // Set before abre, which decides on the buttons while it looks for the control row.
        detalhe.p_fechou = c.fechou;
        abre(c.romaneio);
        EXPECT_EQ(detalhe.Controle, c.controle) << c.romaneio;
        EXPECT_EQ(botoes, c.botoes) << c.romaneio << (c.fechou ? " closed" : " pending");
        detalhe.AbreParametros();
        EXPECT_EQ(detalhe.ValidarFretePrevistoRealizado, 1) << "company 1 validates the realised freight";
    }
}

TEST_F(CalculoFreteTest, RefusesBeforeWritingAnything) {
    // A picture of the control row of 1002 and the items of control row 1, compared again at the
    // end to show that no refusal wrote anything.
    const QString antes = controle(1002).join(u'|') + itens(1).join(u'|');
    abre(1002);
    detalhe.Calcular();
    // Here 0 orders equal 0 invoices, so the comparison that stops 1002 (3 against 2) would let it
    // pass. It needs its own check and message.
    abre(1003);
    detalhe.Calcular();
    EXPECT_EQ(mensagens(), (QStringList{u"Atenção! Para calcular o frete é necessário que todos os pedidos do Romaneio "
                                       u"estejam faturados e com as Notas Autorizadas!"_s,
                                       u"Atenção! Não existe nenhum Pedido faturado dentro deste Romaneio!"_s}));
    // Same plate as 1008, whose freight was closed today: No ends the action.
    abre(1015);
    dialogs->answerMessage(ui::mrNo);
    detalhe.Calcular();
    EXPECT_EQ(mensagens().last(),
              u"Já existe o romaneio \"1008\" com frete fechado para este veículo. Deseja continuar?"_s);
    EXPECT_TRUE(controle(1015).isEmpty());
    EXPECT_EQ(controle(1002).join(u'|') + itens(1).join(u'|'), antes);
    // A refusal must come before the server is called, not be undone afterwards.
    EXPECT_TRUE(oracle::ServerPackages::instance().procedureCalls().empty());
}

TEST_F(CalculoFreteTest, FirstCalculationWritesTheControlRowAndTheServersItem) {
    abre(1015);
    // Answers the question about 1008, which has the same vehicle and a closed freight.
    dialogs->answerMessage(ui::mrYes);
    detalhe.Calcular();
    // The list's departure day, no return date (null, not the zero date), driver 4, one customer, no kilometres.
    EXPECT_EQ(controle(1015), QStringList{u"12\t102\t06/03/2025\t-\t4\t1\t0\t0\t1"_s});
    // The key was 0 before the calculation. It must be set here, since the items below are read by
    // it.
    ASSERT_GT(detalhe.Controle, 0);
    EXPECT_TRUE(botoes);
    EXPECT_EQ(itens(int(detalhe.Controle)), QStringList{u"35\tA\t1900"_s});
    EXPECT_EQ(lista.Q_Romaneio.FieldByName(u"SEQUENCIAL_ROMANEIO"_s).AsInteger(), 1015);
    EXPECT_EQ(lista.Q_Romaneio.FieldByName(u"VALOR_FRETE"_s).AsFloat(), 1900.0);
    // The reload leaves the row open for editing, so the person can go on typing.
    EXPECT_EQ(lista.Q_Romaneio.State(), TDataSetState::dsEdit);
    EXPECT_EQ(detalhe.Lancamentos.Q_Item_Lancamento_Despesa.RecordCount(), 1);
    EXPECT_EQ(detalhe.Painel.Q_TabelaPreco.FieldByName(u"VALOR"_s).AsFloat(), 1900.0);
}

TEST_F(CalculoFreteTest, RecalculationKeepsManualAndTollItems) {
    abre(1001);
    lista.Q_Romaneio.Edit();
    // Left unsaved on purpose: the calculation has to save it before writing the control row,
    // where 12080 is expected again.
    lista.Q_Romaneio.FieldByName(u"KM_FINAL"_s).SetAsFloat(12080);
    detalhe.Calcular();
    EXPECT_TRUE(mensagens().isEmpty()) << "1009's closing carries a time of day: no question";
    // All the M items are still there, and each automatic type appears once, so calculating again
    // does not double the server's item.
    EXPECT_EQ(itens(1), (QStringList{u"2\tM\t120"_s, u"5\tA\t850"_s, u"13\tM\t60"_s, u"25\tA\t42,75"_s,
                                     u"26\tM\t95"_s, u"28\tM\t180"_s, u"40\tM\t52000"_s, u"41\tM\t35"_s}));
    // The row was saved through the list's update; the control row follows it, keeping owner and date.
    EXPECT_EQ(single(u"SELECT KM_FINAL FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001"_s), u"12080"_s);
    EXPECT_EQ(controle(1001), QStringList{u"11\t101\t03/03/2025\t03/03/2025\t2\t2\t12000\t12080\t1"_s});
}

TEST_F(CalculoFreteTest, AServerFailureStillReloadsTheListOnTheRomaneio) {
    // Makes the server call throw, after the control row has been written.
    oracle::ServerPackages::instance().setFailure(u"ZELDU_VEN.PKG_ROMANEIO.CALCULAR_FRETE"_s,
                                                  u"ORA-20001: Tabela de frete indisponível"_s);
    abre(1015);
    lista.Q_Romaneio.Last();  // the reload finds the romaneio again wherever the list starts
    ASSERT_TRUE(lista.Q_Romaneio.Locate(u"SEQUENCIAL_ROMANEIO"_s, Variant(1015)));
    dialogs->answerMessage(ui::mrYes);
    EXPECT_ANY_THROW(detalhe.Calcular());
    EXPECT_EQ(lista.Q_Romaneio.FieldByName(u"SEQUENCIAL_ROMANEIO"_s).AsInteger(), 1015);
    EXPECT_EQ(lista.Q_Romaneio.State(), TDataSetState::dsEdit);
    // What was written before the server's call stays; the server wrote nothing.
    EXPECT_EQ(controle(1015).size(), 1);
    // The control row exists but holds no items, as those come from the call that failed.
    EXPECT_TRUE(itens(int(detalhe.Controle)).isEmpty());
    EXPECT_TRUE(botoes);
}

TEST_F(CalculoFreteTest, MissingCategoryVehicleOrOwnerStopsBeforeTheControlRow) {
    // Romaneio 1004 has 3 orders and 3 invoices, so it passes the counts and reaches the check of
    // the travel category.
    sql(u"UPDATE ZELDU_VEN.PARAMETROS SET ID_CATEGORIA_VIAGEM = NULL WHERE CODIGO_EMPRESA = 1"_s);
    abre(1004);
    // EAbort ends the action without an error of its own; the person has already been told by the
    // message.
    EXPECT_THROW(detalhe.Calcular(), EAbort);
    EXPECT_EQ(mensagens().last(), u"Não foi configurado a Categoria de Viagem no Parametros de Vendas !"_s);
    // Put back, so that the cases below fail for their own reason and not for the category.
    sql(u"UPDATE ZELDU_VEN.PARAMETROS SET ID_CATEGORIA_VIAGEM = 1 WHERE CODIGO_EMPRESA = 1"_s);

    // 1006's vehicle has no owner: the owner cannot be converted and nothing is written.
    abre(1006);
    EXPECT_ANY_THROW(detalhe.Calcular());
    EXPECT_TRUE(controle(1006).isEmpty());

    abre(1006);
    lista.Q_Romaneio.Edit();
    // The row must be in edit state before a field can be cleared. The vehicle is checked before
    // the owner: 1006 has no owner either, yet the message is about the vehicle.
    lista.Q_Romaneio.FieldByName(u"CODIGO_VEICULO"_s).Clear();
    EXPECT_THROW(detalhe.Calcular(), EAbort);
    EXPECT_EQ(mensagens().last(), u"Código do Veículo não Informado no Romaneio !"_s);
    EXPECT_TRUE(focouVeiculo);
    EXPECT_TRUE(controle(1006).isEmpty());
    // The refusal leaves the edit open, so the missing vehicle can be typed in at once.
    EXPECT_EQ(lista.Q_Romaneio.State(), TDataSetState::dsEdit);
}

}  // namespace
}  // namespace zeldu::freight::testing
