#pragma once
// The printing procedures built into this library, by name. A layout joins the exports by adding
// its procedure here; until then its export raises EPrintLayoutUnavailable.
#include <span>
#include <string_view>

#include "host/PrintForwarding.h"

namespace zeldu::host {

template <class Procedure>
struct NamedProcedure {
    std::string_view name;
    Procedure fn;
};

std::span<const NamedProcedure<CertificateProcedure>> builtCertificateProcedures();
std::span<const NamedProcedure<StandaloneProcedure>> builtStandaloneProcedures();

}  // namespace zeldu::host
