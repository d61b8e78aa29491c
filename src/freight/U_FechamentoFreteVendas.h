#pragma once
// The freight-closing list window: romaneios and carrier trips of one company and period, with their
// freight state. From here the person opens a row's closing window, creates or deletes a trip, looks
// at a row's closing history, exports the grid to Excel and sends the freight statements of the
// marked closed rows. What the window decides lives in FechamentoFreteVendasLogic; this class holds
// the widgets and the places where the closing windows and the statement window open.
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <memory>
#include <vector>

#include "common/forms/BaseForms5.h"
#include "common/forms/RecordEditorLogic.h"
#include "freight/FechamentoFreteVendasLogic.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataSource.h"

namespace zeldu::freight {

// The grid's colours as the window's design gives them (BGR values): the focused row's background and
// the background of the "Enviar" column.
inline constexpr unsigned kCorLinhaSelecionadaBGR = 6956042;   // RGB(10, 36, 106)
inline constexpr unsigned kCorColunaEnviarBGR = 13434879;      // RGB(255, 255, 204)
QColor corDeBGR(unsigned bgr);

class TF_FechamentoFreteVendasDetalhe;
class TF_FechamentoFreteVendasDetalheViagem;

class TF_FechamentoFreteVendas : public forms::TF_Consult_Form5, public FechamentoFreteVendasLogic {
    Q_OBJECT
  public:
    explicit TF_FechamentoFreteVendas(QWidget* parent = nullptr);
    ~TF_FechamentoFreteVendas() override;

    ui::TDataSource DS_Empresa{&Q_Empresa};
    // The closing windows bind their data controls to the list's data source.
    ui::TDataSource DS_Romaneio{&Q_Romaneio};

    ui::TDBLookupComboBox* DBLookupComboBox2;
    QDateEdit* AdrockDateTimeEdit1;
    QDateEdit* AdrockDateTimeEdit2;
    QLineEdit* edtTransportadora;
    QToolButton* b_Transportadora;
    QLabel* lbl_Transportadora;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox3;
    ui::TcxGrid* grdRomaneio;
    QToolButton *b_Novo, *b_Exclui, *B_Historico, *B_EnviarFechamento, *btnExportaExcel;
    QToolButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
    QAction *Novo1, *Detalhes1, *Localiza1, *Exclui1, *Historico1, *EnviarFechamento1;

    // Trips are deleted through the record editor, with its question, rights and transaction.
    forms::RecordEditorLogic EditorViagem;
    // The romaneio closing window, created with the list and reused for every romaneio.
    std::unique_ptr<TF_FechamentoFreteVendasDetalhe> F_FechamentoFreteVendasDetalhe;
    std::unique_ptr<TF_FechamentoFreteVendasDetalheViagem> F_FechamentoFreteVendasDetalheViagem;

    void FormShow() override;
    // "&Novo": a new trip.
    void B_LocalizaClick() override;
    // "&Localiza": the search.
    void b_NovoClick();
    void b_detalheClick();
    void b_ExcluiClick();
    void B_HistoricoClick();
    void B_EnviarFechamentoClick();
    void btnExportaExcelClick();
    void b_TransportadoraClick();
    void edtTransportadoraExit();

    // Where the closing windows and the statement window open. The trip closing window
    // (TF_FechamentoFreteVendasDetalheViagem) opens for a new trip or for the current trip; the
    // romaneio closing window (TF_FechamentoFreteVendasDetalhe) for the current romaneio; the
    // statement window (TF_FechamentoFreteVendasEnviarEmail) while the clause-table keys 80 and 90
    // hold the carriers and romaneios to send. The list query's modify statement already suits the
    // row's kind. Each raises an error naming its window where the window is not part of the library.
    // The carrier picker is the global search dialog F_PesquisaGlobal5.
    virtual void AbreNovaViagem();
    virtual void AbreDetalheViagem(bool fechada);
    virtual void AbreDetalheRomaneio(bool fechado);
    virtual void AbreEnvioFechamento(const Variant& empresa);
    // The carrier picker: the chosen carrier's code, Null when the person cancels.
    virtual Variant EscolheTransportadora();

  protected:
    void Q_RomaneioAfterOpen() override;
    void Q_RomaneioAfterScroll() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void montaFiltros();
    void montaBotoes();
    void montaGrade();
    FiltroFechamento filtro() const;
    void habilitaPorLinha();
    // Shows or hides the "Aprovado" and "Enviar" columns (left out of the exported file).
    void mostraColunasDeMarcacao(bool visiveis);

    std::vector<ui::TColumn> colunas_;
};

// The list window most recently created by the freight export.
extern TF_FechamentoFreteVendas* F_FechamentoFreteVendas;

}  // namespace zeldu::freight
