// The plain-text report of a file set, line by line.
#include <gtest/gtest.h>

#include "CnabExemplos.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/QtPrinters.h"

namespace revivavi {
namespace {

using namespace cnab_testing;

// Builds the nine header entries, indexes 0 to 8, that every report compared here opens with. The
// name retorno.ret and number 42 are fixed text, so it only fits a file set given that name and
// filled by PreencherCobranca. The date arrives already formatted, which lets a caller expect it
// with or without a time.
QStringList cabecalhoEsperado(const QString& data, const QString& layout, const QString& movimento) {
    return {QString(80, u'='),
            "",
            "Nome do arquivo  : retorno.ret",
            "Número do arquivo: 42",
            "Data do arquivo  : " + data,
            "Layout do arquivo: " + layout,
            "Tipo de movimento: " + movimento,
            "",
            QString(80, u'=')};
}

TEST(Relatorio, AFileSetWithoutTitlesHasNineLines) {
    TBolCobranca cobranca;
    // Set before PreencherCobranca, so the expected header also requires that the helper leaves
    // the name alone.
    cobranca.NomeArquivo = "retorno.ret";
    PreencherCobranca(cobranca);
    EXPECT_EQ(cobranca.GerarRelatorio(), cabecalhoEsperado("01/03/2026 10:20:30", "CNAB400", "Retorno"));

    // CNAB400 with a plain return is covered by the assertion above; these rows add the other
    // layout names and movement texts.
    const struct {
        TLayoutArquivo layout;
        TTipoMovimento movimento;
        const char* textoLayout;
        const char* textoMovimento;
    } casos[] = {{laCNAB240, tmRemessa, "CNAB240", "Remessa"},
                 {laOutro, tmRemessaTeste, "Outro", "Remessa - Teste"},
                 {laCNAB400, tmRetornoTeste, "CNAB400", "Retorno - Teste"},
                 {laCNAB400, tmOutro, "CNAB400", "Outro"}};
    // A day with no time of day: the header must then end at 01/03/2026, where the filled-in value
    // printed 10:20:30 as well.
    cobranca.DataArquivo = Dia(2026, 3, 1);
    for (const auto& c : casos) {
        cobranca.LayoutArquivo = c.layout;
        cobranca.TipoMovimento = c.movimento;
        // The same object is reused with new fields on each pass, so Relatorio() must reflect the
        // current values and not the text of an earlier call.
        EXPECT_EQ(cobranca.Relatorio(), cabecalhoEsperado("01/03/2026", c.textoLayout, c.textoMovimento));
    }
}

TEST(Relatorio, EveryLineOfAPaidTitle) {
    TBolCobranca cobranca;
    cobranca.NomeArquivo = "retorno.ret";
    PreencherCobranca(cobranca);
    TBolTitulo t;
    PreencherTitulo(t, "341");
    t.TipoOcorrencia = toRetornoLiquidado;
    // Blanks alone count as no reason: the expected list goes from the occurrence straight to "Seu
    // número", with no "Motivo rejeição" entry.
    t.MotivoRejeicaoComando = "  ";
    t.DataCredito = Dia(2026, 3, 6);
    // Cents, so 250 is 2,50. The credit expected below follows from the amounts: 1.234,50 - 2,50
    // of expense - 10,00 of discount + 0,41 of interest = 1.222,41.
    t.ValorDespesaCobranca = Currency::FromCents(250);
    t.ValorDesconto = Currency::FromCents(1000);
    // With a discount date the report prints "Desconto até" and labels the amount "Vr.
    // desconto/dia"; without one the label is "Valor desconto", as OptionalLines checks.
    t.DataDesconto = Dia(2026, 3, 1);
    t.DataProtesto = Dia(2026, 4, 5);
    // Both instructions come out as a single list entry with line breaks inside it, the last one
    // included, so counting entries does not count printed lines.
    t.Instrucoes = QStringList{"Linha 1", "Linha 2"};
    cobranca.Titulos().Add(t);

    QStringList esperado = cabecalhoEsperado("01/03/2026 10:20:30", "CNAB400", "Retorno");
    // A title's block opens with a blank entry and closes with another blank and a rule of 80
    // dashes. The whole list is compared, so order matters as much as content.
    esperado << ""
             << "Tipo ocorrência  : O título foi liquidado"
             << "Seu número       : NF-1001"
             << "Nosso número     : 123456"
             << "Carteira         : 109"
             << "Número documento : 1001"
             << "Data documento   : 01/02/2026"
             << "Data vencimento  : 05/03/2026"
             << "Data crédito     : 06/03/2026"
             << "Valor documento  : 1.234,50"
             << "Despesa cobrança : 2,50"
             << "Desconto até     : 01/03/2026"
             << "Vr. desconto/dia : 10,00"
             << "Valor mora/juros : 0,41"
             << "Valor do crédito : 1.222,41"
             << "Protestar em     : 05/04/2026"
             << "CEDENTE"
             << " Nome / CNPJ     : Frigorífico Exemplo Ltda / 12.345.678/0001-95"
             << " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 57 / 1234-5"
             << " Código cedente  : 123456-7"
             << "SACADO"
             << " Nome / CPF      : José da Silva /    .123.456.789-09"
             << " Endereço        : Rua das Flores 100 apto 2 - Centro - Blumenau - SC - 89010-00"
             << "<INSTRUÇÕES>     :"
             << "Linha 1\nLinha 2\n"
             << "" << QString(80, u'-');
    EXPECT_EQ(cobranca.GerarRelatorio(), esperado);
}

// The lines of one title between its occurrence line and "CEDENTE".
QStringList linhasDoTitulo(const TBolTitulo& titulo) {
    TBolCobranca cobranca;
    // Only the title is filled in. The header still takes nine entries when the file fields are
    // empty, which is what keeps the fixed index below valid.
    cobranca.Titulos().Add(titulo);
    const QStringList relatorio = cobranca.GerarRelatorio();
    // Entries 0 to 8 are the header, 9 is the blank before the title and 10 its occurrence, so the
    // optional lines start at 11. The search for "CEDENTE" matches a whole entry, not part of one.
    const qsizetype inicio = 11;
    return relatorio.mid(inicio, relatorio.indexOf("CEDENTE") - inicio);
}

TEST(Relatorio, OptionalLines) {
    TBolTitulo minimo;
    // The document amount prints even at zero; the other amounts and the dates leave no line when
    // unset.
    EXPECT_EQ(linhasDoTitulo(minimo), QStringList{"Valor documento  : 0,00"});

    // Only the discount lacks its date here; interest and rebate have theirs and print as a date
    // line followed by an amount line. The fields are assigned in a different order from the
    // report's, which the comparison fixes.
    TBolTitulo semData;
    semData.ValorDesconto = Currency::FromCents(1000);
    semData.ValorMoraJuros = Currency::FromCents(50);
    semData.DataMoraJuros = Dia(2026, 3, 6);
    semData.ValorOutrosCreditos = Currency::FromCents(7);
    semData.ValorIOF = Currency::FromCents(3);
    semData.DataAbatimento = Dia(2026, 3, 2);
    semData.ValorAbatimento = Currency::FromCents(100);
    semData.DataBaixa = Dia(2026, 6, 1);
    semData.MotivoRejeicaoComando = "A1";
    EXPECT_EQ(linhasDoTitulo(semData), (QStringList{"Motivo rejeição  : A1",
                                                    "Valor documento  : 0,00",
                                                    "Abatimento até   : 02/03/2026",
                                                    "Valor abatimento : 1,00",
                                                    "Valor desconto   : 10,00",
                                                    "Juros a partir de: 06/03/2026",
                                                    "Valor juros/dia  : 0,50",
                                                    "Outros acréscimos: 0,07",
                                                    "Valor IOF        : 0,03",
                                                    "Baixar em        : 01/06/2026"}));

    TBolTitulo comDigito;
    PreencherTitulo(comDigito, "341");
    // The switch belongs to the payee's bank account, not to the title. The same sample title
    // prints 123456 with no digit in EveryLineOfAPaidTitle.
    comDigito.Cedente().ContaBancaria().ImprimirDigitoBoleto = 1;
    EXPECT_TRUE(linhasDoTitulo(comDigito).contains("Nosso número     : 123456-1"));
}

TEST(Relatorio, OccurrenceTextsAndPersonsOfOtherKinds) {
    // Types without a text of their own share "Outra ocorrência não identificada", while
    // toRetornoOutrasOcorrencias has its own wording. A type that gains a text must change its row
    // here.
    const struct {
        TTipoOcorrencia tipo;
        const char* texto;
    } casos[] = {
        {toRemessaRegistrar, "Registrar o título no banco"},
        {toRemessaAlterarNomeEnderecoSacado, "Alterar nome e endereço do sacado"},
        {toRemessaAlterarNumeroControle, "Outra ocorrência não identificada"},
        {toRetornoLiquidadoEmCartorio, "Outra ocorrência não identificada"},
        {toRetornoRecebimentoInstrucaoDispensarJuros, "Recebimento de instrucão para dispensar juros"},
        {toRetornoDebitoTarifas, "Débito de tarifas"},
        {toRetornoAcertoDepositaria, "Outra ocorrência não identificada"},
        {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
    };
    for (const auto& c : casos) {
        TBolCobranca cobranca;
        TBolTitulo t;
        t.TipoOcorrencia = c.tipo;
        cobranca.Titulos().Add(t);
        EXPECT_EQ(cobranca.GerarRelatorio()[10], QString("Tipo ocorrência  : ") + c.texto);
    }

    TBolCobranca cobranca;
    TBolTitulo t;
    // The registration type picks both label and mask: this kind prints its number as typed,
    // letters included, while the company below gets the CNPJ mask.
    t.Cedente().TipoInscricao = tiOutro;
    t.Cedente().Nome = "Cooperativa";
    t.Cedente().NumeroCPFCGC = "ABC-1";
    t.Sacado().TipoInscricao = tiPessoaJuridica;
    t.Sacado().Nome = "Mercado";
    t.Sacado().NumeroCPFCGC = "12345678000195";
    cobranca.Titulos().Add(t);
    const QStringList relatorio = cobranca.GerarRelatorio();
    EXPECT_TRUE(relatorio.contains(" Nome / Inscrição: Cooperativa / ABC-1"));
    EXPECT_TRUE(relatorio.contains(" Nome / CNPJ     : Mercado / 12.345.678/0001-95"));
    // Nine header entries plus nine for the title: opening blank, occurrence, document amount, two
    // for each person, closing blank and rule. Empty bank, payee code and address therefore add no
    // entries.
    EXPECT_EQ(relatorio.size(), 9 + 9);
}

// The number prints under the report's masks of 14 digit positions, missing digits as leading blanks.
// A return of CNAB 240 gives the number zero-filled to 15 places: the surplus zero goes, not the last
// digit; a number too long even so prints as it stands.
TEST(Relatorio, TaxNumbersUnderTheirMasks) {
    const struct {
        TTipoInscricao tipo;
        const char* numero;
        const char* linha;
    } casos[] = {
        {tiPessoaFisica, "12345678909", " Nome / CPF      : Pagador /    .123.456.789-09"},
        {tiPessoaFisica, "00012345678909", " Nome / CPF      : Pagador / 000.123.456.789-09"},
        {tiPessoaFisica, "000012345678909", " Nome / CPF      : Pagador / 000.123.456.789-09"},
        {tiPessoaFisica, "191234567890", " Nome / CPF      : Pagador /   1.912.345.678-90"},
        {tiPessoaFisica, "", " Nome / CPF      : Pagador /    .   .   .   -  "},
        {tiPessoaFisica, "100012345678909", " Nome / CPF      : Pagador / 100012345678909"},
        {tiPessoaJuridica, "12345678000195", " Nome / CNPJ     : Pagador / 12.345.678/0001-95"},
        {tiPessoaJuridica, "1234567000195", " Nome / CNPJ     : Pagador /  1.234.567/0001-95"},
        {tiPessoaJuridica, "012345678000195", " Nome / CNPJ     : Pagador / 12.345.678/0001-95"},
        {tiPessoaJuridica, "912345678000195", " Nome / CNPJ     : Pagador / 912345678000195"},
        {tiOutro, "000012345678909", " Nome / Inscrição: Pagador / 000012345678909"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        TBolCobranca cobranca;
        TBolTitulo t;
        t.Sacado().TipoInscricao = c.tipo;
        t.Sacado().Nome = "Pagador";
        t.Sacado().NumeroCPFCGC = c.numero;
        cobranca.Titulos().Add(t);
        const QStringList relatorio = cobranca.GerarRelatorio();
        const qsizetype sacado = relatorio.indexOf("SACADO");
        // Without this stop, a missing "SACADO" would give -1 and the next line would compare
        // entry 0, the header's rule, producing a misleading failure.
        ASSERT_GE(sacado, 0);
        EXPECT_EQ(relatorio.value(sacado + 1), QString::fromUtf8(c.linha));
    }
}

}  // namespace
}  // namespace revivavi
