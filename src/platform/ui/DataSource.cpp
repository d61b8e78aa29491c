/*
 * Passes a dataset's events on to the controls that registered, and turns dataset values into
 * display text or Qt values. The data source holds a single handler on the dataset and relay hands
 * each event to the listeners, so swapping the dataset needs no new registration by the controls.
 */
#include "platform/ui/DataSource.h"

#include "platform/core/FormatSettings.h"
#include "platform/core/DisplayFormat.h"

namespace zeldu::ui {

TDataSource::TDataSource(TDataSet* dataSet) { SetDataSet(dataSet); }

TDataSource::~TDataSource() {
    // The dataset is let go before the listeners are told, so a callback that asks for it finds
    // none. The list is moved out first, so a callback may call removeListener without disturbing
    // the loop.
    if (dataSet_) dataSet_->RemoveDataEventHandler(handlerId_);
    dataSet_ = nullptr;
    const auto listeners = std::move(listeners_);
    for (const auto& entry : listeners)
        if (entry.gone) entry.gone();
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    // The old handler has to go before handlerId_ is overwritten, as the id is the only means of
    // removing it.
    if (dataSet_) dataSet_->RemoveDataEventHandler(handlerId_);
    dataSet_ = dataSet;
    handlerId_ =
        dataSet_ ? dataSet_->AddDataEventHandler([this](TDataEvent e, TField* f) { relay(e, f); }) : 0;
    relay(TDataEvent::deDataSetChange, nullptr);
}

int TDataSource::addListener(Listener listener, std::function<void()> gone) {
    listeners_.push_back({nextId_, std::move(listener), std::move(gone)});
    // Ids start at 1, so 0 can stand for no registration.
    return nextId_++;
}

void TDataSource::removeListener(int id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
}

void TDataSource::relay(TDataEvent event, TField* field) {
    // Loops over a copy, since a listener may add or remove entries while it handles the event.
    const auto listeners = listeners_;
    for (const auto& entry : listeners) entry.listener(event, field);
}

QString displayText(const Variant& value, const QString& displayFormat) {
    if (value.isClear()) return QString();
    if (value.isDate()) {
        const QDateTime dt = value.toDateTime();
        if (!displayFormat.isEmpty()) return FormatDateTime(displayFormat, dt);
        return DateTimeToStr(dt);
    }
    if (value.isNumeric() && !value.isIntegral()) return FormatFloat(displayFormat, value.toDouble());
    // An integer without a format skips FormatFloat and goes to toString, which avoids the
    // conversion to double.
    if (value.isIntegral() && !displayFormat.isEmpty()) return FormatFloat(displayFormat, value.toDouble());
    return value.toString();
}

QString displayText(const TField& field) {
    if (!field.DataSet() || !field.DataSet()->Active()) return QString();
    return displayText(field.Value(), field.DisplayFormat());
}

QVariant toQVariant(const Variant& value) {
    if (value.isClear()) return QVariant();
    if (value.isDate()) return value.toDateTime();
    // Must come before the numeric test, which integers also pass: as doubles, values beyond 2^53
    // could lose digits.
    if (value.isIntegral()) return QVariant::fromValue<qlonglong>(value.toInt64());
    if (value.isNumeric()) return value.toDouble();
    if (value.type() == VarType::Boolean) return value.toBool();
    if (value.type() == VarType::Bytes) return value.toBytes();
    return value.toString();
}

}  // namespace zeldu::ui
