/*
 * Builds the notification window and turns its clicks into calls on NotifyLogic, which holds the
 * queries, the attachments and the messages. gerenciarNotificacoes loads a process before the
 * window is shown, and FormShow then lists the attachments. Sending goes from confirmation through
 * the recipient check, the building of the messages and the address check to the writing, and a
 * failed write keeps the window open. The attachment rows on screen and the list in NotifyLogic
 * are matched by file name.
 */
#include "common/outbox/C_Notify.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "common/forms/C_PesquisaGlobal5.h"
#include "platform/ui/Components.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::outbox {

using namespace ui;

namespace {

QToolButton* botao(QWidget* parent, const char* nome, const QString& texto, const QString& dica = {}) {
    QToolButton* b = makeSpeedButton(parent, QString::fromLatin1(nome), texto, dica);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QWidget* painel(QWidget* parent, const char* nome) {
    auto* p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(nome));
    return p;
}

}  // namespace

// The widgets have to exist before they are bound: montaDados creates the buttons and the
// attachment list that the bind calls name, and their pointers have no value until then. created()
// comes last, when everything is built and bound; destroying() mirrors it as the first step of the
// destructor.
TF_Notify::TF_Notify(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Notify"));
    setWindowTitle(QStringLiteral("Notificação"));
    resize(760, 640);
    btnEnviar = makeSpeedButton(this, QStringLiteral("btnEnviar"), QStringLiteral("&Enviar"),
                                QStringLiteral("Enviar Notificação"));
    addToolBarButton(ToolBar, btnEnviar);

    pnlRemetente = painel(this, "pnlRemetente");
    auto* remetente = new QHBoxLayout(pnlRemetente);
    remetente->addWidget(new QLabel(QStringLiteral("Remetente"), pnlRemetente));
    cmbRemetente = new TDBLookupComboBox(pnlRemetente);
    cmbRemetente->setObjectName(QStringLiteral("cmbRemetente"));
    cmbRemetente->KeyField = cmbRemetente->ListField = QStringLiteral("REMETENTE_DEFAULT");
    cmbRemetente->setListSource(&dsRemetente);
    remetente->addWidget(cmbRemetente, 1);
    layout()->addWidget(pnlRemetente);
    montaDados();

    bind(btnEnviar, &QToolButton::clicked, &TF_Notify::btnEnviarClick);
    bind(btnLocalizarAssunto, &QToolButton::clicked, &TF_Notify::btnLocalizarAssuntoClick);
    bind(btnEmailDestinatario, &QToolButton::clicked, &TF_Notify::btnEmailDestinatarioClick);
    // The three buttons share one routine and differ only by its mode: 1 marks the recipients, 0
    // clears them, 2 inverts the marks.
    bind(b_SelecionarTodos, &QToolButton::clicked, [this] { marcaDestinatarios(1); });
    bind(b_DesmarcarTodos, &QToolButton::clicked, [this] { marcaDestinatarios(0); });
    bind(b_InverterSelecao, &QToolButton::clicked, [this] { marcaDestinatarios(2); });
    bind(btnAnexarArquivo, &QToolButton::clicked, &TF_Notify::btnAnexarArquivoClick);
    bind(btnRemoverAnexo, &QToolButton::clicked, &TF_Notify::btnRemoverAnexoClick);
    bind(lvAnexos, &QTreeWidget::itemDoubleClicked, &TF_Notify::lvAnexosDblClick);
    created();
}

TF_Notify::~TF_Notify() {
    destroying();
    // Qt deletes child widgets in the QWidget destructor, which runs after the members
    // dsDestinatario and dsRemetente and the NotifyLogic base with its queries are gone. Deleting
    // both controls here lets them go while what they read still exists; each leaves its parent's
    // child list, so Qt does not delete it again.
    delete grdDestinatario;  // before the data sources it shows
    delete cmbRemetente;
}

void TF_Notify::montaDados() {
    pnlDados = painel(this, "pnlDados");
    auto* dados = new QVBoxLayout(pnlDados);
    auto* assunto = new QHBoxLayout;
    assunto->addWidget(new QLabel(QStringLiteral("Assunto"), pnlDados));
    edtAssunto = new QLineEdit(pnlDados);
    edtAssunto->setObjectName(QStringLiteral("edtAssunto"));
    assunto->addWidget(edtAssunto, 1);
    btnLocalizarAssunto = botao(pnlDados, "btnLocalizarAssunto", QStringLiteral("..."),
                                QStringLiteral("Selecionar o Assunto"));
    assunto->addWidget(btnLocalizarAssunto);
    dados->addLayout(assunto);
    dados->addWidget(new QLabel(QStringLiteral("Mensagem"), pnlDados));
    meMensagens = new QPlainTextEdit(pnlDados);
    meMensagens->setObjectName(QStringLiteral("meMensagens"));
    meMensagens->setFixedHeight(378);
    dados->addWidget(meMensagens);

    grpDestinatarios = new QGroupBox(QStringLiteral("Destinatários"), pnlDados);
    grpDestinatarios->setObjectName(QStringLiteral("grpDestinatarios"));
    auto* destinatarios = new QHBoxLayout(grpDestinatarios);
    grdDestinatario = new TcxGrid(grpDestinatarios);
    grdDestinatario->setObjectName(QStringLiteral("grdDestinatario"));
    std::vector<TColumn> colunas(4);
    const char* const campos[][2] = {
        {"SELECIONADO", " "}, {"CODIGO_CLIENTE", "Código"}, {"RAZAO_SOCIAL", "Razão Social"}, {"EMAIL", "e-mail"}};
    for (int i = 0; i < 4; ++i) {
        colunas[i].FieldName = QString::fromLatin1(campos[i][0]);
        colunas[i].Caption = QString::fromUtf8(campos[i][1]);
        // Only the client code and the company name are locked; the check mark and the address
        // stay editable, so an e-mail can be corrected in the grid.
        colunas[i].ReadOnly = i == 1 || i == 2;
    }
    colunas[0].CheckBox = true;
    grdDestinatario->setColumns(colunas);
    grdDestinatario->setDataSource(&dsDestinatario);
    destinatarios->addWidget(grdDestinatario, 1);
    auto* botoes = new QVBoxLayout;
    btnEmailDestinatario = botao(grpDestinatarios, "btnEmailDestinatario", QStringLiteral("e-mail..."));
    b_SelecionarTodos = botao(grpDestinatarios, "b_SelecionarTodos", QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = botao(grpDestinatarios, "b_DesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = botao(grpDestinatarios, "b_InverterSelecao", QStringLiteral("Inverter Seleção"));
    for (QToolButton* b : {btnEmailDestinatario, b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        botoes->addWidget(b);
    botoes->addStretch();
    destinatarios->addLayout(botoes);
    dados->addWidget(grpDestinatarios, 1);
    montaAnexos(dados);
    layout()->addWidget(pnlDados);
}

// Uses pnlDados as parent and adds its panel at the end of the layout it is given, so it must run
// after montaDados has created that panel and placed the recipients.
void TF_Notify::montaAnexos(QLayout* dados) {
    pnlAnexo = painel(pnlDados, "pnlAnexo");
    auto* anexo = new QVBoxLayout(pnlAnexo);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(new QLabel(QStringLiteral("Anexo"), pnlAnexo));
    btnAnexarArquivo = botao(pnlAnexo, "btnAnexarArquivo", QStringLiteral("Anexar Arquivo"));
    btnRemoverAnexo = botao(pnlAnexo, "btnRemoverAnexo", QStringLiteral("Remover Anexo"));
    botoes->addWidget(btnAnexarArquivo);
    botoes->addWidget(btnRemoverAnexo);
    botoes->addStretch();
    anexo->addLayout(botoes);
    lvAnexos = new QTreeWidget(pnlAnexo);
    lvAnexos->setObjectName(QStringLiteral("lvAnexos"));
    lvAnexos->setRootIsDecorated(false);
    lvAnexos->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Tamanho")});
    // With the last section stretching, the size column would take the spare width. Turning that
    // off leaves it at 100 pixels and gives the rest to the file name.
    lvAnexos->header()->setStretchLastSection(false);
    lvAnexos->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvAnexos->header()->resizeSection(1, 100);
    lvAnexos->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    anexo->addWidget(lvAnexos);
    dados->addWidget(pnlAnexo);
}

// Hiding the attachment panel returns its room to the message, which is 378 pixels high without it
// and 248 with it. This method hides the one of the same name in NotifyLogic, so the loading call
// needs the qualified name. The sender query is put on its first row and the combo box refreshed
// only after that load.
void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const QString& tabela,
                                      const TListaObjetos<TEntidade>& ListaEntidade, double vCodigoEmpresa,
                                      bool vExibiListaAnexos) {
    pnlAnexo->setVisible(vExibiListaAnexos);
    meMensagens->setFixedHeight(vExibiListaAnexos ? 248 : 378);
    NotifyLogic::gerenciarNotificacoes(idTipoProcesso, tabela, ListaEntidade, vCodigoEmpresa);
    qryRemetente.First();
    cmbRemetente->refresh();
}

void TF_Notify::FormCreate() {
    TF_Single_Form5::FormCreate();
    // The window's pickers need the search dialog; once made it stays for the library's life.
    if (!forms::F_PesquisaGlobal2) forms::F_PesquisaGlobal2 = new forms::TF_PesquisaGlobal2;
}

void TF_Notify::listaAnexo(const TAnexo& anexo) {
    auto* item = new QTreeWidgetItem(lvAnexos, {anexo.nomeArquivo.toString(), anexo.tamanhoArquivo.toString()});
    item->setTextAlignment(1, Qt::AlignCenter);
}

// The rows are rebuilt from the logic's list on each show; without the clear, showing the window
// again would list the attachments twice.
void TF_Notify::FormShow() {
    TF_Single_Form5::FormShow();
    lvAnexos->clear();
    for (int i = 0; i < anexos().Count(); ++i) listaAnexo(*anexos().Objects(i));
}

void TF_Notify::btnEnviarClick() {
    if (Dialogs::instance().messageDlg(QStringLiteral("Deseja Enviar as Notificações?"), MsgDlgType::Confirmation,
                                       mbYes | mbNo) != mrYes)
        return;
    if (!ExisteDestinatarioSelecionado()) {
        Dialogs::instance().messageDlg(
            QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."),
            MsgDlgType::Warning, mbOK);
        return;
    }
    try {
        // The sender is taken from the query's current row. A closed or empty query gives an empty
        // text instead, so the field is not read without a row.
        const QString remetente = qryRemetente.Active() && !qryRemetente.IsEmpty()
                                      ? qryRemetente.FieldByName(QStringLiteral("REMETENTE_DEFAULT")).AsString()
                                      : QString();
        alimentarListaNotificacoes(edtAssunto->text(), meMensagens->toPlainText(), remetente);
        if (validarListaDeEmail()) {
            // A message that could not be written was reported: the window stays open for the
            // recipients it did not reach.
            if (!enviarNotificacoes()) return;
            Dialogs::instance().messageDlg(QStringLiteral("Notificações Geradas com Sucesso!"), MsgDlgType::Warning,
                                           mbOK);
        }
    } catch (const std::exception& e) {
        // An exception from any step of the sending ends here: it is shown, and the return skips
        // the clearing and closing below, so the typed text stays in the window.
        Dialogs::instance().messageDlg(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()), MsgDlgType::Warning,
                                       mbOK);
        return;
    }
    mensagens().Clear();
    Close();
}

void TF_Notify::btnEmailDestinatarioClick() {
    qryDestinatario.CheckBrowseMode();
    const QString sql = sqlEmailsDestinatario();
    if (sql.isEmpty()) return;
    const Variant email = forms::F_PesquisaGlobal2->Open(sql, 1, 2, 3, forms::pgWordSearch);
    if (!email.isClear()) acrescentaEmailDestinatario(email.toString());
}

// The subject is replaced, but the message is appended as a new paragraph. Picking two templates
// in turn leaves the second one's subject and both messages, after whatever was typed.
void TF_Notify::btnLocalizarAssuntoClick() {
    const Variant codigo = forms::F_PesquisaGlobal2->Open(sqlAutoTextos(), 1, 2, 1, forms::pgWordSearch);
    if (codigo.isClear()) return;
    const auto [assunto, mensagem] = autoTexto(codigo);
    edtAssunto->setText(assunto);
    meMensagens->appendPlainText(mensagem);
}

void TF_Notify::btnAnexarArquivoClick() {
    FileDialogRequest pedido;
    pedido.filter = QStringLiteral("*.*|*.*");
    const QString caminho = Dialogs::instance().openFile(pedido).fileName;
    if (caminho.isEmpty() || !QFileInfo::exists(caminho)) return;
    TAnexo anexo;
    anexo.nomeArquivo = Variant(QFileInfo(caminho).fileName());
    anexo.caminhoArquivo = Variant(caminho);
    anexo.tamanhoArquivo = Variant(getTamanhoArquivoFormatado(caminho));
    // The row is added only when the logic accepted the attachment, so a refused file does not
    // appear on screen.
    if (adicionarAnexo(anexo, 0)) listaAnexo(anexo);
}

// The row's text is needed to remove the attachment from the logic's list, so the row is deleted
// last; deleting a QTreeWidgetItem also takes it out of its tree.
void TF_Notify::btnRemoverAnexoClick() {
    QTreeWidgetItem* item = lvAnexos->currentItem();
    if (!item) return;
    removerAnexo(item->text(0));
    delete item;
}

void TF_Notify::lvAnexosDblClick() {
    QTreeWidgetItem* item = lvAnexos->currentItem();
    if (!item) return;
    // The row shows name and size but no path, so the path is looked up by name; a name that is
    // not found gives a negative index and nothing opens.
    const int i = anexos().IndexOf(item->text(0));
    if (i >= 0) Dialogs::instance().shellOpen(anexos().Objects(i)->caminhoArquivo.toString());
}

}  // namespace zeldu::outbox
