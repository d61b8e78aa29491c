/*
 * Builds the freight-closing list window and turns clicks, shortcuts and focus changes into calls
 * on the inherited logic. A search gathers the filter widgets into one value and hands it to the
 * logic; the after-open and after-scroll hooks of Q_Romaneio then set which buttons the result and
 * the current row allow. Opening a row first selects the update statement for its kind, then
 * prepares one of two closing windows that live as long as the list and are reused. Both work on
 * the list's own query and share one justification window, so the order of construction and
 * destruction matters.
 */
#include "freight/U_FechamentoFreteVendas.h"
#include "freight/statements/U_FechamentoFreteVendasEnviarEmail.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

#include "common/U_ZELDU.h"
#include "common/forms/C_PesquisaGlobal5.h"
#include "common/forms/WindowRoutines.h"
#include "freight/FechamentoFreteVendasSql.h"
#include "freight/U_FechamentoFreteDetalhesJustificativaVendas.h"
#include "freight/U_FechamentoFreteVendasDetalhe.h"
#include "freight/U_FechamentoFreteVendasDetalheViagem.h"
#include "freight/U_FechamentoFreteVendasHistorico.h"
#include "platform/core/Clock.h"
#include "platform/ui/Components.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LangCaptions.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;
using namespace ui;

TF_FechamentoFreteVendas* F_FechamentoFreteVendas = nullptr;

// The lowest byte is red and the third is blue, the reverse of the usual RGB order. For example
// 6956042 is 0x6A240A: 0x0A gives red 10, 0x24 green 36 and 0x6A blue 106.
QColor corDeBGR(unsigned bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

TF_FechamentoFreteVendas::TF_FechamentoFreteVendas(QWidget* parent) : TF_Consult_Form5(parent) {
    setObjectName(u"F_FechamentoFreteVendas"_s);
    setWindowTitle(u"Fechamento de Frete de Vendas"_s);
    resize(1000, 600);
    montaBotoes();
    montaFiltros();
    montaGrade();
    followLanguage(*this, siLang_F_FechamentoFreteVendas);
    // The closing windows receive this window by reference, so they are created after its buttons,
    // filters and grid exist.
    F_FechamentoFreteVendasDetalhe = std::make_unique<TF_FechamentoFreteVendasDetalhe>(*this);
    F_FechamentoFreteVendasDetalheViagem = std::make_unique<TF_FechamentoFreteVendasDetalheViagem>(*this);
    // The trip window borrows the justification window of the romaneio window, so the romaneio
    // window has to be built first and destroyed last.
    F_FechamentoFreteVendasDetalheViagem->F_FechamentoFreteDetalhesJustificativaVendas =
        F_FechamentoFreteVendasDetalhe->F_FechamentoFreteDetalhesJustificativaVendas;
    created();
}

TF_FechamentoFreteVendas::~TF_FechamentoFreteVendas() {
    destroying();
    // The trip window goes first because it still holds a pointer to the justification window that
    // the romaneio window deletes.
    F_FechamentoFreteVendasDetalheViagem.reset();
    F_FechamentoFreteVendasDetalhe.reset();
    // The global is cleared only when it still points here; a list window created later may have
    // taken it over and must keep it.
    if (F_FechamentoFreteVendas == this) F_FechamentoFreteVendas = nullptr;
    delete grdRomaneio;  // before the data source it shows
    // The data sources are members and are destroyed before the QWidget base deletes its remaining
    // children. The combo shows DS_Empresa, so it cannot be left to that later cleanup.
    delete DBLookupComboBox2;
}

void TF_FechamentoFreteVendas::montaBotoes() {
    // Names and captions cross here: B_Localiza shows "&Novo" and b_Novo shows "&Localiza". Follow
    // the bindings below, not the names, when changing a handler.
    B_Localiza->setText(u"&Novo"_s);
    B_Localiza->setToolTip(u"Cria um novo registro"_s);
    b_imprime->hide();
    b_grafico->hide();
    b_Novo = makeSpeedButton(this, u"b_Novo"_s, u"&Localiza"_s, u"Localiza um registro"_s);
    b_Exclui = makeSpeedButton(this, u"b_Exclui"_s, u"&Exclui"_s, u"Exclui o registro"_s);
    B_Historico = makeSpeedButton(this, u"B_Historico"_s, u"&Histórico"_s, u"Exibir o Histórico Fechamento  Frete"_s);
    B_EnviarFechamento = makeSpeedButton(this, u"B_EnviarFechamento"_s, u"Enviar &Fechamento"_s,
                                         u"Enviar Fechamento de Frete por E-mail para a Transportadora"_s);
    btnExportaExcel = makeSpeedButton(this, u"btnExportaExcel"_s, u"E&xcel"_s, u"Exportar"_s);
    for (QToolButton* button : {b_Novo, b_Exclui, B_Historico, B_EnviarFechamento, btnExportaExcel})
        addToolBarButton(ToolBar, button);
    // These depend on a row, so they stay off until a search has opened the query and the hooks
    // have looked at its result.
    for (QToolButton* button : {b_detalhe, b_Exclui, B_Historico, B_EnviarFechamento})
        button->setEnabled(false);

    Novo1 = makeMenuItem(PopupMenu3, u"Novo1"_s, u"Novo"_s, QKeySequence(Qt::CTRL | Qt::Key_N));
    Detalhes1 = makeMenuItem(PopupMenu3, u"Detalhes1"_s, u"Detalhes"_s, QKeySequence(Qt::CTRL | Qt::Key_D));
    Localiza1 = makeMenuItem(PopupMenu3, u"Localiza1"_s, u"Localiza"_s, QKeySequence(Qt::CTRL | Qt::Key_L));
    Exclui1 = makeMenuItem(PopupMenu3, u"Exclui1"_s, u"Exclui"_s, QKeySequence(Qt::CTRL | Qt::Key_E));
    Historico1 = makeMenuItem(PopupMenu3, u"Historico1"_s, u"Histórico"_s, QKeySequence(Qt::CTRL | Qt::Key_H));
    EnviarFechamento1 = makeMenuItem(PopupMenu3, u"EnviarFechamento1"_s, u"Enviar Fechamento "_s,
                                     QKeySequence(Qt::CTRL | Qt::Key_F));
    // The menu items start disabled together with their buttons and must be switched with them,
    // since an action keeps its own enabled state.
    for (QAction* item : {Detalhes1, Exclui1, Historico1, EnviarFechamento1}) item->setEnabled(false);

    // B_Localiza is bound by the base window to B_LocalizaClick, which is the new trip here.
    bind(b_Novo, &QToolButton::clicked, &TF_FechamentoFreteVendas::b_NovoClick);
    bind(b_detalhe, &QToolButton::clicked, &TF_FechamentoFreteVendas::b_detalheClick);
    bind(b_Exclui, &QToolButton::clicked, &TF_FechamentoFreteVendas::b_ExcluiClick);
    bind(B_Historico, &QToolButton::clicked, &TF_FechamentoFreteVendas::B_HistoricoClick);
    bind(B_EnviarFechamento, &QToolButton::clicked, &TF_FechamentoFreteVendas::B_EnviarFechamentoClick);
    bind(btnExportaExcel, &QToolButton::clicked, &TF_FechamentoFreteVendas::btnExportaExcelClick);
    // The menu items click the buttons instead of calling the handlers. A disabled QToolButton
    // ignores click(), so a shortcut cannot get past the button's state.
    bind(Novo1, &QAction::triggered, [this] { B_Localiza->click(); });
    bind(Detalhes1, &QAction::triggered, [this] { b_detalhe->click(); });
    bind(Localiza1, &QAction::triggered, [this] { b_Novo->click(); });
    bind(Exclui1, &QAction::triggered, [this] { b_Exclui->click(); });
    bind(Historico1, &QAction::triggered, [this] { B_Historico->click(); });
    bind(EnviarFechamento1, &QAction::triggered, [this] { B_EnviarFechamento->click(); });
}

void TF_FechamentoFreteVendas::montaFiltros() {
    auto* painel = new QWidget(this);
    painel->setObjectName(u"Panel_Filtros"_s);
    auto* grade = new QGridLayout(painel);
    auto* empresa = new QLabel(u"Empresa"_s, painel);
    empresa->setObjectName(u"lbl_Empresa"_s);
    grade->addWidget(empresa, 0, 0);
    DBLookupComboBox2 = new TDBLookupComboBox(painel);
    DBLookupComboBox2->setObjectName(u"DBLookupComboBox2"_s);
    DBLookupComboBox2->KeyField = u"CODIGO_EMPRESA"_s;
    DBLookupComboBox2->ListField = u"RAZAO_SOCIAL"_s;
    DBLookupComboBox2->setListSource(&DS_Empresa);
    DBLookupComboBox2->setMinimumWidth(280);
    grade->addWidget(DBLookupComboBox2, 0, 1, 1, 3);

    auto* periodo = new QLabel(u"Período"_s, painel);
    periodo->setObjectName(u"lbl_Periodo"_s);
    grade->addWidget(periodo, 1, 0);
    auto dataEdit = [painel](const QString& nome) {
        auto* edit = new QDateEdit(painel);
        edit->setObjectName(nome);
        edit->setDisplayFormat(u"dd/MM/yyyy"_s);
        edit->setCalendarPopup(true);
        return edit;
    };
    AdrockDateTimeEdit1 = dataEdit(u"AdrockDateTimeEdit1"_s);
    AdrockDateTimeEdit2 = dataEdit(u"AdrockDateTimeEdit2"_s);
    auto* ate = new QLabel(u"até"_s, painel);
    ate->setObjectName(u"lbl_Ate"_s);
    grade->addWidget(AdrockDateTimeEdit1, 1, 1);
    grade->addWidget(ate, 1, 2);
    grade->addWidget(AdrockDateTimeEdit2, 1, 3);

    auto* transportadora = new QLabel(u"Transportadora"_s, painel);
    transportadora->setObjectName(u"lbl_TituloTransportadora"_s);
    grade->addWidget(transportadora, 0, 4);
    // The starting code 0 goes with the label "< Todas >" below; edtTransportadoraExit replaces
    // both together once the field is left.
    edtTransportadora = new QLineEdit(u"0"_s, painel);
    edtTransportadora->setObjectName(u"edtTransportadora"_s);
    edtTransportadora->setMaximumWidth(80);
    // The filter gives this field its F3 key and its exit handling, both in eventFilter.
    edtTransportadora->installEventFilter(this);
    b_Transportadora = makePickerButton(painel, u"b_Transportadora"_s, u"Pesquisa transportadora (F3)"_s);
    lbl_Transportadora = new QLabel(u"< Todas >"_s, painel);
    lbl_Transportadora->setObjectName(u"lbl_Transportadora"_s);
    grade->addWidget(edtTransportadora, 0, 5);
    grade->addWidget(b_Transportadora, 0, 6);
    grade->addWidget(lbl_Transportadora, 0, 7);

    CheckBox1 = new QCheckBox(u"Pendentes"_s, painel);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    // Set before the signals are bound, and clicked is not emitted by setChecked anyway, so
    // building the panel starts no search. The first search asks for pending rows without closed
    // ones.
    CheckBox1->setChecked(true);
    CheckBox3 = new QCheckBox(u"Fechados"_s, painel);
    CheckBox3->setObjectName(u"CheckBox3"_s);
    CheckBox3->setStyleSheet(u"color: red;"_s);
    grade->addWidget(CheckBox1, 1, 5);
    grade->addWidget(CheckBox3, 1, 6, 1, 2);
    grade->setColumnStretch(8, 1);
    layout()->addWidget(painel);

    // activated and clicked come from the person's action only, so selecting the company from code
    // in FormShow does not search. The dates and the carrier have no such binding: a change there
    // takes effect at the next search.
    bind(DBLookupComboBox2, &QComboBox::activated, &TF_FechamentoFreteVendas::b_NovoClick);
    bind(CheckBox1, &QCheckBox::clicked, &TF_FechamentoFreteVendas::b_NovoClick);
    bind(CheckBox3, &QCheckBox::clicked, &TF_FechamentoFreteVendas::b_NovoClick);
    bind(b_Transportadora, &QToolButton::clicked, &TF_FechamentoFreteVendas::b_TransportadoraClick);
}

void TF_FechamentoFreteVendas::montaGrade() {
    grdRomaneio = new TcxGrid(this);
    grdRomaneio->setObjectName(u"grdRomaneio"_s);
    TColumn valor = fieldColumn(u"VALOR_FRETE"_s, u"Valor Frete"_s, 95, Qt::AlignRight | Qt::AlignVCenter);
    valor.Summary = SummaryKind::Sum;
    valor.SummaryFormat = u"#,0.00"_s;
    // The closing date is not shown as a column, but the style handler below reads the same field
    // to colour closed rows.
    TColumn fechamento = fieldColumn(u"DATA_FECHAMENTO_FRETE"_s, QString());
    fechamento.Visible = false;
    TColumn enviar =
        checkColumn(u"SELECIONADO"_s, u"Enviar"_s, 55, Variant::fromInteger(1), Variant::fromInteger(0));
    // This column is opened for editing so that rows can be marked one by one in the grid, besides
    // the three marking buttons under it.
    enviar.ReadOnly = false;
    enviar.Color = corDeBGR(kCorColunaEnviarBGR);
    // The columns are kept in a member because hiding some of them later means changing this list
    // and giving it to the grid again.
    colunas_ = {
        checkColumn(u"SITUACAO_APROVACAO"_s, u"Aprovado"_s, 70, Variant::fromString(u"S"_s),
                    Variant::fromString(u"N"_s)),
        fieldColumn(u"SEQUENCIAL_ROMANEIO"_s, u"Romaneio"_s, 75),
        fieldColumn(u"SEQUENCIAL_ROMANEIO_MESTRE"_s, u"Rom. Mestre"_s, 90),
        checkColumn(u"POSSUI_ROMANEIO_TRANSBORDO"_s, u"Transbordo"_s, 80, Variant::fromInteger(1),
                    Variant::fromInteger(0)),
        fieldColumn(u"DATA"_s, u"Data"_s, 85),
        fieldColumn(u"DATA_SAIDA"_s, u"Data Saída"_s, 85),
        fieldColumn(u"SEQUENCIAL_TRANSPORTADORA"_s, u"Transportadora"_s, 110),
        fieldColumn(u"RAZAO_SOCIAL"_s, u"Razão Social"_s, 240),
        valor,
        fechamento,
        enviar,
    };
    grdRomaneio->setColumns(colunas_);
    grdRomaneio->setFooterVisible(true);
    grdRomaneio->setCellStyleHandler([this](const GridRow& row, const TColumn&, CellStyle& style) {
        // A row with a closing date is written in red. This test comes first so that the focused
        // row's white text, set next, replaces the red.
        if (!displayText(row.value(u"DATA_FECHAMENTO_FRETE"_s), QString()).isEmpty()) style.text = QColor(Qt::red);
        // The grid counts rows from 0 and the query from 1, so grid row 4 is the focused one when
        // RecNo is 5.
        if (row.index() + 1 == Q_Romaneio.RecNo()) {
            style.text = QColor(Qt::white);
            style.background = corDeBGR(kCorLinhaSelecionadaBGR);
        }
    });
    // The focused row keeps the grid's own colours also where the view paints its selection.
    grdRomaneio->view()->setStyleSheet(
        u"QTableView { selection-background-color: %1; selection-color: white; }"_s.arg(
            corDeBGR(kCorLinhaSelecionadaBGR).name()));
    grdRomaneio->setDataSource(&DS_Romaneio);
    // The double click calls the handler directly and not through b_detalhe, so the handler must
    // check for itself that there are rows.
    grdRomaneio->OnDblClick = [this] { b_detalheClick(); };
    layout()->addWidget(grdRomaneio);

    auto* rodape = new QWidget(this);
    rodape->setObjectName(u"Panel_Marcacao"_s);
    auto* botoes = new QHBoxLayout(rodape);
    b_SelecionarTodos = makeSpeedButton(rodape, u"b_SelecionarTodos"_s, u"Marcar Todos"_s,
                                        u"Marcar Todos os Romaneios para enviar Fechamento por E-mail"_s);
    b_DesmarcarTodos = makeSpeedButton(rodape, u"b_DesmarcarTodos"_s, u"Desmarcar Todos"_s,
                                       u"Desmarcar Todos os Romaneios para enviar Fechamento por E-mail"_s);
    b_InverterSelecao = makeSpeedButton(rodape, u"b_InverterSelecao"_s, u"Inverter Marcação"_s,
                                        u"Inverter Marcação dos Romaneios para enviar Fechamento por E-mail"_s);
    for (QToolButton* button : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        botoes->addWidget(button);
    botoes->addStretch();
    layout()->addWidget(rodape);
    // The argument selects the operation: 1 marks, 0 unmarks and 2 inverts.
    bind(b_SelecionarTodos, &QToolButton::clicked, [this] { MarcaRomaneios(1); });
    bind(b_DesmarcarTodos, &QToolButton::clicked, [this] { MarcaRomaneios(0); });
    bind(b_InverterSelecao, &QToolButton::clicked, [this] { MarcaRomaneios(2); });
}

void TF_FechamentoFreteVendas::FormShow() {
    TF_Consult_Form5::FormShow();
    // The company query opens before the session's company is read.
    AbreEmpresas();
    SelecionaEmpresa(EmpresaAtual());
    DBLookupComboBox2->refresh();
    const QDate hoje = Clock::today();
    AdrockDateTimeEdit1->setDate(hoje);
    AdrockDateTimeEdit2->setDate(hoje);
    // The search comes last because it reads the filter widgets filled above: with both dates set
    // to today, the window opens on a period of one day.
    b_NovoClick();
}

// Takes the present state of the filter widgets as one value, in the field order of
// FiltroFechamento: first date, last date, carrier code as typed, pending, closed. The company is
// not part of it.
FiltroFechamento TF_FechamentoFreteVendas::filtro() const {
    return {AdrockDateTimeEdit1->date(), AdrockDateTimeEdit2->date(), edtTransportadora->text(),
            CheckBox1->isChecked(), CheckBox3->isChecked()};
}

void TF_FechamentoFreteVendas::b_NovoClick() {
    Localiza(filtro());
    // Sending depends on the whole result having rows, not on the current row, so it is decided
    // here after the search and not in habilitaPorLinha.
    B_EnviarFechamento->setEnabled(TemLinhas());
    EnviarFechamento1->setEnabled(TemLinhas());
}

// Runs after the query opens, which includes the reopening that a closing window does when it
// closes, so the detail button follows the new result and not only an explicit search.
void TF_FechamentoFreteVendas::Q_RomaneioAfterOpen() {
    FechamentoFreteVendasLogic::Q_RomaneioAfterOpen();
    b_detalhe->setEnabled(TemLinhas());
    Detalhes1->setEnabled(TemLinhas());
    habilitaPorLinha();
}

void TF_FechamentoFreteVendas::Q_RomaneioAfterScroll() {
    // Code that walks through the rows with the controls disabled would otherwise re-evaluate the
    // buttons and repaint the grid at each step.
    if (Q_Romaneio.ControlsDisabled()) return;
    habilitaPorLinha();
    // The focused row's colours follow it.
    grdRomaneio->view()->viewport()->update();
}

// Applies what the current row allows to each button and its menu item together. AbreHistorico is
// asked once and its answer is used for both.
void TF_FechamentoFreteVendas::habilitaPorLinha() {
    b_Exclui->setEnabled(PodeExcluir());
    Exclui1->setEnabled(PodeExcluir());
    const bool historico = AbreHistorico();
    B_Historico->setEnabled(historico);
    Historico1->setEnabled(historico);
}

void TF_FechamentoFreteVendas::B_LocalizaClick() {
    TF_Consult_Form5::B_LocalizaClick();
    AbreNovaViagem();
}

void TF_FechamentoFreteVendas::b_detalheClick() {
    // Needed although the button is disabled on an empty result, because the grid's double click
    // arrives here too.
    if (!TemLinhas()) return;
    if (LinhaEhViagem()) {
        // The update statement must suit the row's kind before the closing window opens, since
        // opening an unclosed trip puts Q_Romaneio into edit mode at once.
        UsaAtualizacaoViagem();
        AbreDetalheViagem(LinhaFechada());
    } else {
        UsaAtualizacaoRomaneio();
        AbreDetalheRomaneio(LinhaFechada());
    }
}

void TF_FechamentoFreteVendas::b_ExcluiClick() {
    if (!PodeExcluir()) return;
    ExcluiViagem(EditorViagem);
    // A deletion can leave another row current, or none, so the buttons are decided again.
    habilitaPorLinha();
}

void TF_FechamentoFreteVendas::B_HistoricoClick() {
    F_FechamentoFreteVendasHistorico = new TF_FechamentoFreteVendasHistorico(*this, QApplication::activeWindow());
    // The guard frees the history window even if ShowModal throws. The exchange sets the global to
    // null before the deletion starts, so nothing can reach a half-destroyed window through it.
    struct Libera {
        ~Libera() { delete std::exchange(F_FechamentoFreteVendasHistorico, nullptr); }
    } libera;
    F_FechamentoFreteVendasHistorico->ShowModal();
}

void TF_FechamentoFreteVendas::btnExportaExcelClick() {
    if (!TemLinhas()) return;
    mostraColunasDeMarcacao(false);
    // The guard brings the columns back on leaving the function, also when the export throws;
    // otherwise the person could no longer mark rows to send.
    struct MostraDeNovo {
        TF_FechamentoFreteVendas& janela;
        ~MostraDeNovo() { janela.mostraColunasDeMarcacao(true); }
    } mostraDeNovo{*this};
    ExportaGridExcel(grdRomaneio);
}

void TF_FechamentoFreteVendas::mostraColunasDeMarcacao(bool visiveis) {
    for (TColumn& c : colunas_)
        if (c.FieldName == u"SITUACAO_APROVACAO"_s || c.FieldName == u"SELECIONADO"_s) c.Visible = visiveis;
    // The grid is given the full column list again, because the change above touches only this
    // window's copy.
    grdRomaneio->setColumns(colunas_);
}

void TF_FechamentoFreteVendas::B_EnviarFechamentoClick() {
    // The logic calls back with the company, and the lambda goes through the virtual
    // AbreEnvioFechamento, so a derived class can replace the window that opens.
    EnviarFechamento([this](const Variant& empresa) { AbreEnvioFechamento(empresa); });
}

void TF_FechamentoFreteVendas::b_TransportadoraClick() {
    edtTransportadora->setFocus();
    const Variant codigo = EscolheTransportadora();
    // A cancelled picker gives a clear Variant, and the code and name already in the filter stay
    // as they were.
    if (codigo.isClear()) return;
    edtTransportadora->setText(codigo.toString());
    // Setting the text from code raises no focus event, so the exit routine is called by hand to
    // bring the name into line with the new code.
    edtTransportadoraExit();
}

// Both the code and the name are written back from one lookup result, so the field ends up with
// the code the logic settled on, which may differ from the typed text.
void TF_FechamentoFreteVendas::edtTransportadoraExit() {
    const FiltroTransportadora resultado = SaiTransportadora(edtTransportadora->text());
    edtTransportadora->setText(resultado.Codigo);
    lbl_Transportadora->setText(resultado.Nome);
}

bool TF_FechamentoFreteVendas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtTransportadora) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            runEvent([this] { b_TransportadoraClick(); });
            // F3 is consumed here, so neither the edit nor the base window handles it again.
            return true;
        }
        // The event is passed on afterwards, because the edit must still process its own loss of
        // focus. Another window taking the focus also raises it, so the exit routine has to bear
        // being run repeatedly with the same text.
        if (event->type() == QEvent::FocusOut) runEvent([this] { edtTransportadoraExit(); });
    }
    return TF_Consult_Form5::eventFilter(watched, event);
}

void TF_FechamentoFreteVendas::AbreNovaViagem() {
    TF_FechamentoFreteVendasDetalheViagem& viagem = *F_FechamentoFreteVendasDetalheViagem;
    // A new trip stored by its first item is changed afterwards through the trip update.
    UsaAtualizacaoViagem();
    // The trip window is reused and may have been left locked with the reopening caption by a
    // closed trip. The lock, the flag, the button and the caption are all reset before the new
    // record starts.
    viagem.TravaJanela(false);
    viagem.p_fechado = false;
    viagem.b_OK->setEnabled(true);
    viagem.b_FecharFrete->setText(u"&Fechar Frete"_s);
    viagem.NovoRegistro(Q_Romaneio);
}

void TF_FechamentoFreteVendas::AbreDetalheViagem(bool fechada) {
    TF_FechamentoFreteVendasDetalheViagem& viagem = *F_FechamentoFreteVendasDetalheViagem;
    viagem.MainTable = &Q_Romaneio;
    // The flag is set before the window is shown and must agree with the branch taken below, since
    // both describe the same row.
    viagem.p_fechado = fechada;
    if (!fechada) {
        viagem.TravaJanela(false);
        // An existing trip starts with b_OK disabled, while AbreNovaViagem enables it. It follows
        // the unlocking so that the unlocking cannot undo it.
        viagem.b_OK->setEnabled(false);
        // The trip is edited directly in the list's query, so its fields are changed on the list's
        // current row.
        Q_Romaneio.Edit();
        viagem.b_FecharFrete->setText(u"&Fechar Frete"_s);
    } else {
        viagem.AbreLancamentos();
        // Everything is locked first, then the exit and the reopening button are released one by
        // one. In the reverse order the lock would shut them too and a closed trip could not be
        // reopened.
        viagem.TravaJanela(true);
        viagem.B_Sair->setEnabled(true);
        viagem.Sair1->setEnabled(true);
        viagem.b_FecharFrete->setEnabled(true);
        viagem.b_FecharFrete->setText(u"&Desfaz Fechamento"_s);
        viagem.p_fechou = true;
    }
    viagem.ShowModal();
}

void TF_FechamentoFreteVendas::AbreDetalheRomaneio(bool fechado) {
    F_FechamentoFreteVendasDetalhe->MostraRomaneio(fechado);
}

void TF_FechamentoFreteVendas::AbreEnvioFechamento(const Variant& empresa) {
    MostraEnvioFechamento(empresa.toDouble());
}

Variant TF_FechamentoFreteVendas::EscolheTransportadora() {
    // The code, searched by the name's beginning, without a first order.
    return forms::F_PesquisaGlobal5->Open(sql::kPesquisaTransportadora, 1, 2, 1, forms::pgWordSearch, QString());
}

}  // namespace zeldu::freight
