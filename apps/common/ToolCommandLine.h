#pragma once
// What every command-line tool of the project answers the same way. --help and -h print the usage on
// the standard output and exit 0. An argument the tool does not take names itself on the standard
// error with one line pointing to --help (the usage is long; repeating it would bury the error) and
// exits 2. Work that fails prints its message on the standard error and exits 1. Data goes to the
// standard output, messages to the standard error.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

#include "platform/core/Exception.h"

namespace zeldu::tools {

// An argument the user got wrong; the message names it.
class UsageError : public Exception {
  public:
    using Exception::Exception;
};

[[noreturn]] void usageError(const QString& message);

// The command line cut where "--" ends the options: the arguments before it, and the operands after it,
// which are operands whatever they start with ("cnab read 341 --layout 400 -- -r.ret"). The "--" is in
// neither.
struct ArgumentsAndOperands {
    QStringList arguments;
    QStringList operands;
};
ArgumentsAndOperands splitAtEndOfOptions(const QStringList& arguments);

// Whether the arguments ask for help: --help or -h anywhere before a "--".
bool asksForHelp(const QStringList& arguments);

// "NAME: message" and the line pointing to --help, on `err`.
void reportUsageError(const QString& name, const QString& message, QTextStream& err);

// "Não foi possível escrever a saída: " and the reason for errno `reason`.
QString outputWriteFailure(int reason);

// Flushes the output. A full disk or a closed terminal takes the last of it when it is flushed: an
// output that did not reach its file is a failure, not a success with a short file. False (the reason
// told on `err`) when something did not go out.
bool outputReachedItsFile(const QString& name, QTextStream& out, QTextStream& err);

// Runs the tool `name`: answers a request for help with `usage`, otherwise runs `work` and returns its
// exit code, 2 for a UsageError and 1 for any other exception (its message on `err`).
int runTool(const QString& name, const QString& usage, const QStringList& arguments, QTextStream& out,
            QTextStream& err, const std::function<int()>& work);

// The value that follows the option at arguments[i], moving i to it; UsageError when there is none.
QString optionValue(const QStringList& arguments, qsizetype& i);
// A file name given to `option`. "-" is refused: these tools neither read the standard input nor write
// the standard output for a file, and a file named "-" in the current folder is never what was meant.
QString fileName(const QString& option, const QString& value);
// optionValue() of an option that names a file, checked by fileName().
QString fileOptionValue(const QStringList& arguments, qsizetype& i);
// The file an output option names must end in one of `extensions` (".txt", ".pdf"; in any case): the
// name tells whoever opens the file what it holds, and a PDF named ".png" would mislead them.
// UsageError otherwise.
void requireExtension(const QString& option, const QString& file, const QStringList& extensions);

// A count with its noun in the singular or the plural, as the number asks: "1 boleto", "2 boletos".
QString contagem(int quantos, const char* singular, const char* plural);

// Keeps Qt's own notices off the tool's standard error ("QStandardPaths: XDG_RUNTIME_DIR not set",
// "This plugin does not support propagateSizeHints()"): they speak of Qt's workings, not of the
// user's work. Qt names the class or the plugin that speaks at the start of such a notice, or logs it
// under a "qt." category; the project's own warnings, errors and every fatal message still pass.
// Called first in main, before the application object exists.
void keepQtNoticesQuiet();

// What every tool's main does first: Qt's notices kept quiet, and a run ended by a signal leaves no
// draft behind (platform/core/FatalSignals.h).
void prepareToolProcess();

}  // namespace zeldu::tools
