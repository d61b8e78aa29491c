/*
 * Adapts a dataset to a banded report, which asks for values by row number and field name; an
 * inactive dataset counts as zero rows.
 */
#pragma once
// A banded report's rows read from a dataset, without moving its cursor.
#include "platform/db/TDataSet.h"
#include "platform/report/banded/BandedReport.h"
#include "platform/ui/DataSource.h"

namespace zeldu::forms {

class DataSetPipeline : public report::ReportPipeline {
  public:
    explicit DataSetPipeline(const TDataSet& dataSet) : dataSet_(dataSet) {}
    int rowCount() const override { return dataSet_.Active() ? dataSet_.RecordCount() : 0; }
    QVariant value(int row, const QString& fieldName) const override {
        const TField* field = dataSet_.FindField(fieldName);
        // An unknown field name gives an empty value, not an error.
        if (!field || field->Index() < 0) return {};
        return ui::toQVariant(dataSet_.RowValue(row, field->Index()));
    }

  private:
    // Held by reference, so the dataset must outlive the pipeline.
    const TDataSet& dataSet_;
};

}  // namespace zeldu::forms
