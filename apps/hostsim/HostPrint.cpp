#include "HostPrint.h"

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <vector>

#include "ExtensionLibrary.h"
#include "HeadlessDialogs.h"
#include "StandaloneFields.h"
#include "platform/core/EAbort.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/WholeFile.h"
#include "platform/hostwin/HostPrintSetup.h"
#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"
#include "platform/oracle/Connection.h"
#include "platform/report/textmode/RDRender.h"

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

// The file a report goes to: the first printed report to the output itself, a second one beside it.
QString reportFile(const QString& output, int index, const char* name) {
    if (index == 0) return output;
    const QFileInfo file(output);
    return file.dir().filePath(
        QStringLiteral("%1-%2.%3").arg(file.completeBaseName(), QLatin1String(name), file.suffix()));
}

// The reports of the host's window and the drafts of the files they may go to, one per place in the
// order of printing (the first printed report goes to the output, the second beside it; a window
// has at most two reports). The drafts are made before the print, which stamps lots: an output that
// cannot take a file (a folder of that name, a folder that refuses new files) stops the print before
// anything is stamped.
struct ReportOutputs {
    std::vector<std::pair<const char*, TRDprint*>> reports;
    std::vector<std::unique_ptr<FileDraft>> drafts;
};

ReportOutputs prepareOutputs(std::vector<std::pair<const char*, TRDprint*>> reports, const QString& output) {
    ReportOutputs outputs{std::move(reports), {}};
    for (const auto& [name, report] : outputs.reports) {
        try {
            outputs.drafts.push_back(
                std::make_unique<FileDraft>(reportFile(output, int(outputs.drafts.size()), name)));
        } catch (const FileWriteError& error) {
            throw HostError(QStringLiteral("Nada foi impresso. %1.").arg(error.Message()));
        }
    }
    return outputs;
}

// What a print that cannot save its report must not hide: the export has already run, and the
// layouts stamp the orders' production lots and commit inside it.
QString alreadyStamped(const PrintRequest& request) {
    QStringList orders;
    for (int order : request.orders) orders << QString::number(order);
    if (orders.isEmpty()) {
        return QStringLiteral(
                   "Atenção: a impressão %1 já foi feita e o que ela grava no banco de dados "
                   "(o carimbo dos lotes de produção) já está gravado.")
            .arg(request.exportName);
    }
    return QStringLiteral(
               "Atenção: a impressão %1 já foi feita e os lotes de produção dos pedidos %2 já "
               "foram carimbados e gravados no banco de dados.")
        .arg(request.exportName, orders.join(QStringLiteral(", ")));
}

// The host closes its reports after the call and keeps what they hold for the preview. Every report
// is written to its draft and the drafts replace their files only when all were written, so a failed
// save leaves no partial output.
void closeAndSave(ReportOutputs& outputs, const PrintRequest& request, QTextStream& out) {
    std::vector<std::pair<const char*, TRDprint*>> printed;
    int pages = 0;
    for (const auto& [name, report] : outputs.reports) {
        report->Fechar();
        if (report->placements().isEmpty()) continue;
        printed.emplace_back(name, report);
        pages += report->quantidadePaginas();
    }
    if (printed.empty())
        throw HostError(QStringLiteral("A impressão %1 não colocou nenhum texto.").arg(request.exportName));
    try {
        for (size_t i = 0; i < printed.size(); ++i) {
            FileDraft& draft = *outputs.drafts[i];
            draft.write(
                [&](QIODevice& file) { return escreveRelatorio(*printed[i].second, draft.target(), file); });
        }
        for (size_t i = 0; i < printed.size(); ++i) outputs.drafts[i]->commit();
    } catch (const FileWriteError& error) {
        throw HostError(QStringLiteral("%1. %2").arg(error.Message(), alreadyStamped(request)));
    }
    for (size_t i = 0; i < printed.size(); ++i) {
        out << printed[i].first << ": " << printed[i].second->quantidadePaginas() << " página(s) em "
            << outputs.drafts[i]->target() << '\n';
    }
    out << "Páginas impressas: " << pages << '\n';
}

void printFromCertificateWindow(void* entry, oracle::Connection& connection, const HostOptions& options,
                                QTextStream& out) {
    const PrintRequest& request = options.print;
    if (request.orders.isEmpty()) {
        throw HostError(QStringLiteral("A exportação %1 imprime pedidos: falta a opção --orders.")
                            .arg(request.exportName));
    }
    if (!request.fieldsPath.isEmpty()) {
        throw HostError(QStringLiteral("A opção --fields é da janela do certificado avulso; a exportação %1 "
                                       "imprime pela janela de certificado.")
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
    window->SegundoFormulario = request.secondPaper ? 1 : 0;

    auto outputs = prepareOutputs({{"RDprint1", &window->RDprint1}, {"RDprint2", &window->RDprint2}},
                                  request.outputPath);
    hostwin::TF_CertificadoInspecao* F_CertificadoInspecao = window.get();
    callExport(reinterpret_cast<CertificateExport>(entry), &F_CertificadoInspecao, request.exportName, out);
    closeAndSave(outputs, request, out);
}

// The stand-alone window lists the products its grid's table holds (the demo's three) and prints for
// the host's company; its edits stay as the window shows them unless --fields types them.
void printFromStandaloneWindow(void* entry, const HostOptions& options, QTextStream& out) {
    const PrintRequest& request = options.print;
    if (!request.orders.isEmpty()) {
        throw HostError(QStringLiteral("A exportação %1 imprime o certificado avulso, que não tem pedidos: "
                                       "tire a opção --orders.")
                            .arg(request.exportName));
    }
    if (request.secondPaper) {
        throw HostError(QStringLiteral("A janela do certificado avulso imprime num só formulário: tire a opção "
                                       "--second-paper."));
    }
    auto window = std::make_unique<hostwin::TF_CertificadoInspecaoAvulsa>();
    window->AdrockRadioGroup1.ItemIndex = documentItem(request.document);
    hostwin::PreparoImpressaoAvulsa preparation;
    preparation.codigoEmpresa = int(TryStrToFloat(options.defaultCompany).value_or(1.0));
    hostwin::preparaImpressaoAvulsa(*window, preparation);
    if (!request.fieldsPath.isEmpty()) typeStandaloneFields(request.fieldsPath, *window);

    auto outputs = prepareOutputs({{"RDprint1", &window->RDprint1}}, request.outputPath);
    hostwin::TF_CertificadoInspecaoAvulsa* F_CertificadoInspecaoAvulsa = window.get();
    callExport(reinterpret_cast<StandaloneExport>(entry), &F_CertificadoInspecaoAvulsa, request.exportName,
               out);
    closeAndSave(outputs, request, out);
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
        printFromStandaloneWindow(entry, options, out);
    else
        printFromCertificateWindow(entry, connection, options, out);
}

}  // namespace zeldu::hostsim
