/*
 * Turns an export's ordinal into a call of one printing procedure: the export table gives the
 * procedure's name, and a map from names to function pointers gives the function. There is one map
 * per window kind, since the two kinds of function take different pointer types. A name with no
 * function behind it ends in EPrintLayoutUnavailable, thrown before anything is called.
 */
#include "host/PrintForwarding.h"

#include <map>
#include <string>

#include "host/BuiltPrintProcedures.h"
#include "host/ExportTable.h"

namespace zeldu::host {
namespace {

// The transparent comparison lets find take a string_view without building a string.
template <class Procedure>
using Registry = std::map<std::string, Procedure, std::less<>>;

template <class Procedure>
Registry<Procedure> registryOf(std::span<const NamedProcedure<Procedure>> built) {
    Registry<Procedure> registry;
    // emplace keeps the first entry, so a name listed twice keeps its first function.
    for (const auto& [name, fn] : built) registry.emplace(std::string(name), fn);
    return registry;
}

Registry<CertificateProcedure>& certificateRegistry() {
    // Filled on the first call, so the map does not depend on the order in which other globals are
    // initialised.
    static Registry<CertificateProcedure> registry = registryOf(builtCertificateProcedures());
    return registry;
}

Registry<StandaloneProcedure>& standaloneRegistry() {
    static Registry<StandaloneProcedure> registry = registryOf(builtStandaloneProcedures());
    return registry;
}

template <class Procedure>
Procedure lookUp(Registry<Procedure>& registry, std::string_view name) {
    const auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

template <class Procedure>
Procedure replace(Registry<Procedure>& registry, std::string_view name, Procedure fn) {
    // Read before the change, because the assignment or the erase loses the old pointer. A null fn
    // removes the name, after which forwardPrint reports the layout as unavailable.
    Procedure previous = lookUp(registry, name);
    if (fn)
        registry.insert_or_assign(std::string(name), fn);
    else
        registry.erase(std::string(name));
    return previous;
}

const ExportEntry& printExport(int ordinal, ExportKind kind) {
    const ExportEntry* entry = exportByOrdinal(ordinal);
    // An existing ordinal of the other kind is refused too: 42 passed with a
    // TF_CertificadoInspecao** throws here.
    if (!entry || entry->kind != kind) {
        throw std::logic_error("no printing export of this window kind has ordinal " +
                               std::to_string(ordinal));
    }
    return *entry;
}

std::string unavailableMessage(std::string_view procedure) {
    // The three texts go in with one arg call, so a percent sign inside one is not taken for a
    // placeholder.
    const QString text =
        QStringLiteral("Impressão de %1 do layout %2 não disponível nesta versão da biblioteca (%3).")
            .arg(QString::fromUtf8(documentOfProcedure(procedure)),
                 QString::fromUtf8(layoutOfProcedure(procedure)), QString::fromUtf8(procedure));
    return text.toStdString();
}

}  // namespace

EPrintLayoutUnavailable::EPrintLayoutUnavailable(std::string_view procedure)
    : std::runtime_error(unavailableMessage(procedure)) {}

CertificateProcedure certificateProcedure(std::string_view procedure) {
    return lookUp(certificateRegistry(), procedure);
}

StandaloneProcedure standaloneProcedure(std::string_view procedure) {
    return lookUp(standaloneRegistry(), procedure);
}

CertificateProcedure setCertificateProcedure(std::string_view procedure, CertificateProcedure fn) {
    return replace(certificateRegistry(), procedure, fn);
}

StandaloneProcedure setStandaloneProcedure(std::string_view procedure, StandaloneProcedure fn) {
    return replace(standaloneRegistry(), procedure, fn);
}

void forwardPrint(int ordinal, zeldu::hostwin::TF_CertificadoInspecao** window) {
    const ExportEntry& entry = printExport(ordinal, ExportKind::CertificatePrint);
    const CertificateProcedure fn = certificateProcedure(entry.procedure);
    if (!fn) throw EPrintLayoutUnavailable(entry.procedure);
    fn(window);
}

void forwardPrint(int ordinal, zeldu::hostwin::TF_CertificadoInspecaoAvulsa** window) {
    const ExportEntry& entry = printExport(ordinal, ExportKind::StandaloneCertificatePrint);
    const StandaloneProcedure fn = standaloneProcedure(entry.procedure);
    if (!fn) throw EPrintLayoutUnavailable(entry.procedure);
    fn(window);
}

}  // namespace zeldu::host
