/*
 * Asks for a reason in a modal window and delivers it to one of two strings that belong to other
 * windows. Pede prepares the fields for each use and shows the window; the confirm handler refuses
 * an empty text, then lets the list's current row choose the destination. The destinations are
 * plain pointers set from outside and the list is held by reference, so all of them must outlive
 * the use of this window.
 */
#include "freight/U_FechamentoFreteDetalhesJustificativaVendas.h"

#include <QGridLayout>
#include <QLayout>

#include "common/U_ZELDU.h"
#include "common/forms/WindowRoutines.h"
#include "freight/FechamentoFreteVendasLogic.h"
#include "platform/core/DateSerial.h"
#include "platform/core/EAbort.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

TF_FechamentoFreteDetalhesJustificativaVendas::TF_FechamentoFreteDetalhesJustificativaVendas(
    const FechamentoFreteVendasLogic& lista, QWidget* owner)
    : TF_DetailGrid5(owner), lista_(lista) {
    setObjectName(u"F_FechamentoFreteDetalhesJustificativaVendas"_s);
    setWindowTitle(u"Justificativa"_s);
    resize(575, 244);
    // The inherited new-record button becomes the confirm button, which is why the acceptance code
    // sits in B_NovoClick.
    B_Novo->setText(u"&OK"_s);
    B_Grava->hide();
    B_Sair->hide();

    auto* campos = new QWidget(this);
    campos->setObjectName(u"Panel_Justificativa"_s);
    auto* grade = new QGridLayout(campos);
    auto rotulo = [campos](const QString& nome, const QString& texto) {
        auto* label = new QLabel(texto, campos);
        label->setObjectName(nome);
        return label;
    };
    grade->addWidget(rotulo(u"Label_Data"_s, u"Data"_s), 0, 0);
    grade->addWidget(rotulo(u"Label_Usuario"_s, u"Usuário"_s), 1, 0);
    grade->addWidget(rotulo(u"Label_Justificativa"_s, u"Justificativa"_s), 2, 0, Qt::AlignTop);
    lbl_Data = rotulo(u"lbl_Data"_s, QString());
    lbl_Usuario = rotulo(u"lbl_Usuario"_s, QString());
    for (QLabel* valor : {lbl_Data, lbl_Usuario}) {
        QFont fonte = valor->font();
        fonte.setBold(true);
        valor->setFont(fonte);
        valor->setStyleSheet(u"color: navy;"_s);
    }
    grade->addWidget(lbl_Data, 0, 1);
    grade->addWidget(lbl_Usuario, 1, 1);
    memo_justificativa = new QPlainTextEdit(campos);
    memo_justificativa->setObjectName(u"memo_justificativa"_s);
    memo_justificativa->setMinimumSize(441, 97);
    grade->addWidget(memo_justificativa, 2, 1);
    layout()->addWidget(campos);
    created();
}

void TF_FechamentoFreteDetalhesJustificativaVendas::Pede() {
    // Its owner, locked while its freight is closed, locked this window's controls with its own.
    HabilitaControles(this, true);
    lbl_Data->setText(DateToStr(fromDateSerial(DataHoraServidor()).date()));
    lbl_Usuario->setText(UsuarioBanco());
    // The instance is reused, so the text of the previous reopening must go before the next one.
    memo_justificativa->clear();
    ShowModal();
}

void TF_FechamentoFreteDetalhesJustificativaVendas::B_NovoClick() {
    const QString texto = memo_justificativa->toPlainText();
    if (texto.isEmpty()) {
        ui::Dialogs::instance().messageDlg(u"Informe a justificativa corretamente !"_s, ui::MsgDlgType::Information,
                                           ui::mbOK);
        Abort();
    }
    // The row's kind is read at the moment of confirming, so the list must still stand on the row
    // whose freight is being reopened.
    QString* destino = lista_.LinhaEhViagem() ? JustificativaViagem : JustificativaRomaneio;
    // A destination left null is skipped, and the window still closes with mrOk.
    if (destino) *destino = texto;
    setModalResult(ui::mrOk);
}

}  // namespace zeldu::freight
