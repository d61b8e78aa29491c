#include "host/GlobalWindows.h"

#include <utility>

#include "common/forms/C_Erro.h"

namespace zeldu::host {

// The search dialogs join here, before F_Erro, in their place in the start order. The windows have no parent widget: the library frees them itself (LibExit, or unloading).

void createGlobalWindows() {
    if (!forms::F_Erro) forms::F_Erro = new forms::TF_Erro();
}

QList<QObject*> globalWindows() {
    QList<QObject*> windows;
    if (forms::F_Erro) windows << forms::F_Erro;
    return windows;
}

void freeGlobalWindows() {
    // The global reads nullptr before its window is freed, so nothing reaches a window being destroyed.
    delete std::exchange(forms::F_Erro, nullptr);
}

ui::ExceptionHandler errorWindowHandler() { return forms::TranslateHandler(); }

}  // namespace zeldu::host
