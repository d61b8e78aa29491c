#pragma once
// The pieces a slip page is made of. Positions are in units of 1/96 inch from the top-left corner of
// the band that holds the piece; every piece carries the name the layout tables give it as its object
// name, and a key that names the same field in every section ("txtCIP" for `txtCip2`).
//
// A piece keeps the state its window designed for it: a window is built once and filled title after
// title, going back to its design before each, and the PDF writer lays out once the pieces that still
// hold their design (the form's captions and rules) and reuses them on every page.
#include <QImage>
#include <QLine>
#include <QObject>
#include <QRect>
#include <QStringList>

namespace revivavi::slips {

struct PlaceState {
    QRect Bounds;
    bool Visible = true;
    bool operator==(const PlaceState&) const = default;
};

class SlipComponent : public QObject, public PlaceState {
  public:
    enum class Kind { Label, Memo, Image, Line };

    SlipComponent(Kind kind, const QString& name, const QString& key, const QRect& bounds);
    Kind kind() const { return kind_; }
    const QString& key() const { return key_; }

    // The current state becomes the design; RestoreDesign goes back to it; AsDesigned is false until a
    // design is kept and whenever the state differs from it.
    virtual void KeepDesign() = 0;
    virtual void RestoreDesign() = 0;
    virtual bool AsDesigned() const = 0;
    // The position in its band's drawing order when the design was kept.
    int DesignIndex() const { return designIndex_; }
    void SetDesignIndex(int index) { designIndex_ = index; }

  private:
    Kind kind_;
    QString key_;
    int designIndex_ = -1;
};

// A component whose own state (the State members it inherits) is kept with its place.
template <class State>
class SlipComponentOf : public SlipComponent, public State {
  public:
    using SlipComponent::SlipComponent;
    void KeepDesign() override {
        designPlace_ = *this;
        design_ = *this;
        kept_ = true;
    }
    void RestoreDesign() override {
        static_cast<PlaceState&>(*this) = designPlace_;
        static_cast<State&>(*this) = design_;
    }
    bool AsDesigned() const override {
        return kept_ && static_cast<const PlaceState&>(*this) == designPlace_ &&
               static_cast<const State&>(*this) == design_;
    }

  private:
    PlaceState designPlace_;
    State design_;
    bool kept_ = false;
};

struct LabelState {
    QString Caption;
    bool GroundFillsBox = false;
    double FontSize = 8;  // points
    bool Bold = false;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool FrameLeft = false;
    bool FrameRight = false;
    bool operator==(const LabelState&) const = default;
};

// One line of text on an opaque white ground that covers the text, as an auto-sized label does, or the
// whole box for a label laid over a picture; an empty caption draws nothing at all, so an emptied label
// never hides what lies under it.
class SlipLabel : public SlipComponentOf<LabelState> {
  public:
    SlipLabel(const QString& name, const QString& key, const QRect& bounds)
        : SlipComponentOf(Kind::Label, name, key, bounds) {}
};

struct MemoState {
    QStringList Lines;
    double FontSize = 8;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool operator==(const MemoState&) const = default;
};

// Lines of text, wrapped to the width and cut at the bottom of the box.
class SlipMemo : public SlipComponentOf<MemoState> {
  public:
    SlipMemo(const QString& name, const QString& key, const QRect& bounds)
        : SlipComponentOf(Kind::Memo, name, key, bounds) {}
};

struct ImageState {
    QImage Picture;
    bool Stretch = true;
    // Scaled alike both ways and centred in the box, so square modules stay square.
    bool KeepAspect = false;
    // The same picture (shared pixels) counts as unchanged.
    bool operator==(const ImageState& other) const {
        return Picture.cacheKey() == other.Picture.cacheKey() && Stretch == other.Stretch &&
               KeepAspect == other.KeepAspect;
    }
};

// A picture stretched into the box, or drawn at its own size from the top-left corner and cut to it.
// A one-bit picture (a bar code, a QR code) is drawn as sharp black shapes, never resampled.
class SlipImage : public SlipComponentOf<ImageState> {
  public:
    SlipImage(const QString& name, const QString& key, const QRect& bounds)
        : SlipComponentOf(Kind::Image, name, key, bounds) {}
};

struct LineState {
    QLine Line;
    bool Dotted = false;
    bool operator==(const LineState&) const = default;
};

// A rule of the form, or a dotted cut line.
class SlipLine : public SlipComponentOf<LineState> {
  public:
    SlipLine(const QString& name, const QLine& line, bool dotted);
};

}  // namespace revivavi::slips
