#pragma once
// A list of text lines: the SQL of a query and of an update object, the parameter list of a
// database. Every change calls the owner's change handler, so a query closes itself when its SQL
// changes.
#include <QString>
#include <QStringList>
#include <functional>

namespace zeldu {

class TStrings {
  public:
    TStrings() = default;
    explicit TStrings(std::function<void()> onChange) : onChange_(std::move(onChange)) {}
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int Count() const { return int(lines_.size()); }
    const QString& operator[](int index) const;  // EDatabaseError "List index out of bounds (n)"
    const QStringList& Lines() const { return lines_; }

    void Add(const QString& line);  // a text with line breaks adds one entry, as the class library's string list does
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Put(int index, const QString& line);  // replaces one entry
    void Clear();
    void Assign(const QStringList& lines);
    // First entry equal to the text (exact), or -1.
    int IndexOf(const QString& line) const;

    // Whole text: every entry followed by CR LF. Setting splits at CR LF, LF or CR.
    QString Text() const;
    void SetText(const QString& text);

    // NAME=value lines. Names compare case-insensitively; the first matching line wins. Missing: "".
    QString Values(const QString& name) const;
    int IndexOfName(const QString& name) const;
    // Replaces the first line of that name, or adds one; an empty value removes the line.
    void SetValue(const QString& name, const QString& value);

  private:
    void changed();

    QStringList lines_;
    std::function<void()> onChange_;
    // A query asks for its whole text at every change and every run; joining it once per change
    // keeps a statement run in a loop from rebuilding the same text each time.
    mutable QString text_;
    mutable bool textValid_ = false;
};

}  // namespace zeldu
