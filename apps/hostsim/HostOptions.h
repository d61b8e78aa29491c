#pragma once
// The stand-in host's command line.
#include <QString>
#include <QStringList>
#include <optional>

namespace zeldu::hostsim {

enum class HostCommand { Bind };

struct HostOptions {
    QString databasePath;                    // the embedded database (created with demo data when missing)
    QString libraryPath;                     // empty: libzeldu_ext.so from the build's lib folder
    QString language = QStringLiteral("1");  // written as the "LANGUAGE" connection parameter
    QString defaultCompany = QStringLiteral("1");  // written as "DEFAULT COMPANY"
    QString screenshotDir;  // when set, a PNG of each library window shown is saved there
    HostCommand command = HostCommand::Bind;
    bool help = false;
};

struct ParsedOptions {
    std::optional<HostOptions> options;
    QString error;  // why the command line was refused
};

// arguments without the program name.
ParsedOptions parseHostOptions(const QStringList& arguments);

QString hostUsage();

}  // namespace zeldu::hostsim
