#pragma once
// The text of an INI file as Qt's settings class writes and reads it (QSettings::IniFormat), read by
// the program itself because that class opens only the file a name's UTF-8 names.
//
// A line is "key = value", "[section]" or a comment from ';'. A value's blanks around it go, double
// quotes keep blanks, ';' and ',' and may span lines, a backslash at the end of a line carries the value
// on to the next; the escapes are \a \b \f \n \r \t \v \? \' \" \\, \x and hex digits for a UTF-16
// code unit, \ and octal digits; "@@" at the start stands for "@", "@String(...)" for its text and
// "@ByteArray(...)" for its bytes read as UTF-8.
//
// Keys and section names are spelled as Qt writes them: "%XX" and "%UXXXX" are the character of that
// hex code, a backslash is the '/' between groups ("sub\k" under [zeldu] is "zeldu/sub/k"), and "[]"
// is a section "/".
//
// Two things are read as written where Qt's class would lose them: a comma outside quotes is a comma
// (Qt's class makes a list of the value and a text of nothing), and a backslash before a character that
// is no escape stays with it, as in a Windows path ("C:\dados" and not "C:dados"); "\;" and "\," are the
// character alone. Two more differ on purpose: the text comes with bytes that are not UTF-8 kept as the
// system's names keep them (Qt's class makes them U+FFFD), so a path in the file still names its file;
// and of a key given in two sections ("sub\k" under [zeldu], "k" under [zeldu\sub]) the value later in
// the file wins, as a person editing it by hand expects, where Qt's class takes the later section in
// sorted order.
#include <QHash>
#include <QString>
#include <QStringView>

namespace zeldu {

// The values by "section/key" ("key" alone in [General] and before any section). A later value of a key
// replaces an earlier one; a line that is no section and no "key = value" is skipped.
QHash<QString, QString> iniValues(QStringView text);

// One value as it stands after the '=' of its line (the text of its continued lines included).
QString iniValue(QStringView written);

}  // namespace zeldu
