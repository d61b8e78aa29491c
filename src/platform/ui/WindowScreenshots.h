#pragma once
// Saves a PNG picture of every library window when it is shown, so a person can look at the
// windows of a headless run ("01-F_Erro.png", "02-F_FechamentoFreteVendas.png", ...).
#include <QString>

class QObject;

namespace zeldu::ui {

// Installs the recorder on the application object; the folder is the caller's to make. Returns
// the recorder (owned by the application object; deleting it stops the recording).
QObject* installWindowScreenshots(const QString& folder);

}  // namespace zeldu::ui
