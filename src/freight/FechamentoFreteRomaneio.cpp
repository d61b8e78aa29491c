#include "freight/FechamentoFreteRomaneio.h"

#include <cmath>

#include "common/U_ZELDU.h"
#include "freight/Consulta.h"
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

const QString kExcluiComplementos =
    u"DELETE ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I WHERE I.SEQUENCIAL_CONTROLE = :SEQUENCIAL_CONTROLE AND I.ORIGEM = "
    u"'A' AND EXISTS (SELECT 1 FROM ZELDU_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND "
    u"P.TIPO_DESPESA_COMPLEMENTO = I.SEQUENCIAL_TIPO_DESPESA)"_s;

// Money as whole centavos, so the comparisons of the rule are exact.
long long centavos(const Variant& valor) { return valor.isClear() ? 0 : std::llround(valor.toDouble() * 100.0); }
double reais(long long valor) { return double(valor) / 100.0; }
QString formataValor(long long valor) { return FormatFloat(kFormatoValor, reais(valor)); }

}  // namespace

// Writes of one action that the server block ending it commits. They run in a transaction of their
// own, so that when the block fails nothing of the action stays pending on the shared connection for
// a later block to commit. A transaction already in progress (the host's) is left to its owner.
class EscritasDaAcao {
  public:
    void Inicia() {
        database_ = &TSession::Default().DatabaseByName(QString(kDataBase));
        if (database_->InTransaction()) return;
        database_->StartTransaction();
        propria_ = true;
    }
    // After the block committed: ends the transaction the block left open.
    void Confirma() {
        if (propria_ && database_->InTransaction()) database_->Commit();
        propria_ = false;
    }
    ~EscritasDaAcao() {
        if (!propria_) return;
        try {
            if (database_->InTransaction()) database_->Rollback();
        } catch (...) {
            // The failure that ended the action is the one to report.
        }
    }

  private:
    TDatabase* database_ = nullptr;
    bool propria_ = false;
};

void VerificaPermissaoFechamentoFrete() {
    Consulta q(u"SELECT PERMITE_FECHAMENTO_FRETE_VENDA FROM ZELDU_RH.FUNCIONARIO\n WHERE USERNAME = USER"_s);
    q.Open();
    if (!q.IsEmpty() && q.Fields().front()->AsInteger() != 0) return;
    ui::Dialogs::instance().messageDlg(u"Usuário não possui permissão para fechar ou desfazer o frete !"_s,
                                       ui::MsgDlgType::Information, ui::mbOK);
    Abort();
}

QString ObservacaoComplemento(double previsto, double realizado, const QString& tipoVeiculo, const QString& kmPrevisto,
                              const QString& kmRealizado, const QString& justificativa) {
    return u"Divergência entre Frete Previsto R$ "_s + FormatFloat(kFormatoValor, previsto) +
           u" e CTe Lançado R$ "_s + FormatFloat(kFormatoValor, realizado) + u". Tipo Veículo: "_s +
           tipoVeiculo + u". "_s + u" Distância Prevista: "_s + kmPrevisto + u" Km / Distância Realizada: "_s +
           kmRealizado + u" Km."_s + QChar(13) + justificativa;
}

FechamentoFreteRomaneioLogic::FechamentoFreteRomaneioLogic(FechamentoFreteVendasDetalheLogic& janela,
                                                           CteRomaneioLogic& cte)
    : Qr_TotalDespesa(u"Qr_TotalDespesa"_s), Qr_TipoDespesa(u"Qr_TipoDespesa"_s), janela_(janela), cte_(cte) {
    Qr_TotalDespesa.SetDatabaseName(QString(kDataBase));
    Qr_TotalDespesa.SQL().SetText(
        u"SELECT SUM(T.VALOR_DESPESA)OVER() VALOR_DESPESA, T.ID_GRUPO_DESPESA FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA T "
        u"WHERE T.ORIGEM = 'A' AND T.SEQUENCIAL_CONTROLE = :SEQUENCIAL_CONTROLE"_s);
    Qr_TotalDespesa.BeforeOpen = [this](TDataSet&) {
        Qr_TotalDespesa.ParamByName(u"SEQUENCIAL_CONTROLE"_s).SetAsFloat(janela_.Controle);
    };
    Qr_TipoDespesa.SetDatabaseName(QString(kDataBase));
    Qr_TipoDespesa.SQL().SetText(
        u"SELECT SEQUENCIAL_TIPO_DESPESA , CODIGO_MATERIAL , CODIGO_DESPESA , ID_GRUPO_DESPESA , DESCRICAO , "
        u"NECESSITA_APROVACAO FROM ZELDU_FRO.TIPO_DESPESA TD WHERE SEQUENCIAL_TIPO_DESPESA = :SEQUENCIAL_TIPO_DESPESA"_s);
}

Variant FechamentoFreteRomaneioLogic::romaneio() const { return janela_.Campo(u"SEQUENCIAL_ROMANEIO"_s); }

void FechamentoFreteRomaneioLogic::FecharFrete() {
    VerificaPermissaoFechamentoFrete();
    if (janela_.p_fechou)
        Reabre();
    else
        Fecha();
}

void FechamentoFreteRomaneioLogic::executaBloco(const QString& texto, const QString& parametro, const Variant& valor) {
    Consulta bloco(texto);
    bloco.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(romaneio().toDouble());
    if (!parametro.isEmpty()) bloco.ParamByName(parametro).SetValue(valor);
    bloco.ExecSQL();
}

void FechamentoFreteRomaneioLogic::Fecha() {
    const bool valida = janela_.ValidarFretePrevistoRealizado == 1;
    EscritasDaAcao escritas;
    if (valida) {
        Qr_TotalDespesa.Close();
        Qr_TotalDespesa.Open();
        cte_.Abre(romaneio(), janela_.Campo(u"SEQUENCIAL_TRANSPORTADORA"_s));
        if (cte_.Qr_Item_Lancamento_Cte.FieldByName(u"QTDE_NOTA_ABERTA"_s).AsInteger() > 0) {
            ui::Dialogs::instance().messageDlg(u"Atenção! existe(m) nota(s) Ct-e com situação em aberto!"_s,
                                               ui::MsgDlgType::Warning, ui::mbOK);
            Abort();
        }
        escritas_ = &escritas;
        struct Esquece {
            EscritasDaAcao*& escritas;
            ~Esquece() { escritas = nullptr; }
        } esquece{escritas_};
        ValidaFretePrevistoRealizado();
    }
    executaBloco(u"BEGIN\n  ZELDU_VEN.PKG_ROMANEIO.FECHAR_FRETE(:SEQUENCIAL_ROMANEIO, NULL, :DATA_SAIDA);\n  COMMIT;\nEND;"_s,
                 u"DATA_SAIDA"_s, janela_.Campo(u"DATA_SAIDA"_s));
    escritas.Confirma();
    // The freight is closed on the server from here on: the window shows it closed also when the
    // approval fails.
    struct MostraFechado {
        FechamentoFreteRomaneioLogic& logica;
        ~MostraFechado() {
            logica.janela_.p_fechou = true;
            logica.janela_.p_fechado = true;
            try {
                if (logica.MostraEstado) logica.MostraEstado(true);
            } catch (...) {
                // The approval's failure is the one to report.
            }
        }
    } mostraFechado{*this};
    if (valida)
        executaBloco(u"BEGIN\n  ZELDU_VEN.PKG_ROMANEIO.APROVAR_LANCAMENTO(:SEQUENCIAL_ROMANEIO);\n  COMMIT;\nEND;"_s,
                     QString(), Variant());
}

void FechamentoFreteRomaneioLogic::Reabre() {
    janela_.Justificativa.clear();
    if (PedeJustificativaReabertura) PedeJustificativaReabertura();
    if (janela_.Justificativa.isEmpty()) Abort();
    const bool valida = janela_.ValidarFretePrevistoRealizado == 1;
    EscritasDaAcao escritas;
    if (valida) {
        janela_.Q_VerificaLancamento.Close();
        janela_.Q_VerificaLancamento.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(romaneio());
        janela_.Q_VerificaLancamento.Open();
        executaBloco(u"BEGIN\n  ZELDU_VEN.PKG_ROMANEIO.CANCELAR_LANCAMENTO(:SEQUENCIAL_ROMANEIO);\n  COMMIT;\nEND;"_s,
                     QString(), Variant());
        escritas.Inicia();
        removeComplementos(janela_.Q_VerificaLancamento.FieldByName(u"SEQUENCIAL_CONTROLE"_s).Value());
    }
    executaBloco(
        u"BEGIN\n  ZELDU_VEN.PKG_ROMANEIO.DESFAZ_FECHAMENTO_FRETE(:SEQUENCIAL_ROMANEIO, NULL, :JUSTIFICATIVA);\n  "
        u"COMMIT;\nEND;"_s,
        u"JUSTIFICATIVA"_s, Variant::fromString(janela_.Justificativa));
    escritas.Confirma();
    if (valida) recarregaItens();
    janela_.p_fechou = false;
    janela_.p_fechado = false;
    if (MostraEstado) MostraEstado(false);
    janela_.EditaRomaneio();
}

void FechamentoFreteRomaneioLogic::ValidaFretePrevistoRealizado() {
    const long long previsto = centavos(Qr_TotalDespesa.FieldByName(u"VALOR_DESPESA"_s).Value());
    const long long realizado = centavos(cte_.Qr_Item_Lancamento_Cte.FieldByName(u"VALOR_TOTAL_CTE"_s).Value());
    if (previsto >= realizado) return;
    const long long excedente = realizado - previsto;
    if (realizado - excedente == 0) {
        ui::Dialogs::instance().messageDlg(u"Divergência: Frete Previsto R$ "_s + formataValor(realizado - excedente) +
                                               u" e CTe Lançado R$ "_s + formataValor(realizado),
                                           ui::MsgDlgType::Warning, ui::mbOK);
        Abort();
    }
    janela_.V_JustificativaFreteRealizado.clear();
    if (PedeJustificativaFreteRealizado) PedeJustificativaFreteRealizado();
    if (janela_.V_JustificativaFreteRealizado.isEmpty()) Abort();

    if (escritas_) escritas_->Inicia();
    janela_.Q_VerificaLancamento.Close();
    janela_.Q_VerificaLancamento.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(romaneio());
    janela_.Q_VerificaLancamento.Open();
    if (janela_.Q_VerificaLancamento.IsEmpty()) {
        janela_.InsereLancamentoDespesa();
        // The complement goes under the row just written.
        janela_.AbreVerificaLancamento();
    } else {
        removeComplementos(janela_.Q_VerificaLancamento.FieldByName(u"SEQUENCIAL_CONTROLE"_s).Value());
    }

    const Variant tipo = janela_.Qr_Parametros.FieldByName(u"tipo_despesa_complemento"_s).Value();
    ajustaAprovacaoDoComplemento(tipo, janela_.Qr_Parametros.FieldByName(u"aprovar_frete_divergente"_s).Value());

    const TQuery& preco = janela_.Painel.Q_TabelaPreco;
    const QString tipoVeiculo =
        preco.Active() && !preco.IsEmpty() ? preco.FieldByName(u"DESCRICAO_FROTA"_s).AsString() : QString();
    const QString observacao =
        ObservacaoComplemento(reais(previsto), reais(realizado), tipoVeiculo,
                              janela_.Romaneio().FieldByName(u"KM_TOTAL_VIAGEM_ROTEIRIZACAO"_s).AsString(),
                              janela_.Romaneio().FieldByName(u"KM_FINAL"_s).AsString(),
                              janela_.V_JustificativaFreteRealizado);
    insereComplemento(excedente, observacao);
    recarregaItens();
}

void FechamentoFreteRomaneioLogic::removeComplementos(const Variant& controle) {
    Consulta remove(kExcluiComplementos);
    remove.ParamByName(u"SEQUENCIAL_CONTROLE"_s).SetValue(controle);
    remove.ParamByName(u"CODIGO_EMPRESA"_s).SetValue(janela_.Campo(u"CODIGO_EMPRESA"_s));
    remove.ExecSQL();
}

void FechamentoFreteRomaneioLogic::ajustaAprovacaoDoComplemento(const Variant& tipo, const Variant& aprovar) {
    Qr_TipoDespesa.Close();
    Qr_TipoDespesa.ParamByName(u"SEQUENCIAL_TIPO_DESPESA"_s).SetValue(tipo);
    Qr_TipoDespesa.Open();
    const int exigida = aprovar.isClear() ? 0 : aprovar.toInt();
    if (Qr_TipoDespesa.FieldByName(u"NECESSITA_APROVACAO"_s).AsInteger() == exigida) return;
    Consulta atualiza(
        u"UPDATE ZELDU_FRO.TIPO_DESPESA TD SET NECESSITA_APROVACAO = :NECESSITA_APROVACAO WHERE "
        u"SEQUENCIAL_TIPO_DESPESA = :SEQUENCIAL_TIPO_DESPESA"_s);
    atualiza.ParamByName(u"NECESSITA_APROVACAO"_s).SetValue(aprovar);
    atualiza.ParamByName(u"SEQUENCIAL_TIPO_DESPESA"_s).SetValue(tipo);
    atualiza.ExecSQL();
    janela_.EditaRomaneio();
}

void FechamentoFreteRomaneioLogic::insereComplemento(long long excedente, const QString& observacao) {
    Consulta insere(
        u"INSERT INTO ZELDU_FRO.ITEM_LANCAMENTO_DESPESA (SEQUENCIAL_ITEM_LANCAMENTO, SEQUENCIAL_CONTROLE, "
        u"SEQUENCIAL_TIPO_DESPESA, CODIGO_FORNECEDOR, DATA_OCORRENCIA, QUANTIDADE, VALOR_DESPESA, ID_GRUPO_DESPESA, "
        u"VALOR_UNITARIO, OBSERVACAO, ORIGEM, COMPLEMENTO_CTE ) VALUES "
        u"(ZELDU_FRO.SQ_ITEM_LANCAMENTO_DESPESA.NEXTVAL, :SEQUENCIAL_CONTROLE, :SEQUENCIAL_TIPO_DESPESA, "
        u":CODIGO_FORNECEDOR, :DATA_OCORRENCIA, :QUANTIDADE, :VALOR_DESPESA, :ID_GRUPO_DESPESA, :VALOR_UNITARIO, "
        u":OBSERVACAO, :ORIGEM, :COMPLEMENTO_CTE )"_s);
    insere.ParamByName(u"SEQUENCIAL_CONTROLE"_s).SetAsFloat(janela_.Controle);
    insere.ParamByName(u"SEQUENCIAL_TIPO_DESPESA"_s)
        .SetValue(janela_.Qr_Parametros.FieldByName(u"tipo_despesa_complemento"_s).Value());
    insere.ParamByName(u"CODIGO_FORNECEDOR"_s).SetValue(janela_.Campo(u"SEQUENCIAL_TRANSPORTADORA"_s));
    insere.ParamByName(u"DATA_OCORRENCIA"_s).SetAsDate(Clock::today());
    insere.ParamByName(u"QUANTIDADE"_s).SetAsInteger(1);
    insere.ParamByName(u"VALOR_DESPESA"_s).SetAsFloat(reais(excedente));
    insere.ParamByName(u"ID_GRUPO_DESPESA"_s).SetValue(Qr_TotalDespesa.FieldByName(u"ID_GRUPO_DESPESA"_s).Value());
    insere.ParamByName(u"VALOR_UNITARIO"_s).SetAsFloat(reais(excedente));
    insere.ParamByName(u"OBSERVACAO"_s).SetAsString(observacao);
    insere.ParamByName(u"ORIGEM"_s).SetAsString(u"A"_s);
    insere.ParamByName(u"COMPLEMENTO_CTE"_s).SetAsInteger(1);
    insere.ExecSQL();
}

void FechamentoFreteRomaneioLogic::recarregaItens() {
    janela_.Lancamentos.AbreItens();
    janela_.Lancamentos.AbreValores();
}

}  // namespace zeldu::freight
