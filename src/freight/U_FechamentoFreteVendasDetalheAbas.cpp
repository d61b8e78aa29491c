// The romaneio window's price panel with the totals by approval situation, and its two tabs: the
// expense items ("Lançamentos") and the CT-e documents ("CT-e").
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "common/forms/WindowRoutines.h"
#include "freight/ItensDespesaTela.h"
#include "freight/U_FechamentoFreteVendas.h"
#include "freight/U_FechamentoFreteVendasDetalhe.h"
#include "platform/ui/Components.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

TDBText* texto(QWidget* pai, const QString& nome, TDataSource* fonte, const QString& campo) {
    return boundControl<TDBText>(pai, nome, fonte, campo);
}

// The parent owns the new label, so the members set from this helper are plain pointers that this
// class must not delete.
QLabel* rotulo(QWidget* pai, const QString& nome, const QString& textoRotulo) {
    auto* l = new QLabel(textoRotulo, pai);
    l->setObjectName(nome);
    return l;
}

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
// The price panel's width, and the room of a tab's page around its grid.
constexpr int kLarguraPainelPreco = 440;
constexpr int kMargemAba = 4;

// The column of buttons beside a tab's grid.
QVBoxLayout* colunaDeBotoes(std::initializer_list<QToolButton*> botoes) {
    // The layout is created without a parent. The caller has to hand it to another layout with
    // addLayout, as both tabs do, or nothing owns it and its buttons are not arranged.
    auto* coluna = new QVBoxLayout;
    coluna->setSpacing(2);
    for (QToolButton* b : botoes) coluna->addWidget(b);
    // The stretch takes the spare height, which keeps the buttons at the top of the column instead
    // of spreading them down the tab.
    coluna->addStretch();
    return coluna;
}

}  // namespace

// Builds the panel once, storing each member pointer inside the call that places the widget. It
// has to run before aplicaPainelPreco and mostraCapacidadeFrota, which use those pointers without
// testing them. The grid has six columns because the distance row needs six cells; the values of
// the other rows span columns 1 to 5.
void TF_FechamentoFreteVendasDetalhe::montaPainelPreco(QWidget* painel) {
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    pnTabela = new QFrame(painel);
    pnTabela->setObjectName(u"pnTabela"_s);
    pnTabela->setFixedWidth(kLarguraPainelPreco);
    auto* dentro = new QVBoxLayout(pnTabela);
    dentro->setContentsMargins(0, 0, 0, 0);
    gbTabelaFrete = new QGroupBox(u"Tabela Frete"_s, pnTabela);
    gbTabelaFrete->setObjectName(u"gbTabelaFrete"_s);
    dentro->addWidget(gbTabelaFrete);
    TDataSource* ds = &DS_TabelaPreco;
    auto* grade = new QGridLayout(gbTabelaFrete);
    grade->setContentsMargins(6, 6, 6, 6);
    grade->setVerticalSpacing(2);
    QWidget* g = gbTabelaFrete;
    grade->addWidget(new QLabel(u"Tabela"_s, g), 0, 0);
    grade->addWidget(DBT_DescricaoTabela = texto(g, u"DBT_DescricaoTabela"_s, ds, u"DESCRICAO_TABELA"_s), 0, 1, 1, 5);
    grade->addWidget(new QLabel(u"Tipo Frota"_s, g), 1, 0);
    grade->addWidget(DBT_DescricaoFrota = texto(g, u"DBT_DescricaoFrota"_s, ds, u"DESCRICAO_FROTA"_s), 1, 1, 1, 5);
    // The caption of this row is itself data: the description of the value type stands in column
    // 0, where the other rows have a fixed label.
    grade->addWidget(DBT_DescricaoTipoValor = texto(g, u"DBT_DescricaoTipoValor"_s, ds, u"DESCRICAO_TIPO_VALOR"_s), 2, 0);
    auto* valor = new QHBoxLayout;
    valor->addWidget(DBText25 = texto(g, u"DBText25"_s, ds, u"VALOR"_s));
    valor->addWidget(L_PorKm = rotulo(g, u"L_PorKm"_s, QString()));
    L_PorKm->setWordWrap(true);  // a long factor text takes a second line rather than the captions' room
    L_PorKm->hide();
    grade->addLayout(valor, 2, 1, 1, 5);
    grade->addWidget(new QLabel(u"Capacidade Kg"_s, g), 3, 0);
    auto* capacidade = new QHBoxLayout;
    // Two capacities share this cell. mostraCapacidadeFrota shows one and hides the other, so they
    // must stay together in the same layout.
    capacidade->addWidget(DBT_CapacidadeCarga = texto(g, u"DBT_CapacidadeCarga"_s, ds, u"CAPACIDADE_CARGA"_s));
    capacidade->addWidget(DBT_CapacidadeKg = texto(g, u"DBT_CapacidadeKg"_s, ds, u"CAPACIDADE_KG"_s));
    grade->addLayout(capacidade, 3, 1, 1, 5);
    // The six widgets of this row read as one phrase, for example "Faixa: 200 Km R$ 3,50 por Km".
    // aplicaPainelPreco shows or hides them together.
    grade->addWidget(Lbl_DistanciaKmViagem = rotulo(g, u"Lbl_DistanciaKmViagem"_s, u"Faixa:"_s), 4, 0);
    grade->addWidget(DBText28 = texto(g, u"DBText28"_s, ds, u"DISTANCIA_KM_VIAGEM"_s), 4, 1);
    grade->addWidget(Lbl_DistanciaKm = rotulo(g, u"Lbl_DistanciaKm"_s, u"Km"_s), 4, 2);
    grade->addWidget(Lbl_DistanciaRS = rotulo(g, u"Lbl_DistanciaRS"_s, u"R$"_s), 4, 3);
    grade->addWidget(DBText29 = texto(g, u"DBText29"_s, ds, u"VALOR_KM"_s), 4, 4);
    grade->addWidget(Lbl_DistanciaPorKM = rotulo(g, u"Lbl_DistanciaPorKM"_s, u"por Km"_s), 4, 5);

    pnBonusKm = new QFrame(g);
    pnBonusKm->setObjectName(u"pnBonusKm"_s);
    auto* bonus = new QGridLayout(pnBonusKm);
    bonus->setContentsMargins(0, 0, 0, 0);
    // Each pair is a caption and its field. The field name also ends the control's object name, so
    // "BONUS_KM" gives DBT_Bonus_BONUS_KM; renaming a field here renames the control too.
    const std::pair<const char*, const char*> camposBonus[] = {{"Valor Fechado", "VALOR"},
                                                               {"Bônus KM", "BONUS_KM"},
                                                               {"Bônus Peso", "BONUS_PESO"},
                                                               {"Total Frete", "VALOR_TOTAL_FRETE"}};
    int linha = 0;
    for (const auto& par : camposBonus) {
        const QString campo = QString::fromLatin1(par.second);
        // The captions go through fromUtf8 because "Bônus" has an accented letter, which
        // fromLatin1 would turn into two wrong characters.
        bonus->addWidget(new QLabel(QString::fromUtf8(par.first), pnBonusKm), linha, 0);
        // The row number advances only here, after the caption has been placed, so caption and
        // value land on the same row.
        bonus->addWidget(texto(pnBonusKm, u"DBT_Bonus_"_s + campo, ds, campo), linha++, 1);
    }
    // After the four pairs linha is 4, so this text takes the fifth row and spans both columns.
    bonus->addWidget(texto(pnBonusKm, u"DBT_LabelPesoAcima"_s, ds, u"LABEL_PESO_ACIMA"_s), linha, 0, 1, 2);
    pnBonusKm->hide();
    grade->addWidget(pnBonusKm, 5, 0, 1, 6);
    // Row 6 holds nothing and takes the spare height, so the rows above keep their natural
    // spacing.
    grade->setRowStretch(6, 1);
    // This height goes with the hidden bonus block. The panel's height is fixed, so showing the
    // bonus without raising it would squeeze or cut the rows; aplicaPainelPreco changes both.
    pnTabela->setFixedHeight(kAlturaTabelaSemBonus);
    coluna->addWidget(pnTabela);

    // Right under the price panel, which is at its tallest with the bonus.
    gbSituacaoLancamentos = montaSituacaoLancamentos(painel, &DS_Valores, u"gbSituacaoLancamentos"_s);
    coluna->addWidget(gbSituacaoLancamentos);
    coluna->addStretch();
}

// With true the panel shows CAPACIDADE_KG, with false CAPACIDADE_CARGA. DBEdit1Exit passes true
// when the vehicle code is empty and false once a vehicle has been found.
void TF_FechamentoFreteVendasDetalhe::mostraCapacidadeFrota(bool frota) {
    DBT_CapacidadeKg->setVisible(frota);
    DBT_CapacidadeCarga->setVisible(!frota);
}

// Copies the state worked out by Painel to the widgets and decides nothing itself, so it has to
// run again after that state changes. It sets each property whether true or false, because the
// window is reused and would otherwise keep what the previous romaneio showed.
void TF_FechamentoFreteVendasDetalhe::aplicaPainelPreco() {
    const EstadoPainelPreco& e = Painel.Estado;
    DBText25->setVisible(e.valorVisivel);
    L_PorKm->setVisible(e.fatorVisivel);
    L_PorKm->setText(e.textoFator);
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_DistanciaKmViagem, DBText28, Lbl_DistanciaKm, Lbl_DistanciaRS,
                                                      DBText29, Lbl_DistanciaPorKM})
        w->setVisible(e.tarifaVisivel);
    pnBonusKm->setVisible(e.bonusVisivel);
    pnTabela->setFixedHeight(e.alturaTabela);
}

void TF_FechamentoFreteVendasDetalhe::montaLancamentos() {
    // The page starts without a parent; addTab below puts it in PageControl1, which then owns it.
    // PageControl1 must therefore exist before this method runs.
    TbS_Lancamento = new QWidget;
    TbS_Lancamento->setObjectName(u"TbS_Lancamento"_s);
    PageControl1->addTab(TbS_Lancamento, u"Lançamentos"_s);
    auto* aba = new QVBoxLayout(TbS_Lancamento);
    aba->setContentsMargins(kMargemAba, kMargemAba, kMargemAba, kMargemAba);
    aba->setSpacing(2);
    auto* linha = new QHBoxLayout;
    DBGrid2 = new TDBGrid(TbS_Lancamento);
    DBGrid2->setObjectName(u"DBGrid2"_s);
    std::vector<TColumn> colunas = colunasItensDespesa();
    // Only this grid's copy of the shared column list is changed: the last heading is aligned
    // left. back() requires the list to hold at least one column.
    colunas.back().HeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    DBGrid2->setColumns(colunas);
    DBGrid2->setReadOnly(true);
    DBGrid2->setDataSource(&DS_Item_Lancamento_Despesa);
    // The header's font is copied, made bold and set again, so its family and size stay as they
    // were.
    QFont titulos = DBGrid2->view()->horizontalHeader()->font();
    titulos.setBold(true);
    DBGrid2->view()->horizontalHeader()->setFont(titulos);
    // A double click calls the handler directly and does not pass through b_modifica, so the
    // handler cannot rely on that button being enabled.
    DBGrid2->OnDblClick = [this] { b_modificaClick(); };
    linha->addWidget(DBGrid2, 1);
    b_adiciona = makeSpeedButton(TbS_Lancamento, u"b_adiciona"_s, u"&Adiciona"_s, u"Adiciona um lançamento"_s);
    b_exclui = makeSpeedButton(TbS_Lancamento, u"b_exclui"_s, u"&Exclui"_s, u"Exclui o lançamento"_s);
    b_modifica = makeSpeedButton(TbS_Lancamento, u"b_modifica"_s, u"&Modifica"_s, u"Modifica o lançamento"_s);
    // The three buttons start disabled, so no item action is offered before a romaneio's state has
    // been applied to the window.
    for (QToolButton* b : {b_adiciona, b_exclui, b_modifica}) b->setEnabled(false);
    linha->addLayout(colunaDeBotoes({b_adiciona, b_exclui, b_modifica}));
    aba->addLayout(linha, 1);
    // The totals read DS_Valores, a different query from the grid's. They change when Q_Valores is
    // read again, not because a row in the grid did.
    aba->addLayout(montaTotaisLancamentos(TbS_Lancamento, &DS_Valores));

    bind(b_adiciona, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::b_adicionaClick);
    bind(b_modifica, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::b_modificaClick);
    bind(b_exclui, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::b_excluiClick);
}

void TF_FechamentoFreteVendasDetalhe::montaCte() {
    TbS_Cte = new QWidget;
    TbS_Cte->setObjectName(u"TbS_Cte"_s);
    PageControl1->addTab(TbS_Cte, u"CT-e"_s);
    auto* aba = new QHBoxLayout(TbS_Cte);
    aba->setContentsMargins(kMargemAba, kMargemAba, kMargemAba, kMargemAba);
    Grd_Cte = new TcxGrid(TbS_Cte);
    Grd_Cte->setObjectName(u"Grd_Cte"_s);
    // Fitted to the tab's width: these widths are the columns' shares of it.
    TColumn valor = fieldColumn(u"VALOR_TOTAL"_s, u"Valor Total"_s, 85, kDireita);
    // The sum appears in the grid's footer, so it depends on setFooterVisible(true) further down.
    valor.Summary = SummaryKind::Sum;
    valor.SummaryFormat = u"##,###,##0.00"_s;
    // The nine widths add up to 892, so Razão Social with 206 gets about 23 percent of the grid.
    // Changing one width shifts the share of the others.
    std::vector<TColumn> colunas = {fieldColumn(u"ESPECIE"_s, u"Espécie"_s, 55),
                                    fieldColumn(u"SERIE"_s, u"Série"_s, 42),
                                    fieldColumn(u"NOTA_ENTRADA"_s, u"Documento"_s, 78),
                                    fieldColumn(u"DESCRICAO_SITUACAO"_s, u"Situação"_s, 80),
                                    fieldColumn(u"CODIGO_FORNECEDOR"_s, u"Fornecedor"_s, 76),
                                    fieldColumn(u"RAZAO_SOCIAL"_s, u"Razão Social"_s, 206),
                                    fieldColumn(u"DATA_EMISSAO"_s, u"Emissão"_s, 135),
                                    fieldColumn(u"DATA_ENTRADA"_s, u"Entrada"_s, 135),
                                    valor};
    // Runs after valor has joined the list, so its heading is centred too while its figures stay
    // aligned to the right.
    for (TColumn& c : colunas) c.HeaderAlignment = Qt::AlignCenter;
    Grd_Cte->setColumns(colunas);
    Grd_Cte->setColumnAutoWidth(true);
    Grd_Cte->setReadOnly(true);
    Grd_Cte->setFooterVisible(true);
    Grd_Cte->setDataSource(&DS_Item_Lancamento_Cte);
    aba->addWidget(Grd_Cte, 1);
    SpB_AdicionarCTE = makeSpeedButton(TbS_Cte, u"SpB_AdicionarCTE"_s, u"Adicionar"_s, u"Vincular CT-e ao romaneio"_s);
    SpB_RemoverCTE = makeSpeedButton(TbS_Cte, u"SpB_RemoverCTE"_s, u"Remover"_s, u"Remover o vínculo do CT-e"_s);
    // Disabled until the documents have been read; AtualizaRemoverCte then decides.
    SpB_RemoverCTE->setEnabled(false);
    aba->addLayout(colunaDeBotoes({SpB_AdicionarCTE, SpB_RemoverCTE}));
    bind(SpB_AdicionarCTE, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::SpB_AdicionarCTEClick);
    bind(SpB_RemoverCTE, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::SpB_RemoverCTEClick);
}

// Reads the documents again with the two keys of the list's current row. The button is updated
// afterwards because whether a link can be removed is asked of Cte once its query is open.
void TF_FechamentoFreteVendasDetalhe::reabreCte() {
    Cte.Abre(Campo(u"SEQUENCIAL_ROMANEIO"_s), Campo(u"SEQUENCIAL_TRANSPORTADORA"_s));
    AtualizaRemoverCte();
}

void TF_FechamentoFreteVendasDetalhe::AtualizaRemoverCte() { SpB_RemoverCTE->setEnabled(Cte.PodeRemover(p_fechou)); }

// The documents are read only when their tab is entered, and each entry reads them afresh. Without
// a main table there is no romaneio to take the keys from, so the change is ignored; a tab widget
// also reports a change when its first page is added.
void TF_FechamentoFreteVendasDetalhe::PageControl1Change() {
    if (!MainTable) return;
    if (PageControl1->currentWidget() != TbS_Cte) {
        // Leaving the tab closes the query, so no documents of one romaneio stay loaded while the
        // list moves to another.
        Cte.Qr_Item_Lancamento_Cte.Close();
        return;
    }
    reabreCte();
}

void TF_FechamentoFreteVendasDetalhe::SpB_AdicionarCTEClick() {
    // The destructor reads the documents again however MostraVinculoCte ends, by return or by
    // exception, since links may have been made before it stopped. An exception leaving a
    // destructor would end the program, which is why the reload goes through runEvent instead of
    // being called directly.
    struct Reabre {
        TF_FechamentoFreteVendasDetalhe& janela;
        ~Reabre() { TForm::runEvent([this] { janela.reabreCte(); }); }
    } reabre{*this};
    MostraVinculoCte();
}

void TF_FechamentoFreteVendasDetalhe::SpB_RemoverCTEClick() {
    // Any answer other than Yes, closing the dialog included, leaves the link as it is.
    if (Dialogs::instance().messageDlg(u"Deseja remover o vínculo do Romaneio com o CTe ?"_s, MsgDlgType::Confirmation,
                                       mbYes | mbNo) != mrYes)
        return;
    // The removal comes first so that the reload shows its result. If it throws, the reload is
    // skipped and the grid keeps its rows.
    RemoveVinculoCte();
    reabreCte();
}

// Kept apart from the click handler, so a link can be removed without the question and the reload.
// The caller is then responsible for calling reabreCte.
void TF_FechamentoFreteVendasDetalhe::RemoveVinculoCte() { Cte.RemoveVinculoCte(Campo(u"SEQUENCIAL_ROMANEIO"_s)); }

}  // namespace zeldu::freight
