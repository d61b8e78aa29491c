/*
 * Walks the rows once, from top to bottom, and keeps a vertical position yMm_ that moves down with
 * each band drawn. run() closes the groups that ended, opens the new ones and places the detail
 * band; place() decides on page breaks, and draw() puts the elements on the canvas without
 * checking for room. Heights are measured through the same canvas that draws, so breaks follow the
 * real text. The groups hold pointers into the report's bands, which must therefore stay unchanged
 * during a run.
 */
#include "platform/report/banded/ReportRenderer.h"

#include <algorithm>
#include <stdexcept>

namespace zeldu::report {

ReportRenderer::ReportRenderer(const BandedReport& report, const ReportPipeline* pipeline,
                               ReportCanvas& canvas, const QDateTime& printedAt)
    : report_(report), pipeline_(pipeline), canvas_(canvas), printedAt_(printedAt) {}

ReportRenderer::~ReportRenderer() = default;

const ReportBand* ReportRenderer::band(BandKind kind) const {
    for (const auto& b : report_.bands)
        if (b.kind == kind) return &b;
    return nullptr;
}

double ReportRenderer::sumOf(const QString& field, Scope scope) const {
    double sum = 0;
    if (!pipeline_) return sum;
    // An empty scope such as {0, -1} or {-1, -1} adds nothing and gives 0; null values are
    // skipped.
    for (int row = std::max(scope.first, 0); row <= scope.last && row < pipeline_->rowCount(); ++row) {
        const QVariant value = pipeline_->value(row, field);
        if (!value.isNull() && value.isValid()) sum += value.toDouble();
    }
    return sum;
}

QString ReportRenderer::textOf(const ReportElement& element, int row, Scope scope) const {
    switch (element.kind) {
        case ElementKind::Sum:
            return formatReportValue(QVariant(sumOf(element.text, scope)), element.format);
        case ElementKind::Label:
            return element.text;
        case ElementKind::Field:
        case ElementKind::Memo:
            return pipeline_ && row >= 0
                       ? formatReportValue(pipeline_->value(row, element.text), element.format)
                       : QString();
        case ElementKind::SystemDate:
            return formatReportValue(
                printedAt_, element.format.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn") : element.format);
        case ElementKind::PageNumber:
            return QString::number(page_);
        case ElementKind::Line:
            break;
    }
    return QString();
}

double ReportRenderer::heightOf(const ReportBand& band, int row) const {
    double height = band.heightMm;
    for (const auto& e : band.elements) {
        if (e.kind != ElementKind::Memo) continue;
        const double textMm = canvas_.wrappedHeightMm(e.rectMm.width(), textOf(e, row, {row, row}), e.font);
        // The lowest memo end decides: in a 5 mm band, a memo at 1 mm whose text needs 12 mm gives
        // max(5, 1 + 12) = 13 mm.
        height = std::max(height, e.rectMm.top() + std::max(e.rectMm.height(), textMm));
    }
    return height;
}

void ReportRenderer::draw(const ReportBand& band, int row, Scope scope) {
    // Growth is shared by the memos of the band, whatever their own text needs; other elements
    // keep their place and size. A 5 mm band that measures 13 mm lengthens each memo by 8 mm.
    const double grownBy = heightOf(band, row) - band.heightMm;
    for (const auto& e : band.elements) {
        const QRectF rect(report_.marginsMm.left() + e.rectMm.left(), yMm_ + e.rectMm.top(), e.rectMm.width(),
                          e.rectMm.height() + (e.kind == ElementKind::Memo ? grownBy : 0));
        if (e.kind == ElementKind::Line) {
            canvas_.line(rect.topLeft(), rect.topRight());
            continue;
        }
        const int flags =
            int(e.alignment) | (e.kind == ElementKind::Memo ? Qt::TextWordWrap : Qt::TextSingleLine);
        canvas_.text(rect, flags, textOf(e, row, scope), e.font);
    }
    yMm_ += band.heightMm + grownBy;
}

// The title and page header go straight to draw(), since place() could itself start a page. Row -1
// leaves the header's fields empty, while its sums still cover the whole report.
void ReportRenderer::startPage() {
    if (page_ > 0) canvas_.newPage();
    ++page_;
    yMm_ = report_.marginsMm.top();
    if (page_ == 1)
        if (const ReportBand* title = band(BandKind::Title))
            draw(*title, pipeline_ && pipeline_->rowCount() ? 0 : -1, allRows());
    if (const ReportBand* header = band(BandKind::PageHeader)) draw(*header, -1, allRows());
}

void ReportRenderer::finishPage() {
    const ReportBand* footer = band(BandKind::PageFooter);
    if (!footer) return;
    // The footer has a fixed place, whatever space the rows left: on a 297 mm page with a 10 mm
    // bottom margin, a 5 mm footer starts at 282 mm.
    yMm_ = pageHeightMm_ - report_.marginsMm.bottom() - footer->heightMm;
    draw(*footer, -1, allRows());
}

// Room on a page that has just its header and footer. The title is not subtracted, so a first page
// with a title counts as partly used.
double ReportRenderer::pageRoom() const {
    const ReportBand* footer = band(BandKind::PageFooter);
    const ReportBand* header = band(BandKind::PageHeader);
    return pageHeightMm_ - report_.marginsMm.bottom() - (footer ? footer->heightMm : 0) -
           report_.marginsMm.top() - (header ? header->heightMm : 0);
}

double ReportRenderer::roomLeft() const {
    const ReportBand* footer = band(BandKind::PageFooter);
    return pageHeightMm_ - report_.marginsMm.bottom() - (footer ? footer->heightMm : 0) - yMm_;
}

void ReportRenderer::place(const ReportBand* b, int row, Scope scope) {
    if (!b) return;
    // A band taller than a whole page is drawn anyway (cut at the page end) rather than looping.
    if (heightOf(*b, row) > roomLeft() && roomLeft() < pageRoom() - 0.001) {
        finishPage();
        startPage();
    }
    draw(*b, row, scope);
}

std::vector<ReportRenderer::Group> ReportRenderer::groups() const {
    std::vector<Group> out;
    for (const auto& b : report_.bands) {
        if ((b.kind != BandKind::GroupHeader && b.kind != BandKind::GroupFooter) || b.groupField.isEmpty())
            continue;
        auto found = std::find_if(out.begin(), out.end(), [&](const Group& g) { return g.field == b.groupField; });
        if (found == out.end()) found = out.insert(out.end(), Group{b.groupField});
        (b.kind == BandKind::GroupHeader ? found->header : found->footer) = &b;
    }
    return out;
}

// Neighbouring rows are compared, so rows must arrive sorted by the group fields; a value that
// returns later opens another group. The search starts at the outermost level, so a change there
// restarts the inner groups even if their own values stay equal.
int ReportRenderer::breakLevel(const std::vector<Group>& groups, int row) const {
    if (row == 0) return 0;
    for (int level = 0; level < int(groups.size()); ++level)
        if (pipeline_->value(row, groups[level].field) != pipeline_->value(row - 1, groups[level].field))
            return level;
    return int(groups.size());
}

int ReportRenderer::groupEnd(const std::vector<Group>& groups, int level, int first) const {
    int last = first;
    while (last + 1 < pipeline_->rowCount() && breakLevel(groups, last + 1) > level) ++last;
    return last;
}

// A group's header and footer are both counted at the row where it opens. Three rows with one
// inner break at the third give one outer pair, two inner pairs and three details.
double ReportRenderer::groupHeight(const std::vector<Group>& groups, int level, int first, int last) const {
    double height = 0;
    for (int row = first; row <= last; ++row) {
        const int broken = row == first ? level : breakLevel(groups, row);
        for (int inner = std::max(broken, level); inner < int(groups.size()); ++inner) {
            if (groups[inner].header) height += heightOf(*groups[inner].header, row);
            if (groups[inner].footer) height += heightOf(*groups[inner].footer, row);
        }
        if (const ReportBand* detail = band(BandKind::Detail)) height += heightOf(*detail, row);
    }
    return height;
}

void ReportRenderer::startGroup(std::vector<Group>& groups, int level, int row) {
    Group& group = groups[level];
    // Kept for the footer, whose sums start at this row. The header's sums need the end of the
    // group before its rows are drawn, hence the look ahead in groupEnd.
    group.first = row;
    const Scope scope{row, groupEnd(groups, level, row)};
    const bool freshPage = roomLeft() >= pageRoom() - 0.001;
    if (group.header && group.header->newPageOnBreak && row > 0 && !freshPage) {
        finishPage();
        startPage();
    } else if (((group.header && group.header->keepTogether) || (group.footer && group.footer->keepTogether)) &&
               !freshPage) {
        const double height = groupHeight(groups, level, scope.first, scope.last);
        // A group too tall for one page gains nothing by moving, so it starts here and flows on.
        // With 60 mm left of 257, a 100 mm group moves and a 300 mm group stays.
        if (height > roomLeft() && height <= pageRoom()) {
            finishPage();
            startPage();
        }
    }
    place(group.header, row, scope);
}

int ReportRenderer::run() {
    pageHeightMm_ = canvas_.pageSizeMm().height();
    page_ = 0;
    startPage();
    std::vector<Group> levels = groups();
    const int rows = pipeline_ ? pipeline_->rowCount() : 0;
    // Footers close from the innermost level outwards and use the last row of the ended group, so
    // their fields show its values. This must come before startGroup overwrites first.
    const auto closeGroups = [&](int downTo, int lastRow) {
        for (int level = int(levels.size()) - 1; level >= downTo; --level)
            place(levels[level].footer, lastRow, {levels[level].first, lastRow});
    };
    for (int row = 0; row < rows; ++row) {
        const int broken = breakLevel(levels, row);
        if (row > 0) closeGroups(broken, row - 1);
        for (int level = broken; level < int(levels.size()); ++level) startGroup(levels, level, row);
        place(band(BandKind::Detail), row, {row, row});
    }
    if (rows > 0) closeGroups(0, rows - 1);
    // Without rows the summary gets row -1 and sums of 0, and the report still has one page.
    place(band(BandKind::Summary), rows > 0 ? rows - 1 : -1, allRows());
    finishPage();
    return page_;
}

}  // namespace zeldu::report
