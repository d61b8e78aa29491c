#pragma once
// Text routines of U_ZELDU that the windows and the printing layouts share. The layouts print their
// results at fixed columns, so every blank matters.
#include <QString>

namespace zeldu {

// Replaces every occurrence of `searched` (case-sensitive, left to right, not overlapping); the text
// of a replacement is never searched again. An empty `searched` leaves the text unchanged.
QString SubstituiTexto(const QString& text, const QString& searched, const QString& replacement);

// Joins the lines of a text (CR LF, CR or LF) into one line: each line trimmed of blanks and control
// characters, followed by one blank, and the whole trimmed at both ends.
QString LinhasEmUmaLinha(const QString& text);

// True when every character is an ASCII letter, a digit, "_", "-" or "."; true for an empty text.
bool CaracteresValidosEmail(const QString& text);

// True for an empty (or blank) address; otherwise the address needs a local part, an at-sign, a
// domain of at least five characters with two characters or more after its first dot, and only the
// characters CaracteresValidosEmail allows.
bool EmailValido(const QString& address);

// Removes leading and trailing characters up to and including the blank (blanks and control
// characters), as the class library's Trim does.
QString TrimBlanksAndControls(const QString& text);

}  // namespace zeldu
