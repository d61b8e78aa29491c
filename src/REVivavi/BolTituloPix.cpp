// The PIX operations of a title: the two records are built from what the caller stored in
// EmissaoQrCode, before any field of the title changes, and the answer goes into QRCodePix.
#include "REVivavi/BolTitulo.h"
#include "REVivavi/pix/UQrCode.h"
#include "platform/core/FormatSettings.h"

namespace revivavi {
namespace {

enum class Tipo { Imediata, Vencimento };

struct Registros {
    pix::TConfiguracaoPix config;
    pix::TCobranca cobranca;
};

Registros montarRegistros(const TEmissaoQrCode& e, Tipo tipo) {
    Registros r;
    r.config = ConfiguracaoPix(e);
    pix::TCobranca& b = r.cobranca;
    b.CompradorDocumento = e.CompradorDocumento;
    b.CompradorNome = e.CompradorNome;
    b.Vencimento = e.Vencimento;
    b.DiasPagarAposVenc = e.DiasPagarAposVenc;
    b.ValorOriginal = e.ValorOriginal.Raw();
    b.MultaModaliade = e.MultaModaliade;
    b.MultaValorPerc = pix::CurrencyFromDouble(e.MultaValorPerc);
    b.JurosModaliade = e.JurosModaliade;
    b.JurosValorPerc = pix::CurrencyFromDouble(e.JurosValorPerc);
    b.DescontoModaliade = e.DescontoModaliade;
    b.DescontoValorPerc = pix::CurrencyFromDouble(e.DescontoValorPerc);
    b.QR_TXID = e.TXID;
    if (tipo == Tipo::Imediata) {  // the due-date operations read none of these
        b.TempoExpiracao = e.TempoExpiracao;
        b.AlterarValor = e.AlterarValor;
        b.QR_IDLOCATION = e.idLocation;
        b.QR_LOCATION = e.Location;
    }
    return r;
}

void copiar(TQrCodePIX& destino, const pix::TDadosQrCode& origem) {
    destino.QrCode = origem.QrCode;
    destino.idLocation = origem.idLocation;
    destino.Location = origem.Location;
    destino.IdTX = origem.IdTX;
    destino.Falha = origem.Falha;
}

// What an earlier call left goes before a new one asks: its code and the reason it failed.
void limpar(TQrCodePIX& qr) {
    qr.QrCode.clear();
    qr.Falha.clear();
}

}  // namespace

pix::TConfiguracaoPix ConfiguracaoPix(const TEmissaoQrCode& e) {
    pix::TConfiguracaoPix c;
    c.ChavePIX = e.ChavePIX;
    c.RecebedorNome = e.RecebedorNome;
    c.RecebedorCEP = e.RecebedorCEP;
    c.RecebedorCidade = e.RecebedorCidade;
    c.RecebedorUF = e.RecebedorUF;
    c.Ambiente = e.Ambiente;
    c.TimeOut = e.TimeOut;
    c.CodigoBanco = e.CodigoBanco;
    c.ClientID = e.ClientID;
    c.ClientSecret = e.ClientSecret;
    c.ArqChavePrivada = e.ArqChavePrivada;
    c.ArqCertificado = e.ArqCertificado;
    return c;
}

TQrCodePIX& TBolTitulo::GerarCobrancaImediataPix() {
    TQrCodePIX& qr = QRCodePix();
    if (EmissaoQrCode().Gerar != 1) return qr = TQrCodePIX();
    const Registros r = montarRegistros(EmissaoQrCode(), Tipo::Imediata);
    limpar(qr);
    EmissaoQrCode().TXID.clear();
    copiar(qr, pix::CriarCobrancaPixImediata(r.config, r.cobranca));
    return qr;
}

TQrCodePIX& TBolTitulo::GerarCobrancaPix() {
    TQrCodePIX& qr = QRCodePix();
    if (EmissaoQrCode().Gerar != 1) return qr = TQrCodePIX();
    const Registros r = montarRegistros(EmissaoQrCode(), Tipo::Vencimento);
    // The old charge is about to be cancelled: its code must not outlive a failure to create the new.
    limpar(qr);
    if (!EmissaoQrCode().TXID.isEmpty()) {
        try {
            pix::CancelarCobrancaPixVencimento(r.config, r.cobranca);
        } catch (const std::exception&) {
            // The old charge stays as it was; the title gets its new charge all the same.
        }
    }
    EmissaoQrCode().TXID.clear();
    copiar(qr, pix::CriarCobrancaPixVencimento(r.config, r.cobranca));
    return qr;
}

TQrCodePIX& TBolTitulo::GerarLocationPix() {
    TQrCodePIX& qr = QRCodePix();
    if (EmissaoQrCode().Gerar != 1) return qr = TQrCodePIX();
    const Registros r = montarRegistros(EmissaoQrCode(), Tipo::Imediata);
    limpar(qr);
    qr.IdTX = EmissaoQrCode().TXID;
    if (EmissaoQrCode().idLocation.trimmed().isEmpty()) {
        EmissaoQrCode().TXID.clear();
        copiar(qr, pix::CriarLocationPix(r.config, r.cobranca));
        return qr;
    }
    const pix::TDadosQrCode d = pix::MontarQrCodeLocation(r.config, r.cobranca);
    qr.QrCode = d.QrCode;
    qr.idLocation = d.idLocation;
    qr.Location = d.Location;
    if (!d.IdTX.trimmed().isEmpty()) qr.IdTX = d.IdTX;
    return qr;
}

TQrCodePIX& TBolTitulo::ConsultarLocation() {
    TQrCodePIX& qr = QRCodePix();
    if (EmissaoQrCode().Gerar != 1) return qr;
    try {
        const Registros r = montarRegistros(EmissaoQrCode(), Tipo::Imediata);
        limpar(qr);
        if (zeldu::StrToFloat(EmissaoQrCode().idLocation) > 0) {
            EmissaoQrCode().TXID.clear();
            copiar(qr, pix::ConsultarLocationPix(r.config, r.cobranca));
        }
    } catch (const std::exception&) {
        // A reading that fails (no location id included) leaves the answer as it stands.
    }
    return qr;
}

std::unique_ptr<TConsultaImediata> TBolTitulo::ConsultarCobrancaImediataTXId() {
    auto resultado = std::make_unique<TConsultaImediata>();
    if (EmissaoQrCode().Gerar != 1) return resultado;
    TQrCodePIX& qr = QRCodePix();
    try {
        Registros r = montarRegistros(EmissaoQrCode(), Tipo::Imediata);
        limpar(qr);
        QString txidDaLocation;
        if (zeldu::StrToFloat(EmissaoQrCode().idLocation) > 0) {
            EmissaoQrCode().TXID.clear();
            const pix::TDadosQrCode d = pix::ConsultarLocationPix(r.config, r.cobranca);
            copiar(qr, d);
            txidDaLocation = d.IdTX;
        }
        resultado->QrCodePIX = qr;
        resultado->ConsultaJson = txidDaLocation;
        if (!qr.IdTX.isEmpty()) {
            r.cobranca.QR_TXID = qr.IdTX;
            EmissaoQrCode().TXID = qr.IdTX;
            TPagamentoPix pagamento;
            pix::ConsultarPagamentoPix(r.config, r.cobranca, pagamento, resultado->CobCompleta);
            resultado->RetornoJson = QString::fromUtf8(resultado->CobCompleta.AsJSON());
            resultado->DadosPagamento = pagamento;
        }
    } catch (const std::exception&) {
        // The caller gets what was read before the failure.
    }
    return resultado;
}

}  // namespace revivavi
