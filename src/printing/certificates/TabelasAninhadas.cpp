// The certificates whose lower block works on the print's page state, row by row as their forms
// give them, and their procedures. Glumark's block starts on the line after the last item line and
// moves one line down after its totals; Wennoc's moves one line down before them as well;
// Peldoro's stands on line 25 on both of its forms; Corvisa's stands at fixed lines.
#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/common/LayoutAninhado.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;
constexpr int kData = FonteRD::Normal;

// ---- Glumark: rows 1 to 5 on L, rows 6 to 19 from L' = L + 1.
constexpr std::array<PosicaoRodape, 5> kGlumarkTotais{{
    {I::Notas, 0, 20},
    {I::Serie, 0, 54},
    {I::PesoPagina, 0, 78},
    {I::QuantidadePagina, 0, 95},
    {I::Temperatura, 0, 111},
}};
constexpr std::array<PosicaoRodape, 14> kGlumarkTransporte{{
    {I::PontoEmbarque, 1, 25},
    {I::Remetente, 1, 93},
    {I::Marca, 2, 24},
    {I::Consignatario, 2, 94},
    {I::EstabelecimentoOrigem, 3, 28},
    {I::Embarcador, 3, 93},
    {I::Veiculo, 4, 25},
    {I::Destino, 4, 92},
    {I::HoraLacre, 5, 29},
    {I::NumeroLacre, 5, 93},
    {I::Vias, 6, 61},
    {I::Dia, 8, 95, kData},
    {I::Mes, 8, 105, kData},
    {I::Ano, 8, 134, kData},
}};
constexpr std::array<TrechoRodape, 2> kRodapeGlumark{{{0, AcaoRodape::Nenhuma, kGlumarkTotais},
                                                      {1, AcaoRodape::Nenhuma, kGlumarkTransporte}}};

// ---- Wennoc: L + 1 before row 1, then as Glumark with its own columns; the date a line lower.
constexpr std::array<PosicaoRodape, 5> kWennocTotais{{
    {I::Notas, 0, 25},
    {I::Serie, 0, 55},
    {I::PesoPagina, 0, 75},
    {I::QuantidadePagina, 0, 95},
    {I::Temperatura, 0, 120},
}};
constexpr std::array<PosicaoRodape, 14> kWennocTransporte{{
    {I::PontoEmbarque, 1, 25},
    {I::Remetente, 1, 87},
    {I::Marca, 2, 23},
    {I::Consignatario, 2, 89},
    {I::EstabelecimentoOrigem, 3, 32},
    {I::Embarcador, 3, 88},
    {I::Veiculo, 4, 25},
    {I::Destino, 4, 84},
    {I::HoraLacre, 5, 32},
    {I::NumeroLacre, 5, 87},
    {I::Vias, 6, 64},
    {I::Dia, 9, 87, kData},
    {I::Mes, 9, 95, kData},
    {I::Ano, 9, 132, kData},
}};
constexpr std::array<TrechoRodape, 2> kRodapeWennoc{{{1, AcaoRodape::Nenhuma, kWennocTotais},
                                                     {1, AcaoRodape::Nenhuma, kWennocTransporte}}};

// ---- Peldoro: the edible form shifts its totals 4 columns left (S = -4) and alone prints the
// shipment's origin, transport, copies and city; Q_SIF is reopened between consignee and shipper.
constexpr std::array<PosicaoRodape, 13> kPeldoroComestivelAntesSIF{{
    {I::Notas, 0, 22},
    {I::Serie, 0, 55},
    {I::PesoPagina, 0, 72},
    {I::QuantidadePagina, 0, 92},
    {I::Temperatura, 0, 109},
    {I::PontoEmbarque, 2, 33},
    {I::Marca, 3, 33},
    {I::EstabelecimentoOrigem, 4, 33},
    {I::Veiculo, 5, 33},
    {I::HoraLacre, 6, 33},
    {I::NumeroLacre, 6, 89},
    {I::Remetente, 2, 89},
    {I::Consignatario, 3, 89},
}};
constexpr std::array<PosicaoRodape, 7> kPeldoroComestivelAposSIF{{
    {I::Embarcador, 4, 89},
    {I::Destino, 5, 89},
    {I::Vias, 8, 71},
    {I::Cidade, 10, 62},
    {I::Dia, 10, 94, kData},
    {I::Mes, 10, 107, kData},
    {I::Ano, 10, 130, kData},
}};
constexpr std::array<TrechoRodape, 2> kRodapePeldoroComestivel{
    {{0, AcaoRodape::Nenhuma, kPeldoroComestivelAntesSIF}, {0, AcaoRodape::ReabreSIF, kPeldoroComestivelAposSIF}}};

constexpr std::array<PosicaoRodape, 9> kPeldoroOutrosAntesSIF{{
    {I::Notas, 0, 22},
    {I::Serie, 0, 55},
    {I::PesoPagina, 0, 76},
    {I::QuantidadePagina, 0, 96},
    {I::Temperatura, 0, 113},
    {I::HoraLacre, 6, 33},
    {I::NumeroLacre, 6, 89},
    {I::Remetente, 2, 89},
    {I::Consignatario, 3, 89},
}};
constexpr std::array<PosicaoRodape, 5> kPeldoroOutrosAposSIF{{
    {I::Embarcador, 4, 89},
    {I::Destino, 5, 89},
    {I::Dia, 10, 75, kData},
    {I::Mes, 10, 103, kData},
    {I::Ano, 10, 121, kData},
}};
constexpr std::array<TrechoRodape, 2> kRodapePeldoroOutros{
    {{1, AcaoRodape::Nenhuma, kPeldoroOutrosAntesSIF}, {0, AcaoRodape::ReabreSIF, kPeldoroOutrosAposSIF}}};

// ---- Corvisa: fixed lines, no quantity total.
constexpr std::array<PosicaoRodape, 19> kCorvisaPosicoes{{
    {I::Notas, 38, 20},
    {I::Serie, 38, 78},
    {I::PesoPagina, 38, 93},
    {I::Temperatura, 38, 130},
    {I::PontoEmbarque, 41, 29},
    {I::Remetente, 41, 96},
    {I::Marca, 42, 28},
    {I::Consignatario, 42, 98},
    {I::EstabelecimentoOrigem, 43, 35},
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
constexpr std::array<TrechoRodape, 1> kRodapeCorvisa{{{0, AcaoRodape::Nenhuma, kCorvisaPosicoes}}};

// The lower blocks of this family print the temperature always and the vehicle as "RODOVIARIO - "
// and the plate; each layout's table and rules say how it dates the block.
constexpr RegrasRodape regrasAninhadas(RegrasRodape regras) {
    regras.temperatura = Exibicao::Sempre;
    regras.larguraQuantidade = 9;
    return regras;
}
constexpr RegrasRodape kRegrasGlumark = regrasAninhadas({.veiculo = {"RODOVIARIO - ", "PLACA_VEICULO"},
                                                         .dataEmissao = DataSemEdicao::Hoje,
                                                         .ano = FormaAno::DoisDigitos});

const FormaCarimbo kCarimboTodos{EscopoCarimbo::TodosPedidos, QString(), false};

constexpr FormaAninhada kFormaGlumark{14, 10, 10, {5, 78, 95, 111, 15, 9}, kRodapeGlumark};
constexpr FormaAninhada kFormaWennoc{12, 11, 11, {7, 75, 95, 120, 15, 9}, kRodapeWennoc};
constexpr FormaAninhada kFormaPeldoroComestivel{15, 10, 10, {4, 72, 92, 109, 15, 9}, kRodapePeldoroComestivel};
constexpr FormaAninhada kFormaPeldoroOutros{12, 12, 12, {4, 76, 96, 113, 15, 9}, kRodapePeldoroOutros};
constexpr FormaAninhada kFormaCorvisa{15, 22, 22, {7, 93, 113, 130, 15, 12}, kRodapeCorvisa};

}  // namespace

const LayoutAninhado kCertificadoGlumark{
    .nome = "Glumark",
    .tagComestiveis = QStringLiteral("8936"),
    .carimbo = kCarimboTodos,
    .comestivel = kFormaGlumark,
    .outros = kFormaGlumark,
    .continua = {125, LinhaContinua::Atual, LinhaContinua::Atual},
    .larguraObservacao = 132,
    .colunaObservacao = 5,
    .regras = kRegrasGlumark,
};

const LayoutAninhado kCertificadoWennoc{
    .nome = "Wennoc",
    .tagComestiveis = QStringLiteral("8992"),
    .carimbo = kCarimboTodos,
    .comestivel = kFormaWennoc,
    .outros = kFormaWennoc,
    .continua = {125, LinhaContinua::Atual, LinhaContinua::Atual},
    .larguraObservacao = 130,
    .colunaObservacao = 7,
    .regras = kRegrasGlumark,
    .larguraConsignatario = 34,
};

// The consignee is the first row's, with no edit in the header; sender and shipper are the current
// row's; the date is always today's, and the edible form prints its copies even when 0.
const LayoutAninhado kCertificadoPeldoro{
    .nome = "Peldoro",
    .tagComestiveis = QStringLiteral("8641"),
    .carimbo = kCarimboTodos,
    .comestivel = kFormaPeldoroComestivel,
    .outros = kFormaPeldoroOutros,
    .continua = {124, LinhaContinua::Atual, LinhaContinua::Atual},
    .observacao = FonteObservacao::ObsMemoPedidoJuntos,
    .larguraObservacao = 132,
    .colunaObservacao = 4,
    .regras = regrasAninhadas({.cabecalhoComEdicao = false,
                               .veiculo = {"RODOVIARIO - ", "PLACA_VEICULO"},
                               .dataEmissao = DataSemEdicao::Hoje,
                               .dataDaLinha = DataDaLinha::Hoje,
                               .ano = FormaAno::DoisDigitos,
                               .vias = Exibicao::Sempre}),
    .linhaDoRelatorio = true,
};

// No edible check. A row with its production and expiry dates (CheckBox1) takes two lines; in the
// item loop "CONTINUA..." stands on the last line printed, in the observation on the current one.
const LayoutAninhado kCertificadoCorvisa{
    .nome = "Corvisa",
    .carimbo = {EscopoCarimbo::TodosPedidos, QStringLiteral("6111"), false},
    .comestivel = kFormaCorvisa,
    .outros = kFormaCorvisa,
    .continua = {135, LinhaContinua::UltimaImpressa, LinhaContinua::Atual},
    .observacao = FonteObservacao::SoMemo,
    .larguraObservacao = 150,
    .colunaObservacao = 7,
    .rodapeNaLinhaAtual = false,
    .regras = regrasAninhadas({.veiculo = {"", "MEIO_TRANSPORTE"},
                               .dataEmissao = DataSemEdicao::Hoje,
                               .ano = FormaAno::QuatroDigitos}),
    .origem = OrigemAninhada::SalvoMetodoC,
    .cidade = CidadeAninhada::Relatorio24,
    .linhaValidade = true,
};

void ImprimeCertificadoSanitarioGlumark(hostwin::TF_CertificadoInspecao** janela) {
    imprimeAninhado(**janela, kCertificadoGlumark);
}

void ImprimeCertificadoSanitarioWennoc(hostwin::TF_CertificadoInspecao** janela) {
    imprimeAninhado(**janela, kCertificadoWennoc);
}

void ImprimeCertificadoSanitarioPeldoro(hostwin::TF_CertificadoInspecao** janela) {
    imprimeAninhado(**janela, kCertificadoPeldoro);
}

void ImprimeCertificadoSanitarioCorvisa(hostwin::TF_CertificadoInspecao** janela) {
    imprimeAninhado(**janela, kCertificadoCorvisa);
}

}  // namespace zeldu::printing
