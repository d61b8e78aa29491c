#include "HostPrint.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>
#include <vector>

#include "ExtensionLibrary.h"
#include "HeadlessDialogs.h"
#include "platform/core/FormatSettings.h"
#include "platform/hostwin/HostPrintSetup.h"
#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"
#include "platform/oracle/Connection.h"
#include "platform/report/textmode/RDRender.h"
#include "platform/core/EAbort.h"

namespace zeldu::hostsim {
namespace {

using CertificateExport = void (*)(hostwin::TF_CertificadoInspecao**);
using StandaloneExport = void (*)(hostwin::TF_CertificadoInspecaoAvulsa**);

// Only the printing exports take the window variable; any other entry point called that way would
// receive an argument it does not expect.
bool isPrintingExport(const QString& name) {
    return name.startsWith(QLatin1String("ex_impressao_")) || name.startsWith(QLatin1String("ex_Impressao"));
}

// The two stand-alone layouts print from the stand-alone certificate window.
bool usesStandaloneWindow(const QString& name) {
    return name.contains(QLatin1String("_avulso_"), Qt::CaseInsensitive);
}

void checkOrdersExist(oracle::Connection& connection, const QList<int>& orders) {
    auto statement = connection.prepare(
        QStringLiteral("SELECT COUNT(*) FROM ZELDU_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"));
    for (int order : orders) {
        statement->bind(QStringLiteral("PEDIDO"), Variant::fromInteger(order));
        statement->execute();
        if (!statement->next() || statement->value(0).toInt() == 0)
            throw HostError(QStringLiteral("Pedido desconhecido: %1").arg(order));
    }
}

int documentItem(PrintDocument document) { return document == PrintDocument::Guide ? 0 : 1; }

// Calls the export while the library's messages are answered without waiting; what it raised
// comes back as the host's error, with the messages it showed before a silent abort.
template <class Export, class Window>
void callExport(Export print, Window** windowVariable, const QString& exportName, QTextStream& out) {
    ScopedHeadlessDialogs dialogs(out);
    try {
        print(windowVariable);
    } catch (const zeldu::EAbort&) {
        QString text = QStringLiteral("A impressão %1 foi interrompida").arg(exportName);
        if (!dialogs.messages().isEmpty()) text += QStringLiteral(": ") + dialogs.messages().join(u' ');
        throw HostError(text);
    } catch (const std::exception& error) {
        throw HostError(
            QStringLiteral("A impressão %1 falhou: %2").arg(exportName, QString::fromUtf8(error.what())));
    }
}

struct PrintedReport {
    const char* name;
    TRDprint* report;
};

// The file a report goes to: the first printed report to the output itself, a second one beside it.
QString reportFile(const QString& output, int index, const char* name) {
    if (index == 0) return output;
    const QFileInfo file(output);
    return file.dir().filePath(
        QStringLiteral("%1-%2.%3").arg(file.completeBaseName(), QLatin1String(name), file.suffix()));
}

// Renders every report to a temporary file beside its target and moves them all into place only
// when every one was written, so a failed print leaves no partial output.
void saveReports(const std::vector<PrintedReport>& reports, const QString& output, QTextStream& out) {
    std::vector<std::unique_ptr<QTemporaryFile>> drafts;
    std::vector<QString> targets;
    for (const PrintedReport& printed : reports) {
        const QString target = reportFile(output, int(targets.size()), printed.name);
        const QFileInfo info(target);
        auto draft = std::make_unique<QTemporaryFile>(
            info.dir().filePath(QStringLiteral(".hostsim-XXXXXX.") + info.suffix()));
        if (!draft->open()) {
            throw HostError(
                QStringLiteral("Não foi possível gravar %1: %2").arg(target, draft->errorString()));
        }
        draft->close();
        if (!salvaRelatorio(*printed.report, draft->fileName()))
            throw HostError(QStringLiteral("Não foi possível gravar %1.").arg(target));
        drafts.push_back(std::move(draft));
        targets.push_back(target);
    }
    for (size_t i = 0; i < drafts.size(); ++i) {
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(drafts[i]->fileName()).toStdString(),
                                QFile::encodeName(targets[i]).toStdString(), error);
        if (error) {
            throw HostError(QStringLiteral("Não foi possível gravar %1: %2")
                                .arg(targets[i], QString::fromStdString(error.message())));
        }
        drafts[i]->setAutoRemove(false);
        out << reports[i].name << ": " << reports[i].report->quantidadePaginas() << " página(s) em "
            << targets[i] << '\n';
    }
}

// The host closes its reports after the call and keeps what they hold for the preview.
void closeAndSave(std::initializer_list<PrintedReport> candidates, const QString& exportName,
                  const QString& output, QTextStream& out) {
    std::vector<PrintedReport> printed;
    int pages = 0;
    for (const PrintedReport& candidate : candidates) {
        candidate.report->Fechar();
        if (candidate.report->placements().isEmpty()) continue;
        printed.push_back(candidate);
        pages += candidate.report->quantidadePaginas();
    }
    if (printed.empty())
        throw HostError(QStringLiteral("A impressão %1 não colocou nenhum texto.").arg(exportName));
    saveReports(printed, output, out);
    out << "Páginas impressas: " << pages << '\n';
}

void printFromCertificateWindow(void* entry, oracle::Connection& connection, const HostOptions& options,
                                QTextStream& out) {
    const PrintRequest& request = options.print;
    if (request.orders.isEmpty()) {
        throw HostError(QStringLiteral("A exportação %1 imprime pedidos: falta a opção --orders.")
                            .arg(request.exportName));
    }
    checkOrdersExist(connection, request.orders);

    auto window = std::make_unique<hostwin::TF_CertificadoInspecao>();
    window->AdrockRadioGroup1.ItemIndex = documentItem(request.document);
    hostwin::PreparoImpressao preparation;
    preparation.pedidos = request.orders;
    preparation.numeroDocumento = request.documentNumber;
    preparation.codigoEmpresa = int(TryStrToFloat(options.defaultCompany).value_or(1.0));
    hostwin::preparaImpressao(*window, preparation);

    hostwin::TF_CertificadoInspecao* F_CertificadoInspecao = window.get();
    callExport(reinterpret_cast<CertificateExport>(entry), &F_CertificadoInspecao, request.exportName, out);
    closeAndSave({{"RDprint1", &window->RDprint1}, {"RDprint2", &window->RDprint2}}, request.exportName,
                 request.outputPath, out);
}

void printFromStandaloneWindow(void* entry, const PrintRequest& request, QTextStream& out) {
    if (!request.orders.isEmpty()) {
        throw HostError(QStringLiteral("A exportação %1 imprime o certificado avulso, que não tem pedidos: "
                                       "tire a opção --orders.")
                            .arg(request.exportName));
    }
    auto window = std::make_unique<hostwin::TF_CertificadoInspecaoAvulsa>();
    window->AdrockRadioGroup1.ItemIndex = documentItem(request.document);
    const hostwin::PreparoImpressao page;
    window->RDprint1.TamanhoQteColunas = std::max(window->RDprint1.TamanhoQteColunas, page.colunasPagina);
    window->RDprint1.TamanhoQteLinhas = std::max(window->RDprint1.TamanhoQteLinhas, page.linhasPagina);
    window->RDprint1.Abrir();

    hostwin::TF_CertificadoInspecaoAvulsa* F_CertificadoInspecaoAvulsa = window.get();
    callExport(reinterpret_cast<StandaloneExport>(entry), &F_CertificadoInspecaoAvulsa, request.exportName,
               out);
    closeAndSave({{"RDprint1", &window->RDprint1}}, request.exportName, request.outputPath, out);
}

}  // namespace

void runPrint(const ExtensionLibrary& library, oracle::Connection& connection, const HostOptions& options,
              QTextStream& out) {
    const PrintRequest& request = options.print;
    if (!isPrintingExport(request.exportName))
        throw HostError(QStringLiteral("%1 não é uma exportação de impressão.").arg(request.exportName));
    void* entry = library.entryPoint(request.exportName.toLatin1().constData());
    // Checked before the print, which stamps lots: a print whose report cannot be kept is not made.
    const QFileInfo output(request.outputPath);
    if (!output.absoluteDir().exists()) {
        throw HostError(
            QStringLiteral("A pasta do arquivo de saída não existe: %1").arg(output.absolutePath()));
    }
    out << "Impressão por " << request.exportName << '\n';
    if (usesStandaloneWindow(request.exportName))
        printFromStandaloneWindow(entry, request, out);
    else
        printFromCertificateWindow(entry, connection, options, out);
}

}  // namespace zeldu::hostsim
