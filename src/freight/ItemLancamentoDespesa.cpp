/*
 * Sets up, fills and checks an expense item for whichever dataset the caller passes in.
 * ConfiguraAtualizacaoItem is called once at setup, ValoresIniciaisItem after an insert and
 * VerificaItem before a post. The checks look codes up in the database and write derived values
 * back into the item, so they need the dataset in edit or insert state. A refusal leaves through
 * an exception, which is what keeps the post from going on.
 */
#include "freight/ItemLancamentoDespesa.h"

#include "common/U_ZELDU.h"
#include "freight/ItemLancamentoDespesaSql.h"
#include "platform/core/EAbort.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

namespace {

// A check query on "Data_Base" with one parameter; the caller reads its first row.
struct Consulta {
    TQuery q;
    Consulta(const QString& texto, const QString& parametro, const Variant& valor) {
        q.SetDatabaseName(QString(kDataBase));
        q.SQL().SetText(texto);
        q.ParamByName(parametro).SetValue(valor);
        q.Open();
    }
};

// An empty code is looked up as 0, which no row has.
Variant ouZero(const Variant& valor) { return valor.isClear() ? Variant(0) : valor; }

// Abort leaves by an exception, so callers need no return after it. The message comes before the
// focus change, so the user lands on the field once the dialog is closed; an empty foca is
// allowed.
[[noreturn]] void recusa(const QString& mensagem, CampoItem campo, const FocaCampoItem& foca) {
    ui::Dialogs::instance().messageDlg(mensagem, ui::MsgDlgType::Error, ui::mbOK);
    if (foca) foca(campo);
    Abort();
}

}  // namespace

void ConfiguraAtualizacaoItem(TUpdateSQL& atualizacao) {
    atualizacao.ModifySQL().SetText(sql::kAtualizaItem);
    atualizacao.InsertSQL().SetText(sql::kInsereItem);
    atualizacao.DeleteSQL().SetText(sql::kExcluiItem);
}

void ValoresIniciaisItem(TDataSet& item, const Variant& controle, const Variant& transportadora) {
    item.FieldByName(u"SEQUENCIAL_CONTROLE"_s).SetValue(controle);
    item.FieldByName(u"SEQUENCIAL_ITEM_LANCAMENTO"_s)
        .SetAsFloat(ProximoSequencial(u"Zeldu_Fro.Sq_Item_Lancamento_Despesa"_s));
    // The insert statement does not send this value; setting it here lets the new row read as
    // manual before it is fetched again.
    item.FieldByName(u"ORIGEM"_s).SetAsString(u"M"_s);
    item.FieldByName(u"CODIGO_FORNECEDOR"_s).SetValue(transportadora);
}

void VerificaItem(TDataSet& item, const FocaCampoItem& foca) {
    const double valor = item.FieldByName(u"VALOR_DESPESA"_s).AsFloat();
    const double quantidade = item.FieldByName(u"QUANTIDADE"_s).AsFloat();
    // A value of 150 with quantity 3 gives 50; a quantity of 0 gives 0 and avoids the division.
    item.FieldByName(u"VALOR_UNITARIO"_s).SetAsFloat(valor > 0 && quantidade > 0 ? valor / quantidade : 0);

    // An empty code needs no replacement here: it matches no row and is refused as invalid.
    Consulta tipo(sql::kTipoDespesaItem, u"CODIGO_DESPESA"_s, item.FieldByName(u"CODIGO_DESPESA"_s).Value());
    if (tipo.q.IsEmpty()) recusa(u"Tipo de Despesa Inválido! "_s, CampoItem::Despesa, foca);
    if (tipo.q.FieldByName(u"LIBERA_LANCAMENTO_MANUAL"_s).AsInteger() == 0)
        recusa(u"ATENÇÃO: A Despesa informada NÃO esta Liberada para ser feito Lançamento Manual. Cadastro de "
               u"Tipo Despesa campo \"Permite Lançamento Manual! "_s,
               CampoItem::Despesa, foca);
    // Kept aside because the remark check below looks the type up by this key, not by its code.
    const Variant sequencialTipo = tipo.q.FieldByName(u"SEQUENCIAL_TIPO_DESPESA"_s).Value();
    item.FieldByName(u"SEQUENCIAL_TIPO_DESPESA"_s).SetValue(sequencialTipo);

    Consulta grupo(sql::kGrupoDespesaItem, u"ID_GRUPO_DESPESA"_s,
                   ouZero(item.FieldByName(u"ID_GRUPO_DESPESA"_s).Value()));
    if (grupo.q.IsEmpty()) recusa(u"Grupo de Despesa Inválido! "_s, CampoItem::Grupo, foca);

    Consulta fornecedor(sql::kFornecedorItem, u"CODIGO_FORNECEDOR"_s,
                        ouZero(item.FieldByName(u"CODIGO_FORNECEDOR"_s).Value()));
    if (fornecedor.q.IsEmpty()) recusa(u"Fornecedor Inválido! "_s, CampoItem::Fornecedor, foca);

    Consulta observacao(sql::kObservacaoItem, u"SEQUENCIAL_TIPO_DESPESA"_s, sequencialTipo);
    if (observacao.q.FieldByName(u"OBRIGA_OBSERVACAO_FECH_FRETE"_s).AsInteger() == 1) {
        const QString texto = item.FieldByName(u"OBSERVACAO"_s).AsString();
        // A remark of blanks alone gets the first message; the length below counts the text as
        // typed, so 14 characters are refused and 15 pass.
        if (texto.trimmed().isEmpty())
            recusa(u"É necessário informar a observação!"_s, CampoItem::Observacao, foca);
        if (texto.size() < 15)
            recusa(u"A observação deve ter no mínimo 15 caracteres!"_s, CampoItem::Observacao, foca);
    }
}

}  // namespace zeldu::freight
