#include <gtest/gtest.h>

#include "platform/hostwin/HostPrintSetup.h"
#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"

using namespace zeldu;
using namespace zeldu::hostwin;

TEST(HostWindow, DesignValuesOfTheCertificateWindow) {
    TF_CertificadoInspecao janela;
    EXPECT_EQ(janela.Name(), "F_CertificadoInspecao");
    EXPECT_EQ(janela.Caption(), "Certificado de Inspeção");
    EXPECT_EQ(janela.RDprint1.TamanhoQteLinhas, 44);
    EXPECT_EQ(janela.RDprint1.TamanhoQteColunas, 136);
    EXPECT_EQ(janela.RDprint1.caracteresPorPolegadaPadrao(), 17.0);
    EXPECT_EQ(janela.RDprint2.TamanhoQteLinhas, 50);
    EXPECT_EQ(janela.RDprint2.TamanhoQteColunas, 92);
    EXPECT_EQ(janela.RDprint2.caracteresPorPolegadaPadrao(), 10.0);
    EXPECT_EQ(janela.RDprint1.ColunasPorPolegada, 17.0);
    EXPECT_EQ(janela.RDprint2.ColunasPorPolegada, 10.0);
    EXPECT_EQ(janela.edVias.text(), "edVias");  // a numeric edit the host has not filled
    EXPECT_EQ(janela.AdrockRadioGroup1.ItemIndex, 1);
    EXPECT_EQ(janela.AdrockRadioGroup1.Items.value(0), "Guia de Trânsito");
    EXPECT_EQ(janela.edSerie.text(), "0");
    EXPECT_EQ(janela.edGrau2.text(), "GRAUS");
    EXPECT_TRUE(janela.CheckBox1.Checked);
    EXPECT_FALSE(janela.CheckBox2.Checked);
    EXPECT_EQ(janela.edit_consignatario.objectName(), "edit_consignatario");
    EXPECT_EQ(janela.Q_Relatorio.DatabaseName(), "Data_Base");
    EXPECT_EQ(janela.Q_Relatorio.Name(), "Q_Relatorio");
    EXPECT_FALSE(janela.DiversosVerificado);

    TF_CertificadoInspecaoAvulsa avulsa;
    EXPECT_EQ(avulsa.Caption(), "Certificado Inspeção Avulsa");
    EXPECT_EQ(avulsa.Edit3.text(), "PLACA: ");
    EXPECT_EQ(avulsa.Edit5.text(), "00:00:00");
    EXPECT_EQ(avulsa.Edit7.text(), "03");
    EXPECT_EQ(avulsa.Edit9.text(), "1");
    EXPECT_EQ(avulsa.RDprint1.TamanhoQteColunas, 136);
}

// The host opens every form on the grid of compressed print its full-width lines were laid out
// for, Kestulo's on the 12 a inch of its default font and the Pendralo certificate's on 15, whether
// it is named by export or procedure; the Pendralo guide is a form of the common grid. The page is
// the printer's 13.6 inches on the form's grid.
TEST(HostWindow, ColumnGridOfEachForm) {
    const struct {
        const char* nome;
        double grade;
        int colunas;
    } casos[] = {
        {"ex_impressao_certificado_sanitario_kestulo", 12.0, 163},
        {"ImprimeCertificadoSanitarioKestulo", 12.0, 163},
        {"ex_impressao_certificado_sanitario_pendralo", 15.0, 204},
        {"ImprimeCertificadoSanitarioPendralo", 15.0, 204},
        {"ex_impressao_guia_transito_pendralo", 17.0, 231},
        {"ex_impressao_certificado_sanitario_mirrasco", 17.0, 231},
        {"ex_impressao_certificado_sanitario_fenwic", 17.0, 231},
        {"ex_impressao_guia_transito_tolvanetolvane", 17.0, 231},
        {"ex_impressao_certificado_sanitario_avulso_tolvane", 17.0, 231},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(colunasPorPolegadaDoFormulario(c.nome), c.grade) << c.nome;
        EXPECT_EQ(colunasDaPagina(colunasPorPolegadaDoFormulario(c.nome)), c.colunas) << c.nome;
    }
}

TEST(HostWindow, MemoTextAndLines) {
    struct Case {
        QString texto;
        QStringList linhas;
    };
    const Case cases[] = {
        {"", {}},
        {"uma", {"uma"}},
        {"uma\r\nduas", {"uma", "duas"}},
        {"uma\r\n\r\ntres\r\n", {"uma", "", "tres"}},
        {"a\nb\rc", {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        TMemo memo("Memo1");
        memo.SetText(c.texto);
        EXPECT_EQ(memo.Text(), c.texto);
        EXPECT_EQ(memo.Lines(), c.linhas) << c.texto.toStdString();
        EXPECT_EQ(memo.LinesCount(), c.linhas.size());
    }
    TMemo memo("Memo1");
    memo.SetText("um\r\ndois\r\ntres");
    memo.DeleteLine(1);
    EXPECT_EQ(memo.Text(), "um\r\ntres");
    memo.DeleteLine(7);  // out of range: nothing changes
    EXPECT_EQ(memo.Line(1), "tres");
}

TEST(HostWindow, MemoWrapsItsLinesAtItsWidth) {
    struct Case {
        QString texto;
        int largura;
        QStringList linhas;
    };
    const Case cases[] = {
        {"aa bb cc", 5, {"aa bb ", "cc"}},  // the blank after a full line stays on it
        {"aaaa bbbb", 4, {"aaaa ", "bbbb"}},
        {"aa bb ", 5, {"aa bb "}},  // and no empty line follows it at the end of the text
        {"aaaa \r\nbb", 4, {"aaaa ", "bb"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // a word longer than the width is cut
        {"abc de\r\nfghij klm", 5, {"abc ", "de", "fghij ", "klm"}},
        {"curta", 67, {"curta"}},
        {"aa bb cc", 0, {"aa bb cc"}},
    };
    for (const Case& c : cases) {
        TMemo memo("Memo1", c.largura);
        memo.SetText(c.texto);
        EXPECT_EQ(memo.Lines(), c.linhas) << c.texto.toStdString() << " / " << c.largura;
    }
    // A shown line is deleted with the break that ends it, if any.
    TMemo memo("Memo1", 5);
    memo.SetText("abc de\r\nfghij klm");
    memo.DeleteLine(2);
    EXPECT_EQ(memo.Text(), "abc de\r\nklm");
    memo.DeleteLine(1);
    EXPECT_EQ(memo.Text(), "abc klm");  // the shown line goes with the break typed after it

    TF_CertificadoInspecao janela;
    TF_CertificadoInspecaoAvulsa avulsa;
    EXPECT_EQ(janela.Memo1.LarguraQuebra, kLarguraMemo1);
    EXPECT_EQ(avulsa.Memo1.LarguraQuebra, kLarguraMemo1);
    janela.Memo1.SetText(QString(67, u'a') + " " + QString(10, u'b'));
    EXPECT_EQ(janela.Memo1.LinesCount(), 2);
}

TEST(HostWindow, DataAwareMemoOfAClosedQueryIsEmpty) {
    TF_CertificadoInspecao janela;
    EXPECT_EQ(janela.DBMemo1.Text(), "");
    EXPECT_EQ(janela.DBGrid2.SelectedCount(), 0);
}
