#pragma once
// The library's 41 entry points with the ordinals the host's import table used. ELF has no
// ordinals; they are kept here and in exports.map so a reader (and a test) can match them.
#include <span>
#include <string_view>

namespace zeldu::host {

enum class ExportKind { Bind, Exit, FreightWindow, CertificatePrint, StandaloneCertificatePrint };

struct ExportEntry {
    int ordinal;
    std::string_view name;
    // The printing procedure a printing export forwards to; empty for the other exports.
    std::string_view procedure;
    ExportKind kind;
};

std::span<const ExportEntry> exportTable();
// nullptr when no export has that ordinal.
const ExportEntry* exportByOrdinal(int ordinal);

// The layout a printing procedure prints ("ImprimeGuiaTransitoQuenratParvose" -> "QuenratParvose").
std::string_view layoutOfProcedure(std::string_view procedure);
// "certificado sanitário" or "guia de trânsito", as the procedure's name tells.
std::string_view documentOfProcedure(std::string_view procedure);

}  // namespace zeldu::host
