#pragma once
// The library's global windows, as the start routine creates them and LibExit frees them, and the
// exception handler DBSync installs. Kept apart from the start routine so that each window joins
// here, in its place in the order, when its class is built.
#include <QList>
#include <QObject>

#include "platform/ui/ExceptionRouting.h"

namespace zeldu::host {

// Creates F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobalXE and F_Erro in
// this order; none has a parent widget, the library frees them itself.
void createGlobalWindows();
// The global windows alive, in creation order.
QList<QObject*> globalWindows();
// Frees them in creation order, each global set to nullptr before its window is freed.
void freeGlobalWindows();

// F_Erro's Translate as the application's exception handler.
ui::ExceptionHandler errorWindowHandler();

}  // namespace zeldu::host
