#pragma once
// Applies a window's translated captions to its components by object name: buttons, labels,
// check boxes, group boxes and menu items (actions).
class QObject;

namespace zeldu {
class TsiLang;
}

namespace zeldu::ui {

void applyCaptions(QObject& window, const TsiLang& lang);

// Applies the table's captions now and again after every language change.
void followLanguage(QObject& window, TsiLang& lang);

}  // namespace zeldu::ui
