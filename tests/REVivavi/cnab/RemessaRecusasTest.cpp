// What every remittance writer refuses rather than write a value the bank would read as another:
// letters, signs and cut digits in numeric fields, a date the record needs and the title lacks, a
// negative file number, a title of another bank in the list, a return event where a command goes.
#include <gtest/gtest.h>

#include <tuple>

#include "CnabExemplos.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/QtPrinters.h"
#include "REVivavi/cnab/CnabRegistro.h"
#include "platform/core/DateSerial.h"

namespace revivavi {
namespace {

using namespace cnab_testing;

// A writer, and where its layout puts the fields the cases spoil: "first a last" and the record.
struct Escritor {
    const char* banco;
    TLayoutArquivo layout;
    const char* nossoNumero;
    const char* agenciaNoCabecalho;
    const char* cpfSacado;  // positions and record
    const char* vencimento;
    const char* documento;
    const char* numeroArquivo;  // none when the layout does not write it
};

constexpr Escritor kEscritores[] = {
    {"341", laCNAB400, "63 a 70) do registro 2", "27 a 30) do registro 1", "221 a 234) do registro 2",
     "121 a 126) do registro 2", "151 a 156) do registro 2", nullptr},
    {"653", laCNAB400, "63 a 70) do registro 2", "27 a 30) do registro 1", "221 a 234) do registro 2",
     "121 a 126) do registro 2", "151 a 156) do registro 2", nullptr},
    {"104", laCNAB240, "47 a 57) do registro 3", "53 a 57) do registro 1", "19 a 33) do registro 4",
     "78 a 85) do registro 3", "110 a 117) do registro 3", "158 a 163) do registro 1"},
    {"104", laCNAB400, "63 a 72) do registro 2", "27 a 30) do registro 1", "221 a 234) do registro 2",
     "121 a 126) do registro 2", "151 a 156) do registro 2", "390 a 394) do registro 1"},
};

QString gerar(const Escritor& escritor, void (*ajustar)(TBolCobranca&)) {
    TBolCobranca cobranca;
    PreencherCobranca(cobranca);
    cobranca.LayoutArquivo = escritor.layout;
    TBolTitulo titulo;
    PreencherTitulo(titulo, escritor.banco);
    titulo.SeuNumero = "1001";
    titulo.Carteira = "14";
    cobranca.Titulos().Add(titulo);
    ajustar(cobranca);
    QStringList linhas;
    return MensagemDe(
        [&] { TBolBancoRegistro::Instance().Find(escritor.banco)->GerarRemessa(cobranca, linhas); });
}

TBolTitulo& titulo(TBolCobranca& c) { return c.Titulos().GetItem(0); }

TEST(RemessaRecusas, EveryWriterRefusesWhatWouldReachTheBankAsAnotherValue) {
    const QString fim = " - Nosso número: %1 / Seu número: 1001";
    for (const Escritor& e : kEscritores) {
        SCOPED_TRACE(std::string(e.banco) + (e.layout == laCNAB240 ? " CNAB 240" : " CNAB 400"));
        const struct {
            void (*ajustar)(TBolCobranca&);
            QString mensagem;
        } casos[] = {
            {[](TBolCobranca& c) { titulo(c).NossoNumero = "ABC'; DROP"; },
             QString(
                 "O campo NossoNumero (posições %1 do arquivo remessa aceita apenas dígitos: \"ABC'; DROP\"")
                     .arg(e.nossoNumero) +
                 fim.arg("ABC'; DROP")},
            {[](TBolCobranca& c) { titulo(c).NossoNumero = "-123"; },
             QString("O campo NossoNumero (posições %1 do arquivo remessa aceita apenas dígitos: \"-123\"")
                     .arg(e.nossoNumero) +
                 fim.arg("-123")},
            // A long value is quoted by its start and length, as typed, placeholders and all; so is the
            // title it names.
            {[](TBolCobranca& c) { titulo(c).NossoNumero = QString("%1").repeated(30); },
             QString(
                 "O campo NossoNumero (posições %1 do arquivo remessa aceita apenas dígitos: \"%2...\" (60 "
                 "caracteres)")
                     .arg(e.nossoNumero, QString("%1").repeated(20)) +
                 fim.arg(QString("%1").repeated(20) + "... (60 caracteres)")},
            {[](TBolCobranca& c) { titulo(c).Sacado().NumeroCPFCGC = "abc"; },
             QString(
                 "O campo NumeroCPFCGCSacado (posições %1 do arquivo remessa aceita apenas dígitos: \"abc\"")
                     .arg(e.cpfSacado) +
                 fim.arg("123456")},
            {[](TBolCobranca& c) { titulo(c).Cedente().ContaBancaria().CodigoAgencia = QString(1000, u'1'); },
             QString(
                 "O campo CodigoAgencia (posições %1 do arquivo remessa não cabe em %2 dígitos: \"%3...\" "
                 "(1000 caracteres)")
                     .arg(e.agenciaNoCabecalho)
                     .arg(QString(e.agenciaNoCabecalho).startsWith("53") ? 5 : 4)
                     .arg(QString(40, u'1')) +
                 fim.arg("123456")},
            {[](TBolCobranca& c) { titulo(c).DataVencimento = 0; },
             QString("O campo DataVencimento (posições %1 do arquivo remessa exige uma data, e nenhuma foi "
                     "informada")
                     .arg(e.vencimento) +
                 fim.arg("123456")},
            {[](TBolCobranca& c) { titulo(c).DataDocumento = 0; },
             QString("O campo DataDocumento (posições %1 do arquivo remessa exige uma data, e nenhuma foi "
                     "informada")
                     .arg(e.documento) +
                 fim.arg("123456")},
        };
        for (const auto& caso : casos) EXPECT_EQ(gerar(e, caso.ajustar), caso.mensagem);

        // A date the field's digits would write as another: two-digit years read back from 1970 to 2069.
        const bool seisDigitos = QString(e.vencimento).startsWith("121 a 126");
        const struct {
            QDate vencimento;
            bool cabe;
        } datas[] = {
            {QDate(2069, 12, 31), true},         {QDate(1970, 1, 1), true},
            {QDate(2070, 1, 1), !seisDigitos},   {QDate(1969, 12, 31), !seisDigitos},
            {QDate(9999, 12, 31), !seisDigitos},
        };
        for (const auto& d : datas) {
            static QDate vencimento;
            vencimento = d.vencimento;
            const QString obtida =
                gerar(e, [](TBolCobranca& c) { titulo(c).DataVencimento = zeldu::toDateSerial(vencimento); });
            EXPECT_EQ(obtida,
                      d.cabe
                          ? QString("(nothing raised)")
                          : QString("O campo DataVencimento (posições %1 do arquivo remessa não representa a "
                                    "data %2: o campo vai de 01/01/1970 a 31/12/2069")
                                    .arg(e.vencimento, d.vencimento.toString("dd/MM/yyyy")) +
                                fim.arg("123456"))
                << d.vencimento.toString("dd/MM/yyyy").toStdString();
        }

        // Leading zeros are no digits of the number: they may go to fit.
        EXPECT_EQ(
            gerar(e,
                  [](TBolCobranca& c) { titulo(c).Cedente().ContaBancaria().CodigoAgencia = "000000057"; }),
            "(nothing raised)");

        if (e.numeroArquivo != nullptr) {
            EXPECT_EQ(gerar(e, [](TBolCobranca& c) { c.NumeroArquivo = -5; }),
                      QString("O campo NumeroArquivo (posições %1 do arquivo remessa não aceita o valor "
                              "negativo -5: os "
                              "registros não têm posição de sinal")
                              .arg(e.numeroArquivo) +
                          fim.arg("123456"));
        }
    }
}

// Bank 104's slips carry a nosso número of 17 digits, the modality first ("14": registered, issued by
// the payee). The remittance fields hold the digits after the modality, zero-filled: the title goes to
// the bank as its slip reads. A digit of the number itself that does not fit is refused, since two
// titles would then reach the bank under one number. A number of another length than 17 that does not
// fit is refused for its length: it is neither the number alone nor the whole nosso número.
TEST(RemessaRecusas, Bank104SendsTheSlipsNossoNumeroWithoutItsModality) {
    const Escritor& cnab240 = kEscritores[2];
    const Escritor& cnab400 = kEscritores[3];
    const auto refusal = [](const Escritor& e, const QString& motivo, const char* numero) {
        return QString(
                   "O campo NossoNumero (posições %1 do arquivo remessa %2: \"%3\" - Nosso número: %3 / "
                   "Seu número: 1001")
            .arg(e.nossoNumero, motivo, numero);
    };
    const auto recusa = [&](const Escritor& e, int largura, const char* numero) {
        return refusal(e, QString("não cabe em %1 dígitos além dos 2 da modalidade").arg(largura), numero);
    };
    const auto comprimento = [&](const Escritor& e, int largura, const char* digitos, const char* numero) {
        return refusal(e,
                       QString("não aceita um nosso número de %1: leva o número sem a modalidade, em até %2 "
                               "dígitos, ou o nosso número inteiro, de 17 dígitos com os 2 da modalidade")
                           .arg(QString::fromUtf8(digitos))
                           .arg(largura),
                       numero);
    };
    const struct {
        const char* nossoNumero;
        QString em240;  // positions 47-57 of segment P, or the refusal
        QString em400;  // positions 63-72 of the detail, or the refusal
    } casos[] = {
        {"14000000000012345", "00000012345", "0000012345"},
        {"24000000000012345", "00000012345", "0000012345"},
        {"  00014000000000012345 ", "00000012345", "0000012345"},
        // Of 16 digits, whatever they start with: two titles must not reach the bank under one number.
        {"4000000012345678", comprimento(cnab240, 11, "16 dígitos", "4000000012345678"),
         comprimento(cnab400, 10, "16 dígitos", "4000000012345678")},
        {"1000000000001234", comprimento(cnab240, 11, "16 dígitos", "1000000000001234"),
         comprimento(cnab400, 10, "16 dígitos", "1000000000001234")},
        {"0000123456789012",
         comprimento(cnab240, 11, "12 dígitos (sem os zeros à esquerda)", "0000123456789012"),
         comprimento(cnab400, 10, "12 dígitos (sem os zeros à esquerda)", "0000123456789012")},
        {"14000001000012345", "01000012345", "1000012345"},
        {"14000010000012345", "10000012345", recusa(cnab400, 10, "14000010000012345")},
        {"14123400000012345", recusa(cnab240, 11, "14123400000012345"),
         recusa(cnab400, 10, "14123400000012345")},
        {"114000000000012345", comprimento(cnab240, 11, "18 dígitos", "114000000000012345"),
         comprimento(cnab400, 10, "18 dígitos", "114000000000012345")},
        // A digit of the 17 left out: the number would follow "01", not the modality "14".
        {"1400000000001234", comprimento(cnab240, 11, "16 dígitos", "1400000000001234"),
         comprimento(cnab400, 10, "16 dígitos", "1400000000001234")},
        {"0001400000000001234",
         comprimento(cnab240, 11, "16 dígitos (sem os zeros à esquerda)", "0001400000000001234"),
         comprimento(cnab400, 10, "16 dígitos (sem os zeros à esquerda)", "0001400000000001234")},
        {"12345678901", "12345678901", comprimento(cnab400, 10, "11 dígitos", "12345678901")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nossoNumero);
        for (const auto& [escritor, esperado, registro, primeira, largura] :
             {std::tuple(&cnab240, caso.em240, 2, 47, 11), std::tuple(&cnab400, caso.em400, 1, 63, 10)}) {
            TBolCobranca cobranca;
            PreencherCobranca(cobranca);
            cobranca.LayoutArquivo = escritor->layout;
            TBolTitulo titulo;
            PreencherTitulo(titulo, "104");
            titulo.SeuNumero = "1001";
            titulo.Carteira = "14";
            titulo.NossoNumero = QString::fromLatin1(caso.nossoNumero);
            cobranca.Titulos().Add(titulo);
            QStringList linhas;
            const QString mensagem = MensagemDe(
                [&] { TBolBancoRegistro::Instance().Find("104")->GerarRemessa(cobranca, linhas); });
            if (esperado.size() != largura) {
                EXPECT_EQ(mensagem, esperado);
                continue;
            }
            ASSERT_EQ(mensagem, "(nothing raised)");
            EXPECT_EQ(linhas[registro].mid(primeira - 1, largura), esperado);
            // The slip of the same title prints: its bar code carries the whole number.
            EXPECT_EQ(titulo.CodigoBarra()->Codigo.size(), 44);
        }
    }
    // The CNAB 400 check digit beside the number is the slip's, of all 17 digits.
    TBolCobranca cobranca;
    PreencherCobranca(cobranca);
    cobranca.LayoutArquivo = laCNAB400;
    TBolTitulo titulo;
    PreencherTitulo(titulo, "104");
    titulo.Carteira = "14";
    titulo.NossoNumero = "14000000000012345";
    cobranca.Titulos().Add(titulo);
    QStringList linhas;
    ASSERT_TRUE(TBolBancoRegistro::Instance().Find("104")->GerarRemessa(cobranca, linhas));
    EXPECT_EQ(linhas[1].mid(72, 1), titulo.CalcularDigitoNossoNumero());
}

// In a list that mixes banks, the refusal names the title to take out and its bank, not only the bank
// that refused it.
TEST(RemessaRecusas, ATitleOfAnotherBankIsNamedWithItsBank) {
    const auto misturar = [](TBolCobranca& c) {
        TBolTitulo outro;
        PreencherTitulo(outro, "237");
        outro.NossoNumero = "777";
        outro.SeuNumero = "2002";
        c.Titulos().Add(outro);
    };
    const QString titulo2 = "título 2 (Nosso número: 777 / Seu número: 2002) é do banco 237";
    EXPECT_EQ(gerar(kEscritores[0], misturar),
              "Titulo não pertence ao banco 341 - Banco Itaú S.A.: " + titulo2);
    EXPECT_EQ(gerar(kEscritores[2], misturar),
              "O título (Nosso Número: 777) não pertence ao banco 104 (Caixa Econ. Federal): " + titulo2);
    EXPECT_EQ(gerar(kEscritores[3], misturar),
              "Titulo não pertence ao banco 104 - Caixa Econ. Federal: " + titulo2);
    EXPECT_EQ(
        gerar(kEscritores[3],
              [](TBolCobranca& c) { titulo(c).Cedente().ContaBancaria().Banco().setCodigo(QString()); }),
        "Titulo não pertence ao banco 104 - Caixa Econ. Federal: título 1 (Nosso número: 123456 / Seu "
        "número: "
        "1001) é sem banco");
}

// A title read from a return carries a return event where the remittance needs a command: the
// refusal tells which title, the value it has and the values the layout takes.
TEST(RemessaRecusas, AReturnEventIsNoCommandAndTheRefusalSaysWhatIs) {
    const struct {
        const Escritor& escritor;
        std::vector<TTipoOcorrencia> aceitas;
        const char* recusa;
    } casos[] = {
        {kEscritores[0],
         {toRemessaRegistrar, toRemessaBaixar, toRemessaConcederAbatimento, toRemessaCancelarAbatimento,
          toRemessaAlterarVencimento, toRemessaAlterarNumeroControle, toRemessaProtestar,
          toRemessaCancelarInstrucaoProtesto, toRemessaDispensarJuros},
         "Ocorrência inválida em remessa"},
        {kEscritores[2],
         {toRemessaRegistrar, toRemessaBaixar, toRemessaConcederAbatimento, toRemessaCancelarAbatimento,
          toRemessaAlterarVencimento, toRemessaConcederDesconto, toRemessaCancelarDesconto,
          toRemessaProtestar, toRemessaCancelarInstrucaoProtesto, toRemessaDispensarJuros,
          toRemessaAlterarNomeEnderecoSacado},
         "Ocorrência inválida em remessa"},
        {kEscritores[3],
         {toRemessaRegistrar},
         "Ocorrência inválida em remessa CNAB400 do banco 104, que só pede o registro de títulos"},
    };
    for (const auto& caso : casos) {
        TBolCobranca cobranca;
        PreencherCobranca(cobranca);
        cobranca.LayoutArquivo = caso.escritor.layout;
        TBolTitulo titulo;
        PreencherTitulo(titulo, caso.escritor.banco);
        titulo.SeuNumero = "1001";
        titulo.Carteira = "14";
        cobranca.Titulos().Add(titulo);
        titulo.TipoOcorrencia = toRetornoLiquidado;
        cobranca.Titulos().Add(titulo);
        QStringList linhas;
        try {
            TBolBancoRegistro::Instance().Find(caso.escritor.banco)->GerarRemessa(cobranca, linhas);
            ADD_FAILURE() << "a return event was written as a command";
        } catch (const cnab::EOcorrenciaRemessa& e) {
            EXPECT_EQ(e.Message(), QString(caso.recusa) + " - Nosso número: 123456 / Seu número: 1001");
            EXPECT_EQ(e.Titulo, 1);
            EXPECT_EQ(e.Ocorrencia, toRetornoLiquidado);
            EXPECT_EQ(e.Aceitas, caso.aceitas);
        }
    }
}

}  // namespace
}  // namespace revivavi
