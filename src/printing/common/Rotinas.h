#pragma once
// Fixed-width text routines of the printing layouts. Texts are UTF-16 strings and lengths count
// code units, as the forms were laid out with; a "blank" is U+0020 only.
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace zeldu::printing {

struct TDataHoraDecomposta {
    uint16_t ano = 0;
    uint16_t mes = 0;
    uint16_t dia = 0;
    uint16_t hora = 0;
    uint16_t minuto = 0;
    uint16_t segundo = 0;
    uint16_t milissegundo = 0;
    bool operator==(const TDataHoraDecomposta&) const = default;
};

// Leading blanks for width minus the length of the text as given, then the text trimmed of blanks.
QString AlinhaDireita(const QString& texto, int largura);
QString TiraBrancos(const QString& texto);
QString TiraBrancosEsquerda(const QString& texto);
QString TiraBrancosDireita(const QString& texto);
QString RepeteCaractere(QChar caractere, int quantidade);
QString RepeteTexto(const QString& texto, int quantidade);
// "Janeiro" .. "Dezembro"; empty outside 1..12.
QString NomeMes(uint8_t mes);
// Date-time as a day serial from 1899-12-30 with the time as its fraction.
void DecompoeDataHora(double dataHora, TDataHoraDecomposta& partes);
// Widens the text to the width by doubling blanks from the left, or cuts it to the width.
QString JustificaTexto(const QString& texto, int largura);

// Removes every character up to code 32 (blanks and control characters) from both ends, as the
// layouts trim their texts.
QString TrimControle(const QString& texto);

}  // namespace zeldu::printing
