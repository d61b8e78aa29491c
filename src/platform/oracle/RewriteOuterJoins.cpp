/*
 * Turns the WHERE conditions that carry Oracle's (+) marker into LEFT JOIN ... ON, one query block
 * at a time. The FROM list and the WHERE are cut into pieces of text, and the marked conditions
 * are gathered under the alias they make optional. FROM and WHERE are then built again as text,
 * which takes the place of the old tokens in one replacement. A shape the rewrite does not carry
 * is refused with the SQL concerned, before the block is changed.
 */
#include <QSet>

#include "platform/oracle/Dialect.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

struct FromItem {
    QString text;
    QString alias;  // upper-case
};

// What the marked conditions say of one optional table: the parts of its ON, and the other aliases
// that must stand before it in the FROM.
struct OuterJoin {
    QStringList conditions;
    QSet<QString> dependsOn;
};

// The alias is the item's last significant token: EMP E gives E and EMP alone gives EMP. An item
// that ends otherwise, such as a sub-query without an alias, gives an empty string.
QString aliasOf(const Tokens& tokens, int first, int last) {
    const int end = previousSignificant(tokens, last - 1);
    if (end < first) return QString();
    const Token& t = tokens[end];
    if (t.kind == TokenKind::Word || t.kind == TokenKind::QuotedName) return t.name().toUpper();
    return QString();
}

// Qualifiers (table aliases) used in [first, last): X in X.COLUMN.
QSet<QString> qualifiersIn(const Tokens& tokens, int first, int last) {
    QSet<QString> out;
    for (int i = first; i < last; ++i) {
        const Token& t = tokens[i];
        if (t.kind != TokenKind::Word && t.kind != TokenKind::QuotedName) continue;
        const int prev = previousSignificant(tokens, i - 1);
        // Only the first name of a dotted chain counts: A.B.C gives A.
        if (prev >= first && tokens[prev].isSymbol(".")) continue;
        const int dot = nextSignificant(tokens, i + 1);
        if (dot < last && tokens[dot].isSymbol(".")) out.insert(t.name().toUpper());
    }
    return out;
}

[[noreturn]] void refuse(const QString& why, const Tokens& tokens, int first, int last) {
    unsupported(QStringLiteral("junção externa (+): ") + why, textOf(tokens, first, last));
}

// The conjunct without its marker(s) and the alias the marker makes optional.
struct MarkedConjunct {
    QString condition;
    QString outerAlias;
    QSet<QString> otherAliases;
};

// Splits the conjunct at its first comparison outside parentheses, then looks for the marker on
// each side. A.ID = B.ID(+) gives the condition A.ID = B.ID, the outer alias B and the other
// aliases {A}. A marked test without such a comparison, such as IS NULL or LIKE, is refused.
MarkedConjunct parseMarked(const Tokens& tokens, int first, int last) {
    int eq = -1;
    for (int i = first; i < last; ++i) {
        if (tokens[i].isSymbol("(")) {
            const int close = matchingParen(tokens, i);
            if (close < 0 || close >= last) break;
            i = close;
            continue;
        }
        if (tokens[i].kind == TokenKind::Symbol &&
            (tokens[i].text == QLatin1String("=") || tokens[i].text == QLatin1String("<>") ||
             tokens[i].text == QLatin1String("<") || tokens[i].text == QLatin1String(">") ||
             tokens[i].text == QLatin1String("<=") || tokens[i].text == QLatin1String(">="))) {
            eq = i;
            break;
        }
    }
    if (eq < 0) refuse(QStringLiteral("o marcador só é aceito numa comparação"), tokens, first, last);
    const int leftMarker = findOuterJoinMarker(tokens, first, eq);
    const int rightMarker = findOuterJoinMarker(tokens, eq + 1, last);
    if ((leftMarker >= 0) == (rightMarker >= 0))
        refuse(QStringLiteral("marcador nos dois lados"), tokens, first, last);
    const bool markerLeft = leftMarker >= 0;
    const int marker = markerLeft ? leftMarker : rightMarker;
    const int markerEnd = matchingParen(tokens, marker);
    const QSet<QString> markedSide =
        markerLeft ? qualifiersIn(tokens, first, eq) : qualifiersIn(tokens, eq + 1, last);
    const QSet<QString> otherSide =
        markerLeft ? qualifiersIn(tokens, eq + 1, last) : qualifiersIn(tokens, first, eq);
    // The marked side's qualifier names the optional table, so an unqualified column (no
    // qualifier) or two tables on that side leave it undecided.
    if (markedSide.size() != 1)
        refuse(QStringLiteral("o lado marcado deve ser uma coluna qualificada de uma tabela"), tokens, first,
               last);
    MarkedConjunct out;
    out.outerAlias = *markedSide.begin();
    out.otherAliases = otherSide;
    out.condition = (textOf(tokens, first, marker) + u' ' + textOf(tokens, markerEnd + 1, last)).trimmed();
    return out;
}

bool rewriteOuterJoinsInBlock(Tokens& tokens, const QueryBlock& block) {
    if (block.where < 0) return false;
    const int whereEnd = block.clauseEnd(block.where);
    if (findOuterJoinMarker(tokens, block.where + 1, whereEnd) < 0) return false;
    if (block.from < 0) refuse(QStringLiteral("sem FROM"), tokens, block.select, block.end);
    const int fromEnd = block.clauseEnd(block.from);
    // Each piece between commas is taken as one table with one alias, which does not hold for a
    // piece with a JOIN in it.
    for (int i = block.from + 1; i < fromEnd; ++i)
        if (tokens[i].isWord("JOIN"))
            refuse(QStringLiteral("misturada com JOIN"), tokens, block.from, fromEnd);

    std::vector<FromItem> items;
    for (auto [a, b] : splitTopLevel(tokens, block.from + 1, fromEnd, ","))
        items.push_back({textOf(tokens, a, b), aliasOf(tokens, a, b)});

    std::map<QString, OuterJoin> outer;
    QStringList remaining;
    for (auto [a, b] : splitTopLevel(tokens, block.where + 1, whereEnd, "AND")) {
        const int marker = findOuterJoinMarker(tokens, a, b);
        if (marker < 0) {
            // An unmarked condition stays in the WHERE even when it reads an optional table: there
            // it filters the joined rows, while in the ON it would only decide which rows match.
            remaining << textOf(tokens, a, b);
            continue;
        }
        for (int i = a; i < b; ++i)
            if (tokens[i].isWord("OR")) refuse(QStringLiteral("com OR"), tokens, a, b);
        const MarkedConjunct m = parseMarked(tokens, a, b);
        // The first marked condition of an alias creates its entry; later ones add to the same ON.
        // A condition against a constant, B.X(+) = 5, adds no dependency.
        OuterJoin& join = outer[m.outerAlias];
        join.conditions << m.condition;
        // The table's own alias is left out, as in B.X(+) = B.Y, or it would wait for itself and
        // never be placed.
        for (const QString& other : m.otherAliases)
            if (other != m.outerAlias) join.dependsOn.insert(other);
    }
    // Checked before the joins are ordered, where an alias missing from the FROM would show up as
    // a circular dependency.
    QSet<QString> known;
    for (const FromItem& item : items) known.insert(item.alias);
    for (const auto& [alias, join] : outer) {
        if (!known.contains(alias))
            refuse(QStringLiteral("tabela %1 não está no FROM").arg(alias), tokens, block.from, whereEnd);
        for (const QString& dep : join.dependsOn)
            if (!known.contains(dep))
                refuse(QStringLiteral("tabela %1 não está no FROM").arg(dep), tokens, block.from, whereEnd);
    }

    QStringList innerItems;
    QSet<QString> placed;
    for (const FromItem& item : items)
        if (!outer.count(item.alias)) {
            innerItems << item.text;
            placed.insert(item.alias);
        }
    // A LEFT JOIN needs a table to its left, so at least one must not be optional.
    if (innerItems.isEmpty())
        refuse(QStringLiteral("todas as tabelas são opcionais"), tokens, block.from, whereEnd);
    QString fromText = QStringLiteral("FROM ") + innerItems.join(QStringLiteral(", "));
    // Each optional table joins after the tables its conditions read (chains A -> B(+) -> C(+)).
    size_t pending = outer.size();
    // Each pass places the tables whose dependencies are already placed, and a pass that places
    // none means a cycle. With FROM C, B, A, where B depends on A and C on B, the first pass skips
    // C and places B, and the second places C: A LEFT JOIN B LEFT JOIN C.
    while (pending > 0) {
        bool progressed = false;
        for (const FromItem& item : items) {
            auto join = outer.find(item.alias);
            if (join == outer.end() || placed.contains(item.alias)) continue;
            bool ready = true;
            for (const QString& dep : join->second.dependsOn) ready &= placed.contains(dep);
            if (!ready) continue;
            // Both texts go in through one arg call, so a "%2" within the table's own text is not
            // taken for a place to fill.
            fromText += QStringLiteral(" LEFT JOIN %1 ON %2")
                            .arg(item.text, join->second.conditions.join(QStringLiteral(" AND ")));
            placed.insert(item.alias);
            --pending;
            progressed = true;
        }
        if (!progressed) refuse(QStringLiteral("dependência circular"), tokens, block.from, whereEnd);
    }
    QString text = fromText + u'\n';
    // When each condition was marked, no WHERE is written.
    if (!remaining.isEmpty())
        text += QStringLiteral("WHERE ") + remaining.join(QStringLiteral("\n  AND ")) + u'\n';
    replaceRange(tokens, block.from, whereEnd - 1, text);
    return true;
}

}  // namespace

void rewriteOuterJoins(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    rewriteBlocksUntilStable(tokens, rewriteOuterJoinsInBlock);
    // A marker still here lies where no block's rewrite took it, such as a select list or the
    // WHERE of an UPDATE or DELETE.
    if (findOuterJoinMarker(tokens, 0, int(tokens.size())) >= 0)
        unsupported(QStringLiteral("junção externa (+) fora de um WHERE de SELECT"), joinTokens(tokens));
}

}  // namespace zeldu::oracle
