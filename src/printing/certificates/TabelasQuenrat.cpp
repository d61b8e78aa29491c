// The three Quenrat forms, row by row as their placement tables give them.
#include "printing/certificates/LayoutQuenrat.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;

// Quenrat, geometry A (edible).
constexpr std::array<PosicaoRodape, 20> kRodapeQuenratA{{
    {I::Notas, 35, 30},          {I::Serie, 35, 60},
    {I::PesoPagina, 35, 80},     {I::QuantidadePagina, 35, 103},
    {I::Temperatura, 35, 122},   {I::PontoEmbarque, 37, 37},
    {I::Remetente, 37, 106},     {I::Marca, 39, 37},
    {I::Consignatario, 39, 106}, {I::EstabelecimentoOrigem, 41, 49},
    {I::Embarcador, 41, 106},    {I::Veiculo, 43, 36},
    {I::Destino, 43, 106},       {I::HoraLacre, 45, 49},
    {I::NumeroLacre, 45, 106},   {I::Vias, 47, 99},
    {I::Cidade, 50, 64},         {I::Dia, 50, 101},
    {I::Mes, 50, 115},           {I::Ano, 50, 150},
}};

// Quenrat, geometry B.
constexpr std::array<PosicaoRodape, 20> kRodapeQuenratB{{
    {I::Notas, 34, 30},          {I::Serie, 34, 60},
    {I::PesoPagina, 34, 78},     {I::QuantidadePagina, 34, 100},
    {I::Temperatura, 34, 120},   {I::PontoEmbarque, 36, 37},
    {I::Remetente, 36, 106},     {I::Marca, 38, 37},
    {I::Consignatario, 38, 106}, {I::EstabelecimentoOrigem, 40, 49},
    {I::Embarcador, 40, 106},    {I::Veiculo, 42, 36},
    {I::Destino, 42, 106},       {I::HoraLacre, 45, 49},
    {I::NumeroLacre, 45, 106},   {I::Vias, 47, 95},
    {I::Cidade, 49, 62},         {I::Dia, 49, 101},
    {I::Mes, 49, 115},           {I::Ano, 49, 150},
}};

// Quenrat_Parvose, geometry A; geometry B differs only in the city's column.
constexpr std::array<PosicaoRodape, 20> kRodapeParvoseA{{
    {I::Notas, 29, 30},          {I::Serie, 29, 60},
    {I::PesoPagina, 29, 85},     {I::QuantidadePagina, 29, 106},
    {I::Temperatura, 29, 132},   {I::PontoEmbarque, 33, 37},
    {I::Remetente, 33, 106},     {I::Marca, 35, 37},
    {I::Consignatario, 35, 106}, {I::EstabelecimentoOrigem, 37, 40},
    {I::Embarcador, 37, 106},    {I::Veiculo, 39, 34},
    {I::Destino, 39, 106},       {I::HoraLacre, 41, 49},
    {I::NumeroLacre, 41, 106},   {I::Vias, 43, 85},
    {I::Cidade, 47, 64},         {I::Dia, 47, 101},
    {I::Mes, 47, 117},           {I::Ano, 47, 150},
}};

constexpr auto kRodapeParvoseB = comColuna(kRodapeParvoseA, I::Cidade, 62);

// The second and third columns match PesoPagina and QuantidadePagina in the lower block, here 80
// and 103, which keeps the page totals under the items' figures; move both tables together.
constexpr ColunasItem kItensQuenratA{8, 80, 103, 122, 15, 10};
constexpr ColunasItem kItensQuenratB{8, 78, 100, 119, 15, 10};
constexpr ColunasItem kItensParvose{8, 85, 106, 130, 15, 10};

}  // namespace

// Filled by position, geometry A before B, so swapping the two lines would give the edible form
// B's placement. Each starts with the first item line and the lines per page: A fills 16 to 33
// above a block starting on 35, B 19 to 32 above one starting on 34.
const LayoutReserva kQuenrat{
    "Quenrat",
    {16, 18, kItensQuenratA, {kRodapeQuenratA}},
    {19, 14, kItensQuenratB, {kRodapeQuenratB}},
    {.veiculo = {"ROD: ", "PLACAS"}, .dataEmissao = DataSemEdicao::DataEmissaoDaConsulta},
    {EscopoCarimbo::PorLinha, QStringLiteral("6111"), false},
};

// Twelve lines from 17 end on 28, directly above the block's first line, 29, so neither number can
// grow alone without running into it. The plate comes from PLACA_VEICULO here, not from PLACAS.
const LayoutReserva kQuenratParvose{
    "Quenrat_Parvose",
    {17, 12, kItensParvose, {kRodapeParvoseA}},
    {17, 12, kItensParvose, {kRodapeParvoseB}},
    {.veiculo = {"ROD: ", "PLACA_VEICULO"}, .dataEmissao = DataSemEdicao::Hoje},
    {EscopoCarimbo::PorLinha, QStringLiteral("6111"), false},
};

// Both geometries hold the same values, so the choice between them moves nothing on this form. An
// edit to kItensQuenratA or kRodapeQuenratA also changes geometry A of kQuenrat.
const LayoutReserva kQuenratBrunzo{
    "QuenratBrunzo",
    {16, 18, kItensQuenratA, {kRodapeQuenratA}},
    {16, 18, kItensQuenratA, {kRodapeQuenratA}},
    {.veiculo = {"ROD: ", "PLACAS"}, .dataEmissao = DataSemEdicao::Hoje},
    {EscopoCarimbo::PorLinha, QStringLiteral("8274"), true},
};

}  // namespace zeldu::printing
