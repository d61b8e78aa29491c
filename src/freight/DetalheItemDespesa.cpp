/*
 * Builds the window that edits one expense item and answers what the person does in it. The edits
 * are bound through DS_Item to the caller's item query, so typing goes straight into that query's
 * current row. A code reaches its field by typing or by a picker (button or F3); either way the
 * leave step of that edit looks the code up and writes the description, group or supplier name
 * back into the same row. The derived class decides through BuscasAtivas whether the leave steps
 * act. A second box shows the users and dates that Q_Usuarios reads each time the window is shown.
 */
#include "freight/DetalheItemDespesa.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QTimer>

#include "common/forms/C_PesquisaGlobal5.h"
#include "freight/LinhasDeCampos.h"
#include "platform/ui/Components.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

// The width of the code edits, the date and the figures.
constexpr int kLarguraCampo = 100;

}  // namespace

// The item query and the variant are kept by address and by reference, so both must outlive the
// window. montaCampos has to run before the filter, the OnExit handlers and the button bindings,
// because it creates the controls they use.
TF_DetalheItemDespesa::TF_DetalheItemDespesa(QWidget* owner, TQuery& itens, const VarianteDetalheItem& variante)
    : TF_DetailGrid5(owner), DS_Item(&itens), Q_Usuarios(u"Q_Usuarios"_s), variante_(variante) {
    setWindowTitle(u"Detalhe Despesas"_s);
    ConfiguraUsuarios(Q_Usuarios);
    montaCampos();
    montaUsuarios();
    // These three edits are the ones with a picker; the filter gives them the F3 key.
    for (TDBEdit* edit : {DBEdit2, DBEdit9, DBEdit8}) edit->installEventFilter(this);
    DBEdit2->OnExit = [this](QObject*) { DBEdit2Exit(); };
    DBEdit9->OnExit = [this](QObject*) { DBEdit9Exit(); };
    DBEdit8->OnExit = [this](QObject*) { DBEdit8Exit(); };
    bind(b_Despesa, &QToolButton::clicked, &TF_DetalheItemDespesa::b_DespesaClick);
    bind(b_Grupo, &QToolButton::clicked, &TF_DetalheItemDespesa::b_GrupoClick);
    bind(b_Fornecedor, &QToolButton::clicked, &TF_DetalheItemDespesa::b_FornecedorClick);
    created();
    FirstTabField = DBEdit2;
}

// The body of a destructor runs before the members go, so destroying() still finds the queries and
// data sources in place.
TF_DetalheItemDespesa::~TF_DetalheItemDespesa() { destroying(); }

void TF_DetalheItemDespesa::montaCampos() {
    auto* painel = new QWidget(this);
    painel->setObjectName(u"Panel_Item"_s);
    LinhasDeCampos linhas(painel, kLarguraCampo);
    linhas.grade()->setContentsMargins(8, 6, 8, 4);
    // Creates the control of whatever type the member pointer has (TDBEdit or TcxDBDateEdit),
    // stores it in the member and returns it. Inside montaCampos this name hides the method campo,
    // so here it builds controls and does not read fields.
    auto campo = [&](auto*& controle, const QString& nome, const QString& nomeCampo) {
        controle =
            boundControl<std::remove_reference_t<decltype(*controle)>>(painel, nome, &DS_Item, nomeCampo);
        controle->setFixedWidth(kLarguraCampo);
        return controle;
    };
    // A code edit with its picker and the text the code stands for.
    auto codigo = [&](const QString& rotulo, TDBEdit*& edit, const QString& nomeEdit,
                      const QString& nomeCampo, QToolButton*& botao, const QString& nomeBotao,
                      TDBText*& texto, const QString& nomeTexto, const QString& campoTexto) {
        // The button and the text must be assigned before adiciona is called, since the braces
        // copy the pointers as they are at that moment.
        botao = makePickerButton(painel, nomeBotao, u"Pesquisa (F3)"_s);
        texto = boundControl<TDBText>(painel, nomeTexto, &DS_Item, campoTexto);
        linhas.adiciona(rotulo, campo(edit, nomeEdit, nomeCampo), {botao, texto});
    };

    codigo(u"Despesa"_s, DBEdit2, u"DBEdit2"_s, u"CODIGO_DESPESA"_s, b_Despesa, u"b_Despesa"_s,
           DBText_DescricaoDespesa, u"DBText_DescricaoDespesa"_s, u"DESCRICAO_DESPESA"_s);
    linhas.adiciona(u"Ocorrência"_s, campo(DBDateEdit1, u"DBDateEdit1"_s, u"DATA_OCORRENCIA"_s));
    codigo(u"Grupo"_s, DBEdit9, u"DBEdit9"_s, u"ID_GRUPO_DESPESA"_s, b_Grupo, u"b_Grupo"_s,
           DBText_DescricaoGrupo, u"DBText_DescricaoGrupo"_s, u"Descricao_Grupo"_s);
    codigo(u"Fornecedor"_s, DBEdit8, u"DBEdit8"_s, u"CODIGO_FORNECEDOR"_s, b_Fornecedor, u"b_Fornecedor"_s,
           DBText_RazaoSocial, u"DBText_RazaoSocial"_s, u"RAZAO_SOCIAL"_s);
    linhas.adiciona(u"Valor"_s, campo(DBEdit6, u"DBEdit6"_s, u"VALOR_DESPESA"_s));
    linhas.adiciona(u"Quantidade"_s, campo(DBEdit5, u"DBEdit5"_s, u"QUANTIDADE"_s));
    DBMemo1 = boundControl<TDBMemo>(painel, u"DBMemo1"_s, &DS_Item, u"OBSERVACAO"_s);
    DBMemo1->setMaxLength(500);
    DBMemo1->setMinimumHeight(80);
    linhas.adicionaMemo(u"Observação"_s, DBMemo1);
    layout()->addWidget(painel);
}

void TF_DetalheItemDespesa::montaUsuarios() {
    GroupBox_Usuarios = new QGroupBox(u"Usuários"_s, this);
    GroupBox_Usuarios->setObjectName(u"GroupBox_Usuarios"_s);
    auto* grade = new QGridLayout(GroupBox_Usuarios);
    struct Linha {
        const char* rotulo;
        const char* titulo;
        TDBText** usuario;
        const char* nomeUsuario;
        const char* campoUsuario;
        TDBText** data;
        const char* nomeData;
        const char* campoData;
    };
    // Each row holds the addresses of two member pointers, and the loop fills the members through
    // them. A further row needs its own pair of members and two columns that Q_Usuarios returns.
    const Linha linhas[] = {
        {"lbl_Criacao", "Criação", &DBText_UsuarioCriacao, "DBText_UsuarioCriacao", "usuario_criacao",
         &DBText_DataCriacao, "DBText_DataCriacao", "data_criacao"},
        {"lbl_Visto", "Visto", &DBText_UsuarioVisto, "DBText_UsuarioVisto", "usuario_visto", &DBText_DataVisto,
         "DBText_DataVisto", "data_visto"},
        {"lbl_Aprovacao", "Aprovação", &DBText_UsuarioAprovacao, "DBText_UsuarioAprovacao", "usuario_aprovacao",
         &DBText_DataAprovacao, "DBText_DataAprovacao", "data_aprovacao"},
    };
    int linha = 0;
    for (const Linha& l : linhas) {
        // The titles hold accented letters and are read as UTF-8; the object and field names are
        // plain ASCII, for which Latin-1 is enough.
        auto* rotulo = new QLabel(QString::fromUtf8(l.titulo), GroupBox_Usuarios);
        rotulo->setObjectName(QString::fromLatin1(l.rotulo));
        *l.usuario = boundControl<TDBText>(GroupBox_Usuarios, QString::fromLatin1(l.nomeUsuario), &DS_Usuarios,
                                       QString::fromLatin1(l.campoUsuario));
        *l.data = boundControl<TDBText>(GroupBox_Usuarios, QString::fromLatin1(l.nomeData), &DS_Usuarios,
                                    QString::fromLatin1(l.campoData));
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(*l.usuario, linha, 1);
        grade->addWidget(*l.data, linha, 2);
        ++linha;
    }
    grade->setColumnStretch(1, 1);
    layout()->addWidget(GroupBox_Usuarios);
}

// Goes through DS_Item, so it reads and writes the very row the data controls show.
TField& TF_DetalheItemDespesa::campo(const QString& nome) const { return DS_Item.DataSet()->FieldByName(nome); }

// The base class goes first, then the supplier's leave step looks the name up for the item shown,
// if the look-ups act.
void TF_DetalheItemDespesa::FormShow() {
    TF_DetailGrid5::FormShow();
    DBEdit8Exit();
    // The window is reused for many items; closing first makes the query run again with this
    // item's number instead of keeping the previous item's users.
    Q_Usuarios.Close();
    Q_Usuarios.ParamByName(u"sequencial_item_lancamento"_s).SetValue(campo(u"SEQUENCIAL_ITEM_LANCAMENTO"_s).Value());
    Q_Usuarios.Open();
}

void TF_DetalheItemDespesa::escolhe(TDBEdit* edit, const QString& sql, const QString& nomeCampo,
                                    void (TF_DetalheItemDespesa::*sai)()) {
    // Taking the focus first means that a code edit left by this click finishes its own leave step
    // before the search opens.
    edit->setFocus();
    // The code comes back from the second column; the search starts on the first (the description).
    const Variant codigo = forms::F_PesquisaGlobal5->Open(sql, 2, 1, 1, forms::pgWordSearch, QString());
    // With no row chosen the field keeps its code, and the leave step is not run.
    if (codigo.isClear()) return;
    // Writing the field from code does not make the edit lose the focus, so the leave step is
    // called by hand below.
    campo(nomeCampo).SetAsFloat(codigo.toDouble());
    (this->*sai)();
}

// The expense and supplier pickers take their texts from the variant, whose pointers are used
// without a test and so must be set; the group picker has one text for both editors.
void TF_DetalheItemDespesa::b_DespesaClick() {
    escolhe(DBEdit2, *variante_.pesquisaDespesa, u"CODIGO_DESPESA"_s, &TF_DetalheItemDespesa::DBEdit2Exit);
}

void TF_DetalheItemDespesa::b_GrupoClick() {
    escolhe(DBEdit9, pesquisaGrupoDespesa(), u"ID_GRUPO_DESPESA"_s, &TF_DetalheItemDespesa::DBEdit9Exit);
}

void TF_DetalheItemDespesa::b_FornecedorClick() {
    escolhe(DBEdit8, *variante_.pesquisaFornecedor, u"CODIGO_FORNECEDOR"_s,
            &TF_DetalheItemDespesa::DBEdit8Exit);
}

void TF_DetalheItemDespesa::DBEdit2Exit() {
    if (!BuscasAtivas()) return;
    const TipoDespesaManual tipo = LeTipoDespesaManual(campo(u"CODIGO_DESPESA"_s).Value());
    // Written before the test, so a code that is not found also removes the description of the
    // previous one. In that case the group and the two edits below stay as they were.
    campo(u"DESCRICAO_DESPESA"_s).SetValue(tipo.descricao);
    if (tipo.descricao.isClear()) return;
    // A new item takes the type's group; an item being changed keeps its own.
    if (DS_Item.State() == TDataSetState::dsInsert && !tipo.grupo.isClear()) {
        campo(u"ID_GRUPO_DESPESA"_s).SetValue(tipo.grupo);
        // Setting the field does not run the group's leave step, which is what brings the
        // description of the new group.
        DBEdit9Exit();
    }
    // For a type that asks for the value but not the quantity, DBEdit5 is emptied and disabled
    // while DBEdit6 is enabled.
    pedeValor(DBEdit5, tipo.pedeQuantidade);
    pedeValor(DBEdit6, tipo.pedeValor);
}

// An edit that is not asked for loses its content as well as its access, so no figure typed for an
// earlier type stays in the item.
void TF_DetalheItemDespesa::pedeValor(TDBEdit* edit, bool pede) {
    if (!pede) {
        edit->clear();
        // An edit may have no field at the moment, and a field that is already null is not written
        // again.
        if (TField* f = edit->Field(); f && !f->IsNull()) f->Clear();
    }
    edit->setEnabled(pede);
    QPalette cores = edit->palette();
    // Both colours come from the application's palette, so enabling the edit again restores the
    // normal background.
    cores.setColor(QPalette::Base, QApplication::palette().color(pede ? QPalette::Base : QPalette::Button));
    edit->setPalette(cores);
}

// Whatever the look-up returns is written without a message; unlike the supplier, an unknown group
// is not refused here.
void TF_DetalheItemDespesa::DBEdit9Exit() {
    if (!BuscasAtivas()) return;
    campo(u"Descricao_Grupo"_s).SetValue(DescricaoGrupoDespesa(campo(u"ID_GRUPO_DESPESA"_s).Value()));
}

void TF_DetalheItemDespesa::DBEdit8Exit() {
    if (!BuscasAtivas()) return;
    // An empty code is looked up too, as 0. In the romaneio variant a null name ends in the
    // message and the early return; in the trip variant it goes on and is written as the name.
    const Variant nome = RazaoSocialFornecedor(campo(u"CODIGO_FORNECEDOR"_s).Value(), variante_);
    if (nome.isClear() && variante_.recusaFornecedorInexistente) {
        Dialogs::instance().messageDlg(u"Fornecedor inexistente ou inativo!"_s, MsgDlgType::Error, mbOK);
        // Back to the edit once the focus change under way (if any) has ended.
        QTimer::singleShot(0, DBEdit8, [this] {
            // The call runs later from the event loop, when the window may be hidden or the edit
            // disabled. With DBEdit8 as its context, Qt drops the call if the edit is destroyed
            // first.
            if (isVisible() && DBEdit8->isEnabled()) DBEdit8->setFocus();
        });
        return;
    }
    campo(u"RAZAO_SOCIAL"_s).SetValue(nome);
}

void TF_DetalheItemDespesa::FocaCampo(CampoItem campo) {
    switch (campo) {
        case CampoItem::Despesa:
            DBEdit2->setFocus();
            break;
        case CampoItem::Grupo:
            DBEdit9->setFocus();
            break;
        case CampoItem::Fornecedor:
            DBEdit8->setFocus();
            break;
        case CampoItem::Observacao:
            // Only the memo is asked first whether it can take the focus; the code edits get the
            // request directly.
            if (DBMemo1->isVisible() && DBMemo1->isEnabled()) DBMemo1->setFocus();
            break;
    }
}

// F3 on a code edit counts as a click on its picker and goes no further, even when the button is
// disabled. F3 on other watched objects and all other events go to the base class.
bool TF_DetalheItemDespesa::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        QToolButton* seletor = watched == DBEdit2 ? b_Despesa
                               : watched == DBEdit9 ? b_Grupo
                               : watched == DBEdit8 ? b_Fornecedor
                                                    : nullptr;
        if (seletor) {
            seletor->click();  // nothing when the picker is disabled
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

}  // namespace zeldu::freight
