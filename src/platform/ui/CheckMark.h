#pragma once
// Whether a stored value is a check box's checked value. The two are compared by value whatever kinds
// they come in, as the class library compares variants: a query that gives the mark as the number 1
// ticks a column whose checked value is the text "1", and the texts "S" and "S" match.
#include "platform/db/Variant.h"

namespace zeldu::ui {

bool MarkMatches(const Variant& stored, const Variant& mark);

}  // namespace zeldu::ui
