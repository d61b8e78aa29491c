/*
 * Chooses a window for a title, fills it and turns it into PDF pages or one-bit pictures.
 * JanelaDoTitulo decides the kind, novaJanela builds it and preencher runs the matching filling
 * step; BoletoPreenchido hands out a new window, while JanelasBoleto reuses one per kind and
 * restores its design before each fill. Fills from a list go through comPosicaoNaLista, so a
 * failed one names its title. EscreverBoletosPDF adds each window to the document before the next
 * title can overwrite it, and SalvarBoletosPDF wraps that in a draft committed at the end. The
 * temporary folder's path is shared by the whole process under a mutex.
 */
#include "REVivavi/slips/SaidaBoleto.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPainter>
#include <QTemporaryDir>
#include <cerrno>

#include "REVivavi/BolErros.h"
#include "REVivavi/slips/AvisosBoleto.h"
#include "REVivavi/slips/PrepararBoleto.h"
#include "REVivavi/slips/page/SlipPdf.h"
#include "REVivavi/slips/page/SlipRender.h"
#include "platform/core/Clock.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/SystemError.h"
#include "platform/core/TextoSemControles.h"
#include "platform/core/WholeFile.h"

namespace revivavi::slips {
namespace {

// preencher casts the window without a check, so the class built here for a kind must be the one
// cast to there.
std::unique_ptr<TJanelaBoleto> novaJanela(TipoJanela tipo) {
    switch (tipo) {
        case TipoJanela::SemRegistro399:
            return std::make_unique<TBoletoSemRegistro>();
        case TipoJanela::Banco104:
            return std::make_unique<TBoleto104>();
        case TipoJanela::Banco021:
            return std::make_unique<TBoleto021>();
        case TipoJanela::Geral:
            break;
    }
    return std::make_unique<TBoleto>();
}

// The window's own filling step; the window is of the kind given.
void preencher(TipoJanela tipo, TBolTitulo& titulo, TJanelaBoleto& janela) {
    switch (tipo) {
        case TipoJanela::SemRegistro399:
            return PrepararBoletoSemRegistro(titulo, static_cast<TBoletoSemRegistro&>(janela));
        case TipoJanela::Banco104:
            return PrepararBoleto104(titulo, static_cast<TBoleto104&>(janela));
        case TipoJanela::Banco021:
            return PrepararBoleto021(titulo, static_cast<TBoleto021&>(janela));
        case TipoJanela::Geral:
            break;
    }
    PrepararBoleto(titulo, static_cast<TBoleto&>(janela));
}

// A title is named by its place in the list and the start of its document number, control characters
// shown as escapes: the number comes from the titles file as typed, and the name starts every warning
// and failure line, which must stay one line of its own whatever the number holds.
constexpr qsizetype kDocumentoMostrado = 20;

// Document and message go in through one arg call, so a "%3" inside the document number is not
// replaced by the message.
QString doTituloDaLista(const TBolTituloList& titulos, int indice, const QString& mensagem) {
    return QStringLiteral("Título %1 (documento %2): %3")
        .arg(indice + 1)
        .arg(zeldu::TrechoVisivel(titulos.GetItem(indice).NumeroDocumento, kDocumentoMostrado), mensagem);
}

template <class Passo>
decltype(auto) comPosicaoNaLista(TBolTituloList& titulos, int indice, Passo passo) {
    // Fetched before the try: a failure of GetItem itself passes on without the title prefix,
    // which needs the item to be readable.
    TBolTitulo& titulo = titulos.GetItem(indice);
    try {
        return passo(titulo);
    } catch (const std::exception& e) {
        throw Exception(doTituloDaLista(titulos, indice, zeldu::messageOf(e)));
    }
}

bool proibidoNoNome(QChar c) { return c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F; }

// isDir follows links, so a link to a folder would pass without the isSymLink test.
bool pastaPropria(const QString& pasta) {
    const QFileInfo info(pasta);
    return info.isDir() && !info.isSymLink() && info.ownerId() == ::geteuid();
}

// Splits at the last dot, which the name must contain: "Tit7.pdf" with 2 gives "Tit7-2.pdf", and
// with 1 stays as it is.
QString comSufixo(const QString& nome, int numero) {
    if (numero == 1) return nome;
    const qsizetype ponto = nome.lastIndexOf(u'.');
    return nome.left(ponto) + QStringLiteral("-%1").arg(numero) + nome.mid(ponto);
}

}  // namespace

TipoJanela JanelaDoTitulo(const TBolTitulo& titulo) {
    const QString& banco = titulo.Cedente().ContaBancaria().Banco().Codigo();
    if (banco == QStringLiteral("399") && titulo.CobrancaRegistrada == 0) return TipoJanela::SemRegistro399;
    if (banco == QStringLiteral("104")) return TipoJanela::Banco104;
    if (banco == QStringLiteral("021")) return TipoJanela::Banco021;
    return TipoJanela::Geral;
}

std::unique_ptr<TJanelaBoleto> BoletoPreenchido(TBolTitulo& titulo) {
    const TipoJanela tipo = JanelaDoTitulo(titulo);
    auto janela = novaJanela(tipo);
    preencher(tipo, titulo, *janela);
    return janela;
}

JanelasBoleto::JanelasBoleto() = default;
JanelasBoleto::~JanelasBoleto() = default;

TJanelaBoleto& JanelasBoleto::janela(TipoJanela tipo) {
    // The enumerators' values 0 to 3 index the four slots, so a new kind needs a larger array as
    // well as cases in novaJanela and preencher.
    std::unique_ptr<TJanelaBoleto>& janela = janelas_[int(tipo)];
    if (!janela) janela = novaJanela(tipo);
    return *janela;
}

TJanelaBoleto& JanelasBoleto::Preencher(TBolTitulo& titulo) {
    const TipoJanela tipo = JanelaDoTitulo(titulo);
    TJanelaBoleto& boleto = janela(tipo);
    // Without this, texts, sizes and visibility set for the previous title of the same kind would
    // stay wherever the new fill does not set them.
    boleto.RestoreDesign();
    preencher(tipo, titulo, boleto);
    return boleto;
}

TJanelaBoleto& JanelasBoleto::DaLista(TBolTituloList& titulos, int indice) {
    return comPosicaoNaLista(titulos, indice,
                             [this](TBolTitulo& titulo) -> TJanelaBoleto& { return Preencher(titulo); });
}

// Nothing but the two optional bands is set from the title here. They are switched on the shared
// window, so a slip returned earlier for the same kind changes with them; its texts stay until the
// next Preencher.
int JanelasBoleto::Paginas(const TBolTitulo& titulo) {
    TJanelaBoleto& boleto = janela(JanelaDoTitulo(titulo));
    boleto.QRBandComprovanteEntrega().Enabled = titulo.ImprimeComprovanteEntrega == aSim;
    boleto.QRFichaRegistro().Enabled = titulo.ImprimeFichaRegistro == tSim;
    return boleto.PageCount();
}

QStringList LinhasInstrucoes(const TJanelaBoleto& boleto) {
    // Dereferenced without a test: each window's design must hold a memo of this name.
    return boleto.Find<SlipMemo>(QStringLiteral("txtInstrucoes"))->Lines;
}

QString NomeArquivoPDF(const TBolTitulo& titulo) {
    QString digitos;
    for (QChar c : zeldu::DateTimeToStr(zeldu::Clock::now()))
        if (c.isDigit()) digitos += c;
    QString nome = QStringLiteral("Tit") + titulo.NossoNumero + titulo.NumeroDocumento + digitos;
    // Separators go before dot pairs: "../1" turns into ".._1" and then "__1". The extension is
    // added afterwards and gives comSufixo its dot.
    for (QChar& c : nome)
        if (proibidoNoNome(c)) c = u'_';
    while (nome.contains(QStringLiteral(".."))) nome.replace(QStringLiteral(".."), QStringLiteral("_"));
    return nome + QStringLiteral(".pdf");
}

QString PastaTemporariaBoletos() {
    static QMutex mutex;
    static QString pasta;
    QMutexLocker trava(&mutex);
    // Tested on each call, so a folder deleted or replaced since the last one is made anew.
    if (pasta.isEmpty() || !pastaPropria(pasta)) {
        QTemporaryDir nova(QDir::tempPath() + QStringLiteral("/zeldu-boletos-XXXXXX"));
        if (!nova.isValid()) {
            throw Exception(QStringLiteral("Não foi possível criar a pasta temporária dos boletos: ") +
                            zeldu::systemErrorText(errno));
        }
        // The local object would otherwise delete the folder when the block ends.
        nova.setAutoRemove(false);
        pasta = nova.path();
    }
    return pasta;
}

QString GravarPDFNovo(const SlipReport& boleto, const QString& pasta, const QString& nome) {
    constexpr int kTentativas = 1000;
    QFile arquivo;
    int motivo = 0;  // why the last name could not be created, read before anything else sets errno
    for (int numero = 1; numero <= kTentativas; ++numero) {
        arquivo.setFileName(QDir(pasta).filePath(comSufixo(nome, numero)));
        // Created only when no file of the name exists, so nothing already there is opened or followed.
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
        motivo = errno;
        // No file of that name exists, so the failure is not a clash but, for example, a missing
        // folder, and another number would not help.
        if (!QFileInfo::exists(arquivo.fileName())) break;
    }
    if (!arquivo.isOpen()) {
        throw Exception(QStringLiteral("Não foi possível criar o arquivo PDF %1: %2")
                            .arg(QDir(pasta).filePath(nome), zeldu::systemErrorText(motivo)));
    }
    try {
        // Declared inside the try, so it is destroyed before the handler closes and removes the
        // file it writes to.
        SlipPdfDocument documento(arquivo, boleto.ReportTitle);
        documento.Add(boleto);
        documento.Finish();
        // A write the disk refused shows at the flush at the latest; the message is completed below.
        if (!arquivo.flush()) throw Exception(zeldu::systemErrorText(errno));
        if (arquivo.error() != QFileDevice::NoError)
            throw Exception(QStringLiteral("erro de gravação no disco"));
        arquivo.close();
    } catch (const std::exception& e) {
        // QFile::remove closes first and removes nothing when that close fails, as it does on a full
        // disk: the half-written file goes by its name.
        arquivo.close();
        QFile::remove(arquivo.fileName());
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo PDF %1: %2")
                            .arg(arquivo.fileName(), zeldu::messageOf(e)));
    }
    return arquivo.fileName();
}

std::unique_ptr<TJanelaBoleto> BoletoDaLista(TBolTituloList& titulos, int indice) {
    return comPosicaoNaLista(titulos, indice, [](TBolTitulo& titulo) { return BoletoPreenchido(titulo); });
}

QStringList AvisosDaLista(const TBolTituloList& titulos, int indice, const TJanelaBoleto& boleto) {
    QStringList avisos = AvisosTextos(boleto);
    for (QString& aviso : avisos) aviso = doTituloDaLista(titulos, indice, aviso);
    return avisos;
}

int EscreverBoletosPDF(TBolTituloList& titulos, QIODevice& destino, const Avisar& avisar) {
    SlipPdfDocument documento(destino, QStringLiteral("Boletos"));
    JanelasBoleto janelas;
    for (int i = 0; i < titulos.Count(); ++i) {
        // The reference may be the same window as the previous title's, so its warnings and pages
        // must be taken before the next turn.
        const TJanelaBoleto& boleto = janelas.DaLista(titulos, i);
        if (avisar)
            for (const QString& aviso : AvisosDaLista(titulos, i, boleto)) avisar(aviso);
        documento.Add(boleto);
    }
    documento.Finish();
    return documento.PageCount();
}

int SalvarBoletosPDF(TBolTituloList& titulos, const QString& caminho, const Avisar& avisar) {
    if (titulos.Count() == 0) throw Exception(QStringLiteral("Nenhum título para os boletos"));
    zeldu::FileDraft rascunho(caminho);
    int paginas = 0;
    rascunho.write([&](QIODevice& destino) {
        paginas = EscreverBoletosPDF(titulos, destino, avisar);
        return true;
    });
    rascunho.commit();
    return paginas;
}

QImage ImagemBoleto(TBolTitulo& titulo) {
    TBoleto boleto;
    PrepararBoleto(titulo, boleto);
    // Thresholding makes each pixel plain black or white by its own value; a diffusing dither
    // would speckle the grey edges of text.
    return PageImage(boleto, 0, 96).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage ImagemFichaCompensacao(TBolTitulo& titulo) {
    const QImage pagina = ImagemBoleto(titulo);
    const int largura = pagina.width();
    const int altura = pagina.height();
    QImage ficha(largura, altura - 719, QImage::Format_RGB32);
    ficha.fill(Qt::white);
    QPainter painter(&ficha);
    // Columns 35 to 761 from row 720 down are stretched over the full width. For a page 1123
    // pixels high, 403 source rows fill 404; the height must exceed 720.
    painter.drawImage(QRectF(0, 0, largura, altura - 719), pagina, QRectF(35, 720, 762 - 35, altura - 720));
    painter.end();
    return ficha.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

}  // namespace revivavi::slips
