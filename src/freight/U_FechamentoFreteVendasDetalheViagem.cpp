/*
 * Runs the window that edits one carrier trip, its expense items and its closing. The header edits
 * write straight into the list's current row, while the items pass through one editor that is
 * reused for adding, changing and viewing. The logic base class makes the decisions and reaches
 * the widgets through function members set in the constructor. Closing or reopening the trip comes
 * back through MostraEstado, which locks or unlocks the controls, and closing the window reloads
 * the list.
 */
#include "freight/U_FechamentoFreteVendasDetalheViagem.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "common/U_ZELDU.h"
#include "common/forms/C_PesquisaGlobal5.h"
#include "common/forms/WindowRoutines.h"
#include "freight/FechamentoFreteViagemSql.h"
#include "freight/U_FechamentoFreteDetalhesJustificativaVendas.h"
#include "freight/U_FechamentoFreteVendas.h"
#include "freight/U_FechamentoFreteVendasDetalheViagemItem.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;
using namespace ui;

// TF_DetailGrid5 is the first base and so already built when its RecordEditorLogic part is handed
// to the logic class. Both bases then work on the same editor state, and swapping their order
// would pass a base that does not exist yet.
TF_FechamentoFreteVendasDetalheViagem::TF_FechamentoFreteVendasDetalheViagem(TF_FechamentoFreteVendas& lista)
    : TF_DetailGrid5(&lista), FechamentoFreteVendasDetalheViagemLogic(static_cast<forms::RecordEditorLogic&>(*this)),
      lista_(lista) {
    setObjectName(u"F_FechamentoFreteVendasDetalheViagem"_s);
    setWindowTitle(u"Detalhe do Fechamento de Frete de Vendas"_s);
    resize(900, 680);
    // The trip is saved by "&Grava" (b_OK), by adding an item or when the window closes.
    for (QToolButton* b : {B_Novo, B_Grava}) b->hide();
    for (QAction* a : {Novo1, Grava1}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
    b_OK = makeSpeedButton(this, u"b_OK"_s, u"&Grava"_s, u"Gravar e fechar a tela"_s);
    b_FecharFrete = makeSpeedButton(this, u"b_FecharFrete"_s, u"&Fechar Frete"_s, QString());
    // B_Sair's index is looked up again for each button, which keeps them in listed order. With
    // B_Sair at 5, b_OK takes 5 and moves it to 6, then b_FecharFrete takes 6 and moves it to 7.
    for (QToolButton* b : {b_OK, b_FecharFrete}) ToolBar.buttons->insertWidget(ToolBar.buttons->indexOf(B_Sair), b);
    // These two calls create the edits, buttons and grid and fill the member pointers, so they
    // must come before the bindings below.
    montaCabecalho();
    montaLancamentos();

    bind(b_OK, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheViagem::B_GravaClick);
    bind(b_FecharFrete, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheViagem::b_FecharFreteClick);
    bind(b_adiciona, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheViagem::b_adicionaClick);
    bind(b_modifica, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheViagem::b_modificaClick);
    bind(b_exclui, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheViagem::b_excluiClick);
    bind(b_veiculo, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheViagem::b_veiculoClick);
    bind(b_motorista, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheViagem::b_motoristaClick);
    bind(b_Transportadora, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheViagem::b_TransportadoraClick);
    bind(b_Categoria, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheViagem::b_CategoriaClick);
    DBGrid2->OnDblClick = [this] { runEvent([this] { b_modificaClick(); }); };
    DBEdit1->OnExit = [this](QObject*) { SaiVeiculo(); };
    DBEdit2->OnExit = [this](QObject*) { SaiMotorista(); };
    DBEdit5->OnExit = [this](QObject*) { SaiTransportadora(); };
    DBEdit7->OnExit = [this](QObject*) { SaiCategoria(); };
    DBEdit3->OnExit = DBEdit4->OnExit = [this](QObject*) { SaiKm(); };
    // Sends the key presses of the four code edits through eventFilter, where F3 opens the
    // matching picker.
    for (TDBEdit* codigo : {DBEdit1, DBEdit2, DBEdit5, DBEdit7}) codigo->installEventFilter(this);

    // The window pointer starts as null and is set from outside, so it is checked when the
    // justification is asked for, not here. That window is the romaneio window's instance, so it
    // is pointed at this trip's Justificativa before each request.
    PedeJustificativa = [this] {
        if (!F_FechamentoFreteDetalhesJustificativaVendas)
            throw EZeldu(u"A janela de justificativa não foi criada."_s);
        F_FechamentoFreteDetalhesJustificativaVendas->JustificativaViagem = &Justificativa;
        F_FechamentoFreteDetalhesJustificativaVendas->Pede();
    };
    MostraEstado = [this](bool fechado) { mostraEstado(fechado); };
    // The zero timer moves the focus only once control is back in the event loop, after any focus
    // change still in progress. DBEdit1 is the timer's context, so nothing runs if the edit is
    // gone by then.
    FocaVeiculo = [this] { QTimer::singleShot(0, DBEdit1, [this] { DBEdit1->setFocus(); }); };
    lista_.FocaCategoriaViagem = [this] {
        if (isVisible()) DBEdit7->setFocus();
    };
    created();
    F_FechamentoFreteVendasDetalheViagemItem = new TF_FechamentoFreteVendasDetalheViagemItem(this, Q_Item_Lancamento_Despesa);
    // The editor asks for p_fechado at each check, so it follows a later closing or reopening
    // without being told.
    F_FechamentoFreteVendasDetalheViagemItem->ViagemFechada = [this] { return p_fechado; };
    FocaCampo = [this](CampoItem campo) { F_FechamentoFreteVendasDetalheViagemItem->FocaCampo(campo); };
}

TF_FechamentoFreteVendasDetalheViagem::~TF_FechamentoFreteVendasDetalheViagem() {
    // The list outlives this call and holds a lambda that captures this window, so it is cleared
    // before anything is destroyed.
    lista_.FocaCategoriaViagem = nullptr;
    // The editor works on this window's item query, so it goes while that query still exists, not
    // later with the other child widgets.
    delete F_FechamentoFreteVendasDetalheViagemItem;
    delete DBGrid2;  // before the data source it shows
}

void TF_FechamentoFreteVendasDetalheViagem::FormShow() {
    TF_DetailGrid5::FormShow();
    if (!p_fechado) PreparaAberta();
}

void TF_FechamentoFreteVendasDetalheViagem::FormClose(TCloseAction& action) {
    TF_DetailGrid5::FormClose(action);
    // caNone means the window stays open, so the list keeps its current row and is not reloaded.
    if (action == TCloseAction::caNone) return;
    // The list shows the stored trip, its freight value and its state.
    lista_.Q_Romaneio.Close();
    lista_.Q_Romaneio.Open();
}

void TF_FechamentoFreteVendasDetalheViagem::TravaJanela(bool trava) {
    // The general routine runs first because the lines after it correct its result for single
    // controls.
    HabilitaControles(this, !trava);
    // The shared routine leaves time edits alone; a closed trip's return and departure times are
    // as closed as the rest.
    AdrockDBDateTimeEdit1->setEnabled(!trava);
    AdrockDBDateTimeEdit2->setEnabled(!trava);
    // A closed trip's items can still be opened, read-only, by a double click.
    DBGrid2->setEnabled(true);
}

void TF_FechamentoFreteVendasDetalheViagem::mostraEstado(bool fechado) {
    TravaJanela(fechado);
    b_FecharFrete->setText(fechado ? u"&Desfaz Fechamento"_s : u"&Fechar Frete"_s);
    // TravaJanela has just locked these two as well. Without them a closed trip could be neither
    // reopened nor left.
    if (fechado) {
        b_FecharFrete->setEnabled(true);
        B_Sair->setEnabled(true);
    }
}

void TF_FechamentoFreteVendasDetalheViagem::b_FecharFreteClick() { FecharFrete(); }

void TF_FechamentoFreteVendasDetalheViagem::b_adicionaClick() {
    // AdicionaItem receives the editor step as a callback, so the logic class decides whether and
    // when the editor opens.
    AdicionaItem([this](TQuery& itens) {
        // The same editor may have been locked by an earlier look at a closed trip's item.
        HabilitaControles(F_FechamentoFreteVendasDetalheViagemItem, true);
        F_FechamentoFreteVendasDetalheViagemItem->NovoRegistro(itens);
    });
}

void TF_FechamentoFreteVendasDetalheViagem::b_modificaClick() {
    if (!Q_Item_Lancamento_Despesa.Active() || Q_Item_Lancamento_Despesa.IsEmpty()) return;
    auto& editor = *F_FechamentoFreteVendasDetalheViagemItem;
    // Reopens the items on every way out of the method, exceptions included. Errors are swallowed
    // because a destructor must not throw.
    struct Rele {
        FechamentoFreteVendasDetalheViagemLogic& janela;
        ~Rele() {
            try {
                janela.AbreItens();
            } catch (...) {
            }
        }
    } rele{*this};
    if (p_fechado) {
        // A closed trip's items are only shown.
        HabilitaControles(&editor, false);
        editor.B_Sair->setEnabled(true);
        editor.ShowModal();
        return;
    }
    // Undoes the lock that viewing a closed trip's item leaves on the shared editor.
    HabilitaControles(&editor, true);
    editor.MainTable = &Q_Item_Lancamento_Despesa;
    Q_Item_Lancamento_Despesa.Edit();
    editor.AlteraRegistro(Q_Item_Lancamento_Despesa);
    AbreValores();
}

void TF_FechamentoFreteVendasDetalheViagem::b_excluiClick() {
    if (!Q_Item_Lancamento_Despesa.Active() || Q_Item_Lancamento_Despesa.IsEmpty()) return;
    F_FechamentoFreteVendasDetalheViagemItem->ExcluiRegistro(Q_Item_Lancamento_Despesa, true, 0);
    AbreValores();
}

Variant TF_FechamentoFreteVendasDetalheViagem::Escolhe(const QString& sql) {
    return forms::F_PesquisaGlobal5->Open(sql, 2, 1, 1, forms::pgWordSearch, QString());
}

// Unlike Escolhe, which only asks, this also stores the answer. The focus moves to the edit first,
// so another edit's leave step runs before the search opens. A cancelled search leaves the field
// as it was.
void TF_FechamentoFreteVendasDetalheViagem::escolhe(TDBEdit* edit, const QString& sql, const QString& campo) {
    edit->setFocus();
    const Variant codigo = Escolhe(sql);
    if (codigo.isClear()) return;
    Viagem().FieldByName(campo).SetValue(codigo);
    // Writing to the field does not make the focus leave the edit, so the leave step is called by
    // hand and a picked code is handled like a typed one.
    if (edit->OnExit) edit->OnExit(edit);
}

void TF_FechamentoFreteVendasDetalheViagem::b_veiculoClick() {
    escolhe(DBEdit1, sql::kPesquisaVeiculoViagem, u"CODIGO_VEICULO"_s);
}
void TF_FechamentoFreteVendasDetalheViagem::b_motoristaClick() {
    escolhe(DBEdit2, sql::kPesquisaMotoristaViagem, u"CODIGO_MOTORISTA"_s);
}
void TF_FechamentoFreteVendasDetalheViagem::b_TransportadoraClick() {
    escolhe(DBEdit5, sql::kPesquisaTransportadoraViagem, u"SEQUENCIAL_TRANSPORTADORA"_s);
}
void TF_FechamentoFreteVendasDetalheViagem::b_CategoriaClick() {
    // The row's CODIGO_EMPRESA is placed between the two halves of the search text, so this query
    // is built at each click while the other three are fixed.
    escolhe(
        DBEdit7,
        sql::kPesquisaCategoriaInicio + Campo(u"CODIGO_EMPRESA"_s).toString() + sql::kPesquisaCategoriaFim,
        u"COD_CATEGORIA"_s);
}

bool TF_FechamentoFreteVendasDetalheViagem::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        QToolButton* picker = watched == DBEdit1   ? b_veiculo
                              : watched == DBEdit2 ? b_motorista
                              : watched == DBEdit5 ? b_Transportadora
                              : watched == DBEdit7 ? b_Categoria
                                                   : nullptr;
        if (picker) {
            // click() does nothing on a disabled button, so F3 opens no search while the trip is
            // locked. The key still counts as handled and goes no further.
            picker->click();
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

}  // namespace zeldu::freight
