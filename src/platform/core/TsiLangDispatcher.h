#pragma once
// The language dispatcher of the data module and the per-window text tables that follow it.
// Qt Core only, so the data module can own the dispatcher without the widget layer; windows
// apply a table's captions to their components through applyCaptions() (LangCaptions.h).
// Languages: 1 Portuguese, 2 Spanish, 3 English.
#include <QString>
#include <array>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace zeldu {

enum class Language : int { Portuguese = 1, Spanish = 2, English = 3 };

// One text in the three languages, in language order.
using Texts3 = std::array<QString, 3>;

class TsiLangDispatcher;

// One row of a window's text table: a message (IDS_n, read with GetTextOrDefault) or the caption that
// every component named shows. A window writes its texts as one table of these, in the order of its
// design, so the three languages of a text stand side by side.
struct TranslatedText {
    enum Kind { Message, Caption };
    Kind kind;
    QStringList names;  // the message id, or the components' object names
    Texts3 texts;       // Portuguese, Spanish, English
};

// A window's table: IDS_n message texts and component captions, keyed by name.
class TsiLang {
  public:
    TsiLang(QString name, TsiLangDispatcher* dispatcher);
    ~TsiLang();
    TsiLang(const TsiLang&) = delete;
    TsiLang& operator=(const TsiLang&) = delete;

    const QString& name() const { return name_; }
    void addString(const QString& id, const Texts3& texts);
    // A component caption; the same texts for every component named.
    void addCaption(const QString& componentName, const Texts3& texts);
    void addTexts(std::initializer_list<TranslatedText> rows);

    // The text in the active language; an unknown id gives the default.
    QString GetTextOrDefault(const QString& id, const QString& fallback = QString()) const;
    const std::map<QString, Texts3>& captions() const { return captions_; }
    Language language() const;

    // Called after each language change (the window re-applies its captions).
    std::function<void()> OnChangeLanguage;

  private:
    friend class TsiLangDispatcher;
    QString name_;
    TsiLangDispatcher* dispatcher_;
    std::map<QString, Texts3> strings_;
    std::map<QString, Texts3> captions_;
};

class TsiLangDispatcher {
  public:
    TsiLangDispatcher() = default;
    ~TsiLangDispatcher();
    TsiLangDispatcher(const TsiLangDispatcher&) = delete;
    TsiLangDispatcher& operator=(const TsiLangDispatcher&) = delete;

    Language ActiveLanguage() const { return active_; }
    // 1, 2 or 3; any other number keeps the current language and returns false.
    bool setActiveLanguage(int language);

    // The dispatcher the windows follow when none is given (the data module's one).
    static TsiLangDispatcher& main();

  private:
    friend class TsiLang;
    void attach(TsiLang* lang);
    void detach(TsiLang* lang);

    Language active_ = Language::Portuguese;
    std::vector<TsiLang*> langs_;
};

// The text of the given language.
inline const QString& textIn(const Texts3& texts, Language language) {
    return texts[static_cast<int>(language) - 1];
}

}  // namespace zeldu
