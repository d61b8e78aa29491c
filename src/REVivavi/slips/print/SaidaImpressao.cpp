/*
 * Sends filled slips to a printer, a preview dialog or a PDF file. The public functions fill the
 * slips first and pass plain pointers on to imprimir or visualizar, which both draw through
 * desenhar. The slips belong to the caller's unique_ptrs, which must outlive the output. The first
 * report alone supplies the title, and for printing also the printer, of a whole list.
 */
#include "REVivavi/slips/print/SaidaImpressao.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <exception>
#include <functional>
#include <vector>

#include "REVivavi/BolErros.h"
#include "REVivavi/slips/SaidaBoleto.h"
#include "REVivavi/slips/page/SlipRender.h"
#include "REVivavi/slips/print/ImpressorasSistema.h"
#include "platform/ui/Dialogs.h"

namespace revivavi::slips {
namespace {

using Relatorios = std::vector<const SlipReport*>;

void desenhar(QPrinter& impressora, const Relatorios& relatorios) {
    // Puts the origin at the paper's corner instead of the printable area's, so the slip's own
    // margins are the ones that count.
    impressora.setFullPage(true);
    SlipPageWriter paginas(impressora);
    for (const SlipReport* relatorio : relatorios) paginas.Add(*relatorio);
    paginas.Finish();
}

void imprimir(const Relatorios& relatorios) {
    QPrinter impressora(QPrinter::HighResolution);
    const SlipReport& primeiro = *relatorios.front();
    ImpressorasSistema::instance().Preparar(impressora, primeiro.PrinterName);
    impressora.setDocName(primeiro.ReportTitle);
    impressora.setCopyCount(1);
    impressora.setDuplex(QPrinter::DuplexNone);
    impressora.setPrintRange(QPrinter::AllPages);
    // Checked once the printer is chosen and before anything is drawn, so an unusable printer ends
    // the job with a message that names it.
    if (!impressora.isValid()) {
        throw Exception(QStringLiteral("A impressora %1 não está disponível").arg(impressora.printerName()));
    }
    desenhar(impressora, relatorios);
}

void visualizar(const Relatorios& relatorios) {
    QPrinter impressora(QPrinter::HighResolution);
    QPrintPreviewDialog dialogo(&impressora);
    dialogo.setObjectName(QStringLiteral("VisualizacaoBoleto"));
    dialogo.setWindowTitle(relatorios.front()->ReportTitle);
    // A failure while the preview draws is raised once the dialog is gone, not through the event loop.
    std::exception_ptr falha;
    // The preview may ask for painting more than once, and each request draws all the reports
    // again, so the captured list has to stay valid until the dialog closes. If several requests
    // fail, the last failure is the one kept.
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo, [&](QPrinter* destino) {
        try {
            desenhar(*destino, relatorios);
        } catch (...) {
            falha = std::current_exception();
        }
    });
    if (auto* previa = dialogo.findChild<QPrintPreviewWidget*>()) previa->fitInView();
    zeldu::ui::Dialogs::instance().showModal(dialogo);
    if (falha) std::rethrow_exception(falha);
}

using Boletos = std::vector<std::unique_ptr<TJanelaBoleto>>;

// Fills every title before any output starts, so a title that cannot be filled stops the job whole.
Boletos preenchidos(TBolTituloList& titulos) {
    // An empty list is refused here because imprimir and visualizar read front() without checking.
    if (titulos.Count() == 0) throw Exception(QStringLiteral("Nenhum título para os boletos"));
    Boletos boletos;
    for (int i = 0; i < titulos.Count(); ++i) boletos.push_back(BoletoDaLista(titulos, i));
    return boletos;
}

Relatorios relatorios(const Boletos& boletos) {
    Relatorios lista;
    for (const auto& boleto : boletos) lista.push_back(boleto.get());
    return lista;
}

}  // namespace

// The temporary unique_ptr lives until the end of the full expression, so the slip outlasts the
// modal preview. The list versions and Imprimir rely on the same rule; moving the pointer into a
// variable without its owner would leave it dangling.
void Visualizar(TBolTitulo& titulo) { visualizar({BoletoPreenchido(titulo).get()}); }

void Visualizar(TBolTituloList& titulos) { visualizar(relatorios(preenchidos(titulos))); }

void Imprimir(TBolTitulo& titulo) { imprimir({BoletoPreenchido(titulo).get()}); }

void Imprimir(TBolTituloList& titulos) { imprimir(relatorios(preenchidos(titulos))); }

// The instruction lines are handed over before the file is written, so the caller has them even if
// writing fails.
QString GerarPDF(TBolTitulo& titulo, const QString& Operacao, const QString& OrigemGeracao,
                 QStringList& MensagemInstrucao) {
    const QString pasta = PastaTemporariaBoletos();
    const QString nome = NomeArquivoPDF(titulo);
    const std::unique_ptr<TJanelaBoleto> boleto = BoletoPreenchido(titulo);
    MensagemInstrucao = LinhasInstrucoes(*boleto);
    const QString caminho = GerarArquivoPDF(*boleto, pasta, nome, OrigemGeracao);
    // Prints the same slip object, so a PDF printer chosen by GerarArquivoPDF is also the one this
    // print goes to.
    if (Operacao.startsWith(u'I')) {
        imprimir({boleto.get()});
    } else if (Operacao.startsWith(u'V')) {
        visualizar({boleto.get()});
    }
    return caminho;
}

QString GerarArquivoPDF(SlipReport& boleto, const QString& pasta, const QString& nome,
                        const QString& OrigemGeracao) {
    if (OrigemGeracao != QStringLiteral("A")) SelecionarImpressoraPDF(boleto);
    return GravarPDFNovo(boleto, pasta, nome);
}

// PrinterName is set on this report only, and the first match ends the search.
void SelecionarImpressoraPDF(SlipReport& boleto) {
    for (const QString& nome : ImpressorasSistema::instance().Nomes()) {
        if (nome.toUpper().contains(QStringLiteral("PDF"))) {
            boleto.PrinterName = nome;
            return;
        }
    }
}

}  // namespace revivavi::slips
