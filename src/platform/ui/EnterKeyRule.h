#pragma once
// What Enter does in a window with key preview. Version 5 windows leave Enter to memos and to the
// component pack's grid; version 7 windows move on from memos and that grid too. In the class
// library's data-aware grid Enter moves to the next column (wrapping) and is not swallowed. Record
// editors leave Enter to memos only: in the component pack's grid it moves on as in any edit.
#include <QChar>

namespace zeldu::ui {

class TForm;

enum class EnterRule { Version5, Version7, RecordEditor };

void applyEnterRule(TForm& form, QChar& key, EnterRule rule);

}  // namespace zeldu::ui
