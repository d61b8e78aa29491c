// The sample returns a newcomer tries `cnab read` on (docs/samples): each reads whole through the file
// set, with the values its records carry at the positions the banks' layouts give.
#include <gtest/gtest.h>

#include <QDir>

#include "CnabExemplos.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/QtPrinters.h"

namespace revivavi {
namespace {

using namespace cnab_testing;

// The sample read through the file set, with the header values both samples carry.
void lerAmostra(TBolCobranca& cobranca, const char* nome, TLayoutArquivo layout) {
    // LerRetorno() is given no lines here, so the path has to be in NomeArquivo before the call.
    cobranca.NomeArquivo = QDir(QStringLiteral(ZELDU_CNAB_AMOSTRAS)).filePath(nome);
    // An ASSERT in a helper ends only the helper. The callers wrap this one in
    // ASSERT_NO_FATAL_FAILURE, so a sample that can't be read ends the test before its titles are
    // looked at.
    ASSERT_TRUE(cobranca.LerRetorno());
    EXPECT_EQ(cobranca.LayoutArquivo, layout);
    EXPECT_EQ(cobranca.NumeroArquivo, 42);
    EXPECT_EQ(cobranca.DataArquivo, Dia(2026, 3, 6));
}

// What a sample title carries, as the file holds it.
struct Esperado {
    TTipoOcorrencia ocorrencia;
    const char* seuNumero;
    const char* nossoNumero;
    // The three amounts are whole cents: 123450 stands for 1234.50 and 41 for 0.41.
    qint64 valor;
    qint64 tarifa;
    qint64 juros;
    // In both date fields 0 stands for no date, as in the credit of a title that is only confirmed
    // or written off.
    TDateTime credito;
    TDateTime vencimento;
    const char* sacado;
};

void conferir(const TBolCobranca& cobranca, std::initializer_list<Esperado> titulos) {
    // The count is fatal because the loop below would otherwise ask GetItem() for titles that
    // aren't there.
    ASSERT_EQ(cobranca.Titulos().Count(), int(titulos.size()));
    int i = 0;
    for (const Esperado& e : titulos) {
        // The trace takes i before GetItem(i++) moves it on, so a failure names the zero-based
        // index of its title.
        SCOPED_TRACE(i);
        const TBolTitulo& t = cobranca.Titulos().GetItem(i++);
        EXPECT_EQ(t.TipoOcorrencia, e.ocorrencia);
        EXPECT_EQ(t.SeuNumero.trimmed(), e.seuNumero);
        // Compared without trimming and with the zeros on the left: "00012345" must not come back
        // as "12345".
        EXPECT_EQ(t.NossoNumero, e.nossoNumero);
        EXPECT_EQ(t.ValorDocumento, Currency::FromCents(e.valor));
        EXPECT_EQ(t.ValorDespesaCobranca, Currency::FromCents(e.tarifa));
        EXPECT_EQ(t.ValorMoraJuros, Currency::FromCents(e.juros));
        EXPECT_EQ(t.DataCredito, e.credito);
        EXPECT_EQ(t.DataVencimento, e.vencimento);
        EXPECT_EQ(t.Sacado().Nome.trimmed(), e.sacado);
        // A sample has one issuer, and each title read must carry its data, not just the first.
        EXPECT_EQ(t.Cedente().Nome, "FRIGORIFICO EXEMPLO LTDA");
        EXPECT_EQ(t.Cedente().NumeroCPFCGC, "12345678000195");
        EXPECT_EQ(t.Cedente().TipoInscricao, tiPessoaJuridica);
    }
}

TEST(Amostras, TheItauCnab400Return) {
    TBolCobranca cobranca;
    ASSERT_NO_FATAL_FAILURE(lerAmostra(cobranca, "retorno-itau-341-cnab400.ret", laCNAB400));
    // One title is paid, one confirmed and one written off. Only the paid one has a fee, interest
    // and a credit date.
    conferir(
        cobranca,
        {{toRetornoLiquidado, "NF-1001", "00012345", 123450, 250, 41, Dia(2026, 3, 6), 0, "JOSE DA SILVA"},
         {toRetornoRegistroConfirmado, "NF-1002", "00012346", 56000, 0, 0, 0, 0, "MERCADO BOA VISTA LTDA"},
         {toRetornoBaixado, "NF-1003", "00012347", 8990, 0, 0, 0, 0, "ACOUGUE SAO JOSE"}});
    const TBolTitulo& t = cobranca.Titulos().GetItem(0);
    EXPECT_EQ(t.Carteira, "109");
    EXPECT_EQ(t.EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), "341");
    EXPECT_EQ(t.Cedente().ContaBancaria().CodigoAgencia, "0057");
    EXPECT_EQ(t.Cedente().ContaBancaria().NumeroConta, "01234");
    EXPECT_EQ(t.Cedente().ContaBancaria().DigitoConta, "5");
}

TEST(Amostras, TheCaixaCnab240Return) {
    TBolCobranca cobranca;
    ASSERT_NO_FATAL_FAILURE(lerAmostra(cobranca, "retorno-caixa-104-cnab240.ret", laCNAB240));
    conferir(cobranca, {{toRetornoLiquidado, "00000001001", "0000123456", 123450, 250, 41, Dia(2026, 3, 6),
                         Dia(2026, 3, 5), "JOSE DA SILVA"},
                        {toRetornoRegistroConfirmado, "00000001002", "0000123457", 56000, 0, 0, 0,
                         Dia(2026, 3, 20), "MERCADO BOA VISTA LTDA"}});
    // The second title is taken because its payer is a company: the field holds fifteen digits, so
    // the fourteen of the number come back with a zero in front.
    const TBolTitulo& t = cobranca.Titulos().GetItem(1);
    EXPECT_EQ(t.Sacado().TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Sacado().NumeroCPFCGC, "012345678000190");
    EXPECT_EQ(t.Cedente().CodigoCedente, "0000000000123456");
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), "104");
    EXPECT_EQ(t.Cedente().ContaBancaria().CodigoAgencia, "00057");
    EXPECT_EQ(t.Cedente().ContaBancaria().DigitoAgencia, "3");
    EXPECT_EQ(t.Cedente().ContaBancaria().NumeroConta, "000000001234");
}

}  // namespace
}  // namespace revivavi
