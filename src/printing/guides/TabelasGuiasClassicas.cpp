// The classic guides' forms: item area, fill line, observation and the lower block row by row as
// each form's placement table gives it. Texts the catalogue does not make are in
// RegrasGuiasClassicas.cpp.
#include "printing/guides/GuiasClassicas.h"
#include "printing/guides/PropriedadesGuias.h"
#include "printing/guides/RegrasGuiasClassicas.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;
// Font values for the optional fourth member of a row. A row that leaves it out takes the default
// of PosicaoRodape, so adding or dropping one of these changes the font of that field alone. The
// number in the name is not the font's pitch: k128 stands for Comprimido20.
constexpr int k16 = FonteRD::Normal;
constexpr int k64 = FonteRD::Comprimido17;
constexpr int k128 = FonteRD::Comprimido20;

// What every classic form shares: the invoice numbers as the report gives them, "DIVERSOS" from
// the window's flag before the consignee, the report's description of the vehicle.
constexpr RegrasRodape classica(RegrasRodape regras) {
    // The parameter is a copy, and these two assignments run after the form's own initialisers. A
    // form that sets notasComEdicao or diversos in its table therefore has the value overwritten
    // here; an exception has to be made after the call or by leaving classica out.
    regras.notasComEdicao = false;
    regras.diversos = PrioridadeDiversos::Diversos;
    // Whatever the form did not name keeps the default of RegrasRodape. Mirrasco, for instance,
    // comes back with its larguraQuantidade of 9, while Vostrel, which gives none, comes back with
    // the struct's own width.
    return regras;
}

// ---- Mirrasco
constexpr std::array<PosicaoRodape, 20> kRodapeMirrasco{{
    {I::Notas, 27, 18},
    {I::Serie, 27, 58},
    {I::Temperatura, 27, 122},
    {I::PesoPagina, 27, 76},
    {I::QuantidadePagina, 27, 96},
    {I::PontoEmbarque, 29, 28},
    {I::Remetente, 29, 84},
    {I::Marca, 31, 28},  // "CARIMBO OFICIAL"
    {I::Consignatario, 31, 84},
    {I::EstabelecimentoOrigem, 32, 35},
    {I::Embarcador, 32, 86},
    {I::Veiculo, 34, 33},
    {I::Destino, 34, 84},
    {I::HoraLacre, 35, 35},
    {I::NumeroLacre, 35, 84},
    {I::Vias, 37, 74},
    {I::Cidade, 39, 72},
    {I::Dia, 39, 98, k16},
    {I::Mes, 39, 110, k16},
    {I::Ano, 39, 128, k16},
}};

// ---- MirrascoNorte: the origin stands at column 24 under a page a further row closes.
constexpr std::array<PosicaoRodape, 17> kRodapeMirrascoNorte{{
    {I::Notas, 24, 22},
    {I::Serie, 24, 52},
    {I::Temperatura, 24, 116},
    {I::PesoPagina, 24, 76},
    {I::QuantidadePagina, 24, 96},
    {I::Remetente, 26, 86},
    {I::Consignatario, 27, 86},
    {I::EstabelecimentoOrigem, 28, 30},
    {I::Embarcador, 28, 86},
    {I::Veiculo, 29, 28},
    {I::Destino, 29, 86},
    {I::HoraLacre, 30, 30},
    {I::NumeroLacre, 30, 86},
    {I::Vias, 31, 61},
    {I::Dia, 34, 78, k16},
    {I::Mes, 34, 88, k16},
    {I::Ano, 34, 128, k16},
}};
constexpr auto kRodapeMirrascoNorteEntreItens = comColuna(kRodapeMirrascoNorte, I::EstabelecimentoOrigem, 24);

// ---- Tolvane: the ordinary block, and the block that closes an invoice's page.
constexpr std::array<PosicaoRodape, 19> kRodapeTolvane{{
    {I::Notas, 27, 18},
    {I::Serie, 27, 58},
    {I::Temperatura, 27, 122},
    {I::PesoPagina, 27, 76},
    {I::QuantidadePagina, 27, 96},
    {I::PontoEmbarque, 29, 28},
    {I::Remetente, 29, 84},
    {I::Marca, 31, 28},  // "CARIMBO OFICIAL"
    {I::Consignatario, 31, 84},
    {I::EstabelecimentoOrigem, 32, 35},
    {I::Embarcador, 32, 86},
    {I::Veiculo, 34, 33},
    {I::Destino, 34, 84},
    {I::HoraLacre, 35, 35},
    {I::NumeroLacre, 35, 84},
    {I::Vias, 37, 74},
    {I::Dia, 39, 98, k16},
    {I::Mes, 39, 110, k16},
    {I::Ano, 39, 128, k16},
}};
constexpr std::array<PosicaoRodape, 16> kRodapeTolvaneFimDeNota{{
    {I::Notas, 24, 22},  // the invoice just ended
    {I::Serie, 24, 52},
    {I::PesoPagina, 24, 76},
    {I::QuantidadePagina, 24, 97},
    {I::Temperatura, 24, 116},
    {I::Remetente, 26, 86},
    {I::Consignatario, 27, 86},
    {I::Embarcador, 28, 86},
    {I::Veiculo, 29, 29},
    {I::Destino, 29, 86},
    {I::HoraLacre, 30, 30},
    {I::NumeroLacre, 30, 86},
    {I::Vias, 31, 61},
    {I::Dia, 34, 76, k16},
    {I::Mes, 34, 86, k16},
    {I::Ano, 34, 126, k16},
}};

// ---- Vostrel: the middle of the block in the 20-characters-per-inch font.
constexpr std::array<PosicaoRodape, 19> kRodapeVostrel{{
    {I::Notas, 39, 19},
    {I::Serie, 39, 56},
    {I::PesoPagina, 39, 73},
    {I::QuantidadePagina, 39, 95},
    {I::PontoEmbarque, 42, 23, k128},
    {I::Remetente, 42, 84, k128},
    {I::Marca, 44, 23, k128},  // "VOSTREL"
    {I::Consignatario, 44, 88, k128},
    {I::EstabelecimentoOrigem, 46, 33, k128},  // "S.I.F.: " and the configured number
    {I::Embarcador, 46, 88, k128},
    {I::Veiculo, 48, 26, k128},
    {I::Destino, 48, 84, k128},
    {I::HoraLacre, 50, 23, k128},
    {I::NumeroLacre, 50, 84, k128},
    {I::Vias, 51, 71},
    {I::Cidade, 54, 66},
    {I::Dia, 54, 97},
    {I::Mes, 54, 107},
    {I::Ano, 54, 127},
}};

// ---- Lasmera and Doravin. Lasmera's city goes to RDprint1.
constexpr std::array<PosicaoRodape, 19> kRodapeLasmera{{
    {I::Notas, 24, 25},
    {I::Serie, 24, 52},
    {I::PesoPagina, 24, 70},
    {I::QuantidadePagina, 24, 90},
    {I::Temperatura, 24, 110},
    {I::PontoEmbarque, 27, 31},
    {I::Remetente, 27, 90},
    {I::Marca, 28, 25},
    {I::Consignatario, 28, 90},
    {I::EstabelecimentoOrigem, 29, 35},
    {I::Embarcador, 29, 90},
    {I::Veiculo, 30, 50},
    {I::Destino, 30, 90},
    {I::HoraLacre, 31, 39},
    {I::NumeroLacre, 31, 90},
    {I::Vias, 32, 80},
    {I::Dia, 35, 88, k16},
    {I::Mes, 35, 99, k16},
    {I::Ano, 35, 126, k16},
}};
constexpr PosicaoRodape kCidadeLasmera{I::Cidade, 35, 33, k16};

constexpr std::array<PosicaoRodape, 18> kRodapeDoravin{{
    {I::Notas, 25, 22},
    {I::Serie, 25, 52},
    {I::PesoPagina, 25, 70},
    {I::QuantidadePagina, 25, 90},
    {I::Temperatura, 25, 110},
    {I::PontoEmbarque, 35, 54, k16},
    {I::Remetente, 27, 90},
    {I::Marca, 28, 25},
    {I::Consignatario, 28, 90},
    {I::EstabelecimentoOrigem, 29, 35},
    {I::Embarcador, 29, 90},
    {I::Veiculo, 30, 50},
    {I::Destino, 30, 90},
    {I::HoraLacre, 31, 35},
    {I::NumeroLacre, 31, 90},
    {I::Dia, 35, 91, k16},
    {I::Mes, 35, 103, k16},
    {I::Ano, 35, 132, k16},
}};

// ---- DoravinKelvo: invoice numbers and series move left under a page the observation closes.
constexpr std::array<PosicaoRodape, 15> kRodapeDoravinKelvo{{
    {I::Notas, 30, 23},
    {I::Serie, 30, 53},
    {I::Temperatura, 30, 108},
    {I::PesoPagina, 30, 66},
    {I::QuantidadePagina, 30, 85},
    {I::Remetente, 32, 88},
    {I::Consignatario, 33, 88},
    {I::Embarcador, 34, 90},
    {I::Veiculo, 35, 50},
    {I::Destino, 35, 88},
    {I::HoraLacre, 36, 35},
    {I::NumeroLacre, 36, 88},
    {I::Dia, 40, 75, k16},
    {I::Mes, 40, 98, k16},
    {I::Ano, 40, 125, k16},
}};
constexpr auto kRodapeDoravinKelvoNaObservacao =
    comColuna(comColuna(kRodapeDoravinKelvo, I::Notas, 27), I::Serie, 50);

// The text to put before the field, then the report column to read. Mirrasco, MirrascoNorte,
// Tolvane and Vostrel share this one, so a change here alters the vehicle on all four forms.
constexpr TextoDeCampo kMeioTransporte{"", "MEIO_TRANSPORTE"};
// The vehicle of Lasmera, Doravin and DoravinKelvo, taken from the plate column instead of the
// transport description.
constexpr TextoDeCampo kPlaca{"", "PLACA_VEICULO"};

}  // namespace

const LayoutGuiaClassica kGuiaMirrasco{
    .nome = "Mirrasco",
    .primeiraLinha = 12,
    .linhasPorPagina = 15,
    .itens = {5, 76, 96, 115},
    .consulta = sqlRelatorioGuiaMirrasco,
    .colunaPreenchimento = 5,
    .observacao = {.metodo = MetodoObservacao::A},
    .rodape = {kRodapeMirrasco},
    .regras = classica({.remetenteMirrasco = true,
                        .veiculo = kMeioTransporte,
                        .dataEmissao = DataSemEdicao::Hoje,
                        .temperatura = Exibicao::Sempre,
                        .horaLacre = Exibicao::Sempre,
                        .larguraQuantidade = 9,
                        .proprias = &kRegrasGuiaMirrasco}),
};

const LayoutGuiaClassica kGuiaMirrascoNorte{
    .nome = "MirrascoNorte",
    .primeiraLinha = 11,
    .linhasPorPagina = 12,
    .itens = {9, 76, 97, 110},
    .colunaPreenchimento = 9,
    .observacao = {.metodo = MetodoObservacao::B,
                   .colunaObs = 9,
                   .fonteObs = k16,
                   .colunaTexto = 9,
                   .fonteTexto = k16,
                   .texto = TextoLinhaMemo::Justificado,
                   .largura = 74,
                   .copiasEnchimento = 584,
                   .linhasMantidas = 8,
                   .enchimentoSemMemo = true},
    .rodape = {.padrao = kRodapeMirrascoNorte, .quebraNosItens = kRodapeMirrascoNorteEntreItens},
    .regras = classica({.cabecalhoComEdicao = false,
                        .desdobramento = false,
                        .veiculo = kMeioTransporte,
                        .dataEmissao = DataSemEdicao::Hoje,
                        .dataDaLinha = DataDaLinha::Hoje,
                        .ano = FormaAno::DoisDigitos,
                        .temperatura = Exibicao::Sempre,
                        .horaLacre = Exibicao::Sempre,
                        .vias = Exibicao::Sempre,
                        .proprias = &kRegrasGuiaMirrascoNorte}),
};

const LayoutGuiaClassica kGuiaTolvane{
    .nome = "Tolvane",
    .primeiraLinha = 12,
    .linhasPorPagina = 15,
    .itens = {5, 76, 96, 115},
    .consulta = sqlRelatorioGuiaTolvane,
    .recarregaClausula = true,
    .paginaPorNota = true,
    .colunaPreenchimento = 5,
    .observacao = {.metodo = MetodoObservacao::B,
                   .colunaObs = 5,
                   .fonteObs = k64,
                   .colunaTexto = 9,
                   .fonteTexto = k16,
                   .texto = TextoLinhaMemo::PecaDoTexto126,
                   .copiasEnchimento = 2016,
                   .linhasMantidas = 10,
                   .enchimentoSemMemo = false},
    .rodape = {.padrao = kRodapeTolvane, .quebraDeNota = kRodapeTolvaneFimDeNota},
    .regras = classica({.cabecalhoComEdicao = false,
                        .remetenteMirrasco = true,
                        .desdobramento = false,
                        .veiculo = kMeioTransporte,
                        .dataEmissao = DataSemEdicao::Hoje,
                        .dataDaLinha = DataDaLinha::Hoje,
                        .temperatura = Exibicao::Sempre,
                        .horaLacre = Exibicao::Sempre,
                        .vias = Exibicao::Sempre,
                        .larguraQuantidade = 9,
                        .proprias = &kRegrasGuiaTolvane}),
};

const LayoutGuiaClassica kGuiaVostrel{
    .nome = "Vostrel",
    .primeiraLinha = 19,
    .linhasPorPagina = 19,
    .itens = {4, 73, 95, 115},
    .colunaQuantidade = "NUMERO_VOLUMES",
    .colunaNatureza = "EMBALAGEM",
    .propriedades = &kPaginaVostrel,
    .estrelasPreenchimento = 78,
    .colunaPreenchimento = 2,
    .observacao = {.metodo = MetodoObservacao::C,
                   .colunaObs = 4,
                   .colunaTexto = 8,
                   .texto = TextoLinhaMemo::Justificado,
                   .largura = 74,
                   .juntaMemoComoDigitado = true,
                   .restauraAparado = true,
                   .restauraNaFalha = true},
    .rodape = {kRodapeVostrel},
    .regras = classica({.desdobramento = false,
                        .veiculo = kMeioTransporte,
                        .dataEmissao = DataSemEdicao::Hoje,
                        .vias = Exibicao::Sempre,
                        .proprias = &kRegrasGuiaVostrel}),
    .limpaDiversos = true,
};

const LayoutGuiaClassica kGuiaLasmera{
    .nome = "Lasmera",
    .primeiraLinha = 14,
    .linhasPorPagina = 10,
    .itens = {6, 70, 90, 110},
    .propriedades = &kPaginaLasmeraDoravin,
    .colunaPreenchimento = 6,
    .observacao = {.metodo = MetodoObservacao::C,
                   .colunaObs = 6,
                   .colunaTexto = 12,
                   .texto = TextoLinhaMemo::Inicio,
                   .largura = 72},
    .rodape = {kRodapeLasmera},
    .regras = classica({.cabecalhoComEdicao = false,
                        .veiculo = kPlaca,
                        .dataEmissao = DataSemEdicao::Hoje,
                        .ano = FormaAno::DoisDigitos,
                        .larguraQuantidade = 9,
                        .proprias = &kRegrasGuiaLasmera}),
    .noRDprint1 = kCidadeLasmera,
};

// Starts one line lower than Lasmera, and so does its block: ten rows from 15 end at 24, the block
// begins at 25. The page properties are shared with Lasmera and DoravinKelvo, so an edit to
// kPaginaLasmeraDoravin reaches three forms.
const LayoutGuiaClassica kGuiaDoravin{
    .nome = "Doravin",
    .primeiraLinha = 15,
    .linhasPorPagina = 10,
    .itens = {6, 70, 90, 110},
    .propriedades = &kPaginaLasmeraDoravin,
    .colunaPreenchimento = 6,
    .observacao = {.metodo = MetodoObservacao::C,
                   .colunaObs = 6,
                   .colunaTexto = 12,
                   .texto = TextoLinhaMemo::Justificado,
                   .largura = 72},
    .rodape = {kRodapeDoravin},
    .regras = classica({.veiculo = kPlaca,
                        .ano = FormaAno::DoisDigitos,
                        .larguraQuantidade = 9,
                        .proprias = &kRegrasGuiaDoravin}),
};

const LayoutGuiaClassica kGuiaDoravinKelvo{
    .nome = "DoravinKelvo",
    .primeiraLinha = 15,
    .linhasPorPagina = 14,
    .itens = {4, 66, 85, 108},
    .propriedades = &kPaginaLasmeraDoravin,
    .colunaPreenchimento = 4,
    .observacao = {.metodo = MetodoObservacao::C,
                   .colunaObs = 4,
                   .fonteObs = k16,
                   .colunaTexto = 10,
                   .fonteTexto = k16,
                   .texto = TextoLinhaMemo::Justificado,
                   .largura = 72,
                   .restauraAparado = true},
    .rodape = {.padrao = kRodapeDoravinKelvo, .quebraNaObservacao = kRodapeDoravinKelvoNaObservacao},
    .regras = classica({.veiculo = kPlaca, .proprias = &kRegrasGuiaDoravinKelvo}),
};

}  // namespace zeldu::printing
