/*
 * Supplies the slip rules for bank 399, which depend on whether the title's collection is
 * registered. That choice changes the width and weights of the number's digit, the make-up of the
 * free field and whether the boxes are rewritten. Accounts tied to correspondent bank 637 also
 * change how the account is split between number and digit.
 */
#include "REVivavi/banks/bolCob399.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {

bool registrada(const TBolTitulo& titulo) { return titulo.CobrancaRegistrada != 0; }

// Accounts brought over from Sofisa (637) with a one-digit check digit keep six account places.
bool contaSofisaSeisPosicoes(const TBolTitulo& titulo) {
    // Both conditions are needed: bank 637 with a digit of another length keeps five account
    // places.
    const TBolContaBancaria& conta = titulo.Cedente().ContaBancaria();
    return conta.BancoCorrespondente == QStringLiteral("637") && conta.DigitoConta.size() == 1;
}

QString nossoNumeroSemUltimos3(const CamposTitulo& c) {
    const QString& nn = c.Texto(NossoNumero);
    // "12345678" gives "12345", and three characters or fewer give an empty text. Without qMax a
    // negative length would make QString::left return the whole number.
    return nn.left(qMax<qsizetype>(0, nn.size() - 3));
}

}  // namespace

TBolBanco399::TBolBanco399()
    : TBolBancoProprio({QStringLiteral("399"),
                        QStringLiteral("HSBC"),
                        TArquivoSemLayout::Recusa,
                        {{}, {}, {}, EspecieRegra::Vazia, {}, UsoBancoTabela::Intocado}}) {}

QString TBolBanco399::Digito(const CamposTitulo& c) const {
    // Registered numbers are fixed at ten digits with weights up to 7; the others go in at their
    // own length with weights up to 9.
    if (registrada(c.Titulo())) {
        return CalcularModulo11((Montagem() << c.Numero(NossoNumero, 10)).Vista(), PesoMaximo::Ate7,
                                Modulo11::Digito);
    }
    return CalcularModulo11((Montagem() << c.Digitos(NossoNumero)).Vista(), PesoMaximo::Ate9, Modulo11::Digito);
}

QString TBolBanco399::CampoLivre(const CamposTitulo& c, const QString&) const {
    const TBolTitulo& titulo = c.Titulo();
    Montagem campo;
    if (!registrada(titulo)) {
        // Unregistered layout: 7 + 13 + 4 + 1 = 25 positions.
        campo << c.Numero(CodigoCedente, 7)
              << c.Numero(nossoNumeroSemUltimos3(c), QStringLiteral("NossoNumero"), 13)
              << c.Numero(DataJuliana, 4) << u'2';
        return campo.Texto();
    }
    const Montagem nossoNumero = Montagem() << c.Numero(NossoNumero, 10);
    // Registered layout: 10 + 1 + 4 + 7 + 3 = 25 positions, where the 7 is the account with its
    // digit, as 6 + 1 or 5 + 2.
    campo << nossoNumero.Vista()
          << CalcularModulo11(nossoNumero.Vista(), PesoMaximo::Ate7, Modulo11::Digito)
          << c.Numero(CodigoAgencia, 4);
    if (contaSofisaSeisPosicoes(titulo)) {
        campo << c.Numero(NumeroConta, 6) << c.Digitos(DigitoConta);
    } else if (titulo.Cedente().ContaBancaria().BancoCorrespondente == QStringLiteral("637")) {
        campo << c.Numero(NumeroConta, 5) << c.Digitos(DigitoConta);
    } else {
        campo << c.Numero(NumeroConta, 5) << c.Numero(DigitoConta, 2);
    }
    campo << u"001";
    return campo.Texto();
}

void TBolBanco399::CaixasProprias(const CamposTitulo& c, const QString& digito, const TBolCaixasBoleto&,
                                  TBolCaixasBoleto& caixas) const {
    // With any value but 1 the boxes stay as they came in.
    if (c.Titulo().CobrancaRegistrada != 1) return;
    const QString conta = contaSofisaSeisPosicoes(c.Titulo())
                              ? c.Caixa(NumeroConta, 6) + u'-' + c.Texto(DigitoConta)
                              : c.Caixa(NumeroConta, 5) + u'-' + c.Caixa(DigitoConta, 2);
    caixas.AgenciaCodigoCedente = c.Caixa(CodigoAgencia, 4) + u'/' + conta;
    caixas.NossoNumero = c.Caixa(NossoNumero, 10) + u'-' + digito;
    caixas.UsoBanco = UsoBancoAparado(c.Titulo().Cedente().ContaBancaria());
}

}  // namespace revivavi
