#pragma once
#include <QString>

namespace zeldu {

// What becomes of a line break or a tab: a blank keeps the words of a printed text apart; in an
// e-mail address, where a blank would pass for part of the name, it is left out like any control.
enum class QuebrasDeLinha { ViramBranco, SaemDoTexto };

// A text as a person is shown it on a form, a slip or in an address: every control character and
// every bidirectional control (embeddings, overrides, isolates, marks) is left out, so no text can
// hide part of itself or turn itself around; line breaks and tabs as `quebras` says. Letters of
// right-to-left scripts stay as they are.
QString TextoSemControles(const QString& texto, QuebrasDeLinha quebras = QuebrasDeLinha::ViramBranco);

}  // namespace zeldu
