/*
 * Supplies the small value kinds that the payee, title and PIX records are built from. ShortText
 * cuts a text on the way in, by construction or by assignment, so code that reads one can count on
 * its length limit. It converts from and to QString implicitly, which lets a state or postal code
 * be used like an ordinary text field. The enumerations are unscoped with one-byte storage: their
 * values sit directly in the namespace, told apart by prefix, and turn into integers without a
 * cast.
 */
#pragma once
// The enumerations and value kinds shared by titles, file sets, bank rules and slip forms.
#include <QString>
#include <cstdint>

namespace revivavi {

// Days since 1899-12-30 with the time as the fraction; 0 means "no date".
using TDateTime = double;

// A text of fixed capacity that keeps only its first N characters: the state has two places and the
// postal code eight, wherever a title is stored or printed.
template <int N>
class ShortText {
  public:
    ShortText() = default;
    // A text shorter than N is kept whole, without padding. Punctuation takes up places too: a
    // TCEP given "01310-100" keeps "01310-10" and loses the last digit, so the hyphen has to go
    // before the value is stored.
    ShortText(const QString& text) : text_(text.left(N)) {}
    // Decodes before cutting, so N counts UTF-16 units and not bytes: an accented letter that
    // takes two bytes in UTF-8 uses one place.
    ShortText(const char* text) : ShortText(QString::fromUtf8(text)) {}
    // Cuts here as well, because an assignment does not pass through the constructor above. Any
    // further way of setting text_ has to keep the same limit.
    ShortText& operator=(const QString& text) {
        text_ = text.left(N);
        return *this;
    }
    // Assigning a literal needs this exact match. Without it the literal could turn into either a
    // QString or a ShortText, and the compiler would reject the assignment as ambiguous.
    ShortText& operator=(const char* text) { return *this = QString::fromUtf8(text); }
    // Hands out a reference to the member, valid only while this object lives. Copy the text when
    // the ShortText is a temporary.
    operator const QString&() const { return text_; }
    const QString& Text() const { return text_; }
    // Compares what was kept, not what was given: a TEstado made from "SPX" equals one made from
    // "SP".
    bool operator==(const ShortText&) const = default;

  private:
    QString text_;
};

using TEstado = ShortText<2>;
using TCEP = ShortText<8>;

enum TTipoInscricao : std::uint8_t { tiPessoaFisica, tiPessoaJuridica, tiOutro };
// Here and in the next two enumerations yes is 0 and no is 1. A plain truth test therefore reads
// backwards, and a zero-initialized value means yes; compare with the named value.
enum TAceiteDocumento : std::uint8_t { adSim, adNao };
enum TImprimeComprovanteEntrega : std::uint8_t { aSim, aNao };
enum TImprimeFichaRegistro : std::uint8_t { tSim, tNao };
enum TEmissaoBoleto : std::uint8_t { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum TLayoutArquivo : std::uint8_t { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento : std::uint8_t { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

// The values run from 0 to 30 by position. One inserted in the middle renumbers those after it,
// which matters to any code that keeps the number or indexes a table with it.
enum TEspecieDocumento : std::uint8_t {
    edAluguel,
    edApoliceSeguro,
    edCheque,
    edContrato,
    edContribuicaoConfederativa,
    edCosseguros,
    edDividaAtivaEstado,
    edDividaAtivaMunicipio,
    edDividaAtivaUniao,
    edDuplicataMercantil,
    edDuplicataMercantialIndicacao,
    edDuplicataRural,
    edDuplicataServico,
    edDuplicataServicoIndicacao,
    edFatura,
    edLetraCambio,
    edMensalidadeEscolar,
    edNotaCreditoComercial,
    edNotaCreditoExportacao,
    edNotaCreditoIndustrial,
    edNotaCreditoRural,
    edNotaDebito,
    edNotaPromissoria,
    edNotaPromissoriaRural,
    edNotaSeguro,
    edOutros,
    edParcelaConsorcio,
    edRecibo,
    edTriplicataMercantil,
    edTriplicataServico,
    edWarrant,
};

// The first 14 values are remittance commands, the rest return events.
enum TTipoOcorrencia : std::uint8_t {
    toRemessaRegistrar,
    toRemessaBaixar,
    toRemessaDebitarEmConta,
    toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento,
    toRemessaConcederDesconto,
    toRemessaCancelarDesconto,
    toRemessaAlterarVencimento,
    toRemessaProtestar,
    toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado,
    toRemessaAlterarNumeroControle,
    // Value 13, the last remittance command. A new command placed after it, or a return event
    // placed before it, moves the boundary between the two groups.
    toRemessaOutrasOcorrencias,
    toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado,
    toRetornoComandoRecusado,
    toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio,
    toRetornoLiquidadoParcialmente,
    toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro,
    toRetornoLiquidadoPorConta,
    toRetornoBaixaSolicitada,
    toRetornoBaixado,
    toRetornoBaixadoPorDevolucao,
    toRetornoBaixadoFrancoPagamento,
    toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar,
    toRetornoBaixaOuLiquidacaoEstornada,
    toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento,
    toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento,
    toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto,
    toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto,
    toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados,
    toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento,
    toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada,
    toRetornoAlteracaoDadosBaixa,
    toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado,
    toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado,
    toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
    toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio,
    toRetornoRetiradoDeCartorio,
    toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados,
    toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto,
    toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor,
    toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas,
    toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias,
};

}  // namespace revivavi
