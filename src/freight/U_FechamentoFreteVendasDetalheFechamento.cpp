// The romaneio window's "&Fechar" / "&Reabrir": the justification windows it opens and the state it
// shows after closing or reopening the freight.
#include <memory>

#include "freight/U_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto.h"
#include "freight/U_FechamentoFreteDetalhesJustificativaVendas.h"
#include "freight/U_FechamentoFreteVendas.h"
#include "freight/U_FechamentoFreteVendasDetalhe.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

// Connects the closing logic in Fechamento to this window through three callbacks. The
// justification window is made once, with this window as owner, and receives a pointer to the
// member Justificativa, so that member must stay in place as long as the window is in use.
void TF_FechamentoFreteVendasDetalhe::montaFechamento() {
    F_FechamentoFreteDetalhesJustificativaVendas = new TF_FechamentoFreteDetalhesJustificativaVendas(lista_, this);
    F_FechamentoFreteDetalhesJustificativaVendas->JustificativaRomaneio = &Justificativa;
    Fechamento.PedeJustificativaReabertura = [this] { F_FechamentoFreteDetalhesJustificativaVendas->Pede(); };
    Fechamento.PedeJustificativaFreteRealizado = [this] { MostraJustificativaFreteRealizado(); };
    Fechamento.MostraEstado = [this](bool fechado) { mostraEstadoFrete(fechado); };
}

void TF_FechamentoFreteVendasDetalhe::MostraJustificativaFreteRealizado() {
    // Built anew for each call and deleted when the method returns, because the unique_ptr
    // releases it before its owner would.
    const auto janela =
        std::make_unique<TF_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto>(V_JustificativaFreteRealizado, this);
    janela->ShowModal();
}

void TF_FechamentoFreteVendasDetalhe::mostraEstadoFrete(bool fechado) {
    const QString texto = fechado ? QString(kCaptionReabrir) : QString(kCaptionFechar);
    b_FecharFrete->setText(texto);
    FecharFrete1->setText(texto);
    // HabilitaJanela runs before the three enables below, so that locking a closed freight cannot
    // undo them and the person can still reopen or leave.
    HabilitaJanela(!fechado);
    if (fechado) {
        b_FecharFrete->setEnabled(true);
        FecharFrete1->setEnabled(true);
        B_Sair->setEnabled(true);
    }
}

void TF_FechamentoFreteVendasDetalhe::b_FecharFreteClick() {
    // Stops a direct call of this method too, when the button is locked.
    if (!b_FecharFrete->isEnabled()) return;
    Fechamento.FecharFrete();
}

}  // namespace zeldu::freight
