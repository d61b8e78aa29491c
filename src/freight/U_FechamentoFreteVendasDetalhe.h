#pragma once
// The romaneio closing window, "Detalhe do Fechamento de Frete de Vendas": one romaneio of the list is
// completed (vehicle, driver, kilometres, times, voucher, commitment-term file), its freight
// calculated, its expense items kept and its CT-e documents linked. It has no query of its own for the
// romaneio: its header controls show the list's current row through the list's data source, and the
// list query is its main table, so saving means posting the list's row. What it decides lives in
// FechamentoFreteVendasDetalheLogic; this class holds the widgets. The list window creates one
// instance and reuses it for every romaneio (MostraRomaneio).
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "common/forms/C_DetailGrid5.h"
#include "freight/FechamentoFreteRomaneio.h"
#include "freight/FechamentoFreteVendasDetalheLogic.h"
#include "freight/TermoCompromisso.h"
#include "freight/VinculoCte.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataSource.h"

class QFrame;
class QGroupBox;

namespace zeldu::freight {

class TF_FechamentoFreteDetalhesJustificativaVendas;
class TF_FechamentoFreteVendas;
class TF_FechamentoFreteVendasDetalheItem;

inline constexpr auto kCaptionFechar = QLatin1StringView("&Fechar");
inline constexpr auto kCaptionReabrir = QLatin1StringView("&Reabrir");

class TF_FechamentoFreteVendasDetalhe : public forms::TF_DetailGrid5, public FechamentoFreteVendasDetalheLogic {
    Q_OBJECT
  public:
    // lista: the list window whose data source and list query the window works on.
    explicit TF_FechamentoFreteVendasDetalhe(TF_FechamentoFreteVendas& lista);
    ~TF_FechamentoFreteVendasDetalhe() override;

    TermoCompromissoLogic Termo{*this};
    CteRomaneioLogic Cte;
    // Closing and reopening the freight ("&Fechar" / "&Reabrir").
    FechamentoFreteRomaneioLogic Fechamento{*this, Cte};
    ui::TDataSource DS_Item_Lancamento_Despesa{&Lancamentos.Q_Item_Lancamento_Despesa};
    ui::TDataSource DS_Valores{&Lancamentos.Q_Valores};
    ui::TDataSource DS_TabelaPreco{&Painel.Q_TabelaPreco};
    ui::TDataSource DS_Item_Lancamento_Cte{&Cte.Qr_Item_Lancamento_Cte};

    // Toolbar and menu.
    QToolButton *b_Calcular, *b_FecharFrete;
    QAction *Calcular1, *FecharFrete1;

    // Header.
    ui::TDBText *DBText2, *DBText3, *DBText4, *txtSetorEntrega, *DBText6, *txtPlaca, *DBText7, *DBText5, *DBText8;
    ui::TDBText *DBT_Peso_Romaneio, *DBText1;
    ui::TDBEdit *edtSetorEntrega, *DBEdit1, *DBEdit2, *DBEdit6, *DBEdit3, *DBEdit4, *DBEdit5;
    QToolButton *b_setor_entrega, *b_veiculo, *b_motorista;
    ui::TcxDBTimeEdit *AdrockDBDateTimeEdit3, *AdrockDBDateTimeEdit4;
    ui::TcxDBDateEdit* DBDateEdit3;
    QLabel* txtArquivo;
    QToolButton *btnAdicionaArquivo, *btnExcluiArquivo;
    ui::TDBMemo* DBMemo1;

    // Price panel and the totals by approval situation.
    QFrame* pnTabela;
    QGroupBox* gbTabelaFrete;
    ui::TDBText *DBT_DescricaoTabela, *DBT_DescricaoFrota, *DBT_DescricaoTipoValor, *DBText25;
    QLabel* L_PorKm;
    ui::TDBText *DBT_CapacidadeCarga, *DBT_CapacidadeKg;
    QLabel *Lbl_DistanciaKmViagem, *Lbl_DistanciaKm, *Lbl_DistanciaRS, *Lbl_DistanciaPorKM;
    ui::TDBText *DBText28, *DBText29;
    QFrame* pnBonusKm;
    QWidget* gbSituacaoLancamentos;

    // Tabs.
    QTabWidget* PageControl1;
    QWidget *TbS_Lancamento, *TbS_Cte;
    ui::TDBGrid* DBGrid2;
    QToolButton *b_adiciona, *b_exclui, *b_modifica;
    ui::TcxGrid* Grd_Cte;
    QToolButton *SpB_AdicionarCTE, *SpB_RemoverCTE;

    // Opens the window on the list's current romaneio as the list does: pending (every control usable,
    // "&Fechar") or closed (everything locked but the exit and "&Reabrir").
    void MostraRomaneio(bool fechado);
    // Enables or locks the whole window as HabilitaControles does, the time edits and the file link
    // included (a closed romaneio takes no change through them either).
    void HabilitaJanela(bool habilita);

    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::TCloseAction& action) override;
    void FormDestroy();

    void b_CalcularClick();
    void b_veiculoClick();
    void b_motoristaClick();
    void b_setor_entregaClick();
    void DBEdit1Exit();
    void DBEdit2Exit();
    void edtSetorEntregaExit();
    void DBEdit3Exit();
    void DBEdit4Exit();
    void btnAdicionaArquivoClick();
    void btnExcluiArquivoClick();
    void txtArquivoClick();
    void PageControl1Change();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void SpB_AdicionarCTEClick();
    void SpB_RemoverCTEClick();
    void AtualizaRemoverCte();
    void RemoveVinculoCte();

    // The expense-item editor, created with the window and used for every item.
    TF_FechamentoFreteVendasDetalheItem* F_FechamentoFreteVendasDetalheItem = nullptr;
    // The reopening justification window, created with the window; the trip window uses it too.
    TF_FechamentoFreteDetalhesJustificativaVendas* F_FechamentoFreteDetalhesJustificativaVendas = nullptr;

  protected:
    // "&Fechar" / "&Reabrir" (b_FecharFrete and FecharFrete1): closing or reopening the romaneio's
    // freight.
    virtual void b_FecharFreteClick();
    // The realised-freight justification window: created for one showing, released afterwards.
    virtual void MostraJustificativaFreteRealizado();
    // The CT-e link window for the romaneio: shown modally, released afterwards.
    virtual void MostraVinculoCte();
    // The global search dialog; Null when the person cancels.
    virtual Variant Pesquisa(const QString& sql);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void montaCabecalho(QWidget* painel);
    void montaPainelPreco(QWidget* painel);
    void montaLancamentos();
    void montaCte();
    void montaMenu();
    void montaFechamento();
    // After a closing (true) or a reopening: captions, and the window locked or usable.
    void mostraEstadoFrete(bool fechado);
    void aplicaPainelPreco();
    void mostraCapacidadeFrota(bool frota);
    void atualizaRotuloArquivo();
    void reabreCte();
    // A picker's chosen value goes into the row's field; the edit's exit handler then runs.
    void escolhe(ui::TDBEdit* edit, const QString& campo, const QString& sql, void (TF_FechamentoFreteVendasDetalhe::*saida)());
    void defineCampo(const QString& campo, const Variant& valor);
    bool romaneioEmEdicao() const;
    // The item editor on the item query for a manual item that may be typed or only shown; its
    // controls are enabled first when habilita is set.
    TF_FechamentoFreteVendasDetalheItem& editorItem(bool manual, bool habilita);

    TF_FechamentoFreteVendas& lista_;
};

}  // namespace zeldu::freight
