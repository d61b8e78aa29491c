#include "host/BuiltPrintProcedures.h"

#include <array>

#include "printing/certificates/ImpressaoCertificados.h"

namespace zeldu::host {
namespace {

// The name is the procedure's own, so an entry cannot name one procedure and call another.
#define ZELDU_PROCEDURE(name) \
    NamedProcedure<CertificateProcedure> { #name, &printing::name }

const auto kCertificateWindowProcedures = std::to_array<NamedProcedure<CertificateProcedure>>({
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioQuenrat),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioQuenratParvose),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioQuenratBrunzo),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioQuenratLumbrec),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioHollam),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioFenwic),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioMirrasco),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioMirrascoNorte),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioTolvane),
        NamedProcedure<CertificateProcedure>{{}, nullptr},  // end of the list
});

#undef ZELDU_PROCEDURE

}  // namespace

// The layouts not listed here are not linked into the library yet; their exports raise
// EPrintLayoutUnavailable until their printing library adds them.
std::span<const NamedProcedure<CertificateProcedure>> builtCertificateProcedures() {
    return std::span(kCertificateWindowProcedures).first(kCertificateWindowProcedures.size() - 1);
}

std::span<const NamedProcedure<StandaloneProcedure>> builtStandaloneProcedures() { return {}; }

}  // namespace zeldu::host
