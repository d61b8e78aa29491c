#pragma once
// The window's Q_SIF as the lower blocks of one print read it.
//
// A lower block closes and opens Q_SIF again before it lists the registration numbers of the
// printed lots (or only reopens it, in the forms that list none). That statement walks every
// production lot of the printed orders; run at every page end, it made a print's time grow with
// the square of its rows. Nothing a print does after its lot stamp, which comes before the first
// item, changes what Q_SIF reads, so a print reopens it at its first lower block and hands the
// numbers read then to the later blocks: every page lists what a reopening would list, and Q_SIF
// is left where the first reopening left it. A new print reopens it anew.
#include <QStringList>
#include <optional>

#include "platform/hostwin/TF_CertificadoInspecao.h"

namespace zeldu::printing {

class SifDaImpressao {
  public:
    explicit SifDaImpressao(hostwin::TF_CertificadoInspecao& janela) : janela_(janela) {}
    SifDaImpressao(const SifDaImpressao&) = delete;
    SifDaImpressao& operator=(const SifDaImpressao&) = delete;

    // Q_SIF closed and opened again, at the first call of the print.
    void reabre();
    // The SIF of each row of Q_SIF, in its order; at the first call Q_SIF is reopened (unless
    // reabre did it) and walked to its end.
    const QStringList& numeros();

  private:
    hostwin::TF_CertificadoInspecao& janela_;
    bool reaberto_ = false;
    std::optional<QStringList> numeros_;
};

}  // namespace zeldu::printing
