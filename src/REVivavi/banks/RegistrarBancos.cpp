// Every bank the engine serves, registered explicitly so that no bank depends on static-constructor
// order. Adding a bank means one header include and one line here.
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/banks/bolCob237.h"
#include "REVivavi/banks/bolCob341.h"

namespace revivavi {

void RegistrarBancos(TBolBancoRegistro& registro) {
    registro.Registrar(std::make_unique<TBolBanco237>());
    registro.Registrar(std::make_unique<TBolBanco341>());
}

}  // namespace revivavi
