/*
 * Decides whether a romaneio's freight may be calculated and runs the calculation on the server.
 * The romaneio is the current row of the list query, reached through the editor's main table.
 * Calcular judges by counts read beforehand; CalculaFreteRomaneio then saves the row, writes or
 * updates its expense-control row and executes the server block. Opening the control query sets
 * Controle, shared with Lancamentos, so the reload does that before it opens the items and totals.
 */
#include "freight/FechamentoFreteVendasDetalheLogic.h"

#include <QtDebug>

#include "common/U_ZELDU.h"
#include "common/forms/RecordEditorLogic.h"
#include "freight/Consulta.h"
#include "freight/FechamentoFreteRomaneioSql.h"
#include "platform/core/EAbort.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

namespace {

void aviso(const QString& texto) { ui::Dialogs::instance().messageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK); }

}  // namespace

FechamentoFreteVendasDetalheLogic::FechamentoFreteVendasDetalheLogic(forms::RecordEditorLogic& editor)
    : Q_VerificaLancamento(u"Q_VerificaLancamento"_s), Qr_Parametros(u"Qr_Parametros"_s), editor_(editor) {
    Q_VerificaLancamento.SetDatabaseName(QString(kDataBase));
    Q_VerificaLancamento.SQL().SetText(sql::kVerificaLancamento);
    Q_VerificaLancamento.SetCachedUpdates(true);
    // While p_fechado is false, the romaneio comes from the list's current row. Once it is set,
    // the parameter is left alone and the query runs with the value it already holds.
    Q_VerificaLancamento.BeforeOpen = [this](TDataSet&) {
        if (!p_fechado)
            Q_VerificaLancamento.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(Campo(u"SEQUENCIAL_ROMANEIO"_s));
    };
    // Controle refers to the member inside Lancamentos, so this assignment also changes the
    // control row its items work with. The buttons need both an existing row and p_fechou false.
    Q_VerificaLancamento.AfterOpen = [this](TDataSet& q) {
        Controle = q.FieldByName(u"SEQUENCIAL_CONTROLE"_s).AsFloat();
        Categoria_Lanc_Despesa = q.FieldByName(u"ID_CATEGORIA_VIAGEM"_s).AsFloat();
        if (HabilitaBotoesLancamento) HabilitaBotoesLancamento(!q.IsEmpty() && !p_fechou);
    };
    Qr_Parametros.SetDatabaseName(QString(kDataBase));
    Qr_Parametros.SQL().SetText(sql::kParametros);
    Lancamentos.Transportadora = [this] { return Campo(u"SEQUENCIAL_TRANSPORTADORA"_s); };
}

// The row is reached through here, so a window used before the list has set MainTable stops with
// this message instead of following a null pointer.
TQuery& FechamentoFreteVendasDetalheLogic::Romaneio() const {
    if (!editor_.MainTable) throw EZeldu(u"A janela do romaneio não recebeu a lista de fechamento."_s);
    return *editor_.MainTable;
}

Variant FechamentoFreteVendasDetalheLogic::Campo(const QString& nome) const {
    return Romaneio().FieldByName(nome).Value();
}

// Calcular uses these counts without querying again, so this has to run first; otherwise both are
// still 0 and Calcular reports a romaneio without invoiced orders.
void FechamentoFreteVendasDetalheLogic::ContaPedidosNotas() {
    Consulta q(sql::kContaPedidosNotas);
    q.ParamByName(u"ROMANEIO"_s).SetValue(Campo(u"SEQUENCIAL_ROMANEIO"_s));
    q.Open();
    nNotas_Impressas = q.IsEmpty() ? 0 : q.FieldByName(u"NOTAS_IMPRESSAS"_s).AsInteger();
    nPedidos = q.IsEmpty() ? 0 : q.FieldByName(u"PEDIDOS"_s).AsInteger();
}

void FechamentoFreteVendasDetalheLogic::AbreVerificaLancamento() {
    Q_VerificaLancamento.Close();
    Q_VerificaLancamento.Open();
}

void FechamentoFreteVendasDetalheLogic::AbreParametros() {
    Qr_Parametros.Close();
    Qr_Parametros.ParamByName(u"codigo_empresa"_s).SetValue(Campo(u"CODIGO_EMPRESA"_s));
    Qr_Parametros.Open();
    // Taken by position, so the setting has to remain the first column of kParametros.
    ValidarFretePrevistoRealizado = Qr_Parametros.Fields().front()->AsInteger();
}

// With 5 orders and 4 authorised invoices the first test stops, as 4 < 5. With 0 and 0 it lets the
// romaneio through, and the second test catches it. With 5 and 5 only the same-plate question
// remains, where any answer but Yes ends the method.
void FechamentoFreteVendasDetalheLogic::Calcular() {
    if (nNotas_Impressas < nPedidos) {
        aviso(u"Atenção! Para calcular o frete é necessário que todos os pedidos do Romaneio estejam faturados e com "
              u"as Notas Autorizadas!"_s);
        return;
    }
    if (nPedidos == 0) {
        aviso(u"Atenção! Não existe nenhum Pedido faturado dentro deste Romaneio!"_s);
        return;
    }
    Consulta q(sql::kMesmaPlacaFechadaHoje);
    q.ParamByName(u"P_PLACA_VEICULO"_s).SetAsString(Campo(u"PLACA_VEICULO"_s).toString());
    q.ParamByName(u"P_SEQUENCIAL_ROMANEIO"_s).SetValue(Campo(u"SEQUENCIAL_ROMANEIO"_s));
    q.Open();
    if (!q.IsEmpty()) {
        const QString outro = q.FieldByName(u"SEQUENCIAL_ROMANEIO"_s).AsString();
        const int resposta = ui::Dialogs::instance().messageDlg(
            u"Já existe o romaneio \"%1\" com frete fechado para este veículo. Deseja continuar?"_s.arg(outro),
            ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo);
        if (resposta != ui::mrYes) return;
    }
    CalculaFreteRomaneio();
}

void FechamentoFreteVendasDetalheLogic::EditaRomaneio() {
    TQuery& r = Romaneio();
    if (r.State() != TDataSetState::dsEdit && r.State() != TDataSetState::dsInsert) r.Edit();
}

void FechamentoFreteVendasDetalheLogic::CalculaFreteRomaneio() {
    // Whatever a step does, the romaneio row is in edit afterwards.
    struct Reedita {
        FechamentoFreteVendasDetalheLogic& janela;
        ~Reedita() {
            // An exception leaving this destructor would end the program, so a failed Edit is
            // dropped and an error already on its way stays the one reported.
            try {
                janela.EditaRomaneio();
            } catch (...) {
            }
        }
    } reedita{*this};

    // The server block receives just the romaneio's number, so pending header edits are stored
    // before it runs. The second call returns the row to edit if saving took it out.
    EditaRomaneio();
    editor_.Grava();
    EditaRomaneio();

    Categoria_Viagem = LancamentosRomaneioLogic::CategoriaViagemDaEmpresa(Campo(u"CODIGO_EMPRESA"_s));
    // Tested after the save, so the header stays stored when a missing vehicle ends the
    // calculation. Abort throws, which is why the focus moves before it.
    if (Campo(u"CODIGO_VEICULO"_s).isClear()) {
        ui::Dialogs::instance().messageDlg(u"Código do Veículo não Informado no Romaneio !"_s, ui::MsgDlgType::Error,
                                           ui::mbOK);
        if (FocaVeiculo) FocaVeiculo();
        Abort();
    }
    AbreVerificaLancamento();

    // Kept in a local because the reload closes the list and then needs this number to find the
    // row again.
    const Variant romaneio = Campo(u"SEQUENCIAL_ROMANEIO"_s);
    const Variant veiculo = Campo(u"CODIGO_VEICULO"_s);
    const Variant motorista = Campo(u"CODIGO_MOTORISTA"_s);
    if (Q_VerificaLancamento.IsEmpty()) {
        InsereLancamentoDespesa();
    } else {
        Consulta atualiza(sql::kAtualizaLancamento);
        atualiza.ParamByName(u"CODIGO_EQUIPAMENTO"_s).SetValue(veiculo);
        atualiza.ParamByName(u"CODIGO_FUNCIONARIO"_s).SetValue(motorista);
        atualiza.ParamByName(u"KM_INICIAL"_s).SetValue(KmOuZero(u"KM_INICIAL"_s));
        atualiza.ParamByName(u"KM_FINAL"_s).SetValue(KmOuZero(u"KM_FINAL"_s));
        atualiza.ParamByName(u"DATA_FINAL_VIAGEM"_s).SetValue(Campo(u"DATA_RETORNO"_s));
        atualiza.ParamByName(u"QUANTIDADE_ENTREGA"_s).SetValue(Campo(u"ENTREGAS"_s));
        atualiza.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(romaneio);
        atualiza.ExecSQL();
        // Has to precede the server block, which would otherwise start with the previous
        // calculation's items still in place.
        Consulta remove(sql::kExcluiAutomaticos);
        remove.ParamByName(u"SEQUENCIAL_CONTROLE"_s)
            .SetValue(Q_VerificaLancamento.FieldByName(u"SEQUENCIAL_CONTROLE"_s).Value());
        remove.ParamByName(u"CODIGO_EMPRESA"_s).SetValue(Campo(u"CODIGO_EMPRESA"_s));
        remove.ExecSQL();
    }

    Consulta calcula(sql::kCalcularFrete);
    calcula.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(romaneio.toDouble());
    try {
        calcula.ExecSQL();
    } catch (...) {
        // The server's error is the one the user must see, even if the reload fails as well.
        try {
            RecarregaRomaneio(romaneio);
        } catch (const std::exception& recarga) {
            qWarning().noquote() << "Romaneio não recarregado após o erro do cálculo:" << recarga.what();
        }
        // The inner handler has ended, so this rethrows the calculation's error and not the
        // reload's.
        throw;
    }
    RecarregaRomaneio(romaneio);
}

Variant FechamentoFreteVendasDetalheLogic::KmOuZero(const QString& nome) const {
    const Variant v = Campo(nome);
    return v.isClear() ? Variant(0) : v;
}

// Categoria_Viagem must be set by the caller beforehand. The owner is looked up ahead of the
// insert, so a failed conversion ends the method with nothing written.
void FechamentoFreteVendasDetalheLogic::InsereLancamentoDespesa() {
    const Variant romaneio = Campo(u"SEQUENCIAL_ROMANEIO"_s);
    const Variant veiculo = Campo(u"CODIGO_VEICULO"_s);
    const Variant motorista = Campo(u"CODIGO_MOTORISTA"_s);
    // An owner that is null (or a vehicle without a row) cannot be converted: no control row.
    const double proprietario = BuscaValor(u"ZELDU_FRO.EQUIPAMENTO"_s, u"CODIGO_PROPRIETARIO"_s,
                                           u"CODIGO_EQUIPAMENTO"_s, QString(), veiculo)
                                    .toDouble();
    Consulta insere(sql::kInsereLancamento);
    insere.ParamByName(u"CODIGO_EQUIPAMENTO"_s).SetValue(veiculo);
    insere.ParamByName(u"CODIGO_PROPRIETARIO"_s).SetAsFloat(proprietario);
    // An empty date goes in as null, not as the zero date.
    insere.ParamByName(u"DATA_VIAGEM"_s).SetValue(Campo(u"DATA_SAIDA"_s));
    insere.ParamByName(u"DATA_FINAL_VIAGEM"_s).SetValue(Campo(u"DATA_RETORNO"_s));
    insere.ParamByName(u"CODIGO_FUNCIONARIO"_s).SetValue(motorista);
    insere.ParamByName(u"QUANTIDADE_ENTREGA"_s).SetValue(Campo(u"ENTREGAS"_s));
    insere.ParamByName(u"KM_INICIAL"_s).SetValue(KmOuZero(u"KM_INICIAL"_s));
    insere.ParamByName(u"KM_FINAL"_s).SetValue(KmOuZero(u"KM_FINAL"_s));
    insere.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(romaneio);
    insere.ParamByName(u"ID_CATEGORIA_VIAGEM"_s).SetAsFloat(Categoria_Viagem);
    insere.ExecSQL();
}

// The re-opened list may stand on another row, so the romaneio is located before the row enters
// edit. The control row is read next because it sets Controle for the items and totals; the price
// panel then gets the distance from the re-read row.
void FechamentoFreteVendasDetalheLogic::RecarregaRomaneio(const Variant& romaneio) {
    TQuery& lista = Romaneio();
    lista.Close();
    lista.Open();
    if (lista.FieldByName(u"SEQUENCIAL_ROMANEIO"_s).Value().toString() != romaneio.toString())
        lista.Locate(u"SEQUENCIAL_ROMANEIO"_s, romaneio);
    EditaRomaneio();
    AbreVerificaLancamento();
    Categoria_Lanc_Despesa = Q_VerificaLancamento.FieldByName(u"ID_CATEGORIA_VIAGEM"_s).AsFloat();
    Lancamentos.AbreItens();
    Lancamentos.AbreValores();
    Painel.AbreTabelaPreco(romaneio, Campo(u"KM_RODADOS"_s));
}

}  // namespace zeldu::freight
