#include "CnabTool.h"

#include <QFile>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/cnab/CnabArquivoTexto.h"
#include "REVivavi/cnab/CnabDespacho.h"
#include "REVivavi/cnab/CnabRegistro.h"
#include "REVivavi/cnab/CnabRelatorio.h"
#include "common/NomesEnumeracoes.h"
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
    if (opcoes.arquivo.isEmpty())
        uso(opcoes.gravar ? QStringLiteral("falta --out") : QStringLiteral("falta o arquivo"));
    return opcoes;
}

int tamanhoDoLayout(TLayoutArquivo layout) { return layout == laCNAB240 ? 240 : 400; }

QByteArray conteudoDe(const QString& nome) {
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw Exception(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(nome, arquivo.errorString()));
    }
    return arquivo.readAll();
}

// A title that reached the writer with a return event where a remittance command goes (what `cnab
// read` prints, given back to `cnab write`): the message names the key to change and the values the
// bank takes, as the JSON writes them.
Exception ocorrenciaParaRemessa(const cnab::EOcorrenciaRemessa& e, const TBolCobranca& cobranca) {
    const TBolTitulo& titulo = cobranca.Titulos().GetItem(e.Titulo);
    QStringList aceitas;
    for (TTipoOcorrencia tipo : e.Aceitas)
        aceitas << QString::fromLatin1(titulosjson::kNomesTipoOcorrencia[tipo]);
    return Exception(
        QStringLiteral(
            "título %1 (%2): TipoOcorrencia \"%3\" não é um comando de remessa do banco %4; use %5 "
            "(um título sem TipoOcorrencia pede o registro, toRemessaRegistrar)")
            .arg(e.Titulo + 1)
            .arg(
                cnab::IdentificacaoTitulo(titulo),
                QString::fromLatin1(titulosjson::kNomesTipoOcorrencia[e.Ocorrencia]),
                cnab::CodigoBancoDoTitulo(cobranca.Titulos().GetItem(0)),
                aceitas.size() == 1 ? aceitas.first() : QStringLiteral("um destes: ") + aceitas.join(u", ")));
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
    try {
        if (!cobranca.GerarRemessa()) {
            throw Exception(QStringLiteral("O banco %1 não gera arquivo remessa").arg(opcoes.banco));
        }
    } catch (const cnab::EOcorrenciaRemessa& e) {
        throw ocorrenciaParaRemessa(e, cobranca);
    }
    // A bank with a single layout writes it whatever was asked; what it wrote is not what the user wanted.
    const cnab::LinhasArquivo linhas =
        cnab::LinhasArquivo::DoArquivo(cobranca.NomeArquivo, cnab::kMaiorRegistro);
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

// The command's output in UTF-8 pieces. Printed to a terminal, a pipe or a file, the pieces go to the
// stream's device as they are, not through 16-bit text and back; a stream on a string takes them as
// text. A failed write (a full disk) is an error, not a short output.
class SaidaUtf8 {
  public:
    explicit SaidaUtf8(QTextStream& out) : out_(out) { out_.flush(); }

    void Escrever(std::string_view parte) {
        pendente_.append(parte);
        if (pendente_.size() >= kBloco) descarregar();
    }
    void Escrever(const QString& linha) {
        const QByteArray utf8 = linha.toUtf8();
        Escrever(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        pendente_ += '\n';
    }
    void Terminar() {
        descarregar();
        if (auto* arquivo = qobject_cast<QFileDevice*>(out_.device())) arquivo->flush();
    }

  private:
    static constexpr std::size_t kBloco = 1 << 16;

    void descarregar() {
        if (QIODevice* dispositivo = out_.device()) {
            if (dispositivo->write(pendente_.data(), qint64(pendente_.size())) != qint64(pendente_.size())) {
                throw Exception(
                    QStringLiteral("Não foi possível escrever a saída: %1").arg(dispositivo->errorString()));
            }
        } else {
            out_ << QString::fromUtf8(pendente_.data(), qsizetype(pendente_.size()));
        }
        pendente_.clear();
    }

    QTextStream& out_;
    std::string pendente_;
};

// Hands each title read to a printer, and forgets it.
class TitulosImpressos : public cnab::DestinoTitulos {
  public:
    explicit TitulosImpressos(std::function<void(const TBolTitulo&)> imprimir)
        : imprimir_(std::move(imprimir)) {}
    void Receber(std::unique_ptr<TBolTitulo> titulo) override { imprimir_(*titulo); }

  private:
    std::function<void(const TBolTitulo&)> imprimir_;
};

int ler(const Opcoes& opcoes, QTextStream& out) {
    TBolCobranca cobranca;
    cobranca.NomeArquivo = opcoes.arquivo;
    const cnab::LinhasArquivo linhas = cnab::LinhasArquivo::DoArquivo(opcoes.arquivo, cnab::kMaiorRegistro);
    if (linhas.isEmpty()) throw Exception(QStringLiteral("O arquivo %1 está vazio").arg(opcoes.arquivo));
    const QString banco = cnab::IdentificarRetorno(cobranca, linhas.first());
    if (cobranca.LayoutArquivo != opcoes.layout) {
        throw Exception(QStringLiteral("O arquivo %1 não está no layout CNAB%2")
                            .arg(opcoes.arquivo)
                            .arg(tamanhoDoLayout(opcoes.layout)));
    }
    if (banco != opcoes.banco) {
        throw Exception(QStringLiteral("O arquivo %1 é um retorno do banco %2, não do %3")
                            .arg(opcoes.arquivo, banco, opcoes.banco));
    }
    // A return of many thousand titles is neither held whole nor printed as one document: the file is
    // read once to the end keeping no title, so a file that fails halfway prints nothing, then read
    // again printing each title as it is read.
    TitulosImpressos descarte([](const TBolTitulo&) {});
    if (!cnab::LerRetornoDasLinhas(cobranca, linhas, descarte)) {
        throw Exception(linhas.size() < 3
                            ? QStringLiteral("O arquivo %1 tem menos de três registros").arg(opcoes.arquivo)
                            : QStringLiteral("O banco %1 não lê arquivos retorno").arg(opcoes.banco));
    }
    SaidaUtf8 saida(out);
    if (opcoes.relatorio) {
        for (const QString& linha : cnab::RelatorioDoArquivo(cobranca)) saida.Escrever(linha);
        QStringList bloco;
        TitulosImpressos impressos([&](const TBolTitulo& titulo) {
            bloco.clear();
            cnab::RelatorioDoTitulo(titulo, bloco);
            for (const QString& linha : bloco) saida.Escrever(linha);
        });
        cnab::LerRetornoDasLinhas(cobranca, linhas, impressos);
    } else {
        titulosjson::EscritorCobrancaJson json([&saida](std::string_view parte) { saida.Escrever(parte); });
        json.Inicio(cobranca);
        TitulosImpressos impressos([&json](const TBolTitulo& titulo) { json.Titulo(titulo); });
        cnab::LerRetornoDasLinhas(cobranca, linhas, impressos);
        json.Fim();
        saida.Escrever(std::string_view("\n"));
    }
    saida.Terminar();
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
