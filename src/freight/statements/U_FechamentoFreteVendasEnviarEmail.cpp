/*
 * Builds the send window over the datasets inherited from the logic class and turns its clicks and
 * edits into calls of that class. The sender query feeds the lookup box and the carrier query
 * feeds the grid, each through its own data source. MostraEnvioFechamento drives one showing: it
 * creates the window, sets the company, opens both queries and then runs the window modally.
 * FormShow relies on that order, since it reads the rows already opened.
 */
#include "freight/statements/U_FechamentoFreteVendasEnviarEmail.h"

#include <QAbstractItemDelegate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <memory>

#include "platform/ui/Components.h"

namespace zeldu::freight {

using namespace ui;

TF_FechamentoFreteVendasEnviarEmail* F_FechamentoFreteVendasEnviarEmail = nullptr;

namespace {
// The columns the person fills: the address and the mark.
const QColor kCorEditavel(0xFF, 0xFF, 0xCC);  // 13434879, $00CCFFFF in the window's BGR
}  // namespace

TF_FechamentoFreteVendasEnviarEmail::TF_FechamentoFreteVendasEnviarEmail(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_FechamentoFreteVendasEnviarEmail"));
    setWindowTitle(QStringLiteral("Enviar E-mail Fechamento de Frete"));
    resize(780, 460);
    // The window edits no table of its own: only the send and the close are offered.
    for (QToolButton* b : {B_Novo, B_Grava}) b->hide();
    for (QAction* a : {Novo1, Grava1}) a->setVisible(false);
    Spd_EnviarEmail = makeSpeedButton(this, QStringLiteral("Spd_EnviarEmail"), QStringLiteral("&Enviar"),
                                      QStringLiteral("Enviar o Fechamento de Frete por E-mail"));
    // Inserting at the index of B_Sair puts the send button just before the close button.
    ToolBar.buttons->insertWidget(ToolBar.buttons->indexOf(B_Sair), Spd_EnviarEmail);

    auto* remetente = new QHBoxLayout;
    remetente->setContentsMargins(8, 6, 8, 4);
    remetente->addWidget(new QLabel(QStringLiteral("Remetente"), this));
    cmbRemetente = new TDBLookupComboBox(this);
    cmbRemetente->setObjectName(QStringLiteral("cmbRemetente"));
    cmbRemetente->KeyField = QStringLiteral("ORDEM");
    cmbRemetente->ListField = QStringLiteral("REMETENTE_DEFAULT");
    cmbRemetente->setListSource(&Ds_Remetente);
    remetente->addWidget(cmbRemetente, 1);
    layout()->addItem(remetente);

    View_Transportadora = new TcxGrid(this);
    View_Transportadora->setObjectName(QStringLiteral("View_Transportadora"));
    // These two columns are held in variables because they must be made writable and coloured
    // before setColumns receives them; the code and name columns go in as fieldColumn returns
    // them.
    TColumn email = fieldColumn(QStringLiteral("EMAIL"), QStringLiteral("E-mail"), 300);
    // The mark is exchanged with the field as the text "1" or "0", not as a boolean.
    TColumn enviar =
        checkColumn(QStringLiteral("SELECIONADO"), QStringLiteral("Enviar"), 60,
                    Variant::fromString(QStringLiteral("1")), Variant::fromString(QStringLiteral("0")));
    email.ReadOnly = enviar.ReadOnly = false;
    email.Color = enviar.Color = kCorEditavel;
    View_Transportadora->setColumns(
        {fieldColumn(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("Código"), 70),
         fieldColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Transportadora"), 300), email, enviar});
    View_Transportadora->setDataSource(&Ds_Transportadora);
    layout()->addWidget(View_Transportadora);

    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(8, 4, 8, 6);
    b_SelecionarTodos =
        makeSpeedButton(this, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"),
                        QStringLiteral("Marcar Todas as Transportadoras para enviar Fechamento por E-mail"));
    b_DesmarcarTodos = makeSpeedButton(
        this, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"),
        QStringLiteral("Desmarcar Todos as Transportadoras para enviar Fechamento por E-mail"));
    b_InverterSelecao = makeSpeedButton(
        this, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"),
        QStringLiteral("Inverter Marcação das Transportadoras para enviar Fechamento por E-mail"));
    for (QToolButton* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao}) rodape->addWidget(b);
    rodape->addStretch();
    layout()->addItem(rodape);

    bind(Spd_EnviarEmail, &QToolButton::clicked, &TF_FechamentoFreteVendasEnviarEmail::Spd_EnviarEmailClick);
    // The argument picks the action for the whole list: 1 marks, 0 unmarks and 2 inverts.
    bind(b_SelecionarTodos, &QToolButton::clicked, [this] { MarcaTransportadoras(1); });
    bind(b_DesmarcarTodos, &QToolButton::clicked, [this] { MarcaTransportadoras(0); });
    bind(b_InverterSelecao, &QToolButton::clicked, [this] { MarcaTransportadoras(2); });
    // The connection is to the delegate the view has now; a delegate set later would have to be
    // connected again.
    bind(View_Transportadora->view()->itemDelegate(), &QAbstractItemDelegate::closeEditor,
         &TF_FechamentoFreteVendasEnviarEmail::View_TransportadoraEmailEditado);
    // Called last, when the widgets and their connections exist.
    created();
}

TF_FechamentoFreteVendasEnviarEmail::~TF_FechamentoFreteVendasEnviarEmail() {
    destroying();
    // The data sources are members, destroyed right after this body, while child widgets are
    // deleted later by the QWidget base. Left to the base, the grid and the lookup box would
    // outlive the sources they point to.
    delete View_Transportadora;  // before the data sources it shows
    delete cmbRemetente;
}

void TF_FechamentoFreteVendasEnviarEmail::FormShow() {
    TF_DetailGrid5::FormShow();
    // A closed or empty sender query has no first row to move to, so the box is then left as it
    // is.
    if (Qr_Remetente.Active() && !Qr_Remetente.IsEmpty()) {
        Qr_Remetente.First();
        cmbRemetente->refresh();
    }
    Spd_EnviarEmail->setEnabled(TemTransportadoras());
}

void TF_FechamentoFreteVendasEnviarEmail::FormClose(TCloseAction& action) {
    V_CODIGO_EMPRESA = 0;
    TF_DetailGrid5::FormClose(action);
}

void TF_FechamentoFreteVendasEnviarEmail::Spd_EnviarEmailClick() { Enviar(); }

// Qt's closeEditor also comes when an editor is left with Esc, so the dataset's state decides: the
// address is handled only while the row is still in edit.
void TF_FechamentoFreteVendasEnviarEmail::View_TransportadoraEmailEditado() {
    if (Qr_Transportadora.State() == TDataSetState::dsEdit) EmailAlterado();
}

void MostraEnvioFechamento(double empresa,
                           const std::function<void(TF_FechamentoFreteVendasEnviarEmail&)>& preparaJanela) {
    auto janela = std::make_unique<TF_FechamentoFreteVendasEnviarEmail>();
    F_FechamentoFreteVendasEnviarEmail = janela.get();
    // Declared after the window, so it is destroyed first: the global is cleared before the window
    // goes, also when an open or the modal run throws.
    struct Libera {
        ~Libera() { F_FechamentoFreteVendasEnviarEmail = nullptr; }
    } libera;
    janela->V_CODIGO_EMPRESA = empresa;
    janela->AbreRemetentes();
    janela->AbreTransportadoras(kChaveTransportadorasMarcadas);
    // Runs with both queries already opened, so it can work on their rows; an empty function is
    // skipped because calling it would throw.
    if (preparaJanela) preparaJanela(*janela);
    janela->ShowModal();
}

}  // namespace zeldu::freight
