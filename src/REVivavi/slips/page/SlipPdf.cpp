/*
 * Turns slip reports into a PDF, drawing each band in 96-per-inch units and leaving object
 * numbering and file structure to PdfFile. Add lays the report out, counts its repeated one-bit
 * pictures and writes its pages in order; Finish then hands over the page list, so it has to come
 * last. Within a band, parts still as designed go into a form shared across the document, the
 * filled parts are drawn over it, and the rules come on top. Several maps remember the object
 * numbers already written, with 0 meaning "not written" or "nothing to draw".
 */
#include "REVivavi/slips/page/SlipPdf.h"

#include <QHash>
#include <QIODevice>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "REVivavi/slips/page/PdfContent.h"
#include "REVivavi/slips/page/PdfFile.h"
#include "REVivavi/slips/page/PdfFont.h"
#include "REVivavi/slips/page/SlipPictures.h"
#include "REVivavi/slips/page/SlipText.h"
#include "platform/core/Exception.h"

namespace revivavi::slips {
namespace {

// A unit is 1/96 inch, so a 9 point font is 9 * 96 / 72 = 12 units high.
constexpr double kUnitsPerPoint = 96.0 / 72;
// A4 as readers name it, in points; the content is drawn in units (0.75 point).
constexpr int kPageWidthPoints = 595;
constexpr int kPageHeightPoints = 842;
// 842 points are about 1122.67 units.
constexpr double kPageHeightUnits = kPageHeightPoints * kUnitsPerPoint;

// The objects a content stream draws by reference.
class Resources {
  public:
    // Keeps each object once, since a key may not appear twice in a PDF dictionary. The linear
    // search suits the short list that one page or form uses.
    void Use(int object) {
        for (const int o : objects_)
            if (o == object) return;
        objects_.push_back(object);
    }
    // A resource's name is derived from its object number, so object 12 becomes "/X12 12 0 R" and
    // no table of names is needed. The fonts are included even when the stream draws no text.
    QByteArray Dictionary(int fonts) const {
        QByteArray d = "<</Font " + QByteArray::number(fonts) + " 0 R";
        if (!objects_.empty()) {
            d += "/XObject<<";
            for (const int o : objects_)
                d += "/X" + QByteArray::number(o) + ' ' + QByteArray::number(o) + " 0 R";
            d += ">>";
        }
        return d + ">>";
    }

  private:
    std::vector<int> objects_;
};

// A label's caption as the PDF sets it.
struct Line {
    QByteArray text;
    double size;  // units
    bool bold;
    double x;  // of the text's left end
    double width;
};

// TextWidth is per unit of font size, hence the multiplication. With a box from 10 to 110 and a
// text 40 wide, centring gives x = 10 + (100 - 40) / 2 = 40. A text wider than its box is not
// shortened: centred, it sticks out on both sides.
Line labelLine(const SlipLabel& label) {
    Line line{pdf::WinAnsi(label.Caption), label.FontSize * kUnitsPerPoint, label.Bold, 0, 0};
    line.width = pdf::TextWidth(line.text, line.bold) * line.size;
    const QRectF box(label.Bounds);
    if (label.Alignment & Qt::AlignHCenter)
        line.x = box.left() + (box.width() - line.width) / 2;
    else if (label.Alignment & Qt::AlignRight)
        line.x = box.right() - line.width;
    else
        line.x = box.left();
    return line;
}

// The height runs from the box's top through ascent and descent, matching the baseline drawLabel
// uses, so the ground fits the glyphs even when the box is taller or shorter.
QRectF labelGround(const SlipLabel& label, const Line& line) {
    const QRectF text(line.x, label.Bounds.top(), line.width, (pdf::kAscent + pdf::kDescent) * line.size);
    return label.GroundFillsBox ? text.united(QRectF(label.Bounds)) : text;
}

void appendText(pdf::PdfContent& out, const Line& line, double baseline) {
    out.Text(line.bold ? pdf::PdfContent::Bold : pdf::PdfContent::Regular, line.size, line.x, baseline,
             line.text);
}

}  // namespace

// Holds the state of one document. The object numbers it caches are valid in file_ alone, so a
// Writer cannot be reused for another file.
class SlipPdfDocument::Writer {
  public:
    Writer(QIODevice& device, const QString& title) : file_(device), title_(title) {
        // The numbers are reserved before anything is written because the font dictionary refers
        // to both fonts, and every later page and form refers to that dictionary.
        const int regular = file_.Reserve();
        const int bold = file_.Reserve();
        fonts_ = file_.Reserve();
        writeFont(regular, "Helvetica", false);
        writeFont(bold, "Helvetica-Bold", true);
        file_.WriteObject(fonts_, "<</F1 " + QByteArray::number(regular) + " 0 R/F2 " +
                                      QByteArray::number(bold) + " 0 R>>");
    }

    void Add(const SlipReport& report) {
        const int count = report.PageCount();
        const auto layout = report.Layout();
        // The counts must be complete before the first page is drawn: drawImage chooses between
        // inline pixels and a shared form at a picture's first appearance.
        countSharedPictures(layout);
        for (int page = 0; page < count; ++page) addPage(layout, page);
        // Forms of one-bit pictures are remembered for one report, so the map does not grow with
        // the number of slips.
        reportPictures_.clear();
        // Writes are not checked one by one; a failure anywhere in the report surfaces here.
        if (file_.Failed()) fail();
    }

    int PageCount() const { return int(pages_.size()); }

    void Finish() {
        const int info = file_.Reserve();
        // The page size goes to PdfFile once for all pages, which is why addPage writes no
        // MediaBox of its own.
        file_.WriteObject(
            info, "<</Title " + pdf::TextString(title_) + "/Creator(zeldu_ext)/Producer(zeldu_ext)>>");
        if (!file_.Finish(pages_,
                          "/MediaBox[0 0 " + QByteArray::number(kPageWidthPoints) + ' ' +
                              QByteArray::number(kPageHeightPoints) + ']',
                          info))
            fail();
    }

  private:
    // A field as drawn: what it covers, whether it goes with the band's laid-out parts.
    struct Drawn {
        // Borrowed from the band; a Drawn does not outlive the drawBand call that made it.
        const SlipComponent* field;
        QRectF covers;
        bool laidOut;
    };

    [[noreturn]] static void fail() {
        throw zeldu::Exception(QStringLiteral("Não foi possível gravar o PDF dos boletos"));
    }

    // Codes 32 to 255 are 224 characters, and WidthsArray has to supply one width for each of them
    // in that order.
    void writeFont(int object, const char* name, bool bold) {
        file_.WriteObject(object, QByteArray("<</Type/Font/Subtype/Type1/BaseFont/") + name +
                                      "/Encoding/WinAnsiEncoding/FirstChar 32/LastChar 255/Widths" +
                                      pdf::WidthsArray(bold) + ">>");
    }

    void addPage(const std::vector<BandPlacement>& layout, int page) {
        // The page's content is collected in memory because drawing a band may write forms and
        // images to the file in the meantime.
        pdf::PdfContent content;
        // Scales units to points (0.75 = 72 / 96) and sets butt line caps, so lines end exactly at
        // their end points.
        content.Op("0.75 0 0 0.75 0 0 cm 0 J");
        Resources resources;
        for (const BandPlacement& placement : layout) {
            if (placement.page != page) continue;
            // The band's top-left corner, from the page's top-left corner.
            const double top =
                placement.top + SlipReport::kTopMarginMm * SlipReport::kUnitsPerMm - kPageHeightUnits;
            content.Place(1, 1, SlipReport::kLeftMarginMm * SlipReport::kUnitsPerMm, top);
            drawBand(*placement.band, content, resources);
            content.Restore();
        }
        const int stream = file_.Reserve();
        file_.WriteStream(stream, QByteArray(), content.Bytes());
        const int object = file_.Reserve();
        // The parent is named by a fixed number, so PdfFile has to keep object 2 for the page
        // tree.
        file_.WriteObject(object, "<</Type/Page/Parent 2 0 R/Resources" + resources.Dictionary(fonts_) +
                                      "/Contents " + QByteArray::number(stream) + " 0 R>>");
        // The order of this list is the order of the pages in the file.
        pages_.push_back(object);
    }

    // A one-bit picture drawn more than once in a report (the QR code of the payer's receipt, of the
    // registration copy and of the compensation slip) is written once, as a form of its own.
    void countSharedPictures(const std::vector<BandPlacement>& layout) {
        sharedUses_.clear();
        // The count is by placement, not by band: a band placed on three pages counts its picture
        // three times.
        for (const BandPlacement& placement : layout) {
            for (const SlipComponent* field : placement.band->Fields()) {
                const auto* image = dynamic_cast<const SlipImage*>(field);
                // Other pictures need no count, as images_ already keeps them to one object per
                // document.
                if (image && image->Visible && IsOneBit(image->Picture))
                    ++sharedUses_[image->Picture.cacheKey()];
            }
        }
    }

    // Works out which parts can move into the shared form, draws that form, then the remaining
    // fields in band order and finally the rules.
    void drawBand(const SlipBand& band, pdf::PdfContent& content, Resources& resources) {
        std::vector<Drawn> drawn;
        std::vector<QRectF> ownSoFar;
        for (const SlipComponent* field : band.Fields()) {
            if (!field->Visible) continue;
            // Serial 0 marks a band that cannot be recognised again, so none of its parts are
            // shared.
            const bool designed = band.DesignSerial() != 0 && field->AsDesigned();
            const QRectF covers = coveredBy(band, *field, designed);
            if (covers.isEmpty()) continue;
            // A part still as designed goes with the laid-out ones when moving it before the filled
            // parts drawn ahead of it changes nothing on the page.
            bool laidOut = designed;
            for (const QRectF& r : ownSoFar)
                if (laidOut && r.intersects(covers)) laidOut = false;
            // A designed part held back here blocks later ones too. If a filled value overlaps
            // caption B and B overlaps caption C, both B and C are drawn with the page, in their
            // original order.
            if (!laidOut) ownSoFar.push_back(covers);
            drawn.push_back({field, covers, laidOut});
        }

        // Areas painted so far in this band. The laid-out parts enter first because their form is
        // drawn first, whatever their place among the fields.
        std::vector<QRectF> under;
        if (const int form = fixedForm(band, drawn); form != 0) {
            content.Draw(form);
            resources.Use(form);
            for (const Drawn& d : drawn)
                if (d.laidOut) under.push_back(d.covers);
        }
        for (const Drawn& d : drawn) {
            if (d.laidOut) continue;
            drawField(*d.field, groundNeeded(d.covers, under), content, resources);
            under.push_back(d.covers);
        }
        if (const int rules = rulesForm(band); rules != 0) {
            content.Draw(rules);
            resources.Use(rules);
        }
    }

    // Rectangles that merely share an edge do not intersect, so neighbouring fields cause no white
    // ground.
    static bool groundNeeded(const QRectF& covers, const std::vector<QRectF>& under) {
        for (const QRectF& r : under)
            if (r.intersects(covers)) return true;
        return false;
    }

    // What the field paints over, in units of the band; empty when it paints nothing. A part as
    // designed keeps its own for the document.
    QRectF coveredBy(const SlipBand& band, const SlipComponent& field, bool designed) {
        if (!designed) return covers(field);
        // Relies on a part that is as designed covering the same area in every band with the same
        // serial and index. An empty optional means not measured yet, while an empty rectangle is
        // a measured result.
        std::vector<std::optional<QRectF>>& cache = covered_[band.DesignSerial()];
        const auto index = std::size_t(field.DesignIndex());
        if (cache.size() <= index) cache.resize(index + 1);
        if (!cache[index]) cache[index] = covers(field);
        return *cache[index];
    }

    static QRectF covers(const SlipComponent& field) {
        QRectF covers;
        switch (field.kind()) {
            case SlipComponent::Kind::Label: {
                const auto& label = static_cast<const SlipLabel&>(field);
                if (!label.Caption.isEmpty()) covers = labelGround(label, labelLine(label));
                // Uniting an empty rectangle with the box gives the box, so a framed label without
                // a caption still counts as painted.
                if (label.FrameLeft || label.FrameRight) covers = covers.united(QRectF(label.Bounds));
                break;
            }
            case SlipComponent::Kind::Memo:
                covers = QRectF(field.Bounds);
                break;
            case SlipComponent::Kind::Image:
                // Only the part inside the box counts, because drawImage clips the rest away.
                covers = PictureArea(static_cast<const SlipImage&>(field)).intersected(QRectF(field.Bounds));
                break;
            // Rules cover nothing here, which keeps them out of the field list; rulesForm draws
            // them.
            case SlipComponent::Kind::Line:
                break;
        }
        return covers.isEmpty() ? QRectF() : covers;
    }

    // The band's parts as designed, laid out once per document for each way a page shows them.
    int fixedForm(const SlipBand& band, const std::vector<Drawn>& drawn) {
        std::string key;
        const quint64 serial = band.DesignSerial();
        key.append(reinterpret_cast<const char*>(&serial), sizeof serial);
        key += 'F';
        for (const Drawn& d : drawn) {
            if (!d.laidOut) continue;
            const auto index = quint16(d.field->DesignIndex());
            key.append(reinterpret_cast<const char*>(&index), sizeof index);
        }
        // Nothing beyond the prefix means no laid-out parts, and no form is written.
        if (key.size() == sizeof serial + 1) return 0;
        if (const auto it = forms_.find(key); it != forms_.end()) return it->second;

        pdf::PdfContent content;
        Resources resources;
        // Starts empty and sees laid-out parts alone, so the form's content depends on nothing
        // outside its key.
        std::vector<QRectF> under;
        for (const Drawn& d : drawn) {
            if (!d.laidOut) continue;
            drawField(*d.field, groundNeeded(d.covers, under), content, resources);
            under.push_back(d.covers);
        }
        return forms_[key] = writeForm(content.Bytes(), resources);
    }

    // The band's rules, laid out once per document while they are as designed.
    int rulesForm(const SlipBand& band) {
        const quint64 serial = band.DesignSerial();
        bool designed = serial != 0;
        // One changed rule is enough to keep the whole set out of the cache; it is then written
        // anew for this placement.
        for (const SlipLine* rule : band.Rules()) designed = designed && rule->AsDesigned();
        if (designed) {
            if (const auto it = rules_.find(serial); it != rules_.end()) return it->second;
        }
        pdf::PdfContent content;
        // Solid rules come first, so the dash pattern is set once and never reset; it ends with
        // the form, whose graphics state does not leak to the page.
        for (const bool dotted : {false, true}) {
            bool any = false;
            for (const SlipLine* rule : band.Rules()) {
                if (!rule->Visible || rule->Dotted != dotted) continue;
                // One unit on, two off. It has to precede the first MoveTo, since PDF allows no
                // state change while a path is being built.
                if (!any && dotted) content.Op("[1 2] 0 d");
                any = true;
                content.MoveTo(rule->Line.x1(), rule->Line.y1());
                content.LineTo(rule->Line.x2(), rule->Line.y2());
            }
            // A single stroke paints all the lines gathered in this pass.
            if (any) content.Op("S");
        }
        const int form = content.Bytes().isEmpty() ? 0 : writeForm(content.Bytes(), Resources());
        // A 0 is stored as well, so a designed band without visible rules is not examined again.
        if (designed) rules_[serial] = form;
        return form;
    }

    // The box clips the form's content, so it is far larger than a band; anything drawn outside it
    // would disappear.
    int writeForm(const QByteArray& content, const Resources& resources) {
        const int form = file_.Reserve();
        file_.WriteStream(
            form,
            "/Type/XObject/Subtype/Form/BBox[-2000 -4000 4000 2000]/Resources" + resources.Dictionary(fonts_),
            content);
        return form;
    }

    void drawField(const SlipComponent& field, bool ground, pdf::PdfContent& out, Resources& resources) {
        switch (field.kind()) {
            case SlipComponent::Kind::Label:
                drawLabel(static_cast<const SlipLabel&>(field), ground, out);
                break;
            case SlipComponent::Kind::Memo:
                drawMemo(static_cast<const SlipMemo&>(field), ground, out);
                break;
            case SlipComponent::Kind::Image:
                drawImage(static_cast<const SlipImage&>(field), out, resources);
                break;
            case SlipComponent::Kind::Line:
                break;
        }
    }

    // The fill colour returns to black because text and dark pixels are filled with it too;
    // otherwise what follows would be white.
    static void paintWhite(pdf::PdfContent& out, const QRectF& area) {
        out.Op("1 g");
        out.Rect(area);
        out.Op("f 0 g");
    }

    // The white ground is painted only where something lies under the label: on a blank page it
    // would change nothing.
    static void drawLabel(const SlipLabel& label, bool ground, pdf::PdfContent& out) {
        if (!label.Caption.isEmpty()) {
            const Line line = labelLine(label);
            if (ground) paintWhite(out, labelGround(label, line));
            appendText(out, line, label.Bounds.top() + pdf::kAscent * line.size);
        }
        const QRectF box(label.Bounds);
        // The frame sides are drawn even when the caption is empty, over the full height of the
        // box.
        for (const auto& [framed, x] :
             {std::pair(label.FrameLeft, box.left()), std::pair(label.FrameRight, box.right())}) {
            if (!framed) continue;
            out.MoveTo(x, box.top());
            out.LineTo(x, box.bottom());
            out.Op("S");
        }
    }

    static void drawMemo(const SlipMemo& memo, bool ground, pdf::PdfContent& out) {
        const QRectF box(memo.Bounds);
        out.Op("q");
        out.Rect(box);
        // Makes the box the clip without painting it, so lines that overflow the memo are cut. The
        // Restore at the end lifts the clip.
        out.Op("W n");
        if (ground) paintWhite(out, box);
        const MemoLayout layout = LayOutMemo(memo);
        for (const MemoLine& line : layout.lines) {
            if (line.text.isEmpty()) continue;
            const QByteArray text = pdf::WinAnsi(line.text);
            appendText(out, {text, layout.size, false, line.x, pdf::TextWidth(text, false) * layout.size},
                       line.baseline);
        }
        out.Restore();
    }

    void drawImage(const SlipImage& image, pdf::PdfContent& out, Resources& resources) {
        // drawBand has already skipped pictures that cover nothing, so the divisions below do not
        // meet a zero size.
        const QRectF area = PictureArea(image);
        const QImage& picture = image.Picture;
        // The clip is written only when the picture sticks out of its box, sparing the usual case
        // the extra operators.
        const bool clip = !QRectF(image.Bounds).contains(area);
        if (clip) {
            out.Op("q");
            out.Rect(QRectF(image.Bounds));
            out.Op("W n");
        }
        if (IsOneBit(picture)) {
            // In the picture's own pixels, y upwards from its bottom row.
            out.Place(area.width() / picture.width(), area.height() / picture.height(), area.left(),
                      area.bottom());
            if (sharedUses_.value(picture.cacheKey()) > 1) {
                // A new entry starts at 0, which means not written yet. The reference stays valid
                // because writePixelsForm does not touch this map.
                int& form = reportPictures_[picture.cacheKey()];
                if (form == 0) form = writePixelsForm(picture);
                resources.Use(form);
                out.Draw(form);
            } else {
                out.Pixels(picture);
            }
            out.Restore();
        } else {
            // The key follows the picture's shared data: copies of one QImage reuse the object,
            // but a logo loaded twice is written twice.
            int& object = images_[picture.cacheKey()];
            if (object == 0) object = writeImage(picture);
            resources.Use(object);
            // A PDF image fills a unit square, so the scale is the whole area rather than a size
            // per pixel.
            out.Place(area.width(), area.height(), area.left(), area.bottom());
            out.Draw(object);
            out.Restore();
        }
        if (clip) out.Restore();
    }

    int writePixelsForm(const QImage& picture) {
        pdf::PdfContent content;
        content.Pixels(picture);
        const int form = file_.Reserve();
        file_.WriteStream(form,
                          "/Type/XObject/Subtype/Form/BBox[0 0 " + QByteArray::number(picture.width()) + ' ' +
                              QByteArray::number(picture.height()) + ']',
                          content.Bytes());
        return form;
    }

    // Gray pictures as gray, others as RGB, every pixel kept.
    int writeImage(const QImage& picture) {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        // The first coloured pixel ends both loops; a picture without one takes a third of the
        // bytes.
        bool gray = true;
        for (int y = 0; y < rgb.height() && gray; ++y) {
            const uchar* p = rgb.constScanLine(y);
            for (int x = 0; x < rgb.width() && gray; ++x, p += 3) gray = p[0] == p[1] && p[1] == p[2];
        }
        QByteArray pixels;
        pixels.reserve(rgb.width() * rgb.height() * (gray ? 1 : 3));
        // Rows are copied one by one because QImage pads them to 4 bytes: 3 RGB pixels occupy 12
        // bytes, of which 9 belong in the PDF.
        for (int y = 0; y < rgb.height(); ++y) {
            const char* p = reinterpret_cast<const char*>(rgb.constScanLine(y));
            if (!gray) {
                pixels.append(p, rgb.width() * 3);
                continue;
            }
            for (int x = 0; x < rgb.width(); ++x) pixels += p[3 * x];
        }
        const int object = file_.Reserve();
        file_.WriteStream(object,
                          "/Type/XObject/Subtype/Image/Width " + QByteArray::number(rgb.width()) +
                              "/Height " + QByteArray::number(rgb.height()) + "/ColorSpace/" +
                              (gray ? "DeviceGray" : "DeviceRGB") + "/BitsPerComponent 8",
                          pixels);
        return object;
    }

    pdf::PdfFile file_;
    QString title_;
    int fonts_ = 0;
    std::vector<int> pages_;
    // Band forms by the key built in fixedForm, kept for the whole document.
    std::unordered_map<std::string, int> forms_;
    std::unordered_map<quint64, int> rules_;
    // By design serial, then by design index.
    std::unordered_map<quint64, std::vector<std::optional<QRectF>>> covered_;
    QHash<qint64, int> images_;
    // Placements per one-bit picture in the current report, counted afresh by each Add.
    QHash<qint64, int> sharedUses_;
    QHash<qint64, int> reportPictures_;
};

SlipPdfDocument::SlipPdfDocument(QIODevice& device, const QString& title)
    : writer_(std::make_unique<Writer>(device, title)) {}

// Defined here because unique_ptr needs the complete Writer type to delete it.
SlipPdfDocument::~SlipPdfDocument() = default;

void SlipPdfDocument::Add(const SlipReport& report) { writer_->Add(report); }

int SlipPdfDocument::PageCount() const { return writer_->PageCount(); }

void SlipPdfDocument::Finish() { writer_->Finish(); }

}  // namespace revivavi::slips
