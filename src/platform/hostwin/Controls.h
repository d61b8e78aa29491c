#pragma once
// The controls of the host's certificate windows as the printing layouts see them: each knows its
// component name and holds the state the operator left in it. They are plain objects, not widgets:
// the layouts only read and write their texts and states, and they run without a display.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/TDataSet.h"

namespace zeldu::hostwin {

class TControl {
  public:
    explicit TControl(const QString& name) : name_(name) {}
    const QString& objectName() const { return name_; }
    const QString& Name() const { return name_; }

  private:
    QString name_;
};

// A one-line edit. A control placed at design time and never filled shows its own name.
class TEdit : public TControl {
  public:
    explicit TEdit(const QString& name, const QString& text = QString()) : TControl(name), text_(text) {}
    const QString& text() const { return text_; }
    const QString& Text() const { return text_; }
    void SetText(const QString& text) { text_ = text; }

  private:
    QString text_;
};

// A date edit (day serial from 1899-12-30; 0 when empty).
class TDateEdit : public TControl {
  public:
    using TControl::TControl;
    double Date = 0.0;
};

// A time edit (fraction of a day; 0 when empty).
class TTimeEdit : public TControl {
  public:
    using TControl::TControl;
    double Time = 0.0;
};

class TCheckBox : public TControl {
  public:
    TCheckBox(const QString& name, const QString& caption, bool checked = false)
        : TControl(name), Caption(caption), Checked(checked) {}
    QString Caption;
    bool Checked = false;
};

class TRadioGroup : public TControl {
  public:
    TRadioGroup(const QString& name, const QStringList& items, int itemIndex)
        : TControl(name), Items(items), ItemIndex(itemIndex) {}
    QStringList Items;
    int ItemIndex = -1;
};

// Characters a shown line of the certificate windows' observation memo (Memo1) holds: the guides
// that print the memo line by line put six blanks before each line in an area 73 characters of the
// normal font wide, so a shown line of 67 characters prints whole.
inline constexpr int kLarguraMemo1 = 67;

// A multi-line edit. Its text keeps the line breaks as typed (CR LF between lines); its lines are
// that text split at CR LF, CR or LF and, with a wrap width, wrapped as the control shows them: a
// line longer than the width breaks after its last blank that fits (a blank right after a full
// line stays on it), or at the width when a word is longer than that.
class TMemo : public TControl {
  public:
    explicit TMemo(const QString& name, int larguraQuebra = 0) : TControl(name), LarguraQuebra(larguraQuebra) {}
    QString Text() const { return text_; }
    void SetText(const QString& text) { text_ = text; }
    QStringList Lines() const;
    int LinesCount() const { return int(Lines().size()); }
    QString Line(int index) const { return Lines().value(index); }
    void SetLines(const QStringList& lines) { text_ = lines.join(QStringLiteral("\r\n")); }
    // Removes the line as shown, with its line break when it has one.
    void DeleteLine(int index);

    int LarguraQuebra = 0;  // characters a shown line holds; 0: lines break only where typed

  private:
    struct LinhaVisual {
        qsizetype inicio;
        qsizetype tamanho;
        qsizetype proxima;  // where the next line starts, after this one's break
    };
    std::vector<LinhaVisual> linhasVisuais() const;

    QString text_;
};

// A data-aware memo: the text of one field of its dataset's current row.
class TDBMemo : public TControl {
  public:
    TDBMemo(const QString& name, TDataSet* dataSet, const QString& dataField)
        : TControl(name), DataSet(dataSet), DataField(dataField) {}
    // Empty when the dataset is closed.
    QString Text() const;
    TDataSet* DataSet = nullptr;
    QString DataField;
};

// A grid with multiple selection over a dataset: the bookmarks of its selected rows.
class TDBGrid : public TControl {
  public:
    TDBGrid(const QString& name, TDataSet* dataSet) : TControl(name), DataSet(dataSet) {}
    int SelectedCount() const { return int(SelectedRows.size()); }
    TDataSet* DataSet = nullptr;
    std::vector<TBookmark> SelectedRows;
};

}  // namespace zeldu::hostwin
