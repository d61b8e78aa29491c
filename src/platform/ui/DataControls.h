#pragma once
// Data-aware controls: each shows one field of its data source's current row and writes what the
// person typed back into the field when it loses the focus (the row itself is posted by the
// window). Writing puts a browsing dataset into edit state first. A value the field refuses is
// reported through the exception routing and the control keeps the focus and the typed text.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <functional>

#include "platform/ui/DataSource.h"

namespace zeldu::ui {

class FieldDataLink {
  public:
    explicit FieldDataLink(std::function<void()> refresh) : refresh_(std::move(refresh)) {}
    ~FieldDataLink();
    FieldDataLink(const FieldDataLink&) = delete;
    FieldDataLink& operator=(const FieldDataLink&) = delete;

    void setDataSource(TDataSource* source);
    TDataSource* dataSource() const { return source_; }
    void setDataField(const QString& name);
    const QString& dataField() const { return fieldName_; }
    // The bound field of an open dataset, or nullptr.
    TField* field() const;
    // Writes a value into the field, putting the dataset into edit state first.
    void write(const Variant& value);
    bool canWrite() const;

  private:
    TDataSource* source_ = nullptr;
    int listenerId_ = 0;
    bool writing_ = false;  // the control's own write does not reset what it shows
    QString fieldName_;
    std::function<void()> refresh_;
};

// What every data-aware control offers.
class DataControl {
  public:
    virtual ~DataControl() = default;
    void setDataSource(TDataSource* source) { link_.setDataSource(source); }
    void setDataField(const QString& name) { link_.setDataField(name); }
    TDataSource* DataSource() const { return link_.dataSource(); }
    const QString& DataField() const { return link_.dataField(); }
    TField* Field() const { return link_.field(); }
    // Hands the shown value to the field now (what leaving the control does). Throws on refusal.
    virtual void UpdateRecord() = 0;
    // Runs after the control handed its value over on leaving it (the exit handler); replaceable.
    std::function<void(QObject* sender)> OnExit;

  protected:
    explicit DataControl(std::function<void()> refresh) : link_(std::move(refresh)) {}
    // The focus-out path of every control: write, then the exit handler; a refusal keeps the focus.
    void leave(QWidget* self, const QFocusEvent& event);
    FieldDataLink link_;
};

class TDBEdit : public QLineEdit, public DataControl {
    Q_OBJECT
  public:
    explicit TDBEdit(QWidget* parent = nullptr);
    void UpdateRecord() override;
    void refresh();

  protected:
    void focusOutEvent(QFocusEvent* event) override;
};

class TDBText : public QLabel, public DataControl {
    Q_OBJECT
  public:
    explicit TDBText(QWidget* parent = nullptr);
    void UpdateRecord() override {}
    void refresh();
};

class TDBMemo : public QPlainTextEdit, public DataControl {
    Q_OBJECT
  public:
    explicit TDBMemo(QWidget* parent = nullptr);
    // 0: no limit. Typing or pasting past it is cut at the limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int maxLength() const { return maxLength_; }
    void UpdateRecord() override;
    void refresh();

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void enforceMaxLength();
    int maxLength_ = 0;
    bool refreshing_ = false;
    bool typed_ = false;
};

class TDBCheckBox : public QCheckBox, public DataControl {
    Q_OBJECT
  public:
    explicit TDBCheckBox(QWidget* parent = nullptr);
    // The field values for checked and unchecked ("S"/"N", 1/0...).
    Variant ValueChecked = Variant::fromString(QStringLiteral("True"));
    Variant ValueUnchecked = Variant::fromString(QStringLiteral("False"));
    void UpdateRecord() override;
    void refresh();

  private:
    bool refreshing_ = false;
};

// A date edit whose empty state stands for a null date.
class TcxDBDateEdit : public QDateEdit, public DataControl {
    Q_OBJECT
  public:
    explicit TcxDBDateEdit(QWidget* parent = nullptr);
    bool isNull() const { return date() == minimumDate(); }
    void clearDate() { setDate(minimumDate()); }
    void UpdateRecord() override;
    void refresh();

  protected:
    void focusOutEvent(QFocusEvent* event) override;
};

class TcxDBTimeEdit : public QTimeEdit, public DataControl {
    Q_OBJECT
  public:
    explicit TcxDBTimeEdit(QWidget* parent = nullptr);
    void UpdateRecord() override;
    void refresh();

  protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// A list of the rows of ListSource showing ListField; choosing one writes its KeyField value into
// the data field, or, without a data source, moves the list's cursor to it.
class TDBLookupComboBox : public QComboBox, public DataControl {
    Q_OBJECT
  public:
    explicit TDBLookupComboBox(QWidget* parent = nullptr);
    ~TDBLookupComboBox() override;
    void setListSource(TDataSource* source);
    QString KeyField, ListField;
    Variant KeyValue() const;
    void UpdateRecord() override;
    void refresh();
    void reloadList();

  private:
    void chosen(int index);
    TDataSource* listSource_ = nullptr;
    int listListener_ = 0;
    std::vector<Variant> keys_;
    bool refreshing_ = false;
};

// A data control of a window's layout: named (its object name), bound to a source and a field.
template <typename Control>
Control* boundControl(QWidget* parent, const QString& name, TDataSource* source, const QString& field) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setDataSource(source);
    control->setDataField(field);
    return control;
}

}  // namespace zeldu::ui
