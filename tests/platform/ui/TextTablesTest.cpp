/*
 * Checks the texts users see: numbers formatted by display patterns, and messages and captions
 * that follow the active language. A TsiLang table holds three texts per key and asks its
 * dispatcher which language applies; captions reach widgets and actions through their object
 * names. applyCaptions sets them once per call, while followLanguage keeps them current after
 * later language changes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "QtTestMain.h"
#include "platform/core/DisplayFormat.h"
#include "platform/ui/LangCaptions.h"
#include "platform/core/TsiLangDispatcher.h"

namespace zeldu::ui {
namespace {

TEST(FormatFloat, DelphiDisplayFormats) {
    // In a pattern, a comma asks for grouping and a dot marks the decimals, whatever the locale;
    // the Brazilian settings then print a dot for groups and a comma for decimals, so ",0.00"
    // turns 1234567.891 into 1.234.567,89. Semicolons separate the patterns for positive, negative
    // and zero values: -3 takes the second, whose parentheses replace the sign. A # drops a digit
    // that is not needed, so "#.##" prints 0.25 as ,25.
    struct Case {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"Total:,0", 1234, "Total:1.234"},
        {"Total:,0", 0, "Total:0"},
        {",0.00", 1234567.891, "1.234.567,89"},
        {",0.00", -0.004, "0,00"},  // rounds to zero: no sign
        {",0.00", -12.5, "-12,50"},
        {"#,##0.000", 0.5, "0,500"},
        {"0.##", 2.5, "2,5"},
        {"0.##", 2, "2"},
        {"#.##", 0.25, ",25"},
        {"00000", 42, "00042"},
        {"0.00;(0.00)", -3, "(3,00)"},
        {"0.00;(0.00);'zero'", 0, "zero"},
        {"'R$ ',0.00", 10, "R$ 10,00"},
        {"", 1.5, "1,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.format, c.value, TFormatSettings::brazilian()), c.expected) << c.format;
}

TEST(TsiLangDispatcher, TextsFollowTheActiveLanguageAndWindowsAreTold) {
    // Declared before the table that refers to it, so the table is destroyed first.
    TsiLangDispatcher dispatcher;
    TsiLang lang("siLang_F_DetailGrid5", &dispatcher);
    // The texts stand in the order of the language numbers 1 to 3: Portuguese, Spanish, English.
    lang.addString("IDS_0",
                   {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
    int told = 0;
    lang.OnChangeLanguage = [&] { ++told; };
    EXPECT_EQ(lang.GetTextOrDefault("IDS_0"), "Deseja excluir registro?");
    EXPECT_TRUE(dispatcher.setActiveLanguage(3));
    EXPECT_EQ(lang.GetTextOrDefault("IDS_0"), "Do you delete record?");
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(dispatcher.setActiveLanguage(4));  // unknown: stays English
    EXPECT_EQ(dispatcher.ActiveLanguage(), Language::English);
    // An unknown key returns the caller's default.
    EXPECT_EQ(lang.GetTextOrDefault("IDS_9", "x"), "x");
}

TEST(TsiLangDispatcher, ATableOutlivingItsDispatcherIsSafe) {
    auto dispatcher = std::make_unique<TsiLangDispatcher>();
    TsiLang lang("t", dispatcher.get());
    lang.addString("IDS_0", {"a", "b", "c"});
    // Language 2 would give "b", so the "a" below shows that the table dropped this choice along
    // with the dispatcher.
    dispatcher->setActiveLanguage(2);
    dispatcher.reset();
    EXPECT_EQ(lang.GetTextOrDefault("IDS_0"), "a");  // back to Portuguese, no dangling dispatcher
}

TEST(LangCaptions, CaptionsReachButtonsMenuItemsAndLabelsByName) {
    zeldu::testing::testApplication();
    TsiLangDispatcher dispatcher;
    TsiLang lang("t", &dispatcher);
    lang.addCaption("B_Sair", {"&Sair", "&Salir", "E&xit"});
    lang.addCaption("Sair1", {"&Sair", "&Salir", "E&xit"});
    lang.addCaption("Label1", {"Empresa", "Empresa", "Company"});
    QWidget window;
    auto* button = new QToolButton(&window);
    button->setObjectName("B_Sair");
    auto* action = new QAction(&window);
    action->setObjectName("Sair1");
    auto* label = new QLabel(&window);
    label->setObjectName("Label1");
    dispatcher.setActiveLanguage(3);
    // Changing the language does not by itself update this window, so the call is repeated after
    // the next change.
    applyCaptions(window, lang);
    EXPECT_EQ(button->text(), "E&xit");
    EXPECT_EQ(action->text(), "E&xit");
    EXPECT_EQ(label->text(), "Company");
    dispatcher.setActiveLanguage(2);
    applyCaptions(window, lang);
    EXPECT_EQ(button->text(), "&Salir");
}

TEST(TsiLangDispatcher, ATableOfTextsFillsMessagesAndTheCaptionsOfEveryComponentNamed) {
    zeldu::testing::testApplication();
    TsiLangDispatcher dispatcher;
    TsiLang lang("siLang_F_Teste", &dispatcher);
    // A row can list several names, which then share its three texts. Its kind decides whether
    // they are looked up as messages or as captions.
    lang.addTexts({
        {TranslatedText::Message, {"IDS_0"}, {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"}},
        {TranslatedText::Caption, {"B_Sair", "Sair1"}, {"&Sair", "&Salir", "E&xit"}},
    });
    QWidget window;
    auto* sair1 = new QAction(&window);  // the second component the caption row names
    sair1->setObjectName("Sair1");
    // Applies the current captions at once, before any language change.
    followLanguage(window, lang);
    EXPECT_EQ(sair1->text(), "&Sair");
    dispatcher.setActiveLanguage(2);  // followed without another call
    EXPECT_EQ(sair1->text(), "&Salir");
    EXPECT_EQ(lang.GetTextOrDefault("IDS_0"), "Desea borrar el registro?");
    EXPECT_EQ(lang.GetTextOrDefault("B_Sair", "none"), "none");  // a caption is no message
}

}  // namespace
}  // namespace zeldu::ui
