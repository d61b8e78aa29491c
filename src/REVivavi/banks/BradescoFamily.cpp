#include "REVivavi/banks/BradescoFamily.h"

#include <algorithm>

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/banks/TableBank.h"
#include "REVivavi/banks/bolCob237.h"

namespace revivavi::banks {
namespace {

using enum Fonte;
using namespace Qt::StringLiterals;

const std::vector<CorrespondenteBradesco>& correspondentes() {
    static const std::vector<CorrespondenteBradesco> tabela = {
        // Titles ceded to 320 carry the correspondent's agency inside the digit's input, in place of
        // the first two of the eleven digits the free field carries.
        {{u"320"_s}, {F(Carteira, 2), F(CodigoAgenciaCorrespondente, 2), Ultimos(NossoNumero, 9)}, {}},
        // Safra's number inside a Bradesco title: the year of issue, eight digits and Safra's digit.
        {{u"422"_s},
         {F(Carteira, 2), Ano2, F(NossoNumero, 8), DigitoSafra},
         {F(CodigoAgencia, 4), F(Carteira, 2), Ano2, F(NossoNumero, 8), DigitoSafra, F(NumeroConta, 7),
          T(u"0")}},
        {{u"229"_s, u"707"_s},
         {},
         {F(CodigoAgencia, 4), F(Carteira, 2), F(NossoNumero, 11), F(CodigoCedente, 7), T(u"0")}},
    };
    return tabela;
}

const std::vector<RegrasTabela>& familia() {
    static const std::vector<RegrasTabela> tabela = [] {
        const Pecas agenciaDigitoCedente = {F(CodigoAgencia, 4), T(u"-"), F(DigitoAgencia),      T(u"/"),
                                            W(CodigoCedente),    T(u"-"), F(DigitoCodigoCedente)};
        const Pecas baseBradesco = {F(Carteira, 2), F(NossoNumero, 11)};
        const Pecas campoLivreBradesco = {F(CodigoAgencia, 4), F(Carteira, 2), F(NossoNumero, 11),
                                          F(NumeroConta, 7), T(u"0")};
        const CaixasTabela caixasBradesco = {agenciaDigitoCedente,
                                             {F(Carteira, 2), T(u"/"), F(NossoNumero, 11), T(u"-"), DV},
                                             {F(Carteira, 2)},
                                             UsoBancoTabela::ComoInformado};
        const auto naoResponde = TArquivoSemLayout::RetornaFalso;

        return std::vector<RegrasTabela>{
            {u"237"_s, u"BRADESCO S.A."_s, naoResponde, DigitoTabela::ComP, baseBradesco, campoLivreBradesco,
             true, caixasBradesco},
            {u"208"_s, u"BTG Pactual"_s, naoResponde, DigitoTabela::ComP, baseBradesco, campoLivreBradesco,
             true, caixasBradesco},
            {u"133"_s, u"CRESOL"_s, naoResponde, DigitoTabela::ComP, baseBradesco, campoLivreBradesco, false,
             caixasBradesco},
            {u"274"_s, u"Banco BMP"_s, naoResponde, DigitoTabela::ComP, baseBradesco, campoLivreBradesco,
             false, caixasBradesco},
            {u"457"_s, u"UY3"_s, naoResponde, DigitoTabela::ComP, baseBradesco, campoLivreBradesco, false,
             caixasBradesco},
            {u"329"_s,
             u"QI SCD"_s,
             naoResponde,
             DigitoTabela::ComP,
             baseBradesco,
             campoLivreBradesco,
             false,
             {{F(CodigoAgencia, 4), T(u"/"), W(CodigoCedente), T(u"-"), F(DigitoCodigoCedente)},
              {Primeiros(NossoNumero, 11, 11), T(u"-"), DV},
              {F(Carteira, 3)},
              UsoBancoTabela::SeInformado7}},
            {u"094"_s,
             u"Banco FINAXIS"_s,
             naoResponde,
             DigitoTabela::ComP,
             {F(Carteira, 2), F(NossoNumero, 10)},
             {F(CodigoCedente, 12), F(NossoNumero, 10), F(Carteira, 2), T(u"3")},
             false,
             {agenciaDigitoCedente,
              {Primeiros(NossoNumero, 10, 10), T(u"-"), DV},
              {F(Carteira, 2)},
              UsoBancoTabela::SeInformado7}},
            {u"336"_s,
             u"C6 BANK"_s,
             naoResponde,
             DigitoTabela::ComP,
             {F(Carteira, 3), F(NossoNumero, 10)},
             {F(CodigoCedente, 12), F(NossoNumero, 10), F(Carteira, 2), FinalPorImpressao},
             false,
             {agenciaDigitoCedente,
              {F(Carteira, 3), F(NossoNumero, 10), DV},
              {F(Carteira, 3)},
              UsoBancoTabela::ComoInformado}},
        };
    }();
    return tabela;
}

}  // namespace

QString DigitoComP(const QString& x) {
    const int r = CalcularModulo11(x, 7, true).toInt();
    if (r == 1) return QStringLiteral("P");
    if (r == 0) return QStringLiteral("0");
    return QString::number(11 - r);
}

const CorrespondenteBradesco* CorrespondenteDe(const TBolTitulo& titulo) {
    const QString& codigo = titulo.Cedente().ContaBancaria().BancoCorrespondente;
    for (const CorrespondenteBradesco& linha : correspondentes()) {
        if (std::find(linha.codigos.begin(), linha.codigos.end(), codigo) != linha.codigos.end())
            return &linha;
    }
    return nullptr;
}

const RegrasTabela& RegrasFamiliaBradesco(const QString& codigo) {
    for (const RegrasTabela& regras : familia()) {
        if (regras.codigo == codigo) return regras;
    }
    throw Exception(QStringLiteral("O banco %1 não é da família Bradesco").arg(codigo));
}

void RegistrarFamiliaBradesco(TBolBancoRegistro& registro) {
    for (const RegrasTabela& regras : familia()) {
        if (regras.codigo == QStringLiteral("237")) {
            registro.Registrar(std::make_unique<TBolBanco237>());
        } else {
            registro.Registrar(std::make_unique<TBolBancoTabela>(regras));
        }
    }
}

}  // namespace revivavi::banks
