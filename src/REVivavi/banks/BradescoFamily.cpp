/*
 * Holds the Bradesco layout as tables of pieces and answers questions about them. One table has a
 * row per bank, with its boxes, check-digit input and free field; the other has the pieces that
 * replace those last two when the account names a correspondent bank. Both are built on first use
 * and stay until the program ends, so the pointers and references handed out remain valid.
 * Registration walks the bank table and creates one plugin per row.
 */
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

// Replacement pieces must keep the lengths of what they replace. For 320 the digit's input is 2 +
// 2 + 9 = 13 places, as in the usual 2 + 11. For 422 the free field is 4 + 2 + 2 + 8 + 1 + 7 + 1 =
// 25, and for 229 and 707 it is 4 + 2 + 11 + 7 + 1 = 25.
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
        // The boxes print the payee code at its own width (W), so a code longer than seven is
        // expected here; the free field keeps its last seven digits.
        {{u"229"_s, u"707"_s},
         {},
         {F(CodigoAgencia, 4), F(Carteira, 2), F(NossoNumero, 11), Ultimos(CodigoCedente, 7), T(u"0")}},
    };
    return tabela;
}

const std::vector<RegrasTabela>& familia() {
    // The lambda is called on the spot, so the shared pieces below exist just while the table is
    // built and the rows keep their own copies.
    static const std::vector<RegrasTabela> tabela = [] {
        const Pecas agenciaDigitoCedente = AgenciaDigitoCedente(kLarguraCedente);
        const Pecas baseBradesco = {F(Carteira, 2), F(NossoNumero, 11)};
        // The widths add up to the 25 places of a free field: 4 + 2 + 11 + 7 + 1. A change to one
        // of them has to be balanced by another.
        const Pecas campoLivreBradesco = {F(CodigoAgencia, 4), F(Carteira, 2), F(NossoNumero, 11),
                                          F(NumeroConta, 7), T(u"0")};
        // The values are matched to the members of CaixasDoBanco by position: three lists of
        // pieces, the espécie rule, its table (empty, since "DM" needs none) and the uso-do-banco
        // rule.
        const CaixasDoBanco caixasBradesco = {agenciaDigitoCedente,
                                              {F(Carteira, 2), T(u"/"), F(NossoNumero, 11), T(u"-"), DV},
                                              {F(Carteira, 2)},
                                              EspecieRegra::DM,
                                              {},
                                              UsoBancoTabela::ComoInformado};
        const auto naoResponde = TArquivoSemLayout::RetornaFalso;
        // A Bradesco-layout bank: its row, its check-digit input, its free field.
        const auto banco = [&](const char16_t* codigo, const char16_t* nome, CaixasDoBanco caixas,
                               Pecas baseDigito, Pecas campoLivre, bool correspondentes) {
            return RegrasTabela{{QString::fromUtf16(codigo), QString::fromUtf16(nome), naoResponde, std::move(caixas)},
                                DigitoTabela::ComP,
                                std::move(baseDigito),
                                std::move(campoLivre),
                                correspondentes};
        };

        // The last argument turns the correspondent rules on, here for 237 and 208. The two rows
        // with a layout of their own also reach 25 places, as 12 + 10 + 2 + 1. In 094 and 336 the
        // nosso número has 10 places instead of 11, and the digit's input uses the same width as
        // the free field, so both accept the same numbers.
        return std::vector<RegrasTabela>{
            banco(u"237", u"BRADESCO S.A.", caixasBradesco, baseBradesco, campoLivreBradesco, true),
            banco(u"208", u"BTG Pactual", caixasBradesco, baseBradesco, campoLivreBradesco, true),
            banco(u"133", u"CRESOL", caixasBradesco, baseBradesco, campoLivreBradesco, false),
            banco(u"274", u"Banco BMP", caixasBradesco, baseBradesco, campoLivreBradesco, false),
            banco(u"457", u"UY3", caixasBradesco, baseBradesco, campoLivreBradesco, false),
            banco(u"329", u"QI SCD",
                  {{F(CodigoAgencia, 4), T(u"/"), W(CodigoCedente), T(u"-"), F(DigitoCodigoCedente)},
                   {Primeiros(NossoNumero, 11, 11), T(u"-"), DV},
                   {F(Carteira, 3)},
                   EspecieRegra::DM,
                   {},
                   UsoBancoTabela::SeInformado7},
                  baseBradesco, campoLivreBradesco, false),
            banco(u"094", u"Banco FINAXIS",
                  {agenciaDigitoCedente,
                   {Primeiros(NossoNumero, 10, 10), T(u"-"), DV},
                   {F(Carteira, 2)},
                   EspecieRegra::DM,
                   {},
                   UsoBancoTabela::SeInformado7},
                  {F(Carteira, 2), F(NossoNumero, 10)},
                  {F(CodigoCedente, 12), F(NossoNumero, 10), F(Carteira, 2), T(u"3")}, false),
            banco(u"336", u"C6 BANK",
                  {agenciaDigitoCedente,
                   {F(Carteira, 3), F(NossoNumero, 10), DV},
                   {F(Carteira, 3)},
                   EspecieRegra::DM,
                   {},
                   UsoBancoTabela::ComoInformado},
                  {F(Carteira, 3), F(NossoNumero, 10)},
                  {F(CodigoCedente, 12), F(NossoNumero, 10), F(Carteira, 2), FinalPorImpressao}, false),
        };
    }();
    return tabela;
}

}  // namespace

// The digit has one place, and 11 - r does not fit it for two remainders: r = 1 would give 10,
// hence the letter, and r = 0 would give 11, hence the zero. Any other remainder fits, for example
// r = 4 gives 7. The result is text because of the "P".
QString DigitoComP(QStringView x) {
    const int r = RestoModulo11(x, PesoMaximo::Ate7);
    if (r == 1) return QStringLiteral("P");
    return TextoDigito(r == 0 ? 0 : 11 - r);
}

// The pointer refers to the static table, so the caller must not delete it. The code is compared
// exactly as entered: "320" matches, while "0320" or " 320" finds nothing and counts as no
// correspondent.
const CorrespondenteBradesco* CorrespondenteDe(const TBolTitulo& titulo) {
    const QString& codigo = titulo.Cedente().ContaBancaria().BancoCorrespondente;
    if (codigo.isEmpty()) return nullptr;
    for (const CorrespondenteBradesco& linha : correspondentes()) {
        if (std::find(linha.codigos.begin(), linha.codigos.end(), codigo) != linha.codigos.end())
            return &linha;
    }
    return nullptr;
}

// A code outside the table raises instead of falling back on another bank's row, so a caller
// always gets the row it asked for.
const RegrasTabela& RegrasFamiliaBradesco(const QString& codigo) {
    for (const RegrasTabela& regras : familia()) {
        if (regras.linha.codigo == codigo) return regras;
    }
    throw Exception(QStringLiteral("O banco %1 não é da família Bradesco").arg(codigo));
}

void RegistrarFamiliaBradesco(TBolBancoRegistro& registro) {
    for (const RegrasTabela& regras : familia()) {
        // 237 has a class of its own, yet its row stays in the table so that RegrasFamiliaBradesco
        // can still find it. The other banks differ in data alone and share one class.
        if (regras.linha.codigo == QStringLiteral("237")) {
            registro.Registrar(std::make_unique<TBolBanco237>());
        } else {
            registro.Registrar(std::make_unique<TBolBancoTabela>(regras));
        }
    }
}

}  // namespace revivavi::banks
