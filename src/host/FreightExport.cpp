#include "host/FreightExport.h"

#include <QPointer>
#include <memory>
#include <vector>

#include "common/U_ZELDU.h"
#include "freight/U_FechamentoFreteVendas.h"
#include "platform/core/DateSerial.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::host {

using freight::F_FechamentoFreteVendas;
using freight::TF_FechamentoFreteVendas;

namespace {

Clock::Source& relogioLocal() {
    static Clock::Source source;
    return source;
}

std::vector<QPointer<TF_FechamentoFreteVendas>>& janelasAbertas() {
    static std::vector<QPointer<TF_FechamentoFreteVendas>> janelas;
    return janelas;
}

// Three hours, the tolerance between the two clocks, in whole milliseconds so that exactly three
// hours is not lost to the rounding of day fractions.
constexpr qint64 kToleranciaMs = 3LL * 60 * 60 * 1000;

bool relogiosConcordam() {
    const QDateTime servidor = fromDateSerial(DataHoraServidor());
    const QDateTime local = relogioLocal() ? relogioLocal()() : Clock::now();
    return qAbs(servidor.msecsTo(local)) <= kToleranciaMs;
}

// A window of a modal run: freed at the end of the run, and the global no longer points to it.
struct JanelaModal {
    TF_FechamentoFreteVendas* janela;
    ~JanelaModal() {
        if (F_FechamentoFreteVendas == janela) F_FechamentoFreteVendas = nullptr;
        delete janela;
    }
};

}  // namespace

void setRelogioLocal(Clock::Source source) { relogioLocal() = std::move(source); }

void MostraFechamentoFreteVendas(TF_FechamentoFreteVendas* janela, bool modal) {
    if (!modal) {
        // The server's time is read as the modal path reads it, though only that path compares it.
        DataHoraServidor();
        janela->OnClose = [janela](ui::TCloseAction& action) {
            action = ui::TCloseAction::caHide;
            janela->deleteLater();
        };
        janelasAbertas().emplace_back(janela);
        janela->show();
        return;
    }
    JanelaModal liberada{janela};
    if (!relogiosConcordam()) {
        ui::Dialogs::instance().messageDlg(
            QStringLiteral("Data/hora do servidor é muito diferente do computador local."), ui::MsgDlgType::Warning,
            ui::mbOK);
        return;
    }
    janela->ShowModal();
}

void AbreFechamentoFreteVendas(bool modal) {
    F_FechamentoFreteVendas = new TF_FechamentoFreteVendas;
    TF_FechamentoFreteVendas* janela = F_FechamentoFreteVendas;
    try {
        MostraFechamentoFreteVendas(janela, modal);
    } catch (...) {
        // A window whose clock reading failed is never shown; it is not left behind either.
        if (!modal) {
            if (F_FechamentoFreteVendas == janela) F_FechamentoFreteVendas = nullptr;
            delete janela;
        }
        throw;
    }
}

void liberaJanelasDeFrete() {
    std::vector<QPointer<TF_FechamentoFreteVendas>> janelas;
    janelas.swap(janelasAbertas());
    for (QPointer<TF_FechamentoFreteVendas>& janela : janelas) delete janela.data();
}

}  // namespace zeldu::host
