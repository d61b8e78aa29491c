#pragma once
// Sending a text-mode report to a printer (needs Qt PrintSupport, so it is a library of its own).
#include <QString>

#include "platform/report/textmode/TRDprint.h"

class QPrinter;

namespace zeldu {

// Prints every page on the named printer (the system default when the name is empty); false when
// the printer cannot be opened.
bool imprimeNaImpressora(const TRDprint& report, const QString& impressora = QString());
// Prints on a printer the caller set up (a chosen printer, or a PDF printer).
bool imprimeNaImpressora(const TRDprint& report, QPrinter& printer);

}  // namespace zeldu
