/*
 * Feeds a macro supplied by the including code with one row per export, so that code decides what
 * a row turns into. The three columns are bare tokens, which lets X use them as identifiers or
 * turn them into strings. The exported names follow no single spelling, as ordinals 34 and 21
 * show, so a name has to be read from its row and not built from the procedure's. Rows are grouped
 * by document, not sorted by number: 7 and 5 come right after 27, so a reader of the list must
 * compare ordinals and not count positions.
 */
#pragma once
// The 38 printing exports: ordinal, exported name, the printing procedure it forwards to. One list
// serves the exported functions, the export table and the forwarding, so they cannot drift apart.
// The certificate window's exports come first; the two stand-alone layouts take the stand-alone window.

// X(ordinal, export name, procedure)
#define ZELDU_CERTIFICATE_WINDOW_EXPORTS(X)                                                              \
    X(41, ex_impressao_certificado_sanitario_mirrasco, ImprimeCertificadoSanitarioMirrasco)              \
    X(40, ex_impressao_certificado_sanitario_mirrasconorte, ImprimeCertificadoSanitarioMirrascoNorte)    \
    X(39, ex_impressao_certificado_sanitario_tolvane, ImprimeCertificadoSanitarioTolvane)                \
    X(38, ex_impressao_certificado_sanitario_peldoro, ImprimeCertificadoSanitarioPeldoro)                \
    X(37, ex_impressao_certificado_sanitario_quenrat, ImprimeCertificadoSanitarioQuenrat)                \
    X(36, ex_impressao_certificado_sanitario_quenrat_parvose, ImprimeCertificadoSanitarioQuenratParvose) \
    X(35, ex_impressao_certificado_sanitario_quenrat_lumbrec, ImprimeCertificadoSanitarioQuenratLumbrec) \
    X(34, ex_ImpressaoCertificadoSanitarioQuenratBrunzo, ImprimeCertificadoSanitarioQuenratBrunzo)       \
    X(33, ex_impressao_certificado_sanitario_doravin, ImprimeCertificadoSanitarioDoravin)                \
    X(32, ex_impressao_certificado_sanitario_doravin_kelvo, ImprimeCertificadoSanitarioDoravinKelvo)     \
    X(31, ex_impressao_certificado_sanitario_kestulo, ImprimeCertificadoSanitarioKestulo)                \
    X(30, ex_impressao_certificado_sanitario_hollam, ImprimeCertificadoSanitarioHollam)                  \
    X(29, ex_impressao_certificado_sanitario_corvisa, ImprimeCertificadoSanitarioCorvisa)                \
    X(28, ex_impressao_certificado_sanitario_fenwic, ImprimeCertificadoSanitarioFenwic)                  \
    X(27, ex_impressao_certificado_sanitario_pendralo, ImprimeCertificadoSanitarioPendralo)              \
    X(7, ex_impressao_certificado_sanitario_glumark, ImprimeCertificadoSanitarioGlumark)                 \
    X(5, ex_impressao_certificado_sanitario_wennoc, ImprimeCertificadoSanitarioWennoc)                   \
    X(25, ex_impressao_guia_transito_mirrasco, ImprimeGuiaTransitoMirrasco)                              \
    X(24, ex_impressao_guia_transito_mirrasconorte, ImprimeGuiaTransitoMirrascoNorte)                    \
    X(23, ex_impressao_guia_transito_tesquin, ImprimeGuiaTransitoTesquin)                                \
    X(22, ex_impressao_guia_transito_tolvanetolvane, ImprimeGuiaTransitoTolvane)                         \
    X(21, ex_ImpressaoGuiaTransitoPeldoro, ImprimeGuiaTransitoPeldoro)                                   \
    X(20, ex_impressao_guia_transito_vostrel, ImprimeGuiaTransitoVostrel)                                \
    X(19, ex_impressao_guia_transito_quenrat, ImprimeGuiaTransitoQuenrat)                                \
    X(18, ex_impressao_guia_transito_quenrat_parvose, ImprimeGuiaTransitoQuenratParvose)                 \
    X(17, ex_ImpressaoGuiaTransitoQuenratBrunzo, ImprimeGuiaTransitoQuenratBrunzo)                       \
    X(16, ex_impressao_guia_transito_lasmera, ImprimeGuiaTransitoLasmera)                                \
    X(15, ex_impressao_guia_transito_doravin, ImprimeGuiaTransitoDoravin)                                \
    X(14, ex_impressao_guia_transito_doravin_kelvo, ImprimeGuiaTransitoDoravinKelvo)                     \
    X(13, ex_ImpressaoGuiaTransitoSentrim, ImprimeGuiaTransitoSentrim)                                   \
    X(12, ex_impressao_guia_transito_sentrim_vintarro, ImprimeGuiaTransitoSentrimVintarro)               \
    X(11, ex_impressao_guia_transito_brunzo, ImprimeGuiaTransitoBrunzo)                                  \
    X(10, ex_impressao_guia_transito_corvisa, ImprimeGuiaTransitoCorvisa)                                \
    X(9, ex_impressao_guia_transito_pendralo, ImprimeGuiaTransitoPendralo)                               \
    X(8, ex_impressao_guia_transito_glumark, ImprimeGuiaTransitoGlumark)                                 \
    X(6, ex_impressao_guia_transito_wennoc, ImprimeGuiaTransitoWennoc)

// A second list because the window argument has another type here: forwardPrint takes a
// TF_CertificadoInspecaoAvulsa** for these two and a TF_CertificadoInspecao** for the 36 rows
// above. The list a row stands in therefore has to match the window its procedure accepts;
// printExport throws when the kind asked for and the kind in the table differ. Ordinals 42 and 26
// fill the places the first list leaves open, so together they run from 5 to 42 without gap or
// repeat: 36 + 2 = 38. A macro meant for the whole set must be expanded through both.
#define ZELDU_STANDALONE_WINDOW_EXPORTS(X)                                                             \
    X(42, ex_impressao_certificado_sanitario_avulso_tolvane, ImprimeCertificadoSanitarioAvulsoTolvane) \
    X(26, ex_impressao_guia_transito_avulso_tolvane, ImprimeGuiaTransitoAvulsoTolvane)
