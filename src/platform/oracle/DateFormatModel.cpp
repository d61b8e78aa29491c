/*
 * Turns an Oracle date format model into a list of items, and supplies the month, day and
 * indicator names that such items stand for. readDateModel scans the text from left to right,
 * takes the longest element that fits at each place and checks it against the use the caller has
 * for the model. The modes FM and FX give no items of their own; they set flags that the items
 * after them carry. dateLanguageFor picks the table of names, from which namesOf reads, and
 * casedLike gives a name the letter case of the model. Whatever is refused leaves as an
 * OracleError with its ORA number.
 */
#include "platform/oracle/DateFormatModel.h"

#include <QRegularExpression>

#include "platform/core/TextoSemControles.h"
#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

namespace {

// Oracle's own month and day names and indicators. Oracle spells the suffixes TH and SP in English
// whatever the language (see DateToText.cpp).
const DateLanguage kAmerican = {
    "AMERICAN",
    {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER",
     "NOVEMBER", "DECEMBER"},
    {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"},
    {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"},
    {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"},
    {"AM", "PM"},
    {"A.M.", "P.M."},
    {"AD", "BC"},
    {"A.D.", "B.C."},
};

// The null eras mark indicators that this table does not have: readDateModel tests eras[0] and
// refuses AD, BC and their dotted forms in this language.
const DateLanguage kBrazilianPortuguese = {
    "BRAZILIAN PORTUGUESE",
    {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO",
     "NOVEMBRO", "DEZEMBRO"},
    {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"},
    {"DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA", "SÁBADO"},
    {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"},
    {"AM", "PM"},
    {"A.M.", "P.M."},
    {nullptr, nullptr},
    {nullptr, nullptr},
};

// ENGLISH has AMERICAN's names and indicators.
const std::pair<const char*, const DateLanguage*> kLanguages[] = {
    {"BRAZILIAN PORTUGUESE", &kBrazilianPortuguese}, {"AMERICAN", &kAmerican}, {"ENGLISH", &kAmerican}};

// Pads the number to five digits, so 1821 prints as "ORA-01821" while the exception carries 1821.
// The last two texts are filled in by one arg call, so a "%3" within the model's own text is not
// taken for a placeholder.
[[noreturn]] void refuse(int code, const QString& what, const QString& element) {
    throw OracleError(QStringLiteral("ORA-%1: %2 (%3)").arg(code, 5, 10, QChar(u'0')).arg(what, element),
                      code);
}

// The optional reason follows the element after a colon. Callers count on this not returning:
// readDateModel uses the spelling it found right after the null test.
[[noreturn]] void notRecognized(const QString& element, const QString& why = QString()) {
    refuse(1821, QStringLiteral("formato de data não reconhecido"),
           why.isEmpty() ? element : element + QStringLiteral(": ") + why);
}

// Says for which use of a model a spelling is accepted. PrintOnly is refused with ORA-01820 when
// text is read, RoundOnly with ORA-01821 outside TRUNC and ROUND, NotCarried with ORA-01821 and
// OtherCalendar with ORA-01822 in every use.
enum class Availability { Both, PrintOnly, RoundOnly, NotCarried, OtherCalendar };

// One row of the table below. Rows that are refused in every use name Literal as their element,
// which is a filler: readDateModel throws before it makes an item of them.
struct Spelling {
    const char* text;
    DateElement element;
    Availability availability = Availability::Both;
};

// Every element Oracle knows, as it spells it. Where several spellings start alike, the longest
// that matches is taken ("DDD" before "DD" before "D", "MONTH" before "MON").
const Spelling kSpellings[] = {
    {"FM", DateElement::FillMode},
    {"FX", DateElement::ExactMode},
    {"SYYYY", DateElement::SignedYear},
    {"YYYY", DateElement::Year},
    {"YYY", DateElement::Year3},
    {"YY", DateElement::Year2},
    {"Y,YYY", DateElement::YearComma},
    {"Y", DateElement::Year1},
    {"RRRR", DateElement::RoundYear},
    {"RR", DateElement::RoundYear2},
    {"IYYY", DateElement::IsoYear, Availability::PrintOnly},
    {"IYY", DateElement::IsoYear3, Availability::PrintOnly},
    {"IY", DateElement::IsoYear2, Availability::PrintOnly},
    {"I", DateElement::IsoYear1, Availability::PrintOnly},
    {"SCC", DateElement::SignedCentury, Availability::PrintOnly},
    {"CC", DateElement::Century, Availability::PrintOnly},
    {"Q", DateElement::Quarter, Availability::PrintOnly},
    {"MM", DateElement::Month},
    {"MONTH", DateElement::MonthName},
    {"MON", DateElement::MonthAbbr},
    {"RM", DateElement::RomanMonth},
    {"WW", DateElement::WeekOfYear, Availability::PrintOnly},
    {"IW", DateElement::IsoWeek, Availability::PrintOnly},
    {"W", DateElement::WeekOfMonth, Availability::PrintOnly},
    {"DDD", DateElement::DayOfYear},
    {"DD", DateElement::DayOfMonth},
    {"D", DateElement::DayOfWeek},
    {"DAY", DateElement::DayName},
    {"DY", DateElement::DayAbbr},
    {"J", DateElement::Julian},
    {"HH24", DateElement::Hour24},
    {"HH12", DateElement::Hour12},
    {"HH", DateElement::Hour12},
    {"MI", DateElement::Minute},
    {"SSSSS", DateElement::SecondOfDay},
    {"SS", DateElement::Second},
    {"AM", DateElement::Meridian},
    {"PM", DateElement::Meridian},
    {"A.M.", DateElement::MeridianDots},
    {"P.M.", DateElement::MeridianDots},
    {"AD", DateElement::Era},
    {"BC", DateElement::Era},
    {"A.D.", DateElement::EraDots},
    {"B.C.", DateElement::EraDots},
    {"X", DateElement::Radix},
    // A DATE has no fractions of a second nor a time zone; the spelled year (but as the unit of TRUNC
    // and ROUND), the locale's long and short forms and the eras of other calendars are not carried
    // by the stand-in.
    {"FF1", DateElement::Literal, Availability::NotCarried},
    {"FF2", DateElement::Literal, Availability::NotCarried},
    {"FF3", DateElement::Literal, Availability::NotCarried},
    {"FF4", DateElement::Literal, Availability::NotCarried},
    {"FF5", DateElement::Literal, Availability::NotCarried},
    {"FF6", DateElement::Literal, Availability::NotCarried},
    {"FF7", DateElement::Literal, Availability::NotCarried},
    {"FF8", DateElement::Literal, Availability::NotCarried},
    {"FF9", DateElement::Literal, Availability::NotCarried},
    {"FF", DateElement::Literal, Availability::NotCarried},
    {"TZH", DateElement::Literal, Availability::NotCarried},
    {"TZM", DateElement::Literal, Availability::NotCarried},
    {"TZR", DateElement::Literal, Availability::NotCarried},
    {"TZD", DateElement::Literal, Availability::NotCarried},
    {"SYEAR", DateElement::SignedYear, Availability::RoundOnly},
    {"YEAR", DateElement::Year, Availability::RoundOnly},
    {"DL", DateElement::Literal, Availability::NotCarried},
    {"DS", DateElement::Literal, Availability::NotCarried},
    {"TS", DateElement::Literal, Availability::NotCarried},
    {"EE", DateElement::Literal, Availability::OtherCalendar},
    {"E", DateElement::Literal, Availability::OtherCalendar},
};

// Looks through the whole table and keeps a match only if it is longer than the best so far, so
// the order of the rows does not matter. "HH24MI" gives HH24 at 0 and MI at 4; "DDDD" gives DDD
// and then D. Near the end of the model mid() returns fewer characters, which then fail to equal a
// longer spelling. Returns nullptr when nothing fits.
const Spelling* longestSpellingAt(const QString& model, int at) {
    const Spelling* best = nullptr;
    for (const Spelling& s : kSpellings) {
        const QLatin1StringView text(s.text);
        if ((!best || text.size() > qsizetype(qstrlen(best->text))) &&
            QStringView(model).mid(at, text.size()).compare(text, Qt::CaseInsensitive) == 0)
            best = &s;
    }
    return best;
}

// Moves at past the suffix when there is one and leaves it alone otherwise.
NumberSuffix suffixAt(const QString& model, int& at) {
    // The four-letter forms come first, because the first match is taken: with SP ahead of SPTH,
    // "DDSPTH" would leave a "TH" that no element starts with, and the model would be refused.
    const std::pair<const char*, NumberSuffix> suffixes[] = {{"SPTH", NumberSuffix::SpelledOrdinal},
                                                             {"THSP", NumberSuffix::SpelledOrdinal},
                                                             {"SP", NumberSuffix::Spelled},
                                                             {"TH", NumberSuffix::Ordinal}};
    for (const auto& [text, suffix] : suffixes) {
        const QLatin1StringView spelled(text);
        if (QStringView(model).mid(at, spelled.size()).compare(spelled, Qt::CaseInsensitive) == 0) {
            at += int(spelled.size());
            return suffix;
        }
    }
    return NumberSuffix::None;
}

// The word a refusal names: the letters and digits from at.
QString wordAt(const QString& model, int at) {
    // Stops after 12 characters, which keeps the message short for a long run of letters.
    int end = at;
    while (end < model.size() && end - at < 12 && model[end].isLetterOrNumber()) ++end;
    return model.mid(at, std::max(end - at, 1));
}

bool isEraElement(DateElement e) { return e == DateElement::Era || e == DateElement::EraDots; }

}  // namespace

// A parameter that is blank leaves the session's language in force; otherwise the parameter
// replaces it. The result refers to one of the constant tables above, so it stays valid after the
// call.
const DateLanguage& dateLanguageFor(const NlsSettings& nls, const QString& nlsParameter) {
    QString name = nls.dateLanguage;
    if (!nlsParameter.trimmed().isEmpty()) {
        // The backreference asks for the same quote at the end as at the start, or none at both.
        // "NLS_DATE_LANGUAGE = 'American'" captures American, without the spaces around it.
        static const QRegularExpression form(
            QStringLiteral("^\\s*NLS_DATE_LANGUAGE\\s*=\\s*(['\"]?)\\s*([A-Za-z ]+?)\\s*\\1\\s*$"),
            QRegularExpression::CaseInsensitiveOption);
        const auto m = form.match(nlsParameter);
        if (!m.hasMatch())
            throw OracleError(
                QStringLiteral("ORA-12702: string de parâmetro NLS inválida usada na função SQL (%1)")
                    .arg(ValorCitado(nlsParameter, 60)),
                12702);
        name = m.captured(2);
    }
    // simplified() folds inner runs of spaces, so "Brazilian  Portuguese" with two spaces still
    // matches. A session language that is not in the list is refused as well, not replaced by a
    // default.
    for (const auto& [known, language] : kLanguages)
        if (name.simplified().compare(QLatin1String(known), Qt::CaseInsensitive) == 0) return *language;
    throw OracleError(
        QStringLiteral(
            "ORA-12702: string de parâmetro NLS inválida usada na função SQL (idioma %1 desconhecido "
            "do banco substituto)")
            .arg(ValorCitado(name)),
        12702);
}

// An empty model gives an empty list. The first element that cannot be used ends the reading with
// an exception, so a caller never gets part of a model.
std::vector<DateFormatItem> readDateModel(const QString& model, DateModelUse use,
                                          const DateLanguage& language) {
    std::vector<DateFormatItem> items;
    // Each item keeps a copy of both flags as they stand where it is written. In "FMDD/FMMM" the
    // DD and the "/" have fill set, and the MM after the second FM has not.
    bool fill = false, exact = false;
    // Joins neighbouring literal text into one item, whether quoted or punctuation. A joined run
    // keeps the flags of its first part, even if FM or FX stands within it, since those add no
    // item between.
    auto literal = [&](const QString& text) {
        if (!items.empty() && items.back().element == DateElement::Literal)
            items.back().written += text;
        else
            items.push_back({DateElement::Literal, text, fill, exact, NumberSuffix::None, QString()});
    };
    int i = 0;
    while (i < model.size()) {
        const QChar c = model[i];
        if (c == u'"') {
            // The next quote ends the text; there is no escape for a quote inside it.
            const int end = int(model.indexOf(u'"', i + 1));
            if (end < 0) notRecognized(model.mid(i, 12), QStringLiteral("aspas sem fim"));
            // The quotes themselves are dropped. An empty pair still adds an item with no text,
            // unless it joins a literal before it.
            literal(model.mid(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // Punctuation stands for itself. "Y,YYY" and "A.M." are not split by this, because they
        // start with a letter and are matched whole before their punctuation is reached.
        if (!c.isLetterOrNumber()) {
            literal(QString(c));
            ++i;
            continue;
        }
        const Spelling* spelling = longestSpellingAt(model, i);
        // A letter or digit has to start an element here. "MONTHS" is read as MONTH and then
        // refused at the S; a digit outside quotes is refused too, as no spelling starts with one.
        if (!spelling) notRecognized(wordAt(model, i));
        // Taken from the model and not from the table, to keep the case in which the user wrote
        // it: casedLike works from that.
        const QString written = model.mid(i, qstrlen(spelling->text));
        switch (spelling->availability) {
            case Availability::RoundOnly:
                if (use != DateModelUse::Round) notRecognized(written.toUpper());
                break;
            case Availability::NotCarried:
                // Needs no break, since notRecognized does not return.
                notRecognized(written.toUpper());
            case Availability::OtherCalendar:
                refuse(1822, QStringLiteral("o código do formato de era não é válido com este calendário"),
                       written.toUpper());
            case Availability::PrintOnly:
                if (use == DateModelUse::Read)
                    refuse(
                        1820,
                        QStringLiteral("o código de formato não pode aparecer no formato de entrada da data"),
                        written.toUpper());
                break;
            case Availability::Both:
                break;
        }
        // Checked once the element is known to suit the use, so that no era item exists for a
        // language whose names are null.
        if (isEraElement(spelling->element) && !language.eras[0])
            notRecognized(written.toUpper(),
                          QStringLiteral("o banco substituto não tem o indicador de era em %1")
                              .arg(QLatin1String(language.name)));
        // Must come before the two mode branches: they continue the loop, which would otherwise
        // read the same FM or FX forever.
        i += int(written.size());
        if (spelling->element == DateElement::FillMode) {
            fill = !fill;
            continue;
        }
        if (spelling->element == DateElement::ExactMode) {
            exact = !exact;
            continue;
        }
        DateFormatItem item{spelling->element, written, fill, exact, NumberSuffix::None, QString()};
        // Only numbers take a suffix. After a name the letters are read as the next element, so
        // "MONTHTH" is refused at its second TH.
        if (isNumericElement(item.element)) {
            // suffixAt moves i, so the distance from here is the suffix as written, empty when
            // there is none.
            const int suffixStart = i;
            item.suffix = suffixAt(model, i);
            item.suffixWritten = model.mid(suffixStart, i - suffixStart);
            // A suffix serves output alone: "DDTH" is accepted for printing, but refused with
            // ORA-01820 when the model is to read text.
            if (item.suffix != NumberSuffix::None && use == DateModelUse::Read)
                refuse(1820,
                       QStringLiteral("o código de formato não pode aparecer no formato de entrada da data"),
                       item.suffixWritten.toUpper());
        }
        items.push_back(item);
    }
    return items;
}

// Takes the case from the first two characters of the element. For MARCH, "month" gives "march",
// "Month" gives "March" and "MONTH" gives "MARCH". The text has to arrive in upper case, since
// that last case returns it untouched.
QString casedLike(const QString& written, const QString& upperText) {
    const QChar first = written.isEmpty() ? QChar(u'A') : written[0];
    if (first.isLower()) return upperText.toLower();
    const QChar second = written.size() > 1 ? written[1] : QChar();
    // A second character that is no letter, or is missing, counts as upper case: "A.M." keeps its
    // capitals, while "a.m." was already turned to lower case above.
    if (!second.isLetter() || second.isUpper()) return upperText;
    QString out = upperText.toLower();
    // A capital follows anything that is not a letter, not just a space: "Day" turns SEGUNDA-FEIRA
    // into "Segunda-Feira".
    bool wordStart = true;
    for (QChar& ch : out) {
        if (wordStart && ch.isLetter()) ch = ch.toUpper();
        wordStart = !ch.isLetter();
    }
    return out;
}

// Decides which elements may take TH or SP. The elements that are not numbers are listed and the
// rest count as numbers, so a new element that prints text must be added here, or readDateModel
// will accept a suffix after it.
bool isNumericElement(DateElement element) {
    switch (element) {
        case DateElement::Literal:
        case DateElement::FillMode:
        case DateElement::ExactMode:
        case DateElement::MonthName:
        case DateElement::MonthAbbr:
        case DateElement::RomanMonth:
        case DateElement::DayName:
        case DateElement::DayAbbr:
        case DateElement::Meridian:
        case DateElement::MeridianDots:
        case DateElement::Era:
        case DateElement::EraDots:
        case DateElement::Radix:
            return false;
        default:
            return true;
    }
}

// The position in the list carries the meaning: months start with January at 0, days with Sunday
// at 0, AM comes before PM and AD before BC. An element that has no names gives an empty list.
QStringList namesOf(DateElement element, const DateLanguage& language) {
    // The arrays arrive as bare pointers, so the count passed must match the array's size. The
    // names are decoded as UTF-8 because of letters such as the "Ç" in MARÇO.
    auto list = [](const char* const* names, int count) {
        QStringList out;
        for (int k = 0; k < count; ++k) out << QString::fromUtf8(names[k]);
        return out;
    };
    switch (element) {
        case DateElement::MonthName:
            return list(language.months, 12);
        case DateElement::MonthAbbr:
            return list(language.monthAbbreviations, 12);
        case DateElement::DayName:
            return list(language.days, 7);
        case DateElement::DayAbbr:
            return list(language.dayAbbreviations, 7);
        case DateElement::Meridian:
            return list(language.meridians, 2);
        case DateElement::MeridianDots:
            return list(language.meridiansDots, 2);
        case DateElement::Era:
            return list(language.eras, 2);
        case DateElement::EraDots:
            return list(language.erasDots, 2);
        // Roman numerals are the same in each language and so do not come from the table.
        case DateElement::RomanMonth:
            return {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
        default:
            return {};
    }
}

}  // namespace zeldu::oracle
