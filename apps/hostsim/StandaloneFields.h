#pragma once
// What the operator typed into the stand-alone certificate window, read from a text file: one
// "NAME=text" line per edit (Edit1 to Edit15), and "Memo1=text" lines that are the observation's
// lines in order. Blank lines and lines starting with "#" are skipped; the text after "=" is kept
// as written, blanks included.
#include <QString>

namespace zeldu::hostwin {
class TF_CertificadoInspecaoAvulsa;
}

namespace zeldu::hostsim {

// Types the file's fields into the window. HostError, with nothing typed, for a file that cannot be
// read, a line without "=" or a name the window does not have.
void typeStandaloneFields(const QString& path, hostwin::TF_CertificadoInspecaoAvulsa& window);

}  // namespace zeldu::hostsim
