/*
 * Carries out PIX charge, location and payment operations for one title. Those that call the API
 * go through comPSP(), which builds the component and provider, has ConfigurarPSPItau() fill them
 * and then runs the operation's lambda; the lambda fills the endpoint's request, makes the call
 * and copies the answer into a result before both objects are destroyed. falhou() or one of the
 * resultado functions shapes the QR data. RecuperarQrCodeCobranca() and MontarQrCodeLocation()
 * work from stored ids instead and make no call.
 */
#include "REVivavi/pix/UQrCode.h"

#include <QUuid>
#include <type_traits>

#include "REVivavi/pix/PixTextUtils.h"
#include "platform/core/DateSerial.h"
#include "platform/core/Exception.h"

namespace revivavi::pix {
namespace {

constexpr double kBancoServido = 341;

TPixCDAmbienteLoc ambiente(int valor) {
    switch (valor) {
        case 0:
            return TPixCDAmbienteLoc::ambTeste;
        case 1:
            return TPixCDAmbienteLoc::ambProducao;
        case 2:
            return TPixCDAmbienteLoc::ambPreProducao;
    }
    throw EPixException(QStringLiteral("Ambiente inválido: %1").arg(valor));
}

// Every operation that calls the API: a component and a provider of its own, configured; for a bank
// that is not served, the empty result without a call.
template <class R, class Trabalho>
R comPSP(const TConfiguracaoPix& config, R vazio, Trabalho&& trabalho) {
    // Both live on this stack frame, so trabalho must return copies and no reference into either
    // of them.
    TPixCDLoc pix;
    TPixCDPSPItau psp;
    if (!ConfigurarPSPItau(config, pix, psp)) {
        // Decided at compile time, because the bool results have no Falha and this assignment
        // would not compile for them. Bank 1 gives "o PIX é atendido somente para o banco 341, não
        // para o banco 1".
        if constexpr (std::is_same_v<R, TDadosQrCode>)
            vazio.Falha = QStringLiteral("o PIX é atendido somente para o banco %1, não para o banco %2")
                              .arg(kBancoServido)
                              .arg(config.CodigoBanco);
        return vazio;
    }
    return trabalho(pix, psp);
}

// The empty result of a call the PSP refused or the transport could not make.
TDadosQrCode falhou(const TPixCDPSP& psp, const TPixProblema& problema) {
    TDadosQrCode r;
    r.Falha = psp.CausaDoProblema(problema);
    return r;
}

// A blank name leaves the debtor unset, whatever the document holds; a name without a digit in the
// document throws before the charge is sent. Length alone picks the field: up to 11 digits goes to
// cpf, 12 or more to cnpj.
void preencherDevedor(TPixDevedor& devedor, const TCobranca& c) {
    const QString nome = c.CompradorNome.trimmed();
    if (nome.isEmpty()) return;
    devedor.nome = nome;
    const QString documento = ApenasNumeros(c.CompradorDocumento);
    if (documento.isEmpty())
        throw zeldu::Exception(
            QStringLiteral("Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ"));
    (documento.size() <= 11 ? devedor.cpf : devedor.cnpj) = documento;
}

// The dynamic BR Code of a location; a code that cannot be built (no receiver name or city) is left
// empty, so the ids of what was created or read still reach the caller.
QString codigoDinamico(TPixCDLoc& pix, const QString& location, const QString& txid = {}) {
    if (location.trimmed().isEmpty()) return {};
    try {
        return pix.GerarQRCodeDinamico(location, txid);
    } catch (const EPixException&) {
        return {};
    }
}

QString idEmTexto(qint64 id) { return id != 0 ? QString::number(id) : QString(); }

TDadosQrCode resultadoDaCobranca(TPixCDLoc& pix, const TPixCob& cob, const QString& txid) {
    TDadosQrCode r;
    // The nested loc is preferred over the charge's own location. This is set before QrCode, since
    // the fallback below builds the code from r.Location when the answer carried none.
    r.Location = cob.loc.location.isEmpty() ? cob.location : cob.loc.location;
    r.idLocation = idEmTexto(cob.loc.id);
    r.IdTX = txid;
    r.QrCode = cob.pixCopiaECola.trimmed();
    if (r.QrCode.isEmpty()) r.QrCode = codigoDinamico(pix, r.Location);
    return r;
}

TDadosQrCode resultadoDaLocation(TPixCDLoc& pix, const TPixLocCompleta& loc, const QString& copiaECola) {
    TDadosQrCode r;
    r.QrCode = copiaECola.trimmed();
    if (r.QrCode.isEmpty()) r.QrCode = codigoDinamico(pix, loc.location);
    r.idLocation = idEmTexto(loc.id);
    r.Location = loc.location;
    r.IdTX = loc.txid;
    return r;
}

}  // namespace

QString NovoTxId() { return QUuid::createUuid().toString(QUuid::Id128).toUpper(); }

// Receiver data, environment and time-out are set for any bank, so an Ambiente other than 0, 1 or
// 2 throws even where the bank is not served. PixCD is given the address of PSP: keep PSP alive
// while PixCD is in use.
bool ConfigurarPSPItau(const TConfiguracaoPix& Config, TPixCDLoc& PixCD, TPixCDPSPItau& PSP) {
    PixCD.Recebedor().SetNome(Config.RecebedorNome);
    PixCD.Recebedor().SetCEP(Config.RecebedorCEP);
    PixCD.Recebedor().SetCidade(Config.RecebedorCidade);
    PixCD.Recebedor().SetUF(Config.RecebedorUF);
    const bool servido = Config.CodigoBanco == kBancoServido;
    if (servido) {
        PixCD.SetPSP(&PSP);
        PSP.SetChavePIX(Config.ChavePIX);
        PSP.SetClientID(Config.ClientID);
        // The temporary PlainSecret lives until the end of this statement and is then wiped; a
        // reference to str() kept beyond it would dangle.
        PSP.SetClientSecret(Config.ClientSecret.reveal().str());
        PSP.SetArquivoChavePrivada(Config.ArqChavePrivada);
        PSP.SetArquivoCertificado(Config.ArqCertificado);
    }
    PixCD.SetAmbiente(ambiente(Config.Ambiente));
    PixCD.SetTimeOut(Config.TimeOut);
    return servido;
}

TDadosQrCode CriarCobrancaPixImediata(const TConfiguracaoPix& Config, const TCobranca& Cobranca) {
    return comPSP(Config, TDadosQrCode{}, [&](TPixCDLoc& pix, TPixCDPSPItau& psp) {
        TPixEndPointCob& ep = psp.epCob();
        TDadosQrCode r;
        // The status is read only after a successful query. A failed query, an inactive charge, a
        // missing QR_LOCATION or a code that cannot be built leaves r.QrCode empty, and then a new
        // charge is created below.
        if (!Cobranca.QR_TXID.isEmpty() && ep.ConsultarCobrancaImediata(Cobranca.QR_TXID) &&
            ep.CobCompleta().status == TPIXStatusCobranca::stcATIVA)
            r = RecuperarQrCodeCobranca(Config, Cobranca, pix);
        if (!r.QrCode.isEmpty()) return r;

        // The query above cleared the endpoint's charges: the request is filled after it.
        TPixCob& pedido = ep.CobSolicitada();
        pedido.Clear();
        pedido.chave = psp.ChavePIX();
        pedido.calendario.expiracao = Cobranca.TempoExpiracao;
        preencherDevedor(pedido.devedor, Cobranca);
        pedido.valor.original = Cobranca.ValorOriginal;
        pedido.valor.modalidadeAlteracao = Cobranca.AlterarValor;
        const QString txid = NovoTxId();
        if (!ep.CriarCobrancaImediata(txid)) return falhou(psp, ep.Problema());
        return resultadoDaCobranca(pix, ep.CobGerada(), txid);
    });
}

TDadosQrCode CriarCobrancaPixVencimento(const TConfiguracaoPix& Config, const TCobranca& Cobranca) {
    return comPSP(Config, TDadosQrCode{}, [&](TPixCDLoc& pix, TPixCDPSPItau& psp) {
        TPixEndPointCobV& ep = psp.epCobV();
        TPixCob& pedido = ep.CobVSolicitada();
        pedido.Clear();
        // Serial 45658.75 is 2025-01-01 at 18:00; date() keeps the day alone.
        const QDate vencimento = zeldu::fromDateSerial(Cobranca.Vencimento).date();
        pedido.chave = psp.ChavePIX();
        pedido.calendario.dataDeVencimento = vencimento;
        pedido.calendario.validadeAposVencimento = Cobranca.DiasPagarAposVenc;
        preencherDevedor(pedido.devedor, Cobranca);
        TPixValor& valor = pedido.valor;
        valor.original = Cobranca.ValorOriginal;
        // Only the low byte of a modality counts, as in the standard's one-byte codes.
        valor.multa = {Cobranca.MultaModaliade & 0xFF, Cobranca.MultaValorPerc};
        valor.juros = {Cobranca.JurosModaliade & 0xFF, Cobranca.JurosValorPerc};
        // Codes 1 and 2 carry a list of dates with values, here one entry dated at the due date;
        // other codes carry a single value. DescontoModaliade 258 counts as 2, since 258 & 0xFF is
        // 2.
        valor.desconto.modalidade = Cobranca.DescontoModaliade & 0xFF;
        if (valor.desconto.modalidade == 1 || valor.desconto.modalidade == 2)
            valor.desconto.descontoDataFixa.append({vencimento, Cobranca.DescontoValorPerc});
        else
            valor.desconto.valorPerc = Cobranca.DescontoValorPerc;
        const QString txid = NovoTxId();
        if (!ep.CriarCobranca(txid)) return falhou(psp, ep.Problema());
        return resultadoDaCobranca(pix, ep.CobVGerada(), txid);
    });
}

bool CancelarCobrancaPixVencimento(const TConfiguracaoPix& Config, const TCobranca& Cobranca) {
    // Returned before the bank is looked at, so true may mean that no call was made; with a
    // QR_TXID and a bank not served the answer is false.
    if (Cobranca.QR_TXID.isEmpty()) return true;
    return comPSP(Config, false, [&](TPixCDLoc&, TPixCDPSPItau& psp) {
        TPixEndPointCobV& ep = psp.epCobV();
        ep.CobVRevisada().Clear();
        ep.CobVRevisada().status = TPIXStatusCobranca::stcREMOVIDA_PELO_USUARIO_RECEBEDOR;
        return ep.RevisarCobranca(Cobranca.QR_TXID);
    });
}

bool ConsultarPagamentoPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca,
                           TDadosPagamento& Pagamento, TPixCob& CobCompleta) {
    // This return, and the false for a bank not served, leave Pagamento and CobCompleta as the
    // caller passed them.
    if (Cobranca.QR_TXID.isEmpty()) return true;
    return comPSP(Config, false, [&](TPixCDLoc&, TPixCDPSPItau& psp) {
        TPixEndPointCob& ep = psp.epCob();
        const bool ok = ep.ConsultarCobrancaImediata(Cobranca.QR_TXID, 0);
        const TPixCob& cob = ep.CobCompleta();
        // Overwritten even when the query failed, so no payment data from an earlier call
        // survives; the returned ok tells whether the query succeeded.
        Pagamento = TDadosPagamento();
        Pagamento.Status = cob.status;
        Pagamento.Retorno = cob.AsJSON();
        CobCompleta = cob;
        // Both tests matter: first() needs a non-empty list, and a charge not concluded keeps
        // amount 0 and an empty endToEndId. Of several payments the first alone is reported.
        if (cob.status == TPIXStatusCobranca::stcCONCLUIDA && !cob.pix.isEmpty()) {
            const TPixPagamento& pago = cob.pix.first();
            Pagamento.Valor = pago.valor;
            Pagamento.endToEndId = pago.endToEndId;
            Pagamento.DataHora = pago.horario;
        }
        return ok;
    });
}

TDadosQrCode CriarLocationPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca) {
    return comPSP(Config, TDadosQrCode{}, [&](TPixCDLoc& pix, TPixCDPSPItau& psp) {
        TPixEndPointLoc& ep = psp.epLoc();
        ep.LocSolicitada().Clear();
        if (!ep.CriarLocation(NovoTxId())) return falhou(psp, ep.Problema());
        return resultadoDaLocation(pix, ep.LocCompleta(), ep.CopiaECola());
    });
}

TDadosQrCode ConsultarLocationPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca) {
    return comPSP(Config, TDadosQrCode{}, [&](TPixCDLoc& pix, TPixCDPSPItau& psp) {
        TPixEndPointLoc& ep = psp.epLoc();
        ep.LocSolicitada().Clear();
        if (Cobranca.QR_IDLOCATION.isEmpty()) {
            TDadosQrCode r;
            r.Falha = QStringLiteral("nenhuma location informada");
            return r;
        }
        if (!ep.ConsultarLocation(Cobranca.QR_IDLOCATION)) return falhou(psp, ep.Problema());
        return resultadoDaLocation(pix, ep.LocCompleta(), QString());
    });
}

// Receiver data comes from PixCD, which the caller must have configured. Once past the first check
// the ids are returned even when the code is empty, so QrCode is the field to test.
TDadosQrCode RecuperarQrCodeCobranca(const TConfiguracaoPix&, const TCobranca& Cobranca, TPixCDLoc& PixCD) {
    if (Cobranca.QR_TXID.isEmpty() || Cobranca.QR_LOCATION.isEmpty()) return {};
    TDadosQrCode r;
    r.Location = Cobranca.QR_LOCATION;
    r.idLocation = Cobranca.QR_IDLOCATION;
    r.IdTX = Cobranca.QR_TXID;
    r.QrCode = codigoDinamico(PixCD, Cobranca.QR_LOCATION, Cobranca.QR_TXID);
    return r;
}

// Needs both location fields but no QR_TXID, and works for any bank, since ConfigurarPSPItau() is
// not involved.
TDadosQrCode MontarQrCodeLocation(const TConfiguracaoPix& Config, const TCobranca& Cobranca) {
    if (Cobranca.QR_IDLOCATION.isEmpty() || Cobranca.QR_LOCATION.isEmpty()) return {};
    TDadosQrCode r;
    r.Location = Cobranca.QR_LOCATION;
    r.idLocation = Cobranca.QR_IDLOCATION;
    r.IdTX = Cobranca.QR_TXID;
    try {
        r.QrCode = GerarBRCodeDinamico(
            BRCodeCampos{Config.RecebedorNome, Config.RecebedorCidade, Config.RecebedorCEP, 0}, r.Location);
    } catch (const EPixException&) {
        r.QrCode.clear();  // no receiver name or city: a code readers would refuse is not made
    }
    return r;
}

}  // namespace revivavi::pix
