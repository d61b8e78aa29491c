#pragma once
// Lays the bands out page by page and draws them.
#include <QDateTime>

#include "platform/report/banded/BandedReport.h"
#include "platform/report/banded/ReportCanvas.h"

namespace zeldu::report {

class ReportRenderer {
  public:
    ReportRenderer(const BandedReport& report, const ReportPipeline* pipeline, ReportCanvas& canvas,
                   const QDateTime& printedAt);
    ~ReportRenderer();
    // Draws every page and returns how many there were.
    int run();

  private:
    // One level of grouping: its field and its bands (either may be missing).
    struct Group {
        QString field;
        const ReportBand* header = nullptr;
        const ReportBand* footer = nullptr;
        int first = 0;  // the first row of the group being printed
    };
    // The rows a band's sums run over (first and last row, inclusive).
    struct Scope {
        int first = -1;
        int last = -1;
    };

    const ReportBand* band(BandKind kind) const;
    std::vector<Group> groups() const;
    // The outermost group level whose value changes at this row (row 0 starts every group);
    // groups.size() when none does.
    int breakLevel(const std::vector<Group>& groups, int row) const;
    // The last row of the group of that level that starts at `first`.
    int groupEnd(const std::vector<Group>& groups, int level, int first) const;
    void startGroup(std::vector<Group>& groups, int level, int row);
    double groupHeight(const std::vector<Group>& groups, int level, int first, int last) const;
    double roomLeft() const;
    double pageRoom() const;
    // The band's height for a row, memos grown to their text.
    double heightOf(const ReportBand& band, int row) const;
    QString textOf(const ReportElement& element, int row, Scope scope) const;
    double sumOf(const QString& field, Scope scope) const;
    void draw(const ReportBand& band, int row, Scope scope);
    void place(const ReportBand* band, int row, Scope scope);
    void startPage();
    void finishPage();
    Scope allRows() const { return {0, pipeline_ ? pipeline_->rowCount() - 1 : -1}; }

    const BandedReport& report_;
    const ReportPipeline* pipeline_;
    ReportCanvas& canvas_;
    QDateTime printedAt_;
    double pageHeightMm_ = 0;
    double yMm_ = 0;
    int page_ = 0;
};

}  // namespace zeldu::report
