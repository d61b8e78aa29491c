#include "platform/ui/CheckMark.h"

#include "platform/core/FormatSettings.h"

namespace zeldu::ui {

bool MarkMatches(const Variant& stored, const Variant& mark) {
    if (stored.isClear() || mark.isClear()) return false;
    if (stored.isNumeric() && mark.isNumeric()) return stored == mark;
    if (stored.isNumeric() || mark.isNumeric()) {
        // A text against a number: equal when the text reads as that number.
        const Variant& number = stored.isNumeric() ? stored : mark;
        const Variant& text = stored.isNumeric() ? mark : stored;
        const std::optional<double> read = TryStrToFloat(text.toString().trimmed());
        return read && *read == number.toDouble();
    }
    return stored.toString() == mark.toString();
}

}  // namespace zeldu::ui
