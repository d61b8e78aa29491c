/*
 * Closes the freight of a romaneio and opens it again, as FecharFrete decides from the window's
 * state after checking the permission. Closing may first compare the forecast freight with the
 * total of the CTe; when the CTe is higher it asks for a justification and writes the excess as a
 * complement item, and then a server block closes the freight. Reopening asks for a justification,
 * removes the complements and runs the block that undoes the closing. RetornoDaAcao marks where
 * the writes begin, so a failure before the block succeeds takes them back, and the window's flags
 * change only after the block has run.
 */
#include "freight/FechamentoFreteRomaneio.h"

#include <QtDebug>
#include <cmath>

#include "common/U_ZELDU.h"
#include "freight/Consulta.h"
#include "freight/FechamentoFreteRomaneioSql.h"
#include "freight/FechamentoFreteVendasDetalheLogic.h"
#include "freight/VinculoCte.h"
#include "platform/core/Clock.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/EAbort.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

namespace {

const QString kFormatoValor = u"###,###,##0.00"_s;

// The complement items of the control row go before a new one is written (closing) and with the
// reopening; each path sends its own text.
// Money as whole centavos, so the comparisons of the rule are exact.
long long centavos(const Variant& valor) {
    // A null amount counts as zero. Rounding matters because a product can fall just below the
    // whole number: 0.29 * 100.0 gives 28.999..., which must become 29 and not 28.
    return valor.isClear() ? 0 : std::llround(valor.toDouble() * 100.0);
}
double reais(long long valor) { return double(valor) / 100.0; }
QString formataValor(long long valor) { return FormatFloat(kFormatoValor, reais(valor)); }

}  // namespace

// The writes of one close or reopen action, up to the server block that commits them. A savepoint
// marks where they begin; when the block (or a step before it) fails, the session goes back to it,
// so nothing of the action stays pending for a later block to commit, while whatever the host had
// pending before the action stays as it was. A session that commits each statement by itself gets a
// transaction of the action's own around the savepoint, ended with it.
class RetornoDaAcao {
  public:
    RetornoDaAcao() = default;
    // A copy would go back to the same savepoint a second time, so one object stands for one
    // action.
    RetornoDaAcao(const RetornoDaAcao&) = delete;
    RetornoDaAcao& operator=(const RetornoDaAcao&) = delete;
    // Covers every way out of the scope; after Confirma or an earlier Desfaz there is no mark left
    // and this does nothing.
    ~RetornoDaAcao() { Desfaz(); }

    // Before the action's first write.
    void Marca() {
        // A second call keeps the first savepoint; moving it forward would leave the earlier
        // writes out of the undo.
        if (marcado_) return;
        database_ = &TSession::Default().DatabaseByName(QString(kDataBase));
        database_->Open();
        // With a transaction of the host already open this is false, and the savepoint is simply
        // set inside that transaction.
        propria_ = !database_->InTransaction() && database_->Handle()->autoCommit();
        if (propria_) database_->StartTransaction();
        try {
            Consulta(sql::kMarcaInicioDaAcao).ExecSQL();
        } catch (...) {
            // marcado_ is still false here, so Desfaz would not end the transaction just started;
            // it has to be ended now.
            encerraPropria();
            throw;
        }
        marcado_ = true;
    }
    // The server block committed the action's writes, and the savepoint with them.
    void Confirma() {
        if (!marcado_) return;
        marcado_ = false;
        // Only a transaction started by Marca is committed, and only if it is still open; the
        // host's own is left to the host.
        if (propria_ && database_->InTransaction()) database_->Commit();
        propria_ = false;
    }
    // Goes back to the savepoint; true when the action had written something, which the window then
    // reads again.
    bool Desfaz() noexcept {
        if (!marcado_) return false;
        // Cleared before the attempt, so the destructor does not try again after an explicit call.
        marcado_ = false;
        try {
            Consulta(sql::kVoltaAoInicioDaAcao).ExecSQL();
        } catch (const std::exception& e) {
            // Only a failed COMMIT of the block takes the savepoint with it, and leaves nothing to undo.
            qWarning().noquote() << "Fechamento de frete: não foi possível voltar ao início da ação:"
                                 << e.what();
        }
        encerraPropria();
        // Also true when going back failed, since the window then has even more need to read the
        // data again.
        return true;
    }

  private:
    // Rolls back only a transaction that Marca started. A failure here is logged and not thrown,
    // because the callers are already dealing with another error or with a destructor.
    void encerraPropria() noexcept {
        if (!propria_) return;
        propria_ = false;
        try {
            if (database_->InTransaction()) database_->Rollback();
        } catch (const std::exception& e) {
            qWarning().noquote() << "Fechamento de frete: transação da ação não encerrada:" << e.what();
        }
    }

    // Set by Marca and not owned; the other methods use it only after that.
    TDatabase* database_ = nullptr;
    // True from the moment the savepoint exists until the action is confirmed or undone.
    bool marcado_ = false;
    // True while a transaction started by Marca is still to be ended here.
    bool propria_ = false;
};

void VerificaPermissaoFechamentoFrete() {
    Consulta q(sql::kPermissaoFechamentoFrete);
    q.Open();
    // Only a row whose first column is not zero lets the action go on; no row at all is a refusal.
    // The test for an empty result must come before the column is read.
    if (!q.IsEmpty() && q.Fields().front()->AsInteger() != 0) return;
    ui::Dialogs::instance().messageDlg(u"Usuário não possui permissão para fechar ou desfazer o frete !"_s,
                                       ui::MsgDlgType::Information, ui::mbOK);
    // Leaves by exception, so the caller does not go on to close or reopen.
    Abort();
}

QString ObservacaoComplemento(double previsto, double realizado, const QString& tipoVeiculo,
                              const QString& kmPrevisto, const QString& kmRealizado,
                              const QString& justificativa) {
    // The amounts are in reais, not centavos. The carriage return puts the person's justification
    // on a line of its own after the generated text.
    return u"Divergência entre Frete Previsto R$ "_s + FormatFloat(kFormatoValor, previsto) +
           u" e CTe Lançado R$ "_s + FormatFloat(kFormatoValor, realizado) + u". Tipo Veículo: "_s +
           tipoVeiculo + u". "_s + u" Distância Prevista: "_s + kmPrevisto +
           u" Km / Distância Realizada: "_s + kmRealizado + u" Km."_s + QChar(13) + justificativa;
}

FechamentoFreteRomaneioLogic::FechamentoFreteRomaneioLogic(FechamentoFreteVendasDetalheLogic& janela,
                                                           CteRomaneioLogic& cte)
    : Qr_TotalDespesa(u"Qr_TotalDespesa"_s), Qr_TipoDespesa(u"Qr_TipoDespesa"_s), janela_(janela), cte_(cte) {
    Qr_TotalDespesa.SetDatabaseName(QString(kDataBase));
    Qr_TotalDespesa.SQL().SetText(sql::kTotalDespesa);
    // The number is read from the window at each opening, not when this object is built, so a
    // Close and Open always totals the window's current control row.
    Qr_TotalDespesa.BeforeOpen = [this](TDataSet&) {
        Qr_TotalDespesa.ParamByName(u"SEQUENCIAL_CONTROLE"_s).SetAsFloat(janela_.Controle);
    };
    Qr_TipoDespesa.SetDatabaseName(QString(kDataBase));
    Qr_TipoDespesa.SQL().SetText(sql::kTipoDespesa);
}

Variant FechamentoFreteRomaneioLogic::romaneio() const { return janela_.Campo(u"SEQUENCIAL_ROMANEIO"_s); }

void FechamentoFreteRomaneioLogic::FecharFrete() {
    VerificaPermissaoFechamentoFrete();
    // The same permission serves both directions; this flag alone chooses between them.
    if (janela_.p_fechou)
        Reabre();
    else
        Fecha();
}

void FechamentoFreteRomaneioLogic::executaBloco(const QString& texto, const QString& parametro,
                                                const Variant& valor) {
    Consulta bloco(texto);
    bloco.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(romaneio().toDouble());
    // The approval and cancelling blocks take only the romaneio and pass no second name.
    if (!parametro.isEmpty()) bloco.ParamByName(parametro).SetValue(valor);
    bloco.ExecSQL();
}

void FechamentoFreteRomaneioLogic::Fecha() {
    // When the validation is off, no savepoint is set, and the calls on retorno below do nothing.
    const bool valida = janela_.ValidarFretePrevistoRealizado == 1;
    RetornoDaAcao retorno;
    try {
        if (valida) {
            Qr_TotalDespesa.Close();
            Qr_TotalDespesa.Open();
            cte_.Abre(romaneio(), janela_.Campo(u"SEQUENCIAL_TRANSPORTADORA"_s));
            // This check comes before any write, so its Abort has nothing to undo.
            if (cte_.Qr_Item_Lancamento_Cte.FieldByName(u"QTDE_NOTA_ABERTA"_s).AsInteger() > 0) {
                ui::Dialogs::instance().messageDlg(
                    u"Atenção! existe(m) nota(s) Ct-e com situação em aberto!"_s, ui::MsgDlgType::Warning,
                    ui::mbOK);
                Abort();
            }
            // Lets the validation set the savepoint itself, just before its first write and after
            // its questions. The pointer is to a local object, so Esquece clears it on every way
            // out, exceptions included.
            retorno_ = &retorno;
            struct Esquece {
                RetornoDaAcao*& retorno;
                ~Esquece() { retorno = nullptr; }
            } esquece{retorno_};
            ValidaFretePrevistoRealizado();
        }
        // Runs with or without the validation; its success is what makes the closing final.
        executaBloco(sql::kFecharFrete, u"DATA_SAIDA"_s, janela_.Campo(u"DATA_SAIDA"_s));
    } catch (...) {
        // Takes the writes back and then passes on the original error.
        desfaz(retorno);
        throw;
    }
    retorno.Confirma();
    // The freight is closed on the server from here on: the window shows it closed also when the
    // approval fails.
    struct MostraFechado {
        FechamentoFreteRomaneioLogic& logica;
        ~MostraFechado() {
            logica.janela_.p_fechou = true;
            logica.janela_.p_fechado = true;
            // An exception that left a destructor would end the program, so a failure to refresh
            // the window stops here.
            try {
                if (logica.MostraEstado) logica.MostraEstado(true);
            } catch (...) {
                // The approval's failure is the one to report.
            }
        }
    } mostraFechado{*this};
    // Stands outside the try block on purpose of the order: the closing is already confirmed, so a
    // failed approval reaches the caller without undoing it. The window is updated after this
    // line, as the scope ends.
    if (valida) executaBloco(sql::kAprovarLancamento, QString(), Variant());
}

void FechamentoFreteRomaneioLogic::Reabre() {
    // Cleared before asking, so the text of an earlier reopening cannot pass for a new answer. An
    // empty answer, or no handler to ask with, ends the action before any write.
    janela_.Justificativa.clear();
    if (PedeJustificativaReabertura) PedeJustificativaReabertura();
    if (janela_.Justificativa.isEmpty()) Abort();
    const bool valida = janela_.ValidarFretePrevistoRealizado == 1;
    RetornoDaAcao retorno;
    try {
        if (valida) {
            // Read again here because the control number found is the one whose complements are
            // removed below.
            janela_.Q_VerificaLancamento.Close();
            janela_.Q_VerificaLancamento.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(romaneio());
            janela_.Q_VerificaLancamento.Open();
            executaBloco(sql::kCancelarLancamento, QString(), Variant());
            // Set after the cancelling block, so going back covers the removal of the complements
            // and not the cancelling.
            retorno.Marca();
            removeComplementos(janela_.Q_VerificaLancamento.FieldByName(u"SEQUENCIAL_CONTROLE"_s).Value(),
                               sql::kExcluiComplementosAoReabrir);
        }
        executaBloco(sql::kDesfazFechamento, u"JUSTIFICATIVA"_s, Variant::fromString(janela_.Justificativa));
    } catch (...) {
        desfaz(retorno);
        throw;
    }
    retorno.Confirma();
    // Without the validation no complement was removed, and the items on the window are still
    // current.
    if (valida) recarregaItens();
    janela_.p_fechou = false;
    janela_.p_fechado = false;
    if (MostraEstado) MostraEstado(false);
    janela_.EditaRomaneio();
}

// An action that never reached its savepoint changed nothing here, so the window is not read
// again. A failed reading is only logged, leaving the first error as the one the caller gets.
void FechamentoFreteRomaneioLogic::desfaz(RetornoDaAcao& retorno) noexcept {
    if (!retorno.Desfaz()) return;
    // The window shows the control row, the items and the totals as they are again.
    try {
        janela_.AbreVerificaLancamento();
        recarregaItens();
    } catch (const std::exception& e) {
        qWarning().noquote() << "Fechamento de frete: lançamentos não relidos após desfazer a ação:"
                             << e.what();
    }
}

// Compares in centavos. With 1000.00 forecast and 1250.50 in the CTe, the values are 100000 and
// 125050 and the excess is 25050; a CTe equal to or below the forecast returns at once, without a
// complement.
void FechamentoFreteRomaneioLogic::ValidaFretePrevistoRealizado() {
    const long long previsto = centavos(Qr_TotalDespesa.FieldByName(u"VALOR_DESPESA"_s).Value());
    const long long realizado =
        centavos(cte_.Qr_Item_Lancamento_Cte.FieldByName(u"VALOR_TOTAL_CTE"_s).Value());
    if (previsto >= realizado) return;
    const long long excedente = realizado - previsto;
    // The difference is the forecast again, so this is the case of a forecast of zero: the closing
    // is refused instead of the whole CTe becoming a complement.
    if (realizado - excedente == 0) {
        ui::Dialogs::instance().messageDlg(u"Divergência: Frete Previsto R$ "_s +
                                               formataValor(realizado - excedente) + u" e CTe Lançado R$ "_s +
                                               formataValor(realizado),
                                           ui::MsgDlgType::Warning, ui::mbOK);
        Abort();
    }
    janela_.V_JustificativaFreteRealizado.clear();
    if (PedeJustificativaFreteRealizado) PedeJustificativaFreteRealizado();
    // Last way out before the writes; up to here the person can give up and leave the database as
    // it was.
    if (janela_.V_JustificativaFreteRealizado.isEmpty()) Abort();

    // Must come before the control row is inserted or the old complements are removed, so that
    // both can be undone.
    if (retorno_) retorno_->Marca();
    janela_.Q_VerificaLancamento.Close();
    janela_.Q_VerificaLancamento.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(romaneio());
    janela_.Q_VerificaLancamento.Open();
    if (janela_.Q_VerificaLancamento.IsEmpty()) {
        janela_.InsereLancamentoDespesa();
        // The complement goes under the row just written.
        janela_.AbreVerificaLancamento();
    } else {
        // An existing control row may hold the complement of an earlier closing; removing it keeps
        // a second one from being added on top.
        removeComplementos(janela_.Q_VerificaLancamento.FieldByName(u"SEQUENCIAL_CONTROLE"_s).Value(),
                           sql::kExcluiComplementosAoFechar);
    }

    const Variant tipo = janela_.Qr_Parametros.FieldByName(u"tipo_despesa_complemento"_s).Value();
    ajustaAprovacaoDoComplemento(tipo,
                                 janela_.Qr_Parametros.FieldByName(u"aprovar_frete_divergente"_s).Value());

    const TQuery& preco = janela_.Painel.Q_TabelaPreco;
    // The price table may be closed or without a row; the note is then written with no vehicle
    // type.
    const QString tipoVeiculo =
        preco.Active() && !preco.IsEmpty() ? preco.FieldByName(u"DESCRICAO_FROTA"_s).AsString() : QString();
    const QString observacao = ObservacaoComplemento(
        reais(previsto), reais(realizado), tipoVeiculo,
        janela_.Romaneio().FieldByName(u"KM_TOTAL_VIAGEM_ROTEIRIZACAO"_s).AsString(),
        janela_.Romaneio().FieldByName(u"KM_FINAL"_s).AsString(), janela_.V_JustificativaFreteRealizado);
    insereComplemento(excedente, observacao);
    recarregaItens();
}

// The caller chooses the statement, and each one passed here must have the control and company
// parameters.
void FechamentoFreteRomaneioLogic::removeComplementos(const Variant& controle, const QString& texto) {
    Consulta remove(texto);
    remove.ParamByName(u"SEQUENCIAL_CONTROLE"_s).SetValue(controle);
    remove.ParamByName(u"CODIGO_EMPRESA"_s).SetValue(janela_.Campo(u"CODIGO_EMPRESA"_s));
    remove.ExecSQL();
}

// Brings the approval flag of the complement's expense type into line with the company parameter,
// and writes only when they differ: a type with 0 and a parameter of 1 leads to an update. A null
// parameter is compared as 0. The flag belongs to the type, not to the item about to be inserted.
void FechamentoFreteRomaneioLogic::ajustaAprovacaoDoComplemento(const Variant& tipo, const Variant& aprovar) {
    Qr_TipoDespesa.Close();
    Qr_TipoDespesa.ParamByName(u"SEQUENCIAL_TIPO_DESPESA"_s).SetValue(tipo);
    Qr_TipoDespesa.Open();
    const int exigida = aprovar.isClear() ? 0 : aprovar.toInt();
    if (Qr_TipoDespesa.FieldByName(u"NECESSITA_APROVACAO"_s).AsInteger() == exigida) return;
    Consulta atualiza(sql::kAprovacaoTipoDespesa);
    atualiza.ParamByName(u"NECESSITA_APROVACAO"_s).SetValue(aprovar);
    atualiza.ParamByName(u"SEQUENCIAL_TIPO_DESPESA"_s).SetValue(tipo);
    atualiza.ExecSQL();
    janela_.EditaRomaneio();
}

// Qr_TotalDespesa must still be open from Fecha, since the complement takes its group from there.
void FechamentoFreteRomaneioLogic::insereComplemento(long long excedente, const QString& observacao) {
    Consulta insere(sql::kInsereComplemento);
    insere.ParamByName(u"SEQUENCIAL_CONTROLE"_s).SetAsFloat(janela_.Controle);
    insere.ParamByName(u"SEQUENCIAL_TIPO_DESPESA"_s)
        .SetValue(janela_.Qr_Parametros.FieldByName(u"tipo_despesa_complemento"_s).Value());
    insere.ParamByName(u"CODIGO_FORNECEDOR"_s).SetValue(janela_.Campo(u"SEQUENCIAL_TRANSPORTADORA"_s));
    insere.ParamByName(u"DATA_OCORRENCIA"_s).SetAsDate(Clock::today());
    insere.ParamByName(u"QUANTIDADE"_s).SetAsInteger(1);
    // With a quantity of 1 the item's value and its unit value are the same: an excess of 25050
    // centavos goes into both as 250.50.
    insere.ParamByName(u"VALOR_DESPESA"_s).SetAsFloat(reais(excedente));
    insere.ParamByName(u"ID_GRUPO_DESPESA"_s)
        .SetValue(Qr_TotalDespesa.FieldByName(u"ID_GRUPO_DESPESA"_s).Value());
    insere.ParamByName(u"VALOR_UNITARIO"_s).SetAsFloat(reais(excedente));
    insere.ParamByName(u"OBSERVACAO"_s).SetAsString(observacao);
    insere.ParamByName(u"ORIGEM"_s).SetAsString(u"A"_s);
    insere.ParamByName(u"COMPLEMENTO_CTE"_s).SetAsInteger(1);
    insere.ExecSQL();
}

// Used after complements are written, removed or restored, so that the item list and the totals
// agree with the database.
void FechamentoFreteRomaneioLogic::recarregaItens() {
    janela_.Lancamentos.AbreItens();
    janela_.Lancamentos.AbreValores();
}

}  // namespace zeldu::freight
