/*
 * Gives the engine's enumeration values the names used in the titles' JSON, and finds the position
 * of a name read from it. Each table is indexed by the enumerator's value, so the writer in
 * TitulosJson.cpp picks a name with a plain subscript and its reader casts the position from
 * ValorDoNome back to the enumeration. The public spans are views over the private tables, not
 * copies. A table and its enumeration must therefore change together and in the same order.
 */
#include "NomesEnumeracoes.h"

#include <iterator>

namespace zeldu::titulosjson {
namespace {

using namespace revivavi;

// In the order of the enumeration; the static_asserts keep each list as long as its enumeration.
constexpr const char* kOcorrencias[] = {
    "toRemessaRegistrar",
    "toRemessaBaixar",
    "toRemessaDebitarEmConta",
    "toRemessaConcederAbatimento",
    "toRemessaCancelarAbatimento",
    "toRemessaConcederDesconto",
    "toRemessaCancelarDesconto",
    "toRemessaAlterarVencimento",
    "toRemessaProtestar",
    "toRemessaCancelarInstrucaoProtesto",
    "toRemessaDispensarJuros",
    "toRemessaAlterarNomeEnderecoSacado",
    "toRemessaAlterarNumeroControle",
    "toRemessaOutrasOcorrencias",
    "toRetornoRegistroConfirmado",
    "toRetornoRegistroRecusado",
    "toRetornoComandoRecusado",
    "toRetornoLiquidado",
    "toRetornoLiquidadoEmCartorio",
    "toRetornoLiquidadoParcialmente",
    "toRetornoLiquidadoSaldoRestante",
    "toRetornoLiquidadoSemRegistro",
    "toRetornoLiquidadoPorConta",
    "toRetornoBaixaSolicitada",
    "toRetornoBaixado",
    "toRetornoBaixadoPorDevolucao",
    "toRetornoBaixadoFrancoPagamento",
    "toRetornoBaixaPorProtesto",
    "toRetornoRecebimentoInstrucaoBaixar",
    "toRetornoBaixaOuLiquidacaoEstornada",
    "toRetornoTituloEmSer",
    "toRetornoRecebimentoInstrucaoConcederAbatimento",
    "toRetornoAbatimentoConcedido",
    "toRetornoRecebimentoInstrucaoCancelarAbatimento",
    "toRetornoAbatimentoCancelado",
    "toRetornoRecebimentoInstrucaoConcederDesconto",
    "toRetornoDescontoConcedido",
    "toRetornoRecebimentoInstrucaoCancelarDesconto",
    "toRetornoDescontoCancelado",
    "toRetornoRecebimentoInstrucaoAlterarDados",
    "toRetornoDadosAlterados",
    "toRetornoRecebimentoInstrucaoAlterarVencimento",
    "toRetornoVencimentoAlterado",
    "toRetornoAlteracaoDadosNovaEntrada",
    "toRetornoAlteracaoDadosBaixa",
    "toRetornoRecebimentoInstrucaoProtestar",
    "toRetornoProtestado",
    "toRetornoRecebimentoInstrucaoSustarProtesto",
    "toRetornoProtestoSustado",
    "toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente",
    "toRetornoDebitoEmConta",
    "toRetornoRecebimentoInstrucaoAlterarNomeSacado",
    "toRetornoNomeSacadoAlterado",
    "toRetornoRecebimentoInstrucaoAlterarEnderecoSacado",
    "toRetornoEnderecoSacadoAlterado",
    "toRetornoEncaminhadoACartorio",
    "toRetornoRetiradoDeCartorio",
    "toRetornoRecebimentoInstrucaoDispensarJuros",
    "toRetornoJurosDispensados",
    "toRetornoManutencaoTituloVencido",
    "toRetornoRecebimentoInstrucaoAlterarTipoCobranca",
    "toRetornoTipoCobrancaAlterado",
    "toRetornoDespesasProtesto",
    "toRetornoDespesasSustacaoProtesto",
    "toRetornoDebitoCustasAntecipadas",
    "toRetornoCustasCartorioDistribuidor",
    "toRetornoCustasEdital",
    "toRetornoProtestoOuSustacaoEstornado",
    "toRetornoDebitoTarifas",
    "toRetornoAcertoDepositaria",
    "toRetornoOutrasOcorrencias",
};
// Only the length is checked, measured from the enumerator named here. Two names swapped still
// compile, and the JSON would then read and write one event as another; an enumerator added after
// this one goes unnoticed until the assert names the new last one.
static_assert(std::size(kOcorrencias) == toRetornoOutrasOcorrencias + 1);

// The names are matched letter by letter, odd spellings included. Changing one here makes the
// reader refuse documents that carry the former spelling.
constexpr const char* kEspecies[] = {
    "edAluguel",
    "edApoliceSeguro",
    "edCheque",
    "edContrato",
    "edContribuicaoConfederativa",
    "edCosseguros",
    "edDividaAtivaEstado",
    "edDividaAtivaMunicipio",
    "edDividaAtivaUniao",
    "edDuplicataMercantil",
    "edDuplicataMercantialIndicacao",
    "edDuplicataRural",
    "edDuplicataServico",
    "edDuplicataServicoIndicacao",
    "edFatura",
    "edLetraCambio",
    "edMensalidadeEscolar",
    "edNotaCreditoComercial",
    "edNotaCreditoExportacao",
    "edNotaCreditoIndustrial",
    "edNotaCreditoRural",
    "edNotaDebito",
    "edNotaPromissoria",
    "edNotaPromissoriaRural",
    "edNotaSeguro",
    "edOutros",
    "edParcelaConsorcio",
    "edRecibo",
    "edTriplicataMercantil",
    "edTriplicataServico",
    "edWarrant",
};
// The table has 31 names, so edWarrant must have the value 30.
static_assert(std::size(kEspecies) == edWarrant + 1);

constexpr const char* kInscricoes[] = {"tiPessoaFisica", "tiPessoaJuridica", "tiOutro"};
static_assert(std::size(kInscricoes) == tiOutro + 1);
// In these pairs the first name has position 0, so "adSim" is 0 and "adNao" is 1, the reverse of a
// bool's order.
constexpr const char* kAceites[] = {"adSim", "adNao"};
static_assert(std::size(kAceites) == adNao + 1);
constexpr const char* kComprovantes[] = {"aSim", "aNao"};
static_assert(std::size(kComprovantes) == aNao + 1);
constexpr const char* kFichas[] = {"tSim", "tNao"};
static_assert(std::size(kFichas) == tNao + 1);
constexpr const char* kEmissoes[] = {"ebBancoEmite", "ebClienteEmite", "ebBancoReemite", "ebBancoNaoReemite"};
static_assert(std::size(kEmissoes) == ebBancoNaoReemite + 1);
constexpr const char* kMovimentos[] = {"tmRemessa", "tmRetorno", "tmRemessaTeste", "tmRetornoTeste", "tmOutro"};
static_assert(std::size(kMovimentos) == tmOutro + 1);

}  // namespace

// A const at namespace scope is private to its source file unless declared extern first, so the
// header's declarations are what let other files link to these spans. The tables are static, so a
// copied span, as the key tables in TitulosJson.cpp keep, stays valid for the whole run.
const std::span<const char* const> kNomesTipoOcorrencia = kOcorrencias;
const std::span<const char* const> kNomesEspecieDocumento = kEspecies;
const std::span<const char* const> kNomesTipoInscricao = kInscricoes;
const std::span<const char* const> kNomesAceiteDocumento = kAceites;
const std::span<const char* const> kNomesImprimeComprovanteEntrega = kComprovantes;
const std::span<const char* const> kNomesImprimeFichaRegistro = kFichas;
const std::span<const char* const> kNomesEmissaoBoleto = kEmissoes;
const std::span<const char* const> kNomesTipoMovimento = kMovimentos;

// Searches from the start and compares whole contents, with case: "tiOutro" in kNomesTipoInscricao
// gives 2, while "tioutro" or "tiOutro " gives none. An empty list gives none too.
std::optional<int> ValorDoNome(std::span<const char* const> nomes, std::string_view nome) {
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (nome == nomes[i]) return int(i);
    }
    // None is kept apart from 0, which is the valid position of the first name; the JSON reader
    // turns none into an error at that key.
    return std::nullopt;
}

}  // namespace zeldu::titulosjson
