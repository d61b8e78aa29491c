/*
 * Lets the person mark CT-e rows in a grid and link the marked ones. The grid shows
 * Qr_NotaCteRomaneio through DS_NotaCteRomaneio, and the three buttons under it change the marks
 * through MarcaNotasCte. The link button reads those marks back as a count, asks for confirmation,
 * calls VinculaNotasCte and closes the window.
 */
#include "freight/U_FechamentoFreteVendasDetalheItemCTE.h"

#include <QHBoxLayout>
#include <QLayout>

#include "platform/ui/Components.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;
using namespace ui;

TF_FechamentoFreteVendasDetalheItemCTE::TF_FechamentoFreteVendasDetalheItemCTE(QWidget* owner)
    : TCF_Single_Form7(owner) {
    setObjectName(u"F_FechamentoFreteVendasDetalheItemCTE"_s);
    setWindowTitle(u"Vínculo Manual de CT-e ao Romaneio"_s);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The grid's column widths add up to 28 + 55 + 40 + 78 + 135 + 135 + 80 = 551, which leaves 22
    // of the 573 pixels. A wider column needs a wider window.
    resize(573, 510);
    B_Sair->setText(u"&Cancelar"_s);
    SpB_Vincular = makeSpeedButton(this, u"SpB_Vincular"_s, u"&Vincular"_s, QString());
    addToolBarButton(ToolBar, SpB_Vincular);

    Grd_VinculoManualCte = new TcxGrid(this);
    Grd_VinculoManualCte->setObjectName(u"Grd_VinculoManualCte"_s);
    Grd_VinculoManualCte->view()->setObjectName(u"View_VinculoManualCte"_s);
    // The mark column has no title (an empty caption would show the field's name); its marks are the
    // texts '1' and '0', which tick the query's numbers as well.
    TColumn marca =
        checkColumn(u"SELECIONADO"_s, u" "_s, 28, Variant::fromString(u"1"_s), Variant::fromString(u"0"_s));
    marca.ReadOnly = false;
    TColumn valor = fieldColumn(u"VALOR_TOTAL"_s, u"Valor Total"_s, 80, Qt::AlignRight | Qt::AlignVCenter);
    // The sum is shown in the grid's footer, which is why the footer is made visible below.
    valor.Summary = SummaryKind::Sum;
    valor.SummaryFormat = u"##,###,##0.00"_s;
    // Every column within the window's 573 pixels, also beside a vertical scroll bar.
    Grd_VinculoManualCte->setColumns(
        {marca, fieldColumn(u"ESPECIE"_s, u"Espécie"_s, 55), fieldColumn(u"SERIE"_s, u"Série"_s, 40),
         fieldColumn(u"DOCUMENTO"_s, u"Documento"_s, 78), fieldColumn(u"DATA_EMISSAO"_s, u"Emissão"_s, 135),
         fieldColumn(u"DATA_ENTRADA"_s, u"Entrada"_s, 135), valor});
    Grd_VinculoManualCte->setFooterVisible(true);
    Grd_VinculoManualCte->setDataSource(&DS_NotaCteRomaneio);
    layout()->addWidget(Grd_VinculoManualCte);

    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(8, 4, 8, 6);
    Spb_SelecionarTodos =
        makeSpeedButton(this, u"Spb_SelecionarTodos"_s, u"Marcar todas"_s, u"Marcar todas"_s);
    Spb_DesmarcarTodos =
        makeSpeedButton(this, u"Spb_DesmarcarTodos"_s, u"Desmarcar todas"_s, u"Desmarcar todas"_s);
    Spb_InverterSelecao = makeSpeedButton(this, u"Spb_InverterSelecao"_s, u"Inverter"_s, u"Inverter"_s);
    for (QToolButton* b : {Spb_SelecionarTodos, Spb_DesmarcarTodos, Spb_InverterSelecao}) rodape->addWidget(b);
    rodape->addStretch();
    // layout() returns a plain QLayout, which has no addLayout, so the button row goes in as an
    // item.
    layout()->addItem(rodape);

    bind(SpB_Vincular, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheItemCTE::SpB_VincularClick);
    bind(Spb_SelecionarTodos, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheItemCTE::Spb_SelecionarTodosClick);
    bind(Spb_DesmarcarTodos, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheItemCTE::Spb_DesmarcarTodosClick);
    bind(Spb_InverterSelecao, &QToolButton::clicked, &TF_FechamentoFreteVendasDetalheItemCTE::Spb_InverterSelecaoClick);
    OnShow = [this] { FormShow(); };
    created();
}

// Members are destroyed before the base window deletes its child widgets. A grid left to its
// parent would therefore outlive DS_NotaCteRomaneio.
TF_FechamentoFreteVendasDetalheItemCTE::~TF_FechamentoFreteVendasDetalheItemCTE() {
    destroying();
    delete Grd_VinculoManualCte;  // before the data source it shows
}

void TF_FechamentoFreteVendasDetalheItemCTE::FormShow() {
    // The link button stands where the cancel button stood; the cancel button moves one place on.
    ToolBar.buttons->removeWidget(SpB_Vincular);
    // The index is taken after the removal, so it is the cancel button's current place. From
    // [Sair, Vincular] the removal leaves Sair at 0, and inserting at 0 gives [Vincular, Sair].
    // Showing the window again gives the same order.
    ToolBar.buttons->insertWidget(ToolBar.buttons->indexOf(B_Sair), SpB_Vincular);
}

void TF_FechamentoFreteVendasDetalheItemCTE::SpB_VincularClick() {
    Dialogs& dialogos = Dialogs::instance();
    if (QuantidadeSelecionada() == 0) {
        dialogos.messageDlg(u"Selecione CT-e para continuar."_s, MsgDlgType::Warning, mbOK);
        return;
    }
    // Any answer other than Yes returns with the window open and the marks untouched.
    if (dialogos.messageDlg(u"Deseja Víncular o(s) CTe(s) selecionado(s).?"_s, MsgDlgType::Confirmation,
                            mbYes | mbNo) != mrYes)
        return;
    // Close comes last, so an exception while linking leaves the window open.
    VinculaNotasCte();
    Close();
}

}  // namespace zeldu::freight
