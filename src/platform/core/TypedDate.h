#pragma once
// Dates and times as a person types them to the tools (an option, a line of a fields file, a value of
// a titles file). Each form is a pattern that is also what a message shows: "DD/MM/AAAA" holds two
// digits of day, two of month and four of year, "hh:mm:ss" an hour, minutes and seconds, a letter
// alone ("D/M/AAAA h:m") one or two digits, and every other character of the pattern stands for
// itself. A text is read only when it has the whole shape
// of one of the forms offered and its values exist: text after the date, a blank around it, a time
// zone, a fraction of a second, 31/02, an hour of 24 or a second of 60 make it no date, rather than a
// date cut short or carried into the next day.
#include <QDateTime>
#include <QStringView>
#include <QTime>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zeldu {

using TypedForms = std::span<const std::string_view>;

inline constexpr std::array<std::string_view, 1> kTypedDay{"DD/MM/AAAA"};
inline constexpr std::array<std::string_view, 3> kTypedIsoDateTimes{"AAAA-MM-DD", "AAAA-MM-DDThh:mm",
                                                                    "AAAA-MM-DDThh:mm:ss"};
inline constexpr std::array<std::string_view, 2> kTypedTimes{"hh:mm", "hh:mm:ss"};
// A date as people write it by hand: the day and month, and the time's fields, of one or two digits, the
// day, month and year apart by the same "/", "-" or "."; or the ISO forms, the time after a "T" or a
// blank. Never a two-digit year: which century it meant is a guess.
inline constexpr std::array<std::string_view, 14> kTypedLooseDateTimes{
    "D/M/AAAA",         "D/M/AAAA h:m",       "D/M/AAAA h:m:s",       //
    "D-M-AAAA",         "D-M-AAAA h:m",       "D-M-AAAA h:m:s",       //
    "D.M.AAAA",         "D.M.AAAA h:m",       "D.M.AAAA h:m:s",       //
    "AAAA-MM-DD",       "AAAA-MM-DDThh:mm",   "AAAA-MM-DDThh:mm:ss",  //
    "AAAA-MM-DD hh:mm", "AAAA-MM-DD hh:mm:ss"};

// The date and time of the first form the text has the shape of (00:00 when the form has no time),
// as written: no time zone moves it, so it is given in UTC. None when no form takes the text.
std::optional<QDateTime> readTypedDateTime(QStringView text, TypedForms forms);
// The time of day of a form of hours, minutes and seconds only.
std::optional<QTime> readTypedTime(QStringView text, TypedForms forms = kTypedTimes);
// The forms as a message lists them: "AAAA-MM-DD, AAAA-MM-DDThh:mm ou AAAA-MM-DDThh:mm:ss".
QString typedFormsText(TypedForms forms);

}  // namespace zeldu
