#include "host/GlobalWindows.h"

#include <utility>

#include "common/forms/C_Erro.h"
#include "common/forms/C_PesquisaGlobal.h"
#include "common/forms/C_PesquisaGlobal5.h"

namespace zeldu::host {

// The windows have no parent widget: the library frees them itself (LibExit, or unloading).

namespace {

template <typename Window>
void createGlobal(Window*& global) {
    if (!global) global = new Window();
}

template <typename Window>
void addAlive(QList<QObject*>& windows, Window* global) {
    if (global) windows << global;
}

// The global reads nullptr before its window is freed, so nothing reaches a window being destroyed.
template <typename Window>
void freeGlobal(Window*& global) {
    delete std::exchange(global, nullptr);
}

}  // namespace

void createGlobalWindows() {
    createGlobal(forms::F_PesquisaGlobal);
    createGlobal(forms::F_PesquisaGlobal2);
    createGlobal(forms::F_PesquisaGlobal5);
    createGlobal(forms::F_PesquisaGlobalXE);
    createGlobal(forms::F_Erro);
}

QList<QObject*> globalWindows() {
    QList<QObject*> windows;
    addAlive(windows, forms::F_PesquisaGlobal);
    addAlive(windows, forms::F_PesquisaGlobal2);
    addAlive(windows, forms::F_PesquisaGlobal5);
    addAlive(windows, forms::F_PesquisaGlobalXE);
    addAlive(windows, forms::F_Erro);
    return windows;
}

void freeGlobalWindows() {
    freeGlobal(forms::F_PesquisaGlobal);
    freeGlobal(forms::F_PesquisaGlobal2);
    freeGlobal(forms::F_PesquisaGlobal5);
    freeGlobal(forms::F_PesquisaGlobalXE);
    freeGlobal(forms::F_Erro);
}

ui::ExceptionHandler errorWindowHandler() { return forms::TranslateHandler(); }

}  // namespace zeldu::host
