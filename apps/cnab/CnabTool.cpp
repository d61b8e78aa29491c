#include "CnabTool.h"

#include <QFile>
#include <stdexcept>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/cnab/CnabArquivoTexto.h"
#include "REVivavi/cnab/CnabDespacho.h"
#include "common/TitulosJson.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/WholeFile.h"

namespace zeldu::cnabtool {
namespace {

using namespace revivavi;

const char* const kUso =
    "uso: cnab write BANCO --layout 240|400 --titles TITULOS.json --out ARQUIVO\n"
    "     cnab read BANCO --layout 240|400 [--report] ARQUIVO\n";

struct Opcoes {
    bool gravar = false;
    QString banco;
    TLayoutArquivo layout = laOutro;
    QString titulos;
    QString arquivo;
    bool relatorio = false;
};

// Arguments the user got wrong.
class Uso : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

[[noreturn]] void uso(const QString& mensagem) { throw Uso(mensagem.toStdString()); }

QString valorDe(const QStringList& args, int& i) {
    if (i + 1 >= args.size()) uso(QStringLiteral("falta o valor de %1").arg(args[i]));
    return args[++i];
}

Opcoes lerOpcoes(const QStringList& args) {
    if (args.size() < 2) uso(QStringLiteral("faltam o comando e o banco"));
    Opcoes opcoes;
    if (args[0] == QStringLiteral("write")) {
        opcoes.gravar = true;
    } else if (args[0] != QStringLiteral("read")) {
        uso(QStringLiteral("comando desconhecido: %1").arg(args[0]));
    }
    opcoes.banco = FormatarCampo(args[1], 3, false, u'0');
    for (int i = 2; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QStringLiteral("--layout")) {
            const QString layout = valorDe(args, i);
            if (layout == QStringLiteral("240")) {
                opcoes.layout = laCNAB240;
            } else if (layout == QStringLiteral("400")) {
                opcoes.layout = laCNAB400;
            } else {
                uso(QStringLiteral("layout desconhecido: %1 (240 ou 400)").arg(layout));
            }
        } else if (opcoes.gravar && arg == QStringLiteral("--titles")) {
            opcoes.titulos = valorDe(args, i);
        } else if (opcoes.gravar && arg == QStringLiteral("--out")) {
            opcoes.arquivo = valorDe(args, i);
        } else if (!opcoes.gravar && arg == QStringLiteral("--report")) {
            opcoes.relatorio = true;
        } else if (!opcoes.gravar && !arg.startsWith(QStringLiteral("--")) && opcoes.arquivo.isEmpty()) {
            opcoes.arquivo = arg;
        } else {
            uso(QStringLiteral("argumento inesperado: %1").arg(arg));
        }
    }
    if (opcoes.layout == laOutro) uso(QStringLiteral("falta --layout"));
    if (opcoes.gravar && opcoes.titulos.isEmpty()) uso(QStringLiteral("falta --titles"));
    if (opcoes.arquivo.isEmpty()) uso(opcoes.gravar ? QStringLiteral("falta --out") : QStringLiteral("falta o arquivo"));
    return opcoes;
}

int tamanhoDoLayout(TLayoutArquivo layout) { return layout == laCNAB240 ? 240 : 400; }

QByteArray conteudoDe(const QString& nome) {
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(nome, arquivo.errorString()));
    }
    return arquivo.readAll();
}

int gravar(const Opcoes& opcoes, QTextStream& out) {
    TBolCobranca cobranca;
    cobranca.TipoMovimento = tmRemessa;
    cobranca.DataArquivo = toDateSerial(Clock::now());
    const QByteArray json = conteudoDe(opcoes.titulos);
    try {
        titulosjson::LerCobrancaJson(json, cobranca);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("%1: %2").arg(opcoes.titulos, e.Message()));
    }
    for (int i = 0; i < cobranca.Titulos().Count(); ++i) {
        TBolBanco& banco = cobranca.Titulos().GetItem(i).Cedente().ContaBancaria().Banco();
        if (banco.Codigo().isEmpty()) banco.setCodigo(opcoes.banco);
    }
    cobranca.LayoutArquivo = opcoes.layout;
    // The bank writes a draft beside --out, which replaces --out only once it is what was asked for: a
    // refused write leaves a file already there as it was.
    FileDraft rascunho(opcoes.arquivo);
    cobranca.NomeArquivo = rascunho.path();
    if (!cobranca.GerarRemessa()) {
        throw Exception(QStringLiteral("O banco %1 não gera arquivo remessa").arg(opcoes.banco));
    }
    // A bank with a single layout writes it whatever was asked; what it wrote is not what the user wanted.
    const QStringList linhas = cnab::LerLinhasDoArquivo(cobranca.NomeArquivo);
    const int tamanho = tamanhoDoLayout(opcoes.layout);
    if (linhas.first().size() != tamanho) {
        throw Exception(QStringLiteral("O banco %1 não gera arquivo remessa no layout CNAB%2")
                            .arg(opcoes.banco)
                            .arg(tamanho));
    }
    rascunho.commit();
    out << cobranca.Titulos().Count() << " títulos gravados em " << opcoes.arquivo << '\n';
    return 0;
}

int ler(const Opcoes& opcoes, QTextStream& out) {
    TBolCobranca cobranca;
    cobranca.NomeArquivo = opcoes.arquivo;
    const QStringList linhas = cnab::LerLinhasDoArquivo(opcoes.arquivo);
    if (linhas.isEmpty()) throw Exception(QStringLiteral("O arquivo %1 está vazio").arg(opcoes.arquivo));
    const QString banco = cnab::IdentificarRetorno(cobranca, linhas.first());
    if (cobranca.LayoutArquivo != opcoes.layout) {
        throw Exception(QStringLiteral("O arquivo %1 não está no layout CNAB%2")
                            .arg(opcoes.arquivo)
                            .arg(tamanhoDoLayout(opcoes.layout)));
    }
    if (banco != opcoes.banco) {
        throw Exception(
            QStringLiteral("O arquivo %1 é um retorno do banco %2, não do %3").arg(opcoes.arquivo, banco, opcoes.banco));
    }
    if (!cobranca.LerRetorno()) {
        throw Exception(linhas.size() < 3
                            ? QStringLiteral("O arquivo %1 tem menos de três registros").arg(opcoes.arquivo)
                            : QStringLiteral("O banco %1 não lê arquivos retorno").arg(opcoes.banco));
    }
    if (opcoes.relatorio) {
        for (const QString& linha : cobranca.GerarRelatorio()) out << linha << '\n';
    } else {
        out << QString::fromStdString(titulosjson::CobrancaParaJson(cobranca)) << '\n';
    }
    return 0;
}

}  // namespace

int run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    try {
        const Opcoes opcoes = lerOpcoes(arguments);
        return opcoes.gravar ? gravar(opcoes, out) : ler(opcoes, out);
    } catch (const Uso& e) {
        err << "cnab: " << e.what() << '\n' << kUso;
        return 2;
    } catch (const Exception& e) {
        err << "cnab: " << e.Message() << '\n';
        return 1;
    }
}

}  // namespace zeldu::cnabtool
