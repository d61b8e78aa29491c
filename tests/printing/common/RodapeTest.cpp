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
    TextoRodape texto(const RegrasRodape& regras, ItemRodape item) {
        CatalogoRodape catalogo(janela, regras);
        catalogo.leCabecalho();
        return catalogo.texto(item, pagina);
    }

    testsupport::BancadaImpressao bancada;
    hostwin::TF_CertificadoInspecao& janela = bancada.janela;
    PaginaLayout pagina{janela.RDprint1, 16, 18};
};

// A layout of its own: a fixed sender, no seal number, and the shipper of the header replaced.
class RegrasDeTeste : public RegrasProprias {
  public:
    void ajustaCabecalho(const CatalogoRodape& catalogo, CabecalhoImpressao& cabecalho) const override {
        cabecalho.embarcador = QStringLiteral("EMBARCADOR DA EMPRESA ") + catalogo.campo("SIF");
    }
    std::optional<TextoRodape> texto(const CatalogoRodape& catalogo, ItemRodape item,
                                     const PaginaLayout&) const override {
        if (item == ItemRodape::Remetente) return TextoRodape{QStringLiteral("REMETENTE FIXO")};
        if (item == ItemRodape::Serie && catalogo.momento() == MomentoRodape::QuebraNosItens)
            return TextoRodape{QStringLiteral("SERIE DA QUEBRA")};
        if (item == ItemRodape::NumeroLacre) return TextoRodape::nenhum();
        return std::nullopt;
    }
};
const RegrasDeTeste kRegrasDeTeste;

}  // namespace

TEST_F(RodapeTest, RulesOfTheLayoutTableChooseTheText) {
    ScopedFixedClock relogio(QDateTime(QDate(2026, 1, 2), QTime(9, 30)));
    struct Case {
        const char* nome;
        std::function<void(RegrasRodape&, hostwin::TF_CertificadoInspecao&)> ajusta;
        ItemRodape item;
        TextoRodape esperado;
    };
    const auto nada = [](RegrasRodape&, hostwin::TF_CertificadoInspecao&) {};
    const Case cases[] = {
        {"vehicle from PLACAS", nada, ItemRodape::Veiculo, {"ROD: ABC1D23"}},
        {"vehicle of another column and prefix",
         [](auto& r, auto&) {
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
             j.edit_data_emissao.Date = toDateSerial(QDate(2024, 8, 9));
         },
         ItemRodape::Dia,
         {"09"}},
        {"date line of today, whatever the issue date",
         [](auto& r, auto& j) {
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
             j.CheckBox2.Checked = true;
             j.edtEmbarcador.SetText("DESDOBRAMENTO");
         },
         ItemRodape::Embarcador,
         {"DESDOBRAMENTO"}},
        {"the catalogue where the layout has no rule",
         [](auto& r, auto&) { r.proprias = &kRegrasDeTeste; },
         ItemRodape::Marca,
         {"FM"}},
    };
    for (const Case& c : cases) {
        RegrasRodape regras;
        hostwin::TF_CertificadoInspecao& j = janela;
        j.edit_data_emissao.Date = 0;
        j.edVias.SetText(QStringLiteral("edVias"));
        j.CheckBox2.Checked = false;
        c.ajusta(regras, j);
        EXPECT_EQ(texto(regras, c.item), c.esperado)
            << c.nome << ": " << texto(regras, c.item).texto.toStdString();
    }
}

TEST_F(RodapeTest, TablePlacesItsRowsInOrderWithThePagesColumnBaseAndFontSets) {
    PaginaLayout deslocada(janela.RDprint1, 16, 18, -2);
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
    catalogo.imprime(tabela, deslocada, MomentoRodape::UltimaPagina);
    EXPECT_EQ(dumpPlacements(janela.RDprint1.placements()),
              "p1 L35 C58 F64 \"0\"\n"
              "p1 L35 C78 F64 \"      1.234,500\"\n"
              "p1 L50 C99 F16 \"14\"\n");
}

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
