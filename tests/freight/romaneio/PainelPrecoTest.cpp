// The price panel: which price rows the query chooses for each kind of romaneio (the six branches,
// worked out by hand from the demo's price tables), the bonuses and label, and which fields show.
#include "RomaneioFixture.h"
#include "freight/PainelPreco.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;

// The order is the contract: linhas joins a row's values in this order, so the seven strings of
// every expected row below must follow it position by position.
const QStringList kColunas{u"DESCRICAO_TABELA"_s, u"TIPO_VALOR"_s,       u"VALOR"_s,      u"BONUS_KM"_s,
                           u"BONUS_PESO"_s,       u"VALOR_TOTAL_FRETE"_s, u"KM_PREVISTO"_s};

// One romaneio and the rows expected for it; an empty linhas means that no price row may come
// back, and porque is printed when the comparison fails.
struct RamoCaso {
    int romaneio;
    const char* porque;
    QStringList linhas;
};

class PainelPrecoTest : public RomaneioTest {
  protected:
    // Opens the panel's price query for one romaneio and returns its rows as text. The dataset
    // stays open afterwards, which lets a test call this for its effect alone and then read other
    // fields from painel.Q_TabelaPreco.
    QStringList precos(int romaneio) {
        painel.AbreTabelaPreco(Variant(romaneio), Variant(0));
        return linhas(painel.Q_TabelaPreco, kColunas);
    }
    PainelPrecoLogic painel;
};

// Each row's total is value plus both bonuses: for 1009 the 70 km give 70 x 1.5 = 105, and 2500 +
// 105 + 0 = 2605. A "-" is a null field, and a null bonus makes the total null too, as with 1002,
// whereas a bonus of 0 leaves the total equal to the value.
TEST_F(PainelPrecoTest, ChoosesThePriceRowsOfEachBranch) {
    const QString t1 = u"1 - Tabela Goiás carga fechada"_s, t2 = u"2 - Tabela transbordo Goiás"_s;
    const QString t3 = u"3 - Tabela distância Centro-Oeste"_s, t4 = u"4 - Tabela distância transbordo"_s;
    // Joins with the same tab that linhas uses, so an expected row and a read row compare as plain
    // strings.
    auto linha = [](const QStringList& campos) { return campos.join(u'\t'); };
    const std::vector<RamoCaso> casos{
        {1001, "branch 1: sector 1 of its orders, truck, closed value", {linha({t1, u"F"_s, u"850"_s, u"0"_s, u"0"_s, u"850"_s, u"12060"_s})}},
        {1007, "branch 1: kilogram bands, 5,200 kg net in the 5,000.001-15,000 band", {linha({t1, u"K"_s, u"1200"_s, u"0"_s, u"0"_s, u"1200"_s, u"12100"_s})}},
        {1009, "branch 1: 'FB', 70 km beyond the band's 200 at 1.5", {linha({t1, u"FB"_s, u"2500"_s, u"105"_s, u"0"_s, u"2605"_s, u"12600"_s})}},
        {1004, "branch 2: master of transhipments, its own sector 3", {linha({t2, u"C"_s, u"1800"_s, u"0"_s, u"0"_s, u"1800"_s, u"12330"_s})}},
        {1006, "branch 3: a transhipment, the Toco entry, no kilometres", {linha({t2, u"C"_s, u"1200"_s, u"0"_s, u"0"_s, u"1200"_s, u"-"_s})}},
        {1002, "branch 4: routed 75 km, band 0-100; driven beyond the band's end without a bonus value",
         {linha({t3, u"V"_s, u"450"_s, u"-"_s, u"0"_s, u"-"_s, u"75"_s})}},
        {1008, "branch 4: routed 250 km lies on two bands' limit, both come back",
         {linha({t3, u"V"_s, u"1150,5"_s, u"-"_s, u"0"_s, u"-"_s, u"250"_s}),
          linha({t3, u"V"_s, u"2400"_s, u"0"_s, u"0"_s, u"2400"_s, u"250"_s})}},
        {1015, "branch 5: master, routed 320 km", {linha({t4, u"V"_s, u"1900"_s, u"0"_s, u"0"_s, u"1900"_s, u"320"_s})}},
        {1005, "branch 6: a transhipment, routed 220 km", {linha({t4, u"V"_s, u"900"_s, u"0"_s, u"0"_s, u"900"_s, u"220"_s})}},
        {1014, "no vehicle: no row", {}},
        {1012, "company 2's own calculation of the carrier: distance table, the sector's 60 km",
         {linha({t3, u"V"_s, u"450"_s, u"0"_s, u"0"_s, u"450"_s, u"60"_s})}},
    };
    // Whole lists are compared, so a surplus row, a missing row or another row order fails as well
    // as a wrong value.
    for (const RamoCaso& caso : casos) EXPECT_EQ(precos(caso.romaneio), caso.linhas) << caso.porque;
}

TEST_F(PainelPrecoTest, WeightBonusAndLabel) {
    precos(1004);
    EXPECT_EQ(painel.Q_TabelaPreco.FieldByName(u"LABEL_PESO_ACIMA"_s).AsString(), u"(Acima Peso Combinado 12.000,000 Kg)"_s);
    precos(1001);
    // Without an agreed weight the label is still built, with nothing between its two spaces.
    EXPECT_EQ(painel.Q_TabelaPreco.FieldByName(u"LABEL_PESO_ACIMA"_s).AsString(), u"(Acima Peso Combinado  Kg)"_s);

    // 13,000 kg gross above the entry's 12,000 kg, and no kilometre band: no bonus value to apply.
    sql(u"UPDATE ZELDU_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 13000 WHERE SEQUENCIAL_ITEM_PEDIDO = 3007"_s);
    // The same romaneio had bonus 0 and total 1800 in the branch test; the excess weight turns the
    // bonus null, and the total with it, while the value stays 1800.
    EXPECT_EQ(precos(1004), QStringList{u"2 - Tabela transbordo Goiás\tC\t1800\t0\t-\t-\t12330"_s});

    // Gross weight from the packaging when none is recorded: 6,000 + 6,000 x (0.25 x 10 + 1.25 + 0.5).
    sql(u"UPDATE ZELDU_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = NULL WHERE SEQUENCIAL_ITEM_PEDIDO = 3007"_s);
    precos(1004);
    // The bracket is 2.5 + 1.25 + 0.5 = 4.25 kg of packaging per unit, so the gross weight is
    // 6,000 + 25,500 = 31,500 kg, again above the agreed 12,000.
    EXPECT_DOUBLE_EQ(painel.Q_TabelaPreco.FieldByName(u"PESO_BRUTO_ROMANEIO"_s).AsFloat(), 6000 + 6000 * 4.25);
    // A null total reads as an empty string through AsString; the "-" of the other expectations
    // comes from linhas.
    EXPECT_EQ(painel.Q_TabelaPreco.FieldByName(u"VALOR_TOTAL_FRETE"_s).AsString(), u""_s);

    // A net weight outside every kilogram band leaves the value empty.
    sql(u"UPDATE ZELDU_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 20000 WHERE SEQUENCIAL_ITEM_PEDIDO = 3010"_s);
    // The row itself still comes back with its bonuses at 0; what goes null is the value, and so
    // the total.
    EXPECT_EQ(precos(1007), QStringList{u"1 - Tabela Goiás carga fechada\tK\t-\t0\t0\t-\t12100"_s});
}

TEST_F(PainelPrecoTest, KilometreFactorOfAKilometreBandEntry) {
    // Vehicle 11 gives this romaneio a price entry of kind 'M', and the kilometres make 700 - 100
    // = 600 driven.
    sql(u"UPDATE ZELDU_VEN.ROMANEIO SET CODIGO_VEICULO = 11, KM_INICIAL = 100, KM_FINAL = 700 WHERE SEQUENCIAL_ROMANEIO = 1011"_s);
    painel.AbreTabelaPreco(Variant(1011), Variant(0));
    EXPECT_EQ(painel.Q_TabelaPreco.FieldByName(u"TIPO_VALOR"_s).AsString(), u"M"_s);
    EXPECT_FALSE(painel.Estado.valorVisivel);
    EXPECT_TRUE(painel.Estado.fatorVisivel);
    EXPECT_EQ(painel.Estado.textoFator, u"- Fator:1,25 Capacidade Frota"_s);
    // 600 km driven is outside the band (0-500): the text stays as it was.
    painel.AtualizaFator(Variant(600));
    // An empty factor query must not blank the text, so both the empty result and the kept text
    // are checked.
    EXPECT_TRUE(painel.Q_Fator.IsEmpty());
    EXPECT_EQ(painel.Estado.textoFator, u"- Fator:1,25 Capacidade Frota"_s);
}

// Inputs first, then the expected visibility flags, table height and factor text. naAbertura tells
// the state at opening from the one worked out after the kilometres change.
struct EstadoCaso {
    const char* tipoValor;
    const char* tipoFator;
    bool naAbertura;
    bool valor, fator, tarifa, bonus;
    int altura;
    const char* texto;
};

// Calls the rule function directly, with no database. 'M' swaps the value for the factor, 'V' adds
// the tariff to the value, and 'FB' swaps the value for the bonus panel, which raises the height
// from 250 to 308.
TEST(EstadoPainelPreco, VisibilityRules) {
    const EstadoCaso casos[] = {
        {"F", "", true, true, false, false, false, 250, ""},
        {"", "", true, true, false, false, false, 250, ""},
        {"M", "R", true, false, true, false, false, 250, "- Fator:1,1 Peso Real(Bruto) qdo acima da capacidade"},
        {"M", "C", true, false, true, false, false, 250, "- Fator:1,1 Capacidade Frota"},
        {"M", "", true, false, true, false, false, 250, "antes"},
        {"V", "", true, true, false, true, false, 250, ""},
        {"FB", "R", true, false, false, false, true, 308, ""},
        {"FB", "R", false, false, false, false, true, 308, ""},
        {"K", "R", false, true, false, false, false, 250, ""},
    };
    for (const EstadoCaso& c : casos) {
        EstadoPainelPreco anterior;
        // A call after the kilometres needs a preceding state, so one is made as the opening would
        // leave it; at opening a default state is passed.
        if (!c.naAbertura) anterior = estadoPainelPreco(QString::fromLatin1(c.tipoValor), {}, {}, {}, true);
        // Only the 'M' case without a factor type starts with a text, "antes", and expects it
        // back: an empty factor type leaves the text alone. The other cases start with none.
        const QString antes = QString::fromLatin1(c.tipoFator).isEmpty() && QLatin1String(c.tipoValor) == "M" ? u"antes"_s : QString();
        const EstadoPainelPreco e = estadoPainelPreco(QString::fromLatin1(c.tipoValor), QString::fromLatin1(c.tipoFator),
                                                      u"1,1"_s, antes, c.naAbertura, anterior);
        SCOPED_TRACE(std::string(c.tipoValor) + (c.naAbertura ? " at opening" : " after the kilometres"));
        EXPECT_EQ(e.valorVisivel, c.valor);
        EXPECT_EQ(e.fatorVisivel, c.fator);
        EXPECT_EQ(e.tarifaVisivel, c.tarifa);
        EXPECT_EQ(e.bonusVisivel, c.bonus);
        EXPECT_EQ(e.alturaTabela, c.altura);
        EXPECT_EQ(e.textoFator, QString::fromUtf8(c.texto));
    }
}

}  // namespace
}  // namespace zeldu::freight::testing
