#pragma once
// The stand-in host's command line.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "PrintingExports.h"

namespace zeldu::hostsim {

enum class HostCommand { Bind, Print, Freight };

// What `print` asks for: one printing export, the orders the operator selected and where the printed
// report goes (".txt": the text dump, ".pdf": PDF).
struct PrintRequest {
    QString exportName;
    bool standaloneWindow = false;  // the export prints from the stand-alone certificate window
    QList<int> orders;              // SEQUENCIAL_PEDIDO, in the order given
    QString outputPath;
    PrintDocument document = PrintDocument::Certificate;  // the export's own
    int documentNumber = 0;    // stamped on the production lots by the layouts that stamp them
    bool secondPaper = false;  // the certificate window's SegundoFormulario (the two-paper guides)
    QString fieldsPath;        // the window's edits and memo as the operator typed them
};

struct HostOptions {
    QString databasePath;                    // the embedded database (created with demo data when missing)
    QString libraryPath;                     // empty: libzeldu_ext.so from the build's lib folder
    QString language = QStringLiteral("1");  // written as the "LANGUAGE" connection parameter: 1, 2 or 3
    // Written as "DEFAULT COMPANY": a whole number; the run refuses a company the database lacks.
    QString defaultCompany = QStringLiteral("1");
    QString screenshotDir;  // when set, a PNG of each library window shown is saved there
    HostCommand command = HostCommand::Bind;
    PrintRequest print;  // for HostCommand::Print
    bool modal = false;  // for HostCommand::Freight: the export's Modal argument
    // For HostCommand::Freight: the closed romaneios (SEQUENCIAL_ROMANEIO) whose statements are sent,
    // in the order given; empty: the window is only shown.
    QList<int> sendStatements;
    QString keepPdfDir;  // with sendStatements: where the statements are copied before the send deletes them
    // For HostCommand::Freight: the romaneio (SEQUENCIAL_ROMANEIO) whose closing window the host opens.
    std::optional<int> openRomaneio;
    // The day the host and its database work on (the demo week lies in the past); empty: the clock's own.
    std::optional<QDate> today;
    bool help = false;
    bool listPrintingExports = false;  // print --list: the printing exports, one a line; nothing is opened
};

struct ParsedOptions {
    std::optional<HostOptions> options;
    QString error;  // why the command line was refused
};

// arguments without the program name.
ParsedOptions parseHostOptions(const QStringList& arguments);

QString hostUsage();

// The 38 printing exports the host can call, one a line: the export's name, the document it prints and
// what the print command needs for it, separated by tabs.
QString printingExportList();

}  // namespace zeldu::hostsim
