#pragma once
// Saves a PNG picture of every library window when it is shown, so a person can look at the
// windows of a headless run ("01-F_Erro.png", "02-F_FechamentoFreteVendas.png", ...).
#include <QObject>
#include <QString>
#include <QStringList>

class QEvent;

namespace zeldu::ui {

class TForm;

class WindowScreenshots : public QObject {
  public:
    WindowScreenshots(const QString& folder, QObject* parent);

    // Why the first picture that could not be kept was not ("Não foi possível gravar o arquivo ...:
    // ..."); empty while every picture was kept. A picture that cannot be kept does not stop the window
    // it shows: the run that asked for the pictures tells it once the windows are done. No picture is
    // taken after it, since the others would fail for the same reason.
    const QString& failure() const { return failure_; }
    // The pictures kept, in the order their windows were shown.
    const QStringList& saved() const { return saved_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void save(TForm& window);

    QString folder_;
    int count_ = 0;
    QString failure_;
    QStringList saved_;
};

// Installs the recorder on the application object; the folder is the caller's to make. Returns
// the recorder (owned by the application object; deleting it stops the recording).
WindowScreenshots* installWindowScreenshots(const QString& folder);

}  // namespace zeldu::ui
