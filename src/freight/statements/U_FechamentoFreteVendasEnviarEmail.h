#pragma once
// The freight-statement window, "Enviar E-mail Fechamento de Frete": the person picks the sender,
// checks or corrects each carrier's address, chooses the carriers and sends; each chosen carrier
// gets its PDF statement through the notification outbox. The list window opens it with
// MostraEnvioFechamento while the clause-table keys 80 and 90 hold the carriers and the romaneios of
// its marked closed rows. What it decides lives in FechamentoFreteEnviarEmailLogic.
#include <QToolButton>

#include "common/forms/C_DetailGrid5.h"
#include "freight/statements/FechamentoFreteEnviarEmailLogic.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataSource.h"

namespace zeldu::freight {

class TF_FechamentoFreteVendasEnviarEmail : public forms::TF_DetailGrid5, public FechamentoFreteEnviarEmailLogic {
    Q_OBJECT
  public:
    explicit TF_FechamentoFreteVendasEnviarEmail(QWidget* parent = nullptr);
    ~TF_FechamentoFreteVendasEnviarEmail() override;

    ui::TDataSource Ds_Remetente{&Qr_Remetente};
    ui::TDataSource Ds_Transportadora{&Qr_Transportadora};

    ui::TDBLookupComboBox* cmbRemetente;
    ui::TcxGrid* View_Transportadora;
    QToolButton* Spd_EnviarEmail;
    QToolButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;

    void FormShow() override;
    void FormClose(ui::TCloseAction& action) override;
    void Spd_EnviarEmailClick();
    // The grid's address cell was left after an edit.
    void View_TransportadoraEmailEditado();
};

// The statement window while it is shown by the list window (nullptr otherwise).
extern TF_FechamentoFreteVendasEnviarEmail* F_FechamentoFreteVendasEnviarEmail;

// The list window's send step once the clause-table keys 80 and 90 are filled: creates the window,
// sets its company, opens its senders and its carriers (key 80), shows it modally and releases it.
// `preparaJanela` runs on the window before it is shown (the stand-in host sets it up there).
void MostraEnvioFechamento(double empresa,
                           const std::function<void(TF_FechamentoFreteVendasEnviarEmail&)>& preparaJanela = {});

}  // namespace zeldu::freight
