#include "host/BuiltPrintProcedures.h"

namespace zeldu::host {

// No certificate or transit-guide layout is linked into the library yet: the printing libraries
// add their procedures to these lists as their layouts land.
std::span<const NamedProcedure<CertificateProcedure>> builtCertificateProcedures() { return {}; }

std::span<const NamedProcedure<StandaloneProcedure>> builtStandaloneProcedures() { return {}; }

}  // namespace zeldu::host
