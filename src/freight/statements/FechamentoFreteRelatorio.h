#pragma once
// The freight statement of one carrier, "Relatório de Fretes": A4 landscape over the statement
// query's rows, a page per carrier with its address and bank account, the rows grouped by plate with
// the plate's sums, the carrier's totals with the signature lines, and the general totals.
#include <QString>

#include "common/forms/DataSetPipeline.h"
#include "platform/report/banded/BandedReport.h"

namespace zeldu::freight {

class FechamentoFreteRelatorio {
  public:
    explicit FechamentoFreteRelatorio(const TDataSet& linhas);

    report::BandedReport Report;

    // Writes the statement of the rows as a PDF file, whole or not at all; the user label reads
    // "Usuário: " and the database user. Returns the number of pages.
    int imprimePdf(const QString& arquivo);

  private:
    forms::DataSetPipeline linhas_;
};

}  // namespace zeldu::freight
