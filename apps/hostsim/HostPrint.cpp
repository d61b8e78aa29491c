#include "HostPrint.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <memory>
#include <vector>

#include "ExtensionLibrary.h"
#include "HeadlessDialogs.h"
#include "WindowFields.h"
#include "platform/core/EAbort.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Settings.h"
#include "platform/core/SystemFiles.h"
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

// The registration numbers the Vostrel and Lasmera guides print after their fixed "S.I.F.: " are
// settings of the plant's installation: the demo host gives its demo plants' numbers unless the
// settings hold their own.
void useDemoRegistrationNumbers() {
    const std::pair<const char*, const char*> demo[] = {{"guia_transito.vostrel.sif", "2451"},
                                                        {"guia_transito.lasmera.sif", "3387"}};
    for (const auto& [key, value] : demo)
        if (!Settings::value(QLatin1String(key))) Settings::set(QLatin1String(key), QLatin1String(value));
}

int documentItem(PrintDocument document) { return document == PrintDocument::Guide ? 0 : 1; }

// The production lots of the printed orders with their document stamps, read before the print. The
// host's session commits each statement, so what a layout stamped stays stamped whatever happens
// after it: a print that fails afterwards says so, naming the lots.
class LotStamps {
  public:
    LotStamps(oracle::Connection& connection, const QList<int>& orders)
        : connection_(connection), orders_(orders), before_(read()) {}

    // Empty when no lot was stamped; else the warning a failed print adds to its message.
    QString notice() const {
        if (orders_.isEmpty()) return {};
        QStringList orders;
        for (int order : orders_) orders << QString::number(order);
        QStringList stamped;
        try {
            const QMap<qint64, QString> now = read();
            for (auto lot = now.cbegin(); lot != now.cend(); ++lot)
                if (before_.value(lot.key()) != lot.value()) stamped << QString::number(lot.key());
        } catch (const std::exception& error) {
            return QStringLiteral(
                       " Atenção: não foi possível ver se os lotes de produção dos pedidos %1 foram "
                       "carimbados (%2); um carimbo feito já está gravado no banco de dados.")
                .arg(orders.join(QStringLiteral(", ")), messageOf(error));
        }
        if (stamped.isEmpty()) return {};
        return QStringLiteral(
                   " Atenção: os lotes de produção dos pedidos %1 já foram carimbados e gravados no banco "
                   "de dados (lotes %2).")
            .arg(orders.join(QStringLiteral(", ")), stamped.join(QStringLiteral(", ")));
    }

  private:
    QMap<qint64, QString> read() const {
        auto statement = connection_.prepare(QStringLiteral(
            "SELECT LE.ID_LOTE_ENTRADA, LE.TIPO_DOCUMENTO || '/' || TO_CHAR(LE.NUMERO_DOCUMENTO)"
            "  FROM ZELDU_VEN.ITEM_PEDIDO IP, ZELDU_VEN.ITEM_PEDIDO_LOTE IPL, ZELDU_PCP.LOTE_ENTRADA LE"
            " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"
            "   AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE AND IP.SEQUENCIAL_PEDIDO = :PEDIDO"));
        QMap<qint64, QString> stamps;
        for (int order : orders_) {
            statement->bind(QStringLiteral("PEDIDO"), Variant::fromInteger(order));
            statement->execute();
            while (statement->next())
                stamps.insert(statement->value(0).toInt64(), statement->value(1).toString());
        }
        return stamps;
    }

    oracle::Connection& connection_;
    QList<int> orders_;
    QMap<qint64, QString> before_;
};

// Calls the export while the library's messages are answered without waiting (they are shown on
// the host's log); what it raised comes back as the host's error, with the messages it showed
// before a silent abort and the lots it stamped before it failed.
template <class Export, class Window>
void callExport(Export print, Window** windowVariable, const QString& exportName, const LotStamps& lots,
                QTextStream& log) {
    ScopedHeadlessDialogs dialogs(log);
    try {
        print(windowVariable);
    } catch (const zeldu::EAbort&) {
        QString text = QStringLiteral("A impressão %1 foi interrompida").arg(exportName);
        if (!dialogs.messages().isEmpty()) text += QStringLiteral(": ") + dialogs.messages().join(u' ');
        throw HostError(text + lots.notice());
    } catch (const std::exception& error) {
        throw HostError(QStringLiteral("A impressão %1 falhou: %2").arg(exportName, messageOf(error)) +
                        lots.notice());
    }
}

// The file a report goes to: the first printed report to the output itself, a second one beside it.
QString reportFile(const QString& output, int index, const char* name) {
    if (index == 0) return output;
    const QFileInfo file(output);
    return output.left(output.lastIndexOf(u'/') + 1) +
           QStringLiteral("%1-%2.%3").arg(file.completeBaseName(), QLatin1String(name), file.suffix());
}

// The reports of the host's window and the drafts of the files they may go to, one per place in the
// order of printing (the first printed report goes to the output, the second beside it; a window
// has at most two reports). The drafts are made before the print, which stamps lots: an output that
// cannot take a file (a folder of that name, a folder that refuses new files) stops the print before
// anything is stamped.
struct ReportOutputs {
    std::vector<std::pair<const char*, TRDprint*>> reports;
    std::unique_ptr<DraftSet> drafts = std::make_unique<DraftSet>();
};

ReportOutputs prepareOutputs(std::vector<std::pair<const char*, TRDprint*>> reports, const QString& output) {
    ReportOutputs outputs{std::move(reports)};
    for (const auto& [name, report] : outputs.reports) {
        try {
            outputs.drafts->add(reportFile(output, int(outputs.drafts->drafts().size()), name));
        } catch (const FileWriteError& error) {
            throw HostError(QStringLiteral("Nada foi impresso. %1.").arg(error.Message()));
        }
    }
    return outputs;
}

// Placements the report component refused or cut: a form that lacks a text is not the form the
// layout printed, so nothing is saved and the host says what is missing.
constexpr int kShownReportErrors = 10;

void checkReportErrors(const ReportOutputs& outputs, const PrintRequest& request, const LotStamps& lots) {
    QStringList errors;
    for (const auto& [name, report] : outputs.reports)
        for (const QString& error : report->erros())
            errors << QStringLiteral("%1: %2").arg(QLatin1String(name), error);
    if (errors.isEmpty()) return;
    QString text = QStringLiteral(
                       "A impressão %1 não saiu inteira no formulário; o componente de relatório "
                       "informou %2 erro(s):")
                       .arg(request.exportName)
                       .arg(errors.size());
    for (const QString& error : errors.mid(0, kShownReportErrors)) text += QStringLiteral("\n  ") + error;
    if (errors.size() > kShownReportErrors)
        text += QStringLiteral("\n  ... e mais %1").arg(errors.size() - kShownReportErrors);
    throw HostError(text + QStringLiteral("\nNada foi gravado em %1.").arg(request.outputPath) +
                    lots.notice());
}

// The host closes its reports after the call and keeps what they hold for the preview. Every report
// is written to its draft and the drafts replace their files only when all were written, so a failed
// save leaves no partial output.
void closeAndSave(ReportOutputs& outputs, const PrintRequest& request, const LotStamps& lots,
                  QTextStream& out) {
    std::vector<std::pair<const char*, TRDprint*>> printed;
    int pages = 0;
    for (const auto& [name, report] : outputs.reports) {
        report->Fechar();
        if (report->placements().isEmpty()) continue;
        printed.emplace_back(name, report);
        pages += report->quantidadePaginas();
    }
    if (printed.empty()) {
        throw HostError(QStringLiteral("A impressão %1 não colocou nenhum texto.").arg(request.exportName) +
                        lots.notice());
    }
    checkReportErrors(outputs, request, lots);
    try {
        for (size_t i = 0; i < printed.size(); ++i) {
            FileDraft& draft = *outputs.drafts->drafts()[i];
            draft.write(
                [&](QIODevice& file) { return escreveRelatorio(*printed[i].second, draft.target(), file); });
        }
        // A report that printed nothing keeps its place's file as it was: the host cannot tell a second
        // paper an earlier print left from a file someone gave that name.
        outputs.drafts->keepFirst(printed.size());
        outputs.drafts->commit();
    } catch (const FileWriteError& error) {
        throw HostError(
            QStringLiteral("%1. A impressão %2 já foi feita.").arg(error.Message(), request.exportName) +
            lots.notice());
    }
    for (size_t i = 0; i < printed.size(); ++i) {
        out << printed[i].first << ": " << printed[i].second->quantidadePaginas() << " página(s) em "
            << outputs.drafts->drafts()[i]->target() << '\n';
    }
    out << "Páginas impressas: " << pages << '\n';
}

void printFromCertificateWindow(void* entry, oracle::Connection& connection, const HostOptions& options,
                                QTextStream& out, QTextStream& log) {
    const PrintRequest& request = options.print;
    checkOrdersExist(connection, request.orders);

    auto window = std::make_unique<hostwin::TF_CertificadoInspecao>();
    window->AdrockRadioGroup1.ItemIndex = documentItem(request.document);
    // What the demo operator types unless the fields file says otherwise: the number of copies.
    window->edVias.SetText(QStringLiteral("3"));
    if (!request.fieldsPath.isEmpty()) typeWindowFields(request.fieldsPath, *window);
    hostwin::PreparoImpressao preparation;
    preparation.pedidos = request.orders;
    preparation.numeroDocumento = request.documentNumber;
    preparation.codigoEmpresa = int(TryStrToFloat(options.defaultCompany).value_or(1.0));
    preparation.colunasPorPolegada = hostwin::colunasPorPolegadaDoFormulario(request.exportName);
    preparation.colunasPagina = hostwin::colunasDaPagina(preparation.colunasPorPolegada);
    hostwin::preparaImpressao(*window, preparation);
    window->SegundoFormulario = request.secondPaper ? 1 : 0;

    auto outputs = prepareOutputs({{"RDprint1", &window->RDprint1}, {"RDprint2", &window->RDprint2}},
                                  request.outputPath);
    const LotStamps lots(connection, request.orders);
    hostwin::TF_CertificadoInspecao* F_CertificadoInspecao = window.get();
    callExport(reinterpret_cast<CertificateExport>(entry), &F_CertificadoInspecao, request.exportName, lots,
               log);
    closeAndSave(outputs, request, lots, out);
}

// The stand-alone window lists the products its grid's table holds (the demo's three) and prints for
// the host's company; its edits stay as the window shows them unless --fields types them. It has no
// orders, so no lot to stamp.
void printFromStandaloneWindow(void* entry, oracle::Connection& connection, const HostOptions& options,
                               QTextStream& out, QTextStream& log) {
    const PrintRequest& request = options.print;
    auto window = std::make_unique<hostwin::TF_CertificadoInspecaoAvulsa>();
    window->AdrockRadioGroup1.ItemIndex = documentItem(request.document);
    hostwin::PreparoImpressaoAvulsa preparation;
    preparation.codigoEmpresa = int(TryStrToFloat(options.defaultCompany).value_or(1.0));
    preparation.colunasPorPolegada = hostwin::colunasPorPolegadaDoFormulario(request.exportName);
    preparation.colunasPagina = hostwin::colunasDaPagina(preparation.colunasPorPolegada);
    hostwin::preparaImpressaoAvulsa(*window, preparation);
    if (!request.fieldsPath.isEmpty()) typeWindowFields(request.fieldsPath, *window);

    auto outputs = prepareOutputs({{"RDprint1", &window->RDprint1}}, request.outputPath);
    hostwin::TF_CertificadoInspecaoAvulsa* F_CertificadoInspecaoAvulsa = window.get();
    const LotStamps lots(connection, {});
    callExport(reinterpret_cast<StandaloneExport>(entry), &F_CertificadoInspecaoAvulsa, request.exportName,
               lots, log);
    closeAndSave(outputs, request, lots, out);
}

}  // namespace

void runPrint(const ExtensionLibrary& library, oracle::Connection& connection, const HostOptions& options,
              QTextStream& out, QTextStream& log) {
    // The command line took only the printing exports, with what their windows need.
    const PrintRequest& request = options.print;
    void* entry = library.entryPoint(request.exportName.toLatin1().constData());
    // Checked before the print, which stamps lots: a print whose report cannot be kept is not made.
    const QString folder = absoluteFolderOf(request.outputPath);
    if (!isFolder(folder))
        throw HostError(QStringLiteral("A pasta do arquivo de saída não existe: %1").arg(folder));
    useDemoRegistrationNumbers();
    log << "Impressão por " << request.exportName << '\n';
    log.flush();  // before the results, which go to the other stream
    if (request.standaloneWindow)
        printFromStandaloneWindow(entry, connection, options, out, log);
    else
        printFromCertificateWindow(entry, connection, options, out, log);
}

}  // namespace zeldu::hostsim
