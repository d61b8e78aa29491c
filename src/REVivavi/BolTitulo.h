#pragma once
// One bank slip: payee, payer, guarantor, numbers, dates, values, instructions and PIX data. The
// bank's rules (check digit, free field, slip boxes) are looked up by the payee account's bank code.
#include <QString>
#include <QStringList>
#include <memory>

#include "REVivavi/BolCodigoBarra.h"
#include "REVivavi/BolPessoa.h"
#include "REVivavi/BolPix.h"
#include "REVivavi/BolTipos.h"
#include "REVivavi/Currency.h"
#include "REVivavi/ParteOpcional.h"

namespace revivavi {

// The values of a title. They live in one block so that copying a title (Assign) and comparing two
// take every one of them, including any added later.
struct DadosTitulo {
    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    QString SeuNumero;
    QString NossoNumero;
    QString NumeroDocumento;
    QString Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    TDateTime DataProcessamento = 0;
    TDateTime DataDocumento = 0;
    TDateTime DataVencimento = 0;
    TDateTime DataOcorrencia = 0;
    TDateTime DataCredito = 0;
    TDateTime DataAbatimento = 0;
    TDateTime DataDesconto = 0;
    TDateTime DataMoraJuros = 0;
    TDateTime DataProtesto = 0;
    TDateTime DataBaixa = 0;
    Currency ValorDocumento;
    Currency ValorDespesaCobranca;
    Currency ValorAbatimento;
    Currency ValorDesconto;
    Currency ValorMoraJuros;
    Currency ValorIOF;
    Currency ValorOutrasDespesas;
    Currency ValorOutrosCreditos;
    QStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    Currency DescontoAbatimento;
    Currency ValorCobrado;
    QString Parcela;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;
    QString DataJuliana;
    QString ChaveASBACE;  // set by CodigoBarra for bank 021
    int GeraObsevacaoPadraoVariaveis = 0;
    int TipoImpressaoBoleto = 0;

    bool operator==(const DadosTitulo&) const = default;
};

class TBolTitulo : public DadosTitulo {
  public:
    TBolTitulo();
    virtual ~TBolTitulo();
    TBolTitulo(const TBolTitulo&) = delete;
    TBolTitulo& operator=(const TBolTitulo&) = delete;

    // Copies every member, the owned objects by their own Assign.
    void Assign(const TBolTitulo& ATitulo);
    // Every member equal, the owned objects compared by their contents.
    bool operator==(const TBolTitulo& outro) const;

    TBolCedente& Cedente() { return *cedente_; }
    const TBolCedente& Cedente() const { return *cedente_; }
    TBolPessoa& Sacado() { return *sacado_; }
    const TBolPessoa& Sacado() const { return *sacado_; }
    // The guarantor and the PIX parts are created when first written; a title never given them (every
    // title of a return) reads empty values.
    TBolPessoa& SacadoAvalista() { return sacadoAvalista_.Escrever(); }
    const TBolPessoa& SacadoAvalista() const { return sacadoAvalista_.Ler(); }
    TEmissaoQrCode& EmissaoQrCode() { return emissaoQrCode_.Escrever(); }
    const TEmissaoQrCode& EmissaoQrCode() const { return emissaoQrCode_.Ler(); }
    TQrCodePIX& QRCodePix() { return qrCodePix_.Escrever(); }
    const TQrCodePIX& QRCodePix() const { return qrCodePix_.Ler(); }
    void setQRCodePix(const TQrCodePIX& value) { QRCodePix() = value; }

    // A new bar-code object for the title's current values; sets ChaveASBACE.
    std::unique_ptr<TBolCobCodBar> CodigoBarra();
    QString CalcularDigitoNossoNumero() const;
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }

    // The title's PIX charge at the bank. The four that return TQrCodePIX return the title's own
    // QRCodePix. Creating a charge or a location clears TXID of EmissaoQrCode: the new transaction id
    // is in QRCodePix for the caller to store.
    TQrCodePIX& GerarCobrancaImediataPix();
    TQrCodePIX& GerarCobrancaPix();
    TQrCodePIX& GerarLocationPix();
    // Never raises: a failure leaves QRCodePix as it stands.
    TQrCodePIX& ConsultarLocation();
    // Never raises: the result holds what was read before a failure.
    std::unique_ptr<TConsultaImediata> ConsultarCobrancaImediataTXId();

  private:
    std::unique_ptr<TBolCedente> cedente_;
    std::unique_ptr<TBolPessoa> sacado_;
    ParteOpcional<TBolPessoa> sacadoAvalista_;
    ParteOpcional<TEmissaoQrCode> emissaoQrCode_;
    ParteOpcional<TQrCodePIX> qrCodePix_;
};

}  // namespace revivavi
