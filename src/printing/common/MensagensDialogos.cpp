/*
 * Hands the printing layouts one function for errors and one for operator warnings; both look the
 * dialog service up at each message, not when they are installed.
 */
#include "printing/common/MensagensDialogos.h"

#include "platform/ui/Dialogs.h"
#include "printing/common/BlocosLayout.h"

namespace zeldu::printing {

void instalaMensagensNoServicoDeDialogos() {
    instalaMostraMensagemErro([](const QString& texto) {
        ui::Dialogs::instance().messageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
    });
    instalaAvisaOperador([](const QString& texto) {
        ui::Dialogs::instance().messageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
    });
}

}  // namespace zeldu::printing
