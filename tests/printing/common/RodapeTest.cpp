/*
 * Checks how the footer texts of a printed form are chosen by a set of rules and placed on the
 * page. The tests on the window fill a RegrasRodape, build a CatalogoRodape over the demo order
 * and call leCabecalho before they ask for a text or print a table. The texts draw on the report
 * query, the window's edits and flags and the clock, and the rules settle which of them wins. A
 * layout can step in through RegrasProprias, whose answer goes before the catalogue's own. Printed
 * tables are compared through the placements that RDprint1 records.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../support/KitLayout.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/report/textmode/RDRender.h"
#include "printing/common/Rodape.h"

using namespace zeldu;
using namespace zeldu::printing;

namespace {

// Demo order 101 (invoice 55101 of 14 March 2025, plate ABC1D23), printed alone.
class RodapeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bancada.prepara({101});
        janela.Q_Relatorio.First();
    }
    // Builds a new catalogue and reads the header again on every call, so a test can change the
    // window, the rules or the database between two calls and see the effect at once.
    TextoRodape texto(const RegrasRodape& regras, ItemRodape item) {
        CatalogoRodape catalogo(janela, regras);
        catalogo.leCabecalho();
        return catalogo.texto(item, pagina);
    }

    // The order of these three matters: janela refers into bancada and pagina is built from
    // janela's RDprint1, and members are initialised in the order they are declared.
    testsupport::BancadaImpressao bancada;
    hostwin::TF_CertificadoInspecao& janela = bancada.janela;
    PaginaLayout pagina{janela.RDprint1, 16, 18};
};

// A layout of its own: a fixed sender, no seal number, and the shipper of the header replaced.
class RegrasDeTeste : public RegrasProprias {
  public:
    // The header is changed once it has been read, with fields taken through the catalogue: SIF
    // 1234 gives "EMBARCADOR DA EMPRESA 1234".
    void ajustaCabecalho(const CatalogoRodape& catalogo, CabecalhoImpressao& cabecalho) const override {
        cabecalho.embarcador = QStringLiteral("EMBARCADOR DA EMPRESA ") + catalogo.campo("SIF");
    }
    // Three answers are possible: a text replaces the catalogue's, nenhum() leaves the item out,
    // and nullopt hands the item back to the catalogue. Mixing up the last two would turn "no rule
    // here" into "print nothing".
    std::optional<TextoRodape> texto(const CatalogoRodape& catalogo, ItemRodape item,
                                     const PaginaLayout&) const override {
        if (item == ItemRodape::Remetente) return TextoRodape{QStringLiteral("REMETENTE FIXO")};
        if (item == ItemRodape::Serie && catalogo.momento() == MomentoRodape::QuebraNosItens)
            return TextoRodape{QStringLiteral("SERIE DA QUEBRA")};
        if (item == ItemRodape::NumeroLacre) return TextoRodape::nenhum();
        return std::nullopt;
    }
};
// The rules hold only a pointer to this object, so it lives at namespace scope and outlasts every
// catalogue that uses it.
const RegrasDeTeste kRegrasDeTeste;

// Runs one item per case through texto(). The clock stands at 2 January 2026 while the invoice
// dates from 14 March 2025, so the expected day, month or year shows which date was used:
// "Janeiro" and "02" come from the clock, "2025" and "25" from the invoice.
TEST_F(RodapeTest, RulesOfTheLayoutTableChooseTheText) {
    ScopedFixedClock relogio(QDateTime(QDate(2026, 1, 2), QTime(9, 30)));
    struct Case {
        const char* nome;
        // Changes the default rules and the window for one case; whatever it leaves alone keeps
        // the state set at the top of the loop.
        std::function<void(RegrasRodape&, hostwin::TF_CertificadoInspecao&)> ajusta;
        ItemRodape item;
        TextoRodape esperado;
    };
    const auto nada = [](RegrasRodape&, hostwin::TF_CertificadoInspecao&) {};
    // The padded results include the blanks in their width: "     0,00" fills the 9 columns asked
    // for, and the weight fills 15 without any rule being set.
    const Case cases[] = {
        {"vehicle from PLACAS", nada, ItemRodape::Veiculo, {"ROD: ABC1D23"}},
        {"vehicle of another column and prefix",
         [](auto& r, auto&) {
             // The prefix is joined to the value of the named column, which holds RODOVIARIO here,
             // hence the word twice in the result.
             r.veiculo = {"RODOVIARIO - ", "MEIO_TRANSPORTE"};
         },
         ItemRodape::Veiculo,
         {"RODOVIARIO - RODOVIARIO"}},
        {"issue date from the query", nada, ItemRodape::Ano, {"2025"}},
        {"issue date of today without the edit",
         [](auto& r, auto&) { r.dataEmissao = DataSemEdicao::Hoje; },
         ItemRodape::Mes,
         {"Janeiro"}},
        {"typed issue date wins over today",
         [](auto& r, auto& j) {
             r.dataEmissao = DataSemEdicao::Hoje;
             // A date other than 0 counts as typed and goes before the rule for a missing one, so
             // the day is 09 and not the clock's 02.
             j.edit_data_emissao.Date = toDateSerial(QDate(2024, 8, 9));
         },
         ItemRodape::Dia,
         {"09"}},
        {"date line of today, whatever the issue date",
         [](auto& r, auto& j) {
             // dataDaLinha outranks even a typed issue date: 9 August 2024 is in the edit, yet the
             // day printed is 02.
             r.dataDaLinha = DataDaLinha::Hoje;
             j.edit_data_emissao.Date = toDateSerial(QDate(2024, 8, 9));
         },
         ItemRodape::Dia,
         {"02"}},
        {"two-digit year", [](auto& r, auto&) { r.ano = FormaAno::DoisDigitos; }, ItemRodape::Ano, {"25"}},
        {"temperature 0 only when asked",
         [](auto& r, auto&) { r.temperatura = Exibicao::Sempre; },
         ItemRodape::Temperatura,
         {"0 GRAUS"}},
        {"temperature 0", nada, ItemRodape::Temperatura, TextoRodape::nenhum()},
        {"seal time 0 always",
         [](auto& r, auto&) { r.horaLacre = Exibicao::Sempre; },
         ItemRodape::HoraLacre,
         {"00:00:00"}},
        {"copies 0 always",
         [](auto& r, auto& j) {
             r.vias = Exibicao::Sempre;
             // A zero count prints as "00" only because the rule says Sempre.
             j.edVias.SetText("0");
         },
         ItemRodape::Vias,
         {"00"}},
        {"copies untouched", nada, ItemRodape::Vias, TextoRodape::nenhum()},
        {"quantity width",
         [](auto& r, auto&) { r.larguraQuantidade = 9; },
         ItemRodape::QuantidadePagina,
         {"     0,00"}},
        {"weight width", nada, ItemRodape::PesoPagina, {"          0,000"}},
        {"the layout's own sender",
         [](auto& r, auto&) { r.proprias = &kRegrasDeTeste; },
         ItemRodape::Remetente,
         {"REMETENTE FIXO"}},
        {"the layout's own nothing", [](auto& r, auto&) { r.proprias = &kRegrasDeTeste; },
         ItemRodape::NumeroLacre, TextoRodape::nenhum()},
        {"the layout's header",
         [](auto& r, auto&) { r.proprias = &kRegrasDeTeste; },
         ItemRodape::Embarcador,
         {"EMBARCADOR DA EMPRESA 1234"}},
        {"the layout's header under the transfer split",
         [](auto& r, auto& j) {
             r.proprias = &kRegrasDeTeste;
             // The checked split takes the shipper from edtEmbarcador, and it wins over the text
             // that the layout's own ajustaCabecalho put in the header.
             j.CheckBox2.Checked = true;
             j.edtEmbarcador.SetText("DESDOBRAMENTO");
         },
         ItemRodape::Embarcador,
         {"DESDOBRAMENTO"}},
        {"the catalogue where the layout has no rule",
         [](auto& r, auto&) { r.proprias = &kRegrasDeTeste; },
         ItemRodape::Marca,
         {"FM"}},
        {"header consignee from the edit",
         [](auto&, auto& j) { j.edit_consignatario.SetText("INFORMADO"); },
         ItemRodape::Consignatario,
         {"INFORMADO"}},
        {"header consignee without the edit",
         [](auto& r, auto& j) {
             // With this off the typed INFORMADO is ignored, and as Diversos is false the
             // consignee comes from the order.
             r.cabecalhoComEdicao = false;
             r.diversos = PrioridadeDiversos::Diversos;
             j.edit_consignatario.SetText("INFORMADO");
         },
         ItemRodape::Consignatario,
         {"SUPERMERCADO BOA COMPRA LTDA"}},
        {"DIVERSOS before the override",
         [](auto& r, auto& j) {
             // Both the typed destination and the Diversos flag are present, so only this priority
             // decides. The next case has the same window state under the default rule and gets
             // the typed text.
             r.diversos = PrioridadeDiversos::Diversos;
             j.edit_destino.SetText("INFORMADO");
             j.Diversos = true;
         },
         ItemRodape::Destino,
         {"DIVERSOS"}},
        {"the override before DIVERSOS",
         [](auto&, auto& j) {
             j.edit_destino.SetText("INFORMADO");
             j.Diversos = true;
         },
         ItemRodape::Destino,
         {"INFORMADO"}},
        {"typed consignee of a split row", [](auto&, auto& j) { j.edit_consignatario.SetText("INFORMADO"); },
         ItemRodape::ConsignatarioDigitado, {"INFORMADO"}},
        {"typed consignee of a split row, none typed", nada, ItemRodape::ConsignatarioDigitado,
         TextoRodape::nenhum()},
        {"rest of a split row, none typed", [](auto&, auto& j) { j.Diversos = true; },
         ItemRodape::DestinoSemDigitado, {"DIVERSOS"}},
        {"rest of a split row, one typed", [](auto&, auto& j) { j.edit_destino.SetText(" "); },
         ItemRodape::DestinoSemDigitado, TextoRodape::nenhum()},
        {"invoice numbers without the override",
         [](auto& r, auto& j) {
             r.notasComEdicao = false;
             // The typed list would replace the invoice numbers under the default rule; here the
             // order's own 55101 stays.
             j.edit_notas.SetText("1, 2");
         },
         ItemRodape::Notas,
         {"55101"}},
        {"transfer split not used",
         [](auto& r, auto& j) {
             // With the rule off a checked CheckBox2 has no effect, and the loading point keeps
             // its usual text.
             r.desdobramento = false;
             j.CheckBox2.Checked = true;
         },
         ItemRodape::PontoEmbarque,
         {"CHAPECO - SC"}},
        {"transfer split not used for the origin",
         [](auto& r, auto& j) {
             r.desdobramento = false;
             j.CheckBox2.Checked = true;
         },
         ItemRodape::EstabelecimentoOrigem,
         {"SIF - 1234"}},
        {"issue date of the database server",
         [](auto& r, auto&) { r.dataEmissao = DataSemEdicao::HoraServidor; },
         ItemRodape::Mes,
         {"Janeiro"}},
        {"company name", nada, ItemRodape::NomeEmpresa, {"FRIGORIFICO MODELO LTDA"}},
        {"sender of the Mirrasco firm only for TRAVOLEN",
         [](auto& r, auto&) { r.remetenteMirrasco = true; },
         ItemRodape::Embarcador,
         {"FRIGORIFICO MODELO"}},
    };
    for (const Case& c : cases) {
        RegrasRodape regras;
        hostwin::TF_CertificadoInspecao& j = janela;
        // The cases share one window, so the controls they change are put back before each of
        // them. A new case that relies on another control should have it reset here too. The date
        // 0 stands for "none typed".
        j.edit_data_emissao.Date = 0;
        // An edit nobody has touched holds its own name as text, which must count as no number of
        // copies, not as a value to print.
        j.edVias.SetText(QStringLiteral("edVias"));
        j.CheckBox2.Checked = false;
        j.Diversos = false;
        for (hostwin::TEdit* edit : {&j.edit_consignatario, &j.edit_destino, &j.edit_notas})
            edit->SetText(QString());
        c.ajusta(regras, j);
        // The message asks for the text a second time, but only when the comparison fails.
        EXPECT_EQ(texto(regras, c.item), c.esperado)
            << c.nome << ": " << texto(regras, c.item).texto.toStdString();
    }
}

TEST_F(RodapeTest, TablePlacesItsRowsInOrderWithThePagesColumnBaseAndFontSets) {
    // The last argument shifts the columns and not the lines: 60, 80 and 101 in the table come out
    // as 58, 78 and 99.
    PaginaLayout deslocada(janela.RDprint1, 16, 18, -2);
    // The weight belongs to the page, not to the rules or the query. 1234.5 becomes "1.234,500",
    // nine characters, with six blanks before it to fill 15.
    deslocada.pesoPagina = 1234.5;
    const RegrasRodape regras{.temperatura = Exibicao::SeInformado};
    CatalogoRodape catalogo(janela, regras);
    catalogo.leCabecalho();
    constexpr std::array<PosicaoRodape, 4> tabela{{
        {ItemRodape::Serie, 35, 60},
        {ItemRodape::Temperatura, 35, 122},  // "0": nothing is placed
        {ItemRodape::PesoPagina, 35, 80},
        {ItemRodape::Dia, 50, 101, FonteRD::Normal},
    }};
    // The placements follow the table's order, and the row without a text leaves no placement at
    // all, not an empty one. A row that names no font is printed with F64.
    catalogo.imprime(tabela, deslocada, MomentoRodape::UltimaPagina);
    EXPECT_EQ(dumpPlacements(janela.RDprint1.placements()),
              "p1 L35 C58 F64 \"0\"\n"
              "p1 L35 C78 F64 \"      1.234,500\"\n"
              "p1 L50 C99 F16 \"14\"\n");
}

// One catalogue with a single header reading prints the same table at three moments. The layout's
// rule answers only for QuebraNosItens; at the other two it returns nullopt and the catalogue's
// "0" is printed.
TEST_F(RodapeTest, TheLayoutsOwnRulesSeeWhenTheBlockIsPrinted) {
    const RegrasRodape regras{.proprias = &kRegrasDeTeste};
    CatalogoRodape catalogo(janela, regras);
    catalogo.leCabecalho();
    constexpr std::array<PosicaoRodape, 1> tabela{{{ItemRodape::Serie, 35, 60}}};
    for (MomentoRodape momento :
         {MomentoRodape::QuebraNosItens, MomentoRodape::QuebraNoPreenchimento, MomentoRodape::UltimaPagina})
        catalogo.imprime(tabela, pagina, momento);
    EXPECT_EQ(dumpPlacements(janela.RDprint1.placements()),
              "p1 L35 C60 F64 \"SERIE DA QUEBRA\"\n"
              "p1 L35 C60 F64 \"0\"\n"
              "p1 L35 C60 F64 \"0\"\n");
}

// HojeSalvoImprimeDados depends on a company parameter: while it is on, the day is the invoice's
// 14, and once it is 0 the line takes day and year from the clock.
TEST_F(RodapeTest, DateLineOfTodayUnlessTheCompanyAsksForTheCertificatesData) {
    ScopedFixedClock relogio(QDateTime(QDate(2026, 1, 2), QTime(9, 30)));
    const RegrasRodape regras{.dataDaLinha = DataDaLinha::HojeSalvoImprimeDados};
    EXPECT_EQ(texto(regras, ItemRodape::Dia).texto, "14");  // company 1 prints the certificate's data
    bancada.db.executa("UPDATE ZELDU_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 0 WHERE CODIGO_EMPRESA = 1");
    // The query was opened before the UPDATE, so it is closed and opened again to fetch the new
    // value.
    janela.Q_Verifica_Imprime_Dados.Close();
    janela.Q_Verifica_Imprime_Dados.Open();
    EXPECT_FALSE(ImprimeDadosCertificado(janela));
    EXPECT_EQ(texto(regras, ItemRodape::Dia).texto, "02");
    EXPECT_EQ(texto(regras, ItemRodape::Ano).texto, "2026");
}

// A sender of exactly TRAVOLEN makes the rule override both typed texts. The sender is then looked
// up as company 3, and without that row it is empty rather than falling back to DIGITADO.
TEST_F(RodapeTest, TravolenGivesTheMirrascoFirmsSenderAndShipper) {
    bancada.db.executa("UPDATE ZELDU_VEN.PEDIDO SET REMETENTE = 'TRAVOLEN' WHERE SEQUENCIAL_PEDIDO = 101");
    // The sender is part of the report's data, so the order is prepared again after the UPDATE.
    bancada.prepara({101});
    janela.edit_remetente.SetText("DIGITADO");
    janela.edit_embarcador.SetText("DIGITADO");
    const RegrasRodape regras{.remetenteMirrasco = true};
    EXPECT_EQ(texto(regras, ItemRodape::Remetente).texto, "");  // company 3 has no row
    bancada.db.executa("INSERT INTO ZELDU_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'MIRRASCO SA')");
    EXPECT_EQ(texto(regras, ItemRodape::Remetente).texto, "MIRRASCO SA");
    // The shipper is not the name stored for company 3, which is MIRRASCO SA.
    EXPECT_EQ(texto(regras, ItemRodape::Embarcador).texto, "FRIGORIFICO MIRRASCO LTDA");
    // Only the exact text: another spelling keeps the operator's overrides.
    bancada.db.executa("UPDATE ZELDU_VEN.PEDIDO SET REMETENTE = 'Travolen' WHERE SEQUENCIAL_PEDIDO = 101");
    bancada.prepara({101});
    EXPECT_EQ(texto(regras, ItemRodape::Remetente).texto, "DIGITADO");
}

// The checks run at compile time. comLinha appends a row, and comDigitadoSeparado replaces the
// Destino row by two, so 1 + 1 rows become 3. The typed part keeps column 106 and the rest goes to
// 115.
TEST(TabelaRodape, RowsAddedAndSplitInATable) {
    constexpr std::array<PosicaoRodape, 1> base{{{ItemRodape::Serie, 35, 60}}};
    constexpr auto separada = comDigitadoSeparado(comLinha(base, {ItemRodape::Destino, 43, 106}), ItemRodape::Destino,
                                                  ItemRodape::DestinoDigitado, ItemRodape::DestinoSemDigitado, 115);
    static_assert(separada.size() == 3);
    static_assert(separada[1].item == ItemRodape::DestinoDigitado && separada[1].coluna == 106);
    static_assert(separada[2].item == ItemRodape::DestinoSemDigitado && separada[2].coluna == 115);
}

TEST_F(RodapeTest, InvoiceBreakNamesTheInvoiceItCloses) {
    const RegrasRodape regras{.notasComEdicao = false};
    CatalogoRodape catalogo(janela, regras);
    catalogo.leCabecalho();
    constexpr std::array<PosicaoRodape, 1> tabela{{{ItemRodape::Notas, 24, 22}}};
    // At a break the number of the closed invoice is handed in, as the report stands on another
    // one. It holds for this block only: the next imprime shows the report's 55101 again.
    catalogo.imprimeQuebraDeNota(tabela, pagina, "55099");
    catalogo.imprime(tabela, pagina, MomentoRodape::UltimaPagina);
    EXPECT_EQ(dumpPlacements(janela.RDprint1.placements()),
              "p1 L24 C22 F64 \"55099\"\n"
              "p1 L24 C22 F64 \"55101\"\n");
}

}  // namespace
