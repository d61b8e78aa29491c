#include "CnabTool.h"

#include <QRegularExpression>
#include <cerrno>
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
#include "common/Console.h"
#include "common/NomesEnumeracoes.h"
#include "common/TitulosJson.h"
#include "common/ToolCommandLine.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/SystemBytes.h"
#include "platform/core/TextoSemControles.h"
#include "platform/core/WholeFile.h"

namespace zeldu::cnabtool {
namespace {

using namespace revivavi;

const char* const kUso =
    "uso: cnab write BANCO --layout 240|400 --titles TITULOS.json --out ARQUIVO\n"
    "     cnab read BANCO --layout 240|400 [--report] ARQUIVO\n"
    "Grava o arquivo remessa do BANCO com os títulos dados em JSON, ou lê um arquivo retorno do BANCO e\n"
    "mostra os seus títulos em JSON (ou o relatório do arquivo, com --report).\n"
    "  BANCO      o código do banco, como 341 ou 104; os títulos gravados são desse banco (um título\n"
    "             sem banco fica com ele, um título de outro banco é recusado)\n"
    "  --layout   o layout do arquivo: 240 ou 400 (caracteres de cada registro)\n"
    "  --titles   o arquivo JSON dos títulos, com as chaves das propriedades dos títulos\n"
    "  --out      o arquivo remessa; um arquivo já existente só é trocado quando o novo está completo\n"
    "  --report   mostra o relatório do arquivo retorno em vez dos títulos em JSON\n"
    "  --         termina as opções: o que vem depois é o ARQUIVO, mesmo que comece com -\n"
    "  -h, --help mostra este texto\n";

struct Opcoes {
    bool gravar = false;
    QString banco;
    TLayoutArquivo layout = laOutro;
    QString titulos;
    QString arquivo;
    bool relatorio = false;
};

using tools::usageError;

// The three digits of a bank's code ("41" is "041"); a name or a longer number is no bank.
QString codigoDoBanco(const QString& banco) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,3}$"));
    if (!digitos.match(banco).hasMatch())
        usageError(QStringLiteral("BANCO é o código numérico do banco, como 341 ou 104: %1").arg(banco));
    return FormatarCampo(banco, 3, false, u'0');
}

Opcoes lerOpcoes(const QStringList& linha) {
    const tools::ArgumentsAndOperands partes = tools::splitAtEndOfOptions(linha);
    const QStringList& args = partes.arguments;
    if (args.isEmpty()) usageError(QStringLiteral("falta o comando (write ou read)"));
    Opcoes opcoes;
    if (args[0] == QStringLiteral("write")) {
        opcoes.gravar = true;
    } else if (args[0] != QStringLiteral("read")) {
        usageError(QStringLiteral("comando desconhecido: %1 (write ou read)").arg(args[0]));
    }
    if (args.size() < 2 || args[1].startsWith(u'-'))
        usageError(QStringLiteral("falta o BANCO depois de %1").arg(args[0]));
    opcoes.banco = codigoDoBanco(args[1]);
    // The file `read` reads; "-" is no file (the standard input is not read).
    const auto operando = [&](const QString& arg) {
        if (opcoes.gravar || !opcoes.arquivo.isEmpty())
            usageError(QStringLiteral("argumento a mais: %1").arg(arg));
        opcoes.arquivo = tools::fileName(QStringLiteral("ARQUIVO"), arg);
    };
    for (qsizetype i = 2; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QStringLiteral("--layout")) {
            const QString layout = tools::optionValue(args, i);
            if (layout == QStringLiteral("240")) {
                opcoes.layout = laCNAB240;
            } else if (layout == QStringLiteral("400")) {
                opcoes.layout = laCNAB400;
            } else {
                usageError(QStringLiteral("layout desconhecido: %1 (240 ou 400)").arg(layout));
            }
        } else if (opcoes.gravar && arg == QStringLiteral("--titles")) {
            opcoes.titulos = tools::fileOptionValue(args, i);
        } else if (opcoes.gravar && arg == QStringLiteral("--out")) {
            opcoes.arquivo = tools::fileOptionValue(args, i);
        } else if (!opcoes.gravar && arg == QStringLiteral("--report")) {
            opcoes.relatorio = true;
        } else if (!arg.startsWith(u'-') || arg == QStringLiteral("-")) {
            operando(arg);
        } else {
            usageError(QStringLiteral("opção desconhecida: %1").arg(arg));
        }
    }
    for (const QString& arg : partes.operands) operando(arg);
    if (opcoes.layout == laOutro) usageError(QStringLiteral("falta --layout"));
    if (opcoes.gravar && opcoes.titulos.isEmpty()) usageError(QStringLiteral("falta --titles"));
    if (opcoes.arquivo.isEmpty())
        usageError(opcoes.gravar ? QStringLiteral("falta --out") : QStringLiteral("falta o ARQUIVO"));
    return opcoes;
}

int tamanhoDoLayout(TLayoutArquivo layout) { return layout == laCNAB240 ? 240 : 400; }

// Every title is written for the bank the command names: a title of another bank is refused rather
// than written into a file of its own bank under the name of this one.
void conferirBancos(TBolCobranca& cobranca, const QString& banco) {
    for (int i = 0; i < cobranca.Titulos().Count(); ++i) {
        TBolTitulo& titulo = cobranca.Titulos().GetItem(i);
        TBolBanco& doTitulo = titulo.Cedente().ContaBancaria().Banco();
        if (doTitulo.Codigo().isEmpty()) {
            doTitulo.setCodigo(banco);
        } else if (FormatarCampo(doTitulo.Codigo(), 3, false, u'0') != banco) {
            const QString qual = titulo.NumeroDocumento.isEmpty()
                                     ? QStringLiteral("O título %1").arg(i + 1)
                                     : QStringLiteral("O título %1 (documento %2)")
                                           .arg(i + 1)
                                           .arg(TrechoVisivel(titulo.NumeroDocumento));
            throw Exception(QStringLiteral("%1 é do banco %2, não do banco %3 da linha de comando")
                                .arg(qual, doTitulo.Codigo(), banco));
        }
    }
}

// A title that reached the writer with a command its layout does not take (a return event that `cnab
// read` printed, given back to `cnab write`, or a command another layout of the bank takes): the
// message names the key to change, the bank and layout, and the values they take, as the JSON writes
// them.
Exception ocorrenciaParaRemessa(const cnab::EOcorrenciaRemessa& e, const TBolCobranca& cobranca,
                                TLayoutArquivo layout) {
    const TBolTitulo& titulo = cobranca.Titulos().GetItem(e.Titulo);
    QStringList aceitas;
    for (TTipoOcorrencia tipo : e.Aceitas)
        aceitas << QString::fromLatin1(titulosjson::kNomesTipoOcorrencia[tipo]);
    return Exception(
        QStringLiteral(
            "título %1 (%2): TipoOcorrencia \"%3\" não é um comando de remessa do banco %4 no layout "
            "CNAB%5; use %6 (um título sem TipoOcorrencia pede o registro, toRemessaRegistrar)")
            .arg(e.Titulo + 1)
            .arg(
                cnab::IdentificacaoTitulo(titulo),
                QString::fromLatin1(titulosjson::kNomesTipoOcorrencia[e.Ocorrencia]),
                cnab::CodigoBancoDoTitulo(cobranca.Titulos().GetItem(0)),
                QString::number(tamanhoDoLayout(layout)),
                aceitas.size() == 1 ? aceitas.first() : QStringLiteral("um destes: ") + aceitas.join(u", ")));
}

int gravar(const Opcoes& opcoes, QTextStream& out) {
    TBolCobranca cobranca;
    cobranca.TipoMovimento = tmRemessa;
    cobranca.DataArquivo = toDateSerial(Clock::now());
    cobranca.NomeArquivo = opcoes.arquivo;
    const RunInputs entradas({opcoes.titulos});
    titulosjson::LerCobrancaJson(readWholeFile(opcoes.titulos), cobranca, opcoes.titulos);
    conferirBancos(cobranca, opcoes.banco);
    cobranca.LayoutArquivo = opcoes.layout;
    QStringList remessa;
    try {
        if (!cnab::LinhasRemessa(cobranca, remessa)) {
            throw Exception(QStringLiteral("O banco %1 não gera arquivo remessa").arg(opcoes.banco));
        }
    } catch (const cnab::EOcorrenciaRemessa& e) {
        throw ocorrenciaParaRemessa(e, cobranca, opcoes.layout);
    }
    // A bank with a single layout writes it whatever was asked; what it wrote is not what the user wanted,
    // and a file already there stays as it was.
    const int tamanho = tamanhoDoLayout(opcoes.layout);
    if (remessa.isEmpty() || remessa.first().size() != tamanho) {
        throw Exception(QStringLiteral("O banco %1 não gera arquivo remessa no layout CNAB%2")
                            .arg(opcoes.banco)
                            .arg(tamanho));
    }
    cnab::GravarLinhas(opcoes.arquivo, remessa);
    out << tools::contagem(cobranca.Titulos().Count(), "título gravado", "títulos gravados") << " em "
        << opcoes.arquivo << '\n';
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
        // The report names the file as it was given.
        const QByteArray bytes = toSystemBytes(linha);
        Escrever(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        pendente_ += '\n';
    }
    void Terminar() { descarregar(); }

  private:
    static constexpr std::size_t kBloco = 1 << 16;

    void descarregar() {
        if (!tools::writeBytes(out_, QByteArrayView(pendente_.data(), qsizetype(pendente_.size()))))
            throw Exception(tools::outputWriteFailure(errno));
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
    checkReadableFile(opcoes.arquivo);
    TBolCobranca cobranca;
    cobranca.NomeArquivo = opcoes.arquivo;
    const cnab::LinhasArquivo linhas = cnab::LinhasArquivo::DoArquivo(opcoes.arquivo, cnab::kMaiorRegistro);
    if (linhas.isEmpty()) throw Exception(QStringLiteral("O arquivo %1 está vazio").arg(opcoes.arquivo));
    const QString banco = cnab::IdentificarRetorno(cobranca, linhas.first());
    if (cobranca.LayoutArquivo != opcoes.layout) {
        throw Exception(QStringLiteral("O arquivo %1 não está no layout CNAB%2")
                            .arg(opcoes.arquivo, QString::number(tamanhoDoLayout(opcoes.layout))));
    }
    if (banco != opcoes.banco) {
        throw Exception(QStringLiteral("O arquivo %1 é um retorno do banco %2, não do %3")
                            .arg(opcoes.arquivo, ControlesVisiveis(banco), opcoes.banco));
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
    return tools::runTool(QStringLiteral("cnab"), QString::fromUtf8(kUso), arguments, out, err, [&] {
        const Opcoes opcoes = lerOpcoes(arguments);
        return opcoes.gravar ? gravar(opcoes, out) : ler(opcoes, out);
    });
}

}  // namespace zeldu::cnabtool
