// How every tool answers: help on the standard output, a wrong argument named with a pointer to
// --help, a failure with its message; Qt's own notices kept off the terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QtGlobal>

#include "common/ToolCommandLine.h"
#include "platform/core/Exception.h"
#include "platform/core/SystemBytes.h"

namespace zeldu::tools {
namespace {

// What one run gave back: the exit code and the text of each stream. The case table uses the same
// type for what it expects, so the two sides compare field by field.
struct Answer {
    int code;
    QString out, err;
};

// Runs runTool inside the test process with strings in place of the standard streams, so that no
// child process is needed to tell what went to the output from what went to the error.
Answer answer(const QStringList& arguments, const std::function<int()>& work) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code =
        runTool(QStringLiteral("ferramenta"), QStringLiteral("uso: ferramenta X\n"), arguments, o, e, work);
    o.flush();
    e.flush();
    return {code, out, err};
}

TEST(ToolCommandLine, AnswersHelpUsageErrorsAndFailuresAsUnixToolsDo) {
    // Prints nothing, whatever its name says: an empty output with code 0 in the case of "--"
    // therefore shows that the help was not printed.
    const auto writesData = [] { return 0; };
    const struct {
        const char* name;
        QStringList arguments;
        std::function<int()> work;
        Answer expected;
    } cases[] = {
        {"--help", {"write", "--help"}, writesData, {0, "uso: ferramenta X\n", ""}},
        {"-h", {"-h"}, writesData, {0, "uso: ferramenta X\n", ""}},
        {"-h after -- is an argument", {"--", "-h"}, writesData, {0, "", ""}},
        {"a wrong argument",
         {"--bogus"},
         [] {
             // The case expects code 2, so the return after this call must not decide the answer.
             usageError(QStringLiteral("opção desconhecida: --bogus"));
             return 0;
         },
         {2, "", "ferramenta: opção desconhecida: --bogus\nUse \"ferramenta --help\" para ver as opções.\n"}},
        {"a failure",
         {},
         []() -> int { throw Exception(QStringLiteral("O arquivo não é válido")); },
         {1, "", "ferramenta: O arquivo não é válido\n"}},
        {"the work's own code", {}, [] { return 3; }, {3, "", ""}},
    };
    for (const auto& c : cases) {
        const Answer got = answer(c.arguments, c.work);
        EXPECT_EQ(got.code, c.expected.code) << c.name;
        EXPECT_EQ(got.out, c.expected.out) << c.name;
        EXPECT_EQ(got.err, c.expected.err) << c.name;
    }
}

// Data written to a full disk is a failure whatever the work answered, for help as for any command.
TEST(ToolCommandLine, AnOutputThatCannotBeWrittenFails) {
    // On Linux this device opens like any file and refuses what is written to it with "no space
    // left". Systems without it skip the test.
    if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    for (const QStringList& arguments : {QStringList{}, QStringList{"--help"}}) {
        QFile full(QStringLiteral("/dev/full"));
        ASSERT_TRUE(full.open(QIODevice::WriteOnly));
        QString err;
        // A text stream over a file holds short text in memory, so "dados" may not have reached
        // the device when the work returns 0. The failure shows only if runTool flushes the stream
        // before it settles the code.
        QTextStream o(&full), e(&err);
        const int code = runTool(QStringLiteral("ferramenta"), QStringLiteral("uso: ferramenta X\n"),
                                 arguments, o, e, [&] {
                                     o << "dados\n";
                                     return 0;
                                 });
        e.flush();
        EXPECT_EQ(code, 1) << arguments.join(u' ').toStdString();
        EXPECT_EQ(err, QStringLiteral(
                           "ferramenta: Não foi possível escrever a saída: não há mais espaço no disco\n"));
    }
}

TEST(ToolCommandLine, AFileOptionRefusesTheDashAndAMissingValue) {
    const QStringList arguments{"--out", "-", "--titles"};
    qsizetype i = 0;
    EXPECT_THROW(fileOptionValue(arguments, i), UsageError);
    // Set outright, so that this check does not depend on where the refused call left the index.
    // Position 2 is --titles, the last argument, with nothing after it.
    i = 2;
    try {
        optionValue(arguments, i);
        ADD_FAILURE() << "no error";
    } catch (const UsageError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("a opção --titles precisa de um valor"));
    }
    const QStringList good{"--out", "saida.rem"};
    i = 0;
    EXPECT_EQ(fileOptionValue(good, i), QStringLiteral("saida.rem"));
    // The index moves from the option, 0, to its value, 1, so a caller's loop that steps once more
    // lands on the next argument.
    EXPECT_EQ(i, 1);
}

Q_LOGGING_CATEGORY(qtFonts, "qt.qpa.fonts")

QStringList& shown() {
    // A message handler is a plain function pointer and its lambda can capture nothing, so the
    // list has to be reachable without a capture.
    static QStringList messages;
    return messages;
}

TEST(ToolCommandLine, QtsOwnNoticesStayOffTheTerminalAndTheProjectsWarningsPass) {
    // Installed before keepQtNoticesQuiet, since the messages that pass are expected to arrive
    // here. The handler found is kept to be put back at the end.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { shown() << message; });
    keepQtNoticesQuiet();
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    qWarning("This plugin does not support propagateSizeHints()");
    qWarning("QPainter::begin: Paint device returned engine == 0, type: 3");
    qCWarning(qtFonts) << "Populating font family aliases took 120 ms";
    qWarning().noquote() << QStringLiteral(
        "Data de faturamento indisponível, impressa a data de hoje: ORA-00942");
    qWarning().noquote() << QStringLiteral("Quenrat: a observação de 300 caracteres foi cortada em 240.");
    // Begins with a Qt class name, as some of the dropped warnings do, yet is expected in the
    // list: a critical message is not a notice.
    qCritical("QSqlDatabase: something went really wrong");
    // A warning that names a file not named in UTF-8 reaches the standard error with the name's bytes.
    QTemporaryFile standardError;
    ASSERT_TRUE(standardError.open());
    // Descriptor 2 belongs to the whole process, so a copy of it is kept while the temporary file
    // stands in its place.
    const int savedError = ::dup(STDERR_FILENO);
    ::dup2(standardError.handle(), STDERR_FILENO);
    // The byte e9 alone is not valid UTF-8. This message is expected in the file and not in the
    // list of shown ones.
    qWarning().noquote() << QStringLiteral("Não foi possível gravar o arquivo ") +
                                fromSystemBytes("x\xe9.png");
    ::dup2(savedError, STDERR_FILENO);
    ::close(savedError);
    qInstallMessageHandler(previous);
    EXPECT_EQ(shown(), (QStringList{"Data de faturamento indisponível, impressa a data de hoje: ORA-00942",
                                    "Quenrat: a observação de 300 caracteres foi cortada em 240.",
                                    "QSqlDatabase: something went really wrong"}));
    // The duplicated descriptor shares its position with the file, so after the message was
    // written the position is past it; reading from there would find nothing.
    standardError.seek(0);
    EXPECT_TRUE(
        standardError.readAll().contains("N\xc3\xa3o foi poss\xc3\xadvel gravar o arquivo x\xe9.png\n"));
}

}  // namespace
}  // namespace zeldu::tools
