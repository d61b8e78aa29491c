#pragma once
// Small helpers the rewrite passes share: paren matching, clause keywords, token edits.
#include "platform/oracle/SqlTokenizer.h"

namespace zeldu::oracle {

// Index of the ")" matching the "(" at open, or -1.
int matchingParen(const Tokens& tokens, int open);
// Index of the "(" matching the ")" at close, or -1.
int matchingOpenParen(const Tokens& tokens, int close);
// Reserved words that can never be an alias or a column name.
bool isReservedWord(const Token& token);
// Replaces tokens [first, last] by the tokens of text.
void replaceRange(Tokens& tokens, int first, int last, const QString& text);
// Inserts the tokens of text before index at; returns how many were inserted.
int insertText(Tokens& tokens, int at, const QString& text);
Token symbol(const QString& text);

}  // namespace zeldu::oracle
