#pragma once
// The slips command: the bank slips of titles given in JSON (see apps/common/TitulosJson.h), without a host.
//
//   slips pdf --titles FILE.json --out FILE.pdf
//   slips png --titles FILE.json --out NAME.png [--dpi N]
//
// pdf writes every title's slip into one PDF of A4 pages; FILE.pdf is replaced only once the new one is
// complete. png writes each page as an image of N dots per inch (96 when not given, 30 to 600): NAME.png
// when the titles take one page, NAME-1.png, NAME-2.png, ... when they take more; the pages of NAME that
// an earlier run left and this one does not write are removed in the step that puts the new ones in
// place, each named on the standard error. Every file written is named on the standard output. The name given
// to --out ends in the format's own extension. A text a slip does not print whole (wider than its box,
// instruction lines past the memo, characters the slip's font lacks) is told on the standard error as a
// warning ("slips: aviso: Título N (documento D): field (sections): ..."), and the slips are made all the
// same.
#include <QStringList>
#include <QTextStream>

namespace zeldu::slipstool {

// Runs the command; returns the process exit code (0 done, warnings or not, 1 the titles or the output
// failed, 2 bad arguments).
int run(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace zeldu::slipstool
