#pragma once
// The cnab command: writes a bank's remittance file from titles in JSON, or reads a bank's return
// file and prints its titles as JSON or as the file set's text report. It is how a user checks a
// bank's file by hand.
//
//   cnab write BANCO --layout 240|400 --titles TITULOS.json --out ARQUIVO
//   cnab read BANCO --layout 240|400 [--report] ARQUIVO
//
// Titles without a bank take BANCO; a file without DataArquivo takes the current date and time.
#include <QStringList>
#include <QTextStream>

namespace zeldu::cnabtool {

// Runs the command; returns the process exit code (0 done, 1 refused file or titles, 2 bad arguments).
int run(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace zeldu::cnabtool
