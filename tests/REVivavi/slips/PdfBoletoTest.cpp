// The PDF as a reader sees it: A4 pages counted by pdfinfo, the texts pdftotext finds, the bar code and
// QR code read back by zbarimg from the pages pdftoppm draws at 150 and 300 dots per inch, for a title
// of each window; no picture compressed with loss; and the bytes a slip takes in a file of many.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "BoletoTeste.h"
#include "REVivavi/pix/BRCode.h"
#include "REVivavi/slips/SaidaBoleto.h"
#include "TitulosBoleto.h"

namespace revivavi::testing {
namespace {

using namespace slips;

// What zbarimg reads on every page drawn at the resolution: "I2/5:<digits>" and "QR-Code:<text>"
// lines, once each.
QSet<QString> codigosLidos(const QString& pdf, const QDir& pasta, int dpi) {
    const QString prefixo = QStringLiteral("pagina%1-").arg(dpi);
    executar("pdftoppm", {"-r", QString::number(dpi), "-gray", pdf, pasta.filePath(prefixo)});
    QSet<QString> lidos;
    for (const QString& pagina : pasta.entryList({prefixo + "*.pgm"}, QDir::Files, QDir::Name)) {
        for (const QString& linha :
             executar("zbarimg", {"-q", pasta.filePath(pagina)}).split(u'\n', Qt::SkipEmptyParts))
            lidos.insert(linha);
    }
    return lidos;
}

QString textoPix() {
    pix::BRCodeCampos campos;
    campos.NomeRecebedor = QStringLiteral("FRIGORIFICO EXEMPLO");
    campos.CidadeRecebedor = QStringLiteral("CASCAVEL");
    campos.CEPRecebedor = QStringLiteral("85800000");
    campos.Valor = 1234 * pix::kCurrencyScale + 5000;
    return pix::GerarBRCodeDinamico(
        campos, QStringLiteral("qrpix.exemplo.com.br/qr/v2/9d36b84f-c70b-478f-b95c-12729b90ca25"));
}

class PdfBoleto : public TesteBoleto {};

TEST_F(PdfBoleto, EachWindowsPdfReadsBack) {
    struct Caso {
        const char* banco;
        int registrada;
        bool ficha;
        int paginas;
        bool qrCode;
    };
    const Caso casos[] = {
        {"237", 1, false, 1, true},
        {"104", 1, true, 2, false},
        {"021", 1, false, 1, false},
        {"399", 0, false, 1, false},
    };
    const QString pix = textoPix();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.banco);
        TBolTitulo titulo;
        preencherTituloBoleto(titulo, caso.banco);
        titulo.CobrancaRegistrada = caso.registrada;
        titulo.ImprimeFichaRegistro = caso.ficha ? tSim : tNao;
        // Every title asks for its PIX QR code; only the general window prints one.
        titulo.EmissaoQrCode().Gerar = 1;
        titulo.QRCodePix().QrCode = pix;
        TBolTituloList titulos;
        titulos.Add(titulo);
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("boleto.pdf");
        ASSERT_EQ(SalvarBoletosPDF(titulos, pdf), caso.paginas);

        const QString info = executar("pdfinfo", {pdf});
        EXPECT_EQ(paginasPdf(pdf), caso.paginas);
        EXPECT_TRUE(
            info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)")))
            << info.toStdString();

        const auto codigo = titulo.CodigoBarra();
        const QString texto = executar("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(texto.contains(codigo->LinhaDigitavel())) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("FRIGORÍFICO EXEMPLO LTDA"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("1.234,50"))) << texto.toStdString();

        EXPECT_EQ(codigo->Codigo.size(), 44);
        for (const int dpi : {150, 300}) {
            SCOPED_TRACE(dpi);
            const QSet<QString> lidos = codigosLidos(pdf, QDir(pasta.path()), dpi);
            EXPECT_TRUE(lidos.contains("I2/5:" + codigo->Codigo))
                << QStringList(lidos.values()).join(u'\n').toStdString();
            EXPECT_EQ(lidos.contains("QR-Code:" + pix), caso.qrCode)
                << QStringList(lidos.values()).join(u'\n').toStdString();
        }
        // The logos are the only pictures left, and none is compressed with loss.
        const QString imagens = executar("pdfimages", {"-list", pdf});
        EXPECT_FALSE(imagens.contains(QStringLiteral(" jpeg "))) << imagens.toStdString();
    }
}

// What every slip shares (captions, rules, logos) is in the file once; each slip adds its own values,
// its bar code and its QR code.
TEST_F(PdfBoleto, ASlipInAFileOfManyTakesAtMostFiveKilobytes) {
    const char* bancos[] = {"237", "341", "104", "021"};
    TBolTituloList titulos;
    const int quantos = 200;
    for (int i = 0; i < quantos; ++i) {
        TBolTitulo titulo;
        preencherTituloBoleto(titulo, bancos[i % 4]);
        titulo.NossoNumero = QString::number(1000 + i);
        titulo.NumeroDocumento = QStringLiteral("NF%1").arg(i);
        titulo.ValorDocumento = Currency::FromCents(1000 + 37 * i);
        // Half of them print on two pages, with the delivery receipt and the registration copy.
        titulo.ImprimeComprovanteEntrega = i % 8 < 4 ? aSim : aNao;
        titulo.ImprimeFichaRegistro = i % 8 < 4 ? tSim : tNao;
        titulo.EmissaoQrCode().Gerar = 1;
        titulo.QRCodePix().QrCode = textoPix().replace(QStringLiteral("12729b90ca25"),
                                                       QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')));
        titulos.Add(titulo);
    }
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    EXPECT_EQ(EscreverBoletosPDF(titulos, pdf), quantos + quantos / 2);
    EXPECT_LE(pdf.size() / quantos, 5000);
}

}  // namespace
}  // namespace revivavi::testing
