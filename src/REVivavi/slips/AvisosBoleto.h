#pragma once
// What a filled slip does not print as its title gave it: a text wider than its box, instruction lines
// past the memo's bottom, characters the slip's font has no letter for. The slip is still made; these
// are told to whoever asked for it, one line per text, naming the field, the sections it is cut in
// and the start of the text.
#include <QStringList>

#include "REVivavi/slips/TJanelaBoleto.h"

namespace revivavi::slips {

QStringList AvisosTextos(const TJanelaBoleto& boleto);

}  // namespace revivavi::slips
