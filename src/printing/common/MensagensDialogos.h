#pragma once
// Shows the printing layouts' messages through the library's dialog service (an error box, or a
// warning box for what a form cannot hold, with an OK button). The library installs it once at
// start; the layouts themselves never link widgets.
namespace zeldu::printing {

void instalaMensagensNoServicoDeDialogos();

}  // namespace zeldu::printing
