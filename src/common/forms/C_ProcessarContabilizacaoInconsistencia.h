#pragma once
// The list of the accounting inconsistencies the server recorded for a failed operation, with its
// printed report.
#include <QToolButton>

#include "common/forms/BaseForms5.h"
#include "platform/db/TQuery.h"
#include "platform/report/banded/BandedReport.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"

class QPagedPaintDevice;

namespace zeldu::forms {

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    TQuery Q_Inconsistencia;
    ui::TDataSource DataSource1{&Q_Inconsistencia};
    ui::TcxGrid* cxGrid1;
    QToolButton* B_Imprime;
    report::BandedReport Relatorio;

    void FormCreate() override;
    void B_ImprimeClick();
    void RelatorioBeforePrint();
    // Draws the report on a device (the printer, or a PDF writer).
    int printReport(QPagedPaintDevice& device);

    const QString& EmpresaContabil() const { return sEmpresaContabil; }
    const QString& PeriodoContabil() const { return sPeriodoContabil; }

  private:
    void buildReport();

    QString sEmpresaContabil;
    QString sPeriodoContabil;
    std::unique_ptr<report::ReportPipeline> Q_Relatorio;
};

// Lives only during one call of Translate.
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

}  // namespace zeldu::forms
