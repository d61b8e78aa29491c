#include "freight/ItemLancamentoDespesa.h"

#include "common/U_ZELDU.h"
#include "platform/core/EAbort.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

namespace {

const QString kAtualiza = uR"(UPDATE Zeldu_Fro.Item_Lancamento_Despesa SET SEQUENCIAL_TIPO_DESPESA = :SEQUENCIAL_TIPO_DESPESA,
                                             CODIGO_FORNECEDOR       = :CODIGO_FORNECEDOR,
                                             DATA_OCORRENCIA         = :DATA_OCORRENCIA,
                                             QUANTIDADE              = :QUANTIDADE,
                                             VALOR_DESPESA           = :VALOR_DESPESA,
                                             ID_GRUPO_DESPESA        = :ID_GRUPO_DESPESA,
                                             VALOR_UNITARIO          = :VALOR_UNITARIO,
                                             OBSERVACAO              = :OBSERVACAO
WHERE SEQUENCIAL_ITEM_LANCAMENTO = :OLD_SEQUENCIAL_ITEM_LANCAMENTO)"_s;

const QString kInsere = uR"(INSERT INTO Zeldu_Fro.Item_Lancamento_Despesa (SEQUENCIAL_ITEM_LANCAMENTO,
                                               SEQUENCIAL_CONTROLE,
                                               SEQUENCIAL_TIPO_DESPESA,
                                               CODIGO_FORNECEDOR,
                                               DATA_OCORRENCIA,
                                               QUANTIDADE,
                                               VALOR_DESPESA,
                                               ID_GRUPO_DESPESA,
                                               VALOR_UNITARIO,
                                               OBSERVACAO)
                                       VALUES (:SEQUENCIAL_ITEM_LANCAMENTO,
                                               :SEQUENCIAL_CONTROLE,
                                               :SEQUENCIAL_TIPO_DESPESA,
                                               :CODIGO_FORNECEDOR,
                                               :DATA_OCORRENCIA,
                                               :QUANTIDADE,
                                               :VALOR_DESPESA,
                                               :ID_GRUPO_DESPESA,
                                               :VALOR_UNITARIO,
                                               :OBSERVACAO))"_s;

const QString kExclui = uR"(DELETE Zeldu_Fro.Item_Lancamento_Despesa
WHERE SEQUENCIAL_ITEM_LANCAMENTO = :OLD_SEQUENCIAL_ITEM_LANCAMENTO)"_s;

// A check query on "Data_Base" with one parameter; the caller reads its first row.
struct Consulta {
    TQuery q;
    Consulta(const QStringList& linhas, const QString& parametro, const Variant& valor) {
        q.SetDatabaseName(QString(kDataBase));
        q.SQL().Assign(linhas);
        q.ParamByName(parametro).SetValue(valor);
        q.Open();
    }
};

// An empty code is looked up as 0, which no row has.
Variant ouZero(const Variant& valor) { return valor.isClear() ? Variant(0) : valor; }

[[noreturn]] void recusa(const QString& mensagem, CampoItem campo, const FocaCampoItem& foca) {
    ui::Dialogs::instance().messageDlg(mensagem, ui::MsgDlgType::Error, ui::mbOK);
    if (foca) foca(campo);
    Abort();
}

}  // namespace

void ConfiguraAtualizacaoItem(TUpdateSQL& atualizacao) {
    atualizacao.ModifySQL().SetText(kAtualiza);
    atualizacao.InsertSQL().SetText(kInsere);
    atualizacao.DeleteSQL().SetText(kExclui);
}

void ValoresIniciaisItem(TDataSet& item, const Variant& controle, const Variant& transportadora) {
    item.FieldByName(u"SEQUENCIAL_CONTROLE"_s).SetValue(controle);
    item.FieldByName(u"SEQUENCIAL_ITEM_LANCAMENTO"_s)
        .SetAsFloat(ProximoSequencial(u"Zeldu_Fro.Sq_Item_Lancamento_Despesa"_s));
    item.FieldByName(u"ORIGEM"_s).SetAsString(u"M"_s);
    item.FieldByName(u"CODIGO_FORNECEDOR"_s).SetValue(transportadora);
}

void VerificaItem(TDataSet& item, const FocaCampoItem& foca) {
    const double valor = item.FieldByName(u"VALOR_DESPESA"_s).AsFloat();
    const double quantidade = item.FieldByName(u"QUANTIDADE"_s).AsFloat();
    item.FieldByName(u"VALOR_UNITARIO"_s).SetAsFloat(valor > 0 && quantidade > 0 ? valor / quantidade : 0);

    Consulta tipo({u"SELECT SEQUENCIAL_TIPO_DESPESA, LIBERA_LANCAMENTO_MANUAL"_s, u"  FROM ZELDU_FRO.TIPO_DESPESA"_s,
                   u" WHERE CODIGO_DESPESA = :CODIGO_DESPESA"_s},
                  u"CODIGO_DESPESA"_s, item.FieldByName(u"CODIGO_DESPESA"_s).Value());
    if (tipo.q.IsEmpty()) recusa(u"Tipo de Despesa Inválido! "_s, CampoItem::Despesa, foca);
    if (tipo.q.FieldByName(u"LIBERA_LANCAMENTO_MANUAL"_s).AsInteger() == 0)
        recusa(u"ATENÇÃO: A Despesa informada NÃO esta Liberada para ser feito Lançamento Manual. Cadastro de "
               u"Tipo Despesa campo \"Permite Lançamento Manual! "_s,
               CampoItem::Despesa, foca);
    const Variant sequencialTipo = tipo.q.FieldByName(u"SEQUENCIAL_TIPO_DESPESA"_s).Value();
    item.FieldByName(u"SEQUENCIAL_TIPO_DESPESA"_s).SetValue(sequencialTipo);

    Consulta grupo({u"SELECT ID_GRUPO_DESPESA"_s, u"  FROM ZELDU_FRO.GRUPO_DESPESA"_s,
                    u" WHERE ID_GRUPO_DESPESA = :ID_GRUPO_DESPESA"_s},
                   u"ID_GRUPO_DESPESA"_s, ouZero(item.FieldByName(u"ID_GRUPO_DESPESA"_s).Value()));
    if (grupo.q.IsEmpty()) recusa(u"Grupo de Despesa Inválido! "_s, CampoItem::Grupo, foca);

    Consulta fornecedor({u"SELECT CODIGO_FORNECEDOR"_s, u"  FROM ZELDU_MAT.FORNECEDOR"_s,
                         u" WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"_s},
                        u"CODIGO_FORNECEDOR"_s, ouZero(item.FieldByName(u"CODIGO_FORNECEDOR"_s).Value()));
    if (fornecedor.q.IsEmpty()) recusa(u"Fornecedor Inválido! "_s, CampoItem::Fornecedor, foca);

    Consulta observacao({u"SELECT OBRIGA_OBSERVACAO_FECH_FRETE                      "_s,
                         u"  FROM ZELDU_FRO.TIPO_DESPESA                            "_s,
                         u" WHERE SEQUENCIAL_TIPO_DESPESA = :SEQUENCIAL_TIPO_DESPESA"_s},
                        u"SEQUENCIAL_TIPO_DESPESA"_s, sequencialTipo);
    if (observacao.q.FieldByName(u"OBRIGA_OBSERVACAO_FECH_FRETE"_s).AsInteger() == 1) {
        const QString texto = item.FieldByName(u"OBSERVACAO"_s).AsString();
        if (texto.trimmed().isEmpty())
            recusa(u"É necessário informar a observação!"_s, CampoItem::Observacao, foca);
        if (texto.size() < 15)
            recusa(u"A observação deve ter no mínimo 15 caracteres!"_s, CampoItem::Observacao, foca);
    }
}

}  // namespace zeldu::freight
