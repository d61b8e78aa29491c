/*
 * Reads numbers out of screen texts, skipping all but the digits and the first decimal separator:
 * with a comma as separator "R$ 1.234,56" gives 1234.56. A minus counts only as the first
 * character. A control whose text is still its own name counts as 0.
 */
#include "common/U_Numerico.h"

#include <charconv>
#include <string>

namespace zeldu {

long double TextoParaNumero(const QString& text, const TFormatSettings& fs) {
    // Collected as ASCII with "." for the separator, so the conversion never depends on the C locale.
    std::string collected = "0";
    // The leading "0" already collected lets ",5" read as 0.5 and a text without digits as 0.
    bool hasSeparator = false;
    for (const QChar c : text) {
        if (c == fs.DecimalSeparator && !hasSeparator) {
            collected += '.';
            hasSeparator = true;
        } else if (c >= u'0' && c <= u'9') {
            collected += static_cast<char>(c.unicode());
        }
    }
    long double value = 0;
    std::from_chars(collected.data(), collected.data() + collected.size(), value);
    if (collected != "0" && text.startsWith(u'-')) value = -value;
    return value;
}

long double ValorNumericoControle(const QString& controlName, const QString& controlText,
                                  const TFormatSettings& fs) {
    if (controlText == controlName) return 0;
    return TextoParaNumero(controlText, fs);
}

}  // namespace zeldu
