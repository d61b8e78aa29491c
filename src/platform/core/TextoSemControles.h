#pragma once
#include <QString>

namespace zeldu {

// A text as a person is shown it on a form, a slip or in an address: line breaks and tabs become
// blanks, so the words on either side stay apart; every other control character and every
// bidirectional control (embeddings, overrides, isolates, marks) is left out, so no text can hide
// part of itself or turn itself around. Letters of right-to-left scripts stay as they are.
QString TextoSemControles(const QString& texto);

// The characters TextoSemControles turns into blanks: line and paragraph breaks and tabs.
bool EhQuebraOuTabulacao(QChar c);

}  // namespace zeldu
