/*
 * Gives bank 104 its slip rules and its file exchange. The slip side computes a digit over a
 * 17-place nosso número and spreads that number through the free field. The file side picks CNAB
 * 240 or CNAB 400, from LayoutArquivo when writing and from the first record when reading, and
 * leaves the records themselves to the cnab functions, which receive the bank's code and name.
 */
#include "REVivavi/banks/bolCob104.h"

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/Cnab240Caixa.h"
#include "REVivavi/cnab/Cnab400Caixa.h"
#include "REVivavi/cnab/CnabRegistro.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {

// CampoLivre and CaixasProprias both ask this, so bar code and slip show the payee code at the
// same width.
bool cedente7(const CamposTitulo& c) { return c.Titulo().Cedente().Cedente7posicoes; }

// Abbreviations for the slip's document-kind box, handed to the base together with
// EspecieRegra::DaTabelaOuVazia.
constexpr EspecieCaixa kEspecies[] = {
    {edApoliceSeguro, u"AP"},
    {edCheque, u"CH"},
    {edDuplicataMercantil, u"DM"},
    {edDuplicataMercantialIndicacao, u"DMI"},
    {edDuplicataRural, u"DR"},
    {edDuplicataServico, u"DS"},
    {edDuplicataServicoIndicacao, u"DSI"},
    {edFatura, u"FAT"},
    {edLetraCambio, u"LC"},
    {edMensalidadeEscolar, u"ME"},
    {edNotaCreditoComercial, u"NCC"},
    {edNotaCreditoExportacao, u"NCE"},
    {edNotaCreditoIndustrial, u"NCI"},
    {edNotaCreditoRural, u"NCR"},
    {edNotaDebito, u"ND"},
    {edNotaPromissoria, u"NP"},
    {edNotaPromissoriaRural, u"NPR"},
    {edNotaSeguro, u"NS"},
    {edParcelaConsorcio, u"PC"},
    {edRecibo, u"RC"},
    {edTriplicataMercantil, u"TM"},
    {edTriplicataServico, u"TS"},
};

}  // namespace

// The first box list is empty because the width of the payee code depends on the title;
// CaixasProprias writes that box.
TBolBanco104::TBolBanco104()
    : TBolBancoProprio({QStringLiteral("104"),
                        QStringLiteral("Caixa Econ. Federal"),
                        TArquivoSemLayout::Recusa,
                        {{},
                         {F(NossoNumero, 17), T(u"-"), DV},
                         {Esquerda(Carteira, 2)},
                         EspecieRegra::DaTabelaOuVazia,
                         kEspecies}}) {}

QString TBolBanco104::Digito(const CamposTitulo& c) const {
    const Montagem nossoNumero = Montagem() << c.Numero(NossoNumero, 17);
    return CalcularModulo11(nossoNumero.Vista(), PesoMaximo::Ate9, Modulo11::Digito);
}

QString TBolBanco104::CampoLivre(const CamposTitulo& c, const QString&) const {
    Montagem x;
    // The payee code: seven positions, or six and its digit.
    if (cedente7(c)) {
        x << c.Numero(CodigoCedente, 7);
    } else {
        // 6 + 1 fills the same seven places as the other branch, so what follows starts at the
        // same position.
        x << c.Numero(CodigoCedente, 6) << c.Numero(DigitoCodigoCedente, 1);
    }
    // The 17-digit number is spread over the field: its first two digits (the kind of collection and
    // of issue) each follow a group of three.
    const Montagem numero = Montagem() << c.Numero(NossoNumero, 17);
    // n is only a view into numero, which must therefore stay a named local until the pieces are
    // copied.
    const QStringView n = numero.Vista();
    // With 24123456789012345 this appends 123, 2, 456, 4 and 789012345: all 17 digits, in a new
    // order.
    x << n.mid(2, 3) << n[0] << n.mid(5, 3) << n[1] << n.mid(8, 9);
    // The field's own digit covers the 24 places built so far, payee code included, and becomes
    // the 25th; it is not the nosso-número digit.
    x << CalcularModulo11(x.Vista(), PesoMaximo::Ate9, Modulo11::Digito);
    return x.Texto();
}

void TBolBanco104::CaixasProprias(const CamposTitulo& c, const QString&, const TBolCaixasBoleto&,
                                  TBolCaixasBoleto& caixas) const {
    // The payee's digit is printed after the dash for seven-position codes too, although their
    // free field leaves it out.
    caixas.AgenciaCodigoCedente = c.Caixa(CodigoAgencia, 4) + u'/' +
                                  c.Caixa(CodigoCedente, cedente7(c) ? 7 : 6) + u'-' +
                                  c.Texto(DigitoCodigoCedente);
}

bool TBolBanco104::GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const {
    switch (ACobranca.LayoutArquivo) {
        case laCNAB240:
            return GerarRemessaCNAB240(ACobranca, Remessa);
        case laCNAB400:
            return GerarRemessaCNAB400(ACobranca, Remessa);
        case laOutro:
            break;
    }
    return false;
}

bool TBolBanco104::LerTitulosDoRetorno(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno,
                                       cnab::DestinoTitulos& ADestino) const {
    // The list is cleared before any check, so a return file that is refused still leaves it
    // empty.
    ACobranca.Titulos().Clear();
    // This has to come before Retorno.first(), which needs at least one line.
    if (Retorno.isEmpty()) cnab::RecusarRetornoVazio();
    // The layout found here replaces the one set by the caller and stays on ACobranca, so a later
    // GerarRemessa on the same object follows it.
    ACobranca.LayoutArquivo = cnab::LayoutDoPrimeiroRegistro(Retorno.first());
    switch (ACobranca.LayoutArquivo) {
        case laCNAB240:
            return cnab::LerRetornoCaixa240(ACobranca, Retorno, {Codigo(), GetNomeBanco()}, ADestino);
        case laCNAB400:
            return cnab::LerRetornoCaixa400(ACobranca, Retorno, {Codigo(), GetNomeBanco()}, ADestino);
        case laOutro:
            break;
    }
    // Reached when the first record fits neither layout; the message quotes that record's length.
    throw Exception(QStringLiteral("Tamanho de registro inválido: %1").arg(Retorno.first().size()));
}

// Called directly, this writes CNAB 240 whatever LayoutArquivo says; only GerarRemessa looks at
// it.
bool TBolBanco104::GerarRemessaCNAB240(TBolCobranca& ACobranca, QStringList& Remessa) const {
    return cnab::GerarRemessaCaixa240(ACobranca, Remessa, {Codigo(), GetNomeBanco()});
}

bool TBolBanco104::GerarRemessaCNAB400(TBolCobranca& ACobranca, QStringList& Remessa) const {
    return cnab::GerarRemessaCaixa400(ACobranca, Remessa, {Codigo(), GetNomeBanco()});
}

// Neither the first record nor LayoutArquivo is examined here, so the caller must already know the
// file is CNAB 240.
bool TBolBanco104::LerRetornoCNAB240(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno) const {
    return cnab::LerParaTitulos(ACobranca, [&](cnab::DestinoTitulos& destino) {
        return cnab::LerRetornoCaixa240(ACobranca, Retorno, {Codigo(), GetNomeBanco()}, destino);
    });
}

// As with the CNAB 240 reader, the choice of layout rests with the caller.
bool TBolBanco104::LerRetornoCNAB400(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno) const {
    return cnab::LerParaTitulos(ACobranca, [&](cnab::DestinoTitulos& destino) {
        return cnab::LerRetornoCaixa400(ACobranca, Retorno, {Codigo(), GetNomeBanco()}, destino);
    });
}

}  // namespace revivavi
