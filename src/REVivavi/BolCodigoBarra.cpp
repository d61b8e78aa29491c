#include "REVivavi/BolCodigoBarra.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/BolTitulo.h"
#include "platform/core/DateSerial.h"

namespace revivavi {
namespace {

constexpr int kImageHeight = 50;
constexpr std::int64_t kMaxValueCents = 9'999'999'999;  // ten digits in the bar code
constexpr int kFreeFieldLength = 25;

const QString kPatterns[10] = {
    QStringLiteral("00110"), QStringLiteral("10001"), QStringLiteral("01001"), QStringLiteral("11000"),
    QStringLiteral("00101"), QStringLiteral("10100"), QStringLiteral("01100"), QStringLiteral("00011"),
    QStringLiteral("10010"), QStringLiteral("01010"),
};

// Writes `value` as `width` decimal digits, zero-filled on the left.
void writeDigits(char16_t* out, std::int64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
}

std::int64_t valueCents(const TBolTitulo& titulo) {
    const std::int64_t cents = titulo.ValorDocumento.RoundedCents();
    if (cents < 0 || cents > kMaxValueCents) {
        throw Exception(QStringLiteral("O valor do documento (%1) não cabe no código de barras, que aceita "
                                       "de 0,00 a 99.999.999,99")
                            .arg(titulo.ValorDocumento.Format(zeldu::TFormatSettings::brazilian())));
    }
    return cents;
}

// Day serials of the factor's base dates: 1997-10-07, and 2025-02-22 where the count restarts at 1000.
constexpr double kOldBase = 35710;
constexpr double kNewBase = 45710;
constexpr std::int64_t kLastFactor = 9999;  // 13/10/2049

std::int64_t factorOf(TDateTime data) {
    return data >= kNewBase ? std::int64_t(std::trunc(data - kNewBase)) + 1000
                            : std::int64_t(std::trunc(data - kOldBase));
}

QString shownDate(TDateTime data) {
    return zeldu::fromDateSerial(data).date().toString(QStringLiteral("dd/MM/yyyy"));
}

// The factor's four places. A title without a due date carries 0000, which tells the bank there is
// none. A date the four places cannot hold is refused: before the base date the bar code would carry
// a minus sign, and past 13/10/2049 (factor 9999) its last four digits would read as a due date of
// the current cycle or as no due date at all; either way the slip could not be paid as it stands.
std::int64_t factorField(TDateTime vencimento, const QString& codigoBanco) {
    if (vencimento == 0) return 0;
    const std::int64_t factor = factorOf(vencimento);
    if (factor < 0) {
        throw EConvertError(QStringLiteral("O campo DataVencimento do banco %1 é anterior a 07/10/1997, a "
                                           "data-base do fator de vencimento: %2")
                                .arg(codigoBanco, shownDate(vencimento)));
    }
    if (factor > kLastFactor) {
        throw EConvertError(QStringLiteral("O campo DataVencimento do banco %1 é posterior a 13/10/2049, o "
                                           "último dia do fator de vencimento: %2")
                                .arg(codigoBanco, shownDate(vencimento)));
    }
    return factor;
}

// 1 when the remainder is 0, 1 or 10, so the general digit is never 0.
char16_t generalCheckDigit(QStringView code43) {
    const int r = RestoModulo11(code43, PesoMaximo::Ate9);
    return (r == 0 || r == 1 || r == 10) ? u'1' : char16_t(u'0' + 11 - r);
}

char16_t* writeView(char16_t* out, QStringView text) {
    return std::copy(text.utf16(), text.utf16() + text.size(), out);
}

// Up to ten positions of the code followed by their modulo-10 digit, a dot after the fifth place.
char16_t* writeGroup(char16_t* out, QStringView digits) {
    char16_t group[11];
    std::copy(digits.utf16(), digits.utf16() + digits.size(), group);
    group[digits.size()] = DigitoModulo10(digits);
    const QStringView withDigit(group, digits.size() + 1);
    out = writeView(out, withDigit.left(5));
    *out++ = u'.';
    return writeView(out, withDigit.mid(5));
}

}  // namespace

QString FatorVencimento(TDateTime data) { return QString::number(factorOf(data)); }

QString CodificarI25(const QString& codigo) {
    QString elements;
    for (QChar c : codigo) {
        if (c < u'0' || c > u'9') return QStringLiteral("Erro");
        elements += kPatterns[c.unicode() - u'0'];
    }
    if (codigo.size() % 2 != 0) elements.prepend(kPatterns[0]);

    QString result = QStringLiteral("0000");
    for (qsizetype pair = 0; pair + 10 <= elements.size(); pair += 10) {
        for (int i = 0; i < 5; ++i) {
            result += elements[pair + i];      // bar of the first digit
            result += elements[pair + 5 + i];  // space of the second digit
        }
    }
    return result + QStringLiteral("100");
}

QString TBolCobCodBar::LinhaDigitavel() const {
    const QStringView codigo(Codigo);
    char16_t group1[9];
    char16_t* end = writeView(group1, codigo.left(4));
    end = writeView(end, codigo.mid(19, 5));

    char16_t line[64];  // 54 for a bar code of 44 digits; a shorter code gives a shorter line
    char16_t* out = writeGroup(line, QStringView(group1, end - group1));
    *out++ = u' ';
    out = writeGroup(out, codigo.mid(24, 10));
    *out++ = u' ';
    out = writeGroup(out, codigo.mid(34, 10));
    *out++ = u' ';
    out = writeView(out, codigo.mid(4, 1));
    *out++ = u' ';
    out = writeView(out, codigo.mid(5, 14));
    return QStringView(line, out - line).toString();
}

QImage TBolCobCodBar::Imagem() const {
    const QString pattern = CodificarI25(Codigo);
    if (pattern == QStringLiteral("Erro")) return QImage();
    int width = 0;
    for (QChar element : pattern) width += element == u'1' ? 3 : 1;

    // One bit a pixel: the bars stay sharp wherever the picture goes.
    QImage image(width, kImageHeight, QImage::Format_Mono);
    image.setColorCount(2);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    int x = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const int columns = pattern[i] == u'1' ? 3 : 1;
        if (i % 2 == 0)
            for (int c = 0; c < columns; ++c) image.setPixel(x + c, 0, 1);
        x += columns;
    }
    for (int y = 1; y < kImageHeight; ++y)
        std::copy_n(image.constScanLine(0), image.bytesPerLine(), image.scanLine(y));
    return image;
}

std::unique_ptr<TBolCobCodBar> MontarCodigoBarra(TBolTitulo& titulo) {
    const QString bankField = CodigoBancoRegras(titulo.Cedente().ContaBancaria().Banco().Codigo());
    const std::int64_t factor = factorField(titulo.DataVencimento, bankField);
    const std::int64_t cents = valueCents(titulo);

    const TBolBancoPlugin& banco =
        PluginDasRegras(bankField, QStringLiteral("Os boletos para o banco %1 não estão disponíveis"));
    const QString freeField = banco.GetCampoLivreCodigoBarra(titulo);
    if (freeField.size() != kFreeFieldLength) {
        throw Exception(QStringLiteral("O campo livre do código de barras do banco %1 tem %2 caracteres em "
                                       "vez de 25")
                            .arg(banco.Codigo())
                            .arg(freeField.size()));
    }

    // Bank, currency, factor, value and free field; the general digit goes in after the fourth place.
    char16_t joined[43];
    std::copy(bankField.utf16(), bankField.utf16() + 3, joined);
    joined[3] = u'9';
    writeDigits(joined + 4, factor, 4);
    writeDigits(joined + 8, cents, 10);
    std::copy(freeField.utf16(), freeField.utf16() + kFreeFieldLength, joined + 18);

    char16_t codigo[44];
    std::copy(joined, joined + 4, codigo);
    codigo[4] = generalCheckDigit(QStringView(joined, 43));
    std::copy(joined + 4, joined + 43, codigo + 5);
    auto codigoBarra = std::make_unique<TBolCobCodBar>();
    codigoBarra->Codigo = QStringView(codigo, 44).toString();

    titulo.ChaveASBACE = bankField == QStringLiteral("021") ? freeField : QString();
    return codigoBarra;
}

}  // namespace revivavi
