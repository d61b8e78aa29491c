/*
 * Cleans and checks the texts that go into charges, keys and URLs. The functions are independent
 * of one another except that DetectarTipoChave relies on the two check-digit tests, which share
 * mod11Digit. Nothing is kept between calls but constant tables and patterns.
 */
#include "REVivavi/pix/PixTextUtils.h"

#include <QRegularExpression>
#include <QUrl>

namespace revivavi::pix {

QString NormalizarTexto(const QString& text) {
    QString out;
    out.reserve(text.size());
    // One character in, one character out: a character outside the basic plane is two UTF-16 units and
    // a Hangul syllable decomposes into several letters, yet each is still one blank.
    for (const char32_t codePoint : text.toUcs4()) {
        const QString decomposed = QString::fromUcs4(&codePoint, 1).normalized(QString::NormalizationForm_D);
        const char16_t base = decomposed.isEmpty() ? u' ' : decomposed.at(0).unicode();
        // Decomposition puts the base letter before its accent, so "São" becomes "Sao"; a line
        // break or a sign such as "€", with no printable ASCII base, becomes a blank.
        out += (base >= 32 && base <= 126) ? QChar(base) : QChar(u' ');
    }
    return out;
}

QString ApenasNumeros(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9') out += c;
    return out;
}

QString ValidarUF(const QString& uf) {
    static const QStringList kUFs = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA",
                                     "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI", "RJ", "RN",
                                     "RS", "RO", "RR", "SC", "SP", "SE", "TO", "EX"};
    // An empty result means valid: "sp" passes through the upper-casing, while an empty text is
    // refused.
    if (kUFs.contains(uf.toUpper())) return {};
    return QStringLiteral("UF inválida: %1").arg(uf);
}

namespace {
int digitAt(const QString& s, int i) { return s.at(i).unicode() - u'0'; }

bool allDigits(const QString& s) {
    for (const QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return !s.isEmpty();
}

// Reads the first character, so the text must not be empty; callers test the length before.
bool allSame(const QString& s) { return s.count(s.at(0)) == s.size(); }

// Modulo-11 check digit over the first n digits with the given weights.
int mod11Digit(const QString& s, int n, const int* weights) {
    // For the digits 111444777 with weights 10 down to 2 the sum is 162, the rest 8 and the check
    // digit 11 - 8 = 3. A rest of 0 or 1 would give 10 or more, hence the digit 0.
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += digitAt(s, i) * weights[i];
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}
}  // namespace

bool CPFValido(const QString& d) {
    // The length comes first because the later steps index fixed positions. Repeated digits need
    // their own test: 11111111111 satisfies both check digits. Punctuation fails here, so
    // formatted numbers must go through ApenasNumeros before.
    if (d.size() != 11 || !allDigits(d) || allSame(d)) return false;
    static const int w1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int w2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    // The second digit is computed over ten digits, the first check digit included.
    return mod11Digit(d, 9, w1) == digitAt(d, 9) && mod11Digit(d, 10, w2) == digitAt(d, 10);
}

bool CNPJValido(const QString& d) {
    if (d.size() != 14 || !allDigits(d) || allSame(d)) return false;
    static const int w1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int w2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    return mod11Digit(d, 12, w1) == digitAt(d, 12) && mod11Digit(d, 13, w2) == digitAt(d, 13);
}

TPIXTipoChave DetectarTipoChave(const QString& key) {
    static const QRegularExpression kEmail(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"));
    static const QRegularExpression kCelular(QStringLiteral(R"(^\+55[0-9]{10,11}$)"));
    static const QRegularExpression kAleatoria(
        QStringLiteral(R"(^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$)"));
    const QString k = key.trimmed();
    if (k.isEmpty()) return TPIXTipoChave::tchNenhuma;
    // A longer address fails the tests below too and ends as tchNenhuma.
    if (k.size() <= 77 && kEmail.match(k).hasMatch()) return TPIXTipoChave::tchEmail;
    if (kCelular.match(k).hasMatch()) return TPIXTipoChave::tchCelular;
    // Eleven bare digits are only ever tried as a CPF; a phone number is recognised by its "+55".
    if (CPFValido(k)) return TPIXTipoChave::tchCPF;
    if (CNPJValido(k)) return TPIXTipoChave::tchCNPJ;
    if (kAleatoria.match(k).hasMatch()) return TPIXTipoChave::tchAleatoria;
    return TPIXTipoChave::tchNenhuma;
}

QString URLEncode(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// Only "%XX" sequences are decoded; a "+" stays a plus sign and does not become a blank.
QString URLDecode(const QString& text) { return QUrl::fromPercentEncoding(text.toUtf8()); }

}  // namespace revivavi::pix
