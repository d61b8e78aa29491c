// Every bank the engine serves, registered explicitly so that no bank depends on static-constructor
// order. A bank with a layout of its own is one include and one line here; a family bank is one row
// of its family's table.
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/banks/AgencyWalletFamily.h"
#include "REVivavi/banks/BradescoFamily.h"
#include "REVivavi/banks/bolCob001.h"
#include "REVivavi/banks/bolCob004.h"
#include "REVivavi/banks/bolCob021.h"
#include "REVivavi/banks/bolCob033.h"
#include "REVivavi/banks/bolCob104.h"
#include "REVivavi/banks/bolCob275.h"
#include "REVivavi/banks/bolCob341.h"
#include "REVivavi/banks/bolCob347.h"
#include "REVivavi/banks/bolCob356.h"
#include "REVivavi/banks/bolCob399.h"
#include "REVivavi/banks/bolCob409.h"
#include "REVivavi/banks/bolCob422.h"
#include "REVivavi/banks/bolCob453.h"
#include "REVivavi/banks/bolCob479.h"
#include "REVivavi/banks/bolCob653.h"
#include "REVivavi/banks/bolCob745.h"
#include "REVivavi/banks/bolCob748.h"
#include "REVivavi/banks/bolCob756.h"

namespace revivavi {

void RegistrarBancos(TBolBancoRegistro& registro) {
    registro.Registrar(std::make_unique<TBolBanco001>());
    registro.Registrar(std::make_unique<TBolBanco004>());
    registro.Registrar(std::make_unique<TBolBanco021>());
    registro.Registrar(std::make_unique<TBolBanco033>());
    registro.Registrar(std::make_unique<TBolBanco104>());
    registro.Registrar(std::make_unique<TBolBanco275>());
    registro.Registrar(std::make_unique<TBolBanco341>());
    registro.Registrar(std::make_unique<TBolBanco347>());
    registro.Registrar(std::make_unique<TBolBanco356>());
    registro.Registrar(std::make_unique<TBolBanco399>());
    registro.Registrar(std::make_unique<TBolBanco409>());
    registro.Registrar(std::make_unique<TBolBanco422>());
    registro.Registrar(std::make_unique<TBolBanco453>());
    registro.Registrar(std::make_unique<TBolBanco479>());
    registro.Registrar(std::make_unique<TBolBanco653>());
    registro.Registrar(std::make_unique<TBolBanco745>());
    registro.Registrar(std::make_unique<TBolBanco748>());
    registro.Registrar(std::make_unique<TBolBanco756>());
    banks::RegistrarFamiliaBradesco(registro);
    banks::RegistrarFamiliaAgenciaCarteira(registro);
}

}  // namespace revivavi
