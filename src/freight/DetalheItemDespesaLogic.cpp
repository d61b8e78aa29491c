#include "freight/DetalheItemDespesaLogic.h"

#include "common/U_ZELDU.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

namespace {

const QString kTiposDespesa =
    u"SELECT DESCRICAO \"Descriçao\", CODIGO_DESPESA \"Código\",        Decode(Tipo_Despesa, 'C', 'Crédito', "
    u"Decode(Tipo_Despesa, 'D', 'Débito', 'Demonstrativo')) \"Tipo Despesa\"   FROM ZELDU_FRO.TIPO_DESPESA"_s;
const QString kFornecedores = u"SELECT RAZAO_SOCIAL \"Razao Social\", Codigo_Fornecedor \"Fornecedor\"  FROM ZELDU_Mat.Fornecedor"_s;

const QString kUsuarios = uR"(SELECT ild.data_criacao,
       ild.usuario_criacao,
       NULL data_visto,
       NULL usuario_visto,
       ild.data_criacao data_aprovacao,
       ild.usuario_criacao usuario_aprovacao
  FROM zeldu_fro.item_lancamento_despesa ild,
       zeldu_fro.tipo_despesa td
 WHERE ild.sequencial_tipo_despesa = td.sequencial_tipo_despesa
   AND nvl(td.necessita_aprovacao, 0) = 0
   AND ild.sequencial_item_lancamento = :sequencial_item_lancamento
UNION ALL
SELECT ild.data_criacao,
       ild.usuario_criacao,
       v.data data_visto,
       v.usuario usuario_visto,
       a.data data_aprovacao,
       a.usuario usuario_aprovacao
  FROM zeldu_fro.item_lancamento_despesa ild,
       zeldu_fro.tipo_despesa td,
       (SELECT tpa.id_item_lancamento_despesa, tpa.data, tpa.usuario
         FROM zeldu_fin.titulo_pagar_aprovacao tpa
        WHERE tpa.id_item_lancamento_despesa = :sequencial_item_lancamento
          AND tpa.tipo = 'V') v,
       (SELECT tpa.id_item_lancamento_despesa, tpa.data, tpa.usuario
         FROM zeldu_fin.titulo_pagar_aprovacao tpa
        WHERE tpa.id_item_lancamento_despesa = :sequencial_item_lancamento
          AND tpa.tipo = 'A') a
 WHERE ild.sequencial_tipo_despesa = td.sequencial_tipo_despesa
   AND nvl(td.necessita_aprovacao, 0) = 1
   AND ild.sequencial_item_lancamento = v.id_item_lancamento_despesa(+)
   AND ild.sequencial_item_lancamento = a.id_item_lancamento_despesa(+)
   AND ild.sequencial_item_lancamento = :sequencial_item_lancamento)"_s;

// An empty code is looked up as 0, which no row has.
Variant comoInteiro(const Variant& codigo) { return Variant::fromInteger(codigo.isClear() ? 0 : codigo.toInt()); }

}  // namespace

const VarianteDetalheItem kDetalheItemRomaneio{
    kTiposDespesa + u"  WHERE LIBERA_LANCAMENTO_MANUAL = 1"_s,
    kFornecedores + u" where situacao = 'A' "_s,
    u"SITUACAO = 'A' "_s,
    true,
};

const VarianteDetalheItem kDetalheItemViagem{
    kTiposDespesa + u" WHERE LIBERA_LANCAMENTO_MANUAL = 1"_s,
    kFornecedores,
    QString(),
    false,
};

QString pesquisaGrupoDespesa() {
    return u"SELECT DESCRICAO \"Descrição\", ID_GRUPO_DESPESA \"Código\"  FROM ZELDU_FRO.GRUPO_DESPESA"_s;
}

TipoDespesaManual LeTipoDespesaManual(const Variant& codigo) {
    TipoDespesaManual tipo;
    tipo.descricao = BuscaValor(u"Zeldu_Fro.Tipo_Despesa"_s, u"descricao"_s, u"codigo_despesa"_s,
                                u"LIBERA_LANCAMENTO_MANUAL = 1"_s, comoInteiro(codigo));
    if (tipo.descricao.isClear()) return tipo;
    TQuery q;
    q.SetDatabaseName(QString(kDataBase));
    q.SQL().Assign({u"SELECT ID_GRUPO_DESPESA, SOLICITA_QUANTIDADE, SOLICITA_VALOR"_s, u"  FROM ZELDU_FRO.TIPO_DESPESA"_s,
                    u" WHERE CODIGO_DESPESA = :CODIGO_DESPESA"_s, u"   AND LIBERA_LANCAMENTO_MANUAL = 1"_s});
    q.ParamByName(u"CODIGO_DESPESA"_s).SetValue(codigo);
    q.Open();
    tipo.grupo = q.FieldByName(u"ID_GRUPO_DESPESA"_s).Value();
    tipo.pedeQuantidade = q.FieldByName(u"SOLICITA_QUANTIDADE"_s).AsInteger() == 1;
    tipo.pedeValor = q.FieldByName(u"SOLICITA_VALOR"_s).AsInteger() == 1;
    return tipo;
}

Variant DescricaoGrupoDespesa(const Variant& grupo) {
    return BuscaValor(u"ZELDU_FRO.GRUPO_DESPESA"_s, u"DESCRICAO"_s, u"ID_GRUPO_DESPESA"_s, QString(), grupo);
}

Variant RazaoSocialFornecedor(const Variant& codigo, const VarianteDetalheItem& variante) {
    return BuscaValor(u"ZELDU_MAT.FORNECEDOR"_s, u"RAZAO_SOCIAL"_s, u"CODIGO_FORNECEDOR"_s, variante.condicaoFornecedor,
                      comoInteiro(codigo));
}

void ConfiguraUsuarios(TQuery& usuarios) {
    usuarios.SetDatabaseName(QString(kDataBase));
    usuarios.SQL().SetText(kUsuarios);
}

}  // namespace zeldu::freight
