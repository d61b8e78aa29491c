// The transit guides whose lower block works on the print's page state (Peldoro, Corvisa,
// SentrimVintarro), row by row as their forms give them, and their procedures. Columns are as
// placed: the guides' column shift is already in them.
#include "printing/common/LayoutAninhado.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;
constexpr int kData = FonteRD::Normal;

// ---- Peldoro: the block moves the current line one down, then places its rows from it; Q_SIF
// is reopened between consignee and shipper.
constexpr std::array<PosicaoRodape, 13> kPeldoroAntesSIF{{
    {I::Notas, 0, 20},
    {I::Serie, 0, 53},
    {I::PesoPagina, 0, 77},
    {I::QuantidadePagina, 0, 97},
    {I::Temperatura, 0, 114},
    {I::PontoEmbarque, 2, 34},
    {I::Marca, 3, 34},
    {I::EstabelecimentoOrigem, 4, 34},
    {I::Veiculo, 5, 34},
    {I::HoraLacre, 6, 34},
    {I::NumeroLacre, 6, 90},
    {I::Remetente, 2, 90},
    {I::Consignatario, 3, 90},
}};
constexpr std::array<PosicaoRodape, 6> kPeldoroAposSIF{{
    {I::Embarcador, 4, 90},
    {I::Destino, 5, 90},
    {I::Vias, 8, 70},
    {I::Dia, 10, 95, kData},
    {I::Mes, 10, 108, kData},
    {I::Ano, 10, 131, kData},
}};
constexpr std::array<TrechoRodape, 2> kRodapePeldoro{
    {{1, AcaoRodape::Nenhuma, kPeldoroAntesSIF}, {0, AcaoRodape::ReabreSIF, kPeldoroAposSIF}}};

// ---- Corvisa: fixed lines, no quantity total; Q_SIF is reopened after the origin.
constexpr std::array<PosicaoRodape, 9> kCorvisaAntesSIF{{
    {I::Notas, 38, 20},
    {I::Serie, 38, 78},
    {I::PesoPagina, 38, 93},
    {I::Temperatura, 38, 130},
    {I::PontoEmbarque, 41, 29},
    {I::Remetente, 41, 96},
    {I::Marca, 42, 28},
    {I::Consignatario, 42, 98},
    {I::EstabelecimentoOrigem, 43, 35},
}};
constexpr std::array<PosicaoRodape, 10> kCorvisaAposSIF{{
    {I::Embarcador, 43, 95},
    {I::Veiculo, 44, 28},
    {I::Destino, 44, 93},
    {I::NumeroLacre, 46, 25},
    {I::HoraLacre, 45, 43},
    {I::Vias, 47, 94},
    {I::Cidade, 51, 67, kData},
    {I::Dia, 51, 115, kData},
    {I::Mes, 51, 124, kData},
    {I::Ano, 51, 152, kData},
}};
constexpr std::array<TrechoRodape, 2> kRodapeCorvisa{
    {{0, AcaoRodape::Nenhuma, kCorvisaAntesSIF}, {0, AcaoRodape::ReabreSIF, kCorvisaAposSIF}}};

// ---- SentrimVintarro: fixed lines; the registration numbers of Q_SIF after the origin; under
// "METODO_C" the copies move left, the row's certificate observation takes lines 32 and 33 and
// the date line moves up to line 34 with a two-digit year.
constexpr std::array<PosicaoRodape, 10> kSentrimAntesSIF{{
    {I::Notas, 24, 20},
    {I::Serie, 24, 50},
    {I::PesoPagina, 24, 68},
    {I::QuantidadePagina, 24, 91},
    {I::Temperatura, 24, 107},
    {I::PontoEmbarque, 26, 21},
    {I::Remetente, 26, 84},
    {I::Marca, 27, 20},
    {I::Consignatario, 27, 85},
    {I::EstabelecimentoOrigem, 28, 22},
}};
constexpr std::array<PosicaoRodape, 6> kSentrimTransporte{{
    {I::Embarcador, 28, 84},
    {I::Veiculo, 29, 20},
    {I::Destino, 29, 79},
    {I::NumeroLacre, 30, 83},
    {I::HoraLacre, 30, 31},
    {I::Vias, 31, 59},
}};
constexpr std::array<PosicaoRodape, 4> kSentrimData{{
    {I::Cidade, 35, 40, kData},
    {I::Dia, 35, 81, kData},
    {I::Mes, 35, 91, kData},
    {I::Ano, 36, 120, kData},
}};
constexpr std::array<TrechoRodape, 3> kRodapeSentrim{{{0, AcaoRodape::Nenhuma, kSentrimAntesSIF},
                                                      {0, AcaoRodape::ListaSIF, kSentrimTransporte},
                                                      {0, AcaoRodape::Nenhuma, kSentrimData}}};

constexpr auto kSentrimTransporteMetodoC = comColuna(kSentrimTransporte, I::Vias, 55);
constexpr std::array<PosicaoRodape, 4> kSentrimDataMetodoC{{
    {I::Cidade, 34, 20, kData},
    {I::Dia, 34, 70, kData},
    {I::Mes, 34, 90, kData},
    {I::Ano, 34, 115, kData},
}};
constexpr std::array<TrechoRodape, 3> kRodapeSentrimMetodoC{
    {{0, AcaoRodape::Nenhuma, kSentrimAntesSIF},
     {0, AcaoRodape::ListaSIF, kSentrimTransporteMetodoC},
     {0, AcaoRodape::ObservacaoDoPedido, kSentrimDataMetodoC}}};

constexpr FormaAninhada kFormaPeldoro{15, 10, 10, {5, 77, 97, 114, 15, 9}, kRodapePeldoro};
constexpr FormaAninhada kFormaCorvisa{15, 21, 22, {7, 93, 113, 130, 15, 9}, kRodapeCorvisa};
constexpr FormaAninhada kFormaSentrim{11, 12, 12, {2, 68, 92, 108, 15, 9}, kRodapeSentrim, kRodapeSentrimMetodoC};

const FormaCarimbo kCarimboTodos{EscopoCarimbo::TodosPedidos, QString(), false};

// Temperature always; quantities in 9 columns.
constexpr RegrasRodape regrasGuias(RegrasRodape regras) {
    regras.temperatura = Exibicao::Sempre;
    regras.larguraQuantidade = 9;
    return regras;
}

// The first row's consignee and destination, the current row's sender and shipper, the copies
// whatever they are, today's date with a two-digit year.
const LayoutAninhado kGuiaPeldoro{
    .nome = "Peldoro",
    .tagComestiveis = QStringLiteral("8637"),
    .carimbo = kCarimboTodos,
    .comestivel = kFormaPeldoro,
    .outros = kFormaPeldoro,
    .continua = {125, LinhaContinua::Atual, LinhaContinua::Atual},
    .observacao = FonteObservacao::ObsMemoPedidoJuntos,
    .larguraObservacao = 132,
    .colunaObservacao = 5,
    .regras = regrasGuias({.cabecalhoComEdicao = false,
                           .veiculo = {"RODOVIARIO - ", "PLACA_VEICULO"},
                           .dataEmissao = DataSemEdicao::Hoje,
                           .dataDaLinha = DataDaLinha::Hoje,
                           .ano = FormaAno::DoisDigitos,
                           .vias = Exibicao::Sempre}),
    .linhaDoRelatorio = true,
};

// The header from the operator's edits; the origin only under "METODO_C".
const LayoutAninhado kGuiaCorvisa{
    .nome = "Corvisa",
    .carimbo = kCarimboTodos,
    .comestivel = kFormaCorvisa,
    .outros = kFormaCorvisa,
    .continua = {135, LinhaContinua::Atual, LinhaContinua::Atual},
    .observacao = FonteObservacao::SoMemo,
    .larguraObservacao = 150,
    .colunaObservacao = 7,
    .colunaDeslocamento = -5,
    .rodapeNaLinhaAtual = false,
    .regras = regrasGuias({.veiculo = {"", "MEIO_TRANSPORTE"},
                           .dataEmissao = DataSemEdicao::Hoje,
                           .ano = FormaAno::QuatroDigitos}),
    .origem = OrigemAninhada::SoMetodoC,
    .cidade = CidadeAninhada::Relatorio24,
    .linhaValidade = true,
};

// No "CONTINUA..."; the memo's lines after one line of "*" in the normal font; under "METODO_C"
// the window's running totals in the block.
const LayoutAninhado kGuiaSentrimVintarro{
    .nome = "SentrimVintarro",
    .carimbo = kCarimboTodos,
    .comestivel = kFormaSentrim,
    .outros = kFormaSentrim,
    .observacao = FonteObservacao::LinhasDoMemo,
    .larguraObservacao = 76,
    .colunaObservacao = 2,
    .fonteObservacao = FonteRD::Normal,
    .colunaLinhasMemo = 6,
    .colunaDeslocamento = -5,
    .rodapeNaLinhaAtual = false,
    .regras = regrasGuias({.veiculo = {"", "MEIO_TRANSPORTE"},
                           .dataEmissao = DataSemEdicao::Hoje,
                           .ano = FormaAno::QuatroDigitos}),
    .quantidadeTresCasas = false,
    .origem = OrigemAninhada::SoMetodoC,
    .cidade = CidadeAninhada::Relatorio24,
    .anoMetodoC = FormaAno::DoisDigitos,
    .totaisDaJanelaMetodoC = true,
    .registros = {28, 28, 33, 47},
    .observacaoNoRodape = {32, 10, 82},
};

}  // namespace

void ImprimeGuiaTransitoPeldoro(hostwin::TF_CertificadoInspecao** janela) {
    imprimeAninhado(**janela, kGuiaPeldoro);
}

void ImprimeGuiaTransitoCorvisa(hostwin::TF_CertificadoInspecao** janela) {
    imprimeAninhado(**janela, kGuiaCorvisa);
}

void ImprimeGuiaTransitoSentrimVintarro(hostwin::TF_CertificadoInspecao** janela) {
    imprimeAninhado(**janela, kGuiaSentrimVintarro);
}

}  // namespace zeldu::printing
