#include <gtest/gtest.h>

#include "platform/core/TypedDate.h"

using namespace zeldu;

namespace {

QDateTime naHora(QDate dia, QTime hora = QTime(0, 0)) { return QDateTime(dia, hora, Qt::UTC); }

// Each form takes the text of its whole shape, with the date and the time it writes.
TEST(TypedDate, ReadsEachFormOffered) {
    const std::pair<const char*, QDateTime> lidas[] = {
        {"07/03/2025", naHora(QDate(2025, 3, 7))},
        {"07/03/2025 06:30", naHora(QDate(2025, 3, 7), QTime(6, 30))},
        {"29/02/2024 23:59:59", naHora(QDate(2024, 2, 29), QTime(23, 59, 59))},
        {"2025-03-07", naHora(QDate(2025, 3, 7))},
        {"2025-03-07T00:00", naHora(QDate(2025, 3, 7))},
        {"2025-03-07T18:05:09", naHora(QDate(2025, 3, 7), QTime(18, 5, 9))},
        {"30/12/1899", naHora(QDate(1899, 12, 30))},
    };
    for (const auto& [texto, momento] : lidas)
        EXPECT_EQ(readTypedDateTime(QString::fromUtf8(texto), kTypedDateTimes), momento) << texto;
    EXPECT_EQ(readTypedTime(u"06:30"), QTime(6, 30));
    EXPECT_EQ(readTypedTime(u"23:59:59"), QTime(23, 59, 59));
}

// Anything the form does not account for makes the text no date: text after it, blanks, a zone, a
// fraction of a second, a field of another width or script, a day the month lacks, an hour of 24.
TEST(TypedDate, RefusesWhatTheFormDoesNotAccountFor) {
    for (const char* texto : {"2025-03-07garbage",
                              "2025-03-07T25:00:00",
                              "2025-03-07T24:00:00",
                              "2025-03-07T23:60",
                              "2025-03-07T23:59:60",
                              "2025-03-07T10:20:30Z",
                              "2025-03-07T10:20:30+03:00",
                              "2025-03-07T10:20:30.5",
                              "2025-03-07 10:20:30",
                              " 2025-03-07",
                              "2025-03-07 ",
                              "2025-03-07\n",
                              "2025-3-7",
                              "7/3/2025",
                              "07/03/25",
                              "07-03-2025",
                              "31/02/2025",
                              "00/01/2025",
                              "01/13/2025",
                              "0000-01-01",
                              "07/03/2025T06:30",
                              "07/03/2025 6:30",
                              "٠٧/٠٣/٢٠٢٥",
                              "",
                              "2025-03-07T"}) {
        EXPECT_EQ(readTypedDateTime(QString::fromUtf8(texto), kTypedDateTimes), std::nullopt) << texto;
    }
    EXPECT_EQ(readTypedDateTime(u"2025-03-07", kTypedDay), std::nullopt) << "a form not offered";
    EXPECT_EQ(readTypedDateTime(u"07/03/2025 06:30", kTypedDay), std::nullopt);
    for (const char16_t* texto :
         {u"24:00", u"6:30", u"06:30 ", u"06:60", u"06:30:60", u"06h30", u"07/03/2025"})
        EXPECT_EQ(readTypedTime(texto), std::nullopt) << QString::fromUtf16(texto).toStdString();
}

TEST(TypedDate, NamesTheFormsForAMessage) {
    EXPECT_EQ(typedFormsText(kTypedDay), "DD/MM/AAAA");
    EXPECT_EQ(typedFormsText(kTypedIsoDateTimes), "AAAA-MM-DD, AAAA-MM-DDThh:mm ou AAAA-MM-DDThh:mm:ss");
}

}  // namespace
