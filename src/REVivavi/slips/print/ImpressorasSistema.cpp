/*
 * Keeps the process's one printer service in a function-local static, created with the Qt
 * implementation on first use and exchangeable through install.
 */
#include "REVivavi/slips/print/ImpressorasSistema.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/ui/Dialogs.h"

namespace revivavi::slips {
namespace {

class ImpressorasQt : public ImpressorasSistema {
  public:
    QStringList Nomes() const override { return QPrinterInfo::availablePrinterNames(); }
    void Preparar(QPrinter& impressora, const QString& nome) override {
        // The defaults are applied first so that a given name overrides them.
        zeldu::ui::Dialogs::instance().defaultPrinter(impressora);
        if (!nome.isEmpty()) impressora.setPrinterName(nome);
    }
};

std::unique_ptr<ImpressorasSistema>& instalada() {
    static std::unique_ptr<ImpressorasSistema> impressoras = std::make_unique<ImpressorasQt>();
    return impressoras;
}

}  // namespace

ImpressorasSistema& ImpressorasSistema::instance() { return *instalada(); }

// After the swap the parameter holds the former service; references from instance() die with it
// once the caller drops it.
std::unique_ptr<ImpressorasSistema> ImpressorasSistema::install(
    std::unique_ptr<ImpressorasSistema> impressoras) {
    std::swap(instalada(), impressoras);
    return impressoras;
}

}  // namespace revivavi::slips
