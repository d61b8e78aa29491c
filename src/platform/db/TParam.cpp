/*
 * Holds the values for a statement's parameters and finds the names of those parameters in its SQL
 * text. ParseParamNames scans a text, and Rebuild turns the resulting names into TParam objects,
 * moving over those whose name is still there together with their values. The list owns the
 * objects and a case-folded index gives their positions, so the two are replaced together. Storing
 * a value, even null, marks a parameter as assigned, which is what a query checks before it binds.
 */
#include "platform/db/TParam.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include "platform/db/DBErrors.h"

namespace zeldu {

void TParam::LoadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    SetAsBlob(file.readAll());
}

// Null still goes through set, so the parameter counts as assigned while its data type stays what
// it was. Numeric kinds that reach the default case are recorded as ftFloat, as SetAsInteger does;
// other kinds without a case become ftUnknown.
void TParam::SetValue(const Variant& v) {
    switch (v.type()) {
        case VarType::Empty:
        case VarType::Null:
            set(Variant::null(), dataType_);
            break;
        case VarType::String:
            set(v, TFieldType::ftString);
            break;
        case VarType::Date:
            set(v, TFieldType::ftDateTime);
            break;
        case VarType::Bytes:
            set(v, TFieldType::ftBlob);
            break;
        default:
            set(v, v.isNumeric() ? TFieldType::ftFloat : TFieldType::ftUnknown);
            break;
    }
}

TParam& TParams::operator[](int index) {
    if (index < 0 || index >= Count())
        throw EDatabaseError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return *items_[index];
}

TParam* TParams::FindParam(const QString& name) {
    const auto found = indexByName_.constFind(name.toCaseFolded());
    return found == indexByName_.constEnd() ? nullptr : items_[*found].get();
}

TParam& TParams::ParamByName(const QString& name) {
    if (TParam* p = FindParam(name)) return *p;
    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

// Kept parameters are moved as pointers, so a reference to one stays valid across the rebuild,
// while references to dropped ones dangle. A kept parameter also retains the spelling it was
// created with.
void TParams::Rebuild(const QStringList& names) {
    std::vector<std::unique_ptr<TParam>> rebuilt;
    QHash<QString, int> rebuiltIndex;
    rebuilt.reserve(names.size());
    for (const QString& name : names) {
        const QString key = name.toCaseFolded();
        const auto kept = indexByName_.constFind(key);
        // The slot is null when an earlier name in the list already took it: for ID then id, the
        // second gets a new parameter and the index ends up pointing at that one.
        if (kept != indexByName_.constEnd() && items_[*kept])
            rebuilt.push_back(std::move(items_[*kept]));
        else
            rebuilt.push_back(std::make_unique<TParam>(name));
        rebuiltIndex.insert(key, int(rebuilt.size()) - 1);
    }
    items_ = std::move(rebuilt);
    indexByName_ = std::move(rebuiltIndex);
}

QStringList TParams::Names() const {
    QStringList names;
    for (const auto& p : items_) names << p->Name();
    return names;
}

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// Index just past a quoted run that starts at i (the quote doubles to escape itself).
int skipQuoted(const QString& sql, int i) {
    const QChar quote = sql[i];
    for (++i; i < sql.size(); ++i) {
        if (sql[i] != quote) continue;
        // In 'it''s' the pair at offsets 3 and 4 is stepped over and the result is 7, just past
        // the last quote. A run that is never closed ends at the text's length.
        if (i + 1 < sql.size() && sql[i + 1] == quote) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return i;
}

}  // namespace

namespace {

QStringList scanParamNames(const QString& sql) {
    QStringList names;
    QSet<QString> seen;  // case-folded
    const auto add = [&](const QString& name) {
        if (seen.contains(name.toCaseFolded())) return;
        seen.insert(name.toCaseFolded());
        names << name;
    };
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(sql, i);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const int end = int(sql.indexOf(QStringLiteral("*/"), i + 2));
            i = end < 0 ? n : end + 2;
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u'"') {
            // :"a name", named as written between the quotes.
            const int end = skipQuoted(sql, i + 1);
            add(sql.mid(i + 2, end - i - 3).replace(QStringLiteral("\"\""), QStringLiteral("\"")));
            i = end;
        } else if (c == u':' && i + 1 < n && isNameChar(sql[i + 1])) {
            // A digit may start a name, so :1 gives the name 1.
            int j = i + 1;
            while (j < n && isNameChar(sql[j])) ++j;
            add(sql.mid(i + 1, j - i - 1));
            i = j;
        } else if (c == u':' && i + 1 < n && (sql[i + 1] == u'=' || sql[i + 1] == u':')) {
            i += 2;  // PL/SQL assignment or a cast, never a parameter
        } else {
            ++i;
        }
    }
    return names;
}

}  // namespace

QStringList ParseParamNames(const QString& sql) {
    // Windows and printing routines set the same few texts again and again (a statement per report
    // row); scanning each once per thread is enough. The cache is dropped whole when it grows, so a
    // stream of one-off texts cannot hold memory.
    thread_local QHash<QString, QStringList> known;
    if (const auto found = known.constFind(sql); found != known.constEnd()) return *found;
    if (known.size() >= 512) known.clear();
    QStringList names = scanParamNames(sql);
    known.insert(sql, names);
    return names;
}

}  // namespace zeldu
