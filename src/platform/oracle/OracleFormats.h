#pragma once
// Oracle's conversions between numbers, dates and text, under the session's NLS settings. Pure
// functions, so the adapter's SQL functions and the tests share them.
#include <QString>
#include <optional>

namespace zeldu::oracle {

struct NlsSettings {
    QChar decimal = u',';  // NLS_NUMERIC_CHARACTERS ",."
    QChar group = u'.';
    QString dateFormat = QStringLiteral("DD/MM/YYYY");  // NLS_DATE_FORMAT
};

// TO_CHAR(n) without a format: "1500", "12,5", ",5" (no leading zero), "-3".
QString numberToText(double value, const NlsSettings& nls);
// TO_CHAR(n, model) for the models 9 0 G D , . FM: TO_CHAR(1,'09') = " 01" (sign position),
// overflow gives '#' across the width. nlsParameter is the third argument, e.g.
// "NLS_NUMERIC_CHARACTERS = ',.'" (empty: the session's).
QString formatNumber(double value, const QString& model, const NlsSettings& nls,
                     const QString& nlsParameter = {});
// TO_CHAR(d, model) with DD MM YYYY YY HH24 HH12 HH MI SS, punctuation and "text".
QString formatDate(double serial, const QString& model);
// TO_NUMBER / implicit conversion of text: the session's decimal character (or "."), optional sign
// and blanks. nullopt when the text is not a number.
std::optional<double> parseNumber(const QString& text, const NlsSettings& nls);
// TO_DATE / implicit conversion of text with the model (default the session's date format); an
// optional " HH24:MI[:SS]" after the date part is accepted. nullopt when the text is not a date.
std::optional<double> parseDate(const QString& text, const QString& model);
// True for a model that formats dates rather than numbers.
bool isDateModel(const QString& model);

}  // namespace zeldu::oracle
