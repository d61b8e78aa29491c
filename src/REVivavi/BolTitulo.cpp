#include "REVivavi/BolTitulo.h"

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolCodigoBarra.h"

namespace revivavi {

TBolTitulo::TBolTitulo()
    : LocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO")),
      cedente_(std::make_unique<TBolCedente>()),
      sacado_(std::make_unique<TBolPessoa>()),
      sacadoAvalista_(std::make_unique<TBolPessoa>()),
      emissaoQrCode_(std::make_unique<TEmissaoQrCode>()),
      qrCodePix_(std::make_unique<TQrCodePIX>()) {}

TBolTitulo::~TBolTitulo() = default;

void TBolTitulo::Assign(const TBolTitulo& ATitulo) {
    if (&ATitulo == this) return;
    OcorrenciaOriginal = ATitulo.OcorrenciaOriginal;
    TipoOcorrencia = ATitulo.TipoOcorrencia;
    MotivoRejeicaoComando = ATitulo.MotivoRejeicaoComando;
    cedente_->Assign(*ATitulo.cedente_);
    sacado_->Assign(*ATitulo.sacado_);
    sacadoAvalista_->Assign(*ATitulo.sacadoAvalista_);
    LocalPagamento = ATitulo.LocalPagamento;
    SeuNumero = ATitulo.SeuNumero;
    NossoNumero = ATitulo.NossoNumero;
    NumeroDocumento = ATitulo.NumeroDocumento;
    Carteira = ATitulo.Carteira;
    AceiteDocumento = ATitulo.AceiteDocumento;
    ImprimeComprovanteEntrega = ATitulo.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = ATitulo.ImprimeFichaRegistro;
    EspecieDocumento = ATitulo.EspecieDocumento;
    DataProcessamento = ATitulo.DataProcessamento;
    DataDocumento = ATitulo.DataDocumento;
    DataVencimento = ATitulo.DataVencimento;
    DataOcorrencia = ATitulo.DataOcorrencia;
    DataCredito = ATitulo.DataCredito;
    DataAbatimento = ATitulo.DataAbatimento;
    DataDesconto = ATitulo.DataDesconto;
    DataMoraJuros = ATitulo.DataMoraJuros;
    DataProtesto = ATitulo.DataProtesto;
    DataBaixa = ATitulo.DataBaixa;
    ValorDocumento = ATitulo.ValorDocumento;
    ValorDespesaCobranca = ATitulo.ValorDespesaCobranca;
    ValorAbatimento = ATitulo.ValorAbatimento;
    ValorDesconto = ATitulo.ValorDesconto;
    ValorMoraJuros = ATitulo.ValorMoraJuros;
    ValorIOF = ATitulo.ValorIOF;
    ValorOutrasDespesas = ATitulo.ValorOutrasDespesas;
    ValorOutrosCreditos = ATitulo.ValorOutrosCreditos;
    Instrucoes = ATitulo.Instrucoes;
    EmissaoBoleto = ATitulo.EmissaoBoleto;
    DescontoAbatimento = ATitulo.DescontoAbatimento;
    ValorCobrado = ATitulo.ValorCobrado;
    Parcela = ATitulo.Parcela;
    TipoIdentificadorBoleto = ATitulo.TipoIdentificadorBoleto;
    CobrancaRegistrada = ATitulo.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = ATitulo.GeraObsevacaoPadraoVariaveis;
    DataJuliana = ATitulo.DataJuliana;
    ChaveASBACE = ATitulo.ChaveASBACE;
    TipoImpressaoBoleto = ATitulo.TipoImpressaoBoleto;
    *emissaoQrCode_ = *ATitulo.emissaoQrCode_;
    *qrCodePix_ = *ATitulo.qrCodePix_;
}

std::unique_ptr<TBolCobCodBar> TBolTitulo::CodigoBarra() { return MontarCodigoBarra(*this); }

QString TBolTitulo::CalcularDigitoNossoNumero() const {
    return PluginDoTitulo(*this, QStringLiteral("Os boletos para o banco %1 não estão disponíveis"))
        .CalcularDigitoNossoNumero(*this);
}

}  // namespace revivavi
