/*
 * Keeps the text tables and the dispatcher they follow linked both ways: a TsiLang attaches itself
 * when built and detaches when destroyed, and a dispatcher that goes first clears the pointer in
 * its remaining tables. Texts are picked by the active language at each lookup, so a language
 * change alters no table and only runs the handlers.
 */
#include "platform/core/TsiLangDispatcher.h"

#include <algorithm>

namespace zeldu {

TsiLang::TsiLang(QString name, TsiLangDispatcher* dispatcher)
    : name_(std::move(name)), dispatcher_(dispatcher ? dispatcher : &TsiLangDispatcher::main()) {
    dispatcher_->attach(this);
}

TsiLang::~TsiLang() {
    if (dispatcher_) dispatcher_->detach(this);
}

void TsiLang::addString(const QString& id, const Texts3& texts) { strings_[id] = texts; }

void TsiLang::addCaption(const QString& componentName, const Texts3& texts) {
    captions_[componentName] = texts;
}

void TsiLang::addTexts(std::initializer_list<TranslatedText> rows) {
    for (const TranslatedText& row : rows)
        for (const QString& name : row.names)
            row.kind == TranslatedText::Message ? addString(name, row.texts) : addCaption(name, row.texts);
}

Language TsiLang::language() const {
    // A table that outlives its dispatcher goes on answering, in Portuguese.
    return dispatcher_ ? dispatcher_->ActiveLanguage() : Language::Portuguese;
}

QString TsiLang::GetTextOrDefault(const QString& id, const QString& fallback) const {
    const auto found = strings_.find(id);
    return found == strings_.end() ? fallback : textIn(found->second, language());
}

TsiLangDispatcher::~TsiLangDispatcher() {
    for (auto* lang : langs_) lang->dispatcher_ = nullptr;
}

bool TsiLangDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > 3) return false;
    // Set before the handlers run, so the texts they read are already in the new language.
    active_ = static_cast<Language>(language);
    const auto langs = langs_;  // a handler may create or free windows
    // A handler may destroy a table still waiting in the copy, so each pointer is looked up in the
    // live list before it is used. Tables created by a handler are not called in this round.
    for (auto* lang : langs)
        if (std::find(langs_.begin(), langs_.end(), lang) != langs_.end() && lang->OnChangeLanguage)
            lang->OnChangeLanguage();
    return true;
}

TsiLangDispatcher& TsiLangDispatcher::main() {
    static TsiLangDispatcher dispatcher;
    return dispatcher;
}

void TsiLangDispatcher::attach(TsiLang* lang) { langs_.push_back(lang); }

void TsiLangDispatcher::detach(TsiLang* lang) { std::erase(langs_, lang); }

}  // namespace zeldu
