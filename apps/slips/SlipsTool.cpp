#include "SlipsTool.h"

#include <QImage>
#include <algorithm>
#include <cerrno>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/slips/SaidaBoleto.h"
#include "REVivavi/slips/page/SlipRender.h"
#include "common/TitulosJson.h"
#include "common/ToolCommandLine.h"
#include "platform/core/Settings.h"
#include "platform/core/SystemError.h"
#include "platform/core/SystemFiles.h"
#include "platform/core/WholeFile.h"
#include "platform/image/PngFile.h"

namespace zeldu::slipstool {
namespace {

using namespace revivavi;

const char* const kUso =
    "uso: slips pdf --titles ARQUIVO.json --out ARQUIVO.pdf\n"
    "     slips png --titles ARQUIVO.json --out NOME.png [--dpi N]\n"
    "Os boletos dos títulos dados em JSON: num só PDF de páginas A4, ou uma imagem PNG por página.\n"
    "  --titles   o arquivo JSON dos títulos, com as chaves das propriedades dos títulos\n"
    "  --out      o PDF (terminado em .pdf), ou o nome das imagens (terminado em .png): NOME.png quando\n"
    "             os boletos ocupam uma página, NOME-1.png, NOME-2.png, ... quando ocupam mais; um\n"
    "             arquivo já existente só é trocado quando o novo está completo, e as páginas de NOME\n"
    "             que uma execução anterior deixou e esta não escreve são removidas no mesmo passo\n"
    "  --dpi      pontos por polegada das imagens, de 30 a 600 (padrão 96), só em png\n"
    "  -h, --help mostra este texto\n"
    "Cada arquivo gravado é escrito na saída padrão; cada página removida, na saída de erros. Um\n"
    "texto que o boleto não mostra inteiro (mais largo que o seu campo, linhas de instrução além do\n"
    "quadro, caracteres que a fonte do boleto não tem) não impede os boletos: é dito na saída de\n"
    "erros, com o título e o campo, numa linha \"slips: aviso: ...\"; o código de saída continua 0.\n";

struct Opcoes {
    QString comando;
    QString titulos;
    QString saida;
    int dpi = 96;
};

using tools::usageError;

Opcoes lerArgumentos(const QStringList& argumentos) {
    if (argumentos.isEmpty()) usageError(QStringLiteral("falta o comando (pdf ou png)"));
    Opcoes o;
    o.comando = argumentos[0];
    if (o.comando != QStringLiteral("pdf") && o.comando != QStringLiteral("png"))
        usageError(QStringLiteral("comando desconhecido: %1 (pdf ou png)").arg(o.comando));
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& nome = argumentos[i];
        if (nome == QStringLiteral("--titles")) {
            o.titulos = tools::fileOptionValue(argumentos, i);
        } else if (nome == QStringLiteral("--out")) {
            o.saida = tools::fileOptionValue(argumentos, i);
        } else if (nome == QStringLiteral("--dpi")) {
            if (o.comando != QStringLiteral("png")) usageError(QStringLiteral("--dpi vale só para png"));
            bool ok = false;
            o.dpi = tools::optionValue(argumentos, i).toInt(&ok);
            if (!ok || o.dpi < 30 || o.dpi > 600) usageError(QStringLiteral("--dpi vai de 30 a 600"));
        } else {
            usageError(nome.startsWith(u'-') ? QStringLiteral("opção desconhecida: %1").arg(nome)
                                             : QStringLiteral("argumento a mais: %1").arg(nome));
        }
    }
    if (o.titulos.isEmpty()) usageError(QStringLiteral("falta --titles"));
    if (o.saida.isEmpty()) usageError(QStringLiteral("falta --out"));
    tools::requireExtension(QStringLiteral("--out"), o.saida, {u'.' + o.comando});
    return o;
}

// The file values that a remittance takes from the same file (what `cnab read` prints, too) mean
// nothing to a slip: they are read and left.
void lerTitulos(const QString& arquivo, TBolCobranca& cobranca) {
    titulosjson::LerCobrancaJson(readWholeFile(arquivo), cobranca, arquivo);
    if (cobranca.Titulos().Count() == 0) throw Exception(QStringLiteral("%1 não tem títulos").arg(arquivo));
}

// The page's image: NAME.png when the slips take one page, NAME-N.png when they take more.
QString nomePagina(const QString& saida, int pagina, int total) {
    if (total == 1) return saida;
    const qsizetype ponto = saida.lastIndexOf(u'.');
    return saida.left(ponto) + u'-' + QString::number(pagina) + saida.mid(ponto);
}

// Whether `meio`, what a file's name holds between the name given and its extension, is one that
// nomePagina writes for a run of `total` pages, or (total 0) for any run: nothing for a run of one
// page, "-N" for page N of more, N without leading zeros.
bool paginaDeUmaExecucao(QStringView meio, int total) {
    if (meio.isEmpty()) return total <= 1;
    if (!meio.startsWith(u'-') || meio.size() < 2 || meio[1] == u'0') return false;
    for (QChar c : meio.sliced(1))
        if (c < u'0' || c > u'9') return false;
    bool cabe = false;
    const int pagina = meio.sliced(1).toInt(&cabe);
    return cabe && (total == 0 || (total > 1 && pagina <= total));
}

// The pages an earlier run left under the name given that this run of `total` pages does not write, in
// the order of their pages: NAME.png and NAME-N.png, beside the name given. Nothing else is taken.
QStringList paginasAntigas(const QString& saida, int total) {
    const qsizetype inicio = saida.lastIndexOf(u'/') + 1;
    const qsizetype ponto = saida.lastIndexOf(u'.');
    const QString pasta = saida.left(inicio);
    const QStringView nome = QStringView(saida).sliced(inicio, ponto - inicio);
    const QStringView extensao = QStringView(saida).sliced(ponto);
    const QString listada = pasta.isEmpty() ? QStringLiteral(".") : pasta;
    const std::optional<QStringList> nomes = zeldu::namesInFolder(listada);
    // A folder that is not there holds no page: writing the first says so. One that takes files but
    // cannot be listed would keep pages of another run unseen.
    if (!nomes && (errno == ENOENT || errno == ENOTDIR)) return {};
    if (!nomes)
        throw zeldu::FileWriteError(
            QStringLiteral(
                "Não foi possível ler a pasta %1 para remover as páginas de uma execução anterior: %2")
                .arg(listada, zeldu::systemErrorText(errno)));
    QStringList antigas;
    for (const QString& arquivo : *nomes) {
        if (arquivo.size() < nome.size() + extensao.size() || !arquivo.startsWith(nome) ||
            !arquivo.endsWith(extensao))
            continue;
        const QStringView meio =
            QStringView(arquivo).sliced(nome.size(), arquivo.size() - nome.size() - extensao.size());
        if (paginaDeUmaExecucao(meio, 0) && !paginaDeUmaExecucao(meio, total)) antigas << pasta + arquivo;
    }
    // The names differ only in their page numbers, which have no leading zeros: the shorter, the lower.
    std::sort(antigas.begin(), antigas.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return antigas;
}

void paginasPng(TBolTituloList& titulos, const Opcoes& o, QTextStream& out, QTextStream& err,
                const slips::Avisar& avisar) {
    slips::JanelasBoleto janelas;
    int total = 0;
    for (int i = 0; i < titulos.Count(); ++i) total += janelas.Paginas(titulos.GetItem(i));
    // Each page is drawn, written to a draft of its own and let go before the next title is filled, so
    // the images of any number of titles take the memory of one page. The drafts replace the files of
    // their names together, once every page is written: a title or a page that fails leaves no image.
    // The pages of an earlier run that this one does not write go in the same step: whoever prints the
    // pages of the name prints this run's slips only.
    zeldu::DraftSet rascunhos;
    for (const QString& antiga : paginasAntigas(o.saida, total)) rascunhos.removeOnCommit(antiga);
    for (int i = 0; i < titulos.Count(); ++i) {
        const slips::TJanelaBoleto& boleto = janelas.DaLista(titulos, i);
        for (const QString& aviso : slips::AvisosDaLista(titulos, i, boleto)) avisar(aviso);
        for (int pagina = 0; pagina < boleto.PageCount(); ++pagina) {
            zeldu::FileDraft& rascunho =
                rascunhos.add(nomePagina(o.saida, int(rascunhos.drafts().size()) + 1, total));
            rascunho.write(zeldu::pngOf(
                slips::PageImage(boleto, pagina, o.dpi).convertToFormat(QImage::Format_Grayscale8)));
        }
    }
    rascunhos.commit();
    for (const auto& rascunho : rascunhos.drafts()) out << rascunho->target() << '\n';
    for (const QString& antiga : rascunhos.removed())
        err << "slips: removida a página de uma execução anterior: " << antiga << '\n';
}

}  // namespace

int run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    return tools::runTool(QStringLiteral("slips"), QString::fromUtf8(kUso), arguments, out, err, [&] {
        const Opcoes opcoes = lerArgumentos(arguments);
        zeldu::Settings::checkFile();
        const RunInputs entradas({opcoes.titulos});
        TBolCobranca cobranca;
        lerTitulos(opcoes.titulos, cobranca);
        TBolTituloList& titulos = cobranca.Titulos();
        // A text that does not fit takes nothing from the other slips: they are all made, and the texts
        // are told as warnings (the run still succeeds, as a compiler's does).
        const slips::Avisar avisar = [&](const QString& aviso) { err << "slips: aviso: " << aviso << '\n'; };
        if (opcoes.comando == QStringLiteral("pdf")) {
            const int paginas = slips::SalvarBoletosPDF(titulos, opcoes.saida, avisar);
            out << opcoes.saida << " (" << tools::contagem(titulos.Count(), "boleto", "boletos") << ", "
                << tools::contagem(paginas, "página", "páginas") << ")\n";
        } else {
            paginasPng(titulos, opcoes, out, err, avisar);
        }
        return 0;
    });
}

}  // namespace zeldu::slipstool
