/*
 * Builds the common title, applies one case's changes and compares what the bank's rules return
 * with the expected values. The same title then goes through the check digit, the bar code and the
 * slip boxes, so all three see the same fields. A failed expectation does not stop the loop, and
 * its message carries the bank and the case name.
 */
#include "BankCases.h"

#include <gtest/gtest.h>

#include <QDate>

#include "REVivavi/BolCodigoBarra.h"
#include "REVivavi/BolErros.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"

namespace revivavi::banks_testing {

void PreencherBase(TBolTitulo& titulo, const QString& banco) {
    TBolCedente& cedente = titulo.Cedente();
    TBolContaBancaria& conta = cedente.ContaBancaria();
    conta.Banco().setCodigo(banco);
    conta.CodigoAgencia = "1234";
    conta.DigitoAgencia = "5";
    conta.PostoAgencia = "07";
    conta.NumeroConta = "1234567";
    conta.DigitoConta = "8";
    // The blanks show which banks trim this text: some cases expect " USO " back, others "USO" or
    // "0000USO".
    conta.UsoBanco = " USO ";
    conta.TipoConta = "01";
    conta.TipoContrato = "02";
    conta.NumeroContrato = "3456789";
    conta.DigitoContrato = "1";
    conta.CodigoAgenciaCorrespondente = "77";
    cedente.CodigoCedente = "7654321";
    cedente.DigitoCodigoCedente = "9";
    cedente.CodigoConvenio = "123456";
    cedente.CodigoEmpresaBanco = "87654321";
    titulo.Carteira = "09";
    titulo.NossoNumero = "345678";
    titulo.DataVencimento = zeldu::toDateSerial(QDate(2026, 3, 5));
    titulo.ValorDocumento = Currency::FromCents(123450);
}

TBolCaixasBoleto CaixasDoChamador() { return {"(ag)", "(nn)", "(cart)", "(esp)", "(uso)"}; }

TBolCaixasBoleto CaixasDe(const TBolTitulo& titulo) {
    TBolCaixasBoleto caixas = CaixasDoChamador();
    PluginDoTitulo(titulo, "%1").FormatarBoleto(titulo, caixas);
    return caixas;
}

void VerificarCasos(const QString& banco, const std::vector<CasoBanco>& casos) {
    zeldu::ScopedFixedClock relogio(QDateTime(QDate(2026, 6, 1), QTime(10, 0)));
    for (const CasoBanco& caso : casos) {
        SCOPED_TRACE(QStringLiteral("bank %1: %2").arg(banco, QString::fromUtf8(caso.nome)).toStdString());
        TBolTitulo titulo;
        PreencherBase(titulo, banco);
        // Runs after the base is filled, so a case states only its differences and its values win.
        caso.ajustar(titulo, titulo.Cedente(), titulo.Cedente().ContaBancaria());

        EXPECT_EQ(titulo.CalcularDigitoNossoNumero(), caso.digito);
        const QString codigo = titulo.CodigoBarra()->Codigo;
        EXPECT_EQ(codigo.size(), 44);
        // The free field follows 19 places: bank 3, currency 1, general digit 1, due factor 4 and
        // amount 10, which leaves 25 of the 44.
        EXPECT_EQ(codigo.mid(19), caso.campoLivre);
        const TBolCaixasBoleto caixas = CaixasDe(titulo);
        EXPECT_EQ(caixas.AgenciaCodigoCedente, caso.caixas.AgenciaCodigoCedente);
        EXPECT_EQ(caixas.NossoNumero, caso.caixas.NossoNumero);
        EXPECT_EQ(caixas.Carteira, caso.caixas.Carteira);
        EXPECT_EQ(caixas.EspecieDocumento, caso.caixas.EspecieDocumento);
        EXPECT_EQ(caixas.UsoBanco, caso.caixas.UsoBanco);
    }
}

// Only Exception and types derived from it are caught; anything else passes through to the test
// framework.
QString MensagemDe(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no error)";
}

}  // namespace revivavi::banks_testing
