// The romaneio window's header: the romaneio's fields on the list's data source, their pickers and
// exit handlers, and the commitment-term file.
#include <QTimer>

#include "common/U_ZELDU.h"
#include "freight/LinhasDeCampos.h"
#include "freight/FechamentoFreteRomaneioSql.h"
#include "freight/U_FechamentoFreteVendas.h"
#include "freight/U_FechamentoFreteVendasDetalhe.h"
#include "platform/core/EAbort.h"
#include "platform/ui/Components.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

// The width of the header's code edits and dates, and of its times and final kilometres.
constexpr int kLarguraCampo = 100;
constexpr int kLarguraHora = 70;

// An unfilled kilometre field counts as 0, so the subtraction in DBEdit3Exit works on a row where
// neither reading was typed.
double numeroOuZero(const Variant& v) { return v.isClear() ? 0 : v.toDouble(); }

// A refused exit keeps the focus in its edit.
[[noreturn]] void recusaSaida(QWidget* edit) {
    // The focus is still moving while an exit handler runs, so a direct setFocus could be undone
    // by that move. The zero timer waits until the event loop is reached again. Passing edit as
    // the context drops the call if the edit is destroyed first.
    QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
    // Abort leaves by exception, so nothing after a call to recusaSaida runs. Fields that must be
    // cleared have to be cleared before it.
    Abort();
}

}  // namespace

// Each bound control here uses the list's data source, so typing in the header changes the list's
// own row and nothing has to be copied back when saving. The exit handlers below fill the fields
// that depend on a typed code.
void TF_FechamentoFreteVendasDetalhe::montaCabecalho(QWidget* painel) {
    TDataSource* ds = &lista_.DS_Romaneio;
    LinhasDeCampos linhas(painel, kLarguraCampo);
    auto texto = [&](const QString& nome, const QString& campo) { return boundControl<TDBText>(painel, nome, ds, campo); };
    // The width is 100 unless the caller gives another; KM Final passes 70 because it shares its
    // row with the initial and travelled kilometres.
    auto edit = [&](const QString& nome, const QString& campo, int largura = kLarguraCampo) {
        TDBEdit* e = boundControl<TDBEdit>(painel, nome, ds, campo);
        e->setFixedWidth(largura);
        return e;
    };

    linhas.adiciona(u"Romaneio"_s, DBText2 = texto(u"DBText2"_s, u"SEQUENCIAL_ROMANEIO"_s));
    linhas.adiciona(u"Transportadora"_s, DBText3 = texto(u"DBText3"_s, u"SEQUENCIAL_TRANSPORTADORA"_s),
                    {DBText4 = texto(u"DBText4"_s, u"RAZAO_SOCIAL"_s)});
    // Sector, vehicle and driver follow one pattern: an edit for the code, a picker button, and a
    // text for the description. That text shows a field of the same row, which the edit's exit
    // handler fills.
    linhas.adiciona(u"Setor Entrega"_s,
                    edtSetorEntrega = edit(u"edtSetorEntrega"_s, u"CODIGO_SETOR_ENTREGA"_s),
                    {b_setor_entrega =
                         makePickerButton(painel, u"b_setor_entrega"_s, u"Pesquisa setor de entrega (F3)"_s),
                     txtSetorEntrega = texto(u"txtSetorEntrega"_s, u"DESCRICAO_SETOR_ENTREGA"_s)});
    linhas.adiciona(u"Veículo"_s, DBEdit1 = edit(u"DBEdit1"_s, u"CODIGO_VEICULO"_s),
                    {b_veiculo = makePickerButton(painel, u"b_veiculo"_s, u"Pesquisa veículo (F3)"_s),
                     DBText6 = texto(u"DBText6"_s, u"VEICULO_DESCRICAO"_s)});
    linhas.adiciona(u"Placa"_s, txtPlaca = texto(u"txtPlaca"_s, u"PLACA_VEICULO"_s));
    linhas.adiciona(u"Motorista"_s, DBEdit2 = edit(u"DBEdit2"_s, u"CODIGO_MOTORISTA"_s),
                    {b_motorista = makePickerButton(painel, u"b_motorista"_s, u"Pesquisa motorista (F3)"_s),
                     DBText7 = texto(u"DBText7"_s, u"MOTORISTA_NOME"_s)});
    linhas.adiciona(u"KM Previsto"_s, DBEdit6 = edit(u"DBEdit6"_s, u"KM_TOTAL_VIAGEM_ROTEIRIZACAO"_s));
    // The planned kilometres are for reading only. The grey background in the next line makes the
    // edit look like part of the panel rather than a field to fill.
    DBEdit6->setEnabled(false);
    DBEdit6->setStyleSheet(u"background-color: palette(button);"_s);
    linhas.adiciona(u"KM Inicial"_s, DBEdit3 = edit(u"DBEdit3"_s, u"KM_INICIAL"_s),
                    {linhas.rotulo(u"KM Final"_s), DBEdit4 = edit(u"DBEdit4"_s, u"KM_FINAL"_s, kLarguraHora),
                     linhas.rotulo(u"KM Rodados"_s), DBText5 = texto(u"DBText5"_s, u"KM_RODADOS"_s)});
    AdrockDBDateTimeEdit3 =
        boundControl<TcxDBTimeEdit>(painel, u"AdrockDBDateTimeEdit3"_s, ds, u"HORA_SAIDA"_s);
    AdrockDBDateTimeEdit4 =
        boundControl<TcxDBTimeEdit>(painel, u"AdrockDBDateTimeEdit4"_s, ds, u"HORA_RETORNO"_s);
    for (TcxDBTimeEdit* hora : {AdrockDBDateTimeEdit3, AdrockDBDateTimeEdit4})
        hora->setFixedWidth(kLarguraHora);
    DBDateEdit3 = boundControl<TcxDBDateEdit>(painel, u"DBDateEdit3"_s, ds, u"DATA_RETORNO"_s);
    DBDateEdit3->setFixedWidth(kLarguraCampo);
    // The departure date is a plain text and only its time can be typed, while the return row lets
    // both date and time be typed.
    linhas.adiciona(u"Data/Hora Saída"_s, DBText8 = texto(u"DBText8"_s, u"DATA_SAIDA"_s),
                    {AdrockDBDateTimeEdit3});
    linhas.adiciona(u"Data/Hora Retorno"_s, DBDateEdit3, {AdrockDBDateTimeEdit4});
    linhas.adiciona(u"Número Vale"_s, DBEdit5 = edit(u"DBEdit5"_s, u"NUMERO_VALE"_s));
    linhas.adiciona(
        u"Peso Líquido Romaneio"_s, DBT_Peso_Romaneio = texto(u"DBT_Peso_Romaneio"_s, u"PESO_ROMANEIO"_s),
        {linhas.rotulo(u"Peso Bruto Romaneio"_s), DBText1 = texto(u"DBText1"_s, u"PESO_ROMANEIO_BRUTO"_s)});

    // This initial text is also a state: txtArquivoClick compares the label with kSemArquivo to
    // tell whether a file is attached, so the constant and the label must agree.
    txtArquivo = new QLabel(QString(kSemArquivo), painel);
    txtArquivo->setObjectName(u"txtArquivo"_s);
    txtArquivo->setStyleSheet(u"color: navy;"_s);
    txtArquivo->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse events have to be caught in this window's
    // eventFilter.
    txtArquivo->installEventFilter(this);
    btnAdicionaArquivo =
        makeSmallButton(painel, u"btnAdicionaArquivo"_s, u"+"_s, u"Anexar o termo de compromisso"_s);
    btnExcluiArquivo =
        makeSmallButton(painel, u"btnExcluiArquivo"_s, u"-"_s, u"Remover o termo de compromisso"_s);
    // The row has no main field, hence nullptr; the label and its two buttons go in as the extra
    // controls.
    linhas.adiciona(u"Arquivo"_s, nullptr, {txtArquivo, btnAdicionaArquivo, btnExcluiArquivo});
    linhas.adicionaMemo(u"Observações"_s,
                        DBMemo1 = boundControl<TDBMemo>(painel, u"DBMemo1"_s, ds, u"OBSERVACOES"_s));

    // These are the three edits with a picker, whose hints offer F3. Their key presses reach this
    // window's eventFilter before the edits handle them.
    for (TDBEdit* e : {edtSetorEntrega, DBEdit1, DBEdit2}) e->installEventFilter(this);
    QWidget::setTabOrder(edtSetorEntrega, DBEdit1);
    // Each pair starts where the previous one ended, and setTabOrder needs them in this order to
    // form one chain. A new field must be put into two pairs, its predecessor's and its own. The
    // picker buttons are left out, so Tab goes from code to code.
    for (auto [de, para] : std::initializer_list<std::pair<QWidget*, QWidget*>>{
             {DBEdit1, DBEdit2}, {DBEdit2, DBEdit6}, {DBEdit6, DBEdit3}, {DBEdit3, DBEdit4},
             {DBEdit4, AdrockDBDateTimeEdit3}, {AdrockDBDateTimeEdit3, DBDateEdit3},
             {DBDateEdit3, AdrockDBDateTimeEdit4}, {AdrockDBDateTimeEdit4, DBEdit5}, {DBEdit5, DBMemo1}})
        QWidget::setTabOrder(de, para);

    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit2->OnExit = [this](QObject*) { DBEdit2Exit(); };
    edtSetorEntrega->OnExit = [this](QObject*) { edtSetorEntregaExit(); };
    DBEdit3->OnExit = [this](QObject*) { DBEdit3Exit(); };
    DBEdit4->OnExit = [this](QObject*) { DBEdit4Exit(); };
    DBEdit6->OnExit = [this](QObject*) { DBEdit4Exit(); };
    bind(b_veiculo, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::b_veiculoClick);
    bind(b_motorista, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::b_motoristaClick);
    bind(b_setor_entrega, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::b_setor_entregaClick);
    bind(btnAdicionaArquivo, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::btnAdicionaArquivoClick);
    bind(btnExcluiArquivo, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalhe::btnExcluiArquivoClick);
}

// Writes one field of the list's row and leaves the row in edit state; posting it is left to the
// saving of the window. A null value empties the field through Clear.
void TF_FechamentoFreteVendasDetalhe::defineCampo(const QString& campo, const Variant& valor) {
    TQuery& r = Romaneio();
    // Edit is called only when the row is not being edited yet, so several calls in a row add to
    // the same pending change.
    if (!romaneioEmEdicao()) r.Edit();
    TField& f = r.FieldByName(campo);
    if (valor.isClear())
        f.Clear();
    else
        f.SetValue(valor);
}

// Shared path of the three pickers: focus, search, write, then the same handler that runs when a
// typed code is left. A picked code is therefore looked up and completed exactly like a typed one.
void TF_FechamentoFreteVendasDetalhe::escolhe(TDBEdit* edit, const QString& campo, const QString& sql,
                                             void (TF_FechamentoFreteVendasDetalhe::*saida)()) {
    // The edit gets the focus before the dialog opens, so the person comes back to the field the
    // search was for.
    edit->setFocus();
    const Variant valor = Pesquisa(sql);
    // Cancelling returns before defineCampo, so the row is neither changed nor put into edit
    // state.
    if (valor.isClear()) return;
    // The field must be written before the handler runs. DBEdit1Exit tests the edit's text but
    // searches with the field's value, and both have to show the chosen code by then.
    defineCampo(campo, valor);
    (this->*saida)();
}

void TF_FechamentoFreteVendasDetalhe::b_veiculoClick() {
    escolhe(DBEdit1, u"CODIGO_VEICULO"_s, sql::kPesquisaVeiculoRomaneio,
            &TF_FechamentoFreteVendasDetalhe::DBEdit1Exit);
}

void TF_FechamentoFreteVendasDetalhe::b_motoristaClick() {
    escolhe(DBEdit2, u"CODIGO_MOTORISTA"_s, sql::kPesquisaMotoristaRomaneio,
            &TF_FechamentoFreteVendasDetalhe::DBEdit2Exit);
}

void TF_FechamentoFreteVendasDetalhe::b_setor_entregaClick() {
    escolhe(edtSetorEntrega, u"CODIGO_SETOR_ENTREGA"_s, sql::kPesquisaSetor,
            &TF_FechamentoFreteVendasDetalhe::edtSetorEntregaExit);
}

// Completes the row from the vehicle code. An empty code clears plate and description, an unknown
// or inactive vehicle is refused and keeps the focus, and an active one fills both fields.
void TF_FechamentoFreteVendasDetalhe::DBEdit1Exit() {
    // On a closed romaneio, merely passing through the edit would otherwise put the row into edit
    // state and rewrite its fields.
    if (p_fechado) return;
    // A text of spaces alone counts as empty. There is no vehicle to search for then, so the query
    // is skipped and leaving the edit is allowed.
    if (DBEdit1->text().trimmed().isEmpty()) {
        defineCampo(u"PLACA_VEICULO"_s, Variant::null());
        defineCampo(u"VEICULO_DESCRICAO"_s, Variant::null());
        mostraCapacidadeFrota(true);
        return;
    }
    TQuery q;
    q.SetDatabaseName(QString(kDataBase));
    q.SQL().SetText(sql::kVeiculoRomaneio);
    q.ParamByName(u"codigo"_s).SetAsInteger(Romaneio().FieldByName(u"CODIGO_VEICULO"_s).AsInteger());
    q.Open();
    if (q.IsEmpty()) {
        Dialogs::instance().messageDlg(u"Atenção! Veículo não localizado. Verifique!"_s, MsgDlgType::Warning, mbOK);
        recusaSaida(DBEdit1);
    }
    // Only "A" is accepted as active; any other content is treated as inactive.
    if (q.FieldByName(u"ATIVO_INATIVO"_s).AsString() != u"A"_s) {
        Dialogs::instance().messageDlg(u"Atenção! Veículo encontra-se Inativo no sistema. Verifique!"_s,
                                       MsgDlgType::Information, mbOK);
        // The old plate and description are cleared before the refusal, because recusaSaida does
        // not return. Otherwise the row would show the previous vehicle beside the refused code.
        defineCampo(u"PLACA_VEICULO"_s, Variant::null());
        defineCampo(u"VEICULO_DESCRICAO"_s, Variant::null());
        recusaSaida(DBEdit1);
    }
    defineCampo(u"VEICULO_DESCRICAO"_s, q.FieldByName(u"DESCRICAO"_s).Value());
    defineCampo(u"PLACA_VEICULO"_s, q.FieldByName(u"NUMERO_PLACA"_s).Value());
    // With a vehicle found, the panel changes from CAPACIDADE_KG to CAPACIDADE_CARGA.
    mostraCapacidadeFrota(false);
}

void TF_FechamentoFreteVendasDetalhe::DBEdit2Exit() {
    if (p_fechado) return;
    const Variant codigo = Campo(u"CODIGO_MOTORISTA"_s);
    // An empty code is searched as 0, so the lookup gets a number and not a null. Whatever it
    // returns replaces the old name, and a null result empties it. Unlike the vehicle, an
    // unmatched driver code is not refused here.
    defineCampo(u"MOTORISTA_NOME"_s, BuscaValor(u"ZELDU_RH.FUNCIONARIO"_s, u"NOME"_s, u"CODIGO_FUNCIONARIO"_s, QString(),
                                                codigo.isClear() ? Variant::fromInteger(0) : codigo));
}

void TF_FechamentoFreteVendasDetalhe::edtSetorEntregaExit() {
    // Tests the row's state rather than p_fechado: if nothing was changed, leaving the edit does
    // no lookup and does not start an edit. After a picker this holds, because defineCampo has
    // already put the row into edit state.
    if (!romaneioEmEdicao()) return;
    const Variant codigo = Campo(u"CODIGO_SETOR_ENTREGA"_s);
    // Null, 0 and negative codes all mean no sector and clear both fields. Code 12, for instance,
    // is looked up twice, once for the description shown and once for ID_SETOR_ENTREGA, which must
    // always match the typed code.
    if (!codigo.isClear() && codigo.toDouble() > 0) {
        defineCampo(u"DESCRICAO_SETOR_ENTREGA"_s,
                    BuscaValor(u"zeldu_ven.setor_entrega"_s, u"descricao"_s, u"CODIGO_SETOR_ENTREGA"_s, QString(), codigo));
        defineCampo(u"ID_SETOR_ENTREGA"_s, BuscaValor(u"zeldu_ven.setor_entrega"_s, u"id_setor_entrega"_s,
                                                      u"CODIGO_SETOR_ENTREGA"_s, QString(), codigo));
    } else {
        defineCampo(u"DESCRICAO_SETOR_ENTREGA"_s, Variant::null());
        defineCampo(u"ID_SETOR_ENTREGA"_s, Variant::null());
    }
}

// The distance is final minus initial: 45210 and 44980 give 230. It is stored in the row, so the
// text beside the edits and Painel read the same figure.
void TF_FechamentoFreteVendasDetalhe::DBEdit3Exit() {
    if (p_fechado) return;
    defineCampo(u"KM_RODADOS"_s,
                Variant(numeroOuZero(Campo(u"KM_FINAL"_s)) - numeroOuZero(Campo(u"KM_INICIAL"_s))));
}

// The distance is computed first because the factor is worked out from the KM_RODADOS just
// written. On a closed romaneio DBEdit3Exit changes nothing, and the factor uses the stored
// distance.
void TF_FechamentoFreteVendasDetalhe::DBEdit4Exit() {
    DBEdit3Exit();
    Painel.AtualizaFator(Campo(u"KM_RODADOS"_s));
}

void TF_FechamentoFreteVendasDetalhe::atualizaRotuloArquivo() { txtArquivo->setText(Termo.Rotulo()); }

void TF_FechamentoFreteVendasDetalhe::btnAdicionaArquivoClick() {
    FileDialogRequest pedido;
    pedido.filter = u"Todos os Arquivos (*.*)|*.*"_s;
    const QString caminho = Dialogs::instance().openFile(pedido).fileName;
    // Cancelling gives an empty path and returns before the guard below exists, so the file and
    // its label are left alone.
    if (caminho.isEmpty()) return;
    // The destructor refreshes the label whether Anexa succeeds or throws, so it shows what Termo
    // really holds. Errors are swallowed here because a second exception during unwinding would
    // end the program and hide the first one.
    struct Rotulo {
        TF_FechamentoFreteVendasDetalhe& janela;
        ~Rotulo() {
            try {
                janela.atualizaRotuloArquivo();
            } catch (...) {
            }
        }
    } rotulo{*this};
    Termo.Anexa(caminho);
}

void TF_FechamentoFreteVendasDetalhe::btnExcluiArquivoClick() {
    // The label is read again only after the removal; if that throws, the label still names the
    // file.
    Termo.Remove();
    atualizaRotuloArquivo();
}

void TF_FechamentoFreteVendasDetalhe::txtArquivoClick() {
    // With no file attached, a click on the label works like the "+" button; otherwise it opens
    // the file.
    if (txtArquivo->text() == kSemArquivo) {
        btnAdicionaArquivoClick();
        return;
    }
    Termo.Abre();
}

}  // namespace zeldu::freight
