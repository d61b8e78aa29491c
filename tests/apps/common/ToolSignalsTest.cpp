// A write the tools cannot finish leaves no draft behind: past the file-size limit they name the output
// and the limit, and a signal that ends them removes their drafts before it does.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <chrono>

#include "ToolFixtures.h"
#include "support/ByteNamedFolder.h"
#include "support/ToolProcess.h"

namespace zeldu {
namespace {

constexpr rlim_t kLimit = 1024;

void limitFileSize() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = kLimit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// As a shell does that was told to ignore the signal (trap '' XFSZ).
void limitFileSizeIgnoringItsSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
    limitFileSize();
}

// The fixture's titles, `copies` times over.
QByteArray titles(int copies) {
    QFile fixture(QStringLiteral(ZELDU_TEST_FIXTURES "/slips/titulos.json"));
    if (!fixture.open(QIODevice::ReadOnly)) return {};
    QJsonObject file = QJsonDocument::fromJson(fixture.readAll()).object();
    const QJsonValue first = file[QStringLiteral("Titulos")].toArray().first();
    QJsonArray many;
    for (int i = 0; i < copies; ++i) many.append(first);
    file[QStringLiteral("Titulos")] = many;
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

TEST(ToolSignals, AWritePastTheFileSizeLimitNamesTheOutputAndTheLimitAndLeavesNoDraft) {
    const ByteNamedFolder dir;
    ASSERT_TRUE(dir.put("titulos.json", titles(2)));
    ASSERT_TRUE(dir.put("c341.json", toolfixtures::kTitulos341));
    const QByteArray cannotWrite = ": N\xc3\xa3o foi poss\xc3\xadvel gravar o arquivo ";
    const QByteArray tooLarge =
        "o arquivo passou do tamanho permitido (o limite deste processo \xc3\xa9 de 1.024 bytes, ulimit -f)";
    const struct {
        const char* tool;
        QByteArrayList arguments;
        QByteArray said;  // on the standard error
    } runs[] = {
        {"cnab",
         {"write", "341", "--layout", "400", "--titles", "c341.json", "--out", "r.rem"},
         "cnab" + cannotWrite + "r.rem: " + tooLarge + "\n"},
        {"slips",
         {"pdf", "--titles", "titulos.json", "--out", "b.pdf"},
         "slips" + cannotWrite + "b.pdf: " + tooLarge + "\n"},
        {"slips",
         {"png", "--titles", "titulos.json", "--out", "b.png", "--dpi", "30"},
         "slips" + cannotWrite + "b-1.png: " + tooLarge + "\n"},
        {"oraclesql", {"--database", "d.db", "--demo"}, tooLarge + ") (banco 'd.db')\n"},
    };
    for (void (*limit)() : {limitFileSize, limitFileSizeIgnoringItsSignal}) {
        for (const auto& run : runs) {
            SCOPED_TRACE(run.arguments.join(' ').toStdString());
            const ToolResult result = runToTheEnd(run.tool, run.arguments, dir.path(), limit);
            EXPECT_EQ(result.endingSignal, 0);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_TRUE(result.err.contains(run.said)) << result.err.toStdString();
            EXPECT_EQ(dir.names(), (QByteArrayList{"c341.json", "titulos.json"}));
        }
    }
}

// As a shell does under "ulimit -n 64".
void fewOpenFiles() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 64;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

// The pages wait in their drafts until every one is written, and hold no open file meanwhile: a run of
// hundreds of pages needs no more open files than a run of one.
TEST(ToolSignals, PagesByTheHundredNeedNoMoreOpenFilesThanOnePage) {
    const ByteNamedFolder dir;
    ASSERT_TRUE(dir.put("titulos.json", titles(200)));
    const ToolResult result =
        runToTheEnd("slips", {"png", "--titles", "titulos.json", "--out", "b.png", "--dpi", "30"}, dir.path(),
                    fewOpenFiles);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArrayList names = dir.names();
    EXPECT_GE(names.size(), 201);
    EXPECT_EQ(result.out.count('\n'), names.size() - 1);
    EXPECT_TRUE(names.contains("b-200.png"));
}

// Waits until the run has a draft with something in it; false when the run never made one.
bool draftBeingWritten(const ByteNamedFolder& dir, const QByteArray& subfolder = {}) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const QByteArray& name : dir.names(subfolder)) {
            const QByteArray path = subfolder.isEmpty() ? dir.file(name) : dir.file(subfolder + '/' + name);
            if (name.endsWith(".partial") && QFile(QFile::decodeName(path)).size() > 0) return true;
        }
        QThread::msleep(5);
    }
    return false;
}

TEST(ToolSignals, ARunEndedByASignalLeavesNoDraftAndEndsByThatSignal) {
    const ByteNamedFolder dir;
    ASSERT_TRUE(dir.put("titulos.json", titles(3000)));
    ASSERT_EQ(::mkdir(dir.file("paginas").constData(), 0777), 0);
    const struct {
        QByteArrayList arguments;
        QByteArray folder;  // where the drafts are
        int signal;
    } runs[] = {
        {{"pdf", "--titles", "titulos.json", "--out", "b.pdf"}, {}, SIGINT},
        {{"pdf", "--titles", "titulos.json", "--out", "b.pdf"}, {}, SIGTERM},
        {{"pdf", "--titles", "titulos.json", "--out", "b.pdf"}, {}, SIGHUP},
        {{"png", "--titles", "titulos.json", "--out", "paginas/b.png", "--dpi", "30"}, "paginas", SIGTERM},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.arguments.join(' ').toStdString() + " " + std::to_string(run.signal));
        ToolProcess slips("slips", run.arguments, dir.path());
        ASSERT_TRUE(draftBeingWritten(dir, run.folder));
        ::kill(slips.pid(), run.signal);
        const ToolResult result = slips.finish();
        EXPECT_EQ(result.endingSignal, run.signal) << result.err.toStdString();
        EXPECT_EQ(dir.names(), (QByteArrayList{"paginas", "titulos.json"}));
        EXPECT_EQ(dir.names("paginas"), QByteArrayList{});
    }
}

}  // namespace
}  // namespace zeldu
