// The widgets of the trip closing window: the header bound to the list's current row, the item grid
// with its buttons and the totals.
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

#include "freight/ItensDespesaTela.h"
#include "freight/LinhasDeCampos.h"
#include "freight/U_FechamentoFreteVendas.h"
#include "freight/U_FechamentoFreteVendasDetalheViagem.h"
#include "platform/ui/Components.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

// The width of the header's code edits and dates, and of its times and second fields.
constexpr int kLarguraCampo = 100;
constexpr int kLarguraHora = 70;

}  // namespace

// Builds the header with small local helpers that create a control, bind it to a column and set
// its width. Every control is bound to the list's own data source, not to a copy, so an edit here
// changes the list's current row. The member pointers are filled on the way, which the constructor
// relies on when it attaches the leave steps.
void TF_FechamentoFreteVendasDetalheViagem::montaCabecalho() {
    TDataSource* linha = &lista_.DS_Romaneio;
    auto* painel = new QWidget(this);
    painel->setObjectName(u"Panel_Cabecalho"_s);
    LinhasDeCampos linhas(painel, kLarguraCampo);
    linhas.grade()->setContentsMargins(8, 4, 8, 4);
    auto edit = [&](const QString& nome, const char* campo, int largura = kLarguraCampo) {
        TDBEdit* e = boundControl<TDBEdit>(painel, nome, linha, QString::fromLatin1(campo));
        e->setFixedWidth(largura);
        return e;
    };
    auto texto = [&](const QString& nome, const char* campo) {
        return boundControl<TDBText>(painel, nome, linha, QString::fromLatin1(campo));
    };
    auto data = [&](const QString& nome, const char* campo) {
        auto* d = boundControl<TcxDBDateEdit>(painel, nome, linha, QString::fromLatin1(campo));
        d->setFixedWidth(kLarguraCampo);
        return d;
    };
    auto hora = [&](const QString& nome, const char* campo) {
        auto* h = boundControl<TcxDBTimeEdit>(painel, nome, linha, QString::fromLatin1(campo));
        h->setFixedWidth(kLarguraHora);
        return h;
    };
    // A code edit with its picker and the text the code stands for.
    auto codigo = [&](const char* rotulo, TDBEdit*& code, const QString& nomeEdit, const char* campo,
                      QToolButton*& picker, const QString& nomePicker, const char* descricao) {
        // code and picker are references to pointers, so these assignments set the window's
        // members, such as DBEdit5 and b_Transportadora.
        code = edit(nomeEdit, campo);
        picker = makePickerButton(painel, nomePicker, u"Pesquisa (F3)"_s);
        // The label is read as UTF-8 because captions such as "Veículo" have accents, while the
        // column names are plain ASCII. The description's object name comes from its column:
        // RAZAO_SOCIAL gives txt_RAZAO_SOCIAL.
        linhas.adiciona(QString::fromUtf8(rotulo), code,
                        {picker, texto(u"txt_"_s + QString::fromLatin1(descricao), descricao)});
    };
    codigo("Transportadora", DBEdit5, u"DBEdit5"_s, "SEQUENCIAL_TRANSPORTADORA", b_Transportadora,
           u"b_Transportadora"_s, "RAZAO_SOCIAL");
    codigo("Veículo", DBEdit1, u"DBEdit1"_s, "CODIGO_VEICULO", b_veiculo, u"b_veiculo"_s,
           "VEICULO_DESCRICAO");
    // The plate has no edit or picker of its own; it is a text that shows what the row holds.
    linhas.adiciona(u"Placa"_s, texto(u"txtPlaca"_s, "PLACA_VEICULO"));
    codigo("Motorista", DBEdit2, u"DBEdit2"_s, "CODIGO_MOTORISTA", b_motorista, u"b_motorista"_s,
           "MOTORISTA_NOME");
    linhas.adiciona(u"Data"_s, DBDateEdit1 = data(u"DBDateEdit1"_s, "DATA"));
    codigo("Categoria Viagem", DBEdit7, u"DBEdit7"_s, "COD_CATEGORIA", b_Categoria, u"b_Categoria"_s,
           "CATEGORIA");
    // The edits are created and stored in their members inside the call itself. KM_RODADOS is
    // bound to a text, so it can be read here but not typed.
    linhas.adiciona(u"KM Inicial"_s, DBEdit3 = edit(u"DBEdit3"_s, "KM_INICIAL"),
                    {linhas.rotulo(u"KM Final"_s), DBEdit4 = edit(u"DBEdit4"_s, "KM_FINAL"),
                     linhas.rotulo(u"KM Rodados"_s), texto(u"txtKmRodados"_s, "KM_RODADOS")});
    // Departure differs from return in that its date and its time are two columns, DATA_SAIDA and
    // HORA_SAIDA.
    linhas.adiciona(u"Data/Hora Saída"_s, DBDateEdit2 = data(u"DBDateEdit2"_s, "DATA_SAIDA"),
                    {AdrockDBDateTimeEdit1 = hora(u"AdrockDBDateTimeEdit1"_s, "HORA_SAIDA")});
    // The return's date and its time of day are both the one column DATA_RETORNO.
    linhas.adiciona(u"Data/Hora Retorno"_s, DBDateEdit3 = data(u"DBDateEdit3"_s, "DATA_RETORNO"),
                    {AdrockDBDateTimeEdit2 = hora(u"AdrockDBDateTimeEdit2"_s, "DATA_RETORNO")});
    linhas.adiciona(u"Número Vale"_s, DBEdit6 = edit(u"DBEdit6"_s, "NUMERO_VALE"),
                    {linhas.rotulo(u"Peso Romaneio"_s), DBEdit8 = edit(u"DBEdit8"_s, "PESO_ROMANEIO")});
    DBMemo1 = boundControl<TDBMemo>(painel, u"DBMemo1"_s, linha, u"OBSERVACOES"_s);
    // The fixed height keeps the memo from taking the spare height, which is meant for the item
    // grid.
    DBMemo1->setFixedHeight(54);
    linhas.adicionaMemo(u"Observações"_s, DBMemo1);
    layout()->addWidget(painel);
    // DBEdit5 is the carrier code, the first row of the header.
    FirstTabField = DBEdit5;
}

// Builds the item group, with the grid on the left and its three buttons stacked on the right, and
// then the totals below it.
void TF_FechamentoFreteVendasDetalheViagem::montaLancamentos() {
    auto* grupo = new QGroupBox(u"Lançamentos"_s, this);
    grupo->setObjectName(u"gb_Lancamentos"_s);
    auto* linha = new QHBoxLayout(grupo);
    linha->setContentsMargins(6, 4, 6, 4);
    DBGrid2 = new TcxGrid(grupo);
    DBGrid2->setObjectName(u"DBGrid2"_s);
    std::vector<TColumn> colunas = colunasItensDespesa();
    // Only the two money columns get the format, found by field name so that their position does
    // not matter. A value of 1234.5 is shown with two decimals and a thousands separator.
    for (TColumn& c : colunas)
        if (c.FieldName == u"VALOR_UNITARIO"_s || c.FieldName == u"VALOR_DESPESA"_s)
            c.DisplayFormat = u"##,###,##0.00"_s;
    // This is the eighth column by position, so it depends on the order in colunasItensDespesa().
    // A column inserted before it would shift the centring to another one, and a list of fewer
    // than eight would be read out of bounds.
    colunas[7].Alignment = Qt::AlignCenter;
    DBGrid2->setColumns(colunas);
    DBGrid2->setDataSource(&DS_Item_Lancamento_Despesa);
    // The stretch of 1 gives the grid all the spare width, while the buttons keep their own.
    linha->addWidget(DBGrid2, 1);
    auto* botoes = new QVBoxLayout;
    botoes->setSpacing(2);
    b_adiciona = makeSpeedButton(grupo, u"b_adiciona"_s, u"&Adiciona"_s, u"Adiciona um lançamento"_s);
    b_exclui = makeSpeedButton(grupo, u"b_exclui"_s, u"&Exclui"_s, u"Exclui o lançamento"_s);
    b_modifica = makeSpeedButton(grupo, u"b_modifica"_s, u"&Modifica"_s, u"Modifica o lançamento"_s);
    for (QToolButton* b : {b_adiciona, b_exclui, b_modifica}) botoes->addWidget(b);
    // Pushes the three buttons to the top of their column.
    botoes->addStretch();
    linha->addLayout(botoes);
    layout()->addWidget(grupo);
    // QLayout's addWidget takes no stretch, so it is set afterwards through the box layout. The
    // cast gives null for another kind of layout, so the base window must keep a box layout.
    qobject_cast<QBoxLayout*>(layout())->setStretchFactor(grupo, 1);
    montaTotais(this);
}

// The totals and the situation group both read DS_Valores, so one AbreValores after an item
// changes serves both. Being added last, the panel stands under the item group and, having no
// stretch factor set, leaves the spare height to it.
void TF_FechamentoFreteVendasDetalheViagem::montaTotais(QWidget* pai) {
    auto* painel = new QWidget(pai);
    painel->setObjectName(u"Panel_Totais"_s);
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(8, 2, 8, 6);
    coluna->setSpacing(6);
    coluna->addLayout(montaTotaisLancamentos(painel, &DS_Valores));
    coluna->addWidget(montaSituacaoLancamentos(painel, &DS_Valores, u"gb_SituacaoLancamentos"_s));
    layout()->addWidget(painel);
}

}  // namespace zeldu::freight
