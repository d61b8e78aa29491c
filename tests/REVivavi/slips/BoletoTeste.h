#pragma once
// What the slip tests share: a Gui application, a fixed clock and readers of the filled window's fields.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

#include "REVivavi/QtPrinters.h"
#include "REVivavi/slips/TJanelaBoleto.h"
#include "platform/core/Clock.h"

namespace revivavi::testing {

class TesteBoleto : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "slips-tests";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }
    // The processing dates and PDF names read the clock.
    zeldu::ScopedFixedClock relogio{QDateTime(QDate(2026, 2, 10), QTime(14, 30, 5))};
};

inline slips::SlipLabel& rotulo(const slips::SlipReport& janela, const char* nome) {
    auto* r = janela.Find<slips::SlipLabel>(QString::fromUtf8(nome));
    if (r == nullptr) throw std::logic_error(std::string("no label ") + nome);
    return *r;
}

inline QString texto(const slips::SlipReport& janela, const char* nome) {
    return rotulo(janela, nome).Caption;
}

inline slips::SlipMemo& memo(const slips::SlipReport& janela, const char* nome) {
    auto* m = janela.Find<slips::SlipMemo>(QString::fromUtf8(nome));
    if (m == nullptr) throw std::logic_error(std::string("no memo ") + nome);
    return *m;
}

inline slips::SlipImage& imagem(const slips::SlipReport& janela, const char* nome) {
    auto* i = janela.Find<slips::SlipImage>(QString::fromUtf8(nome));
    if (i == nullptr) throw std::logic_error(std::string("no image ") + nome);
    return *i;
}

// The names of the band's images that show a picture, the bank logos among them.
inline QStringList imagensComFigura(const slips::SlipBand& banda) {
    QStringList nomes;
    for (const slips::SlipComponent* c : banda.Fields()) {
        const auto* i = dynamic_cast<const slips::SlipImage*>(c);
        if (i && i->Visible && !i->Picture.isNull()) nomes << i->objectName();
    }
    return nomes;
}

// Position of a field in its band's drawing order.
inline int ordem(const slips::SlipBand& banda, const char* nome) {
    const auto& campos = banda.Fields();
    for (std::size_t i = 0; i < campos.size(); ++i)
        if (campos[i]->objectName() == QLatin1String(nome)) return int(i);
    return -1;
}

// A tool's standard output; a tool that cannot start fails the test (scripts/install-deps.sh installs
// poppler-utils and zbar-tools).
inline QString executar(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForStarted(10000)) {
        ADD_FAILURE() << programa.toStdString() << " did not start";
        return {};
    }
    processo.waitForFinished(60000);
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// The page count pdfinfo reads, or -1.
inline int paginasPdf(const QString& pdf) {
    const auto encontrado =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(executar("pdfinfo", {pdf}));
    return encontrado.hasMatch() ? encontrado.captured(1).toInt() : -1;
}

}  // namespace revivavi::testing
