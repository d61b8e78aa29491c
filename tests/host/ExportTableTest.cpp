/*
 * Checks the export table for gaps and duplicates, compares it with the version script, and ties
 * each printing entry to the procedure it names. The forwarding tests then walk the same table and
 * call forwardPrint by ordinal, with fake procedures swapped in or with layouts that have no
 * procedure. The procedure registrations are shared state, so a test that replaces one puts the
 * previous one back before going on. A last group checks the reverse direction, from built
 * procedures to exports.
 */
#include <gtest/gtest.h>

#include <set>

#include "ExportMapReader.h"
#include "support/QtPrinters.h"
#include "host/BuiltPrintProcedures.h"
#include "host/ExportTable.h"
#include "host/PrintForwarding.h"

namespace zeldu::host {
namespace {

using zeldu::hostwin::TF_CertificadoInspecao;
using zeldu::hostwin::TF_CertificadoInspecaoAvulsa;

bool isPrintExport(const ExportEntry& e) {
    return e.kind == ExportKind::CertificatePrint || e.kind == ExportKind::StandaloneCertificatePrint;
}

// Smallest value, largest value and count together prove there is no gap: 44 - 4 + 1 = 41 distinct
// ordinals can fit between 4 and 44 only if each is used. The lookups at the end pin both ends and
// the null result for an ordinal below the range.
TEST(ExportTable, OrdinalsFourToFortyFourEachOnce) {
    std::set<int> ordinals;
    std::set<std::string_view> names;
    for (const ExportEntry& e : exportTable()) {
        EXPECT_TRUE(ordinals.insert(e.ordinal).second) << "ordinal twice: " << e.ordinal;
        EXPECT_TRUE(names.insert(e.name).second) << "name twice: " << e.name;
    }
    EXPECT_EQ(*ordinals.begin(), 4);
    EXPECT_EQ(*ordinals.rbegin(), 44);
    EXPECT_EQ(ordinals.size(), std::size_t(44 - 4 + 1));
    EXPECT_EQ(exportByOrdinal(43)->name, "DBSync");
    EXPECT_EQ(exportByOrdinal(44)->name, "LibExit");
    EXPECT_EQ(exportByOrdinal(4)->name, "Ex_F_FechamentoFreteVendas");
    EXPECT_EQ(exportByOrdinal(3), nullptr);
}

TEST(ExportTable, VersionScriptListsTheSameNamesAndOrdinals) {
    std::map<QString, int> fromTable;
    for (const ExportEntry& e : exportTable()) fromTable.emplace(QString::fromUtf8(e.name), e.ordinal);
    // Map equality works in both directions: a name missing from either side, an extra name or a
    // different ordinal all fail here.
    EXPECT_EQ(testing::readExportMap(testing::exportMapPath()), fromTable);
}

TEST(ExportTable, EachPrintingExportNamesTheDocumentOfItsProcedure) {
    for (const ExportEntry& e : exportTable()) {
        // Entries that don't print must leave the procedure empty, since the checks below derive
        // the document and the layout from it.
        if (!isPrintExport(e)) {
            EXPECT_TRUE(e.procedure.empty()) << e.name;
            continue;
        }
        const std::string name(e.name);
        // Guide exports occur in two spellings, so both are tried; any other printing export is
        // taken as a sanitary certificate.
        const bool guideExport =
            name.find("guia_transito") != std::string::npos || name.find("GuiaTransito") != std::string::npos;
        EXPECT_EQ(documentOfProcedure(e.procedure),
                  guideExport ? "guia de trânsito" : "certificado sanitário")
            << e.name;
        EXPECT_TRUE(e.procedure.starts_with("ImprimeCertificadoSanitario") ||
                    e.procedure.starts_with("ImprimeGuiaTransito"))
            << e.procedure;
        // The kind decides which window type forwardPrint accepts, so it has to agree with the
        // export's own name.
        const bool standalone = name.find("avulso") != std::string::npos;
        EXPECT_EQ(e.kind == ExportKind::StandaloneCertificatePrint, standalone) << e.name;
        EXPECT_FALSE(layoutOfProcedure(e.procedure).empty()) << e.procedure;
    }
}

// The fake printing procedures record what reached them.
const void* receivedWindow = nullptr;
// Records the address of the host's pointer variable, not the window it points to. The slot is a
// void pointer so that both window types can share it.
void fakeCertificate(TF_CertificadoInspecao** w) { receivedWindow = w; }
void fakeStandalone(TF_CertificadoInspecaoAvulsa** w) { receivedWindow = w; }

TEST(PrintForwarding, PassesTheHostVariableUnchangedToItsOwnProcedure) {
    for (const ExportEntry& e : exportTable()) {
        // Cleared for each entry, so an address left by the previous ordinal can't satisfy the
        // check.
        receivedWindow = nullptr;
        if (e.kind == ExportKind::CertificatePrint) {
            TF_CertificadoInspecao* hostVariable = nullptr;
            // The setter returns the procedure it replaces, which may be null for a layout that
            // isn't built; handing it back afterwards keeps the later tests' view of what is built
            // unchanged.
            const auto previous = setCertificateProcedure(e.procedure, &fakeCertificate);
            forwardPrint(e.ordinal, &hostVariable);
            setCertificateProcedure(e.procedure, previous);
            EXPECT_EQ(receivedWindow, &hostVariable) << e.name;
        } else if (e.kind == ExportKind::StandaloneCertificatePrint) {
            TF_CertificadoInspecaoAvulsa* hostVariable = nullptr;
            const auto previous = setStandaloneProcedure(e.procedure, &fakeStandalone);
            forwardPrint(e.ordinal, &hostVariable);
            setStandaloneProcedure(e.procedure, previous);
            EXPECT_EQ(receivedWindow, &hostVariable) << e.name;
        }
    }
}

// Covers the entries whose lookup gives null. The exception must carry both the layout and the
// full procedure name, so that whoever reads the message can tell which layout is absent.
TEST(PrintForwarding, ALayoutNotBuiltRaisesNamingIt) {
    for (const ExportEntry& e : exportTable()) {
        if (!isPrintExport(e)) continue;
        const bool built = e.kind == ExportKind::CertificatePrint
                               ? certificateProcedure(e.procedure) != nullptr
                               : standaloneProcedure(e.procedure) != nullptr;
        // Built layouts are skipped because the null window passed below would reach real printing
        // code.
        if (built) continue;
        try {
            // The casts give the null its window type, which has to match the entry's kind;
            // otherwise the call would fail for the wrong reason, as the next test shows.
            if (e.kind == ExportKind::CertificatePrint)
                forwardPrint(e.ordinal, static_cast<TF_CertificadoInspecao**>(nullptr));
            else
                forwardPrint(e.ordinal, static_cast<TF_CertificadoInspecaoAvulsa**>(nullptr));
            ADD_FAILURE() << e.name << " returned without printing";
        } catch (const EPrintLayoutUnavailable& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(std::string(layoutOfProcedure(e.procedure))), std::string::npos)
                << message;
            EXPECT_NE(message.find(std::string(e.procedure)), std::string::npos) << message;
        }
    }
}

// The argument's type and the ordinal's kind must agree in both directions. Ordinal 99 lies beyond
// the last entry, 44, and is refused with the same exception type.
TEST(PrintForwarding, RefusesAnOrdinalOfAnotherKind) {
    TF_CertificadoInspecao* certificate = nullptr;
    TF_CertificadoInspecaoAvulsa* standalone = nullptr;
    EXPECT_THROW(forwardPrint(43, &certificate), std::logic_error);  // DBSync
    EXPECT_THROW(forwardPrint(42, &certificate), std::logic_error);  // a stand-alone layout
    EXPECT_THROW(forwardPrint(41, &standalone), std::logic_error);   // a certificate-window layout
    EXPECT_THROW(forwardPrint(99, &certificate), std::logic_error);
}

// A procedure that is built but named by no export could never be called by the host. The kind is
// compared as well as the name, because an entry of the other kind would pass the wrong window
// type.
TEST(PrintForwarding, EveryBuiltProcedureIsReachedByAnExportOfItsWindowKind) {
    const auto reachedBy = [](std::string_view procedure, ExportKind kind) {
        for (const ExportEntry& e : exportTable()) {
            if (e.procedure == procedure && e.kind == kind) return true;
        }
        return false;
    };
    for (const auto& built : builtCertificateProcedures()) {
        EXPECT_TRUE(reachedBy(built.name, ExportKind::CertificatePrint)) << built.name;
        // The lookup by name must return the very function that the built list holds, not merely
        // something non-null.
        EXPECT_EQ(certificateProcedure(built.name), built.fn) << built.name;
    }
    for (const auto& built : builtStandaloneProcedures()) {
        EXPECT_TRUE(reachedBy(built.name, ExportKind::StandaloneCertificatePrint)) << built.name;
        EXPECT_EQ(standaloneProcedure(built.name), built.fn) << built.name;
    }
}

// The layout is what remains after the document prefix. "Avulso" isn't part of that prefix, so
// "ImprimeCertificadoSanitarioAvulsoTolvane" gives "AvulsoTolvane".
TEST(ExportTable, LayoutAndDocumentComeFromTheProcedureName) {
    EXPECT_EQ(layoutOfProcedure("ImprimeGuiaTransitoQuenratParvose"), "QuenratParvose");
    EXPECT_EQ(layoutOfProcedure("ImprimeCertificadoSanitarioAvulsoTolvane"), "AvulsoTolvane");
    EXPECT_EQ(documentOfProcedure("ImprimeGuiaTransitoTolvane"), "guia de trânsito");
}

}  // namespace
}  // namespace zeldu::host
