/*
 * Puts the texts of a language table on the window and its descendants, matched by object name;
 * the target's type selects the setter, and objects of other types are left alone.
 */
#include "platform/ui/LangCaptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "platform/core/TsiLangDispatcher.h"

namespace zeldu::ui {

void applyCaptions(QObject& window, const TsiLang& lang) {
    for (const auto& [name, texts] : lang.captions()) {
        const QString& text = textIn(texts, lang.language());
        if (window.objectName() == name && window.isWidgetType()) {
            static_cast<QWidget&>(window).setWindowTitle(text);
            continue;
        }
        for (QObject* target : window.findChildren<QObject*>(name)) {
            if (auto* action = qobject_cast<QAction*>(target))
                action->setText(text);
            else if (auto* button = qobject_cast<QAbstractButton*>(target))
                button->setText(text);
            else if (auto* label = qobject_cast<QLabel*>(target))
                label->setText(text);
            else if (auto* box = qobject_cast<QGroupBox*>(target))
                box->setTitle(text);
        }
    }
}

void followLanguage(QObject& window, TsiLang& lang) {
    // The handler keeps references, so the window and the table must both still exist whenever it
    // runs; assigning it replaces the handler set before.
    lang.OnChangeLanguage = [&window, &lang] { applyCaptions(window, lang); };
    applyCaptions(window, lang);
}

}  // namespace zeldu::ui
