/*
 * Builds the shared expense display from small constant tables: column definitions for the grid, a
 * line of three overall totals and a grid of totals by kind and situation. The field names put
 * together here must exist as aliases in the query behind the data source, and the approval block
 * creates them by joining a column pattern with a kind. The widgets are bound to the source and
 * hold no figures of their own, so the code adds nothing up.
 */
#include "freight/ItensDespesaTela.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "platform/ui/DataControls.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

struct Linha {
    const char* titulo;
    const char* tipo;
};
// tipo must match the suffix used in the totals query; the accented titles are why they are read
// as UTF-8 below.
constexpr Linha kLinhas[] = {{"Crédito", "CREDITO"}, {"Débito", "DEBITO"}, {"Demonstrativo", "DEMONS"}};

struct Coluna {
    const char* titulo;  // "\n" where the title breaks
    const char* campo;   // %1 is the kind
};
// The order here is the order on screen, and adding an entry needs a matching field for each kind
// in both windows' totals queries.
constexpr Coluna kColunas[] = {{"Valor Pendente\nou Vistado", "VALOR_PENDENTE_%1"},
                               {"Valor\nAprovado", "VALOR_APROVADO_%1"},
                               {"Valor\nReprovado", "VALOR_REPROVADO_%1"},
                               {"Valor\nTotal", "VALOR_TOTAL_%1"}};

struct Total {
    const char* titulo;
    const char* campo;
    const char* nome;
};
// These three carry their own object names, not ones derived from the field, so code that looks
// them up must use nome.
constexpr Total kTotais[] = {{"Total Crédito", "VALOR_BRUTO", "DBT_TotalCredito"},
                             {"Total Débito", "VALOR_DESPESA", "DBT_TotalDebito"},
                             {"Valor Líquido", "VALOR_LIQUIDO", "DBT_ValorLiquido"}};

// Labels are left to the callers; this makes just the bound figure, aligned right so that the
// digits line up in a column.
TDBText* valor(QWidget* pai, const QString& nome, TDataSource* valores, const QString& campo) {
    TDBText* texto = boundControl<TDBText>(pai, nome, valores, campo);
    texto->setAlignment(kDireita);
    return texto;
}

}  // namespace

// OBSERV_TRUNC and ORIGEM_DESCRICAO are computed by the item query, not stored columns, so the
// query has to supply them under these names.
std::vector<TColumn> colunasItensDespesa() {
    return {fieldColumn(u"CODIGO_DESPESA"_s, u"Código"_s, 60),
            fieldColumn(u"DESCRICAO_DESPESA"_s, u"Descrição"_s, 220),
            fieldColumn(u"DESC_TIPO_DESPESA"_s, u"Tipo"_s, 100),
            fieldColumn(u"QUANTIDADE"_s, u"Quantidade"_s, 90, kDireita),
            fieldColumn(u"VALOR_UNITARIO"_s, u"Valor Unitário"_s, 115, kDireita),
            fieldColumn(u"VALOR_DESPESA"_s, u"Valor Total"_s, 95, kDireita),
            fieldColumn(u"DESCRICAO_SITUACAO_APROVACAO"_s, u"Situação"_s, 85),
            fieldColumn(u"ORIGEM_DESCRICAO"_s, u"Origem"_s, 85),
            fieldColumn(u"OBSERV_TRUNC"_s, u"Observação"_s, 470)};
}

// The layout comes back without a parent and the caller has to add it to one; its labels and texts
// already belong to pai.
QLayout* montaTotaisLancamentos(QWidget* pai, TDataSource* valores) {
    auto* linha = new QHBoxLayout;
    linha->setSpacing(6);
    for (const Total& t : kTotais) {
        linha->addWidget(new QLabel(QString::fromUtf8(t.titulo), pai));
        linha->addWidget(valor(pai, QString::fromLatin1(t.nome), valores, QString::fromLatin1(t.campo)));
        linha->addSpacing(18);
    }
    // Takes up the spare width, so the totals stay together on the left.
    linha->addStretch();
    return linha;
}

QWidget* montaSituacaoLancamentos(QWidget* pai, TDataSource* valores, const QString& nome) {
    auto* bloco = new QWidget(pai);
    bloco->setObjectName(nome);
    auto* grade = new QGridLayout(bloco);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(10);
    grade->setVerticalSpacing(1);
    auto* titulo = new QLabel(u"Situação\nLançamentos"_s, bloco);
    titulo->setObjectName(nome + u"_Titulo"_s);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    grade->addWidget(titulo, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    for (int c = 0; c < int(std::size(kColunas)); ++c) {
        auto* coluna = new QLabel(QString::fromUtf8(kColunas[c].titulo), bloco);
        coluna->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        grade->addWidget(coluna, 0, c + 1);
    }
    for (int l = 0; l < int(std::size(kLinhas)); ++l) {
        grade->addWidget(new QLabel(QString::fromUtf8(kLinhas[l].titulo), bloco), l + 1, 0);
        for (int c = 0; c < int(std::size(kColunas)); ++c) {
            // The second kind with the first column gives "VALOR_PENDENTE_DEBITO", shown at row 2,
            // column 1, because row 0 and column 0 hold the titles.
            const QString campo = QString::fromLatin1(kColunas[c].campo).arg(QLatin1String(kLinhas[l].tipo));
            grade->addWidget(valor(bloco, u"DBT_"_s + campo, valores, campo), l + 1, c + 1);
        }
    }
    // Column 0 is the kinds and 1 to 4 the figures, so the empty column 5 takes the spare width
    // and the figures stay close together.
    grade->setColumnStretch(int(std::size(kColunas)) + 1, 1);
    return bloco;
}

}  // namespace zeldu::freight
