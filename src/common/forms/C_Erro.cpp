/*
 * Turns an exception that escaped a window event into something the person can read. The handler
 * from TranslateHandler passes it to Translate, which takes one of three paths: a plain dialog
 * while this window is already up, the accounting list when the text carries the marker, or
 * showMessage for everything else. showMessage asks the database for the wording and leaves the
 * technical text in sMensagemTecnica, where the popup menu's copy command reads it. A failure on
 * either of the last two paths ends in a plain dialog.
 */
#include "common/forms/C_Erro.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "common/U_ZELDU.h"
#include "common/forms/C_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/TQuery.h"
#include "platform/db/TStrings.h"
#include "platform/ui/Components.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::forms {

using namespace ui;

TF_Erro* F_Erro = nullptr;

namespace {
const QString kAccountingMarker = QStringLiteral("CTB_ONLINE");

// Runs one PL/SQL block on a query of its own, so no window's open result set is disturbed; an
// error in the block raises to the caller.
void execute(const QString& block) {
    TQuery query;
    query.SetDatabaseName(QString(kDataBase));
    query.SQL().Add(block);
    query.ExecSQL();
}
}  // namespace

TF_Erro::TF_Erro(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    // A frameless window has no title bar to close it from, so the OK button and the Fechar item
    // have to stay reachable.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    // Style sheets name a class by its full name, the namespace's "::" written "--"; the selector
    // keeps the white to the window itself rather than every control in it.
    setStyleSheet(QStringLiteral("zeldu--forms--TF_Erro { background: white; }"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = makeLocalMenuItem(PopupMenu1, QStringLiteral("Copiarinformaestcnicas1"),
                                                QStringLiteral("Copiar informações técnicas"));
    Fechar1 = makeMenuItem(PopupMenu1, QStringLiteral("Fechar1"), QStringLiteral("Fechar"),
                           QKeySequence(Qt::Key_Return));
    attachPopupMenu(Memo1, PopupMenu1);
    SpeedButton1 = makeSpeedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("&OK"), QString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 16, 16, 12);
    layout->addWidget(Memo1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignRight);
    bind(SpeedButton1, &QToolButton::clicked, &TF_Erro::SpeedButton1Click);
    // Return is this item's shortcut and it shares the button's slot, so key and click both end
    // the modal show with mrOk.
    bind(Fechar1, &QAction::triggered, &TF_Erro::SpeedButton1Click);
    bind(Copiarinformaestcnicas1, &QAction::triggered, &TF_Erro::Copiarinformaestcnicas1Click);
}

void TF_Erro::SpeedButton1Click() { setModalResult(mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click() {
    // A memo's whole text ends each of its lines with a line break, the last one included; the copy
    // then puts that text on a line of its own, so an empty line follows the memo's own break.
    TStrings memo;
    memo.SetText(Memo1->toPlainText());
    TStrings copy;
    // With "A" in the memo the copy reads: first heading, A, two empty lines (one from the memo's
    // own break, one from the empty item), second heading, technical text.
    for (const QString& item : {QStringLiteral("****** Mensagem Exibida ******"), memo.Text(), QString(),
                                QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica})
        copy.Add(item);
    Dialogs::instance().setClipboardText(copy.Text());
}

void TF_Erro::showMessage(const QString& message, const QString& technical) {
    // Stored before the lookup, so the copy command has this error's technical text even when the
    // query fails.
    sMensagemTecnica = technical;
    QString shown;
    try {
        TQuery query;
        query.SetDatabaseName(QString(kDataBase));
        query.SQL().Add(QStringLiteral("select zeldu.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        // Bound as a parameter, because error texts often hold quotes that would break a statement
        // built by joining strings.
        query.ParamByName(QStringLiteral("1")).SetAsString(message);
        query.Open();
        shown = query.FieldByName(QStringLiteral("mensagem")).AsString();
    } catch (...) {
        // Without the database's text the person still sees what happened.
        shown = message;
    }
    Memo1->setPlainText(shown);
    ShowModal();
}

void TF_Erro::accountingInconsistencies() {
    // Runs outside the try: if recording fails, neither the window nor the closing block below is
    // reached and the error goes straight to Translate.
    execute(QStringLiteral("BEGIN  ZELDU_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"));
    // Failures of the window are held here instead of leaving at once, because the closing block
    // must run whether or not the list could be shown.
    std::exception_ptr failure;
    try {
        auto window = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
        F_ProcessarContabilizacaoInconsistencia = window.get();
        // The inner catch keeps control in this scope, so the global pointer is cleared before the
        // window it points to is destroyed.
        try {
            // The window's constructor has already opened this query; closing and opening it reads
            // the rows again. With no rows the window is not shown.
            window->Q_Inconsistencia.Close();
            window->Q_Inconsistencia.Open();
            if (window->Q_Inconsistencia.RecordCount() > 0) window->ShowModal();
        } catch (...) {
            failure = std::current_exception();
        }
        F_ProcessarContabilizacaoInconsistencia = nullptr;
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    // Reached after success and failure alike. The held failure is rethrown only afterwards; if
    // this block raises, its own error leaves instead.
    execute(
        QStringLiteral("BEGIN  ZELDU_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                       "ZELDU_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"));
    if (failure) std::rethrow_exception(failure);
}

void TF_Erro::Translate(QObject*, std::exception_ptr error) {
    const QString message = exceptionMessage(error);
    if (isVisible()) {
        // Already showing a message: the next one gets a plain dialog instead of a second modal loop.
        Dialogs::instance().messageDlg(message, MsgDlgType::Error, mbOK);
        return;
    }
    try {
        // The marker may stand anywhere in the text, but the comparison is case-sensitive.
        if (!message.contains(kAccountingMarker))
            showMessage(message, exceptionTechnicalText(error));
        else
            accountingInconsistencies();
    } catch (...) {
        // What appears here is the newer failure, the one raised while handling the error, not the
        // message that came in.
        Dialogs::instance().messageDlg(exceptionMessage(std::current_exception()), MsgDlgType::Error, mbOK);
    }
}

ExceptionHandler TranslateHandler() {
    return [](std::exception_ptr error) {
        // F_Erro is read at each call and not captured, so the handler can be installed before the
        // window exists.
        if (F_Erro)
            F_Erro->Translate(nullptr, error);
        else
            Dialogs::instance().messageDlg(exceptionMessage(error), MsgDlgType::Error, mbOK);
    };
}

ExceptionHandler installTranslateHandler() { return setApplicationExceptionHandler(TranslateHandler()); }

}  // namespace zeldu::forms
