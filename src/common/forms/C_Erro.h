#pragma once
// The error window: every exception that escapes a window event ends in Translate, which shows the
// database's user-facing text for the message and keeps the exception's own text, with the texts of
// the causes it carries, as the technical message the person can copy. Server errors of the online accounting
// ("CTB_ONLINE") list the recorded accounting inconsistencies instead.
#include <QString>
#include <exception>

#include "platform/ui/ExceptionRouting.h"
#include "platform/ui/Form.h"

class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace zeldu::forms {

class TF_Erro : public ui::TForm {
    Q_OBJECT
  public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;
    QToolButton* SpeedButton1;

    // The exception handler. Never throws: when its own work fails, the failure's text is shown.
    void Translate(QObject* sender, std::exception_ptr error);
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    const QString& MensagemTecnica() const { return sMensagemTecnica; }

  private:
    void showMessage(const QString& message, const QString& technical);
    void accountingInconsistencies();

    QString sMensagemTecnica;
};

// The global error window (created at load, freed by LibExit).
extern TF_Erro* F_Erro;

// F_Erro's Translate as an application exception handler (what DBSync installs); while F_Erro does
// not exist the handler falls back to a plain error message.
ui::ExceptionHandler TranslateHandler();
// Installs TranslateHandler() as the application's exception handler; returns the previous one.
ui::ExceptionHandler installTranslateHandler();

}  // namespace zeldu::forms
