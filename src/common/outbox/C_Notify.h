#pragma once
// The notification window: the person picks a sender, a subject and a message (or a template of the
// process), checks the recipients and their addresses, attaches files and sends; every marked
// recipient gets one message in the outbox. What it decides lives in NotifyLogic.
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include "common/forms/BaseForms5.h"
#include "common/outbox/NotifyLogic.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataSource.h"

namespace zeldu::outbox {

class TF_Notify : public forms::TF_Single_Form5, public NotifyLogic {
    Q_OBJECT
  public:
    explicit TF_Notify(QWidget* parent = nullptr);
    ~TF_Notify() override;

    ui::TDataSource dsDestinatario{&qryDestinatario};
    ui::TDataSource dsRemetente{&qryRemetente};

    QToolButton* btnEnviar;
    QWidget* pnlRemetente;
    ui::TDBLookupComboBox* cmbRemetente;
    QWidget* pnlDados;
    QLineEdit* edtAssunto;
    QToolButton* btnLocalizarAssunto;
    QPlainTextEdit* meMensagens;
    QGroupBox* grpDestinatarios;
    ui::TcxGrid* grdDestinatario;
    QToolButton *btnEmailDestinatario, *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
    QWidget* pnlAnexo;
    QToolButton *btnAnexarArquivo, *btnRemoverAnexo;
    QTreeWidget* lvAnexos;

    // Prepares the window for a process, a table and its recipient entities; the caller then shows it.
    void gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const TListaObjetos<TEntidade>& ListaEntidade,
                               double vCodigoEmpresa, bool vExibiListaAnexos);

    void FormCreate() override;
    void FormShow() override;
    void btnEnviarClick();
    void btnEmailDestinatarioClick();
    void btnLocalizarAssuntoClick();
    void btnAnexarArquivoClick();
    void btnRemoverAnexoClick();
    void lvAnexosDblClick();

  private:
    void montaDados();
    void montaAnexos(QLayout* layout);
    void listaAnexo(const TAnexo& anexo);
};

}  // namespace zeldu::outbox
