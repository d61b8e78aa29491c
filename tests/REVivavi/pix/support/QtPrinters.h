/*
 * Prints Qt values through global overloads, which GoogleTest finds by argument-dependent lookup
 * because the Qt types are global too.
 */
#pragma once
// Readable failure messages for Qt strings in GoogleTest.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    // Each entry starts its own line; an empty list prints as "{ }".
    for (const QString& s : l) *os << "\n  \"" << s.toStdString() << '"';
    *os << " }";
}
