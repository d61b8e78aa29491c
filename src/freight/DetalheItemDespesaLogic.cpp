/*
 * Turns the codes typed in the item editors into descriptions, names and rules, and holds the two
 * sets of texts that tell the romaneio editor from the trip editor. Single values come from
 * BuscaValor; the expense type needs a further query for its group and flags.
 */
#include "freight/DetalheItemDespesaLogic.h"

#include "common/U_ZELDU.h"
#include "freight/ItemLancamentoDespesaSql.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

namespace {

// An empty code is looked up as 0, which no row has.
Variant comoInteiro(const Variant& codigo) { return Variant::fromInteger(codigo.isClear() ? 0 : codigo.toInt()); }

}  // namespace

const VarianteDetalheItem kDetalheItemRomaneio{
    &sql::kPesquisaTipoDespesaRomaneio,
    &sql::kPesquisaFornecedorAtivo,
    u"SITUACAO = 'A' "_s,
    true,
};

const VarianteDetalheItem kDetalheItemViagem{
    &sql::kPesquisaTipoDespesaViagem,
    &sql::kPesquisaFornecedor,
    QString(),
    false,
};

QString pesquisaGrupoDespesa() { return sql::kPesquisaGrupoDespesa; }

// Works in two steps: the description is looked up among the types that allow manual items, and
// only when it is found are the group and flags read. Otherwise the result has no group and both
// flags keep their default, true.
TipoDespesaManual LeTipoDespesaManual(const Variant& codigo) {
    TipoDespesaManual tipo;
    tipo.descricao = BuscaValor(u"Zeldu_Fro.Tipo_Despesa"_s, u"descricao"_s, u"codigo_despesa"_s,
                                u"LIBERA_LANCAMENTO_MANUAL = 1"_s, comoInteiro(codigo));
    if (tipo.descricao.isClear()) return tipo;
    TQuery q;
    q.SetDatabaseName(QString(kDataBase));
    q.SQL().SetText(sql::kTipoDespesaManual);
    q.ParamByName(u"CODIGO_DESPESA"_s).SetValue(codigo);
    q.Open();
    tipo.grupo = q.FieldByName(u"ID_GRUPO_DESPESA"_s).Value();
    // Only the value 1 means that the figure is asked for.
    tipo.pedeQuantidade = q.FieldByName(u"SOLICITA_QUANTIDADE"_s).AsInteger() == 1;
    tipo.pedeValor = q.FieldByName(u"SOLICITA_VALOR"_s).AsInteger() == 1;
    return tipo;
}

// The group goes to the look-up as it is, without the change of an empty code to 0.
Variant DescricaoGrupoDespesa(const Variant& grupo) {
    return BuscaValor(u"ZELDU_FRO.GRUPO_DESPESA"_s, u"DESCRICAO"_s, u"ID_GRUPO_DESPESA"_s, QString(), grupo);
}

Variant RazaoSocialFornecedor(const Variant& codigo, const VarianteDetalheItem& variante) {
    return BuscaValor(u"ZELDU_MAT.FORNECEDOR"_s, u"RAZAO_SOCIAL"_s, u"CODIGO_FORNECEDOR"_s, variante.condicaoFornecedor,
                      comoInteiro(codigo));
}

void ConfiguraUsuarios(TQuery& usuarios) {
    usuarios.SetDatabaseName(QString(kDataBase));
    usuarios.SQL().SetText(sql::kUsuariosItem);
}

}  // namespace zeldu::freight
