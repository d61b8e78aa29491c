// Rules that read a date: Safra titles under Bradesco print the year of the call, Unibanco's free
// field carries the due date.
#include <gtest/gtest.h>

#include <QDate>

#include "BankCases.h"
#include "REVivavi/BolCodigoBarra.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"

namespace revivavi {
namespace {

using banks_testing::PreencherBase;

QString campoLivreEm(TBolTitulo& titulo, const QDate& dia) {
    zeldu::ScopedFixedClock relogio(QDateTime(dia, QTime(12, 0)));
    return titulo.CodigoBarra()->Codigo.mid(19);
}

TEST(DateDependentRules, SafraUnderBradescoTakesTheYearOfTheCall) {
    for (const QString banco : {"237", "208"}) {
        SCOPED_TRACE(banco.toStdString());
        TBolTitulo titulo;
        PreencherBase(titulo, banco);
        titulo.Cedente().ContaBancaria().BancoCorrespondente = "422";
        // agency 1234, wallet 09, then the year, the eight-digit number 00345678 and Safra's digit.
        EXPECT_EQ(campoLivreEm(titulo, QDate(2026, 12, 31)).mid(6, 2), "26");
        EXPECT_EQ(campoLivreEm(titulo, QDate(2027, 1, 1)).mid(6, 2), "27");
        EXPECT_EQ(campoLivreEm(titulo, QDate(2027, 1, 1)).mid(8, 8), "00345678");
    }
}

TEST(DateDependentRules, UnibancoCarriesTheDueDate) {
    TBolTitulo titulo;
    PreencherBase(titulo, "409");
    titulo.NossoNumero = "1234567890";
    const struct {
        QDate vencimento;
        QString yymmdd;
    } casos[] = {
        {QDate(2026, 3, 5), "260305"}, {QDate(2026, 3, 6), "260306"}, {QDate(2031, 12, 31), "311231"}};
    for (const auto& caso : casos) {
        titulo.DataVencimento = zeldu::toDateSerial(caso.vencimento);
        EXPECT_EQ(titulo.CodigoBarra()->Codigo.mid(19, 8), "04" + caso.yymmdd);
    }
}

}  // namespace
}  // namespace revivavi
