#pragma once
// What the freight-closing list decides, without a widget: the companies the user may see, the list of
// romaneios and carrier trips of one company and period (the one dataset both closing windows edit),
// its update statements, the defaults of a new trip and the checks before a row is saved, the send
// marks, the closing history of the current row and the clause-table keys of the freight statements.
// TF_FechamentoFreteVendas derives from it, so the closing windows find these members on the list
// window; a test drives them without a QApplication.
#include <QDate>
#include <QString>
#include <functional>

#include "platform/core/TsiLangDispatcher.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"

namespace zeldu::forms {
class RecordEditorLogic;
}

namespace zeldu::freight {

// The filters of a search as the window's controls hold them.
struct FiltroFechamento {
    QDate DataInicial, DataFinal;
    QString Transportadora;  // the carrier edit's text; 0 (or no number) means every carrier
    bool Pendentes = true;
    bool Fechados = false;
};

// The carrier filter after its edit was left: the code it keeps and the name shown beside it.
struct FiltroTransportadora {
    QString Codigo;
    QString Nome;
};

// The clause-table keys the freight statements read: the carriers and the romaneios to send.
inline constexpr int kClausulaTransportadoras = 80;
inline constexpr int kClausulaRomaneios = 90;

class FechamentoFreteVendasLogic {
  public:
    FechamentoFreteVendasLogic();
    virtual ~FechamentoFreteVendasLogic();
    FechamentoFreteVendasLogic(const FechamentoFreteVendasLogic&) = delete;
    FechamentoFreteVendasLogic& operator=(const FechamentoFreteVendasLogic&) = delete;

    // The window's texts in the three languages (messages, captions and the grid's titles).
    TsiLang siLang_F_FechamentoFreteVendas;

    TQuery Q_Empresa;
    // Cached updates: a closing window saves its row through UpdateSQL_Romaneio. The send mark
    // SELECIONADO is never written, so a row whose only change is its mark stays out of every save.
    TQuery Q_Romaneio;
    TUpdateSQL UpdateSQL_Romaneio;
    // Whether the current row has a closing history.
    TQuery Q_HistoricoFechamento;

    // Runs when a trip's category fails the check before saving, after the message (the trip closing
    // window puts the focus on its category edit).
    std::function<void()> FocaCategoriaViagem;

    // Re-opens the companies; the first company the user may see is the selected one.
    void AbreEmpresas();
    // Makes the given company the selected one when it is among them.
    void SelecionaEmpresa(const Variant& empresa);
    // Both, one after the other.
    void AbreEmpresas(const Variant& empresa);
    // CODIGO_EMPRESA of the selected company (Q_Empresa's current row); Null when there is none.
    Variant EmpresaSelecionada() const;

    // Runs the search. With neither state checked the state of the previous search applies again.
    void Localiza(const FiltroFechamento& filtro);
    bool TemLinhas() const;
    // The current row is a trip (it has no romaneio number).
    bool LinhaEhViagem() const;
    bool LinhaFechada() const;
    // Only a pending trip may be deleted.
    bool PodeExcluir() const;
    // Re-opens the closing history of the current row; true when it has an entry.
    bool AbreHistorico();
    // Binds a closing-history query (this window's or the history window's) to the current row: its
    // romaneio and its trip, a null one as 0.
    void ParametrosDoHistorico(TQuery& historico) const;

    // The carrier filter once its edit is left: the name of the typed code, empty when no carrier has
    // it; a failing look-up resets the filter to every carrier.
    FiltroTransportadora SaiTransportadora(const QString& texto) const;

    // Marks the rows to send: 0 clears every mark, 1 marks every row, 2 inverts the marks. The current
    // row stays current; no statement is written.
    void MarcaRomaneios(int modo);

    // The send step: puts the carriers and romaneios of the marked closed rows under the clause-table
    // keys 80 and 90, warns about marked pending rows and runs abreEnvio with the selected company
    // while the keys hold them; the keys are emptied afterwards, whatever happens. Without a marked
    // row: an error message and a silent abort.
    void EnviarFechamento(const std::function<void(const Variant& empresa)>& abreEnvio);

    // Deletes the current trip through the record editor (which asks first and commits). When the
    // database refuses, the trip is back in the list with the marks as they were.
    void ExcluiViagem(forms::RecordEditorLogic& editor);

    // The list query's modify statement for the kind of row a closing window edits.
    void UsaAtualizacaoViagem();
    void UsaAtualizacaoRomaneio();

    // True when the romaneio has at least one outgoing invoice.
    bool VerificaHabilitaDataRetorno(double romaneio) const;

  protected:
    // The list query's handlers; a window overriding one calls it first.
    virtual void Q_RomaneioAfterOpen();
    virtual void Q_RomaneioAfterScroll() {}
    void Q_RomaneioAfterInsert();
    void Q_RomaneioBeforePost();

  private:
    // The row in edit has no written field but the send mark.
    bool soMarcaAlterada() const;
    void verificaCategoria();
    void verificaVeiculo();
    // Marks kept by bookmark, to be put back after the cached changes were undone.
    std::vector<TBookmark> marcadas() const;
    void remarca(const std::vector<TBookmark>& linhas);

    // The romaneio update as the window starts with it, to put back after a trip was edited.
    QString atualizacaoRomaneio_;
};

// The carrier code typed in a filter as a number; 0 when it is not one.
int codigoOuZero(const QString& texto);

}  // namespace zeldu::freight
