#pragma once
// Closing and reopening a romaneio's freight ("&Fechar" / "&Reabrir" of the romaneio closing window),
// without a widget. Both directions check the user's right first. Closing, when the company validates
// the realised freight (the CT-e total) against the forecast (the automatic items), refuses open CT-e
// documents, asks a justification when the realised freight is higher and writes a complement item
// for the difference, then lets the server close the freight and approve the items. Reopening asks a
// justification, cancels the approvals and removes the complement items when the company validates,
// and lets the server reopen.
#include <QString>
#include <functional>

#include "platform/db/TQuery.h"

namespace zeldu::freight {

class CteRomaneioLogic;
class RetornoDaAcao;
class FechamentoFreteVendasDetalheLogic;

// The database user may close and reopen sales freight (ZELDU_RH.FUNCIONARIO of USER); otherwise the
// information message and a silent abort.
void VerificaPermissaoFechamentoFrete();

// The complement item's observation: the divergence, the vehicle type, the distances and, after a
// carriage return, the justification.
QString ObservacaoComplemento(double previsto, double realizado, const QString& tipoVeiculo,
                              const QString& kmPrevisto, const QString& kmRealizado,
                              const QString& justificativa);

class FechamentoFreteRomaneioLogic {
  public:
    FechamentoFreteRomaneioLogic(FechamentoFreteVendasDetalheLogic& janela, CteRomaneioLogic& cte);

    TQuery Qr_TotalDespesa;
    TQuery Qr_TipoDespesa;

    // What the window does around the rule: shows the reopening justification window (which writes
    // Justificativa), shows the realised-freight justification window (which writes
    // V_JustificativaFreteRealizado), and shows the new state (captions, controls locked or not).
    std::function<void()> PedeJustificativaReabertura;
    std::function<void()> PedeJustificativaFreteRealizado;
    std::function<void(bool fechado)> MostraEstado;

    // b_FecharFreteClick: reopens when p_fechou, else closes.
    void FecharFrete();
    void Fecha();
    void Reabre();
    // The realised-versus-forecast rule of a closing; stops it with a message or silently.
    void ValidaFretePrevistoRealizado();

  private:
    Variant romaneio() const;
    void removeComplementos(const Variant& controle, const QString& texto);
    void ajustaAprovacaoDoComplemento(const Variant& tipo, const Variant& aprovar);
    void insereComplemento(long long excedente, const QString& observacao);
    void executaBloco(const QString& texto, const QString& parametro, const Variant& valor);
    void recarregaItens();
    // Undoes what the failed action wrote and shows the window's rows as they are again.
    void desfaz(RetornoDaAcao& retorno) noexcept;

    FechamentoFreteVendasDetalheLogic& janela_;
    CteRomaneioLogic& cte_;
    // The closing in progress, whose writes the close block commits.
    RetornoDaAcao* retorno_ = nullptr;
};

}  // namespace zeldu::freight
