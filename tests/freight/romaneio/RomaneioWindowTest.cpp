// The romaneio closing window driven through its widgets, opened from the list window as a person
// opens it: what each state of a romaneio leaves usable, the header's exit handlers, the price panel,
// the totals, the calculation through the window, the CT-e links, the commitment-term file and the
// close question.
#include <QAction>
#include <QFile>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QTemporaryDir>

#include "../FreightWindowFixture.h"
#include "freight/U_FechamentoFreteVendasDetalhe.h"
#include "freight/U_FechamentoFreteVendasDetalheItem.h"
#include "freight/U_FechamentoFreteVendasDetalheItemCTE.h"
#include "platform/oracle/ServerPackages.h"
#include "platform/ui/WindowScreenshots.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;
using Janela = TF_FechamentoFreteVendasDetalhe;

// Shows the list window filled with the romaneios of 2 to 8 March 2025 and opens the closing
// window from it, so a romaneio outside that result cannot be reached by abre. The list and its
// datasets live as long as the test, and a test that opens several windows in turn reuses them.
class RomaneioWindowTest : public FreightWindowTest {
  protected:
    RomaneioWindowTest() {
        lista.show();
        localiza(lista, QDate(2025, 3, 2), QDate(2025, 3, 8), true, true);
    }
    // This body runs before the members are destroyed, so the list is hidden while it is still
    // whole.
    ~RomaneioWindowTest() override { lista.hide(); }

    // Opens the romaneio from the list ("&Detalhes") and runs passo while its window is shown.
    void abre(int romaneio, const std::function<void(Janela&)>& passo) {
        // The click opens the chosen romaneio's window, so the list has to stand on its row first.
        vaiPara(lista, u"R%1"_s.arg(romaneio));
        // The callback is registered before the click because the click returns only when the
        // modal window is done. The ASSERT on the name guards the static_cast after it; it leaves
        // the lambda alone, not the test, so a test that must know whether its step ran has to
        // record that itself.
        dialogs->answerModal([&](QDialog& w) {
            ASSERT_EQ(w.objectName(), u"F_FechamentoFreteVendasDetalhe"_s);
            passo(static_cast<Janela&>(w));
        });
        child<QToolButton>(lista, "b_detalhe")->click();
    }
    // Finds a child of the window by object name; the default QWidget is enough for checks on
    // enabled, hidden or size, and a concrete type is named where its own methods are needed.
    template <typename T = QWidget>
    T* em(Janela& j, const char* nome) {
        return child<T>(j, nome);
    }
    QString texto(Janela& j, const char* nome) { return em<QLabel>(j, nome)->text(); }
    // Gives the texts of all messages since the dialog service was last cleared, so a test that
    // opens several windows sees the earlier ones too.
    QStringList mensagens() {
        QStringList out;
        for (const auto& m : dialogs->messages()) out << m.text;
        return out;
    }
    // Moves the window's item dataset to the given key, which is how a test picks the item that
    // the modify, delete and double-click handlers act on. A failed ASSERT here ends this helper,
    // and the calling step goes on.
    static void vaiParaItem(Janela& j, int item) {
        ASSERT_TRUE(j.Lancamentos.Q_Item_Lancamento_Despesa.Locate(u"SEQUENCIAL_ITEM_LANCAMENTO"_s, Variant(item))) << item;
    }
    // colunas is pasted into the SELECT, so it may be an expression such as two columns joined by
    // ||. A deleted item gives "<no row>".
    QString item(int chave, const char* colunas) {
        return single(u"SELECT %1 FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_ITEM_LANCAMENTO = %2"_s.arg(
            QLatin1String(colunas), QString::number(chave)));
    }
    // Reads the list's current row rather than the closing window's label, so it tells where a
    // reload has left the list.
    int romaneioAtual() { return lista.Q_Romaneio.FieldByName(u"SEQUENCIAL_ROMANEIO"_s).AsInteger(); }

    TF_FechamentoFreteVendas lista;
};

// ---- states

TEST_F(RomaneioWindowTest, ControlsFollowTheRomaneiosState) {
    // The flags are separate because they part ways: 1002 can be calculated but has no control
    // row, so its items and its close button stay disabled, and 1008 can only be reopened.
    const struct {
        int romaneio;
        const char* porque;
        int pedidos, notas;
        bool editavel, calcula, itens, fecha;
        const char* legenda;
        bool adicionaCte, removeCte, dataRetorno;
    } casos[] = {
        // A closed romaneio first, so the pending ones after it show that nothing of it stays behind.
        {1008, "closed today", 1, 1, false, false, false, true, "&Reabrir", false, false, false},
        {1001, "pending with its control row and CT-e", 2, 2, true, true, true, true, "&Fechar", true, true, true},
        {1002, "pending without control row", 3, 2, true, true, false, false, "&Fechar", true, false, true},
        {1003, "pending without invoice", 0, 0, true, true, false, false, "&Fechar", true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        // The expectations inside the callback say nothing if the window never opens, so the flag
        // is checked after abre returns.
        bool mostrou = false;
        abre(c.romaneio, [&](Janela& j) {
            mostrou = true;
            EXPECT_EQ(texto(j, "DBText2"), QString::number(c.romaneio));
            EXPECT_EQ(j.nPedidos, c.pedidos);
            EXPECT_EQ(j.nNotas_Impressas, c.notas);
            // Edits are locked by read-only and keep showing their value as normal text; the
            // buttons and the date field below are locked by being disabled.
            for (const char* edit : {"edtSetorEntrega", "DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5"})
                EXPECT_EQ(em<QLineEdit>(j, edit)->isReadOnly(), !c.editavel) << edit;
            EXPECT_EQ(em(j, "AdrockDBDateTimeEdit3")->isEnabled(), c.editavel);
            for (const char* botao : {"b_veiculo", "b_motorista", "b_setor_entrega", "btnAdicionaArquivo"})
                EXPECT_EQ(em(j, botao)->isEnabled(), c.editavel) << botao;
            EXPECT_EQ(em(j, "txtArquivo")->isEnabled(), c.editavel);
            // The button and the menu action start the same command, so both must follow the
            // state; the same pair is checked for closing the freight.
            EXPECT_EQ(em(j, "b_Calcular")->isEnabled(), c.calcula);
            EXPECT_EQ(j.Calcular1->isEnabled(), c.calcula);
            for (const char* botao : {"b_adiciona", "b_modifica", "b_exclui"})
                EXPECT_EQ(em(j, botao)->isEnabled(), c.itens) << botao;
            EXPECT_EQ(em(j, "b_FecharFrete")->isEnabled(), c.fecha);
            EXPECT_EQ(j.FecharFrete1->isEnabled(), c.fecha);
            EXPECT_EQ(em<QToolButton>(j, "b_FecharFrete")->text(), QString::fromLatin1(c.legenda));
            // Leaving must be possible in every state, the closed one included.
            EXPECT_TRUE(em(j, "B_Sair")->isEnabled());
            // Adding and removing CT-e are separate permissions: 1002 has none linked to remove
            // but may receive one, and a closed romaneio allows neither.
            EXPECT_EQ(em(j, "SpB_AdicionarCTE")->isEnabled(), c.adicionaCte);
            EXPECT_EQ(em(j, "SpB_RemoverCTE")->isEnabled(), c.removeCte);
            // The return date opens for the pending romaneios with invoices and stays shut for
            // 1003, which has none, and for the closed 1008.
            EXPECT_EQ(em(j, "DBDateEdit3")->isEnabled(), c.dataRetorno);
            EXPECT_EQ(em(j, "AdrockDBDateTimeEdit4")->isEnabled(), c.dataRetorno);
            // Company 1 validates the realised freight: the CT-e tab shows; the items tab is active.
            auto* abas = em<QTabWidget>(j, "PageControl1");
            EXPECT_TRUE(abas->isTabVisible(abas->indexOf(em(j, "TbS_Cte"))));
            EXPECT_EQ(abas->currentWidget(), em(j, "TbS_Lancamento"));
        });
        EXPECT_TRUE(mostrou);
    }
    EXPECT_TRUE(dialogs->unanswered().empty());
}

TEST_F(RomaneioWindowTest, TheCteTabShowsOnlyWhenTheCompanyValidatesTheRealisedFreight) {
    // A null parameter counts as off: the window reads it as 0 and hides the tab.
    sql(u"UPDATE ZELDU_VEN.PARAMETROS SET VALIDAR_FRETE_PREV_REALIZADO = NULL WHERE CODIGO_EMPRESA = 1"_s);
    abre(1001, [&](Janela& j) {
        auto* abas = em<QTabWidget>(j, "PageControl1");
        EXPECT_FALSE(abas->isTabVisible(abas->indexOf(em(j, "TbS_Cte"))));
        EXPECT_EQ(j.ValidarFretePrevistoRealizado, 0);
        // Its list is read all the same.
        EXPECT_EQ(j.Cte.Qr_Item_Lancamento_Cte.RecordCount(), 2);
    });
}

// ---- header

TEST_F(RomaneioWindowTest, VehicleExitChecksTheVehicleAndFillsPlateAndDescription) {
    // A null mensagem means that no message may appear. A null placa means the plate must stay as
    // it was at opening, while an empty one means it must be cleared. The capacity flag is looked
    // at only in the cases without a message.
    const struct {
        const char* codigo;
        const char* mensagem;
        const char* placa;
        bool capacidadeFrota;
    } casos[] = {
        {"999", "Atenção! Veículo não localizado. Verifique!", nullptr, false},
        {"14", "Atenção! Veículo encontra-se Inativo no sistema. Verifique!", "", false},
        {"", nullptr, "", true},
        {"12", nullptr, "DEF4G56", false},
    };
    abre(1001, [&](Janela& j) {
        auto* veiculo = em<ui::TDBEdit>(j, "DBEdit1");
        // Read once, before the loop, so the "999" case that compares with it has to come before
        // the cases that change the plate.
        const QString placaAntes = texto(j, "txtPlaca");
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            // Empties the message log, so that each case sees only its own messages.
            dialogs->clear();
            veiculo->setText(QString::fromLatin1(c.codigo));
            // QLineEdit::setText resets the modified flag, so it is set by hand to make the text
            // count as typed before UpdateRecord.
            veiculo->setModified(true);
            veiculo->UpdateRecord();
            // The exit handler is called directly instead of by moving the focus, which is why
            // UpdateRecord has to come first.
            if (veiculo->OnExit) ui::TForm::runEvent([&] { veiculo->OnExit(veiculo); });
            EXPECT_EQ(mensagens(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
            EXPECT_EQ(texto(j, "txtPlaca"), c.placa ? QString::fromLatin1(c.placa) : placaAntes);
            if (!c.mensagem) {
                // isHidden tells the widget's own state; isVisible would also be false when a
                // parent is not on screen. With the code emptied the fleet's capacity shows, and
                // with vehicle 12 the load capacity takes its place; the two are never shown
                // together.
                EXPECT_EQ(!em(j, "DBT_CapacidadeKg")->isHidden(), c.capacidadeFrota);
                EXPECT_EQ(!em(j, "DBT_CapacidadeCarga")->isHidden(), !c.capacidadeFrota);
            }
        }
    });
}

TEST_F(RomaneioWindowTest, DriverSectorAndKilometresFillTheRow) {
    abre(1001, [&](Janela& j) {
        // Types a value and leaves the field: text, modified flag, record, then the exit handler.
        // The handler is called unchecked, so use it only for edits that have one.
        auto sai = [&](const char* nome, const QString& valor) {
            auto* e = em<ui::TDBEdit>(j, nome);
            e->setText(valor);
            e->setModified(true);
            e->UpdateRecord();
            ui::TForm::runEvent([&] { e->OnExit(e); });
        };
        sai("DBEdit2", u"4"_s);
        EXPECT_EQ(texto(j, "DBText7"), u"Pedro Caminhoneiro"_s);
        // Runs after a driver who was found, so a name left behind by the earlier lookup would
        // show up here.
        sai("DBEdit2", u"77"_s);
        EXPECT_EQ(texto(j, "DBText7"), QString()) << "a driver without a row leaves the name empty";
        // Sector 0 is stored as null rather than as the number 0, and the description goes empty
        // with it.
        sai("edtSetorEntrega", u"0"_s);
        EXPECT_EQ(texto(j, "txtSetorEntrega"), QString());
        EXPECT_TRUE(j.Campo(u"ID_SETOR_ENTREGA"_s).isClear());
        // The distance is final minus initial, 1250 - 1000 = 250, and is filled in by the exit
        // handlers once both readings are in.
        sai("DBEdit3", u"1000"_s);
        sai("DBEdit4", u"1250"_s);
        EXPECT_EQ(j.Campo(u"KM_RODADOS"_s).toDouble(), 250.0);
        EXPECT_TRUE(mensagens().isEmpty());
    });
}

// ---- price panel and totals

TEST_F(RomaneioWindowTest, PricePanelShowsTheFieldsOfTheEntrysKind) {
    // The expected fields by kind of price entry. The bonus panel makes the price table 58 pixels
    // taller, 308 instead of 250, and a romaneio without a price row keeps the plain value layout.
    const struct {
        int romaneio;
        const char* porque;
        bool valor, tarifa, bonus;
        int altura;
        bool capacidadeFrota;
    } casos[] = {
        {1001, "closed value", true, false, false, 250, false},
        {1008, "distance tariff", true, true, false, 250, false},
        {1009, "'FB' with its bonus panel", false, false, true, 308, false},
        {1014, "no vehicle: no price row, the fleet's capacity", true, false, false, 250, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        abre(c.romaneio, [&](Janela& j) {
            EXPECT_EQ(!em(j, "DBText25")->isHidden(), c.valor);
            // The factor label belongs to kilometre-band entries, and none of these romaneios has
            // one, so it stays hidden throughout.
            EXPECT_TRUE(em(j, "L_PorKm")->isHidden());
            // The tariff's labels and values are separate widgets that have to appear and
            // disappear together; the name is printed to tell which one stayed behind.
            for (const char* nome : {"Lbl_DistanciaKmViagem", "DBText28", "Lbl_DistanciaKm", "Lbl_DistanciaRS", "DBText29",
                                     "Lbl_DistanciaPorKM"})
                EXPECT_EQ(!em(j, nome)->isHidden(), c.tarifa) << nome;
            EXPECT_EQ(!em(j, "pnBonusKm")->isHidden(), c.bonus);
            EXPECT_EQ(em(j, "pnTabela")->height(), c.altura);
            EXPECT_EQ(!em(j, "DBT_CapacidadeKg")->isHidden(), c.capacidadeFrota);
        });
    }
}

TEST_F(RomaneioWindowTest, KilometreBandEntryShowsItsFactorInsteadOfTheValue) {
    // These readings make 300 - 100 = 200 km driven, inside the entry's 0-500 band.
    sql(u"UPDATE ZELDU_VEN.ROMANEIO SET CODIGO_VEICULO = 11, KM_INICIAL = 100, KM_FINAL = 300 WHERE "
        u"SEQUENCIAL_ROMANEIO = 1011"_s);
    // The constructor filled the list before this update, so it is searched again to pick up the
    // new vehicle and kilometres.
    localiza(lista, QDate(2025, 3, 2), QDate(2025, 3, 8), true, true);
    abre(1011, [&](Janela& j) {
        EXPECT_TRUE(em(j, "DBText25")->isHidden());
        EXPECT_FALSE(em(j, "L_PorKm")->isHidden());
        EXPECT_EQ(texto(j, "L_PorKm"), u"- Fator:1,25 Capacidade Frota"_s);
    });
}

TEST_F(RomaneioWindowTest, TotalsSplitByKindAndApprovalState) {
    // Romaneio 1001's items: credits approved 850 + 42,75 + 180, pending 120, endorsed 95, a credit of
    // a type without kind 35 approved; a debit of 60 rejected; a memo of 52.000 approved.
    const struct {
        // Each list holds pending, approved, rejected and total, in that order. As the demo
        // stands, pending credits are 120 + 95 = 215 and approved ones 850 + 42,75 + 180 + 35 =
        // 1.107,75, together 1.322,75. The rejected debit of 60 is not deducted, and the memo
        // enters none of the three final amounts.
        const char* porque;
        const char* sql;
        QStringList credito, debito, demons;
        const char *bruto, *despesa, *liquido;
    } casos[] = {
        {"as the demo has them", "",
         {u"215,00"_s, u"1.107,75"_s, u"0,00"_s, u"1.322,75"_s}, {u"0,00"_s, u"0,00"_s, u"60,00"_s, u"60,00"_s},
         {u"0,00"_s, u"52.000,00"_s, u"0,00"_s, u"52.000,00"_s}, "1.322,75", "0,00", "1.322,75"},
        {"the debit approved and the endorsed credit rejected",
         "UPDATE ZELDU_FRO.ITEM_LANCAMENTO_DESPESA SET SITUACAO_APROVACAO = DECODE(SEQUENCIAL_ITEM_LANCAMENTO, 6, 'A', "
         "'R') WHERE SEQUENCIAL_ITEM_LANCAMENTO IN (5, 6)",
         {u"120,00"_s, u"1.107,75"_s, u"95,00"_s, u"1.322,75"_s}, {u"0,00"_s, u"60,00"_s, u"0,00"_s, u"60,00"_s},
         {u"0,00"_s, u"52.000,00"_s, u"0,00"_s, u"52.000,00"_s}, "1.227,75", "60,00", "1.167,75"},
    };
    // In the second case the DECODE approves item 6, the debit, and rejects item 5, the endorsed
    // credit. The gross falls to 1.322,75 - 95 = 1.227,75, and the net is that less 60, or
    // 1.167,75. The credit line's own total stays at 1.322,75 because it still counts rejected
    // items.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        // An empty statement stands for the demo data as loaded.
        if (*c.sql) sql(QString::fromLatin1(c.sql));
        abre(1001, [&](Janela& j) {
            const std::pair<const char*, const QStringList*> linhas[] = {
                {"CREDITO", &c.credito}, {"DEBITO", &c.debito}, {"DEMONS", &c.demons}};
            for (const auto& linha : linhas) {
                QStringList celulas;
                // The label names are put together from state and kind, as in
                // DBT_VALOR_PENDENTE_CREDITO, so the order here must match that of the expected
                // lists.
                for (const char* coluna : {"PENDENTE", "APROVADO", "REPROVADO", "TOTAL"})
                    celulas << texto(j, QStringLiteral("DBT_VALOR_%1_%2").arg(QLatin1String(coluna), QLatin1String(linha.first)).toLatin1().constData());
                EXPECT_EQ(celulas, *linha.second) << linha.first;
            }
            EXPECT_EQ(texto(j, "DBT_TotalCredito"), QString::fromLatin1(c.bruto));
            EXPECT_EQ(texto(j, "DBT_TotalDebito"), QString::fromLatin1(c.despesa));
            EXPECT_EQ(texto(j, "DBT_ValorLiquido"), QString::fromLatin1(c.liquido));
            // Six credits, one debit and one memo make 8 rows; a rejected item leaves the sums but
            // not the grid.
            EXPECT_EQ(em<ui::TDBGrid>(j, "DBGrid2")->model()->rowCount(), 8);
        });
    }
}

// The picture a host saves of the window as it opens shows the window laid out: its totals take the
// room their values ask for, as they do once the window has run its events.
TEST_F(RomaneioWindowTest, ThePictureOfTheOpeningWindowShowsItsTotalsWhole) {
    QTemporaryDir pasta;
    // Installed before the window opens, since the picture wanted is the one taken at opening.
    // Declared after the folder, it is destroyed before the folder is deleted.
    std::unique_ptr<QObject> fotografo(ui::installWindowScreenshots(pasta.path()));
    abre(1001, [&](Janela& j) {
        // The wildcard admits whatever stands before the window's name, while the fixed ending
        // keeps out pictures of the list window and of the item editor.
        const QStringList fotos = QDir(pasta.path()).entryList({u"*F_FechamentoFreteVendasDetalhe.png"_s});
        ASSERT_EQ(fotos.size(), 1);
        // QImage's comparison treats different pixel formats as unequal, so both pictures are
        // converted to the same one.
        const QImage foto =
            QImage(QDir(pasta.path()).filePath(fotos[0])).convertToFormat(QImage::Format_RGB32);
        // Lets pending layout and paint events run, so that the second picture shows the settled
        // window.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        QWidget* totais = em(j, "gbSituacaoLancamentos");
        // The box's position is mapped to the window's coordinates because both pictures cover the
        // whole window. Only this rectangle is compared, so a difference elsewhere does not fail
        // the test.
        const QRect onde(totais->mapTo(&j, QPoint(0, 0)), totais->size());
        const QImage agora = j.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(foto.copy(onde), agora.copy(onde));
    });
}

// ---- calculation

TEST_F(RomaneioWindowTest, CalculationChecksTheCountsTakenAtOpening) {
    // 1002 has 3 orders but only 2 printed invoices, so the counts differ and the calculation is
    // refused.
    abre(1002, [&](Janela& j) { em<QToolButton>(j, "b_Calcular")->click(); });
    EXPECT_EQ(mensagens(), QStringList{u"Atenção! Para calcular o frete é necessário que todos os pedidos do Romaneio "
                                       u"estejam faturados e com as Notas Autorizadas!"_s});
    // 1002 starts without a control row, so a count of 0 shows that the refusal comes before
    // anything is written.
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM ZELDU_FRO.LANCAMENTO_DESPESA WHERE SEQUENCIAL_ROMANEIO = 1002"_s), u"0"_s);
}

// The price rows read again after a calculation show their fields at once: here the carrier's table
// turned romaneio 1001's entry into one with a bonus while the window was open.
TEST_F(RomaneioWindowTest, TheCalculationShowsThePanelOfTheReloadedPriceRow) {
    abre(1001, [&](Janela& j) {
        // Both checks fix the starting point, a closed value without a bonus; without them the
        // opposite state after the calculation would prove no change.
        ASSERT_FALSE(em(j, "DBText25")->isHidden());
        ASSERT_TRUE(em(j, "pnBonusKm")->isHidden());
        // Changes the very entry that the open panel chose, found through the key on its current
        // row. The panel does not know of it until the calculation reads the prices again.
        sql(u"UPDATE ZELDU_VEN.PRECO_FRETE_DESTINO_ITEM SET TIPO_VALOR = 'FB' WHERE "
            u"ID_PRECO_FRETE_DESTINO_ITEM = "
            u"(SELECT ID_PRECO_FRETE_DESTINO_ITEM FROM ZELDU_VEN.PRECO_FRETE_DESTINO_FROTA WHERE "
            u"ID_PRECO_FRETE_DESTINO_FROTA = %1)"_s.arg(
                j.Painel.Q_TabelaPreco.FieldByName(u"ID_PRECO_FRETE_DESTINO_FROTA"_s).AsInteger()));
        em<QToolButton>(j, "b_Calcular")->click();
        EXPECT_TRUE(em(j, "DBText25")->isHidden());
        EXPECT_FALSE(em(j, "pnBonusKm")->isHidden());
        EXPECT_EQ(em(j, "pnTabela")->height(), 308);
    });
    EXPECT_TRUE(errorTexts().isEmpty());
}

TEST_F(RomaneioWindowTest, AFailingServerCalculationReloadsOnTheSameRomaneioAndReachesTheErrorWindow) {
    // Makes the server's calculation raise an Oracle error, so the part of the command that runs
    // before it and the recovery after it can be seen apart.
    oracle::ServerPackages::instance().setFailure(u"ZELDU_VEN.PKG_ROMANEIO.CALCULAR_FRETE"_s,
                                                  u"ORA-20001: Tabela de frete não encontrada"_s);
    // The list must hold rows and stand on one, or the position checks below would mean nothing.
    ASSERT_NE(lista.Q_Romaneio.RecNo(), 0);
    QStringList memo;
    abre(1015, [&](Janela& j) {
        dialogs->answerMessage(ui::mrYes);  // 1008 of the same plate was closed today
        // Both the answer and the error window's reader are set up before the trigger, because the
        // whole calculation runs inside that call.
        expectErrorWindow(&memo);
        j.Calcular1->trigger();
        // The control row stays written; the list was re-read and is on 1015 again, in edit.
        EXPECT_EQ(romaneioAtual(), 1015);
        // 1015 is not the first row, so a reload that merely fell back to the start of the list
        // would be caught here.
        EXPECT_GT(lista.Q_Romaneio.RecNo(), 1);
        EXPECT_EQ(lista.Q_Romaneio.State(), TDataSetState::dsEdit);
        // The window took over the key of the new control row despite the error, and that is what
        // enables the item and close buttons below.
        EXPECT_GT(j.Controle, 0);
        EXPECT_TRUE(em(j, "b_adiciona")->isEnabled());
        EXPECT_TRUE(em(j, "b_FecharFrete")->isEnabled());
        EXPECT_EQ(texto(j, "DBText2"), u"1015"_s);
    });
    ASSERT_EQ(memo.size(), 1);
    EXPECT_TRUE(memo[0].contains(u"Tabela de frete não encontrada"_s)) << memo[0].toStdString();
    // One row, so the error did not undo the control row.
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM ZELDU_FRO.LANCAMENTO_DESPESA WHERE SEQUENCIAL_ROMANEIO = 1015"_s), u"1"_s);
}

// ---- close question

TEST_F(RomaneioWindowTest, LeavingWithAChangeAsksYesNoOrCancel) {
    // resposta is the answer given, fechou whether the window closes, and gravado what the
    // database holds afterwards. The Yes case has to be last, since it overwrites the V-1001 that
    // the other two expect.
    const struct {
        int resposta;
        bool fechou;
        const char* gravado;
    } casos[] = {{ui::mrCancel, false, "V-1001"}, {ui::mrNo, true, "V-1001"}, {ui::mrYes, true, "V-778"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        bool aberta = false;
        QString vale;
        abre(1001, [&](Janela& j) {
            auto* e = em<ui::TDBEdit>(j, "DBEdit5");
            // Real key presses mark the edit as changed, as a person's typing does, so no flag is
            // set by hand here.
            e->setFocus();
            e->clear();
            QTest::keyClicks(e, u"V-778"_s);
            dialogs->answerMessage(c.resposta);
            em<QToolButton>(j, "B_Sair")->click();
            // Read inside the callback, straight after the click: once abre returns the window is
            // gone whatever the answer was.
            aberta = j.isVisible();
            vale = e->text();
        });
        EXPECT_EQ(aberta, !c.fechou);
        if (!c.fechou) {
            EXPECT_EQ(vale, u"V-778"_s) << "Cancel keeps what was typed";
        }
        EXPECT_EQ(dialogs->messages().back().text, u"Dados alterados. Deseja gravar o registro?"_s);
        EXPECT_EQ(single(u"SELECT NVL(NUMERO_VALE, '-') FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001"_s),
                  QString::fromLatin1(c.gravado));
        if (c.fechou) {
            // Yes has written the change and No has thrown it away, so neither may leave an update
            // waiting in the list's dataset.
            EXPECT_FALSE(lista.Q_Romaneio.UpdatesPending());
        }
        // Cancel leaves the typed value pending in the list, which the next case shares; dropping
        // it gives that case a clean row.
        lista.Q_Romaneio.CancelUpdates();
    }
}

// ---- items through the item editor

TEST_F(RomaneioWindowTest, AddingAnItemThroughTheEditorStoresItAndRefreshesItemsAndTotals) {
    // categoriaAntes goes into the UPDATE as SQL text, which is why the missing category is the
    // word NULL.
    const struct {
        const char* porque;
        const char* categoriaAntes;
    } casos[] = {{"control row with its trip category", "1"}, {"control row without category", "NULL"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        sql(u"UPDATE ZELDU_FRO.LANCAMENTO_DESPESA SET ID_CATEGORIA_VIAGEM = %1 WHERE SEQUENCIAL_CONTROLE = 1"_s.arg(
            QLatin1String(c.categoriaAntes)));
        // Counted again on every pass, because the item added by the first case is still there in
        // the second.
        const int antes = single(u"SELECT COUNT(*) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_CONTROLE = 1"_s).toInt();
        int linhasDepois = 0;
        QString totalDepois;
        abre(1001, [&](Janela& j) {
            // A modal answer inside another: it is registered while the closing window is open and
            // is used by the item editor that the add button brings up.
            dialogs->answerModal([&](QDialog& editor) {
                EXPECT_EQ(editor.objectName(), j.F_FechamentoFreteVendasDetalheItem->objectName());
                EXPECT_TRUE(j.F_FechamentoFreteVendasDetalheItem->p_OrigemM);
                // The editor works out the unit value itself: 100 in DBEdit6 and 4 in DBEdit5 give
                // 100 / 4 = 25, which the stored row is checked for below.
                digita(editor, "DBEdit2", u"28"_s);
                digita(editor, "DBEdit6", u"100"_s);
                digita(editor, "DBEdit5", u"4"_s);
                editor.findChild<QToolButton*>(u"B_Grava"_s)->click();
            });
            em<QToolButton>(j, "b_adiciona")->click();
            // Grid and totals are read while the closing window is still open, to show that it
            // refreshed itself without being opened again.
            linhasDepois = em<ui::TDBGrid>(j, "DBGrid2")->model()->rowCount();
            totalDepois = texto(j, "DBT_VALOR_TOTAL_CREDITO");
        });
        EXPECT_EQ(linhasDepois, antes + 1);
        EXPECT_EQ(single(u"SELECT COUNT(*) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_CONTROLE = 1"_s).toInt(),
                  antes + 1);
        // The new item is found as the one with the highest key. Its origin is 'M', a manual item,
        // which is what keeps it editable later.
        EXPECT_EQ(single(u"SELECT VALOR_DESPESA || '/' || VALOR_UNITARIO || '/' || ORIGEM FROM "
                         u"ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_ITEM_LANCAMENTO = (SELECT "
                         u"MAX(SEQUENCIAL_ITEM_LANCAMENTO) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA)"_s),
                  u"100/25/M"_s);
        EXPECT_NE(totalDepois, u"1.322,75"_s) << "the totals were read again";
        EXPECT_EQ(single(u"SELECT ID_CATEGORIA_VIAGEM FROM ZELDU_FRO.LANCAMENTO_DESPESA WHERE SEQUENCIAL_CONTROLE = 1"_s),
                  u"1"_s)
            << "the company's trip category is written into a control row without one";
        EXPECT_TRUE(errorTexts().isEmpty());
    }
}

TEST_F(RomaneioWindowTest, AutomaticItemsAndItemsOfAClosedRomaneioOpenOnlyToBeSeen) {
    // Item 1 is automatic, item 3 manual, and item 11 belongs to the closed 1007; only the manual
    // item of the pending romaneio may be edited.
    const struct {
        int romaneio, item;
        bool editavel;
    } casos[] = {{1001, 1, false}, {1001, 3, true}, {1007, 11, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        // sair starts false and is expected to be true in every case, so an editor that never
        // opens cannot pass unnoticed.
        bool somenteLeitura = false, sair = false, origemM = true;
        abre(c.romaneio, [&](Janela& j) {
            vaiParaItem(j, c.item);
            dialogs->answerModal([&](QDialog& editor) {
                somenteLeitura = editor.findChild<QLineEdit*>(u"DBEdit2"_s)->isReadOnly();
                sair = editor.findChild<QToolButton*>(u"B_Sair"_s)->isEnabled();
                origemM = j.F_FechamentoFreteVendasDetalheItem->p_OrigemM;
            });
            // A closed romaneio's item buttons are disabled; the grid's double click still opens the item.
            EXPECT_EQ(em(j, "b_modifica")->isEnabled(), c.romaneio == 1001);
            // Calls the grid's handler directly; unlike the modify button, it works in both states
            // of the romaneio.
            em<ui::TDBGrid>(j, "DBGrid2")->OnDblClick();
        });
        EXPECT_EQ(somenteLeitura, !c.editavel);
        EXPECT_TRUE(sair);
        EXPECT_EQ(origemM, c.editavel);
    }
}

TEST_F(RomaneioWindowTest, ChangingAManualItemSavesItThroughTheEditor) {
    abre(1001, [&](Janela& j) {
        // Item 3 is the approved manual credit of 180.
        vaiParaItem(j, 3);
        dialogs->answerModal([&](QDialog& editor) {
            digita(editor, "DBEdit6", u"200"_s);
            editor.findChild<QToolButton*>(u"B_Grava"_s)->click();
        });
        em<QToolButton>(j, "b_modifica")->click();
        // Raising the item from 180 to 200 adds 20 to the approved credits: 1.107,75 + 20 =
        // 1.127,75.
        EXPECT_EQ(texto(j, "DBT_VALOR_APROVADO_CREDITO"), u"1.127,75"_s);
    });
    // Only the value was typed; the unit value of 100 follows from it, 200 divided by the item's 2
    // units.
    EXPECT_EQ(item(3, "VALOR_DESPESA || '/' || VALOR_UNITARIO"), u"200/100"_s);
}

TEST_F(RomaneioWindowTest, DeletingItems) {
    abre(1001, [&](Janela& j) {
        // An automatic item: the romaneio's freight value goes back to 0 before the question, even
        // when the person then says No.
        vaiParaItem(j, 1);
        // Each answer is set before its click, since the question is asked and answered inside the
        // click.
        dialogs->answerMessage(ui::mrNo);
        em<QToolButton>(j, "b_exclui")->click();
        EXPECT_EQ(single(u"SELECT VALOR_FRETE FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001"_s), u"0"_s);
        // After No the item itself is still there, although the freight value has already been
        // reset.
        EXPECT_EQ(item(1, "ORIGEM"), u"A"_s);
        // The imported toll cannot be deleted.
        vaiParaItem(j, 2);
        // Yes is given on purpose: the toll is refused even when the person confirms.
        dialogs->answerMessage(ui::mrYes);
        em<QToolButton>(j, "b_exclui")->click();
        EXPECT_EQ(mensagens().last(), u"OPERAÇÃO NÃO PERMITIDA! O Lançamento de Pedágio foi gerado pela Importação "
                                      u"Pathfind e não porderá ser excluído!"_s);
        EXPECT_EQ(item(2, "ORIGEM"), u"A"_s);
        // A manual item goes, and the totals follow.
        vaiParaItem(j, 4);
        dialogs->answerMessage(ui::mrYes);
        em<QToolButton>(j, "b_exclui")->click();
        EXPECT_EQ(item(4, "ORIGEM"), u"<no row>"_s);
        // Item 4 was the pending credit of 120, so 215 - 120 leaves the endorsed 95.
        EXPECT_EQ(texto(j, "DBT_VALOR_PENDENTE_CREDITO"), u"95,00"_s);
    });
    EXPECT_EQ(dialogs->messages().front().text, u"Deseja excluir registro?"_s);
}

// ---- CT-e

TEST_F(RomaneioWindowTest, LinkingCteThroughTheLinkWindowWritesManualLinks) {
    // The manual links are made for the romaneio as a whole: the test picks all candidates in the
    // link window, confirms, and then reads the table, because the window's own list does not show
    // them.
    abre(1001, [&](Janela& j) {
        em<QTabWidget>(j, "PageControl1")->setCurrentWidget(em(j, "TbS_Cte"));
        QStringList candidatos;
        dialogs->answerModal([&](QDialog& w) {
            auto& vinculo = static_cast<TF_FechamentoFreteVendasDetalheItemCTE&>(w);
            // RowValue reads any row without moving the current record, so collecting the
            // candidates does not disturb the selection made next.
            for (int r = 0; r < vinculo.Qr_NotaCteRomaneio.RecordCount(); ++r)
                candidatos << vinculo.Qr_NotaCteRomaneio.RowValue(r, vinculo.Qr_NotaCteRomaneio.FieldByName(u"SEQUENCIAL_NOTA_ENTRADA"_s).Index()).toString();
            vinculo.Spb_SelecionarTodos->click();
            vinculo.SpB_Vincular->click();
        });
        // The confirmation is prepared before the button is clicked, because the click returns
        // only after the link window has finished.
        dialogs->answerMessage(ui::mrYes);
        em<QToolButton>(j, "SpB_AdicionarCTE")->click();
        EXPECT_EQ(candidatos, (QStringList{u"5003"_s, u"5005"_s, u"5010"_s}));
        // A manual link has no invoice: the list, read again, does not show it.
        EXPECT_EQ(j.Cte.Qr_Item_Lancamento_Cte.RecordCount(), 2);
    });
    // Keys above 4 leave out the links that the demo data brings, and NVL turns the missing
    // invoice into 0 so that it can be compared as text.
    EXPECT_EQ(consulta(u"SELECT SEQUENCIAL_NOTA_ENTRADA, NVL(NOTA_SAIDA_RELACIONADA, 0), TIPO, ORIGEM FROM "
                       u"ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_ROMANEIO = 1001 AND ID_NOTA_ENTRADA_DOCUMENTOS > 4 "
                       u"ORDER BY 1"_s),
              (QStringList{u"5003\t0\tS\tM"_s, u"5005\t0\tS\tM"_s, u"5010\t0\tS\tM"_s}));
}


TEST_F(RomaneioWindowTest, RemovingALinkDeletesOnlyManualLinksOfTheRomaneio) {
    // 5003 reaches 1001's list through an invoice row of no romaneio, and has a manual link to 1001.
    sql(u"INSERT INTO ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, "
        u"NOTA_SAIDA_RELACIONADA, TIPO, SEQUENCIAL_ROMANEIO, ORIGEM) VALUES (90, 5003, 4001, 'S', NULL, 'A')"_s);
    // This is the row that may be deleted: origin 'M' and tied to the romaneio, while row 90 has
    // origin 'A' and no romaneio.
    sql(u"INSERT INTO ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, "
        u"NOTA_SAIDA_RELACIONADA, TIPO, SEQUENCIAL_ROMANEIO, ORIGEM) VALUES (91, 5003, NULL, 'S', 1001, 'M')"_s);
    // Lists only links that carry romaneio 1001, so row 90 does not appear here even though it
    // brings 5003 into the window's list.
    const QString vinculos = u"SELECT ID_NOTA_ENTRADA_DOCUMENTOS FROM ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE "
                             u"SEQUENCIAL_ROMANEIO = 1001 ORDER BY 1"_s;
    abre(1001, [&](Janela& j) {
        em<QTabWidget>(j, "PageControl1")->setCurrentWidget(em(j, "TbS_Cte"));
        TQuery& cte = j.Cte.Qr_Item_Lancamento_Cte;
        // The demo's two documents and 5003, which row 90 brings in.
        EXPECT_EQ(cte.RecordCount(), 3);
        EXPECT_EQ(em<ui::TcxGrid>(j, "Grd_Cte")->footerText(8), u"1.250,50"_s);
        // A link that came with the document is refused.
        cte.Locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, Variant(5001));
        // Yes is ready here too, and the link that came with the document is refused all the same.
        dialogs->answerMessage(ui::mrYes);
        em<QToolButton>(j, "SpB_RemoverCTE")->click();
        EXPECT_EQ(mensagens().last(), u"Atenção! Somente é permitido excluir o vínculo manual de CT-e´s."_s);
        // No keeps the link.
        cte.Locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, Variant(5003));
        dialogs->answerMessage(ui::mrNo);
        em<QToolButton>(j, "SpB_RemoverCTE")->click();
        EXPECT_EQ(consulta(vinculos), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"91"_s}));
        // The row is located again before each attempt, so the test does not depend on where the
        // previous click left the dataset.
        cte.Locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, Variant(5003));
        dialogs->answerMessage(ui::mrYes);
        em<QToolButton>(j, "SpB_RemoverCTE")->click();
        // Only 91 is gone; the three links that came with documents are untouched.
        EXPECT_EQ(consulta(vinculos), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        EXPECT_EQ(cte.RecordCount(), 3) << "the list is read again; the invoice row still brings 5003";
    });
}

// ---- commitment-term file

TEST_F(RomaneioWindowTest, CommitmentTermIsAttachedOpenedAndRemoved) {
    QTemporaryDir pasta;
    const QString origem = pasta.filePath(u"termo.pdf"_s);
    {
        // The inner block closes the file, so its 14 bytes are on disk before the window reads it.
        QFile f(origem);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 termo");
    }
    // Kept outside the callback because the path is checked once more after the window has closed.
    QString aberto;
    abre(1002, [&](Janela& j) {
        EXPECT_EQ(texto(j, "txtArquivo"), u"Nenhum"_s);
        em<QToolButton>(j, "btnExcluiArquivo")->click();  // nothing to remove
        // A chosen path that does not exist gives a message and leaves the label at "Nenhum", so
        // nothing is attached.
        dialogs->answerFile(pasta.filePath(u"nao-existe.pdf"_s));
        em<QToolButton>(j, "btnAdicionaArquivo")->click();
        EXPECT_EQ(texto(j, "txtArquivo"), u"Nenhum"_s);
        dialogs->answerFile(origem);
        em<QToolButton>(j, "btnAdicionaArquivo")->click();
        EXPECT_EQ(texto(j, "txtArquivo"), u"termo.pdf"_s);
        j.txtArquivoClick();
        // The recorded dialogs include every kind shown so far, so the one that hands a file to
        // the system is picked out by kind.
        for (const auto& s : dialogs->shown())
            if (s.kind == ui::ScriptedDialogs::Kind::ShellOpen) aberto = s.text;
        ASSERT_FALSE(aberto.isEmpty());
        EXPECT_TRUE(aberto.endsWith(u"/termo.pdf"_s));
        // What opens is a copy written from the stored content, under the original name but in
        // another folder; the bytes are compared next.
        EXPECT_NE(aberto, origem);
        QFile escrito(aberto);
        ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
        EXPECT_EQ(escrito.readAll(), QByteArray("%PDF-1.4 termo"));
        // Read while the window is still open: attaching stores name and content at once, without
        // waiting for the window to be left. The length of 14 is that of the text written above.
        EXPECT_EQ(single(u"SELECT NOME_ARQUIVO_TERMO_COMPROMISSO || '/' || LENGTH(ARQUIVO_TERMO_COMPROMISSO) FROM "
                         u"ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1002"_s),
                  u"termo.pdf/14"_s);
        em<QToolButton>(j, "btnExcluiArquivo")->click();
        EXPECT_EQ(texto(j, "txtArquivo"), u"Nenhum"_s);
        // The window can be left without the question about changed data, as the list of messages
        // below shows.
        em<QToolButton>(j, "B_Sair")->click();
    });
    // Exactly one message in the whole run: removing with nothing attached, removing the real file
    // and leaving all stay silent.
    EXPECT_EQ(mensagens(), QStringList{u"O arquivo não foi encontrado!"_s});
    // Removing clears both columns, the name and the content, which NVL shows as "-" and 0.
    EXPECT_EQ(single(u"SELECT NVL(NOME_ARQUIVO_TERMO_COMPROMISSO, '-') || '/' || NVL(LENGTH(ARQUIVO_TERMO_COMPROMISSO), 0) "
                     u"FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1002"_s),
              u"-/0"_s);
    EXPECT_FALSE(QFile::exists(aberto)) << "the window's temporary folder goes when it closes";
}

}  // namespace
}  // namespace zeldu::freight::testing
