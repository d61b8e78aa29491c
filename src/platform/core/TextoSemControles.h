#pragma once
#include <QString>

namespace zeldu {

// A text as a person is shown it on a form, a slip or in an address: line breaks and tabs become
// blanks, so the words on either side stay apart; every other control character and every
// bidirectional control (embeddings, overrides, isolates, marks) is left out, so no text can hide
// part of itself or turn itself around. Letters of right-to-left scripts stay as they are.
QString TextoSemControles(const QString& texto);

// A text as a message quotes it (a field of a file, a statement): each character that
// TextoSemControles would change or leave out is shown as an escape instead, "\n", "\r" and "\t"
// for the usual ones, "\x00" to "\xff" and "\u202e" for the others. A NUL cannot cut the message
// short, an escape sequence cannot drive the terminal and an override cannot turn the text around,
// and whoever reads the message still sees that the character was there.
QString ControlesVisiveis(const QString& texto);

// How many characters of a value a message quotes: enough to tell which value it is.
inline constexpr qsizetype kTrechoCitado = 40;

// A value from a file or a title as a message shows it, through ControlesVisiveis: whole when short; a
// longer one by its first `maximo` characters, "..." and its length ("abc..." (1234 caracteres)), so a
// huge value cannot flood the message. Characters are counted as a person counts them: an emoji (a
// pair of surrogates) is one, never cut in two; a letter and its combining accent are two, so a caller
// that counts composed text quotes the composed text. TrechoVisivel writes the value as it stands,
// ValorCitado in quotes. A backslash is shown as it is: the texts quoted (paths, URLs, SQL, a server's
// JSON) hold backslashes of their own, which doubling would make harder to read.
QString TrechoVisivel(const QString& valor, qsizetype maximo = kTrechoCitado);
QString ValorCitado(const QString& valor, qsizetype maximo = kTrechoCitado);

// The characters TextoSemControles turns into blanks: line and paragraph breaks and tabs.
bool EhQuebraOuTabulacao(QChar c);

// Every character TextoSemControles changes or leaves out: those above, the other control characters
// and the bidirectional controls.
bool EhControle(QChar c);

}  // namespace zeldu
