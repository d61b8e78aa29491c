/*
 * Drives the closing of one trip's freight: it fills the header's descriptive fields, keeps the
 * expense items and totals in step with the control row, and closes or undoes through server
 * blocks. The trip is the current row of the list query held by the editor. The control row is
 * read first, since its trip number feeds the items and totals and its key goes into new items.
 * p_fechado blocks the header steps, while p_fechou selects between closing and undoing.
 */
#include "freight/FechamentoFreteVendasDetalheViagemLogic.h"

#include "common/U_ZELDU.h"
#include "common/forms/RecordEditorLogic.h"
#include "freight/Consulta.h"
#include "freight/FechamentoFreteRomaneio.h"
#include "freight/FechamentoFreteViagemSql.h"
#include "freight/LancamentosRomaneio.h"
#include "platform/core/EAbort.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

namespace {

void prepara(TQuery& q, const QString& texto) {
    q.SetDatabaseName(QString(kDataBase));
    q.SQL().SetText(texto);
}

}  // namespace

FechamentoFreteVendasDetalheViagemLogic::FechamentoFreteVendasDetalheViagemLogic(forms::RecordEditorLogic& editor)
    : Q_VerificaLancamento(u"Q_VerificaLancamento"_s),
      Q_Item_Lancamento_Despesa(u"Q_Item_Lancamento_Despesa"_s),
      Q_Valores(u"Q_Valores"_s),
      editor_(editor) {
    prepara(Q_VerificaLancamento, sql::kVerificaLancamentoViagem);
    prepara(Q_Item_Lancamento_Despesa, sql::kItensViagem);
    Q_Item_Lancamento_Despesa.SetCachedUpdates(true);
    ConfiguraAtualizacaoItem(Upd_Item_Lancamento_Despesa);
    Q_Item_Lancamento_Despesa.SetUpdateObject(&Upd_Item_Lancamento_Despesa);
    Q_Item_Lancamento_Despesa.AfterOpen = [](TDataSet& q) {
        for (const char* campo : {"VALOR_UNITARIO", "VALOR_DESPESA"})
            q.FieldByName(QString::fromLatin1(campo)).SetDisplayFormat(u"##,###,##0.00"_s);
    };
    // A new item takes its control key from Q_VerificaLancamento, so that query must be open on
    // the right trip before anything is inserted; the carrier comes from the list row.
    Q_Item_Lancamento_Despesa.AfterInsert = [this](TDataSet& item) {
        ValoresIniciaisItem(item, Q_VerificaLancamento.FieldByName(u"SEQUENCIAL_CONTROLE"_s).Value(),
                            Campo(u"SEQUENCIAL_TRANSPORTADORA"_s));
    };
    // FocaCampo is read when an item is posted, so the window may assign it after construction.
    Q_Item_Lancamento_Despesa.BeforePost = [this](TDataSet& item) { VerificaItem(item, FocaCampo); };
    prepara(Q_Valores, sql::kValoresViagem);
    Q_Valores.AfterOpen = [](TDataSet& q) {
        for (TField* campo : q.Fields()) campo->SetDisplayFormat(u"##,###,##0.00"_s);
    };
}

// These two handlers capture this and would reach members already being destroyed if the query
// fired them during teardown. The AfterOpen handlers capture nothing and can stay.
FechamentoFreteVendasDetalheViagemLogic::~FechamentoFreteVendasDetalheViagemLogic() {
    Q_Item_Lancamento_Despesa.AfterInsert = Q_Item_Lancamento_Despesa.BeforePost = nullptr;
}

TQuery& FechamentoFreteVendasDetalheViagemLogic::Viagem() const {
    if (!editor_.MainTable) throw EZeldu(u"A janela da viagem não recebeu a lista de fechamento."_s);
    return *editor_.MainTable;
}

Variant FechamentoFreteVendasDetalheViagemLogic::Campo(const QString& nome) const {
    return Viagem().FieldByName(nome).Value();
}

void FechamentoFreteVendasDetalheViagemLogic::AbreLancamentos() {
    // The control row's trip, not the list row's, feeds the items and the totals.
    Q_VerificaLancamento.Close();
    Q_VerificaLancamento.ParamByName(u"ID_VIAGEM_TRANSPORTADORA"_s).SetValue(Campo(u"ID_VIAGEM_TRANSPORTADORA"_s));
    Q_VerificaLancamento.Open();
    AbreItens();
    AbreValores();
}

void FechamentoFreteVendasDetalheViagemLogic::AbreItens() {
    Q_Item_Lancamento_Despesa.Close();
    Q_Item_Lancamento_Despesa.ParamByName(u"ID_VIAGEM_TRANSPORTADORA"_s)
        .SetValue(Q_VerificaLancamento.FieldByName(u"ID_VIAGEM_TRANSPORTADORA"_s).Value());
    Q_Item_Lancamento_Despesa.Open();
}

void FechamentoFreteVendasDetalheViagemLogic::AbreValores() {
    Q_Valores.Close();
    Q_Valores.ParamByName(u"ID_VIAGEM_TRANSPORTADORA"_s)
        .SetValue(Q_VerificaLancamento.FieldByName(u"ID_VIAGEM_TRANSPORTADORA"_s).Value());
    Q_Valores.Open();
}

// A row in insert is left alone: it is a new trip, and its insert state is what makes the save
// store it as one.
void FechamentoFreteVendasDetalheViagemLogic::editaViagem() {
    TQuery& v = Viagem();
    if (v.State() != TDataSetState::dsEdit && v.State() != TDataSetState::dsInsert) v.Edit();
}

void FechamentoFreteVendasDetalheViagemLogic::PreparaAberta() {
    editaViagem();
    AbreLancamentos();
    p_fechou = false;
}

void FechamentoFreteVendasDetalheViagemLogic::SaiVeiculo() {
    if (p_fechado) return;
    TQuery& v = Viagem();
    if (v.FieldByName(u"CODIGO_VEICULO"_s).IsNull()) {
        v.FieldByName(u"VEICULO_DESCRICAO"_s).Clear();
        v.FieldByName(u"PLACA_VEICULO"_s).Clear();
        return;
    }
    Consulta q(sql::kVeiculoViagem);
    q.ParamByName(u"codigo"_s).SetAsInteger(v.FieldByName(u"CODIGO_VEICULO"_s).AsInteger());
    q.Open();
    // Does not return, because Abort throws. The checks below therefore need no return of their
    // own, and the description and plate are copied only for a vehicle that was found and is
    // active.
    auto recusa = [this](const QString& texto) {
        ui::Dialogs::instance().messageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
        if (FocaVeiculo) FocaVeiculo();
        Abort();
    };
    if (q.IsEmpty()) recusa(u"Atenção! Veículo não localizado. Verifique!"_s);
    if (q.FieldByName(u"ATIVO_INATIVO"_s).AsString() != u"A"_s)
        recusa(u"Atenção! Veículo encontra-se Inativo no sistema. Verifique!"_s);
    v.FieldByName(u"VEICULO_DESCRICAO"_s).SetValue(q.FieldByName(u"Descricao"_s).Value());
    v.FieldByName(u"PLACA_VEICULO"_s).SetValue(q.FieldByName(u"numero_placa"_s).Value());
}

// The name is looked up from the code and written into the list row for display, so the row has to
// be in edit or insert. The carrier and category steps work the same way.
void FechamentoFreteVendasDetalheViagemLogic::SaiMotorista() {
    if (p_fechado) return;
    Viagem().FieldByName(u"MOTORISTA_NOME"_s)
        .SetValue(BuscaValor(u"ZELDU_RH.FUNCIONARIO"_s, u"NOME"_s, u"CODIGO_FUNCIONARIO"_s, QString(),
                             Campo(u"CODIGO_MOTORISTA"_s)));
}

void FechamentoFreteVendasDetalheViagemLogic::SaiTransportadora() {
    if (p_fechado) return;
    Viagem().FieldByName(u"RAZAO_SOCIAL"_s)
        .SetValue(BuscaValor(u"ZELDU_VEN.TRANSPORTADORA"_s, u"RAZAO_SOCIAL"_s, u"SEQUENCIAL_TRANSPORTADORA"_s,
                             QString(), Campo(u"SEQUENCIAL_TRANSPORTADORA"_s)));
}

void FechamentoFreteVendasDetalheViagemLogic::SaiCategoria() {
    if (p_fechado) return;
    Viagem().FieldByName(u"CATEGORIA"_s)
        .SetValue(BuscaValor(u"ZELDU_FRO.CATEGORIA_VIAGEM"_s, u"DESCRICAO"_s, u"CODIGO"_s, QString(),
                             Campo(u"COD_CATEGORIA"_s)));
}

// From 1200 to 1500 the distance is 300; a final reading below the initial one gives a negative
// distance.
void FechamentoFreteVendasDetalheViagemLogic::SaiKm() {
    if (p_fechado) return;
    TQuery& v = Viagem();
    v.FieldByName(u"KM_RODADOS"_s)
        .SetAsFloat(v.FieldByName(u"KM_FINAL"_s).AsFloat() - v.FieldByName(u"KM_INICIAL"_s).AsFloat());
}

// The order carries the key: saving stores the trip, re-reading then finds its control row, and
// the insert handler copies that row's key into the item. The item query uses cached updates and
// this method does not apply them, so novoItem has to do so before the items are read again.
void FechamentoFreteVendasDetalheViagemLogic::AdicionaItem(const std::function<void(TQuery& itens)>& novoItem) {
    TQuery& v = Viagem();
    if (v.State() == TDataSetState::dsEdit || v.State() == TDataSetState::dsInsert) {
        editor_.Grava();
        editaViagem();
    }
    Q_VerificaLancamento.Close();
    Q_VerificaLancamento.ParamByName(u"ID_VIAGEM_TRANSPORTADORA"_s).SetValue(Campo(u"ID_VIAGEM_TRANSPORTADORA"_s));
    Q_VerificaLancamento.Open();
    novoItem(Q_Item_Lancamento_Despesa);
    AbreItens();
    AbreValores();
}

// The permission check aborts by exception, so it guards both directions from this one place.
void FechamentoFreteVendasDetalheViagemLogic::FecharFrete() {
    VerificaPermissaoFechamentoFrete();
    if (p_fechou)
        desfaz();
    else
        fecha();
}

// Needs the item query open with at least one row, so AbreLancamentos or AbreItens must have run.
void FechamentoFreteVendasDetalheViagemLogic::fecha() {
    if (!Q_Item_Lancamento_Despesa.Active() || Q_Item_Lancamento_Despesa.IsEmpty()) {
        ui::Dialogs::instance().messageDlg(u"Não existe nenhum lançamento de despesa para o fechamento do frete! "_s,
                                           ui::MsgDlgType::Error, ui::mbOK);
        Abort();
    }
    Consulta bloco(sql::kFecharFreteViagem);
    bloco.ParamByName(u"id_viagem_transportadora"_s).SetAsFloat(Campo(u"ID_VIAGEM_TRANSPORTADORA"_s).toDouble());
    bloco.ParamByName(u"data_saida"_s).SetValue(Campo(u"DATA_SAIDA"_s));
    bloco.ExecSQL();
    // Set after the block has succeeded; if the server raises an error, the trip still counts as
    // open here.
    p_fechou = true;
    p_fechado = true;
    if (MostraEstado) MostraEstado(true);
}

void FechamentoFreteVendasDetalheViagemLogic::desfaz() {
    // Cleared first so that the text of an earlier undo cannot pass as the answer to this one. A
    // cancelled window, or no window assigned, leaves it empty and ends the undo silently.
    Justificativa.clear();
    if (PedeJustificativa) PedeJustificativa();
    if (Justificativa.isEmpty()) Abort();
    Consulta bloco(sql::kDesfazFechamentoViagem);
    bloco.ParamByName(u"id_viagem_transportadora"_s).SetAsFloat(Campo(u"ID_VIAGEM_TRANSPORTADORA"_s).toDouble());
    bloco.ParamByName(u"JUSTIFICATIVA"_s).SetAsString(Justificativa);
    bloco.ExecSQL();
    // Called while p_fechou and p_fechado are still true, whereas closing sets them beforehand;
    // the handler should rely on its argument for the new state.
    if (MostraEstado) MostraEstado(false);
    p_fechou = false;
    p_fechado = false;
    editaViagem();
}

}  // namespace zeldu::freight
