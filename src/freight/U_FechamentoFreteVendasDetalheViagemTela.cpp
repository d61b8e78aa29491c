// The widgets of the trip closing window: the header bound to the list's current row, the item grid
// with its buttons and the totals.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

#include "freight/U_FechamentoFreteVendas.h"
#include "freight/U_FechamentoFreteVendasDetalheViagem.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

QLabel* rotulo(QWidget* pai, const QString& texto) {
    auto* label = new QLabel(texto, pai);
    label->setObjectName(u"lbl_"_s + texto.section(u' ', 0, 0).remove(u'/'));
    return label;
}

TColumn coluna(const char* campo, const char* titulo, const QString& formato = QString()) {
    TColumn c;
    c.FieldName = QString::fromLatin1(campo);
    c.Caption = QString::fromUtf8(titulo);
    c.ReadOnly = true;
    c.DisplayFormat = formato;
    return c;
}

}  // namespace

void TF_FechamentoFreteVendasDetalheViagem::montaCabecalho() {
    TDataSource* linha = &lista_.DS_Romaneio;
    auto* painel = new QWidget(this);
    painel->setObjectName(u"Panel_Cabecalho"_s);
    auto* grade = new QGridLayout(painel);
    auto codigo = [&](int linhaGrade, const char* texto, TDBEdit*& edit, const QString& nomeEdit, const char* campo,
                      QToolButton*& picker, const QString& nomePicker, const char* descricao) {
        grade->addWidget(rotulo(painel, QString::fromUtf8(texto)), linhaGrade, 0);
        edit = boundControl<TDBEdit>(painel, nomeEdit, linha, QString::fromLatin1(campo));
        edit->setMaximumWidth(90);
        grade->addWidget(edit, linhaGrade, 1);
        picker = makeSpeedButton(painel, nomePicker, u"..."_s, u"Pesquisa (F3)"_s);
        grade->addWidget(picker, linhaGrade, 2);
        grade->addWidget(boundControl<TDBText>(painel, u"txt_"_s + QString::fromLatin1(descricao), linha,
                                         QString::fromLatin1(descricao)),
                         linhaGrade, 3, 1, 3);
    };
    codigo(0, "Transportadora", DBEdit5, u"DBEdit5"_s, "SEQUENCIAL_TRANSPORTADORA", b_Transportadora,
           u"b_Transportadora"_s, "RAZAO_SOCIAL");
    codigo(1, "Veículo", DBEdit1, u"DBEdit1"_s, "CODIGO_VEICULO", b_veiculo, u"b_veiculo"_s, "VEICULO_DESCRICAO");
    grade->addWidget(rotulo(painel, u"Placa"_s), 2, 0);
    grade->addWidget(boundControl<TDBText>(painel, u"txtPlaca"_s, linha, u"PLACA_VEICULO"_s), 2, 1);
    codigo(3, "Motorista", DBEdit2, u"DBEdit2"_s, "CODIGO_MOTORISTA", b_motorista, u"b_motorista"_s, "MOTORISTA_NOME");
    grade->addWidget(rotulo(painel, u"Data"_s), 4, 0);
    DBDateEdit1 = boundControl<TcxDBDateEdit>(painel, u"DBDateEdit1"_s, linha, u"DATA"_s);
    grade->addWidget(DBDateEdit1, 4, 1, 1, 2);
    codigo(5, "Categoria Viagem", DBEdit7, u"DBEdit7"_s, "COD_CATEGORIA", b_Categoria, u"b_Categoria"_s, "CATEGORIA");

    grade->addWidget(rotulo(painel, u"KM Inicial"_s), 6, 0);
    DBEdit3 = boundControl<TDBEdit>(painel, u"DBEdit3"_s, linha, u"KM_INICIAL"_s);
    grade->addWidget(DBEdit3, 6, 1, 1, 2);
    grade->addWidget(rotulo(painel, u"KM Final"_s), 6, 3);
    DBEdit4 = boundControl<TDBEdit>(painel, u"DBEdit4"_s, linha, u"KM_FINAL"_s);
    grade->addWidget(DBEdit4, 6, 4);
    grade->addWidget(rotulo(painel, u"KM Rodados"_s), 6, 5);
    grade->addWidget(boundControl<TDBText>(painel, u"txtKmRodados"_s, linha, u"KM_RODADOS"_s), 6, 6);

    grade->addWidget(rotulo(painel, u"Data/Hora Saída"_s), 7, 0);
    DBDateEdit2 = boundControl<TcxDBDateEdit>(painel, u"DBDateEdit2"_s, linha, u"DATA_SAIDA"_s);
    AdrockDBDateTimeEdit1 = boundControl<TcxDBTimeEdit>(painel, u"AdrockDBDateTimeEdit1"_s, linha, u"HORA_SAIDA"_s);
    grade->addWidget(DBDateEdit2, 7, 1, 1, 2);
    grade->addWidget(AdrockDBDateTimeEdit1, 7, 3);
    // The return's date and its time of day are both the one column DATA_RETORNO.
    grade->addWidget(rotulo(painel, u"Data/Hora Retorno"_s), 8, 0);
    DBDateEdit3 = boundControl<TcxDBDateEdit>(painel, u"DBDateEdit3"_s, linha, u"DATA_RETORNO"_s);
    AdrockDBDateTimeEdit2 = boundControl<TcxDBTimeEdit>(painel, u"AdrockDBDateTimeEdit2"_s, linha, u"DATA_RETORNO"_s);
    grade->addWidget(DBDateEdit3, 8, 1, 1, 2);
    grade->addWidget(AdrockDBDateTimeEdit2, 8, 3);

    grade->addWidget(rotulo(painel, u"Número Vale"_s), 9, 0);
    DBEdit6 = boundControl<TDBEdit>(painel, u"DBEdit6"_s, linha, u"NUMERO_VALE"_s);
    grade->addWidget(DBEdit6, 9, 1, 1, 2);
    grade->addWidget(rotulo(painel, u"Peso Romaneio"_s), 9, 3);
    DBEdit8 = boundControl<TDBEdit>(painel, u"DBEdit8"_s, linha, u"PESO_ROMANEIO"_s);
    grade->addWidget(DBEdit8, 9, 4);
    grade->addWidget(rotulo(painel, u"Observações"_s), 10, 0, Qt::AlignTop);
    DBMemo1 = boundControl<TDBMemo>(painel, u"DBMemo1"_s, linha, u"OBSERVACOES"_s);
    DBMemo1->setMaximumHeight(60);
    grade->addWidget(DBMemo1, 10, 1, 1, 6);
    grade->setColumnStretch(6, 1);
    layout()->addWidget(painel);
    FirstTabField = DBEdit5;
}

void TF_FechamentoFreteVendasDetalheViagem::montaLancamentos() {
    auto* grupo = new QGroupBox(u"Lançamentos"_s, this);
    grupo->setObjectName(u"gb_Lancamentos"_s);
    auto* grade = new QGridLayout(grupo);
    DBGrid2 = new TcxGrid(grupo);
    DBGrid2->setObjectName(u"DBGrid2"_s);
    const QString valor = u"##,###,##0.00"_s;
    std::vector<TColumn> colunas{
        coluna("CODIGO_DESPESA", "Código"),
        coluna("DESCRICAO_DESPESA", "Descrição"),
        coluna("DESC_TIPO_DESPESA", "Tipo"),
        coluna("QUANTIDADE", "Quantidade"),
        coluna("VALOR_UNITARIO", "Valor Unitário", valor),
        coluna("VALOR_DESPESA", "Valor Total", valor),
        coluna("DESCRICAO_SITUACAO_APROVACAO", "Situação"),
        coluna("ORIGEM_DESCRICAO", "Origem"),
        coluna("OBSERV_TRUNC", "Observação"),
    };
    colunas[7].Alignment = Qt::AlignCenter;
    DBGrid2->setColumns(colunas);
    DBGrid2->setDataSource(&DS_Item_Lancamento_Despesa);
    grade->addWidget(DBGrid2, 0, 0, 4, 1);
    b_adiciona = makeSpeedButton(grupo, u"b_adiciona"_s, u"&Adiciona"_s, u"Adiciona um lançamento"_s);
    b_exclui = makeSpeedButton(grupo, u"b_exclui"_s, u"&Exclui"_s, u"Exclui o lançamento"_s);
    b_modifica = makeSpeedButton(grupo, u"b_modifica"_s, u"&Modifica"_s, u"Modifica o lançamento"_s);
    grade->addWidget(b_adiciona, 0, 1);
    grade->addWidget(b_exclui, 1, 1);
    grade->addWidget(b_modifica, 2, 1);
    layout()->addWidget(grupo);
    montaTotais(this);
}

void TF_FechamentoFreteVendasDetalheViagem::montaTotais(QWidget* pai) {
    auto* painel = new QWidget(pai);
    painel->setObjectName(u"Panel_Totais"_s);
    auto* grade = new QGridLayout(painel);
    const struct {
        const char* campo;
        const char* titulo;
    } totais[] = {{"VALOR_BRUTO", "Total Crédito"}, {"VALOR_DESPESA", "Total Débito"}, {"VALOR_LIQUIDO", "Valor Líquido"}};
    int coluna = 0;
    for (const auto& t : totais) {
        grade->addWidget(rotulo(painel, QString::fromUtf8(t.titulo)), 0, coluna++);
        grade->addWidget(boundControl<TDBText>(painel, u"txt_"_s + QString::fromLatin1(t.campo), &DS_Valores,
                                         QString::fromLatin1(t.campo)),
                         0, coluna++);
    }
    // "Situação Lançamentos": one row per kind, one column per situation and the total.
    auto* situacao = new QGroupBox(u"Situação Lançamentos"_s, painel);
    situacao->setObjectName(u"gb_SituacaoLancamentos"_s);
    auto* blocos = new QGridLayout(situacao);
    const char* colunas[][2] = {{"PENDENTE", "Valor Pendente ou Vistado"},
                                {"APROVADO", "Valor Aprovado"},
                                {"REPROVADO", "Valor Reprovado"},
                                {"TOTAL", "Valor Total"}};
    const char* linhas[][2] = {{"CREDITO", "Crédito"}, {"DEBITO", "Débito"}, {"DEMONS", "Demonstrativo"}};
    for (int c = 0; c < 4; ++c) blocos->addWidget(new QLabel(QString::fromUtf8(colunas[c][1]), situacao), 0, c + 1);
    for (int l = 0; l < 3; ++l) {
        blocos->addWidget(new QLabel(QString::fromUtf8(linhas[l][1]), situacao), l + 1, 0);
        for (int c = 0; c < 4; ++c) {
            const QString campo = u"VALOR_%1_%2"_s.arg(QLatin1String(colunas[c][0]), QLatin1String(linhas[l][0]));
            blocos->addWidget(boundControl<TDBText>(situacao, u"txt_"_s + campo, &DS_Valores, campo), l + 1, c + 1);
        }
    }
    grade->addWidget(situacao, 1, 0, 1, coluna);
    layout()->addWidget(painel);
}

}  // namespace zeldu::freight
