/*
 * Splits memo text into shown lines and reads a dataset field as text. Lines and DeleteLine share
 * one splitter, so an index from one fits the other while the text is unchanged.
 */
#include "platform/hostwin/Controls.h"

#include <algorithm>

#include "platform/db/TField.h"

namespace zeldu::hostwin {

std::vector<TMemo::LinhaVisual> TMemo::linhasVisuais() const {
    std::vector<LinhaVisual> linhas;
    const qsizetype n = text_.size();
    qsizetype inicio = 0;
    // A break at the very end closes the last line; it does not open an empty one.
    while (inicio < n) {
        qsizetype fim = inicio;
        while (fim < n && text_[fim] != u'\r' && text_[fim] != u'\n') ++fim;
        qsizetype quebra = 0;
        // CR LF counts as one break of two characters; at the end of the text the break is 0.
        if (fim < n) quebra = text_[fim] == u'\r' && fim + 1 < n && text_[fim + 1] == u'\n' ? 2 : 1;
        qsizetype s = inicio;
        bool fechada = false;
        while (LarguraQuebra > 0 && fim - s > LarguraQuebra) {
            qsizetype corte = s + LarguraQuebra;
            // Starts one past the width so a blank after a full line stays on it. With width 5,
            // "abc defgh" gives "abc " and "defgh".
            for (qsizetype b = std::min(fim - 1, s + LarguraQuebra); b >= s; --b) {
                if (text_[b] == u' ') {
                    corte = b + 1;
                    break;
                }
            }
            // A line that a blank right after its last word ends shows no empty line after it.
            if (corte >= fim) {
                linhas.push_back({s, fim - s, fim + quebra});
                fechada = true;
                break;
            }
            linhas.push_back({s, corte - s, corte});
            s = corte;
        }
        if (!fechada) linhas.push_back({s, fim - s, fim + quebra});
        inicio = fim + quebra;
    }
    return linhas;
}

QStringList TMemo::Lines() const {
    QStringList lines;
    for (const LinhaVisual& linha : linhasVisuais()) lines << text_.mid(linha.inicio, linha.tamanho);
    return lines;
}

void TMemo::DeleteLine(int index) {
    const std::vector<LinhaVisual> linhas = linhasVisuais();
    if (index < 0 || index >= int(linhas.size())) return;
    // Deleting a wrapped piece removes only its characters, and the text after it may wrap anew.
    text_.remove(linhas[index].inicio, linhas[index].proxima - linhas[index].inicio);
}

QString TDBMemo::Text() const {
    if (!DataSet || !DataSet->Active()) return {};
    // An unknown field name gives empty text.
    TField* field = DataSet->FindField(DataField);
    return field ? field->AsString() : QString();
}

}  // namespace zeldu::hostwin
