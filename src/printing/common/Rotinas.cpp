/*
 * Pads, trims, justifies and splits the values that the footers place at fixed columns. The
 * trimming and repeating helpers are the base on which AlinhaDireita is built, while
 * JustificaTexto does its own scan. Each function depends on its arguments alone and keeps no
 * state between calls, so they can be called in any order.
 */
#include "printing/common/Rotinas.h"

#include "platform/core/DateSerial.h"

namespace zeldu::printing {

namespace {
constexpr QChar kBranco = u' ';
}

QString AlinhaDireita(const QString& texto, int largura) {
    // The padding counts the text before trimming: " ab" in width 6 gets three blanks and gives
    // five characters. A text longer than the width makes the count negative, which
    // RepeteCaractere turns into no padding.
    return RepeteCaractere(kBranco, largura - static_cast<int>(texto.size())) + TiraBrancos(texto);
}

QString TiraBrancosDireita(const QString& texto) {
    qsizetype fim = texto.size();
    while (fim > 0 && texto.at(fim - 1) == kBranco) --fim;
    return texto.left(fim);
}

QString TiraBrancosEsquerda(const QString& texto) {
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto.at(inicio) == kBranco) ++inicio;
    return texto.mid(inicio);
}

QString TiraBrancos(const QString& texto) { return TiraBrancosEsquerda(TiraBrancosDireita(texto)); }

QString RepeteCaractere(QChar caractere, int quantidade) {
    return quantidade <= 0 ? QString() : QString(quantidade, caractere);
}

QString RepeteTexto(const QString& texto, int quantidade) {
    return quantidade <= 0 ? QString() : texto.repeated(quantidade);
}

QString NomeMes(uint8_t mes) {
    static const char16_t* const kMeses[] = {u"Janeiro",  u"Fevereiro", u"Março",    u"Abril",
                                             u"Maio",     u"Junho",     u"Julho",    u"Agosto",
                                             u"Setembro", u"Outubro",   u"Novembro", u"Dezembro"};
    // Keeps the index mes - 1 within the twelve names; month 0 would otherwise read before the
    // table.
    if (mes < 1 || mes > 12) return {};
    return QString::fromUtf16(kMeses[mes - 1]);
}

void DecompoeDataHora(double dataHora, TDataHoraDecomposta& partes) {
    // For example, 2.25 is 1900-01-01 at 06:00.
    const QDateTime valor = fromDateSerial(dataHora);
    const QDate data = valor.date();
    const QTime hora = valor.time();
    partes = TDataHoraDecomposta{static_cast<uint16_t>(data.year()),   static_cast<uint16_t>(data.month()),
                                 static_cast<uint16_t>(data.day()),    static_cast<uint16_t>(hora.hour()),
                                 static_cast<uint16_t>(hora.minute()), static_cast<uint16_t>(hora.second()),
                                 static_cast<uint16_t>(hora.msec())};
}

QString JustificaTexto(const QString& texto, int largura) {
    const int comprimento = static_cast<int>(texto.size());
    // QString::left returns the whole text for a negative count, so the width is raised to 0
    // first.
    if (comprimento >= largura) return texto.left(std::max(largura, 0));
    // Without a blank there is nowhere to widen, and the text comes back shorter than the width.
    if (!texto.contains(kBranco)) return texto;
    QString resultado = texto;
    const int falta = largura - comprimento;
    int p = 1;  // 1-based scan position
    // Adds one blank per pass. "a b c" in width 7 needs two: the first goes in after "a" and moves
    // p to 4, the second after "b", giving "a  b  c".
    for (int inseridos = 0; inseridos < falta; ++inseridos) {
        // The first blank at or after p among the L characters starting there.
        const qsizetype achado = resultado.mid(p - 1, comprimento).indexOf(kBranco);
        if (achado >= 0) {
            const int b = p + static_cast<int>(achado);
            resultado.insert(b, kBranco);  // at 1-based position b + 1
            p = b + 2;
        } else {
            // No blank is left ahead, so the remaining ones gather in front of the last word.
            resultado.insert(p - 1, kBranco);
            p = p + 1;
        }
    }
    return resultado;
}

// Unlike TiraBrancos it also drops tabs and line breaks. For a text of blanks alone the two ends
// meet and the result is empty.
QString TrimControle(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 32) ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 32) --fim;
    return texto.mid(inicio, fim - inicio);
}

}  // namespace zeldu::printing
