// The four single-procedure guides: item columns and the lower block of each form, row by row in
// the order the block places its fields. Columns are the form's; the layout's column shift is added
// to each of them when the text is placed.
#include "printing/guides/GuiasReserva.h"
#include "printing/guides/PropriedadesGuias.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;

// The block's fields on its eight lines; each form gives the lines and the columns.
struct LinhasRodape {
    int notas, embarque, marca, origem, veiculo, lacre, vias, data;
};
struct ColunasRodape {
    int notas, serie, peso, quantidade, temperatura;
    int embarqueMarca;  // shipping point and mark
    int direita;        // sender, consignee, shipper, destination, seal number
    int origem, veiculo, horaLacre, vias, cidade, dia, mes, ano;
};

constexpr std::array<PosicaoRodape, 20> rodape(LinhasRodape l, ColunasRodape c) {
    return {{
        {I::Notas, l.notas, c.notas},
        {I::Serie, l.notas, c.serie},
        {I::PesoPagina, l.notas, c.peso},
        {I::QuantidadePagina, l.notas, c.quantidade},
        {I::Temperatura, l.notas, c.temperatura},
        {I::PontoEmbarque, l.embarque, c.embarqueMarca},
        {I::Remetente, l.embarque, c.direita},
        {I::Marca, l.marca, c.embarqueMarca},
        {I::Consignatario, l.marca, c.direita},
        {I::EstabelecimentoOrigem, l.origem, c.origem},
        {I::Embarcador, l.origem, c.direita},
        {I::Veiculo, l.veiculo, c.veiculo},
        {I::Destino, l.veiculo, c.direita},
        {I::HoraLacre, l.lacre, c.horaLacre},
        {I::NumeroLacre, l.lacre, c.direita},
        {I::Vias, l.vias, c.vias},
        {I::Cidade, l.data, c.cidade},
        {I::Dia, l.data, c.dia},
        {I::Mes, l.data, c.mes},
        {I::Ano, l.data, c.ano},
    }};
}

// ---- Tesquin: one form for both kinds of product.
constexpr auto kRodapeTesquin =
    rodape({33, 36, 38, 40, 42, 44, 46, 49}, {25, 48, 75, 93, 122, 29, 90, 39, 32, 49, 88, 40, 80, 90, 130});
constexpr ColunasItem kItensTesquin{8, 75, 93, 115, 15, 10};

// ---- Quenrat: the edible form's block is a line lower and its vehicle a column to the right.
constexpr ColunasRodape kColunasQuenrat{30, 60, 80, 103, 122, 37, 107, 49, 36, 49, 104, 64, 101, 115, 150};
constexpr auto kRodapeQuenratComestivel =
    comColuna(rodape({36, 38, 40, 42, 44, 47, 49, 51}, kColunasQuenrat), I::Veiculo, 37);
constexpr auto kRodapeQuenratComestivelComDados = comColuna(kRodapeQuenratComestivel, I::Ano, 148);
constexpr auto kRodapeQuenratOutros = rodape({35, 37, 39, 42, 44, 46, 48, 50}, kColunasQuenrat);
constexpr ColunasItem kItensQuenrat{8, 80, 103, 122, 15, 10};

// ---- QuenratParvose: between two rows of the inedible form the vehicle moves to column 37.
constexpr auto kRodapeParvose = rodape({29, 33, 35, 37, 39, 41, 43, 47},
                                       {30, 60, 85, 106, 132, 37, 107, 40, 34, 49, 85, 64, 101, 117, 150});
constexpr auto kRodapeParvoseComDados = comColuna(kRodapeParvose, I::Ano, 148);
constexpr auto kRodapeParvoseEntreItens = comColuna(kRodapeParvose, I::Veiculo, 37);
constexpr ColunasItem kItensParvose{8, 85, 106, 130, 15, 10};

// ---- QuenratBrunzo: one form for both kinds of product.
constexpr auto kRodapeBrunzo = rodape({35, 37, 39, 41, 43, 45, 47, 50},
                                      {30, 60, 80, 103, 122, 37, 106, 49, 36, 49, 99, 64, 101, 115, 150});
constexpr auto kRodapeBrunzoComDados = comColuna(kRodapeBrunzo, I::Ano, 148);

constexpr RegrasRodape regras(const char* placa, DataSemEdicao dataEmissao) {
    return {.veiculo = {"ROD: ", placa}, .dataEmissao = dataEmissao};
}

const FormaCarimbo kCarimboSemTag{EscopoCarimbo::PorLinha, QString(), false};

}  // namespace

const LayoutReserva kGuiaTesquin{
    .nome = "Tesquin",
    .comestivel = {17, 14, kItensTesquin, {kRodapeTesquin}},
    .outros = {17, 14, kItensTesquin, {kRodapeTesquin}},
    .rodape = regras("PLACAS", DataSemEdicao::DataEmissaoDaConsulta),
    .carimbo = kCarimboSemTag,
    .larguraPeca = 131,
    .deslocamentoColunas = -7,
    .propriedades = &kPaginaTesquin,
    .observacaoLonga = ObservacaoLonga::CortaNaUltimaPeca,
    .colocaLinhaVazia = false,
};

const LayoutReserva kGuiaQuenrat{
    .nome = "Quenrat",
    .comestivel = {17, 18, kItensQuenrat, {kRodapeQuenratComestivel, {}, kRodapeQuenratComestivelComDados}},
    .outros = {17, 17, kItensQuenrat, {kRodapeQuenratOutros}},
    .rodape = regras("PLACAS", DataSemEdicao::Hoje),
    .carimbo = kCarimboSemTag,
    .observacaoLonga = ObservacaoLonga::CortaNaUltimaPeca,
    .colocaLinhaVazia = false,
};

const LayoutReserva kGuiaQuenratParvose{
    .nome = "QuenratParvose",
    .comestivel = {17, 12, kItensParvose, {kRodapeParvose, {}, kRodapeParvoseComDados}},
    .outros = {17, 12, kItensParvose, {kRodapeParvose, kRodapeParvoseEntreItens}},
    .rodape = regras("PLACA_VEICULO", DataSemEdicao::Hoje),
    .carimbo = kCarimboSemTag,
    .observacaoLonga = ObservacaoLonga::CortaNaUltimaPeca,
    .colocaLinhaVazia = false,
};

const LayoutReserva kGuiaQuenratBrunzo{
    .nome = "QuenratBrunzo",
    .comestivel = {16, 18, kItensQuenrat, {kRodapeBrunzo, {}, kRodapeBrunzoComDados}},
    .outros = {16, 18, kItensQuenrat, {kRodapeBrunzo}},
    .rodape = regras("PLACAS", DataSemEdicao::Hoje),
    .carimbo = {EscopoCarimbo::PorLinha, QStringLiteral("8273"), true},
    .tagComestiveis = QStringLiteral("8273"),
    .observacaoLonga = ObservacaoLonga::CortaNaUltimaPeca,
    .colocaLinhaVazia = false,
};

}  // namespace zeldu::printing
