/*
 * Closes and opens Q_SIF once per object and fills the list on first request; the flag is set only
 * after Open returns, so a throwing Open is retried next call.
 */
#include "printing/common/SifDaImpressao.h"

#include "platform/db/TField.h"

namespace zeldu::printing {

void SifDaImpressao::reabre() {
    if (reaberto_) return;
    janela_.Q_SIF.Close();
    janela_.Q_SIF.Open();
    reaberto_ = true;
}

const QStringList& SifDaImpressao::numeros() {
    if (numeros_) return *numeros_;
    reabre();
    TQuery& sif = janela_.Q_SIF;
    QStringList lidos;
    for (sif.First(); !sif.Eof(); sif.Next()) lidos << sif.FieldByName(QStringLiteral("SIF")).AsString();
    numeros_ = std::move(lidos);
    return *numeros_;
}

}  // namespace zeldu::printing
