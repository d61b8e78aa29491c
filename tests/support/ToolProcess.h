#pragma once
// Runs a built tool as its user does, with its arguments as bytes (a file name need not be UTF-8, and
// QProcess would hand it over as UTF-8), in a folder of its own, with the usual signal dispositions.
// What it writes to its standard output and error is kept whole.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

extern char** environ;

namespace zeldu {

struct ToolResult {
    int exitCode = -1;     // -1 when a signal ended it
    int endingSignal = 0;  // the signal that ended it, 0 when it exited
    QByteArray out;
    QByteArray err;
};

class ToolProcess {
  public:
    // `inChild` runs in the child before the tool starts: async-signal-safe calls only (setrlimit,
    // signal).
    ToolProcess(const char* tool, const QByteArrayList& arguments, const QByteArray& folder,
                void (*inChild)() = nullptr) {
        const QByteArray program = QByteArray(ZELDU_BINARY_DIR "/bin/") + tool;
        std::vector<const char*> argv{program.constData()};
        for (const QByteArray& argument : arguments) argv.push_back(argument.constData());
        argv.push_back(nullptr);
        // Off screen, and without a session, as on a clerk's terminal: Qt would say so on the error.
        std::vector<const char*> environment{"QT_QPA_PLATFORM=offscreen"};
        for (char** variable = environ; *variable; ++variable) {
            const QByteArray entry(*variable);
            if (!entry.startsWith("QT_QPA_PLATFORM=") && !entry.startsWith("XDG_RUNTIME_DIR="))
                environment.push_back(*variable);
        }
        environment.push_back(nullptr);
        const QByteArray out = QFile::encodeName(captured_.filePath("out"));
        const QByteArray err = QFile::encodeName(captured_.filePath("err"));
        pid_ = ::fork();
        if (pid_ != 0) return;
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGXFSZ}) ::signal(signal, SIG_DFL);
        if (inChild) inChild();
        ::dup2(::open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        ::dup2(::open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        if (::chdir(folder.constData()) != 0) ::_exit(126);
        ::execve(argv[0], const_cast<char* const*>(argv.data()),
                 const_cast<char* const*>(environment.data()));
        ::_exit(127);
    }
    ~ToolProcess() {
        if (!finished_) {
            ::kill(pid_, SIGKILL);
            finish();
        }
    }
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    pid_t pid() const { return pid_; }

    // Waits for the tool to end and reads what it wrote.
    ToolResult finish() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        finished_ = true;
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0,
                read("out"), read("err")};
    }

  private:
    QByteArray read(const char* name) const {
        QFile file(captured_.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir captured_;
    pid_t pid_ = -1;
    bool finished_ = false;
};

// Runs the tool to its end.
inline ToolResult runToTheEnd(const char* tool, const QByteArrayList& arguments, const QByteArray& folder,
                              void (*inChild)() = nullptr) {
    return ToolProcess(tool, arguments, folder, inChild).finish();
}

}  // namespace zeldu
