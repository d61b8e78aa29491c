#pragma once
// What the romaneio closing window decides, without a widget: the romaneio is the list's current row
// (the list query is the record editor's main table), its expense-control row, the counts of orders
// and invoices taken when the window opens, the company's parameters, the price panel, the expense
// items and their totals, and the freight calculation through the server.
#include <QString>
#include <functional>

#include "freight/LancamentosRomaneio.h"
#include "freight/PainelPreco.h"
#include "platform/db/TQuery.h"

namespace zeldu::forms {
class RecordEditorLogic;
}

namespace zeldu::freight {

class FechamentoFreteVendasDetalheLogic {
  public:
    // editor: the window's record editor, whose MainTable the list sets to its list query.
    explicit FechamentoFreteVendasDetalheLogic(forms::RecordEditorLogic& editor);
    virtual ~FechamentoFreteVendasDetalheLogic() = default;

    bool p_fechado = false;
    bool p_fechou = false;
    double Categoria_Lanc_Despesa = 0;
    double Categoria_Viagem = 0;
    int nNotas_Impressas = 0;
    int nPedidos = 0;
    QString Justificativa;
    int ValidarFretePrevistoRealizado = 0;
    QString V_JustificativaFreteRealizado;

    TQuery Q_VerificaLancamento;
    TQuery Qr_Parametros;
    LancamentosRomaneioLogic Lancamentos;
    PainelPrecoLogic Painel;
    double& Controle = Lancamentos.Controle;

    // The four buttons the control row enables (b_adiciona, b_modifica, b_exclui, b_FecharFrete).
    std::function<void(bool)> HabilitaBotoesLancamento;
    // The calculation puts the focus on the vehicle edit when the romaneio has none.
    std::function<void()> FocaVeiculo;

    // The romaneio row (the list's current row).
    TQuery& Romaneio() const;
    Variant Campo(const QString& nome) const;

    // Counts the orders with something to invoice and the authorised invoices of the romaneio and of
    // the romaneios whose master it is, into nPedidos and nNotas_Impressas (0 and 0 without a row).
    void ContaPedidosNotas();
    // Re-opens the expense-control query (its after-open rule sets Controle and the buttons).
    void AbreVerificaLancamento();
    void AbreParametros();

    // "&Calcular": the checks on the counts taken at opening, the question when the same plate had
    // a freight closed today on another romaneio, then CalculaFreteRomaneio.
    void Calcular();
    // Saves the row, writes or refreshes the expense-control row, removes the automatic items of an
    // earlier calculation but the toll's, runs the server's calculation and reloads; the reload runs
    // also when the server fails, whose error then propagates.
    void CalculaFreteRomaneio();
    // Writes the romaneio's expense-control row (vehicle and its owner, dates, driver, deliveries,
    // kilometres, Categoria_Viagem). A vehicle whose owner is null cannot be converted: an error and
    // no row.
    void InsereLancamentoDespesa();
    // Puts the romaneio row into edit state unless it is in edit or insert already.
    void EditaRomaneio();

  protected:
    // The list query was re-opened on the romaneio; the row is in edit again.
    void RecarregaRomaneio(const Variant& romaneio);
    // A kilometre reading of the row, null read as 0.
    Variant KmOuZero(const QString& nome) const;
    forms::RecordEditorLogic& editor_;
};

}  // namespace zeldu::freight
