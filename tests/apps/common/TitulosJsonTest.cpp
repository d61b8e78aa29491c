#include <gtest/gtest.h>

#include "REVivavi/BolErros.h"
#include "REVivavi/QtPrinters.h"
#include "TitulosJson.h"
#include "platform/core/DateSerial.h"

namespace zeldu::slipstool {
namespace {

using namespace revivavi;

TEST(TitulosJson, ReadsEveryMemberASlipPrints) {
    const QByteArray json = R"({"Titulos": [{
        "NossoNumero": "12345", "NumeroDocumento": "NF1", "Carteira": "09", "LocalPagamento": "Em qualquer banco",
        "AceiteDocumento": "adSim", "ImprimeComprovanteEntrega": "aSim", "ImprimeFichaRegistro": "tSim",
        "EspecieDocumento": "edWarrant", "DataVencimento": "2026-03-05", "ValorDocumento": "1234.5",
        "ValorDesconto": "-0.07", "DescontoAbatimento": "10", "Instrucoes": ["a", "b"], "Parcela": "1/2",
        "CobrancaRegistrada": 0, "DataJuliana": "0646", "GeraObsevacaoPadraoVariaveis": 1,
        "Cedente": {"Nome": "Frigorífico", "TipoInscricao": "tiPessoaJuridica", "CodigoCedente": "123456",
                    "Cedente7posicoes": true, "LinhaDigitavelRecibPagador": "1", "EnderecoCedente": "Rua A",
                    "ContaBancaria": {"Banco": "41", "CodigoAgencia": "1234", "CIP": "865", "ImprimirDigitoBoleto": 1,
                                      "BancoCorrespondente": "707", "BoletoResponsabilidade": "S"},
                    "Endereco": {"Estado": "PRX", "CEP": "858000001"}},
        "Sacado": {"Nome": "José", "TipoInscricao": "tiOutro", "NumeroCPFCGC": "X1"},
        "SacadoAvalista": {"Nome": "Avalista"},
        "EmissaoQrCode": {"Gerar": 1}, "QRCodePix": {"QrCode": "000201"}
    }, {}]})";
    TBolTituloList titulos;
    LerTitulosJson(json, titulos);
    ASSERT_EQ(titulos.Count(), 2);
    const TBolTitulo& t = titulos.GetItem(0);
    EXPECT_EQ(t.NossoNumero, "12345");
    EXPECT_EQ(t.LocalPagamento, "Em qualquer banco");
    EXPECT_EQ(t.AceiteDocumento, adSim);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aSim);
    EXPECT_EQ(t.ImprimeFichaRegistro, tSim);
    EXPECT_EQ(t.EspecieDocumento, edWarrant);
    EXPECT_EQ(t.DataVencimento, zeldu::toDateSerial(QDate(2026, 3, 5)));
    EXPECT_EQ(t.ValorDocumento, Currency::FromCents(123450));
    EXPECT_EQ(t.ValorDesconto, Currency::FromCents(-7));
    EXPECT_EQ(t.DescontoAbatimento, Currency::FromCents(1000));
    EXPECT_EQ(t.Instrucoes, (QStringList{"a", "b"}));
    EXPECT_EQ(t.CobrancaRegistrada, 0);
    EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 1);
    EXPECT_EQ(t.Cedente().Nome, QStringLiteral("Frigorífico"));
    EXPECT_EQ(t.Cedente().TipoInscricao, tiPessoaJuridica);
    EXPECT_TRUE(t.Cedente().Cedente7posicoes);
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), "041");
    EXPECT_EQ(t.Cedente().ContaBancaria().CIP, "865");
    EXPECT_EQ(t.Cedente().ContaBancaria().ImprimirDigitoBoleto, 1);
    EXPECT_EQ(t.Cedente().Endereco().Estado.Text(), "PR");
    EXPECT_EQ(t.Cedente().Endereco().CEP.Text(), "85800000");
    EXPECT_EQ(t.Sacado().TipoInscricao, tiOutro);
    EXPECT_EQ(t.SacadoAvalista().Nome, "Avalista");
    EXPECT_EQ(t.EmissaoQrCode().Gerar, 1);
    EXPECT_EQ(t.QRCodePix().QrCode, "000201");
    EXPECT_EQ(titulos.GetItem(1).LocalPagamento,
              QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
}

TEST(TitulosJson, BadInputNamesTheKeyAndAddsNothing) {
    const std::pair<const char*, const char*> casos[] = {
        {R"({"Titulos": [{"NossoNumero": 1}]})", "Titulos[0].NossoNumero: esperado um texto"},
        {R"({"Titulos": [{}, {"Cedente": {"Nomee": "x"}}]})", "Titulos[1].Cedente.Nomee: chave desconhecida"},
        {R"({"Titulos": [{"DataVencimento": "05/03/2026"}]})",
         "Titulos[0].DataVencimento: esperada uma data aaaa-mm-dd"},
        {R"({"Titulos": [{"DataVencimento": "2026-02-30"}]})",
         "Titulos[0].DataVencimento: esperada uma data aaaa-mm-dd"},
        {R"({"Titulos": [{"ValorDocumento": "1.234,50"}]})",
         "Titulos[0].ValorDocumento: esperado um valor como \"1234.50\""},
        {R"({"Titulos": [{"ValorDocumento": 12.5}]})", "Titulos[0].ValorDocumento: esperado um texto"},
        {R"({"Titulos": [{"AceiteDocumento": "sim"}]})",
         "Titulos[0].AceiteDocumento: nome desconhecido \"sim\""},
        {R"({"Titulos": [{"CobrancaRegistrada": "0"}]})",
         "Titulos[0].CobrancaRegistrada: esperado um número inteiro"},
        {R"({"Titulos": [{"Instrucoes": "a"}]})", "Titulos[0].Instrucoes: esperada uma lista de textos"},
        {R"({"Titulos": [{"EmissaoQrCode": {"ClientSecret": "s"}}]})",
         "Titulos[0].EmissaoQrCode.ClientSecret: chave desconhecida"},
        {R"({"Titulos": {}})", "Titulos: esperada uma lista de títulos"},
        {R"({"NumeroArquivo": 1})", "NumeroArquivo: chave desconhecida"},
        {R"([])", ": esperado um objeto"},
    };
    for (const auto& [json, mensagem] : casos) {
        SCOPED_TRACE(json);
        TBolTituloList titulos;
        try {
            LerTitulosJson(json, titulos);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(mensagem));
        }
        EXPECT_EQ(titulos.Count(), 0);
    }
    TBolTituloList titulos;
    EXPECT_THROW(LerTitulosJson("{\"Titulos\": [", titulos), Exception);
}

}  // namespace
}  // namespace zeldu::slipstool
