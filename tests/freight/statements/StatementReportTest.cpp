// The statement report of a carrier, read back from its PDF: the carrier, each of its rows and its
// totals, checked against the amounts the test computes from the fixture's expense items.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "common/forms/DataSetPipeline.h"
#include "freight/statements/StatementFixture.h"
#include "platform/core/DisplayFormat.h"

namespace zeldu::freight {
namespace {

using testing::StatementTest;

QString pdfText(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The approved expense items of carrier 101's closed rows in the demo data (romaneios 1007 and
// 1009, trip 203 whose control row carries romaneio 0): expense type and amount.
struct Linha {
    const char* romaneio;
    std::vector<std::pair<int, double>> itens;
};
const std::vector<Linha> kLinhas101 = {
    {"1007", {{5, 1200}, {25, 85.5}, {26, 150}, {29, 300}, {2, 75}}},
    {"1009", {{5, 2605}}},
    {"0", {{27, 500}, {28, 300}, {31, 200}}},
};

// The statement's amounts of one row, by the expense types of each column.
struct Valores {
    double frete = 0, complemento = 0, pedagio = 0, acrescimo = 0, descontos = 0;
    double fatura() const { return frete + complemento + acrescimo - descontos; }
};
Valores valores(const Linha& linha) {
    const auto em = [](int tipo, std::initializer_list<int> tipos) {
        return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end();
    };
    Valores v;
    for (const auto& [tipo, valor] : linha.itens) {
        if (em(tipo, {5, 27, 35})) v.frete += valor;
        if (em(tipo, {90000003, 2})) v.complemento += valor;
        if (tipo == 25) v.pedagio += valor;
        if (em(tipo, {28, 26, 18, 90000006})) v.acrescimo += valor;
        if (em(tipo, {13, 29, 31, 32, 33, 34})) v.descontos += valor;
    }
    return v;
}

QString dinheiro(double v) { return FormatFloat("#,0.00", v); }

TEST_F(StatementTest, TheStatementShowsTheCarrierEachRowAndTheTotals) {
    marca({101}, {1007, 1009, 0});
    FechamentoFreteEnviarEmailLogic envio;
    abreExtrato(envio, 101);
    ASSERT_EQ(envio.Qr_FechamentoFrete.RecordCount(), 3);
    const QString pdf = folder.filePath("FECHAMENTO_FRETE_101.PDF");
    EXPECT_EQ(envio.ppReportFechamentoFrete.imprimePdf(pdf), 1);
    const QString text = pdfText(pdf);
    const auto linhaCom = [&](const QString& inicio) {
        for (const QString& l : text.split('\n'))
            if (l.simplified().startsWith(inicio)) return l.simplified();
        return QString();
    };

    EXPECT_TRUE(text.contains("Relatório de Fretes"));
    EXPECT_EQ(linhaCom("Transportadora :"), "Transportadora : 101 - Transportes Rápido Cerrado Ltda");
    EXPECT_EQ(linhaCom("Cidade :"), "Cidade : Goiânia - GO");
    // The account's check digit follows the branch and the account both.
    EXPECT_EQ(linhaCom("C/C Fornecedor :"), "C/C Fornecedor : 001 / 1234-0 / 56789-0");

    Valores total;
    for (const Linha& linha : kLinhas101) {
        const Valores v = valores(linha);
        total.frete += v.frete;
        total.complemento += v.complemento;
        total.pedagio += v.pedagio;
        total.acrescimo += v.acrescimo;
        total.descontos += v.descontos;
        const QStringList amounts = {dinheiro(v.frete),     dinheiro(v.complemento), dinheiro(v.pedagio),
                                     dinheiro(v.acrescimo), dinheiro(v.descontos),   dinheiro(v.fatura())};
        const QRegularExpression row(QString("ABC1D23 .* %1 .*%2$").arg(linha.romaneio, QRegularExpression::escape(amounts.join(' '))));
        bool found = false;
        for (const QString& l : text.split('\n')) found = found || row.match(l.simplified()).hasMatch();
        EXPECT_TRUE(found) << linha.romaneio << ": " << amounts.join(' ').toStdString() << "\n" << text.toStdString();
    }
    const QString somas = QStringList{dinheiro(total.frete),     dinheiro(total.complemento), dinheiro(total.pedagio),
                                      dinheiro(total.acrescimo), dinheiro(total.descontos),   dinheiro(total.fatura())}
                              .join(' ');
    EXPECT_EQ(linhaCom("TOTAL PLACA"), "TOTAL PLACA " + somas);
    EXPECT_EQ(linhaCom("TOTAL 3"), "TOTAL 3 " + somas);
    // The summary's format "$#,0.00;-$#,0.00" writes the currency of the format settings.
    EXPECT_EQ(linhaCom("Total Geral:"),
              QString("Total Geral: Valor Frete R$%1 Total R$%2 Total Fatura Diaria R$%2")
                  .arg(dinheiro(total.frete), dinheiro(total.fatura())));
    // Only a row of a single item of type 27 shows unit value times quantity; the trip's three
    // items (types 27, 28 and 31) show the closed value.
    EXPECT_TRUE(text.contains("Vlr. Fechado"));
    EXPECT_TRUE(text.contains("ASS: GERENTE DE TRANSPORTE"));
    EXPECT_TRUE(text.contains("Usuário: ZELDU"));
    EXPECT_TRUE(text.contains("05/03/2025 09:15"));
}

// The rows of a statement query over and over, as many as a busy month gives one carrier.
class LinhasRepetidas : public report::ReportPipeline {
  public:
    LinhasRepetidas(const TDataSet& linhas, int quantas) : linhas_(linhas), quantas_(quantas) {}
    int rowCount() const override { return quantas_; }
    QVariant value(int row, const QString& campo) const override {
        return linhas_.value(row % linhas_.rowCount(), campo);
    }

  private:
    forms::DataSetPipeline linhas_;
    int quantas_;
};

// A carrier's month, some 200 rows, still goes with its message: the statement stays within the
// largest attachment the outbox takes.
TEST_F(StatementTest, ACarriersMonthFitsTheLargestAttachment) {
    marca({101}, {1007, 1009, 0});
    FechamentoFreteEnviarEmailLogic envio;
    abreExtrato(envio, 101);
    LinhasRepetidas mes(envio.Qr_FechamentoFrete, 200);
    envio.ppReportFechamentoFrete.Report.setPipeline(&mes);
    const QString pdf = folder.filePath("FECHAMENTO_FRETE_101.PDF");
    EXPECT_GE(envio.ppReportFechamentoFrete.imprimePdf(pdf), 5);
    EXPECT_LE(QFileInfo(pdf).size(), kTamanhoMaximoAnexo);
    const QString text = pdfText(pdf);
    EXPECT_EQ(text.count("Vlr. Fechado"), 200);
    EXPECT_TRUE(text.contains("Total Geral:"));
}

// The closed-value quirk: the freight type tests the sum of the row's expense-type numbers against
// 27, so a toll (25) and a complement (2) in one row read as a per-kilometre freight too.
TEST_F(StatementTest, TheFreightTypeTestsTheSumOfTheExpenseTypes) {
    sql("UPDATE ZELDU_FRO.ITEM_LANCAMENTO_DESPESA SET SITUACAO_APROVACAO = 'R' WHERE SEQUENCIAL_CONTROLE = 3 "
        "AND SEQUENCIAL_TIPO_DESPESA NOT IN (25, 2)");
    marca({101, 102}, {1007, 1008});
    FechamentoFreteEnviarEmailLogic envio;
    for (double transportadora : {101.0, 102.0}) {
        abreExtrato(envio, transportadora);
        ASSERT_EQ(envio.Qr_FechamentoFrete.RecordCount(), 1);
        // 1007 keeps its toll (25: 85,5) and complement (2: 75); 1008 has one item of type 27.
        EXPECT_EQ(envio.Qr_FechamentoFrete.FieldByName("TIPO_FRETE_1").AsString(),
                  transportadora == 101 ? "160,5 x 2" : "1150,5 x 1");
    }
}

}  // namespace
}  // namespace zeldu::freight
