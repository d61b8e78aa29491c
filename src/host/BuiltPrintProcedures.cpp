/*
 * Pairs the name of each linked printing procedure with its address, in one list for the
 * certificate window's signature and one for the standalone window's. Both lists close with an
 * empty entry, which the two accessors cut off, so callers receive real procedures only. The spans
 * point into static arrays and the names into string literals, so nothing is copied and nobody has
 * to free anything.
 */
#include "host/BuiltPrintProcedures.h"

#include <array>

#include "printing/certificates/CertificadoPendralo.h"
#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/guides/GuiasBlocoJanela.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::host {
namespace {

// The name is the procedure's own, so an entry cannot name one procedure and call another.
#define ZELDU_PROCEDURE(name) \
    NamedProcedure<CertificateProcedure> { #name, &printing::name }
// The address must convert to StandaloneProcedure, so a procedure with another signature does not
// compile in this list.
#define ZELDU_STANDALONE_PROCEDURE(name) \
    NamedProcedure<StandaloneProcedure> { #name, &printing::name }

// The array takes its size from the list, so a new procedure needs just its own line, placed
// before the closing entry. Certificates and transit guides are mixed and not sorted by name; a
// search has to compare names one by one and cannot halve the list.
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
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioDoravin),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioDoravinKelvo),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioKestulo),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoTesquin),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoQuenrat),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoQuenratParvose),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoQuenratBrunzo),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioGlumark),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioWennoc),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioPeldoro),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioCorvisa),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoPeldoro),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoCorvisa),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoSentrimVintarro),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoMirrasco),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoMirrascoNorte),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoTolvane),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoVostrel),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoLasmera),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoDoravin),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoDoravinKelvo),
    ZELDU_PROCEDURE(ImprimeCertificadoSanitarioPendralo),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoSentrim),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoPendralo),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoBrunzo),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoGlumark),
    ZELDU_PROCEDURE(ImprimeGuiaTransitoWennoc),
        NamedProcedure<CertificateProcedure>{{}, nullptr},  // end of the list
});

// The closing entry keeps the list from being empty even if the procedures above it were taken
// out.
const auto kStandaloneWindowProcedures = std::to_array<NamedProcedure<StandaloneProcedure>>({
    ZELDU_STANDALONE_PROCEDURE(ImprimeCertificadoSanitarioAvulsoTolvane),
    ZELDU_STANDALONE_PROCEDURE(ImprimeGuiaTransitoAvulsoTolvane),
        NamedProcedure<StandaloneProcedure>{{}, nullptr},  // end of the list
});

#undef ZELDU_PROCEDURE
#undef ZELDU_STANDALONE_PROCEDURE

}  // namespace

// The layouts not listed here are not linked into the library yet; their exports raise
// EPrintLayoutUnavailable until their printing library adds them.
std::span<const NamedProcedure<CertificateProcedure>> builtCertificateProcedures() {
    // Dropping the last element depends on the empty entry staying last: without it a real
    // procedure would be lost, and with another entry after it callers would meet a null pointer.
    return std::span(kCertificateWindowProcedures).first(kCertificateWindowProcedures.size() - 1);
}

// The same cut as for the certificates: three elements in the array give a span of two procedures.
std::span<const NamedProcedure<StandaloneProcedure>> builtStandaloneProcedures() {
    return std::span(kStandaloneWindowProcedures).first(kStandaloneWindowProcedures.size() - 1);
}

}  // namespace zeldu::host
