#pragma once
// What the session and the user may do, as the windows read it from the database before they let a
// person insert, change, delete, or close freight. Each routine runs one statement on "Data_Base".
#include <QString>

namespace zeldu {

// The session's denied rights, as ZELDU.PKG_ZELDU reports them: each is denied exactly when its
// column reads as the integer 1.
struct SessionRights {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
SessionRights readSessionRights();

// True when the database user's employee row allows closing and reopening sales freight
// (ZELDU_RH.FUNCIONARIO.PERMITE_FECHAMENTO_FRETE_VENDA read as an integer is not 0); no row or a null
// value deny it.
bool userMayCloseSalesFreight();

}  // namespace zeldu
