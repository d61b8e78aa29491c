/*
 * Holds the components of a report's bands and places the bands on pages. Components enter through
 * SlipBand::Add, which hands them to adopt; QObject parentage then owns them, so the vectors hold
 * plain pointers. KeepDesign takes a snapshot of the filled-in structure and RestoreDesign goes
 * back to it, which lets one report be filled again and again. Layout computes the placements
 * afresh on each call from the bands' current Enabled and Height.
 */
#include "REVivavi/slips/page/SlipReport.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace revivavi::slips {

SlipComponent::SlipComponent(Kind kind, const QString& name, const QString& key, const QRect& bounds)
    : PlaceState{bounds}, kind_(kind), key_(key) {
    setObjectName(name);
}

// QRect counts both corner points as inside, so a horizontal rule from (0, 37) to (717, 37) gets a
// box of height 1, not 0.
SlipLine::SlipLine(const QString& name, const QLine& line, bool dotted)
    : SlipComponentOf(Kind::Line, name, name, QRect(line.p1(), line.p2()).normalized()) {
    Line = line;
    Dotted = dotted;
}

SlipBand::SlipBand(const QString& name, int height) : Height(height) { setObjectName(name); }

// kind() alone decides the static_cast, so a component of kind Line must really be a SlipLine.
void SlipBand::adopt(SlipComponent* component) {
    component->setParent(this);
    if (component->kind() == SlipComponent::Kind::Line) {
        rules_.push_back(static_cast<SlipLine*>(component));
    } else {
        fields_.push_back(component);
    }
}

void SlipBand::BringToFront(SlipComponent& field) {
    const auto it = std::find(fields_.begin(), fields_.end(), &field);
    if (it == fields_.end()) return;
    fields_.erase(it);
    fields_.push_back(&field);
}

void SlipBand::SendToBack(SlipComponent& field) {
    const auto it = std::find(fields_.begin(), fields_.end(), &field);
    if (it == fields_.end()) return;
    fields_.erase(it);
    fields_.insert(fields_.begin(), &field);
}

// Searches the fields only; a rule can be found by its name but not by its key.
SlipComponent* SlipBand::FindByKey(QAnyStringView key) const {
    for (SlipComponent* c : fields_)
        if (c->key() == key) return c;
    return nullptr;
}

SlipComponent* SlipBand::FindByName(const QString& name) const {
    for (SlipComponent* c : fields_)
        if (c->objectName() == name) return c;
    for (SlipComponent* c : rules_)
        if (c->objectName() == name) return c;
    return nullptr;
}

void SlipBand::KeepDesign() {
    static std::atomic<quint64> lastSerial{0};
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fields_[i]->KeepDesign();
        fields_[i]->SetDesignIndex(int(i));
    }
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        rules_[i]->KeepDesign();
        rules_[i]->SetDesignIndex(int(i));
    }
    designFields_ = fields_;
    designEnabled_ = Enabled;
    // Incremented before it is read, so the first design gets 1 and 0 stays free for "no design
    // kept".
    designSerial_ = ++lastSerial;
}

// Needs an earlier KeepDesign: designFields_ starts empty. A field added after the snapshot drops
// out of the drawing order but stays a child of the band. Height is not restored.
void SlipBand::RestoreDesign() {
    fields_ = designFields_;
    for (SlipComponent* c : fields_) c->RestoreDesign();
    for (SlipLine* rule : rules_) rule->RestoreDesign();
    Enabled = designEnabled_;
}

SlipReport::SlipReport() = default;
SlipReport::~SlipReport() = default;

SlipBand* SlipReport::AddBand(const QString& name, int height) {
    auto* band = new SlipBand(name, height);
    band->setParent(this);
    bands_.push_back(band);
    return band;
}

void SlipReport::KeepDesign() {
    for (SlipBand* band : bands_) band->KeepDesign();
    designTitle_ = ReportTitle;
    designPrinter_ = PrinterName;
}

void SlipReport::RestoreDesign() {
    for (SlipBand* band : bands_) band->RestoreDesign();
    ReportTitle = designTitle_;
    PrinterName = designPrinter_;
}

// For bands the caller relies on: a missing one throws, whereas Find answers null.
SlipBand& SlipReport::Band(const QString& name) const {
    for (SlipBand* band : bands_)
        if (band->objectName() == name) return *band;
    throw std::logic_error("slip report without band " + name.toStdString());
}

SlipComponent* SlipReport::Find(const QString& name) const {
    for (SlipBand* band : bands_)
        if (SlipComponent* c = band->FindByName(name)) return c;
    return nullptr;
}

// The page holds 292 mm, about 1103.6 units. Bands of 400, 600 and 200 get tops 0 and 400 on page
// 0; the third would end at 1200, so it goes to page 1 at top 0.
std::vector<BandPlacement> SlipReport::Layout() const {
    const double pageUnits = (kPageHeightMm - kTopMarginMm) * kUnitsPerMm;
    std::vector<BandPlacement> placements;
    int page = 0;
    int top = 0;
    for (const SlipBand* band : bands_) {
        if (!band->Enabled) continue;
        // A band taller than the page still gets a page of its own rather than none.
        if (top > 0 && top + band->Height > pageUnits) {
            ++page;
            top = 0;
        }
        placements.push_back({band, page, top});
        top += band->Height;
    }
    return placements;
}

int SlipReport::PageCount() const {
    const auto placements = Layout();
    return placements.empty() ? 1 : placements.back().page + 1;
}

}  // namespace revivavi::slips
