#pragma once
// What Enter does in a window with key preview. Version 5 windows leave Enter to memos and to the
// component pack's grid; version 7 windows move on from memos and that grid too. In the class
// library's data-aware grid Enter moves to the next column (wrapping) and is not swallowed.
#include <QChar>

namespace zeldu::ui {

class TForm;

enum class EnterRule { Version5, Version7 };

void applyEnterRule(TForm& form, QChar& key, EnterRule rule);

}  // namespace zeldu::ui
