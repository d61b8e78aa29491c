#pragma once
// The charge endpoints of the PIX API: immediate charges at /cob and due-date charges at /cobv. Each
// creates (PUT /{kind}/{txid}, answer 201), revises (PATCH, 200), reads (GET /{kind}/{txid}, 200) and
// lists (GET /{kind}?inicio=...&fim=..., 200). Any other answer is a failure whose problem report
// stays in Problema.
#include <QString>
#include <functional>

#include "REVivavi/pix/PixEndPointLoc.h"
#include "REVivavi/pix/PixSchemasCob.h"

namespace revivavi::pix {

class TPixEndPointCobranca : public TPixEndPoint {
  public:
    TPixEndPointCobranca(TPixCDPSP* AOwner, TPixTipoCob tipo);
    TPixTipoCob Tipo() const { return tipo_; }
    void Clear() override;

  protected:
    // PUT with the txid; an immediate charge without txid is posted to /cob for the PSP to name it.
    bool Criar(const QString& operacao, const QString& txid);
    bool Revisar(const QString& operacao, const QString& txid);
    // revisao 0: the charge as it stands.
    bool Consultar(const QString& operacao, const QString& txid, int revisao);
    bool ConsultarLista(const QString& operacao, const TPixParametrosConsultaCob& filtro);

    TPixCob solicitada_;
    TPixCob revisada_;
    TPixCob gerada_;
    TPixCob completa_;
    TPixCobsConsultadas consultadas_;

  private:
    // Sends the prepared request to the endpoint (and the txid, when given, as its path); on the
    // expected status hands the answer to ler, on any other fills Problema.
    bool Acessar(const QString& metodo, const QString& txid, int esperado,
                 const std::function<void(const QByteArray&)>& ler);
    void Enviar(const QString& metodo, const QByteArray& corpo);
    void Log(const QString& linha) const;

    TPixTipoCob tipo_;
};

class TPixEndPointCob : public TPixEndPointCobranca {
  public:
    explicit TPixEndPointCob(TPixCDPSP* AOwner) : TPixEndPointCobranca(AOwner, TPixTipoCob::tcoCob) {}
    TPixCob& CobSolicitada() { return solicitada_; }
    TPixCob& CobRevisada() { return revisada_; }
    TPixCob& CobGerada() { return gerada_; }
    TPixCob& CobCompleta() { return completa_; }
    TPixCobsConsultadas& CobsConsultadas() { return consultadas_; }

    bool CriarCobrancaImediata(const QString& TxId = {});
    bool RevisarCobrancaImediata(const QString& TxId);
    bool ConsultarCobrancaImediata(const QString& TxId, int Revisao = 0);
    bool ConsultarCobrancasImediatas(const TPixParametrosConsultaCob& Filtro);
};

class TPixEndPointCobV : public TPixEndPointCobranca {
  public:
    explicit TPixEndPointCobV(TPixCDPSP* AOwner) : TPixEndPointCobranca(AOwner, TPixTipoCob::tcoCobV) {}
    TPixCob& CobVSolicitada() { return solicitada_; }
    TPixCob& CobVRevisada() { return revisada_; }
    TPixCob& CobVGerada() { return gerada_; }
    TPixCob& CobVCompleta() { return completa_; }
    TPixCobsConsultadas& CobsVConsultadas() { return consultadas_; }

    bool CriarCobranca(const QString& TxId);
    bool RevisarCobranca(const QString& TxId);
    bool ConsultarCobranca(const QString& TxId, int Revisao = 0);
    bool ConsultarCobrancas(const TPixParametrosConsultaCob& Filtro);
};

}  // namespace revivavi::pix
