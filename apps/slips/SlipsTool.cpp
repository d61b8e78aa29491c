#include "SlipsTool.h"

#include <QFile>
#include <QFileInfo>
#include <memory>
#include <stdexcept>
#include <vector>

#include "REVivavi/BolErros.h"
#include "REVivavi/slips/SaidaBoleto.h"
#include "REVivavi/slips/page/SlipRender.h"
#include "common/TitulosJson.h"
#include "platform/core/WholeFile.h"

namespace zeldu::slipstool {
namespace {

using namespace revivavi;

const char* const kUso =
    "uso: slips pdf --titles ARQUIVO.json --out ARQUIVO.pdf\n"
    "     slips png --titles ARQUIVO.json --out NOME.png [--dpi N]\n";

struct Opcoes {
    QString comando;
    QString titulos;
    QString saida;
    int dpi = 96;
};

Opcoes lerArgumentos(const QStringList& argumentos) {
    if (argumentos.isEmpty()) throw std::invalid_argument("falta o comando (pdf ou png)");
    Opcoes o;
    o.comando = argumentos[0];
    if (o.comando != QStringLiteral("pdf") && o.comando != QStringLiteral("png")) {
        throw std::invalid_argument("comando desconhecido: " + o.comando.toStdString());
    }
    for (qsizetype i = 1; i < argumentos.size(); i += 2) {
        const QString& nome = argumentos[i];
        if (i + 1 >= argumentos.size()) throw std::invalid_argument("falta o valor de " + nome.toStdString());
        const QString& valor = argumentos[i + 1];
        if (nome == QStringLiteral("--titles")) {
            o.titulos = valor;
        } else if (nome == QStringLiteral("--out")) {
            o.saida = valor;
        } else if (nome == QStringLiteral("--dpi") && o.comando == QStringLiteral("png")) {
            bool ok = false;
            o.dpi = valor.toInt(&ok);
            if (!ok || o.dpi < 30 || o.dpi > 600) throw std::invalid_argument("--dpi vai de 30 a 600");
        } else {
            throw std::invalid_argument("opção desconhecida: " + nome.toStdString());
        }
    }
    if (o.titulos.isEmpty()) throw std::invalid_argument("falta --titles");
    if (o.saida.isEmpty()) throw std::invalid_argument("falta --out");
    return o;
}

void lerTitulos(const QString& arquivo, TBolTituloList& titulos) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        throw Exception(QStringLiteral("Não foi possível ler %1: %2").arg(arquivo, f.errorString()));
    }
    titulosjson::LerTitulosJson(f.readAll(), titulos);
    if (titulos.Count() == 0) throw Exception(QStringLiteral("%1 não tem títulos").arg(arquivo));
}

QString nomePagina(const QString& saida, int pagina, int total) {
    if (total == 1) return saida;
    const QFileInfo info(saida);
    const QString base = info.suffix().isEmpty() ? saida : saida.chopped(info.suffix().size() + 1);
    return QStringLiteral("%1-%2.%3")
        .arg(base)
        .arg(pagina)
        .arg(info.suffix().isEmpty() ? QStringLiteral("png") : info.suffix());
}

void paginasPng(TBolTituloList& titulos, const Opcoes& o, QTextStream& out) {
    slips::JanelasBoleto janelas;
    int total = 0;
    for (int i = 0; i < titulos.Count(); ++i) total += janelas.Paginas(titulos.GetItem(i));
    // Each page is drawn, written to a draft of its own and let go before the next title is filled, so
    // the images of any number of titles take the memory of one page. The drafts replace the files of
    // their names only once every page is written: a title or a page that fails leaves no image.
    std::vector<std::unique_ptr<zeldu::FileDraft>> rascunhos;
    for (int i = 0; i < titulos.Count(); ++i) {
        const slips::TJanelaBoleto& boleto = janelas.DaLista(titulos, i);
        for (int pagina = 0; pagina < boleto.PageCount(); ++pagina) {
            auto rascunho =
                std::make_unique<zeldu::FileDraft>(nomePagina(o.saida, int(rascunhos.size()) + 1, total));
            const QImage imagem =
                slips::PageImage(boleto, pagina, o.dpi).convertToFormat(QImage::Format_Grayscale8);
            rascunho->write([&](QIODevice& arquivo) { return imagem.save(&arquivo, "PNG"); });
            rascunhos.push_back(std::move(rascunho));
        }
    }
    for (const auto& rascunho : rascunhos) rascunho->commit();
    for (const auto& rascunho : rascunhos) out << rascunho->target() << '\n';
}

}  // namespace

int run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    Opcoes opcoes;
    try {
        opcoes = lerArgumentos(arguments);
    } catch (const std::invalid_argument& e) {
        err << "slips: " << e.what() << '\n' << kUso;
        return 2;
    }
    try {
        TBolTituloList titulos;
        lerTitulos(opcoes.titulos, titulos);
        if (opcoes.comando == QStringLiteral("pdf")) {
            const int paginas = slips::SalvarBoletosPDF(titulos, opcoes.saida);
            out << opcoes.saida << " (" << titulos.Count() << " boletos, " << paginas << " páginas)\n";
        } else {
            paginasPng(titulos, opcoes, out);
        }
    } catch (const std::exception& e) {
        err << "slips: " << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace zeldu::slipstool
