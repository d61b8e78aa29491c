/*
 * Shows the closing history of one list row in a read-only grid, under a header with the romaneio
 * number. The constructor only sets the query text and binds both controls to
 * DS_HistoricoFechamento; the rows are read in FormShow, after the list logic has filled in the
 * parameters. The list is held by reference, so it must outlive this window.
 */
#include "freight/U_FechamentoFreteVendasHistorico.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

#include "common/U_ZELDU.h"
#include "freight/FechamentoFreteVendasLogic.h"
#include "freight/FechamentoFreteVendasSql.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;
using namespace ui;

TF_FechamentoFreteVendasHistorico* F_FechamentoFreteVendasHistorico = nullptr;

TF_FechamentoFreteVendasHistorico::TF_FechamentoFreteVendasHistorico(FechamentoFreteVendasLogic& lista,
                                                                     QWidget* parent)
    : TF_Single_Form5(parent), Q_HistoricoFechamento(u"Q_HistoricoFechamento"_s), lista_(lista) {
    setObjectName(u"F_FechamentoFreteVendasHistorico"_s);
    setWindowTitle(u"Histórico Fechamento  Frete"_s);
    resize(720, 360);
    Q_HistoricoFechamento.SetDatabaseName(QString(kDataBase));
    Q_HistoricoFechamento.SQL().Add(sql::kHistoricoFechamento);

    auto* cabecalho = new QWidget(this);
    cabecalho->setObjectName(u"Panel_Cabecalho"_s);
    auto* linha = new QHBoxLayout(cabecalho);
    linha->setContentsMargins(8, 6, 8, 4);
    auto* rotulo = new QLabel(u"Romaneio"_s, cabecalho);
    rotulo->setObjectName(u"lbl_Romaneio"_s);
    DBText_Romaneio = new TDBText(cabecalho);
    DBText_Romaneio->setObjectName(u"DBText_Romaneio"_s);
    DBText_Romaneio->setDataSource(&DS_HistoricoFechamento);
    DBText_Romaneio->setDataField(u"SEQUENCIAL_ROMANEIO"_s);
    linha->addWidget(rotulo);
    linha->addWidget(DBText_Romaneio);
    linha->addStretch();
    layout()->addWidget(cabecalho);

    grdHistorico = new TcxGrid(this);
    grdHistorico->setObjectName(u"grdHistorico"_s);
    // The widths 140 + 100 + 95 + 360 add up to 695, just inside the 720 given to resize.
    std::vector<TColumn> colunas = {fieldColumn(u"DATA"_s, u"Data"_s, 140),
                                    fieldColumn(u"USUARIO"_s, u"Usuário"_s, 100),
                                    fieldColumn(u"DESCRICAO_TIPO"_s, u"Operação"_s, 95),
                                    fieldColumn(u"JUSTIFICATIVA"_s, u"Justificativa"_s, 360)};
    // Index 0 is the DATA column, so this line must follow that column if the order changes. In
    // this format nn stands for minutes, because mm is already the month.
    colunas[0].DisplayFormat = u"dd/mm/yyyy hh:nn:ss"_s;
    grdHistorico->setColumns(colunas);
    grdHistorico->setReadOnly(true);
    grdHistorico->setDataSource(&DS_HistoricoFechamento);
    layout()->addWidget(grdHistorico);
    created();
}

// Both controls point to the data source, which is a member and dies right after this body. Left
// to the parent widget, they would be deleted only later, when the source and its query no longer
// exist.
TF_FechamentoFreteVendasHistorico::~TF_FechamentoFreteVendasHistorico() {
    destroying();
    delete grdHistorico;
    delete DBText_Romaneio;
}

// The query is closed before its parameters change and opened again, so the rows match the list's
// current row at the moment of showing.
void TF_FechamentoFreteVendasHistorico::FormShow() {
    TF_Single_Form5::FormShow();
    Q_HistoricoFechamento.Close();
    lista_.ParametrosDoHistorico(Q_HistoricoFechamento);
    Q_HistoricoFechamento.Open();
}

}  // namespace zeldu::freight
