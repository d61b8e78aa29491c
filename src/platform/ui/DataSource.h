#pragma once
// The link between a dataset and the controls that show it. A control follows the data source,
// not the dataset, so a window can bind its controls to another window's data source (the freight
// closing windows edit the list window's row). A data source must not outlive its dataset; the
// controls may outlive the data source.
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/db/TDataSet.h"

namespace zeldu::ui {

class TDataSource {
  public:
    using Listener = std::function<void(TDataEvent, TField*)>;

    explicit TDataSource(TDataSet* dataSet = nullptr);
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    TDataSetState State() const { return dataSet_ ? dataSet_->State() : TDataSetState::dsInactive; }

    // A listener may also be told when the data source goes away (its controls then let go of it).
    int addListener(Listener listener, std::function<void()> gone = {});
    void removeListener(int id);

  private:
    void relay(TDataEvent event, TField* field);

    TDataSet* dataSet_ = nullptr;
    int handlerId_ = 0;
    struct Entry {
        int id;
        Listener listener;
        std::function<void()> gone;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

// The text a control shows for a field: floats and dates through the field's display format,
// null as "".
QString displayText(const TField& field);
QString displayText(const Variant& value, const QString& displayFormat);
// A dataset value as a QVariant for Qt (null -> invalid).
QVariant toQVariant(const Variant& value);

}  // namespace zeldu::ui
