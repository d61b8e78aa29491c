#include <gtest/gtest.h>

#include "HostOptions.h"

namespace zeldu::hostsim {
namespace {

TEST(HostOptions, ReadsTheCommandLine) {
    const auto parsed = parseHostOptions({"--database", "var/zeldu.db", "--language", "3", "--company", "2",
                                          "--library", "/x/libzeldu_ext.so", "bind"});
    ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options->databasePath, QStringLiteral("var/zeldu.db"));
    EXPECT_EQ(parsed.options->language, QStringLiteral("3"));
    EXPECT_EQ(parsed.options->defaultCompany, QStringLiteral("2"));
    EXPECT_EQ(parsed.options->libraryPath, QStringLiteral("/x/libzeldu_ext.so"));
    EXPECT_EQ(parsed.options->command, HostCommand::Bind);

    const auto defaults = parseHostOptions({"--database", "z.db"});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->language, QStringLiteral("1"));
    EXPECT_EQ(defaults.options->defaultCompany, QStringLiteral("1"));
    EXPECT_TRUE(defaults.options->libraryPath.isEmpty());

    EXPECT_TRUE(parseHostOptions({"--help"}).options->help);
}

TEST(HostOptions, RefusesWhatItCannotRun) {
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "--database"},
        {{"--database"}, "--database"},
        {{"--database", "z.db", "--language"}, "--language"},
        {{"--database", "z.db", "--frobnicate"}, "--frobnicate"},
        {{"--database", "z.db", "print"}, "print"},
        {{"--database", "z.db", "bind", "bind"}, "bind"},
    };
    for (const auto& [arguments, named] : cases) {
        const auto parsed = parseHostOptions(arguments);
        EXPECT_FALSE(parsed.options) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(named))) << parsed.error.toStdString();
    }
}

}  // namespace
}  // namespace zeldu::hostsim
