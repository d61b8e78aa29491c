/*
 * Describes a group of banks as data and registers one table-driven rules object for each. The
 * banks share the check-digit basis, the free-field layout and the wallet box; a row holds only
 * what differs between them. The table is built on the first call, when each row is joined with
 * the shared parts into a RegrasTabela, and registration then walks it in row order. A change to a
 * shared part reaches every bank here.
 */
#include "REVivavi/banks/AgencyWalletFamily.h"

#include "REVivavi/banks/TableBank.h"

namespace revivavi::banks {
namespace {

using enum Fonte;
using namespace Qt::StringLiterals;

// The lambda runs once, on the first call, and the static keeps its result for the life of the
// program, so the returned reference stays valid.
const std::vector<RegrasTabela>& familia() {
    static const std::vector<RegrasTabela> tabela = [] {
        // What the check digit is computed over: agency, wallet and nosso-número, with widths 4 +
        // 3 + 10 = 17. The agreement code is in the free field but not in this basis, so changing
        // it leaves the digit as it was.
        const Pecas baseDigito = {F(CodigoAgencia, 4), F(Carteira, 3), F(NossoNumero, 10)};
        // The widths 4 + 3 + 7 + 10 and the check digit add up to 25, the length of a bar code's
        // free field. A width changed here has to be made up by another.
        const Pecas campoLivre = {F(CodigoAgencia, 4), F(Carteira, 3), F(CodigoConvenio, 7),
                                  F(NossoNumero, 10), DV};
        const Pecas carteira = {F(Carteira, 3)};
        // One row per bank: code, name, file operations, agência/código box, nosso-número box, uso do banco.
        struct Linha {
            // The rows below fill these members by position, so reordering them or inserting one
            // means changing every row.
            QString codigo;
            QString nome;
            TArquivoSemLayout arquivos;
            Pecas agenciaCodigoCedente;
            Pecas nossoNumero;
            UsoBancoTabela usoBanco;
        };
        // The boxes only affect what is shown, not the digit's basis. Code 594 leaves agency and
        // wallet out of its nosso-número box, yet its digit rule still takes them in through
        // baseDigito.
        const Linha linhas[] = {
            {u"707"_s,
             u"DAYCOVAL"_s,
             TArquivoSemLayout::RetornaFalso,
             AgenciaDigitoCedente(7),
             {F(CodigoAgencia, 4), F(DigitoAgencia), T(u"/"), F(Carteira, 3), T(u"/"), F(NossoNumero, 10),
              T(u"-"), DV},
             UsoBancoTabela::ComoInformado},
            {u"224"_s,
             u"BANCO FIBRA"_s,
             TArquivoSemLayout::RetornaFalso,
             {F(CodigoAgencia, 4), T(u"/"), F(CodigoCedente, 9), F(DigitoCodigoCedente)},
             {F(CodigoAgencia, 4), T(u"/"), F(Carteira, 3), T(u"/"), F(NossoNumero, 10), T(u"-"), DV},
             UsoBancoTabela::ComoInformado},
            {u"212"_s,
             u" Banco Original S/A"_s,
             TArquivoSemLayout::Recusa,
             {F(CodigoAgencia, 5), T(u"/"), F(CodigoCedente, 8), F(DigitoCodigoCedente)},
             {F(CodigoAgencia, 4), F(DigitoAgencia, 1), T(u"/"), F(Carteira, 3), T(u"/"), F(NossoNumero, 10),
              T(u"-"), DV},
             UsoBancoTabela::Aparado},
            {u"246"_s,
             u"ABC do Brasil"_s,
             TArquivoSemLayout::Recusa,
             {F(CodigoAgencia, 5), T(u"/"), F(CodigoCedente, 8), F(DigitoCodigoCedente)},
             {F(CodigoAgencia, 4), F(DigitoAgencia, 1), T(u"/"), F(Carteira, 3), T(u"/"), F(NossoNumero, 10),
              T(u"-"), DV},
             UsoBancoTabela::Aparado},
            {u"604"_s,
             u"BANCO INDUSTRIAL DO BRASIL"_s,
             TArquivoSemLayout::RecusaRetornoComRemessa,
             {F(CodigoAgencia, 4), F(DigitoAgencia, 1), T(u"/"), F(CodigoCedente, 8),
              F(DigitoCodigoCedente, 1)},
             {F(CodigoAgencia, 4), F(DigitoAgencia, 1), T(u"/"), F(Carteira, 3), T(u"/"), F(NossoNumero, 10),
              T(u"-"), DV},
             UsoBancoTabela::Aparado},
            {u"643"_s,
             u"Banco Pine S/A"_s,
             TArquivoSemLayout::Recusa,
             {F(CodigoAgencia, 4), T(u"/"), F(CodigoCedente, 7)},
             {F(CodigoAgencia, 4), T(u"/"), F(Carteira, 3), T(u"/"), F(NossoNumero, 10), DV},
             UsoBancoTabela::ComoInformado},
            {u"594"_s,
             u"ASA SCD."_s,
             TArquivoSemLayout::Recusa,
             {F(CodigoAgencia, 4), T(u"/"), W(CodigoCedente), T(u"-"), F(DigitoCodigoCedente)},
             {Primeiros(NossoNumero, 11, 11), T(u"-"), DV},
             UsoBancoTabela::SeInformado7},
            {u"637"_s,
             u"Banco Sofisa S.A."_s,
             TArquivoSemLayout::Recusa,
             {F(CodigoAgencia, 4), T(u"/"), W(CodigoCedente), F(DigitoCodigoCedente)},
             {F(CodigoAgencia, 4), T(u"/"), F(Carteira, 3), T(u"/"), Primeiros(NossoNumero, 10, 10), T(u"-"),
              DV},
             UsoBancoTabela::SeInformado7},
        };
        std::vector<RegrasTabela> regras;
        for (const Linha& linha : linhas) {
            // Joins the row with what the whole group has in common: the wallet box, the DM kind,
            // the modulo-10 digit, its basis and the free field. A bank that needs another digit
            // rule or free field needs a new member in Linha or a table of its own.
            regras.push_back({{linha.codigo,
                               linha.nome,
                               linha.arquivos,
                               {linha.agenciaCodigoCedente, linha.nossoNumero, carteira, EspecieRegra::DM, {},
                                linha.usoBanco}},
                              DigitoTabela::Modulo10,
                              baseDigito,
                              campoLivre,
                              false});
        }
        return regras;
    }();
    return tabela;
}

}  // namespace

// Each bank gets its own rules object, and its ownership passes to the registry. A bank added as a
// row above is registered here with no further change.
void RegistrarFamiliaAgenciaCarteira(TBolBancoRegistro& registro) {
    for (const RegrasTabela& regras : familia())
        registro.Registrar(std::make_unique<TBolBancoTabela>(regras));
}

}  // namespace revivavi::banks
