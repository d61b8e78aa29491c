/*
 * Checks a typed justification and hands it to the caller. The save button reads the memo and
 * passes its text to the free check function, then either shows the returned message and aborts,
 * or writes the text through the reference given to the constructor and closes with mrOk. The
 * referenced string must outlive the window and stays unchanged after a refused attempt.
 */
#include "freight/U_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto.h"

#include <QLayout>

#include "platform/core/EAbort.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

QString RecusaJustificativaFreteRealizado(const QString& texto) {
    if (texto.trimmed().isEmpty()) return u"Informe a justificativa corretamente !"_s;
    // The text is counted untrimmed: nine letters are refused, nine letters and a line break make
    // 10 and pass.
    if (texto.size() < 10) return u"Justificativa não informada corretamente !"_s;
    return QString();
}

TF_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto::
    TF_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto(QString& justificativa, QWidget* owner)
    : TF_DetailGrid5(owner), justificativa_(justificativa) {
    setObjectName(u"F_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto"_s);
    setWindowTitle(u"Informe a Jusficativa Frete Realizado maior que o Previsto"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(570, 233);
    B_Novo->hide();
    B_Sair->setText(u"&Cancelar"_s);
    M_justificativa = new ui::TDBMemo(this);
    M_justificativa->setObjectName(u"M_justificativa"_s);
    M_justificativa->setMaxLength(250);
    layout()->addWidget(M_justificativa);
    created();
}

void TF_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto::B_GravaClick() {
    const QString texto = M_justificativa->toPlainText();
    const QString recusa = RecusaJustificativaFreteRealizado(texto);
    if (!recusa.isEmpty()) {
        ui::Dialogs::instance().messageDlg(recusa, ui::MsgDlgType::Information, ui::mbOK);
        // Abort leaves by exception, so the assignment and the modal result below are not reached
        // and the window stays open for another try.
        Abort();
    }
    justificativa_ = texto;
    setModalResult(ui::mrOk);
}

}  // namespace zeldu::freight
