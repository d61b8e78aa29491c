/*
 * Checks the routines that work on the window's state and text. VerificaDiversos compares the
 * current report row with the first consignee and destination kept in the window, sets Diversos
 * once and marks it as decided through DiversosVerificado. Later calls refresh only the current
 * values. RemoveQuebraLinha is checked on both kinds of window.
 */
#include <gtest/gtest.h>

#include "../support/PrintingDatabase.h"
#include "platform/db/DBErrors.h"
#include "printing/common/RotinasJanela.h"

using namespace zeldu;
using namespace zeldu::printing;

namespace {

class VerificaDiversosTest : public ::testing::Test {
  protected:
    // The report query walks two rows with these consignees and destinations.
    void relatorio(const QString& c1, const QString& d1, const QString& c2, const QString& d2) {
        janela.Q_Relatorio.Close();
        janela.Q_Relatorio.SQL().Assign(
            {QStringLiteral("SELECT '%1' CONSIGNATARIO, '%2' DESTINO FROM DUAL").arg(c1, d1),
             QStringLiteral("UNION ALL SELECT '%1', '%2' FROM DUAL").arg(c2, d2)});
        janela.Q_Relatorio.Open();
    }

    // Declared before the window, so the database is there first and is destroyed last.
    testsupport::PrintingDatabase db;
    hostwin::TF_CertificadoInspecao janela;
};

// Diversos needs more than one order and a difference in both consignee and destination, compared
// with case. B/Y against A/X with two orders gives true, while B/X fails on the equal destination.
TEST_F(VerificaDiversosTest, DecidesOnceFromTheFirstCall) {
    struct Case {
        const char* nome;
        QString consignatario, destino;  // of the first report row
        int pedidos;
        bool esperado;
    };
    const Case cases[] = {
        {"both differ, two orders", "B", "Y", 2, true},
        {"same destination city", "B", "X", 2, false},
        {"same consignee", "A", "Y", 2, false},
        {"one order only", "B", "Y", 1, false},
        {"case matters", "a", "x", 3, true},
    };
    for (const Case& c : cases) {
        relatorio(c.consignatario, c.destino, "A", "X");
        janela.PrimeiroConsignatario = "A";
        janela.PrimeiroDestino = "X";
        janela.QuantidadePedidos = c.pedidos;
        // The previous case left this true, and the call would then decide nothing.
        janela.DiversosVerificado = false;
        // Starts from the opposite value, so a call that never writes the flag fails the test.
        janela.Diversos = !c.esperado;
        janela.Q_Relatorio.First();
        VerificaDiversos(janela);
        EXPECT_EQ(janela.Diversos, c.esperado) << c.nome;
        EXPECT_TRUE(janela.DiversosVerificado);
        // The second row would decide otherwise; the decision stays, the current values follow.
        janela.Q_Relatorio.Next();
        VerificaDiversos(janela);
        EXPECT_EQ(janela.Diversos, c.esperado) << c.nome;
        EXPECT_EQ(janela.ConsignatarioAtual, "A");
        EXPECT_EQ(janela.DestinoAtual, "X");
    }
}

// The row and the two orders would give true if they were compared. As the decision is marked as
// taken, false must survive while the current values still move to B and Y.
TEST_F(VerificaDiversosTest, AlreadyDecidedKeepsTheFlag) {
    relatorio("B", "Y", "C", "Z");
    janela.PrimeiroConsignatario = "A";
    janela.PrimeiroDestino = "X";
    janela.QuantidadePedidos = 2;
    janela.DiversosVerificado = true;
    janela.Diversos = false;
    janela.Q_Relatorio.First();
    VerificaDiversos(janela);
    EXPECT_FALSE(janela.Diversos);
    EXPECT_EQ(janela.ConsignatarioAtual, "B");
    EXPECT_EQ(janela.DestinoAtual, "Y");
}

// Under METODO_C the printed texts replace the first ones before the comparison. The row B/Y then
// equals them and Diversos is false, whereas the other methods compare it with A/X and get true.
// The lower-case spelling does not count as the method.
TEST_F(VerificaDiversosTest, BillingMethodCTakesTheTextsThePrintIsPrinting) {
    relatorio("B", "Y", "B", "Y");
    for (const char* metodo : {"METODO_A", "METODO_C", "metodo_c"}) {
        db.executa(QStringLiteral("UPDATE ZELDU.CONFIG_ZELDU SET CALCULO_FATURAMENTO = '%1'").arg(metodo));
        janela.PrimeiroConsignatario = "A";
        janela.PrimeiroDestino = "X";
        janela.ConsignatarioImpresso = "B";
        janela.DestinoImpresso = "Y";
        janela.QuantidadePedidos = 2;
        janela.DiversosVerificado = false;
        janela.Q_Relatorio.First();
        VerificaDiversos(janela);
        const bool metodoC = QString(metodo) == "METODO_C";
        EXPECT_EQ(janela.PrimeiroConsignatario, metodoC ? "B" : "A") << metodo;
        EXPECT_EQ(janela.PrimeiroDestino, metodoC ? "Y" : "X") << metodo;
        EXPECT_EQ(janela.Diversos, !metodoC) << metodo;
    }
}

TEST_F(VerificaDiversosTest, EmptyConfigurationIsNotMethodC) {
    // Without a configuration row there is no method to read, and the first consignee must stay A
    // instead of taking the printed B.
    db.executa("DELETE ZELDU.CONFIG_ZELDU");
    relatorio("B", "Y", "B", "Y");
    janela.ConsignatarioImpresso = "B";
    janela.PrimeiroConsignatario = "A";
    janela.Q_Relatorio.First();
    VerificaDiversos(janela);
    EXPECT_EQ(janela.PrimeiroConsignatario, "A");
}

TEST_F(VerificaDiversosTest, MissingColumnRaises) {
    // DESTINO is left out of the query; its absence must raise an error and not pass for an empty
    // destination.
    janela.Q_Relatorio.SQL().Assign({"SELECT 'A' CONSIGNATARIO FROM DUAL"});
    janela.Q_Relatorio.Open();
    EXPECT_THROW(VerificaDiversos(janela), EDatabaseError);
}

// Each break character becomes one blank, so the length never changes: "\r\n" gives two blanks,
// and those at the ends are not trimmed.
TEST(RemoveQuebraLinha, LineBreaksBecomeBlanksOnBothWindows) {
    hostwin::TF_CertificadoInspecao janela;
    hostwin::TF_CertificadoInspecaoAvulsa avulsa;
    struct Case {
        QString texto, esperado;
    };
    const Case cases[] = {
        {"UM\r\nDOIS", "UM  DOIS"}, {"SEM QUEBRA", "SEM QUEBRA"}, {"\nA\r", " A "}, {"", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(RemoveQuebraLinha(janela, c.texto), c.esperado);
        EXPECT_EQ(RemoveQuebraLinha(avulsa, c.texto), c.esperado);
    }
}

}  // namespace
