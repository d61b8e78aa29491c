/*
 * Checks how an argument list becomes either a filled set of options or an error text, without
 * starting the program. Each test hands lists to parseHostOptions and looks at the two sides of
 * its answer: options, which is empty on a refusal, and error, which then says what was wrong. The
 * accepting tests go command by command through bind, print and freight, and the last test is a
 * table of refusals. The list of printing exports is checked too, because the print command
 * follows the same division: a certificate or a guide, printed from orders or from a stand-alone
 * window.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "HostOptions.h"

namespace zeldu::hostsim {
namespace {

TEST(HostOptions, ReadsTheCommandLine) {
    // The options shared by the commands come before the command word here. Language and company
    // stay text after parsing: "3" and "2", not numbers.
    const auto parsed = parseHostOptions({"--database", "var/zeldu.db", "--language", "3", "--company", "2",
                                          "--library", "/x/libzeldu_ext.so", "bind"});
    // Stops the test when there are no options, since the lines below read through them; the
    // parser's error is printed as the reason.
    ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options->databasePath, QStringLiteral("var/zeldu.db"));
    EXPECT_EQ(parsed.options->language, QStringLiteral("3"));
    EXPECT_EQ(parsed.options->defaultCompany, QStringLiteral("2"));
    EXPECT_EQ(parsed.options->libraryPath, QStringLiteral("/x/libzeldu_ext.so"));
    EXPECT_EQ(parsed.options->command, HostCommand::Bind);

    // The database alone is enough, with no command word at all. Language and company then fall
    // back to "1", and the library path stays empty.
    const auto defaults = parseHostOptions({"--database", "z.db"});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->language, QStringLiteral("1"));
    EXPECT_EQ(defaults.options->defaultCompany, QStringLiteral("1"));
    EXPECT_TRUE(defaults.options->libraryPath.isEmpty());

    // A request for help is answered before the usual demands: neither list names a database, and
    // the second gives print no export.
    EXPECT_TRUE(parseHostOptions({"--help"}).options->help);
    EXPECT_TRUE(parseHostOptions({"print", "-h"}).options->help);
    // With --list, print also does without the export, the orders and the output file that it
    // otherwise asks for.
    const auto listing = parseHostOptions({"print", "--list"});
    ASSERT_TRUE(listing.options) << listing.error.toStdString();
    EXPECT_TRUE(listing.options->listPrintingExports) << "the list needs no database";
}

// The list a person picks an export from: the 38 printing exports, each once, with what its print needs.
TEST(HostOptions, ListsThePrintingExports) {
    // Skipping empty parts drops the piece after a final line break, so the count below is of
    // exports and not of line breaks.
    const QStringList lines = printingExportList().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 38);
    QStringList names;
    for (const QString& line : lines) {
        const QStringList columns = line.split(u'\t');
        // Tabs separate the export's name, the document it prints and the options it needs. The
        // test stops on a line of another shape, before its first column is taken as a name.
        ASSERT_EQ(columns.size(), 3) << line.toStdString();
        names << columns[0];
    }
    // With 38 lines already counted, 38 names left after this step mean that none was repeated;
    // one export listed twice would leave 37.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 38);
    // One sample for each pairing of certificate or guide with orders or stand-alone window. Whole
    // lines are compared, so the wording of the columns counts as well.
    for (const char* line : {
             "ex_impressao_certificado_sanitario_quenrat\tcertificado sanitário\t--orders N[,N...]",
             "ex_ImpressaoGuiaTransitoSentrim\tguia de trânsito\t--orders N[,N...]",
             "ex_impressao_certificado_sanitario_avulso_tolvane\tcertificado sanitário\tjanela avulsa, sem "
             "--orders",
             "ex_impressao_guia_transito_avulso_tolvane\tguia de trânsito\tjanela avulsa, sem --orders",
         }) {
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    }
}

// Two exports that print orders and two that print from the stand-alone window, a certificate and
// a guide in each pair. The tests below choose among them by which options the export must take or
// refuse.
const char* const kQuenrat = "ex_impressao_certificado_sanitario_quenrat";
const char* const kGuiaQuenrat = "ex_impressao_guia_transito_quenrat";
const char* const kCertificadoAvulso = "ex_impressao_certificado_sanitario_avulso_tolvane";
const char* const kGuiaAvulsa = "ex_impressao_guia_transito_avulso_tolvane";

TEST(HostOptions, ReadsThePrintCommand) {
    // The orders carry a space after a comma and 101 twice; the result is 101 and 102, in the
    // order first typed. The output's extension is in capitals, which is accepted, and the path
    // keeps them.
    const auto parsed = parseHostOptions({"--database", "z.db", "print", kQuenrat, "--orders", "101, 102,101",
                                          "--output", "out/c.PDF", "--number", "4711"});
    ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options->command, HostCommand::Print);
    const PrintRequest& print = parsed.options->print;
    EXPECT_EQ(print.exportName, QString::fromUtf8(kQuenrat));
    // No option asks for the stand-alone window: it follows from the export's name, and here the
    // name is one that prints orders.
    EXPECT_FALSE(print.standaloneWindow);
    EXPECT_EQ(print.orders, QList<int>({101, 102})) << "an order selected twice prints once";
    EXPECT_EQ(print.outputPath, QStringLiteral("out/c.PDF"));
    // The command line has no --document, so the choice comes from the export.
    EXPECT_EQ(print.document, PrintDocument::Certificate);
    EXPECT_EQ(print.documentNumber, 4711);
    EXPECT_FALSE(print.secondPaper);
    EXPECT_TRUE(print.fieldsPath.isEmpty());

    // Glumark here and Wennoc below are the two accepting cases of --second-paper; the table of
    // refusals has the exports that turn it down.
    const auto papers =
        parseHostOptions({"--database", "z.db", "print", "ex_impressao_guia_transito_glumark", "--orders",
                          "1", "--second-paper", "--output", "c.txt", "--fields", "campos.txt"});
    ASSERT_TRUE(papers.options) << papers.error.toStdString();
    EXPECT_TRUE(papers.options->print.secondPaper);
    EXPECT_EQ(papers.options->print.fieldsPath, QStringLiteral("campos.txt"));
    const auto wennoc = parseHostOptions({"--database", "z.db", "print", "ex_impressao_guia_transito_wennoc",
                                          "--orders", "1", "--second-paper", "--output", "c.txt"});
    ASSERT_TRUE(wennoc.options) << wennoc.error.toStdString();
    EXPECT_TRUE(wennoc.options->print.secondPaper);

    const auto defaults =
        parseHostOptions({"--database", "z.db", "print", kCertificadoAvulso, "--output", "c.txt"});
    ASSERT_TRUE(defaults.options) << defaults.error.toStdString();
    EXPECT_TRUE(defaults.options->print.standaloneWindow);
    EXPECT_TRUE(defaults.options->print.orders.isEmpty()) << "the stand-alone window prints without orders";
    EXPECT_EQ(defaults.options->print.document, PrintDocument::Certificate);
    // Zero stands for a number that was not given, and is what a caller must expect when --number
    // is left out.
    EXPECT_EQ(defaults.options->print.documentNumber, 0);
}

// The window's document choice is the export's own, as the list shows it: the layouts stamp the lots
// with that choice. Naming it is allowed; naming the other document is refused.
TEST(HostOptions, TheDocumentIsTheExportsOwn) {
    // Each row holds just the part that changes, from the export on. The loop puts the database
    // and print before it and the output file after it.
    const struct {
        QStringList print;
        PrintDocument document;
    } cases[] = {
        {{kGuiaQuenrat, "--orders", "101"}, PrintDocument::Guide},
        {{kGuiaQuenrat, "--orders", "101", "--document", "guide"}, PrintDocument::Guide},
        {{kQuenrat, "--orders", "101"}, PrintDocument::Certificate},
        {{kQuenrat, "--orders", "101", "--document", "certificate"}, PrintDocument::Certificate},
        {{kGuiaAvulsa}, PrintDocument::Guide},
        {{kCertificadoAvulso}, PrintDocument::Certificate},
    };
    for (const auto& c : cases) {
        // The first row becomes: --database z.db print, the guide's name, --orders 101, --output
        // c.txt.
        const auto parsed = parseHostOptions(QStringList{"--database", "z.db", "print"} + c.print +
                                             QStringList{"--output", "c.txt"});
        ASSERT_TRUE(parsed.options) << c.print.join(u' ').toStdString() << ": " << parsed.error.toStdString();
        EXPECT_EQ(parsed.options->print.document, c.document) << c.print.join(u' ').toStdString();
    }
    // Each row names an export, its orders, the document it does not print, and a piece of the
    // expected message. The message must say what the export prints instead.
    for (const auto& [exportName, orders, document, named] : {
             std::tuple{
                 kGuiaQuenrat, "101", "certificate",
                 "--document certificate não vale para ex_impressao_guia_transito_quenrat, que imprime "
                 "a guia de trânsito."},
             std::tuple{kQuenrat, "101", "guide",
                        "--document guide não vale para ex_impressao_certificado_sanitario_quenrat, que "
                        "imprime o certificado sanitário."},
             std::tuple{kGuiaAvulsa, "", "certificate", "que imprime a guia de trânsito"},
         }) {
        QStringList arguments{"--database", "z.db",  "print",      exportName,
                              "--output",   "c.txt", "--document", document};
        // Orders are added only for a row that has them: a stand-alone export refuses --orders,
        // and that error could take the place of the one checked here.
        if (*orders) arguments << "--orders" << orders;
        const auto parsed = parseHostOptions(arguments);
        EXPECT_FALSE(parsed.options) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(named))) << parsed.error.toStdString();
    }
}

TEST(HostOptions, ReadsTheFreightCommand) {
    // The date is read day first, so 07/03/2025 is 7 March. It comes before the command like the
    // other shared options, while --modal belongs to freight.
    const auto parsed =
        parseHostOptions({"--database", "z.db", "--today", "07/03/2025", "freight", "--modal"});
    ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options->command, HostCommand::Freight);
    EXPECT_TRUE(parsed.options->modal);
    EXPECT_EQ(parsed.options->today, QDate(2025, 3, 7));

    const auto modeless = parseHostOptions({"--database", "z.db", "freight"});
    ASSERT_TRUE(modeless.options);
    EXPECT_FALSE(modeless.options->modal);
    // A date that was not given stays unset instead of becoming the current day, so the code that
    // uses the options can tell the two apart.
    EXPECT_FALSE(modeless.options->today);
    EXPECT_TRUE(modeless.options->sendStatements.isEmpty());
    EXPECT_TRUE(modeless.options->keepPdfDir.isEmpty());

    // The repeated 1007 is dropped and the rest keep the order typed, not a sorted one: 1007, then
    // 1005. The folder for the PDFs goes with the sending; without --send-statements it is
    // refused.
    const auto sending = parseHostOptions(
        {"--database", "z.db", "freight", "--send-statements", "1007,1005,1007", "--keep-pdf", "pdf"});
    ASSERT_TRUE(sending.options) << sending.error.toStdString();
    EXPECT_EQ(sending.options->sendStatements, (QList<int>{1007, 1005}));
    EXPECT_EQ(sending.options->keepPdfDir, QStringLiteral("pdf"));

    // Opens by one number, not a list, and stands without --send-statements, since the two
    // together are refused.
    const auto opening = parseHostOptions({"--database", "z.db", "freight", "--open-romaneio", "1001"});
    ASSERT_TRUE(opening.options) << opening.error.toStdString();
    EXPECT_EQ(opening.options->openRomaneio, 1001);
}

// Beyond unknown words and missing values, the table fixes rules between options. An option of one
// command is refused under another, and the message names the command it belongs to: --modal under
// bind must mention freight. The listing goes alone, so an export or an output file beside it is
// an error. A lone dash is not taken as a file for the database, the output or the fields, and
// "--" counts as an unknown option, not as the end of the options.
TEST(HostOptions, RefusesWhatItCannotRun) {
    // The second member is a piece of text the error must contain, often just the argument at
    // fault. Lists of numbers are strict: "1,dois" must name dois, "1," is refused for its empty
    // last item, and 0 is no order. A date needs the form and a real day, so 2025-03-07 and
    // 31/02/2025 both fail. Control characters in the database's name come back as escapes, which
    // keeps the message on one line: a line break is shown as \n.
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "--database"},
        {{"--database"}, "--database"},
        {{"--database", "z.db", "--language"}, "--language"},
        // The name goes to the library as one line of its connection's parameters.
        {{"--database", "x\nLANGUAGE=3\n.db"},
         "--database: o nome do banco de dados não pode ter quebra de linha nem outro caractere de controle: "
         "x\\nLANGUAGE=3\\n.db"},
        {{"--database", "x\r.db"}, "caractere de controle: x\\r.db"},
        {{"--database", "x\x1b[2J.db"}, "caractere de controle: x\\x1b[2J.db"},
        {{"--database", "z.db", "--frobnicate"}, "--frobnicate"},
        {{"--database", "z.db", "print"}, "print"},
        {{"--database", "z.db", "bind", "bind"}, "bind"},
        {{"--database", "z.db", "print", "--orders", "1", "--output", "c.txt"}, "exportação"},
        {{"--database", "z.db", "print", "ex_x", "--orders", "1", "--output", "c.txt"},
         "ex_x não é uma exportação de impressão (hostsim print --list mostra as 38)."},
        {{"--database", "z.db", "print", "DBSync", "--orders", "1", "--output", "c.txt"},
         "DBSync não é uma exportação de impressão"},
        {{"--database", "z.db", "print", kQuenrat, "--orders", "1"}, "--output"},
        {{"--database", "z.db", "print", kQuenrat, "--orders", "1", "--output", "c.html"}, ".txt ou .pdf"},
        {{"--database", "z.db", "print", kQuenrat, "--orders", "1,dois", "--output", "c.txt"}, "dois"},
        {{"--database", "z.db", "print", kQuenrat, "--orders", "0", "--output", "c.txt"}, "\"0\""},
        {{"--database", "z.db", "print", kQuenrat, "--orders", "1,", "--output", "c.txt"}, "--orders"},
        {{"--database", "z.db", "print", kQuenrat, "--output", "c.txt"},
         "A exportação ex_impressao_certificado_sanitario_quenrat imprime pedidos: falta a opção --orders."},
        {{"--database", "z.db", "print", kGuiaAvulsa, "--orders", "1", "--output", "c.txt"},
         "A exportação ex_impressao_guia_transito_avulso_tolvane imprime a guia de trânsito avulsa, que não "
         "tem pedidos: tire a opção --orders."},
        {{"--database", "z.db", "print", kCertificadoAvulso, "--orders", "1", "--output", "c.txt"},
         "imprime o certificado avulso, que não tem pedidos"},
        {{"--database", "z.db", "print", kCertificadoAvulso, "--second-paper", "--output", "c.txt"},
         "imprime o certificado avulso num só formulário: tire a opção --second-paper."},
        // Only the Glumark and Wennoc guides have a second paper.
        {{"--database", "z.db", "print", "ex_impressao_guia_transito_lasmera", "--orders", "1",
          "--second-paper", "--output", "c.txt"},
         "A exportação ex_impressao_guia_transito_lasmera imprime a guia de trânsito num só formulário: tire "
         "a "
         "opção --second-paper."},
        {{"--database", "z.db", "print", "ex_impressao_certificado_sanitario_glumark", "--orders", "1",
          "--second-paper", "--output", "c.txt"},
         "imprime o certificado sanitário num só formulário: tire a opção --second-paper."},
        {{"--database", "z.db", "print", kQuenrat, "--orders", "1", "--output", "c.txt", "--document",
          "nota"},
         "--document deve ser certificate ou guide: nota"},
        {{"--database", "z.db", "print", kQuenrat, "--orders", "1", "--output", "c.txt", "--number", "-3"},
         "--number"},
        {{"--database", "z.db", "print", kQuenrat, "ex_y", "--output", "c.txt"}, "ex_y"},
        {{"--database", "z.db", "bind", "--orders", "1"}, "print"},
        {{"--database", "z.db", "bind", "--second-paper"}, "print"},
        {{"--database", "z.db", "freight", "--fields", "campos.txt"}, "print"},
        {{"--database", "z.db", "print", kCertificadoAvulso, "--output", "c.txt", "--fields"}, "--fields"},
        {{"--database", "z.db", "bind", "--modal"}, "freight"},
        {{"--database", "z.db", "bind", "--send-statements", "1007"}, "freight"},
        {{"--database", "z.db", "freight", "--send-statements", "1007,x"}, "\"x\""},
        {{"--database", "z.db", "freight", "--send-statements", "0"}, "\"0\""},
        {{"--database", "z.db", "freight", "--send-statements"}, "--send-statements"},
        {{"--database", "z.db", "freight", "--keep-pdf", "pdf"}, "--send-statements"},
        {{"--database", "z.db", "bind", "--open-romaneio", "1001"}, "freight"},
        {{"--database", "z.db", "freight", "--open-romaneio", "x"}, "\"x\""},
        {{"--database", "z.db", "freight", "--open-romaneio", "1001", "--send-statements", "1007"},
         "--open-romaneio"},
        {{"--database", "z.db", "--today", "2025-03-07", "freight"}, "2025-03-07"},
        {{"--database", "z.db", "--today", "31/02/2025", "freight"}, "31/02/2025"},
        {{"--database", "z.db", "--today", "07/03/2025 00:00", "freight"}, "07/03/2025 00:00"},
        {{"--database", "z.db", "--language", "9"},
         "--language deve ser 1 (português), 2 (espanhol) ou 3 (inglês): 9"},
        {{"--database", "z.db", "--language", "Klingon"}, "Klingon"},
        {{"--database", "z.db", "--company", "dois"}, "--company deve ser o código de uma empresa"},
        {{"--database", "z.db", "--company", "1.5"}, "1.5"},
        {{"--database", "z.db", "--company", "0"}, "--company"},
        {{"--database", "-"}, "--database: \"-\" não vale como arquivo"},
        {{"--database", "z.db", "print", kCertificadoAvulso, "--output", "-"}, "--output: \"-\""},
        {{"--database", "z.db", "print", kCertificadoAvulso, "--output", "c.txt", "--fields", "-"},
         "--fields: \"-\""},
        {{"--database", "z.db", "-x"}, "Opção desconhecida: -x"},
        {{"--database", "z.db", "--", "print", "--list"}, "Opção desconhecida: --"},
        {{"--database", "z.db", "bind", "--list"}, "--list"},
        {{"print", "--list", "ex_x"}, "print --list"},
        {{"print", "--list", "--output", "c.txt"}, "print --list"},
    };
    // The rows do not depend on each other, and a failed check does not end the loop, so one run
    // shows the refusals that changed.
    for (const auto& [arguments, named] : cases) {
        const auto parsed = parseHostOptions(arguments);
        // On failure the arguments are printed, since a list that was wrongly accepted has no
        // error text to tell it by.
        EXPECT_FALSE(parsed.options) << arguments.join(u' ').toStdString();
        // Compares a part and not the whole, so the wording around it may change. The text is
        // decoded as UTF-8 because the messages have accented letters.
        EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(named))) << parsed.error.toStdString();
    }
}

}  // namespace
}  // namespace zeldu::hostsim
