// The romaneio window's price panel with the totals by approval situation, and its two tabs: the
// expense items ("Lançamentos") and the CT-e documents ("CT-e").
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "common/forms/WindowRoutines.h"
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

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& textoRotulo) {
    auto* l = new QLabel(textoRotulo, pai);
    l->setObjectName(nome);
    return l;
}

TColumn coluna(const QString& campo, const QString& titulo, Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter) {
    TColumn c;
    c.FieldName = campo;
    c.Caption = titulo;
    c.ReadOnly = true;
    c.Alignment = alinhamento;
    return c;
}

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// The rows and columns of "Situação Lançamentos": a field of Q_Valores per cell.
struct LinhaSituacao {
    const char* titulo;
    const char* tipo;
};
constexpr LinhaSituacao kLinhasSituacao[] = {{"Crédito", "CREDITO"}, {"Débito", "DEBITO"}, {"Demonstrativo", "DEMONS"}};
struct ColunaSituacao {
    const char* titulo;
    const char* campo;  // %1 is the kind
};
constexpr ColunaSituacao kColunasSituacao[] = {{"Valor Pendente ou Vistado", "VALOR_PENDENTE_%1"},
                                               {"Valor Aprovado", "VALOR_APROVADO_%1"},
                                               {"Valor Reprovado", "VALOR_REPROVADO_%1"},
                                               {"Valor Total", "VALOR_TOTAL_%1"}};

}  // namespace

void TF_FechamentoFreteVendasDetalhe::montaPainelPreco(QWidget* painel) {
    auto* coluna = new QVBoxLayout(painel);
    pnTabela = new QFrame(painel);
    pnTabela->setObjectName(u"pnTabela"_s);
    pnTabela->setFixedWidth(420);
    auto* dentro = new QVBoxLayout(pnTabela);
    dentro->setContentsMargins(0, 0, 0, 0);
    gbTabelaFrete = new QGroupBox(u"Tabela Frete"_s, pnTabela);
    gbTabelaFrete->setObjectName(u"gbTabelaFrete"_s);
    dentro->addWidget(gbTabelaFrete);
    TDataSource* ds = &DS_TabelaPreco;
    auto* grade = new QGridLayout(gbTabelaFrete);
    QWidget* g = gbTabelaFrete;
    grade->addWidget(new QLabel(u"Tabela"_s, g), 0, 0);
    grade->addWidget(DBT_DescricaoTabela = texto(g, u"DBT_DescricaoTabela"_s, ds, u"DESCRICAO_TABELA"_s), 0, 1, 1, 5);
    grade->addWidget(new QLabel(u"Tipo Frota"_s, g), 1, 0);
    grade->addWidget(DBT_DescricaoFrota = texto(g, u"DBT_DescricaoFrota"_s, ds, u"DESCRICAO_FROTA"_s), 1, 1, 1, 5);
    grade->addWidget(DBT_DescricaoTipoValor = texto(g, u"DBT_DescricaoTipoValor"_s, ds, u"DESCRICAO_TIPO_VALOR"_s), 2, 0);
    auto* valor = new QHBoxLayout;
    valor->addWidget(DBText25 = texto(g, u"DBText25"_s, ds, u"VALOR"_s));
    valor->addWidget(L_PorKm = rotulo(g, u"L_PorKm"_s, QString()));
    L_PorKm->hide();
    grade->addLayout(valor, 2, 1, 1, 5);
    grade->addWidget(new QLabel(u"Capacidade Kg"_s, g), 3, 0);
    auto* capacidade = new QHBoxLayout;
    capacidade->addWidget(DBT_CapacidadeCarga = texto(g, u"DBT_CapacidadeCarga"_s, ds, u"CAPACIDADE_CARGA"_s));
    capacidade->addWidget(DBT_CapacidadeKg = texto(g, u"DBT_CapacidadeKg"_s, ds, u"CAPACIDADE_KG"_s));
    grade->addLayout(capacidade, 3, 1, 1, 5);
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
    const std::pair<const char*, const char*> camposBonus[] = {{"Valor Fechado", "VALOR"},
                                                               {"Bônus KM", "BONUS_KM"},
                                                               {"Bônus Peso", "BONUS_PESO"},
                                                               {"Total Frete", "VALOR_TOTAL_FRETE"}};
    int linha = 0;
    for (const auto& par : camposBonus) {
        const QString campo = QString::fromLatin1(par.second);
        bonus->addWidget(new QLabel(QString::fromUtf8(par.first), pnBonusKm), linha, 0);
        bonus->addWidget(texto(pnBonusKm, u"DBT_Bonus_"_s + campo, ds, campo), linha++, 1);
    }
    bonus->addWidget(texto(pnBonusKm, u"DBT_LabelPesoAcima"_s, ds, u"LABEL_PESO_ACIMA"_s), linha, 0, 1, 2);
    pnBonusKm->hide();
    grade->addWidget(pnBonusKm, 5, 0, 1, 6);
    grade->setRowStretch(6, 1);
    pnTabela->setFixedHeight(kAlturaTabelaSemBonus);
    coluna->addWidget(pnTabela);

    gbSituacaoLancamentos = new QGroupBox(u"Situação Lançamentos"_s, painel);
    gbSituacaoLancamentos->setObjectName(u"gbSituacaoLancamentos"_s);
    auto* situacao = new QGridLayout(gbSituacaoLancamentos);
    for (int c = 0; c < int(std::size(kColunasSituacao)); ++c)
        situacao->addWidget(new QLabel(QString::fromUtf8(kColunasSituacao[c].titulo), gbSituacaoLancamentos), 0, c + 1);
    for (int l = 0; l < int(std::size(kLinhasSituacao)); ++l) {
        situacao->addWidget(new QLabel(QString::fromUtf8(kLinhasSituacao[l].titulo), gbSituacaoLancamentos), l + 1, 0);
        for (int c = 0; c < int(std::size(kColunasSituacao)); ++c) {
            const QString campo =
                QString::fromLatin1(kColunasSituacao[c].campo).arg(QLatin1String(kLinhasSituacao[l].tipo));
            TDBText* t = texto(gbSituacaoLancamentos, u"DBT_"_s + campo, &DS_Valores, campo);
            t->setAlignment(kDireita);
            situacao->addWidget(t, l + 1, c + 1);
        }
    }
    coluna->addWidget(gbSituacaoLancamentos);
    coluna->addStretch();
}

void TF_FechamentoFreteVendasDetalhe::mostraCapacidadeFrota(bool frota) {
    DBT_CapacidadeKg->setVisible(frota);
    DBT_CapacidadeCarga->setVisible(!frota);
}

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
    TbS_Lancamento = new QWidget;
    TbS_Lancamento->setObjectName(u"TbS_Lancamento"_s);
    PageControl1->addTab(TbS_Lancamento, u"Lançamentos"_s);
    auto* aba = new QVBoxLayout(TbS_Lancamento);
    auto* linha = new QHBoxLayout;
    DBGrid2 = new TDBGrid(TbS_Lancamento);
    DBGrid2->setObjectName(u"DBGrid2"_s);
    std::vector<TColumn> colunas = {coluna(u"CODIGO_DESPESA"_s, u"Código"_s),
                                    coluna(u"DESCRICAO_DESPESA"_s, u"Descrição"_s),
                                    coluna(u"DESC_TIPO_DESPESA"_s, u"Tipo"_s),
                                    coluna(u"QUANTIDADE"_s, u"Quantidade"_s, kDireita),
                                    coluna(u"VALOR_UNITARIO"_s, u"Valor Unitário"_s, kDireita),
                                    coluna(u"VALOR_DESPESA"_s, u"Valor Total"_s, kDireita),
                                    coluna(u"DESCRICAO_SITUACAO_APROVACAO"_s, u"Situação"_s),
                                    coluna(u"ORIGEM_DESCRICAO"_s, u"Origem"_s),
                                    coluna(u"OBSERV_TRUNC"_s, u"Observação"_s)};
    colunas.back().HeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    DBGrid2->setColumns(colunas);
    DBGrid2->setReadOnly(true);
    DBGrid2->setDataSource(&DS_Item_Lancamento_Despesa);
    QFont titulos = DBGrid2->view()->horizontalHeader()->font();
    titulos.setBold(true);
    DBGrid2->view()->horizontalHeader()->setFont(titulos);
    DBGrid2->OnDblClick = [this] { b_modificaClick(); };
    linha->addWidget(DBGrid2, 1);
    auto* botoes = new QVBoxLayout;
    b_adiciona = makeSpeedButton(TbS_Lancamento, u"b_adiciona"_s, u"&Adiciona"_s, u"Adiciona um lançamento"_s);
    b_exclui = makeSpeedButton(TbS_Lancamento, u"b_exclui"_s, u"&Exclui"_s, u"Exclui o lançamento"_s);
    b_modifica = makeSpeedButton(TbS_Lancamento, u"b_modifica"_s, u"&Modifica"_s, u"Modifica o lançamento"_s);
    for (QToolButton* b : {b_adiciona, b_exclui, b_modifica}) {
        b->setEnabled(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    linha->addLayout(botoes);
    aba->addLayout(linha, 1);

    auto* totais = new QHBoxLayout;
    const std::pair<const char*, TDBText**> camposTotais[] = {{"Total Crédito", &DBT_TotalCredito},
                                                              {"Total Débito", &DBT_TotalDebito},
                                                              {"Valor Líquido", &DBT_ValorLiquido}};
    const char* nomes[] = {"VALOR_BRUTO", "VALOR_DESPESA", "VALOR_LIQUIDO"};
    const char* objetos[] = {"DBT_TotalCredito", "DBT_TotalDebito", "DBT_ValorLiquido"};
    for (int i = 0; i < 3; ++i) {
        totais->addWidget(new QLabel(QString::fromUtf8(camposTotais[i].first), TbS_Lancamento));
        *camposTotais[i].second =
            texto(TbS_Lancamento, QString::fromLatin1(objetos[i]), &DS_Valores, QString::fromLatin1(nomes[i]));
        totais->addWidget(*camposTotais[i].second);
    }
    totais->addStretch();
    aba->addLayout(totais);

    bind(b_adiciona, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::b_adicionaClick);
    bind(b_modifica, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::b_modificaClick);
    bind(b_exclui, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::b_excluiClick);
}

void TF_FechamentoFreteVendasDetalhe::montaCte() {
    TbS_Cte = new QWidget;
    TbS_Cte->setObjectName(u"TbS_Cte"_s);
    PageControl1->addTab(TbS_Cte, u"CT-e"_s);
    auto* aba = new QHBoxLayout(TbS_Cte);
    Grd_Cte = new TcxGrid(TbS_Cte);
    Grd_Cte->setObjectName(u"Grd_Cte"_s);
    TColumn valor = coluna(u"VALOR_TOTAL"_s, u"Valor Total"_s, kDireita);
    valor.Summary = SummaryKind::Sum;
    valor.SummaryFormat = u"##,###,##0.00"_s;
    Grd_Cte->setColumns({coluna(u"ESPECIE"_s, u"Espécie"_s), coluna(u"SERIE"_s, u"Série"_s),
                         coluna(u"NOTA_ENTRADA"_s, u"Documento"_s), coluna(u"DESCRICAO_SITUACAO"_s, u"Situação"_s),
                         coluna(u"CODIGO_FORNECEDOR"_s, u"Fornecedor"_s), coluna(u"RAZAO_SOCIAL"_s, u"Razão Social"_s),
                         coluna(u"DATA_EMISSAO"_s, u"Emissão"_s), coluna(u"DATA_ENTRADA"_s, u"Entrada"_s), valor});
    Grd_Cte->setReadOnly(true);
    Grd_Cte->setFooterVisible(true);
    Grd_Cte->setDataSource(&DS_Item_Lancamento_Cte);
    aba->addWidget(Grd_Cte, 1);
    auto* botoes = new QVBoxLayout;
    SpB_AdicionarCTE = makeSpeedButton(TbS_Cte, u"SpB_AdicionarCTE"_s, u"Adicionar"_s, u"Vincular CT-e ao romaneio"_s);
    SpB_RemoverCTE = makeSpeedButton(TbS_Cte, u"SpB_RemoverCTE"_s, u"Remover"_s, u"Remover o vínculo do CT-e"_s);
    SpB_RemoverCTE->setEnabled(false);
    botoes->addWidget(SpB_AdicionarCTE);
    botoes->addWidget(SpB_RemoverCTE);
    botoes->addStretch();
    aba->addLayout(botoes);
    bind(SpB_AdicionarCTE, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::SpB_AdicionarCTEClick);
    bind(SpB_RemoverCTE, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::SpB_RemoverCTEClick);
}

void TF_FechamentoFreteVendasDetalhe::reabreCte() {
    Cte.Abre(Campo(u"SEQUENCIAL_ROMANEIO"_s), Campo(u"SEQUENCIAL_TRANSPORTADORA"_s));
    AtualizaRemoverCte();
}

void TF_FechamentoFreteVendasDetalhe::AtualizaRemoverCte() { SpB_RemoverCTE->setEnabled(Cte.PodeRemover(p_fechou)); }

void TF_FechamentoFreteVendasDetalhe::PageControl1Change() {
    if (!MainTable) return;
    if (PageControl1->currentWidget() != TbS_Cte) {
        Cte.Qr_Item_Lancamento_Cte.Close();
        return;
    }
    reabreCte();
}

void TF_FechamentoFreteVendasDetalhe::SpB_AdicionarCTEClick() {
    struct Reabre {
        TF_FechamentoFreteVendasDetalhe& janela;
        ~Reabre() { TForm::runEvent([this] { janela.reabreCte(); }); }
    } reabre{*this};
    MostraVinculoCte();
}

void TF_FechamentoFreteVendasDetalhe::SpB_RemoverCTEClick() {
    if (Dialogs::instance().messageDlg(u"Deseja remover o vínculo do Romaneio com o CTe ?"_s, MsgDlgType::Confirmation,
                                       mbYes | mbNo) != mrYes)
        return;
    RemoveVinculoCte();
    reabreCte();
}

void TF_FechamentoFreteVendasDetalhe::RemoveVinculoCte() { Cte.RemoveVinculoCte(Campo(u"SEQUENCIAL_ROMANEIO"_s)); }

}  // namespace zeldu::freight
