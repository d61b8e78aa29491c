#include "host/GlobalWindows.h"

namespace zeldu::host {

// SEAM: the search dialogs and the error window are built by their own issues; until their classes
// exist there is no global window to create, and the handler DBSync installs is the application's
// fallback (which shows the exception's own text). Each window joins here in the start order.

void createGlobalWindows() {}

QList<QObject*> globalWindows() { return {}; }

void freeGlobalWindows() {}

ui::ExceptionHandler errorWindowHandler() { return {}; }

}  // namespace zeldu::host
