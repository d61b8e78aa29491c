/*
 * Runs a tool's work between a check for help and a flush of its output, and turns what happened
 * into an exit code. The argument helpers report a bad argument by throwing UsageError, so they
 * are meant to be called from inside the work given to runTool, which catches it. Separately, a
 * message handler put in front of Qt's own one drops Qt's notices and passes other messages on,
 * some of them written here byte by byte. The replaced handler is kept in a function's static
 * variable, the only state shared here. A tool calls prepareToolProcess before creating its
 * application object and runTool after that.
 */
#include "common/ToolCommandLine.h"

#include <QRegularExpression>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>

#include "platform/core/Exception.h"
#include "platform/core/FatalSignals.h"
#include "platform/core/SystemBytes.h"
#include "platform/core/SystemError.h"

namespace zeldu::tools {

void usageError(const QString& message) { throw UsageError(message); }

ArgumentsAndOperands splitAtEndOfOptions(const QStringList& arguments) {
    // The first "--" makes the cut and a later one is an ordinary operand: "read -- a --" gives
    // the arguments {"read"} and the operands {"a", "--"}.
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    if (end < 0) return {arguments, {}};
    return {arguments.first(end), arguments.sliced(end + 1)};
}

bool asksForHelp(const QStringList& arguments) {
    // The options are searched as plain words, so a "--help" standing where an option's value
    // belongs asks for help too, while "-- --help" does not.
    const QStringList options = splitAtEndOfOptions(arguments).arguments;
    return options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"));
}

void reportUsageError(const QString& name, const QString& message, QTextStream& err) {
    err << name << ": " << message << '\n'
        << QStringLiteral("Use \"%1 --help\" para ver as opções.\n").arg(name);
}

QString outputWriteFailure(int reason) {
    return QStringLiteral("Não foi possível escrever a saída: %1").arg(systemErrorText(reason));
}

bool outputReachedItsFile(const QString& name, QTextStream& out, QTextStream& err) {
    out.flush();
    // The stream keeps its first error until it is reset, so a write that failed while the work
    // ran is noticed here as well.
    if (out.status() != QTextStream::WriteFailed) return true;
    // Read before anything goes to `err`, since that write may change errno.
    const int reason = errno;
    err << name << ": " << outputWriteFailure(reason) << '\n';
    err.flush();
    return false;
}

int runTool(const QString& name, const QString& usage, const QStringList& arguments, QTextStream& out,
            QTextStream& err, const std::function<int()>& work) {
    if (asksForHelp(arguments)) {
        out << usage;
        return outputReachedItsFile(name, out, err) ? 0 : 1;
    }
    // Stays 1 when the work throws, so the handlers for Exception and std::exception only print
    // their message and leave the return to the end.
    int code = 1;
    try {
        code = work();
        // Output that was lost outweighs the work's own code: even a 0 from the work becomes 1.
        if (!outputReachedItsFile(name, out, err)) return 1;
    } catch (const UsageError& error) {
        // The data made so far goes out before the message, which keeps the two in order when both
        // streams end on the same terminal. UsageError derives from Exception, so its handler must
        // stay ahead of that one or the exit code would be 1.
        out.flush();
        reportUsageError(name, error.Message(), err);
        err.flush();
        return 2;
    } catch (const Exception& error) {
        out.flush();
        err << name << ": " << error.Message() << '\n';
    } catch (const std::exception& error) {
        out.flush();
        err << name << ": " << messageOf(error) << '\n';
    }
    out.flush();
    err.flush();
    return code;
}

QString optionValue(const QStringList& arguments, qsizetype& i) {
    // An empty text counts as a missing value. A value may start with "-", so "--number -5" gives
    // "-5" and the caller judges it.
    if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
        usageError(QStringLiteral("a opção %1 precisa de um valor").arg(arguments[i]));
    // Leaves i on the value, so the caller's own ++i goes on to the next argument: for
    // {"--number", "7"} and i = 0 it returns "7" with i at 1.
    return arguments[++i];
}

QString fileName(const QString& option, const QString& value) {
    if (value == QLatin1String("-")) {
        usageError(QStringLiteral("%1: \"-\" não vale como arquivo (a entrada e a saída padrão não são lidas "
                                  "nem gravadas); dê o nome de um arquivo")
                       .arg(option));
    }
    return value;
}

QString fileOptionValue(const QStringList& arguments, qsizetype& i) {
    // Bound before optionValue moves i. Written as arguments[i] inside the call below, it could
    // name the value instead of the option, as the order in which arguments are evaluated is not
    // fixed.
    const QString& option = arguments[i];
    return fileName(option, optionValue(arguments, i));
}

void requireExtension(const QString& option, const QString& file, const QStringList& extensions) {
    // Compares the end of the name only: "conta.PDF" passes for ".pdf", "conta.pdf.bak" does not.
    for (const QString& extension : extensions)
        if (file.endsWith(extension, Qt::CaseInsensitive)) return;
    usageError(QStringLiteral("%1: o arquivo deve terminar em %2: %3")
                   .arg(option, extensions.join(QStringLiteral(" ou ")), file));
}

namespace {

// Decides by severity, then by category, then by how the text starts. The pattern wants a capital
// after the Q, so "QPainter::begin: ..." is taken for Qt's while "Quadro: ..." is let through.
bool isQtNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) return false;
    if (context.category && qstrncmp(context.category, "qt.", 3) == 0) return true;
    // "QStandardPaths: ...", "QPainter::begin: ...", "QWidget::setMinimumSize: ...", "This plugin does
    // not support ...".
    static const QRegularExpression qtSpeaker(
        QStringLiteral(R"(^(Q[A-Z]\w*(::\w+)*(\(\))?: |This plugin does not support ))"));
    return qtSpeaker.match(message).hasMatch();
}

// Null until keepQtNoticesQuiet has run, which is how that function knows whether it is installed.
QtMessageHandler& previousHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Whether the text holds a byte of a name that is not UTF-8 (see SystemBytes.h).
bool holdsSystemBytes(const QString& text) { return toSystemBytes(text) != text.toUtf8(); }

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isQtNotice(type, context, message)) return;
    // Qt's writer would print such a name's bytes as U+FFFD; the tool's warnings name files as given.
    if (holdsSystemBytes(message)) {
        // qFormatLogMessage applies the message pattern in force but adds no line end, hence the
        // '\n'.
        const QByteArray line = toSystemBytes(qFormatLogMessage(type, context, message)) + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
        return;
    }
    previousHandler()(type, context, message);
}

}  // namespace

void keepQtNoticesQuiet() {
    // A second installation would get quietHandler back as the previous handler, and passing on a
    // message would then call itself without end.
    if (previousHandler()) return;
    previousHandler() = qInstallMessageHandler(quietHandler);
}

void prepareToolProcess() {
    keepQtNoticesQuiet();
    removeDraftsOnFatalSignals();
}

QString contagem(int quantos, const char* singular, const char* plural) {
    // Only 1 takes the singular, so zero reads "0 boletos". Both nouns are read as UTF-8.
    return QString::number(quantos) + u' ' + QString::fromUtf8(quantos == 1 ? singular : plural);
}

}  // namespace zeldu::tools
