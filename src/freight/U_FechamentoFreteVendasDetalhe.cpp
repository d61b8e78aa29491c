/*
 * Runs the window in which one romaneio's freight is calculated and closed. MostraRomaneio is the
 * way in: it points MainTable at the list's query, locks or unlocks the controls and shows the
 * window; FormShow then loads the counts, items, price panel and CT-e page, and FormClose reopens
 * the list. The inherited logic reaches the widgets through callbacks set in the constructor and
 * in FormCreate. The window is kept from one romaneio to the next, so each opening must reset what
 * the last one left.
 */
#include "freight/U_FechamentoFreteVendasDetalhe.h"
#include "freight/U_FechamentoFreteDetalhesJustificativaVendas.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

#include "common/U_ZELDU.h"
#include "common/forms/C_PesquisaGlobal5.h"
#include "common/forms/WindowRoutines.h"
#include "freight/U_FechamentoFreteVendas.h"
#include "freight/U_FechamentoFreteVendasDetalheItem.h"
#include "freight/U_FechamentoFreteVendasDetalheItemCTE.h"
#include "platform/core/EAbort.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;
using namespace ui;

// The window has no Qt owner because the list holds it in a unique_ptr. The logic base is given
// the RecordEditorLogic part of this same object, so both work on one record.
TF_FechamentoFreteVendasDetalhe::TF_FechamentoFreteVendasDetalhe(TF_FechamentoFreteVendas& lista)
    : TF_DetailGrid5(nullptr), FechamentoFreteVendasDetalheLogic(static_cast<forms::RecordEditorLogic&>(*this)),
      lista_(lista) {
    setObjectName(u"F_FechamentoFreteVendasDetalhe"_s);
    setWindowTitle(u"Detalhe do Fechamento de Frete de Vendas"_s);
    resize(992, 647);
    montaMenu();

    // The header (390 high): the romaneio's fields on the left, the price panel on the right.
    auto* cabecalho = new QWidget(this);
    cabecalho->setObjectName(u"Panel_Cabecalho"_s);
    cabecalho->setFixedHeight(390);
    auto* linha = new QHBoxLayout(cabecalho);
    linha->setContentsMargins(6, 2, 6, 2);
    linha->setSpacing(8);
    auto* campos = new QWidget(cabecalho);
    campos->setObjectName(u"Panel_Campos"_s);
    montaCabecalho(campos);
    linha->addWidget(campos, 1);
    auto* preco = new QWidget(cabecalho);
    preco->setObjectName(u"Panel_Preco"_s);
    montaPainelPreco(preco);
    linha->addWidget(preco);
    layout()->addWidget(cabecalho);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    montaLancamentos();
    montaCte();
    layout()->addWidget(PageControl1);
    bind(PageControl1, &QTabWidget::currentChanged, &TF_FechamentoFreteVendasDetalhe::PageControl1Change);

    // The control row decides the item buttons and "&Fechar".
    HabilitaBotoesLancamento = [this](bool habilita) {
        for (QToolButton* b : {b_adiciona, b_modifica, b_exclui, b_FecharFrete}) b->setEnabled(habilita);
    };
    FocaVeiculo = [this] { DBEdit1->setFocus(); };
    // Whenever the price rows are read again (the opening, a kilometre exit, the reload after a
    // calculation), the panel shows the fields of the entry's kind.
    Painel.AoAplicar = [this] { aplicaPainelPreco(); };
    OnDestroy = [this] { FormDestroy(); };
    created();
}

TF_FechamentoFreteVendasDetalhe::~TF_FechamentoFreteVendasDetalhe() {
    destroying();
    // The controls go before the data sources they show.
    delete PageControl1;
    for (QObject* filho : children())
        if (auto* w = qobject_cast<QWidget*>(filho); w && w->objectName() == u"Panel_Cabecalho"_s) delete w;
}

void TF_FechamentoFreteVendasDetalhe::montaMenu() {
    // Only the exit, the calculation and the closing are offered: the row is saved through them.
    for (QToolButton* b : {B_Novo, B_Grava}) b->hide();
    for (QAction* a : {Novo1, Grava1}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    addToolBarSeparator(ToolBar, u"Bevel_Divisor"_s);
    b_Calcular = makeSpeedButton(this, u"b_Calcular"_s, u"&Calcular"_s, u"Calcular o frete do romaneio"_s);
    b_FecharFrete = makeSpeedButton(this, u"b_FecharFrete"_s, QString(kCaptionFechar), u"Fechar o frete do romaneio"_s);
    addToolBarButton(ToolBar, b_Calcular);
    addToolBarButton(ToolBar, b_FecharFrete);
    Calcular1 = makeMenuItem(PopupMenu1, u"Calcular1"_s, u"Calcular"_s, QKeySequence(Qt::CTRL | Qt::Key_C));
    FecharFrete1 = makeMenuItem(PopupMenu1, u"FecharFrete1"_s, u"Fechar Frete"_s, QKeySequence(Qt::CTRL | Qt::Key_F));
    // A shortcut never runs an action whose button is disabled.
    for (QToolButton* b : {b_Calcular, b_FecharFrete}) b->installEventFilter(this);
    bind(b_Calcular, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::b_CalcularClick);
    bind(Calcular1, &QAction::triggered, &TF_FechamentoFreteVendasDetalhe::b_CalcularClick);
    bind(b_FecharFrete, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::b_FecharFreteClick);
    bind(FecharFrete1, &QAction::triggered, &TF_FechamentoFreteVendasDetalhe::b_FecharFreteClick);
}

bool TF_FechamentoFreteVendasDetalhe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // WA_ForceDisabled tells whether the button itself was disabled. isEnabled would also be
        // false when only a parent is disabled, and the menu item should not follow that.
        if (watched == b_Calcular) Calcular1->setEnabled(!b_Calcular->testAttribute(Qt::WA_ForceDisabled));
        if (watched == b_FecharFrete) FecharFrete1->setEnabled(!b_FecharFrete->testAttribute(Qt::WA_ForceDisabled));
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // Through the buttons, so a closed romaneio's disabled pickers stay shut.
        if (watched == DBEdit1) return b_veiculo->click(), true;
        if (watched == DBEdit2) return b_motorista->click(), true;
        if (watched == edtSetorEntrega) return b_setor_entrega->click(), true;
    }
    if (watched == txtArquivo) {
        QFont fonte = txtArquivo->font();
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                txtArquivo->setStyleSheet(u"color: red;"_s);
                break;
            case QEvent::MouseButtonRelease:
                txtArquivo->setStyleSheet(u"color: navy;"_s);
                // A release counts as a click only while the label is enabled and the pointer is
                // still over it, so dragging off the label before releasing cancels the action.
                if (txtArquivo->isEnabled() && txtArquivo->rect().contains(static_cast<QMouseEvent*>(event)->pos()))
                    runEvent([this] { txtArquivoClick(); });
                break;
            case QEvent::Enter:
                fonte.setBold(true);
                fonte.setUnderline(true);
                txtArquivo->setFont(fonte);
                break;
            case QEvent::Leave:
                // The underline stays on after the pointer leaves, so the label still reads as a
                // link; only the bold marks hovering.
                fonte.setBold(false);
                fonte.setUnderline(true);
                txtArquivo->setFont(fonte);
                break;
            default:
                break;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_FechamentoFreteVendasDetalhe::FormCreate() {
    TF_DetailGrid5::FormCreate();
    FirstTabField = edtSetorEntrega;
    // The editor works on the item query of Lancamentos, so it shows and changes the same rows as
    // this window.
    F_FechamentoFreteVendasDetalheItem =
        new TF_FechamentoFreteVendasDetalheItem(this, Lancamentos.Q_Item_Lancamento_Despesa);
    // A failing item check puts the focus on the editor's control for it.
    Lancamentos.FocaCampo = [this](CampoItem campo) { F_FechamentoFreteVendasDetalheItem->FocaCampo(campo); };
    montaFechamento();
}

void TF_FechamentoFreteVendasDetalhe::FormDestroy() {
    Termo.Limpa();
    // The callback uses the item editor, so it is removed before the editor is deleted.
    Lancamentos.FocaCampo = nullptr;
    delete std::exchange(F_FechamentoFreteVendasDetalheItem, nullptr);
    // The trip window of the list points at this justification window too; the list destroys the
    // trip window before this one. The exchange leaves null behind, so a repeated call deletes
    // nothing.
    delete std::exchange(F_FechamentoFreteDetalhesJustificativaVendas, nullptr);
}

void TF_FechamentoFreteVendasDetalhe::HabilitaJanela(bool habilita) {
    // The item editor is a window of its own, enabled or locked per item.
    for (QWidget* filho : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!filho->isWindow()) HabilitaControles(filho, habilita);
    for (TcxDBTimeEdit* hora : {AdrockDBDateTimeEdit3, AdrockDBDateTimeEdit4}) hora->setEnabled(habilita);
    txtArquivo->setEnabled(habilita);
}

void TF_FechamentoFreteVendasDetalhe::MostraRomaneio(bool fechado) {
    // FormShow and FormClose depend on this table, so it is set before the window is shown.
    MainTable = &lista_.Q_Romaneio;
    if (!fechado) {
        p_fechado = false;
        HabilitaJanela(true);
        b_FecharFrete->setText(QString(kCaptionFechar));
    } else {
        p_fechado = true;
        Q_VerificaLancamento.Close();
        // The query is closed before its parameter changes and then reopened, so the control
        // number read below belongs to the current romaneio and not to the previous one.
        Q_VerificaLancamento.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(Campo(u"SEQUENCIAL_ROMANEIO"_s));
        Q_VerificaLancamento.Open();
        Controle = Q_VerificaLancamento.FieldByName(u"SEQUENCIAL_CONTROLE"_s).AsFloat();
        Q_VerificaLancamento.Close();
        // The items and values of a closed romaneio are loaded here because FormShow loads them
        // only for an open one.
        Lancamentos.AbreItens();
        Lancamentos.AbreValores();
        HabilitaJanela(false);
        // The exit and the reopening button are released after the general lock, which would
        // otherwise cover them and leave no way to reopen the freight.
        B_Sair->setEnabled(true);
        Sair1->setEnabled(true);
        b_FecharFrete->setEnabled(true);
        b_FecharFrete->setText(QString(kCaptionReabrir));
        p_fechou = true;
    }
    ShowModal();
}

void TF_FechamentoFreteVendasDetalhe::FormShow() {
    ContaPedidosNotas();
    Categoria_Lanc_Despesa = 0;
    // Only an open romaneio goes into edit mode here; a closed one arrives with its items already
    // loaded by MostraRomaneio and its row is not put into edit.
    if (!p_fechado) {
        EditaRomaneio();
        p_fechou = false;
        AbreVerificaLancamento();
        Q_VerificaLancamento.Close();
        Lancamentos.AbreItens();
        Lancamentos.AbreValores();
    }
    // The return date and time follow the list's check only while there is no closing date; with
    // one, they keep the state that HabilitaJanela gave them.
    if (Campo(u"DATA_FECHAMENTO_FRETE"_s).isClear()) {
        const bool comNota = lista_.VerificaHabilitaDataRetorno(Campo(u"SEQUENCIAL_ROMANEIO"_s).toDouble());
        DBDateEdit3->setEnabled(comNota);
        AdrockDBDateTimeEdit4->setEnabled(comNota);
    }
    // Reading the prices also refreshes the panel through Painel.AoAplicar, so the panel needs no
    // separate call here.
    Painel.AbreTabelaPreco(Campo(u"SEQUENCIAL_ROMANEIO"_s), Campo(u"KM_RODADOS"_s));
    mostraCapacidadeFrota(Campo(u"CODIGO_VEICULO"_s).isClear());
    atualizaRotuloArquivo();
    AbreParametros();
    // The page is shown only when the parameter is 1, and it is tested after AbreParametros so
    // that the decision uses the parameters of this opening.
    PageControl1->setTabVisible(PageControl1->indexOf(TbS_Cte), ValidarFretePrevistoRealizado == 1);
    // The window may have been closed on the CT-e page last time, so each opening goes back to the
    // entries page.
    PageControl1->setCurrentWidget(TbS_Lancamento);
    reabreCte();
    // In a locked window this field is disabled and could not take the focus.
    if (edtSetorEntrega->isEnabled()) edtSetorEntrega->setFocus();
}

void TF_FechamentoFreteVendasDetalhe::FormClose(TCloseAction& action) {
    TF_DetailGrid5::FormClose(action);
    // A refused close leaves the window open, so its queries and temporary state must stay as they
    // are.
    if (action == TCloseAction::caNone) return;
    Termo.Limpa();
    Q_VerificaLancamento.Close();
    if (!MainTable) return;
    // The list shows the romaneio's new state.
    MainTable->Close();
    MainTable->Open();
}

bool TF_FechamentoFreteVendasDetalhe::romaneioEmEdicao() const {
    const TDataSetState estado = Romaneio().State();
    return estado == TDataSetState::dsEdit || estado == TDataSetState::dsInsert;
}

void TF_FechamentoFreteVendasDetalhe::b_CalcularClick() {
    // The menu item is bound straight to this handler, so the button's state is checked here as
    // well.
    if (!b_Calcular->isEnabled()) return;
    // A toolbar click or a shortcut can leave the focus in the field being edited. Its exit code
    // is run first so that the calculation works with the values that code settles.
    ExecutaOnExit();
    Calcular();
}

void TF_FechamentoFreteVendasDetalhe::MostraVinculoCte() {
    TF_FechamentoFreteVendasDetalheItemCTE janela(this);
    janela.Abre(Campo(u"SEQUENCIAL_ROMANEIO"_s), Campo(u"SEQUENCIAL_TRANSPORTADORA"_s),
                Qr_Parametros.FieldByName(u"CATEGORIA_ENTRADA_FRETE"_s).Value(), Campo(u"DATA_EMISSAO_NOTA_SAIDA"_s));
    janela.ShowModal();
}

Variant TF_FechamentoFreteVendasDetalhe::Pesquisa(const QString& sql) {
    return forms::F_PesquisaGlobal5->Open(sql, 2, 1, 1, forms::pgWordSearch, QString());
}

}  // namespace zeldu::freight
