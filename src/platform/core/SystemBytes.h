#pragma once
// The bytes the system hands over and takes back (the command line, file names, the terminal) as
// text, without losing any. The system's names are bytes: a file may be named in Latin-1 or in no
// encoding at all, and a name that does not survive the trip to text and back opens another file,
// replaces another file, or is told to the user as another name. Qt decodes such bytes as UTF-8 and
// turns what is not UTF-8 into U+FFFD, so every place where a name or a message crosses between the
// system and the program goes through here instead.
//
// Valid UTF-8 becomes its characters. Each byte that is not part of valid UTF-8 becomes a code point
// of its own, U+DC80 to U+DCFF (an unpaired surrogate, which no decoded text holds), and goes back as
// that byte; the text prints, compares and concatenates as usual meanwhile.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace zeldu {

QString fromSystemBytes(QByteArrayView bytes);
// The bytes of a text made by fromSystemBytes, or of any text: what a path or a message is handed to
// the system as. A surrogate that fromSystemBytes never makes goes out as U+FFFD.
QByteArray toSystemBytes(QStringView text);

// The text with each byte kept from a name that is not UTF-8 written as an escape ("\xe9"): for a
// place that holds text only (a text parameter, a database's text column), where the byte itself
// cannot go and would become "?".
QString withSystemBytesEscaped(QStringView text);

// argv[1] to argv[argc - 1].
QStringList argumentsFromSystem(int argc, const char* const* argv);

}  // namespace zeldu
