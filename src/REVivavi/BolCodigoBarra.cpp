#include "REVivavi/BolCodigoBarra.h"

#include <QDate>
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

QString valueField(const TBolTitulo& titulo) {
    const std::int64_t cents = titulo.ValorDocumento.RoundedCents();
    if (cents < 0 || cents > kMaxValueCents) {
        throw Exception(QStringLiteral("O valor do documento (%1) não cabe no código de barras, que aceita "
                                       "de 0,00 a 99.999.999,99")
                            .arg(titulo.ValorDocumento.Format(zeldu::TFormatSettings::brazilian())));
    }
    return QStringLiteral("%1").arg(cents, 10, 10, QLatin1Char('0'));
}

QString factorField(TDateTime vencimento) {
    // A title without a due date carries factor 0000, which tells the bank there is none.
    if (vencimento == 0) return QStringLiteral("0000");
    return FormatarCampo(FatorVencimento(vencimento), 4, false, u'0');
}

// 1 when the remainder is 0, 1 or 10, so the general digit is never 0.
QString generalCheckDigit(const QString& code43) {
    const int r = WeightedRemainder(code43, Modulo11Scheme(9));
    return (r == 0 || r == 1 || r == 10) ? QStringLiteral("1") : QString::number(11 - r);
}

QString groupWithDigit(const QString& digits) { return digits + CalcularModulo10(digits); }

}  // namespace

QString FatorVencimento(TDateTime data) {
    static const double kNewBase = zeldu::toDateSerial(QDate(2025, 2, 22));
    static const double kOldBase = zeldu::toDateSerial(QDate(1997, 10, 7));
    const std::int64_t factor = data >= kNewBase ? std::int64_t(std::trunc(data - kNewBase)) + 1000
                                                 : std::int64_t(std::trunc(data - kOldBase));
    return QString::number(factor);
}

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
    const QString g1 = groupWithDigit(Codigo.mid(0, 4) + Codigo.mid(19, 5));
    const QString g2 = groupWithDigit(Codigo.mid(24, 10));
    const QString g3 = groupWithDigit(Codigo.mid(34, 10));
    return g1.left(5) + u'.' + g1.mid(5) + u' ' + g2.left(5) + u'.' + g2.mid(5) + u' ' + g3.left(5) + u'.' +
           g3.mid(5) + u' ' + Codigo.mid(4, 1) + u' ' + Codigo.mid(5, 14);
}

QImage TBolCobCodBar::Imagem() const {
    const QString pattern = CodificarI25(Codigo);
    if (pattern == QStringLiteral("Erro")) return QImage();
    int width = 0;
    for (QChar element : pattern) width += element == u'1' ? 3 : 1;

    QImage image(width, kImageHeight, QImage::Format_Grayscale8);
    image.fill(255);
    int x = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const int columns = pattern[i] == u'1' ? 3 : 1;
        const uchar shade = i % 2 == 0 ? 0 : 255;
        for (int y = 0; y < kImageHeight; ++y) {
            uchar* row = image.scanLine(y);
            for (int c = 0; c < columns; ++c) row[x + c] = shade;
        }
        x += columns;
    }
    return image;
}

std::unique_ptr<TBolCobCodBar> MontarCodigoBarra(TBolTitulo& titulo) {
    auto codigoBarra = std::make_unique<TBolCobCodBar>();
    const QString codigoConta = titulo.Cedente().ContaBancaria().Banco().Codigo();
    const QString bankField = CodigoBancoRegras(codigoConta);
    const QString factor = factorField(titulo.DataVencimento);
    const QString value = valueField(titulo);

    const TBolBancoPlugin& banco =
        PluginDoTitulo(titulo, QStringLiteral("Os boletos para o banco %1 não estão disponíveis"));
    const QString freeField = banco.GetCampoLivreCodigoBarra(titulo);
    if (freeField.size() != kFreeFieldLength) {
        throw Exception(QStringLiteral("O campo livre do código de barras do banco %1 tem %2 caracteres em "
                                       "vez de 25")
                            .arg(banco.Codigo())
                            .arg(freeField.size()));
    }

    const QString joined = bankField + u'9' + factor + value + freeField;
    titulo.ChaveASBACE =
        FormatarCampo(codigoConta, 3, false, u'0') == QStringLiteral("021") ? freeField : QString();
    codigoBarra->Codigo = joined.left(4) + generalCheckDigit(joined) + joined.mid(4);
    return codigoBarra;
}

}  // namespace revivavi
