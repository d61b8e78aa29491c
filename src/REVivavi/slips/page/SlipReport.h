#pragma once
// A slip report: an A4 page, bands printed one after the other and a report title. A band that does not
// fit what is left of the page starts a new one; a disabled band is not printed at all.
#include <QObject>
#include <memory>
#include <vector>

#include "REVivavi/slips/page/SlipComponents.h"

namespace revivavi::slips {

class SlipBand : public QObject {
  public:
    SlipBand(const QString& name, int height);

    int Height;
    bool Enabled = true;

    // Takes the component over. Fields are drawn in the order they were added; rules are drawn over
    // every field, so a field's white ground never breaks the form's lines.
    template <class T>
    T* Add(std::unique_ptr<T> component) {
        T* raw = component.release();
        adopt(raw);
        return raw;
    }
    const std::vector<SlipComponent*>& Fields() const { return fields_; }
    const std::vector<SlipLine*>& Rules() const { return rules_; }
    void BringToFront(SlipComponent& field);
    void SendToBack(SlipComponent& field);

    // The component with this key (every section's name for the field), or null.
    SlipComponent* FindByKey(QAnyStringView key) const;
    SlipComponent* FindByName(const QString& name) const;

    // The band as it stands (its components, their drawing order, whether it prints) becomes its
    // design, under a serial number no other design of the process shares.
    void KeepDesign();
    void RestoreDesign();
    // 0 while no design is kept.
    quint64 DesignSerial() const { return designSerial_; }

  private:
    void adopt(SlipComponent* component);
    std::vector<SlipComponent*> fields_;
    std::vector<SlipLine*> rules_;
    std::vector<SlipComponent*> designFields_;
    bool designEnabled_ = true;
    quint64 designSerial_ = 0;
};

// Where a band lands: its page (from 0) and its top in units below the top margin.
struct BandPlacement {
    const SlipBand* band;
    int page;
    int top;
};

class SlipReport : public QObject {
  public:
    // A4 portrait with margins of 5 mm at the top, 10 mm left and right and none at the bottom.
    static constexpr double kPageWidthMm = 210;
    static constexpr double kPageHeightMm = 297;
    static constexpr double kTopMarginMm = 5;
    static constexpr double kLeftMarginMm = 10;
    static constexpr double kUnitsPerMm = 96 / 25.4;

    SlipReport();
    ~SlipReport() override;

    // Named by the preview window, the print job and the PDF's title.
    QString ReportTitle;
    // The printer this report prints on; empty for the system's default one.
    QString PrinterName;

    SlipBand* AddBand(const QString& name, int height);
    // Every band's design, and the report title and printer; a reused report goes back to them before
    // it is filled again.
    void KeepDesign();
    void RestoreDesign();

    const std::vector<SlipBand*>& Bands() const { return bands_; }
    SlipBand& Band(const QString& name) const;
    // Every component of the report by its name, whatever band holds it; null when there is none.
    SlipComponent* Find(const QString& name) const;
    template <class T>
    T* Find(const QString& name) const {
        return dynamic_cast<T*>(Find(name));
    }

    // The enabled bands with their pages and tops, in print order.
    std::vector<BandPlacement> Layout() const;
    // At least one: a report with every band disabled still prints an empty page.
    int PageCount() const;

  private:
    std::vector<SlipBand*> bands_;
    QString designTitle_;
    QString designPrinter_;
};

}  // namespace revivavi::slips
