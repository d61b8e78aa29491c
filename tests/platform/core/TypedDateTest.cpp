/*
 * Checks that typed text becomes a date, a time or nothing, according to the set of forms the
 * caller allows. One table pairs texts with a set and the moment expected, and the lists after it
 * hold texts that must give std::nullopt. The same text can pass under one set and fail under
 * another, so a text's place in a list says which sets refuse it. The last test pins the wording
 * that describes the forms to a person. The tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include "platform/core/TypedDate.h"

using namespace zeldu;

namespace {

// Builds the expected moment in UTC, where no clock change can skip or repeat an hour. The default
// of midnight is what a text with no time must read as: "07/03/2025" gives 7 March 2025, 00:00:00.
// QDateTime equality compares instants, so a reader that used local time would fail wherever the
// local offset is not zero.
QDateTime naHora(QDate dia, QTime hora = QTime(0, 0)) { return QDateTime(dia, hora, Qt::UTC); }

// Each form takes the text of its whole shape, with the date and the time it writes.
TEST(TypedDate, ReadsEachFormOffered) {
    // The day comes before the month in the slash forms: "07/03/2025" is 7 March, not 3 July. Some
    // texts appear under two sets because each must read them to the same moment.
    const struct {
        const char* texto;
        TypedForms formas;
        // Compared directly with the reader's optional result, so a refused text fails the row as
        // a wrong moment does.
        QDateTime momento;
    } lidas[] = {
        {"07/03/2025", kTypedDay, naHora(QDate(2025, 3, 7))},
        {"30/12/1899", kTypedDay, naHora(QDate(1899, 12, 30))},
        {"2025-03-07", kTypedIsoDateTimes, naHora(QDate(2025, 3, 7))},
        {"2025-03-07T00:00", kTypedIsoDateTimes, naHora(QDate(2025, 3, 7))},
        {"2025-03-07T18:05:09", kTypedIsoDateTimes, naHora(QDate(2025, 3, 7), QTime(18, 5, 9))},
        // By hand: one or two digits of day, month, hour, minute and second, and "/", "-" or ".".
        {"07/03/2025", kTypedLooseDateTimes, naHora(QDate(2025, 3, 7))},
        {"7/3/2025", kTypedLooseDateTimes, naHora(QDate(2025, 3, 7))},
        {"07-03-2025", kTypedLooseDateTimes, naHora(QDate(2025, 3, 7))},
        {"7.03.2025", kTypedLooseDateTimes, naHora(QDate(2025, 3, 7))},
        {"07/03/2025 06:30", kTypedLooseDateTimes, naHora(QDate(2025, 3, 7), QTime(6, 30))},
        {"07/03/2025 9:5", kTypedLooseDateTimes, naHora(QDate(2025, 3, 7), QTime(9, 5))},
        {"7-3-2025 9:05:3", kTypedLooseDateTimes, naHora(QDate(2025, 3, 7), QTime(9, 5, 3))},
        {"29.02.2024 23:59:59", kTypedLooseDateTimes, naHora(QDate(2024, 2, 29), QTime(23, 59, 59))},
        {"2025-03-07T18:05:09", kTypedLooseDateTimes, naHora(QDate(2025, 3, 7), QTime(18, 5, 9))},
        {"2025-03-07T18:05", kTypedLooseDateTimes, naHora(QDate(2025, 3, 7), QTime(18, 5))},
        {"2025-03-07", kTypedLooseDateTimes, naHora(QDate(2025, 3, 7))},
        // ISO's date with the time after a blank.
        {"2025-03-07 10:30", kTypedLooseDateTimes, naHora(QDate(2025, 3, 7), QTime(10, 30))},
        {"2025-03-07 00:00:59", kTypedLooseDateTimes, naHora(QDate(2025, 3, 7), QTime(0, 0, 59))},
        {"2024-02-29 23:59:59", kTypedLooseDateTimes, naHora(QDate(2024, 2, 29), QTime(23, 59, 59))},
    };
    // The bindings follow the order of the struct's members, so a member added or moved there must
    // be matched here.
    for (const auto& [texto, formas, momento] : lidas)
        EXPECT_EQ(readTypedDateTime(QString::fromUtf8(texto), formas), momento) << texto;
    // Seconds may be left out and then count as zero: "06:30" equals 06:30:00.
    EXPECT_EQ(readTypedTime(u"06:30"), QTime(6, 30));
    EXPECT_EQ(readTypedTime(u"23:59:59"), QTime(23, 59, 59));
}

// Anything the form does not account for makes the text no date: text after it, blanks, a zone, a
// fraction of a second, a field of another width or script, a day the month lacks, an hour of 24, a
// two-digit year.
TEST(TypedDate, RefusesWhatTheFormDoesNotAccountFor) {
    // A text belongs here only if all three sets refuse it. The near misses matter: "2025-03-07
    // 6:30" fails though "07/03/2025 9:5" is read, since one-digit fields go only with the
    // day-first date. "07/03-2025" fails because both separators must be the same, and "2025-02-29
    // 10:00" because 2025 is no leap year.
    for (const char* texto : {"2025-03-07garbage",
                              "2025-03-07T25:00:00",
                              "2025-03-07T24:00:00",
                              "2025-03-07T23:60",
                              "2025-03-07T23:59:60",
                              "2025-03-07T10:20:30Z",
                              "2025-03-07T10:20:30+03:00",
                              "2025-03-07T10:20:30.5",
                              "2025-03-07 10:20:30 ",
                              "2025-03-07 10:20x",
                              "2025-03-07 10:20:30Z",
                              "2025-03-07 10:20:30.5",
                              "2025-03-07 10:20:30-03:00",
                              "2025-03-07  10:20",
                              "2025-03-07 6:30",
                              "2025-03-07 10:2",
                              "2025-03-07 10",
                              "2025-03-07 24:00",
                              "2025-02-29 10:00",
                              "2025-03-07\t10:20",
                              "2025-03-07 T10:20",
                              " 2025-03-07",
                              "2025-03-07 ",
                              "2025-03-07\n",
                              "2025-3-7",
                              "2025-03-07T6:30",
                              "07/03/25",
                              "7/3/99",
                              "07/03/02025",
                              "007/03/2025",
                              "07/003/2025",
                              "07/03-2025",
                              "07.03/2025",
                              "31/02/2025",
                              "00/01/2025",
                              "01/13/2025",
                              "0000-01-01",
                              "07/03/2025T06:30",
                              "07/03/2025x",
                              " 7/3/2025",
                              "7/3/2025 ",
                              "07/03/2025 9",
                              "07/03/2025 9:",
                              "07/03/2025  9:05",
                              "07/03/2025 9:5:",
                              "07/03/2025 009:05",
                              "07/03/2025 24:00",
                              "07/03/2025 9:60",
                              "07/03/2025 9:05:60",
                              "07/03/2025 9:05 ",
                              "٠٧/٠٣/٢٠٢٥",
                              "",
                              "2025-03-07T"}) {
        // Each text is tried against every set, and a failure prints the text but not which set
        // accepted it.
        for (const TypedForms formas :
             {TypedForms(kTypedDay), TypedForms(kTypedIsoDateTimes), TypedForms(kTypedLooseDateTimes)})
            EXPECT_EQ(readTypedDateTime(QString::fromUtf8(texto), formas), std::nullopt) << texto;
    }
    // The strict forms take two digits of day and month, "/" between them, and nothing but the day.
    for (const char* texto : {"7/3/2025", "07-03-2025", "07.03.2025", "2025-03-07", "07/03/2025 06:30"})
        EXPECT_EQ(readTypedDateTime(QString::fromUtf8(texto), kTypedDay), std::nullopt) << texto;
    // ISO's strict forms put a "T" before the time.
    for (const char* texto : {"2025-03-07 10:20", "2025-03-07 10:20:30"}) {
        // These texts cannot join the long list above, because the loose set reads a blank between
        // ISO's date and the time, as in "2025-03-07 10:30".
        EXPECT_EQ(readTypedDateTime(QString::fromUtf8(texto), kTypedIsoDateTimes), std::nullopt) << texto;
        EXPECT_EQ(readTypedDateTime(QString::fromUtf8(texto), kTypedDay), std::nullopt) << texto;
    }
    // A time on its own needs two digits in each field, unlike the hour typed after a day-first
    // date, and "24:00" is not taken as the next midnight. The message converts the text because a
    // standard stream does not print char16_t strings as text.
    for (const char16_t* texto :
         {u"24:00", u"6:30", u"06:30 ", u"06:60", u"06:30:60", u"06h30", u"07/03/2025"})
        EXPECT_EQ(readTypedTime(texto), std::nullopt) << QString::fromUtf16(texto).toStdString();
}

TEST(TypedDate, NamesTheFormsForAMessage) {
    // The masks are in Portuguese, with A for the year's digits. The doubled letters agree with
    // the reader, which refuses "7/3/2025" for this set.
    EXPECT_EQ(typedFormsText(kTypedDay), "DD/MM/AAAA");
    // Forms run from shortest to longest, with commas between them and "ou" before the last. The
    // comparison is exact, so a change of order or punctuation fails here.
    EXPECT_EQ(typedFormsText(kTypedIsoDateTimes), "AAAA-MM-DD, AAAA-MM-DDThh:mm ou AAAA-MM-DDThh:mm:ss");
}

}  // namespace
