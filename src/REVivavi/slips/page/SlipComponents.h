#pragma once
// The pieces a slip page is made of. Positions are in units of 1/96 inch from the top-left corner of
// the band that holds the piece; every piece carries the name the layout tables give it as its object
// name, and a key that names the same field in every section ("txtCIP" for `txtCip2`).
#include <QImage>
#include <QLine>
#include <QObject>
#include <QRect>
#include <QStringList>

namespace revivavi::slips {

class SlipComponent : public QObject {
  public:
    enum class Kind { Label, Memo, Image, Line };

    SlipComponent(Kind kind, const QString& name, const QString& key, const QRect& bounds);
    Kind kind() const { return kind_; }
    const QString& key() const { return key_; }

    QRect Bounds;
    bool Visible = true;

  private:
    Kind kind_;
    QString key_;
};

// One line of text on an opaque white ground that covers the text, as an auto-sized label does, or the
// whole box for a label laid over a picture; an empty caption draws nothing at all, so an emptied label
// never hides what lies under it.
class SlipLabel : public SlipComponent {
  public:
    SlipLabel(const QString& name, const QString& key, const QRect& bounds)
        : SlipComponent(Kind::Label, name, key, bounds) {}
    QString Caption;
    bool GroundFillsBox = false;
    double FontSize = 8;  // points
    bool Bold = false;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool FrameLeft = false;
    bool FrameRight = false;
};

// Lines of text, wrapped to the width and cut at the bottom of the box.
class SlipMemo : public SlipComponent {
  public:
    SlipMemo(const QString& name, const QString& key, const QRect& bounds)
        : SlipComponent(Kind::Memo, name, key, bounds) {}
    QStringList Lines;
    double FontSize = 8;
    Qt::Alignment Alignment = Qt::AlignLeft;
};

// A picture stretched into the box, or drawn at its own size from the top-left corner and cut to it.
class SlipImage : public SlipComponent {
  public:
    SlipImage(const QString& name, const QString& key, const QRect& bounds)
        : SlipComponent(Kind::Image, name, key, bounds) {}
    QImage Picture;
    bool Stretch = true;
};

// A rule of the form, or a dotted cut line.
class SlipLine : public SlipComponent {
  public:
    SlipLine(const QString& name, const QLine& line, bool dotted);
    QLine Line;
    bool Dotted = false;
};

}  // namespace revivavi::slips
