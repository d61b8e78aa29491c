// Runs the built stand-in host end to end: it opens (or creates) the embedded database, loads the
// built library, binds it, reports (or prints through a printing export), calls LibExit and unloads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "HostsimProcess.h"
#include "platform/oracle/OpenConnection.h"
#include "support/FullDisk.h"

namespace {

using namespace hostsimtest;
using Hostsim = HostsimFolder;

// Opens a connection of its own once the host's process has ended, so the count is what the run
// left in the database file. The table name is joined into the statement and cannot be bound, so
// callers pass fixed names. COUNT(*) gives one row even for an empty table; -1 therefore stands
// apart from 0, and a check for "nothing queued" cannot pass on a query that gave no row.
int outboxRows(const QString& database, const QString& table) {
    auto connection = zeldu::oracle::openConnection(database);
    auto count = connection->prepare(QStringLiteral("SELECT COUNT(*) FROM ZELDU.") + table);
    count->execute();
    return count->next() ? count->value(0).toInt() : -1;
}

// What the host found goes to the standard output; how its run went, to the standard error.
TEST_F(Hostsim, CreatesTheDatabaseBindsTheLibraryAndUnloadsIt) {
    // The fixture's folder is new for each test, so no database file exists yet and this run has
    // to create it. That is why the first line on the standard error must carry the note about the
    // demo data; the second run below, on the same file, must not carry it.
    const HostRun first = runHostsim({"--database", database(), "--language", "3", "--company", "2"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.err.startsWith(
        QStringLiteral("Banco de dados: %1 (criado com dados de demonstração)\n").arg(database())))
        << first.err.toStdString();
    // The checks with startsWith and endsWith also hold the order of the report: the shared
    // connection is told first, and the count of leftover session rows last, with nothing after it
    // on the standard output.
    EXPECT_TRUE(first.out.startsWith(QStringLiteral("Data_Base ligado à conexão do hospedeiro: sim\n")))
        << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("  LANGUAGE=3\n")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("  DEFAULT COMPANY=2\n")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("Idioma: 3 (inglês)")));
    EXPECT_TRUE(first.out.endsWith(QStringLiteral("Linhas *BDE* restantes em zeldu.zeldu_session: 0\n")));
    EXPECT_TRUE(first.err.endsWith(QStringLiteral("LibExit concluído.\nBiblioteca descarregada.\n")));
    EXPECT_FALSE(first.out.contains(QStringLiteral("PASSWORD"))) << "the host keeps its password to itself";

    // No language is given this time. The run must answer with 1, which shows that the 3 of the
    // first run was an option of that run and was not kept in the database file.
    const HostRun second = runHostsim({"--database", database()});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(second.out.contains(QStringLiteral("Idioma: 1 (português)")));
    // The host's own lines and nothing else: Qt's notices stay off the terminal.
    const QString library = second.err.section(u'\n', 1, 1);
    EXPECT_TRUE(library.startsWith(QStringLiteral("Biblioteca carregada: "))) << second.err.toStdString();
    // The library's path depends on the build, so its line is taken from the output itself and put
    // back into the expected text; everything else is compared to the letter. Both values go in
    // through one arg call, which replaces them in a single pass, so a percent sign in the
    // database's path is not taken for a second placeholder.
    EXPECT_EQ(second.err, QStringLiteral("Banco de dados: %1\n%2\nDBSync concluído.\nLibExit concluído.\n"
                                         "Biblioteca descarregada.\n")
                              .arg(database(), library));
}

// Holds the split that scripts rely on: help that was asked for is a result, so it goes to the
// standard output with code 0; a mistake in the arguments goes to the standard error with code 2
// and leaves the standard output empty.
TEST_F(Hostsim, AnswersHelpAndAMistakeAsUnixToolsDo) {
    for (const char* help : {"--help", "-h"}) {
        const HostRun run = runHostsim({help});
        EXPECT_EQ(run.exitCode, 0) << help;
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("Uso: hostsim"))) << run.out.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
    // The database path is valid here and only the last option is wrong. The check further down
    // that the file does not exist therefore also covers this run: the arguments are judged as a
    // whole before the database is created.
    const HostRun mistake = runHostsim({"--database", database(), "--frobnicate"});
    EXPECT_EQ(mistake.exitCode, 2);
    EXPECT_TRUE(mistake.out.isEmpty());
    EXPECT_EQ(mistake.err, QStringLiteral("hostsim: Opção desconhecida: --frobnicate\n"
                                          "Use \"hostsim --help\" para ver as opções.\n"));

    const HostRun list = runHostsim({"print", "--list"});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    // Counts line ends, so the last line has to end with one as well. The number is that of the
    // lines listed and must follow when a line is added to the list or taken from it.
    EXPECT_EQ(list.out.count(u'\n'), 38);
    EXPECT_TRUE(list.err.isEmpty());
    EXPECT_FALSE(QFile::exists(database())) << "listing opens no database";

    // A list a full disk took is a failure, not a success with nothing written.
    const HostRun full = runHostsim({"print", "--list"}, [] {
        // Runs in the child after QProcess has set up its pipes and just before the host starts,
        // so dup2 puts the device in the place of the standard output pipe. Writes to /dev/full
        // fail for want of space. The standard error keeps its pipe, which is how the message
        // still reaches the test. Code between fork and exec must keep to plain system calls such
        // as these.
        const int fd = ::open("/dev/full", O_WRONLY);
        if (fd >= 0) ::dup2(fd, STDOUT_FILENO);
    });
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err,
              QStringLiteral("hostsim: Não foi possível escrever a saída: não há mais espaço no disco\n"));
}

TEST_F(Hostsim, OpensTheFreightWindowOffScreenAndSavesItsPicture) {
    // The empty entry is the run without the flag. Both runs use the fixture's database, so the
    // second opens what the first created, while the picture folder is new each time and its
    // listing shows the pictures of one run.
    for (const char* mode : {"", "--modal"}) {
        QTemporaryDir pictures;
        QStringList arguments{"--database",   database(),      "--today", "07/03/2025",
                              "--screenshot", pictures.path(), "freight"};
        // An empty mode must be left out and not passed on: the host would receive it as one more
        // argument, an empty one.
        if (*mode) arguments << QString::fromLatin1(mode);
        const HostRun run = runHostsim(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Sem tela"))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("LibExit concluído.\nBiblioteca descarregada.")));
        // The picture is what the run made, named as the tab pictures of a romaneio are.
        EXPECT_EQ(
            run.out,
            QStringLiteral("Imagem da janela: %1/01-F_FechamentoFreteVendas.png\n").arg(pictures.path()));
        // Compares the whole listing and not just the presence of the picture, so a second or a
        // half-written file beside it fails the test too.
        EXPECT_EQ(QDir(pictures.path()).entryList(QDir::Files), QStringList{"01-F_FechamentoFreteVendas.png"})
            << mode;
    }
}

TEST_F(Hostsim, OpensARomaneiosWindowFromTheListAndPicturesEachTab) {
    for (const char* mode : {"", "--modal"}) {
        QTemporaryDir pictures;
        QStringList arguments{"--database",    database(), "--today",         "07/03/2025", "--screenshot",
                              pictures.path(), "freight",  "--open-romaneio", "1001"};
        if (*mode) arguments << QString::fromLatin1(mode);
        const HostRun run = runHostsim(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("Janela do romaneio 1001 aberta")))
            << run.out.toStdString();
        // QDir sorts by name, so the expected list is in that order and not in the order of the
        // pictures' making: the numbered windows come first, since digits sort before letters,
        // then the tabs, Cte before Lancamento. The window opened from the list takes number 02,
        // after the list's own 01.
        EXPECT_EQ(QDir(pictures.path()).entryList(QDir::Files),
                  (QStringList{"01-F_FechamentoFreteVendas.png", "02-F_FechamentoFreteVendasDetalhe.png",
                               "romaneio-1001-Cte.png", "romaneio-1001-Lancamento.png"}))
            << mode;
    }
    // Asks for a number that the list does not hold, on the database the two runs above have
    // already used. The error has to name the number asked for; of the exit code only that it is
    // not 0 is held here.
    const HostRun desconhecido = runHostsim({"--database", database(), "freight", "--open-romaneio", "9999"});
    EXPECT_NE(desconhecido.exitCode, 0);
    EXPECT_TRUE(desconhecido.err.contains(QStringLiteral("O romaneio 9999 não está na lista")))
        << desconhecido.err.toStdString();
}

TEST_F(Hostsim, FailsWithAClearMessageAndLosesNothing) {
    // The file is put in place before any run, under the name the fixture gives the database, so
    // the first case meets a file it must refuse and must not overwrite or turn into a new
    // database.
    QFile notADatabase(database());
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write("this is not a database file, keep it");
    notADatabase.close();

    // Code 2 is for arguments that are wrong as written, code 1 for those that fail once tried. So
    // "--company dois" gives 2, as it is no number, while "--company 99" gives 1: it is well
    // formed, and only the database can tell that there is no such company.
    const struct {
        QStringList arguments;
        int exitCode;
        QString message;
    } cases[] = {
        {{"--database", database()},
         1,
         "Não foi possível abrir o banco de dados " + database() +
             ": ORA-01122: o arquivo não é um banco de dados (banco '" + database() + "')\n"},
        {{"--database", folder.path()},
         1,
         "Não foi possível abrir o banco de dados " + folder.path() +
             ": ORA-12154: não foi possível abrir o banco '" + folder.path() +
             "' (não foi possível abrir o arquivo do banco: é uma pasta)\n"},
        {{"--database", folder.filePath("missing/z.db")}, 1, "A pasta do banco de dados não existe"},
        {{"--database", folder.filePath("new.db"), "--library", folder.filePath("nada.so")},
         1,
         "Não foi possível carregar a biblioteca"},
        {{"--database", folder.filePath("other.db"), "--company", "dois"}, 2, "--company"},
        {{"--database", folder.filePath("other.db"), "--language", "9"}, 2, "--language"},
        {{"--database", folder.filePath("new.db"), "--company", "99"},
         1,
         "--company: a empresa 99 não existe no banco de dados"},
        {{"--database"}, 2, "--database"},
        {{"--database", database(), "imprimir"}, 2, "Comando desconhecido"},
        {{"--database", folder.filePath("other.db"), "--screenshot", database(), "freight"},
         1,
         "Não foi possível criar a pasta das imagens"},
        {{"--database", folder.filePath("x\nLANGUAGE=3\n.db")}, 2, "caractere de controle"},
    };
    // The messages are parts of the expected text, some no more than the option's name, and are
    // looked for anywhere on the standard error. EXPECT is used throughout the loop so that one
    // wrong case does not hide the others.
    for (const auto& c : cases) {
        const HostRun run = runHostsim(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    ASSERT_TRUE(notADatabase.open(QIODevice::ReadOnly));
    EXPECT_EQ(notADatabase.readAll(), QByteArray("this is not a database file, keep it"));
    // The cases that name other.db are those that must fail before the database is created. One of
    // them ends with code 1, the picture folder that cannot be made, so that folder has to be
    // dealt with before the database is opened. The name new.db is not checked, since its company
    // case needs an open database to be refused.
    EXPECT_FALSE(QFile::exists(folder.filePath("other.db")));
    EXPECT_FALSE(QFile::exists(folder.filePath("x\nLANGUAGE=3\n.db")));
}

// A library named without a folder is the file of that name in the current folder, as every other file
// the host is given, never one the loader finds in the system's library folders; a file the loader
// refuses is told in the host's words.
TEST_F(Hostsim, ALibraryNamedWithoutAFolderIsTheFileInTheCurrentFolder) {
    ASSERT_TRUE(
        QFile::link(QStringLiteral(ZELDU_BINARY_DIR "/lib/libzeldu_ext.so"), folder.filePath("ext.so")));
    // This file exists and can be read, so the lookup succeeds and the refusal comes from the
    // loader, which finds no shared library in it. That sets the second case apart from a file
    // that is missing.
    QFile junk(folder.filePath("junk.so"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    const QByteArray here = QFile::encodeName(folder.path());
    // The change of folder takes place in the child, before the host starts; the test's own
    // current folder stays as it was. The bytes of the path are made beforehand and captured by
    // value, which leaves the child a single system call. The relative names h.db, ext.so and
    // junk.so are then looked up in the fixture's folder.
    const auto inTheFolder = [here] { (void)::chdir(here.constData()); };
    const struct {
        const char* library;
        int exitCode;
        const char* said;  // on the standard error
    } cases[] = {
        {"ext.so", 0, "Biblioteca carregada: ext.so\n"},
        {"junk.so", 1,
         "hostsim: Não foi possível carregar a biblioteca junk.so: o arquivo não é uma biblioteca "
         "compartilhada (carregador: "},
    };
    for (const auto& c : cases) {
        const HostRun run = runHostsim({"--database", "h.db", "--library", c.library}, inTheFolder);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.said))) << run.err.toStdString();
        // These are the loader's words for a name it did not find. Their absence shows that both
        // names reached a real file in the folder. The expected text of the junk case stops at
        // "(carregador: " because what follows is the loader's own wording, which this test does
        // not fix.
        EXPECT_FALSE(run.err.contains(QStringLiteral("cannot open shared object file")))
            << run.err.toStdString();
    }
}

// A picture the disk refuses fails the run, naming the picture and the reason once, as a folder that
// cannot take the pictures does; the image library says nothing of its own. The database lives in
// memory, so only the pictures meet the full disk.
TEST_F(Hostsim, APictureThatCannotBeKeptFailsTheRun) {
    // Covers a failing picture of the list window alone and of a run that has a romaneio's window
    // and its tabs to picture as well. The second would have several pictures to fail on, and
    // still has to name just one.
    const QStringList commands[] = {{"freight"}, {"freight", "--open-romaneio", "1001"}};
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        QTemporaryDir pictures;
        const HostRun run = runHostsim(
            QStringList{"--database", ":memory:", "--today", "07/03/2025", "--screenshot", pictures.path()} +
                command,
            zeldu::FullDisk::applyInChild);
        EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
        // The run's last line, after what it said of its progress, and its only one of the picture.
        const QString failure = run.err.section(u'\n', -2, -2);
        EXPECT_TRUE(failure.startsWith(
            QStringLiteral("hostsim: Não foi possível gravar o arquivo %1/").arg(pictures.path())))
            << run.err.toStdString();
        EXPECT_TRUE(failure.contains(QStringLiteral(".png: o arquivo passou do tamanho permitido")))
            << run.err.toStdString();
        // Counting the suffix over the whole standard error, and not just in the last line, shows
        // that the run stopped at the first picture it could not keep and that no earlier line had
        // already complained of it.
        EXPECT_EQ(run.err.count(QStringLiteral(".png")), 1) << run.err.toStdString();
        // Hidden files are listed too, since a temporary file whose name begins with a dot would
        // otherwise be left behind unseen.
        EXPECT_TRUE(QDir(pictures.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

// The folders given to --screenshot and --keep-pdf are made when missing, as an output file is; the
// folder they go in must exist, as an output file's must, and a run that cannot make them does
// nothing.
TEST_F(Hostsim, MakesTheFolderItIsGivenButNoFolderAboveIt) {
    // No step of the test creates this folder. It serves as the missing parent in the cases below
    // and is checked after each refusal, so a host that made the whole path at once would be
    // caught.
    const QString falta = folder.filePath(QStringLiteral("falta"));
    // A case succeeds when its message is empty and then names in made the folder to look for. A
    // refused case leaves made to its default. The names in made have no final slash, so
    // "copias//" must end up as the plain folder copias.
    const struct {
        QStringList arguments;
        const char* message;  // empty: the run succeeds
        QString made = {};
    } cases[] = {
        {{"--screenshot", folder.filePath("falta/imagens"), "freight"},
         "Não foi possível criar a pasta das imagens %1/falta/imagens: a pasta %1/falta não existe"},
        {{"freight", "--send-statements", "1007", "--keep-pdf", folder.filePath("falta/extratos")},
         "Não foi possível criar a pasta dos extratos %1/falta/extratos: a pasta %1/falta não existe"},
        {{"--screenshot", database(), "freight"},
         "Não foi possível criar a pasta das imagens %1/zeldu.db: já existe um arquivo com esse nome"},
        {{"--screenshot", folder.filePath("falta/imagens/"), "freight"},
         "Não foi possível criar a pasta das imagens %1/falta/imagens/: a pasta %1/falta não existe"},
        {{"--screenshot", database() + u'/', "freight"},
         "Não foi possível criar a pasta das imagens %1/zeldu.db/: já existe um arquivo com esse nome"},
        {{"--screenshot", folder.filePath("imagens"), "freight"}, "", folder.filePath("imagens")},
        {{"freight", "--send-statements", "1007", "--keep-pdf", folder.filePath("extratos")},
         "",
         folder.filePath("extratos")},
        // A final slash names the folder itself.
        {{"--screenshot", folder.filePath("novas/"), "freight"}, "", folder.filePath("novas")},
        {{"freight", "--send-statements", "1007", "--keep-pdf", folder.filePath("copias//")},
         "",
         folder.filePath("copias")},
    };
    // Creates the database file first. Two of the cases give its path as the picture folder and
    // expect to hear that a file has that name, and the outbox count after each refusal needs
    // tables to read.
    ASSERT_EQ(runHostsim({"--database", database()}).exitCode, 0);
    for (const auto& c : cases) {
        const HostRun run =
            runHostsim(QStringList{"--database", database(), "--today", "07/03/2025"} + c.arguments);
        if (!*c.message) {
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_TRUE(QFileInfo(c.made).isDir()) << c.made.toStdString();
            // A folder that exists but is empty would mean that the run made it and then kept its
            // pictures or statements elsewhere, so something has to be in it.
            EXPECT_FALSE(QDir(c.made).isEmpty()) << c.made.toStdString();
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << c.arguments.join(u' ').toStdString();
        // The whole standard error is compared, and the usual first line about the database is not
        // in it: the folder is refused before the host reports opening anything. One arg call
        // fills each %1 of the message, so the folder's path appears twice where the text names
        // both the folder and its missing parent.
        EXPECT_EQ(run.err,
                  QStringLiteral("hostsim: ") + QString::fromUtf8(c.message).arg(folder.path()) + u'\n');
        EXPECT_FALSE(QFile::exists(falta));
        // Holds because the refused cases stand before those that send. The first successful
        // --send-statements leaves a message in this same database, so a refused case added after
        // it would find a count above 0 and fail here.
        EXPECT_EQ(outboxRows(database(), QStringLiteral("NOTIFICACAO")), 0) << "nothing was sent";
    }
}

// A report never takes the place of a file the run reads: the stand-alone window's fields, the
// database, also through a link.
TEST_F(Hostsim, AReportMayNotReplaceWhatTheRunReads) {
    // The run is given a copy of the typed fields. Were the host to write its report over them,
    // the copy would be lost and not the fixture that other tests read.
    const QString fields = folder.filePath(QStringLiteral("campos.txt"));
    const QString typed = QStringLiteral(ZELDU_TEST_FIXTURES "/printing/janela_avulsa.txt");
    ASSERT_TRUE(QFile::copy(typed, fields));
    const QString databaseNamedLikeAReport = folder.filePath(QStringLiteral("banco.pdf"));
    ASSERT_TRUE(QFile::link(fields, folder.filePath(QStringLiteral("ligacao.txt"))));
    // The second case reaches the fields through a link, so comparing the two paths as text would
    // not be enough to notice the clash. In the third the database bears a name ending in .pdf,
    // which is a fit name for a report, so the refusal has to come from the file being the
    // database.
    const struct {
        QString database;
        QString output;
    } cases[] = {
        {database(), fields},
        {database(), folder.filePath(QStringLiteral("ligacao.txt"))},
        {databaseNamedLikeAReport, databaseNamedLikeAReport},
    };
    for (const auto& c : cases) {
        const HostRun run = runHostsim({"--database", c.database, "print",
                                        "ex_impressao_certificado_sanitario_avulso_tolvane", "--fields",
                                        fields, "--output", c.output});
        EXPECT_EQ(run.exitCode, 1) << c.output.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("é um dos arquivos que esta execução lê")))
            << run.err.toStdString();
    }
    QFile kept(fields);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    QFile original(typed);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Compares the bytes with the fixture after all the cases, the one through the link included,
    // since writing through the link would have changed this same file.
    EXPECT_EQ(kept.readAll(), original.readAll());
    EXPECT_NO_THROW(zeldu::oracle::openConnection(databaseNamedLikeAReport)) << "still a database";
}

const char* const kQuenrat = "ex_impressao_certificado_sanitario_quenrat";

// The document stamps of order 101's lots (3011 to 3013) and of one lot of another order, "id:type:number".
QStringList loteStamps(const QString& database) {
    // A column that is NULL turns into an empty text, so a lot without a stamp reads "3012::" and
    // one stamped by certificate 4711 reads "3011:C:4711". The ORDER BY fixes the order of the
    // list, which lets callers compare it as a whole. Lot 3021 belongs to another order and shows
    // whether a print stamped more than it should.
    auto connection = zeldu::oracle::openConnection(database);
    auto lots = connection->prepare(
        QStringLiteral("SELECT ID_LOTE_ENTRADA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO FROM ZELDU_PCP.LOTE_ENTRADA"
                       " WHERE ID_LOTE_ENTRADA IN (3011, 3012, 3013, 3021) ORDER BY ID_LOTE_ENTRADA"));
    lots->execute();
    QStringList stamps;
    while (lots->next()) {
        stamps << QStringLiteral("%1:%2:%3")
                      .arg(lots->value(0).toString(), lots->value(1).toString(), lots->value(2).toString());
    }
    return stamps;
}

// Order 101 of the demo data: two edible products, its own consignee, lots 3011 and 3013 from the
// company's plant and 3012 bought from another plant.
TEST_F(Hostsim, PrintsADemoOrderThroughAQuenratExportToATextDump) {
    // The ending of the output's name chooses the form of the report: .txt gives the text dump
    // read here, .pdf the PDF of the tests below. The number goes in as 4711 so that the stamps
    // can be traced back to this run.
    const QString output = folder.filePath(QStringLiteral("certificado.txt"));
    const HostRun run = runHostsim({"--database", database(), "print", kQuenrat, "--orders", "101",
                                    "--output", output, "--number", "4711"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Páginas impressas: 1\n"))) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("LibExit concluído.\nBiblioteca descarregada.")));

    const QString dump = readText(output);
    // Each entry is searched as a whole, position and text together, so a text that moved on the
    // form fails even if its words are right. The quantity keeps its six leading blanks, which
    // fill its nine characters up to fifteen; losing them would mean that the column no longer
    // lines up.
    for (const char* placement : {
             R"(p1 L16 C8 F64 "CARNE BOVINA CONGELADA - TRASEIRO")",
             R"(p1 L16 C80 F64 "      2.400,500")",
             R"(p1 L17 C8 F64 "CARNE BOVINA CONGELADA - DIANTEIRO")",
             R"(p1 L39 C106 F64 "SUPERMERCADO BOA COMPRA LTDA")",
             R"(p1 L43 C106 F64 "SAO PAULO - SP")",
         }) {
        EXPECT_TRUE(dump.contains(QString::fromUtf8(placement))) << placement << "\n" << dump.toStdString();
    }
    EXPECT_FALSE(dump.contains(QStringLiteral("=== page 2"))) << "one order of two items fits one form";
    EXPECT_TRUE(QDir(folder.path()).entryList({".hostsim-*"}, QDir::Hidden | QDir::Files).isEmpty());

    // The window's document choice and number reach the lot stamp, committed in the host's session:
    // only the lots of the company's own plant are stamped.
    EXPECT_EQ(loteStamps(database()), QStringList({"3011:C:4711", "3012::", "3013:C:4711", "3021::"}));
}

// Without --document the window shows the export's own document, so a guide stamps its lots "G" and a
// certificate "C"; the other document is a wrong argument, refused before anything is stamped.
TEST_F(Hostsim, EachExportStampsItsLotsWithItsOwnDocument) {
    // The first case is refused, yet the lots are read after it as well. Creating the database
    // here gives that reading its demo lots, all still without a stamp.
    ASSERT_EQ(runHostsim({"--database", database()}).exitCode, 0);
    const QString output = folder.filePath(QStringLiteral("impresso.txt"));
    // The cases share one database and build on each other, so their order matters. Guide 77
    // stamps G:77, certificate 78 then replaces it with C:78, and the refused 79 must leave C:78
    // standing. The refused 76 comes first and must leave the lots blank.
    const struct {
        QStringList print;
        int exitCode;
        QStringList stamps;
    } cases[] = {
        {{"ex_impressao_guia_transito_quenrat", "--document", "certificate", "--number", "76"},
         2,
         {"3011::", "3012::", "3013::", "3021::"}},
        {{"ex_impressao_guia_transito_quenrat", "--number", "77"},
         0,
         {"3011:G:77", "3012::", "3013:G:77", "3021::"}},
        {{kQuenrat, "--number", "78"}, 0, {"3011:C:78", "3012::", "3013:C:78", "3021::"}},
        {{kQuenrat, "--document", "guide", "--number", "79"},
         2,
         {"3011:C:78", "3012::", "3013:C:78", "3021::"}},
    };
    for (const auto& c : cases) {
        const HostRun run = runHostsim(QStringList{"--database", database(), "print"} + c.print +
                                       QStringList{"--orders", "101", "--output", output});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.print.join(u' ').toStdString() << run.err.toStdString();
        if (c.exitCode == 2) {
            EXPECT_TRUE(run.err.contains(QStringLiteral("--document"))) << run.err.toStdString();
        }
        EXPECT_EQ(loteStamps(database()), c.stamps) << c.print.join(u' ').toStdString();
    }
}

TEST_F(Hostsim, PrintsToAPdfWhoseTextCanBeFound) {
    const QString output = folder.filePath(QStringLiteral("certificado.pdf"));
    const HostRun run =
        runHostsim({"--database", database(), "print", kQuenrat, "--orders", "101", "--output", output});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // readText takes the bytes for UTF-8, which does not suit the binary parts of a PDF. Only the
    // opening mark is compared, and that is plain ASCII, so it comes through unchanged.
    EXPECT_TRUE(readText(output).startsWith(QStringLiteral("%PDF-")));

    QProcess pdftotext;
    // The final "-" sends the text to the standard output. The tool has to be on the machine's
    // path: if it cannot start, waitForFinished returns false and the test stops there. Finding
    // the words shows that the PDF holds real text and not just drawn shapes.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), output, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("CARNE BOVINA CONGELADA - TRASEIRO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"))) << text.toStdString();
}

// Every certificate layout prints the demo orders to a text dump and to a PDF, on the report
// component its form is printed on.
TEST_F(Hostsim, PrintsTheDemoOrdersThroughEveryCertificateLayout) {
    // Not every placement is pinned as tightly as the others. One that does not begin with "p1"
    // may stand on any page and line, and one with no closing quote, such as the one that ends in
    // "20, fixes only how the text begins and leaves the rest open.
    const struct {
        const char* exportName;
        const char* component;
        const char* placement;  // one text of the print, where its form places it
    } layouts[] = {
        {"ex_impressao_certificado_sanitario_quenrat_parvose", "RDprint1",
         R"(p1 L17 C8 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {"ex_ImpressaoCertificadoSanitarioQuenratBrunzo", "RDprint1",
         R"(p1 L16 C8 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {"ex_impressao_certificado_sanitario_quenrat_lumbrec", "RDprint1",
         R"(p1 L20 C8 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {"ex_impressao_certificado_sanitario_hollam", "RDprint1",
         R"(p1 L18 C12 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {"ex_impressao_certificado_sanitario_fenwic", "RDprint1",
         R"(p1 L40 C106 F64 "FRIGORIFICO FENWIC LTDA")"},
        {"ex_impressao_certificado_sanitario_mirrasco", "RDprint2",
         R"(p1 L11 C9 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {"ex_impressao_certificado_sanitario_mirrasconorte", "RDprint2",
         R"(C9 F64 "FIGADO BOVINO CONGELADO")"},
        {"ex_impressao_certificado_sanitario_tolvane", "RDprint2", R"(p1 L13 C9 F64 "*****)"},
        {"ex_impressao_certificado_sanitario_glumark", "RDprint1",
         R"(p1 L14 C5 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {"ex_impressao_certificado_sanitario_wennoc", "RDprint1",
         R"(p1 L12 C7 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {"ex_impressao_certificado_sanitario_peldoro", "RDprint1",
         R"(C4 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {"ex_impressao_certificado_sanitario_corvisa", "RDprint1", R"(p1 L51 C152 F16 "20)"},
        {"ex_impressao_certificado_sanitario_doravin", "RDprint1",
         R"(p1 L15 C6 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {"ex_impressao_certificado_sanitario_doravin_kelvo", "RDprint2",
         R"(p1 L15 C4 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {"ex_impressao_certificado_sanitario_kestulo", "RDprint1", R"(p1 L27 C17 F0 "KESTULO - SIF 1234")"},
        {"ex_impressao_certificado_sanitario_pendralo", "RDprint1",
         R"(p1 L12 C20 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
    };
    for (const auto& layout : layouts) {
        const QString name = QString::fromUtf8(layout.exportName);
        const QString text = folder.filePath(name + QStringLiteral(".txt"));
        // The three orders go into one print, and each layout prints twice on the same database,
        // first to text and then to PDF. Lots that an earlier layout has already dealt with must
        // therefore not stop a later one.
        const HostRun run = runHostsim(
            {"--database", database(), "print", name, "--orders", "101,102,103", "--output", text});
        // A print that fails ends the test here, as there would be no report to read. A wrong
        // component or placement is only noted, so the remaining layouts are still tried.
        ASSERT_EQ(run.exitCode, 0) << name.toStdString() << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(layout.component))) << run.out.toStdString();
        EXPECT_TRUE(readText(text).contains(QString::fromUtf8(layout.placement)))
            << readText(text).toStdString();

        const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
        const HostRun toPdf =
            runHostsim({"--database", database(), "print", name, "--orders", "101,102,103", "--output", pdf});
        ASSERT_EQ(toPdf.exitCode, 0) << name.toStdString() << "\n" << toPdf.err.toStdString();
        EXPECT_TRUE(readText(pdf).startsWith(QStringLiteral("%PDF-"))) << name.toStdString();
    }
}

// Read in place by the tests that only print from it. The test that offers the fields file as the
// report's output works on a copy of it.
const QString kJanelaAvulsa = QStringLiteral(ZELDU_TEST_FIXTURES "/printing/janela_avulsa.txt");

// The transit guides print the same way: a guide of the certificate window from the demo orders (a
// two-paper guide on the paper the host chooses), and the stand-alone guide and certificate from the
// stand-alone window's grid (the demo's three products), the company's city and the fields the
// operator typed, to text and to PDF.
TEST_F(Hostsim, PrintsTransitGuidesAndTheStandaloneCertificateFromBothWindows) {
    const auto guia = [](const char* exportacao) {
        return QStringList{"print", exportacao, "--orders", "101", "--document", "guide"};
    };
    // The defaults fit a guide that makes one report of one page. Lasmera overrides both: it
    // prints on two components, so the text looked for is in the second file, guia-RDprint2, and
    // the pages of the two reports add up to 2.
    const struct {
        QStringList print;
        const char* placement;         // in the text dump; its text in the PDF
        const char* arquivo = "guia";  // the file of the report that holds it
        int paginas = 1;
    } cases[] = {
        {guia("ex_impressao_guia_transito_quenrat"), R"(p1 L17 C8 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {guia("ex_impressao_guia_transito_quenrat_parvose"),
         R"(p1 L17 C8 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {guia("ex_ImpressaoGuiaTransitoQuenratBrunzo"),
         R"(p1 L16 C8 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {guia("ex_impressao_guia_transito_tesquin"), R"(p1 L17 C1 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {{"print", "ex_impressao_guia_transito_avulso_tolvane", "--document", "guide"},
         R"(p1 L14 C5 F64 "CARNE BOVINA CONGELADA - DIANTEIRO")"},
        {{"print", "ex_ImpressaoGuiaTransitoPeldoro", "--orders", "101", "--document", "guide"},
         R"(p1 L15 C5 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {{"print", "ex_impressao_guia_transito_corvisa", "--orders", "101", "--document", "guide"},
         R"(p1 L15 C7 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {{"print", "ex_impressao_guia_transito_sentrim_vintarro", "--orders", "101", "--document", "guide"},
         R"(p1 L11 C2 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        // The classic guides print on RDprint2; Lasmera puts the company's city on RDprint1 too.
        {guia("ex_impressao_guia_transito_mirrasco"), R"(p1 L12 C5 F64 "TRASEIRO BOVINO CONGELADO")"},
        {guia("ex_impressao_guia_transito_mirrasconorte"),
         R"(p1 L11 C9 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {guia("ex_impressao_guia_transito_tolvanetolvane"), R"(p1 L12 C5 F64 "TRASEIRO BOVINO CONGELADO")"},
        {guia("ex_impressao_guia_transito_vostrel"), R"(p1 L19 C4 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {guia("ex_impressao_guia_transito_lasmera"), R"(p1 L14 C6 F64 "CARNE BOVINA CONGELADA - TRASEIRO")",
         "guia-RDprint2", 2},
        {guia("ex_impressao_guia_transito_doravin"), R"(p1 L15 C6 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {guia("ex_impressao_guia_transito_doravin_kelvo"),
         R"(p1 L15 C4 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {{"print", "ex_ImpressaoGuiaTransitoSentrim", "--orders", "101", "--document", "guide"},
         R"(p1 L11 C10 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {{"print", "ex_impressao_guia_transito_pendralo", "--orders", "101", "--document", "guide"},
         R"(p1 L13 C10 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {{"print", "ex_impressao_guia_transito_brunzo", "--orders", "101", "--document", "guide"},
         R"(p1 L15 C7 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {{"print", "ex_impressao_guia_transito_glumark", "--orders", "101", "--document", "guide"},
         R"(p1 L15 C8 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {{"print", "ex_impressao_guia_transito_glumark", "--orders", "101", "--document", "guide",
          "--second-paper"},
         R"(p1 L16 C8 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {{"print", "ex_impressao_guia_transito_wennoc", "--orders", "101", "--document", "guide"},
         R"(p1 L12 C13 F64 "CARNE BOVINA CONGELADA - TRASEIRO")"},
        {{"print", "ex_impressao_certificado_sanitario_avulso_tolvane", "--fields", kJanelaAvulsa},
         R"(p1 L27 C86 F64 "SUPERMERCADO BOA COMPRA LTDA")"},
        {{"print", "ex_impressao_certificado_sanitario_avulso_tolvane", "--fields", kJanelaAvulsa},
         R"(p1 L15 C9 F64 "MANTER CONGELADO A -18 GRAUS DURANTE TODO O TRANSPORTE.)"},
    };
    for (const auto& c : cases) {
        for (const char* suffix : {"txt", "pdf"}) {
            // This is the name given to the host, and the next one is the file where the text is
            // expected. They differ for Lasmera alone: guia.txt is asked for and guia-RDprint2.txt
            // is read. The cases reuse these names, so a report has to be able to replace an
            // earlier one.
            const QString saida = folder.filePath(QStringLiteral("guia.") + QLatin1String(suffix));
            const QString output =
                folder.filePath(QLatin1String(c.arquivo) + QStringLiteral(".") + QLatin1String(suffix));
            const HostRun run =
                runHostsim(QStringList{"--database", database()} + c.print + QStringList{"--output", saida});
            ASSERT_EQ(run.exitCode, 0) << c.print.join(u' ').toStdString() << run.err.toStdString();
            EXPECT_TRUE(run.out.contains(QStringLiteral("Páginas impressas: %1\n").arg(c.paginas)))
                << run.out.toStdString();
            if (QLatin1String(suffix) == QLatin1String("txt")) {
                EXPECT_TRUE(readText(output).contains(QString::fromUtf8(c.placement)))
                    << readText(output).toStdString();
                // The host types the copies as an operator does: no edit prints its own name.
                EXPECT_FALSE(readText(output).contains(QStringLiteral("edVias")));
                continue;
            }
            EXPECT_TRUE(readText(output).startsWith(QStringLiteral("%PDF-")));
            QProcess pdftotext;
            pdftotext.start(QStringLiteral("pdftotext"),
                            {QStringLiteral("-layout"), output, QStringLiteral("-")});
            ASSERT_TRUE(pdftotext.waitForFinished(30000));
            const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
            // Positions exist only in the text dump, so for the PDF just the part between the
            // quotes is looked for: the entry with "CARNE BOVINA CONGELADA - DIANTEIRO" in it is
            // searched as those words alone.
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.placement).section(u'"', 1, 1)))
                << text.toStdString();
        }
    }
    // The stand-alone guide has no orders: a wrong argument, named as the guide it is.
    const HostRun withOrders =
        runHostsim({"--database", database(), "print", "ex_impressao_guia_transito_avulso_tolvane",
                    "--orders", "101", "--output", folder.filePath(QStringLiteral("g.txt"))});
    // Code 2, as with other wrong arguments: the order itself exists in the demo data, and it is
    // the combination with this export that is refused.
    EXPECT_EQ(withOrders.exitCode, 2);
    EXPECT_TRUE(
        withOrders.err.contains(QStringLiteral("imprime a guia de trânsito avulsa, que não tem pedidos")))
        << withOrders.err.toStdString();
}

// A print that cannot run or that raised says why, ends with an error and leaves the output file
// as it was (here: an earlier report that must survive).
TEST_F(Hostsim, RefusedOrFailedPrintsWriteNothing) {
    const QString output = folder.filePath(QStringLiteral("anterior.txt"));
    const QString kCamposRuins = folder.filePath(QStringLiteral("campos.txt"));
    QFile badFields(kCamposRuins);
    ASSERT_TRUE(badFields.open(QIODevice::WriteOnly));
    // The first field is one the window has and the second is not. The message must name Edit99,
    // so a good line before a bad one does not let the file through.
    badFields.write("Edit2=CLIENTE\nEdit99=?\n");
    badFields.close();
    QFile earlier(output);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier report");
    earlier.close();

    // The cases fail at different depths: some on the arguments alone, some on a fields file, and
    // order 104 only once the print is under way and finds no products. The same output path is
    // given to each of them, so the earlier report is put at risk every time.
    const struct {
        QStringList print;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"print", "ex_impressao_certificado_sanitario_inexistente", "--orders", "101"},
         2,
         "não é uma exportação de impressão"},
        {{"print", "DBSync", "--orders", "101"}, 2, "DBSync não é uma exportação de impressão"},
        {{"print", "ex_impressao_certificado_sanitario_avulso_tolvane", "--fields", "/nenhum/campos.txt"},
         1,
         "Não foi possível ler o arquivo de campos"},
        {{"print", "ex_impressao_certificado_sanitario_avulso_tolvane", "--fields", kCamposRuins},
         1,
         "não tem o campo Edit99"},
        {{"print", "ex_impressao_certificado_sanitario_avulso_tolvane", "--second-paper"},
         2,
         "--second-paper"},
        {{"print", kQuenrat, "--orders", "101", "--second-paper"}, 2, "num só formulário"},
        {{"print", kQuenrat, "--orders", "101", "--fields", kJanelaAvulsa},
         1,
         "A janela de certificado não tem o campo Edit8"},
        {{"print", kQuenrat, "--orders", "101,999"}, 1, "Pedido desconhecido: 999"},
        {{"print", kQuenrat, "--orders", "104"}, 1, "interrompida: Não há produtos para imprimir!"},
        {{"print", kQuenrat}, 2, "--orders"},
        {{"print", kQuenrat, "--orders", "101", "--document", "romaneio"}, 2, "--document"},
    };
    for (const auto& c : cases) {
        const HostRun run =
            runHostsim(QStringList{"--database", database()} + c.print + QStringList{"--output", output});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.print.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_EQ(readText(output), QStringLiteral("earlier report")) << c.print.join(u' ').toStdString();
    }
    // Lists hidden files too, so a temporary report left by any of the failed prints would show.
    // It has to stand before the folders further down are made. The database is there because some
    // of the cases got far enough to create it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"anterior.txt", "campos.txt", "zeldu.db"}));

    // An output that could not be kept is found out before the print stamps any lot.
    const HostRun nowhere = runHostsim({"--database", database(), "print", kQuenrat, "--orders", "101",
                                        "--output", folder.filePath(QStringLiteral("falta/c.txt"))});
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_TRUE(nowhere.err.contains(QStringLiteral("A pasta do arquivo de saída não existe")))
        << nowhere.err.toStdString();
    // So is an output that is a folder, for the first report or the second one beside it.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("saida.pdf")));
    // The name guia.pdf itself is free, but a second report beside it would be called
    // guia-RDprint2.pdf, and that is now a folder. The host has to check this name before printing
    // as well, even for an export that ends up with one report.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("guia-RDprint2.pdf")));
    for (const char* name : {"saida.pdf", "guia.pdf"}) {
        const HostRun folderOutput =
            runHostsim({"--database", database(), "print", kQuenrat, "--orders", "101", "--output",
                        folder.filePath(QString::fromUtf8(name))});
        EXPECT_EQ(folderOutput.exitCode, 1) << name;
        EXPECT_TRUE(folderOutput.err.contains(QStringLiteral("Nada foi impresso.")))
            << folderOutput.err.toStdString();
        EXPECT_TRUE(folderOutput.err.contains(QStringLiteral("é uma pasta")))
            << folderOutput.err.toStdString();
    }
    // One count after all the runs covers every refusal above. The demo lots start without a
    // document type, so any stamp at all, from whichever run, would make it more than 0.
    auto connection = zeldu::oracle::openConnection(database());
    auto stamped = connection->prepare(
        QStringLiteral("SELECT COUNT(*) FROM ZELDU_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL"));
    stamped->execute();
    ASSERT_TRUE(stamped->next());
    EXPECT_EQ(stamped->value(0).toInt(), 0);
}

// A save that fails only after the print (a full disk) is an error that says the lots were stamped,
// and leaves no partial report. The database lives in memory here, so only the report meets the
// full disk.
TEST_F(Hostsim, AReportThatCannotBeSavedAfterThePrintSaysTheLotsWereStamped) {
    const QString output = folder.filePath(QStringLiteral("certificado.pdf"));
    const HostRun run =
        runHostsim({"--database", ":memory:", "print", kQuenrat, "--orders", "101", "--output", output},
                   zeldu::FullDisk::applyInChild);
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    // The database is gone with the process, so the stamping cannot be read back from it here.
    // What can be held is what the operator is told: the file that failed, and the orders whose
    // lots are already stamped and committed.
    EXPECT_TRUE(run.err.contains(QStringLiteral("Não foi possível gravar o arquivo %1").arg(output)))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral(
        "os lotes de produção dos pedidos 101 já foram carimbados e gravados no banco de dados")))
        << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("Páginas impressas")));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Romaneio 1007 of the demo data is closed; its carrier is 101. The statement is sent through both
// windows, kept before the send deletes it, and its message stays in the outbox with the PDF attached.
TEST_F(Hostsim, SendsTheStatementOfAClosedRomaneioAndKeepsItsPdf) {
    for (const char* mode : {"", "--modal"}) {
        SCOPED_TRACE(mode);
        // Each mode gets a database and a folder of its own, envio.db and envio--modal.db for
        // instance, so the outbox starts empty both times and must hold exactly one message after
        // each run.
        const QString base = folder.filePath(QStringLiteral("envio%1.db").arg(QString::fromLatin1(mode)));
        const QString kept = folder.filePath(QStringLiteral("extratos%1").arg(QString::fromLatin1(mode)));
        QStringList arguments{"--database", base, "freight", "--send-statements", "1007", "--keep-pdf", kept};
        if (*mode) arguments << QString::fromLatin1(mode);
        const HostRun run = runHostsim(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString() << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("E-mail(s) enviado(s) com sucesso!")))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("Mensagens na caixa de saída: 1")))
            << run.out.toStdString();

        // The number in the file's name is that of the carrier, 101, and not that of the romaneio,
        // 1007; the romaneio is looked for inside the text instead.
        const QString pdf = QDir(kept).filePath(QStringLiteral("FECHAMENTO_FRETE_101.PDF"));
        EXPECT_EQ(QDir(kept).entryList(QDir::Files), QStringList{"FECHAMENTO_FRETE_101.PDF"});
        EXPECT_TRUE(readText(pdf).startsWith(QStringLiteral("%PDF-")));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(pdftotext.waitForFinished(30000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // Case is ignored for the carrier's name, so the statement may set it in capitals. The
        // subject of the message, checked below, has to match it letter for letter.
        EXPECT_TRUE(text.contains(QStringLiteral("Transportes Rápido Cerrado Ltda"), Qt::CaseInsensitive))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("1007"))) << text.toStdString();

        auto connection = zeldu::oracle::openConnection(base);
        auto messages =
            connection->prepare(QStringLiteral("SELECT n.ASSUNTO, a.NOME_ARQUIVO, LENGTH(a.ANEXO) FROM "
                                               "ZELDU.NOTIFICACAO n, ZELDU.NOTIFICACAO_ANEXO a "
                                               "WHERE a.ID_NOTIFICACAO = n.ID_NOTIFICACAO"));
        messages->execute();
        ASSERT_TRUE(messages->next());
        EXPECT_TRUE(messages->value(0).toString().contains(QStringLiteral("Transportes Rápido Cerrado Ltda")))
            << messages->value(0).toString().toStdString();
        EXPECT_EQ(messages->value(1).toString(), QStringLiteral("FECHAMENTO_FRETE_101.PDF"));
        // The length of the stored attachment is compared with the size of the kept file, so a cut
        // or an empty attachment fails even though its name is right.
        EXPECT_EQ(messages->value(2).toInt64(), QFileInfo(pdf).size());
        EXPECT_FALSE(messages->next());
        // The join above only returns messages that have an attachment. Counting the message table
        // by itself also catches an extra message that was queued without one.
        EXPECT_EQ(outboxRows(base, QStringLiteral("NOTIFICACAO")), 1);
    }
}

// 1001 is pending and 9999 does not exist: the run fails, saying which, and nothing is queued or kept.
TEST_F(Hostsim, SendingAPendingOrUnknownRomaneioFailsAndQueuesNothing) {
    // In two of the lists 1007 could be sent by itself. It must stay unsent all the same, as one
    // bad number refuses the whole list. The database is shared by the runs, so a message queued
    // by any of them would still be there for the later checks.
    for (const char* romaneios : {"1007,1001", "9999", "1007,9999"}) {
        const QString kept = folder.filePath(QStringLiteral("extratos"));
        const HostRun run = runHostsim({"--database", database(), "freight", "--send-statements",
                                        QString::fromLatin1(romaneios), "--keep-pdf", kept});
        EXPECT_EQ(run.exitCode, 1) << romaneios;
        // The number at fault is the last of each list, and field -1 picks it: 1001 from
        // "1007,1001", and 9999 from both of the others, where "9999" has no comma and is its own
        // last field.
        const QString wrong = QString::fromLatin1(romaneios).section(u',', -1);
        EXPECT_TRUE(
            run.err.contains(QStringLiteral("O romaneio %1 não existe ou não está fechado").arg(wrong)))
            << run.err.toStdString();
        EXPECT_EQ(outboxRows(database(), QStringLiteral("NOTIFICACAO")), 0) << romaneios;
        EXPECT_EQ(outboxRows(database(), QStringLiteral("NOTIFICACAO_ANEXO")), 0) << romaneios;
        // A folder that does not exist lists as empty, so this holds whether or not the host made
        // the folder before it refused the list.
        EXPECT_TRUE(QDir(kept).entryList(QDir::Files).isEmpty()) << romaneios;
    }
    // "abc" is no number, so this is a mistake in the arguments and ends with code 2, unlike the
    // well-formed but unfit numbers above, which end with 1.
    const HostRun refused =
        runHostsim({"--database", database(), "freight", "--send-statements", "1007,abc"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--send-statements"))) << refused.err.toStdString();
}

// A second send says what it queued itself and what the outbox holds now, both messages awaiting
// the outside sender.
TEST_F(Hostsim, ASendSaysWhatItQueuedAndWhatTheOutboxHolds) {
    // The fixture's database is kept between the two runs. The count of this send stays at 1,
    // while the outbox grows: the second run must say "2 (2 a enviar)". The single arg call fills
    // both places with the run's number.
    for (int envio = 1; envio <= 2; ++envio) {
        const HostRun run = runHostsim({"--database", database(), "freight", "--send-statements", "1007"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString() << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("Mensagens postas por este envio: 1\n")))
            << run.out.toStdString();
        EXPECT_TRUE(
            run.out.contains(QStringLiteral("Mensagens na caixa de saída: %1 (%1 a enviar)\n").arg(envio)))
            << run.out.toStdString();
    }
}

// A send the database refuses ends the run with the error window's text and its technical details,
// the database's own text among them.
TEST_F(Hostsim, ARefusedSendShowsTheDatabasesOwnText) {
    {
        // The first run is only there to create the database with its demo data. The connection is
        // then closed at the end of this block, before the next host opens the same file.
        const HostRun criacao = runHostsim({"--database", database()});
        ASSERT_EQ(criacao.exitCode, 0) << criacao.err.toStdString();
        auto connection = zeldu::oracle::openConnection(database());
        // Without its sequence the outbox can give a new message no number, so the send fails
        // inside the database, after the arguments and the romaneio have been accepted.
        connection->prepare(QStringLiteral("DROP SEQUENCE ZELDU.SQ_NOTIFICACAO"))->execute();
    }
    const HostRun run = runHostsim({"--database", database(), "freight", "--send-statements", "1007"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("ORA-02289: a sequência não existe (ZELDU.SQ_NOTIFICACAO)")))
        << run.err.toStdString();
    // Even a failed send ends with its count, and the count must be 0: the message that the
    // database refused is not reported as queued.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Mensagens postas por este envio: 0\n")))
        << run.out.toStdString();
}

// A send killed half-way leaves its folder with its statements in the temporary folder; the next send
// removes it, and leaves the folder of a send that is still running.
TEST_F(Hostsim, ASendRemovesWhatAKilledSendLeftInTheTemporaryFolder) {
    QTemporaryDir temporaria;
    QProcess morto;
    // A command that ends at once provides a process number that was real and is no longer
    // running, which is what the folder of a killed send carries in its name.
    morto.start(QStringLiteral("true"), {});
    ASSERT_TRUE(morto.waitForStarted());
    // The number has to be read before waiting for the end, as QProcess gives 0 once the process
    // has finished. The wait that follows also collects the ended child, so its number does not
    // linger as that of a process still known to the system.
    const qint64 encerrado = morto.processId();
    morto.waitForFinished();
    const QString deixada = QStringLiteral("zeldu-fechamento-frete-%1-Ab12Cd").arg(encerrado);
    // Uses the number of the test itself, which is alive for as long as the host runs. Both
    // folders have the same form and the same kind of content, so the process number is what
    // decides which of them may go.
    const QString emCurso =
        QStringLiteral("zeldu-fechamento-frete-%1-Ef34Gh").arg(QCoreApplication::applicationPid());
    for (const QString& pasta : {deixada, emCurso}) {
        ASSERT_TRUE(QDir(temporaria.path()).mkpath(pasta));
        QFile extrato(QDir(temporaria.path()).filePath(pasta + QStringLiteral("/FECHAMENTO_FRETE_101.PDF")));
        ASSERT_TRUE(extrato.open(QIODevice::WriteOnly));
        extrato.write("%PDF-");
    }
    const QByteArray antes = qgetenv("TMPDIR");
    // Must come before the run, as runHostsim copies the environment of this process when it is
    // called. The host then works in a folder of this test's own, where folders from other sends
    // on the machine cannot disturb the listing.
    qputenv("TMPDIR", temporaria.path().toUtf8());
    const HostRun run = runHostsim({"--database", database(), "freight", "--send-statements", "1007"});
    qputenv("TMPDIR", antes);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString() << run.out.toStdString();
    // The pattern also matches the folder that this send makes for itself, so the single name left
    // shows two things: the dead send's folder was removed, and the host cleaned up its own.
    EXPECT_EQ(QDir(temporaria.path()).entryList({QStringLiteral("zeldu-*")}, QDir::Dirs),
              QStringList{emCurso});
}

}  // namespace
