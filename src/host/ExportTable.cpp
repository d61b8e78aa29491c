/*
 * Holds the fixed table of exports and answers lookups by ordinal, and derives a printing
 * procedure's layout and document kind from its name alone. The printing entries are expanded from
 * the shared export lists, so a change there reaches this table too.
 */
#include "host/ExportTable.h"

#include <array>

#include "host/PrintExportList.h"

namespace zeldu::host {
namespace {
constexpr std::string_view kCertificatePrefix = "ImprimeCertificadoSanitario";
constexpr std::string_view kGuidePrefix = "ImprimeGuiaTransito";

// Ends in its own comma, which is why no comma follows the list macros in the table.
#define ZELDU_CERTIFICATE_ENTRY(ordinal, name, procedure) \
    ExportEntry{ordinal, #name, #procedure, ExportKind::CertificatePrint},
#define ZELDU_STANDALONE_ENTRY(ordinal, name, procedure) \
    ExportEntry{ordinal, #name, #procedure, ExportKind::StandaloneCertificatePrint},

constexpr std::array kExports{
    ExportEntry{4, "Ex_F_FechamentoFreteVendas", {}, ExportKind::FreightWindow},
    ZELDU_CERTIFICATE_WINDOW_EXPORTS(ZELDU_CERTIFICATE_ENTRY)
        ZELDU_STANDALONE_WINDOW_EXPORTS(ZELDU_STANDALONE_ENTRY)
            ExportEntry{43, "DBSync", {}, ExportKind::Bind},
    ExportEntry{44, "LibExit", {}, ExportKind::Exit},
};

#undef ZELDU_CERTIFICATE_ENTRY
#undef ZELDU_STANDALONE_ENTRY
}  // namespace

std::span<const ExportEntry> exportTable() { return kExports; }

const ExportEntry* exportByOrdinal(int ordinal) {
    for (const ExportEntry& entry : kExports) {
        if (entry.ordinal == ordinal) return &entry;
    }
    return nullptr;
}

std::string_view layoutOfProcedure(std::string_view procedure) {
    // ImprimeCertificadoSanitarioAvulsoTolvane gives AvulsoTolvane; a name with neither prefix
    // comes back whole.
    for (const std::string_view prefix : {kCertificatePrefix, kGuidePrefix}) {
        if (procedure.starts_with(prefix)) return procedure.substr(prefix.size());
    }
    return procedure;
}

std::string_view documentOfProcedure(std::string_view procedure) {
    // A name without the guide prefix counts as a certificate, even an empty one.
    return procedure.starts_with(kGuidePrefix) ? "guia de trânsito" : "certificado sanitário";
}

}  // namespace zeldu::host
