#include "REVivavi/banks/bolCob104.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/Cnab240Caixa.h"
#include "REVivavi/cnab/Cnab400Caixa.h"
#include "REVivavi/cnab/CnabRegistro.h"

namespace revivavi {

using namespace banks;
using enum banks::Fonte;

namespace {

// The payee code of the free field: seven positions, or six and its digit.
QString cedenteCodigoBarra(const CamposTitulo& c) {
    if (c.Titulo().Cedente().Cedente7posicoes) return c.Numero(CodigoCedente, 7);
    return c.Numero(CodigoCedente, 6) + c.Numero(DigitoCodigoCedente, 1);
}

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

TBolBanco104::TBolBanco104()
    : TBolBancoProprio(QStringLiteral("104"), QStringLiteral("Caixa Econ. Federal"),
                       TArquivoSemLayout::Recusa) {}

QString TBolBanco104::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    return CalcularModulo11(Campos(ATitulo).Numero(NossoNumero, 17), 9, false);
}

QString TBolBanco104::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const CamposTitulo c = Campos(ATitulo);
    // The 17-digit number is spread over the field: its first two digits (the kind of collection and
    // of issue) each follow a group of three.
    const QString n = c.Numero(NossoNumero, 17);
    const QString x = cedenteCodigoBarra(c) + n.mid(2, 3) + n[0] + n.mid(5, 3) + n[1] + n.mid(8, 9);
    return x + CalcularModulo11(x, 9, false);
}

void TBolBanco104::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo c = Campos(ATitulo);
    const int larguraCedente = ATitulo.Cedente().Cedente7posicoes ? 7 : 6;
    ACaixas.AgenciaCodigoCedente = c.Caixa(CodigoAgencia, 4) + u'/' + c.Caixa(CodigoCedente, larguraCedente) +
                                   u'-' + c.Texto(DigitoCodigoCedente);
    ACaixas.NossoNumero = c.Caixa(NossoNumero, 17) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACaixas.Carteira = CampoEsquerda(c.Texto(Carteira), 2);
    ACaixas.EspecieDocumento = EspecieDaTabela(kEspecies, ATitulo.EspecieDocumento).value_or(QString());
    ACaixas.UsoBanco = UsoBancoAparado(ATitulo.Cedente().ContaBancaria());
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

bool TBolBanco104::LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno) const {
    ACobranca.Titulos().Clear();
    if (Retorno.isEmpty()) cnab::RecusarRetornoVazio();
    switch (Retorno.first().size()) {
        case 240:
            ACobranca.LayoutArquivo = laCNAB240;
            return LerRetornoCNAB240(ACobranca, Retorno);
        case 400:
            ACobranca.LayoutArquivo = laCNAB400;
            return LerRetornoCNAB400(ACobranca, Retorno);
        default:
            ACobranca.LayoutArquivo = laOutro;
            throw Exception(QStringLiteral("Tamanho de registro inválido: %1").arg(Retorno.first().size()));
    }
}

bool TBolBanco104::GerarRemessaCNAB240(TBolCobranca& ACobranca, QStringList& Remessa) const {
    return cnab::GerarRemessaCaixa240(ACobranca, Remessa, {Codigo(), GetNomeBanco()});
}

bool TBolBanco104::GerarRemessaCNAB400(TBolCobranca& ACobranca, QStringList& Remessa) const {
    return cnab::GerarRemessaCaixa400(ACobranca, Remessa, {Codigo(), GetNomeBanco()});
}

bool TBolBanco104::LerRetornoCNAB240(TBolCobranca& ACobranca, const QStringList& Retorno) const {
    return cnab::LerRetornoCaixa240(ACobranca, Retorno, {Codigo(), GetNomeBanco()});
}

bool TBolBanco104::LerRetornoCNAB400(TBolCobranca& ACobranca, const QStringList& Retorno) const {
    return cnab::LerRetornoCaixa400(ACobranca, Retorno, {Codigo(), GetNomeBanco()});
}

}  // namespace revivavi
