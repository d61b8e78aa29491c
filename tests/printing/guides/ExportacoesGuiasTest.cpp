// The twenty transit-guide exports: each hands the host's window to its own procedure, or, while
// its layout is not built into the library, raises the error that names it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/KitLayout.h"
#include "host/ExportTable.h"
#include "host/PrintForwarding.h"
#include "printing/guides/GuiasBlocoJanela.h"
#include "printing/guides/ImpressaoGuias.h"

using namespace zeldu;
using namespace zeldu::host;

namespace {

// One row of the table that drives both tests. The pointer that is set selects what the second
// test expects: certificado is looked at first, then avulso, and a row with neither expects the
// error. The rows are filled by position, so a stand-alone procedure needs an explicit nullptr
// before it.
struct ExportacaoGuia {
    std::string_view exportacao;
    std::string_view procedimento;
    testsupport::ProcedimentoCertificado certificado = nullptr;  // the procedure, when built
    testsupport::ProcedimentoAvulso avulso = nullptr;            // the stand-alone one, when built
};

// The guides' exports and procedures; the built ones with the procedure they must reach.
const ExportacaoGuia kGuias[] = {
    {"ex_impressao_guia_transito_avulso_tolvane", "ImprimeGuiaTransitoAvulsoTolvane", nullptr,
     &printing::ImprimeGuiaTransitoAvulsoTolvane},
    {"ex_impressao_guia_transito_mirrasco", "ImprimeGuiaTransitoMirrasco",
     &printing::ImprimeGuiaTransitoMirrasco},
    {"ex_impressao_guia_transito_mirrasconorte", "ImprimeGuiaTransitoMirrascoNorte",
     &printing::ImprimeGuiaTransitoMirrascoNorte},
    {"ex_impressao_guia_transito_tesquin", "ImprimeGuiaTransitoTesquin",
     &printing::ImprimeGuiaTransitoTesquin},
    {"ex_impressao_guia_transito_tolvanetolvane", "ImprimeGuiaTransitoTolvane",
     &printing::ImprimeGuiaTransitoTolvane},
    {"ex_ImpressaoGuiaTransitoPeldoro", "ImprimeGuiaTransitoPeldoro",
     &printing::ImprimeGuiaTransitoPeldoro},
    {"ex_impressao_guia_transito_vostrel", "ImprimeGuiaTransitoVostrel",
     &printing::ImprimeGuiaTransitoVostrel},
    {"ex_impressao_guia_transito_quenrat", "ImprimeGuiaTransitoQuenrat",
     &printing::ImprimeGuiaTransitoQuenrat},
    {"ex_impressao_guia_transito_quenrat_parvose", "ImprimeGuiaTransitoQuenratParvose",
     &printing::ImprimeGuiaTransitoQuenratParvose},
    {"ex_ImpressaoGuiaTransitoQuenratBrunzo", "ImprimeGuiaTransitoQuenratBrunzo",
     &printing::ImprimeGuiaTransitoQuenratBrunzo},
    {"ex_impressao_guia_transito_lasmera", "ImprimeGuiaTransitoLasmera", &printing::ImprimeGuiaTransitoLasmera},
    {"ex_impressao_guia_transito_doravin", "ImprimeGuiaTransitoDoravin", &printing::ImprimeGuiaTransitoDoravin},
    {"ex_impressao_guia_transito_doravin_kelvo", "ImprimeGuiaTransitoDoravinKelvo", &printing::ImprimeGuiaTransitoDoravinKelvo},
    {"ex_ImpressaoGuiaTransitoSentrim", "ImprimeGuiaTransitoSentrim", &printing::ImprimeGuiaTransitoSentrim},
    {"ex_impressao_guia_transito_sentrim_vintarro", "ImprimeGuiaTransitoSentrimVintarro", &printing::ImprimeGuiaTransitoSentrimVintarro},
    {"ex_impressao_guia_transito_brunzo", "ImprimeGuiaTransitoBrunzo", &printing::ImprimeGuiaTransitoBrunzo},
    {"ex_impressao_guia_transito_corvisa", "ImprimeGuiaTransitoCorvisa", &printing::ImprimeGuiaTransitoCorvisa},
    {"ex_impressao_guia_transito_pendralo", "ImprimeGuiaTransitoPendralo", &printing::ImprimeGuiaTransitoPendralo},
    {"ex_impressao_guia_transito_glumark", "ImprimeGuiaTransitoGlumark", &printing::ImprimeGuiaTransitoGlumark},
    {"ex_impressao_guia_transito_wennoc", "ImprimeGuiaTransitoWennoc", &printing::ImprimeGuiaTransitoWennoc},
};

// Scans the library's table for an exact, case-sensitive name, which matters because the exports
// mix two spellings, ex_impressao_guia_... and ex_ImpressaoGuia.... The result points at the
// table's own entry, not at a copy.
const ExportEntry* exportacao(std::string_view nome) {
    for (const ExportEntry& e : exportTable())
        if (e.name == nome) return &e;
    // An unknown name gives null, so callers assert on the result before they read through it.
    return nullptr;
}

}  // namespace

// Compares the list and the table in both directions: each listed guide must be exported with the
// right procedure and kind, and then each guide in the table must be listed.
TEST(ExportacoesGuias, TheLibraryExportsEveryGuideToItsProcedure) {
    // Holds views of the names in kGuias, which live as long as the program. A name listed twice
    // counts once here.
    std::set<std::string_view> doQuadro;
    for (const ExportacaoGuia& guia : kGuias) {
        doQuadro.insert(guia.exportacao);
        const ExportEntry* e = exportacao(guia.exportacao);
        // A fatal check, because the next lines dereference e; one missing export ends the whole
        // test, including the second loop.
        ASSERT_NE(e, nullptr) << guia.exportacao;
        EXPECT_EQ(e->procedure, guia.procedimento) << guia.exportacao;
        // The kind is derived from the procedure's name, where "Avulso" has a capital A:
        // ImprimeGuiaTransitoAvulsoTolvane is expected as StandaloneCertificatePrint,
        // ImprimeGuiaTransitoTolvane as CertificatePrint.
        const bool janelaAvulsa = guia.procedimento.find("Avulso") != std::string_view::npos;
        EXPECT_EQ(e->kind,
                  janelaAvulsa ? ExportKind::StandaloneCertificatePrint : ExportKind::CertificatePrint)
            << guia.exportacao;
    }
    // No guide export of the library is missing from the list above.
    for (const ExportEntry& e : exportTable())
        if (documentOfProcedure(e.procedure) == "guia de trânsito") {
            // A guide export added to the library without a row in kGuias fails here, with its
            // name in the message.
            EXPECT_TRUE(doQuadro.contains(e.name)) << e.name;
        }
}

TEST(ExportacoesGuias, EachReachesItsProcedureOrNamesTheLayoutItLacks) {
    for (const ExportacaoGuia& guia : kGuias) {
        const ExportEntry* e = exportacao(guia.exportacao);
        ASSERT_NE(e, nullptr) << guia.exportacao;
        SCOPED_TRACE(std::string(guia.exportacao));
        if (guia.certificado) {
            // Comparing the pointers shows which procedure is reached; the print below only shows
            // that something was placed.
            EXPECT_EQ(certificateProcedure(e->procedure), guia.certificado);
            // A new bench for each guide, so placements left by an earlier print cannot satisfy
            // the check below.
            testsupport::BancadaImpressao bancada;
            bancada.prepara({101});
            // forwardPrint takes the address of a variable that holds the window's pointer, hence
            // the named local.
            hostwin::TF_CertificadoInspecao* variavel = &bancada.janela;
            forwardPrint(e->ordinal, &variavel);
            // The classic guides print on RDprint2, the others on RDprint1.
            EXPECT_FALSE(bancada.janela.RDprint1.placements().isEmpty() &&
                         bancada.janela.RDprint2.placements().isEmpty());
        } else if (guia.avulso) {
            // The stand-alone procedures have their own lookup and their own window type, so this
            // branch repeats the steps with the other bench.
            EXPECT_EQ(standaloneProcedure(e->procedure), guia.avulso);
            testsupport::BancadaAvulsa bancada;
            bancada.preparaProdutos(2);
            hostwin::TF_CertificadoInspecaoAvulsa* variavel = &bancada.janela;
            forwardPrint(e->ordinal, &variavel);
            EXPECT_FALSE(bancada.janela.RDprint1.placements().isEmpty());
        } else {
            // Fails as soon as the lookup finds a procedure for a row that still has no pointer.
            EXPECT_EQ(certificateProcedure(e->procedure), nullptr) << "built: give it its procedure above";
            try {
                // With a null window, the error has to come before anything reads the window.
                hostwin::TF_CertificadoInspecao* variavel = nullptr;
                forwardPrint(e->ordinal, &variavel);
                // Without this line a call that returned normally would pass unnoticed.
                ADD_FAILURE() << "returned without printing";
            } catch (const EPrintLayoutUnavailable& erro) {
                const std::string texto = erro.what();
                // The message is searched for the layout, the procedure and the document
                // separately, so its wording and order may change.
                EXPECT_NE(texto.find(std::string(layoutOfProcedure(guia.procedimento))), std::string::npos)
                    << texto;
                EXPECT_NE(texto.find(std::string(guia.procedimento)), std::string::npos) << texto;
                EXPECT_NE(texto.find("guia de trânsito"), std::string::npos) << texto;
            }
        }
    }
}
