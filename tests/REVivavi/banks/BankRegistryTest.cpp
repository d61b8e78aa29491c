// Every bank code the engine serves: its name, how it answers the file operations, and that it
// computes a whole bar code.
#include <gtest/gtest.h>

#include "BankCases.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolCodigoBarra.h"
#include "REVivavi/BolErros.h"

namespace revivavi {
namespace {

using banks_testing::MensagemDe;
using banks_testing::PreencherBase;

// How a bank answers GerarRemessa and LerRetorno.
enum class Arquivos {
    Recusa,           // the "not available" texts
    RetornoRemessa,   // the same, with "remessa" in the return text
    Falso,            // False, nothing written or read
    LayoutDoArquivo,  // a remittance and return layout of its own, not checked here
};

// The code and name also fill the expected refusal texts, so a changed name affects both the name
// check and those messages.
struct BancoEsperado {
    QString codigo;
    QString nome;
    Arquivos arquivos;
};

// Order matters: the codes are compared with the registry's list as a whole, so a bank added,
// dropped or moved there needs the same change here. Names must match character for character,
// including the leading blank of 212.
const BancoEsperado kBancos[] = {
    {"001", "Banco do Brasil SA", Arquivos::Recusa},
    {"004", "BANCO DO NORDESTE", Arquivos::Recusa},
    {"021", "BANESTES", Arquivos::Recusa},
    {"033", "Santander", Arquivos::Recusa},
    {"094", "Banco FINAXIS", Arquivos::Falso},
    {"104", "Caixa Econ. Federal", Arquivos::LayoutDoArquivo},
    {"133", "CRESOL", Arquivos::Falso},
    {"208", "BTG Pactual", Arquivos::Falso},
    {"212", " Banco Original S/A", Arquivos::Recusa},
    {"224", "BANCO FIBRA", Arquivos::Falso},
    {"237", "BRADESCO S.A.", Arquivos::Falso},
    {"246", "ABC do Brasil", Arquivos::Recusa},
    {"274", "Banco BMP", Arquivos::Falso},
    {"275", "Banco Real S.A.", Arquivos::Recusa},
    {"329", "QI SCD", Arquivos::Falso},
    {"336", "C6 BANK", Arquivos::Falso},
    {"341", "Banco Itaú S.A.", Arquivos::LayoutDoArquivo},
    {"347", "SUDAMERIS", Arquivos::RetornoRemessa},
    {"356", "Banco Real ABN AMRO", Arquivos::Recusa},
    {"399", "HSBC", Arquivos::Recusa},
    {"409", "UNIBANCO", Arquivos::Recusa},
    {"422", "Banco Safra", Arquivos::Recusa},
    {"453", "BANCO RURAL", Arquivos::Recusa},
    {"457", "UY3", Arquivos::Falso},
    {"479", "Bank Boston", Arquivos::Recusa},
    {"594", "ASA SCD.", Arquivos::Recusa},
    {"604", "BANCO INDUSTRIAL DO BRASIL", Arquivos::RetornoRemessa},
    {"637", "Banco Sofisa S.A.", Arquivos::Recusa},
    {"643", "Banco Pine S/A", Arquivos::Recusa},
    {"653", "Banco Indusval S. A. - Voiter", Arquivos::LayoutDoArquivo},
    {"707", "DAYCOVAL", Arquivos::Falso},
    {"745", "CITIBANK", Arquivos::Recusa},
    {"748", "SICREDI", Arquivos::Falso},
    {"756", "SICOOB", Arquivos::Falso},
};

TEST(BankRegistry, EveryBankByItsCode) {
    QStringList esperados;
    for (const BancoEsperado& esperado : kBancos) esperados << esperado.codigo;
    // List equality also catches extra codes. 229 is not in the table although a title can carry
    // it, so this expects the registry not to list it.
    EXPECT_EQ(TBolBancoRegistro::Instance().Codigos(), esperados);

    for (const BancoEsperado& esperado : kBancos) {
        SCOPED_TRACE(esperado.codigo.toStdString());
        const TBolBancoPlugin* plugin = TBolBancoRegistro::Instance().Find(esperado.codigo);
        // Fatal because the pointer is dereferenced next; it ends the whole test, so the banks
        // after this one go unchecked.
        ASSERT_NE(plugin, nullptr);
        EXPECT_EQ(plugin->Codigo(), esperado.codigo);

        // The name is asked of a bank object that was given only the code, which tests the lookup
        // from code to name.
        TBolBanco banco;
        banco.setCodigo(esperado.codigo);
        EXPECT_EQ(banco.Nome(), esperado.nome);

        TBolCobranca cobranca;
        // A marker line: comparing the list afterwards shows whether either call cleared, changed
        // or added lines.
        QStringList linhas{"kept"};
        const QString remessa =
            QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
                .arg(esperado.codigo, esperado.nome);
        // The first placeholder stays open for the word that differs between banks, "retorno" or
        // "remessa"; the switch fills it together with code and name.
        const QString retorno =
            QStringLiteral("Processamento de arquivo %1 não está disponível para o banco %2 - %3");
        switch (esperado.arquivos) {
            case Arquivos::Recusa:
                EXPECT_EQ(MensagemDe([&] { plugin->GerarRemessa(cobranca, linhas); }), remessa);
                EXPECT_EQ(MensagemDe([&] { plugin->LerRetorno(cobranca, linhas); }),
                          retorno.arg("retorno", esperado.codigo, esperado.nome));
                break;
            case Arquivos::RetornoRemessa:
                EXPECT_EQ(MensagemDe([&] { plugin->GerarRemessa(cobranca, linhas); }), remessa);
                EXPECT_EQ(MensagemDe([&] { plugin->LerRetorno(cobranca, linhas); }),
                          retorno.arg("remessa", esperado.codigo, esperado.nome));
                break;
            case Arquivos::Falso:
                EXPECT_FALSE(plugin->GerarRemessa(cobranca, linhas));
                EXPECT_FALSE(plugin->LerRetorno(cobranca, linhas));
                break;
            case Arquivos::LayoutDoArquivo:
                break;
        }
        // Must hold after a thrown refusal as well as after False. For LayoutDoArquivo neither
        // operation was called, so these two checks say nothing about those banks.
        EXPECT_EQ(linhas, QStringList{"kept"});
        EXPECT_EQ(cobranca.Titulos().Count(), 0);
    }
}

// Checks the shape of the results, not exact digits, so a bank without a table of cases is still
// run through digit, bar code and boxes.
TEST(BankRegistry, EveryBankComputesAWholeBarCode) {
    for (const BancoEsperado& esperado : kBancos) {
        SCOPED_TRACE(esperado.codigo.toStdString());
        TBolTitulo titulo;
        PreencherBase(titulo, esperado.codigo);
        // Narrow enough for every bank's places: five-digit payee code and account, three-digit agency.
        titulo.Cedente().CodigoCedente = "12345";
        titulo.Cedente().ContaBancaria().CodigoAgencia = "0123";
        titulo.Cedente().ContaBancaria().NumeroConta = "12345";

        EXPECT_FALSE(titulo.CalcularDigitoNossoNumero().isEmpty());
        const QString codigo = titulo.CodigoBarra()->Codigo;
        ASSERT_EQ(codigo.size(), 44);
        EXPECT_TRUE(std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c.isDigit(); }))
            << codigo.toStdString();
        // Each bank in the table issues under its own code; 229 would fail here, because its bar
        // code starts with 237.
        EXPECT_EQ(codigo.left(3), esperado.codigo);
        TBolCaixasBoleto caixas = banks_testing::CaixasDoChamador();
        TBolBancoRegistro::Instance().Find(esperado.codigo)->FormatarBoleto(titulo, caixas);
        // The box goes in as "(nn)", so a different text shows that the plugin wrote to it.
        EXPECT_NE(caixas.NossoNumero, banks_testing::CaixasDoChamador().NossoNumero);
    }
}

// The two titles differ only in the bank code, so equal digits and bar codes show that 229 follows
// the rules of 237, down to the bank code printed at the head.
TEST(BankRegistry, Bank229IssuesUnderBradesco) {
    TBolTitulo bradesco;
    PreencherBase(bradesco, "237");
    TBolTitulo cessao;
    PreencherBase(cessao, "229");

    EXPECT_EQ(cessao.CalcularDigitoNossoNumero(), bradesco.CalcularDigitoNossoNumero());
    EXPECT_EQ(cessao.CodigoBarra()->Codigo, bradesco.CodigoBarra()->Codigo);
    EXPECT_EQ(cessao.CodigoBarra()->Codigo.left(3), "237");
}

}  // namespace
}  // namespace revivavi
