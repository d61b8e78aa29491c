/*
 * Turns the tokens of an anonymous PL/SQL block into a tree of steps by recursive descent, and
 * refuses the constructs it does not handle by name. parseTopLevel reads BEGIN to END,
 * parseStatements repeats parseStatement up to a closing word, and parseStatement picks a method
 * by the first word. DML and computed arguments go through loopFieldsAsBinds and then the dialect,
 * so the steps hold finished translations. The methods share pos_, which each one leaves just
 * after what it consumed, and loopVariables_, the FOR loops open at that point.
 */
#include "platform/oracle/BlockParser.h"

#include "platform/oracle/Dialect.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

// The parser uses this name to refer to a loop field and the executor to store it, so both must
// build it here. reg and cod give REG__COD, without the colon. A field that is not a column name
// of the loop's query is found in no row and ends in ORA-01008.
QString loopFieldBind(const QString& variable, const QString& column) {
    return variable.toUpper() + QStringLiteral("__") + column.toUpper();
}

namespace {

// Works with two kinds of index: pos_ counts within sig_, which lists the tokens that are not
// trivia, and sig_ holds their places in tokens_. Grammar tests can thus ignore spacing while the
// full text stays available for copying. Tokens and dialect are held by reference and must outlive
// the parser.
class Parser {
  public:
    Parser(const Tokens& tokens, Dialect& dialect) : tokens_(tokens), dialect_(dialect) {
        for (int i = 0; i < int(tokens.size()); ++i)
            if (!tokens[i].isTrivia()) sig_.push_back(i);
    }

    // Accepts several blocks in a row and joins their steps into one list; the semicolon after
    // each outer END is optional. Input without significant tokens gives an empty list.
    std::vector<BlockStep> parseTopLevel() {
        std::vector<BlockStep> steps;
        while (!atEnd()) {
            expectWord("BEGIN");
            appendAll(steps, parseStatements({"END"}));
            expectWord("END");
            skipSymbol(";");
        }
        return steps;
    }

  private:
    bool atEnd() const { return pos_ >= int(sig_.size()); }
    const Token& peek(int ahead = 0) const {
        // Stands in for a token past the end, so a look-ahead such as peek(3) needs no bounds
        // check and simply fails to match.
        static const Token none{TokenKind::Space, QString()};
        return pos_ + ahead < int(sig_.size()) ? tokens_[sig_[pos_ + ahead]] : none;
    }
    // Converts a position in sig_ to an index into tokens_, which is what matchingParen and
    // splitTopLevel are given.
    int tokenIndex(int ahead = 0) const {
        return pos_ + ahead < int(sig_.size()) ? sig_[pos_ + ahead] : int(tokens_.size());
    }

    [[noreturn]] void refuse(const QString& construct) const {
        QString context;
        // Quotes up to eight tokens from pos_ onwards, so a refusal is most helpful when raised
        // before pos_ moves past the offending construct.
        for (int k = pos_; k < int(sig_.size()) && k < pos_ + 8; ++k) context += tokens_[sig_[k]].text + u' ';
        unsupported(construct, context);
    }

    void expectWord(const char* word) {
        if (!peek().isWord(word))
            refuse(QStringLiteral("bloco PL/SQL: esperado %1").arg(QLatin1String(word)));
        ++pos_;
    }
    void skipSymbol(const char* symbol) {
        if (peek().isSymbol(symbol)) ++pos_;
    }
    void expectSymbol(const char* symbol) {
        if (!peek().isSymbol(symbol))
            refuse(QStringLiteral("bloco PL/SQL: esperado \"%1\"").arg(QLatin1String(symbol)));
        ++pos_;
    }

    static void appendAll(std::vector<BlockStep>& to, std::vector<BlockStep> from) {
        for (auto& s : from) to.push_back(std::move(s));
    }

    bool atAny(std::initializer_list<const char*> words) const {
        for (const char* w : words)
            if (peek().isWord(w)) return true;
        return false;
    }

    // Stops in front of the closing word and leaves it for the caller, which can then tell ELSE
    // from END. Running out of tokens is refused, while an empty body is accepted.
    std::vector<BlockStep> parseStatements(std::initializer_list<const char*> terminators) {
        std::vector<BlockStep> steps;
        while (!atEnd() && !atAny(terminators)) appendAll(steps, parseStatement());
        if (atEnd()) refuse(QStringLiteral("bloco PL/SQL sem END"));
        return steps;
    }

    // Index (in sig_) of the ";" that ends the statement starting at pos_, outside parentheses.
    int statementEnd() const {
        int depth = 0;
        for (int k = pos_; k < int(sig_.size()); ++k) {
            const Token& t = tokens_[sig_[k]];
            if (t.isSymbol("(")) ++depth;
            if (t.isSymbol(")")) --depth;
            if (depth == 0 && t.isSymbol(";")) return k;
        }
        return -1;
    }

    // Both bounds are positions in sig_, but the copy runs over the raw tokens, so spacing between
    // words survives. With sig_ holding 0, 2, 4, textBetween(0, 2) joins raw tokens 0 to 2 and
    // drops token 3, the trivia before the excluded one.
    QString textBetween(int fromSig, int toSigExclusive) const {
        if (fromSig >= toSigExclusive) return QString();
        QString out;
        for (int i = sig_[fromSig]; i < sig_[toSigExclusive - 1] + 1; ++i) out += tokens_[i].text;
        return out;
    }

    // BEGIN, IF and FOR each parse their body one call deeper: a guard per level bounds the stack.
    class Nested {
      public:
        explicit Nested(Parser& parser) : parser_(parser) {
            // The outermost BEGIN is read by parseTopLevel and is not counted here.
            if (++parser_.depth_ > kMaxNesting)
                parser_.refuse(
                    QStringLiteral("BEGIN, IF e FOR aninhados em mais de %1 níveis").arg(kMaxNesting));
        }
        ~Nested() { --parser_.depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

      private:
        Parser& parser_;
    };

    // Returns a list because a statement can give no step, as NULL; does, or many, as a nested
    // BEGIN does when its steps are merged into the parent's. Merging keeps the meaning because
    // EXCEPTION is refused: with no handler, an error inside has to leave the whole block anyway.
    std::vector<BlockStep> parseStatement() {
        const Token& t = peek();
        if (t.isWord("BEGIN")) {
            const Nested level(*this);
            ++pos_;
            auto steps = parseStatements({"END", "EXCEPTION"});
            if (peek().isWord("EXCEPTION")) refuse(QStringLiteral("EXCEPTION em bloco PL/SQL"));
            expectWord("END");
            expectSymbol(";");
            return steps;
        }
        if (t.isWord("DECLARE")) refuse(QStringLiteral("DECLARE em bloco PL/SQL"));
        if (t.isWord("EXCEPTION")) refuse(QStringLiteral("EXCEPTION em bloco PL/SQL"));
        if (t.isWord("IF")) return {parseIf()};
        if (t.isWord("FOR")) return {parseFor()};
        if (t.isWord("COMMIT") || t.isWord("ROLLBACK")) {
            BlockStep step;
            step.kind = t.isWord("COMMIT") ? BlockStep::Kind::Commit : BlockStep::Kind::Rollback;
            ++pos_;
            if (peek().isWord("WORK")) ++pos_;
            expectSymbol(";");
            return {step};
        }
        if (t.isWord("NULL") && peek(1).isSymbol(";")) {
            pos_ += 2;
            return {};
        }
        if (t.isWord("INSERT") || t.isWord("UPDATE") || t.isWord("DELETE") || t.isWord("MERGE"))
            return {parseSql()};
        if (t.isWord("SELECT")) refuse(QStringLiteral("SELECT ... INTO em bloco PL/SQL"));
        // Any remaining word is taken for a procedure name, so every keyword must be tested above
        // this line.
        if (t.kind == TokenKind::Word) return {parseCall()};
        refuse(QStringLiteral("comando PL/SQL"));
    }

    BlockStep parseSql() {
        const int end = statementEnd();
        if (end < 0) refuse(QStringLiteral("comando sem \";\" em bloco PL/SQL"));
        BlockStep step;
        // Loop fields must become binds before the translation, because the executor fills just
        // the names listed in the translation's parameterNames.
        step.sql = dialect_.translate(loopFieldsAsBinds(textBetween(pos_, end)));
        // The executor hands this translation straight to an SQL statement, so any other kind has
        // to be refused while parsing.
        if (step.sql->kind != TranslationKind::Sql)
            refuse(QStringLiteral("comando aninhado em bloco PL/SQL"));
        pos_ = end + 1;
        return step;
    }

    BlockStep parseCall() {
        const int end = statementEnd();
        if (end < 0) refuse(QStringLiteral("chamada sem \";\" em bloco PL/SQL"));
        BlockStep step;
        step.kind = BlockStep::Kind::Call;
        QString name;
        // Words and dots are joined in upper case, so pkg . grava becomes PKG.GRAVA. If this
        // reaches the semicolon, the call has no argument list.
        while (pos_ < end && (peek().kind == TokenKind::Word || peek().isSymbol("."))) {
            name += peek().kind == TokenKind::Word ? peek().text.toUpper() : QStringLiteral(".");
            ++pos_;
        }
        step.procedure = name;
        if (pos_ < end) {
            if (!peek().isSymbol(":=") && !peek().isSymbol("(")) refuse(QStringLiteral("comando PL/SQL"));
            if (peek().isSymbol(":=")) refuse(QStringLiteral("atribuição em bloco PL/SQL"));
            const int open = tokenIndex();
            const int close = matchingParen(tokens_, open);
            // The parenthesis must close right before the semicolon, which refuses a tail such as
            // P(1) + 2;.
            if (close < 0 || close != sig_[end - 1]) refuse(QStringLiteral("argumentos da chamada"));
            const auto parts = splitTopLevel(tokens_, open + 1, close, ",");
            for (auto [a, b] : parts) {
                const QString text = textOf(tokens_, a, b);
                if (text.isEmpty()) {
                    // A lone empty part, as in P(), means no arguments; in P(1,,2) the empty part
                    // stands among others and is an error.
                    if (parts.size() > 1) refuse(QStringLiteral("argumento vazio"));
                    continue;
                }
                CallArgument arg;
                const Tokens argTokens = tokenize(text);
                // A lone :cod is kept as the bind COD, and REG.COD inside its loop as REG__COD;
                // the executor reads both without a query. Anything else is wrapped: REG.COD * 2
                // is translated from SELECT :REG__COD * 2 FROM DUAL.
                if (argTokens.size() == 1 && argTokens[0].kind == TokenKind::Bind)
                    arg.bindName = argTokens[0].name().toUpper();
                else if (argTokens.size() == 3 && argTokens[1].isSymbol(".") && isLoopVariable(argTokens[0]))
                    arg.bindName = loopFieldBind(argTokens[0].text, argTokens[2].text);
                else
                    arg.expression = dialect_.translate(QStringLiteral("SELECT ") + loopFieldsAsBinds(text) +
                                                        QStringLiteral(" FROM DUAL"));
                step.arguments.push_back(std::move(arg));
            }
        }
        pos_ = end + 1;
        return step;
    }

    BlockStep parseIf() {
        const Nested level(*this);
        ++pos_;
        BlockStep step;
        step.kind = BlockStep::Kind::IfFound;
        if (!(peek().isWord("SQL") && peek(1).isSymbol("%") &&
              (peek(2).isWord("NOTFOUND") || peek(2).isWord("FOUND")) && peek(3).isWord("THEN")))
            refuse(QStringLiteral("IF com condição diferente de SQL%NOTFOUND / SQL%FOUND"));
        // Must be read before pos_ skips the four tokens SQL, %, FOUND or NOTFOUND, and THEN.
        // False stands for NOTFOUND.
        step.whenFound = peek(2).isWord("FOUND");
        pos_ += 4;
        // ELSIF is a closing word here just to get its own refusal; otherwise parseStatement would
        // take it for a procedure call.
        step.body = parseStatements({"ELSE", "ELSIF", "END"});
        if (peek().isWord("ELSIF")) refuse(QStringLiteral("ELSIF em bloco PL/SQL"));
        if (peek().isWord("ELSE")) {
            ++pos_;
            step.elseBody = parseStatements({"END"});
        }
        expectWord("END");
        expectWord("IF");
        expectSymbol(";");
        return step;
    }

    BlockStep parseFor() {
        const Nested level(*this);
        ++pos_;
        BlockStep step;
        step.kind = BlockStep::Kind::ForLoop;
        if (peek().kind != TokenKind::Word) refuse(QStringLiteral("FOR sem variável"));
        step.loopVariable = peek().text.toUpper();
        ++pos_;
        expectWord("IN");
        if (!peek().isSymbol("(")) refuse(QStringLiteral("FOR ... IN sem (SELECT ...)"));
        const int open = tokenIndex();
        // A raw token index, not a position in sig_; the loop further down advances pos_ until it
        // has passed this token.
        const int close = matchingParen(tokens_, open);
        if (close < 0) refuse(QStringLiteral("FOR ... IN ( sem fechamento"));
        step.sql = dialect_.translate(textOf(tokens_, open + 1, close));
        if (step.sql->kind != TranslationKind::Sql)
            refuse(QStringLiteral("FOR ... IN (comando que não é SELECT)"));
        while (pos_ < int(sig_.size()) && sig_[pos_] <= close) ++pos_;
        expectWord("LOOP");
        // Registered only while the body is parsed, so REG.COD after END LOOP is left as written.
        // Nested loops stack up, and an inner body can still use the outer variables.
        loopVariables_.push_back(step.loopVariable);
        step.body = parseStatements({"END"});
        loopVariables_.pop_back();
        expectWord("END");
        expectWord("LOOP");
        expectSymbol(";");
        return step;
    }

    bool isLoopVariable(const Token& t) const {
        return t.kind == TokenKind::Word && std::find(loopVariables_.begin(), loopVariables_.end(),
                                                      t.text.toUpper()) != loopVariables_.end();
    }

    // REG.COLUMN inside a loop body becomes the bind :REG__COLUMN, filled for each row.
    QString loopFieldsAsBinds(const QString& text) const {
        if (loopVariables_.empty()) return text;
        Tokens tokens = tokenize(text);
        for (int i = 0; i + 2 < int(tokens.size()); ++i) {
            if (!isLoopVariable(tokens[i]) || !tokens[i + 1].isSymbol(".") ||
                tokens[i + 2].kind != TokenKind::Word)
                continue;
            // In A.REG.COD, REG is the middle of a longer name and not the loop variable.
            if (i > 0 && tokens[i - 1].isSymbol(".")) continue;
            // SET X = reg.cod turns into SET X = :REG__COD, the colon being added here because
            // loopFieldBind gives the bare name.
            replaceRange(tokens, i, i + 2, u':' + loopFieldBind(tokens[i].text, tokens[i + 2].text));
        }
        return joinTokens(tokens);
    }

    const Tokens& tokens_;
    Dialect& dialect_;
    std::vector<int> sig_;
    int pos_ = 0;
    int depth_ = 0;  // BEGIN, IF and FOR open around the statement being parsed
    std::vector<QString> loopVariables_;
};

}  // namespace

// The parser lives only for this call, within the lifetime of both arguments. A refusal leaves as
// an exception, so a partly parsed block is never returned.
std::shared_ptr<const Block> parseBlock(const Tokens& tokens, Dialect& dialect) {
    auto block = std::make_shared<Block>();
    block->steps = Parser(tokens, dialect).parseTopLevel();
    return block;
}

}  // namespace zeldu::oracle
