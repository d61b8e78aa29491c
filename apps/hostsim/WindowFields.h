#pragma once
// What the operator typed into a certificate window, read from a UTF-8 text file: one "NAME=text" line
// per edit, and "Memo1=text" lines that are the observation memo's lines in order. Lines may end in LF,
// CR LF or CR; blank lines and lines starting with "#" are skipped; the text after "=" is kept as
// written, blanks included. The stand-alone window takes Edit1 to Edit15; the certificate window its
// edits by name, its issue date (edit_data_emissao=DD/MM/AAAA) and its seal time
// (AdrockDateTimeEdit3=HH:MM or HH:MM:SS), either left empty for none.
#include <QString>

namespace zeldu::hostwin {
class TF_CertificadoInspecao;
class TF_CertificadoInspecaoAvulsa;
}  // namespace zeldu::hostwin

namespace zeldu::hostsim {

// Types the file's fields into the window. HostError, with nothing typed, for a file that cannot be
// read or is larger than a fields file can be, a line that is not UTF-8, a line without "=", a name the
// window does not have, a name given twice or a date or time that is not one.
void typeWindowFields(const QString& path, hostwin::TF_CertificadoInspecaoAvulsa& window);
void typeWindowFields(const QString& path, hostwin::TF_CertificadoInspecao& window);

}  // namespace zeldu::hostsim
