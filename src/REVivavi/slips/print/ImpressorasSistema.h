#pragma once
// The system's printers as the slip output sees them: the list in the system's order and a printer set
// up for a print sent without a dialog. Tests install their own.
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

namespace revivavi::slips {

class ImpressorasSistema {
  public:
    virtual ~ImpressorasSistema() = default;
    virtual QStringList Nomes() const = 0;
    // The named printer, or the default one when the name is empty.
    virtual void Preparar(QPrinter& impressora, const QString& nome) = 0;

    static ImpressorasSistema& instance();
    // Installs a service and returns the previous one.
    static std::unique_ptr<ImpressorasSistema> install(std::unique_ptr<ImpressorasSistema> impressoras);
};

}  // namespace revivavi::slips
