/*
 * Drives the library's freight-closing windows to open one romaneio. The export brings up the list
 * window, where the romaneio is located and its detail button clicked; the romaneio window that
 * follows is announced and, if a picture folder was given, photographed tab by tab. One handler
 * serves both windows and picks its step by the window's object name. With a screen a timer starts
 * it on the list; without one the installed dialogs call it, and a list left open is handled
 * afterwards.
 */
#include "HostRomaneio.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "HeadlessDialogs.h"
#include "HostFreight.h"
#include "platform/core/Exception.h"
#include "platform/db/TDataSet.h"
#include "platform/image/PngFile.h"
#include "platform/ui/DBGrid.h"

namespace zeldu::hostsim {
namespace {

using FreightExport = void (*)(void*, bool);

const QString kJanelaLista = QStringLiteral("F_FechamentoFreteVendas");
const QString kJanelaRomaneio = QStringLiteral("F_FechamentoFreteVendasDetalhe");

// Matches both the object name and the widget type, at any depth below the window. A missing
// control becomes a HostError, so callers can use the reference without a null test.
template <typename T>
T& controle(QWidget& janela, const char* nome) {
    T* achado = janela.findChild<T*>(QString::fromLatin1(nome));
    if (!achado)
        throw HostError(
            QStringLiteral("A janela %1 não tem %2.").arg(janela.objectName(), QString::fromLatin1(nome)));
    return *achado;
}

// Lists both states of every romaneio of the company from 2000 on, moves to the romaneio and opens it.
void abreNaLista(QWidget& lista, int romaneio) {
    controle<QDateEdit>(lista, "AdrockDateTimeEdit1").setDate(QDate(2000, 1, 1));
    controle<QDateEdit>(lista, "AdrockDateTimeEdit2").setDate(QDate(2099, 12, 31));
    controle<QCheckBox>(lista, "CheckBox1").setChecked(true);
    controle<QCheckBox>(lista, "CheckBox3").setChecked(true);
    controle<QLineEdit>(lista, "edtTransportadora").setText(QStringLiteral("0"));
    // The filters above must be set before this click, because the rows are looked up right after
    // it.
    controle<QToolButton>(lista, "b_Novo").click();
    TDataSet* linhas = controle<ui::TcxGrid>(lista, "grdRomaneio").model()->dataSet();
    // Locate also makes the found row current, which the detail click below relies on. A grid with
    // no open dataset ends in the same error as an absent romaneio.
    if (!linhas || !linhas->Active() ||
        !linhas->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant::fromInteger(romaneio)))
        throw HostError(QStringLiteral("O romaneio %1 não está na lista de fechamento de frete da empresa.")
                            .arg(romaneio));
    controle<QToolButton>(lista, "b_detalhe").click();
}

// One picture per visible tab of the romaneio window ("romaneio-1001-Lancamentos.png"), then back to
// the first tab.
void fotografaAbas(QWidget& janela, int romaneio, const QString& pasta, QTextStream& out) {
    auto& abas = controle<QTabWidget>(janela, "PageControl1");
    for (int i = 0; i < abas.count(); ++i) {
        if (!abas.isTabVisible(i)) continue;
        abas.setCurrentIndex(i);
        // Lets the newly selected tab handle its pending layout and paint events before the window
        // is grabbed.
        QApplication::processEvents();
        // Keeps what follows the first underscore: a page named "x_Lancamentos" gives
        // "Lancamentos".
        const QString nome = abas.widget(i)->objectName().section(u'_', 1);
        const QString arquivo =
            QDir(pasta).filePath(QStringLiteral("romaneio-%1-%2.png").arg(romaneio).arg(nome));
        writePngFile(arquivo, janela.grab().toImage());
        out << "Imagem da aba \"" << abas.tabText(i) << "\": " << arquivo << '\n';
    }
    abas.setCurrentIndex(0);
}

}  // namespace

void runOpenRomaneio(const ExtensionLibrary& library, const HostOptions& options, QTextStream& out,
                     QTextStream& log) {
    // The caller must have set openRomaneio; dereferencing an empty optional is undefined.
    const int romaneio = *options.openRomaneio;
    bool romaneioAberto = false;
    QString erro;  // a step that failed inside the library's windows; raised once the export returns
    // Runs inside window callbacks and Qt's event loop, so exceptions are caught here and kept as
    // text.
    const auto conduz = [&](QWidget& janela) {
        try {
            if (janela.objectName() == kJanelaLista) {
                abreNaLista(janela, romaneio);
            } else if (janela.objectName() == kJanelaRomaneio) {
                romaneioAberto = true;
                out << "Janela do romaneio " << romaneio << " aberta: " << janela.windowTitle() << '\n';
                if (!options.screenshotDir.isEmpty())
                    fotografaAbas(janela, romaneio, options.screenshotDir, out);
            }
        } catch (const std::exception& e) {
            // The first failure wins; later ones are often just its consequences.
            if (erro.isEmpty()) erro = messageOf(e);
        }
    };
    // The compiler cannot check this cast: FreightExport must match the export's real signature.
    auto freight = reinterpret_cast<FreightExport>(library.entryPoint("Ex_F_FechamentoFreteVendas"));
    log << "Abrindo o romaneio " << romaneio << " na janela de fechamento de frete.\n";
    log.flush();
    if (hasScreen()) {
        // The person works in the windows; the host only chooses the romaneio once the list is up.
        QTimer::singleShot(0, qApp, [&] {
            for (QWidget* janela : QApplication::topLevelWidgets())
                if (janela->objectName() == kJanelaLista && janela->isVisible()) conduz(*janela);
        });
        freight(nullptr, options.modal);
        // A modeless export returns at once, so the event loop must run here for the window to
        // live and the timer to fire.
        if (!options.modal) QApplication::exec();
    } else {
        std::unique_ptr<ui::Dialogs> previous = ui::Dialogs::install(
            std::make_unique<DrivingDialogs>(log, [&](QDialog& janela) { conduz(janela); }));
        // Puts the earlier dialogs back even when the export throws; the installed ones hold
        // references to this function's locals.
        struct Restore {
            std::unique_ptr<ui::Dialogs>& previous;
            ~Restore() { ui::Dialogs::install(std::move(previous)); }
        } restore{previous};
        freight(nullptr, options.modal);
        // A modeless list is open when the export returns: the host works in it now.
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (janela->objectName() == kJanelaLista && janela->isVisible()) {
                conduz(*janela);
                janela->close();
            }
    }
    if (!erro.isEmpty()) throw HostError(erro);
    // Checked only without a screen, where the handler also receives the romaneio window; with
    // one, it is called for the list alone.
    if (!romaneioAberto && !hasScreen()) throw HostError(QStringLiteral("A janela do romaneio não abriu."));
}

}  // namespace zeldu::hostsim
