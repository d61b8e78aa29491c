// What hostsim prints on paper: each form on the column grid it was laid out for, nothing cut or
// refused without an error, the layouts' warnings on the host's output, the operator's entries typed
// into the certificate window, and a plain word on lots stamped by a print that then fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <optional>

#include "HostsimProcess.h"
#include "platform/oracle/OpenConnection.h"
#include "support/Files.h"

namespace {

using namespace hostsimtest;

struct Palavra {
    QString texto;
    double xMin, yMin, xMax;
};

QString pdftotext(const QStringList& argumentos) {
    QProcess processo;
    processo.start(QStringLiteral("pdftotext"), argumentos);
    if (!processo.waitForFinished(30000)) return {};
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// The words of each page of a PDF with their boxes (points), as pdftotext reads them.
QList<QList<Palavra>> palavrasPorPagina(const QString& pdf) {
    static const QRegularExpression palavra(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    QList<QList<Palavra>> paginas;
    const QStringList html =
        pdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")}).split(QStringLiteral("<page "));
    for (qsizetype p = 1; p < html.size(); ++p) {
        QList<Palavra> pagina;
        for (auto m = palavra.globalMatch(html[p]); m.hasNext();) {
            const auto w = m.next();
            pagina.append({w.captured(4), w.captured(1).toDouble(), w.captured(2).toDouble(),
                           w.captured(3).toDouble()});
        }
        paginas.append(pagina);
    }
    return paginas;
}

class HostsimPaper : public HostsimFolder {
  protected:
    QString campos(const QByteArray& conteudo) {
        const QString path = folder.filePath(QStringLiteral("campos.txt"));
        EXPECT_TRUE(zeldu::writeFile(path, conteudo));
        return path;
    }
    HostRun imprime(const QStringList& argumentos, const QString& saida,
                    const QProcessEnvironment& ambiente = {}) {
        return runHostsim(
            QStringList{"--database", database(), "print"} + argumentos + QStringList{"--output", saida}, {},
            ambiente);
    }
    QString lote(int id) {
        auto connection = zeldu::oracle::openConnection(database());
        auto consulta = connection->prepare(
            QStringLiteral(
                "SELECT TIPO_DOCUMENTO || '/' || TO_CHAR(NUMERO_DOCUMENTO) FROM ZELDU_PCP.LOTE_ENTRADA "
                "WHERE ID_LOTE_ENTRADA = %1")
                .arg(id));
        consulta->execute();
        return consulta->next() ? consulta->value(0).toString() : QStringLiteral("<sem lote>");
    }
};

// Every full-width line of star, "X" or "x" characters closes the item lines above it: on the PDF,
// measured in the form's own columns (its description and kind-of-package texts are the ruler), it
// runs whole from its column over its characters at the form's grid (17 a inch, Kestulo's 12, the
// Pendralo certificate's 15) and ends in the last item column. Where the form puts its "CONTINUA..."
// at the right of its item lines, the line ends where that mark ends: the right edge of the item
// area. On the grid of the wrong pitch a line of compressed print stops in the weight column (a
// 10-pitch grid) or runs far past the items (a 20-pitch one), a line of normal print runs past the
// item area (Pendralo's on a 17-pitch grid), and a line that does not fit the page loses its end.
TEST_F(HostsimPaper, FullWidthLinesEndAtTheLastItemColumn) {
    const QStringList certificado{"--orders", "101,102,103"};
    const QStringList guia{"--orders", "101,102,103", "--document", "guide"};
    const struct {
        const char* exportacao;
        QStringList opcoes;
        QChar caractere;
        int quantidade;
        int coluna;
        double cpiDaLinha;  // 10: normal print, 17: compressed, 12: Kestulo's default font
        int colunaDescricao;
        int colunaVolumes;  // the last item column: the kind of package
        double grade = 17.0;
        int colunaContinua = 0;  // of "CONTINUA...", when the form puts it right of its items
    } formularios[] = {
        {"ex_impressao_certificado_sanitario_mirrasco", certificado, u'*', 73, 9, 10, 9, 110, 17.0, 124},
        {"ex_impressao_certificado_sanitario_mirrasconorte", certificado, u'*', 73, 9, 10, 9, 110, 17.0, 124},
        {"ex_impressao_certificado_sanitario_tolvane", certificado, u'*', 126, 9, 17, 9, 110, 17.0, 124},
        {"ex_impressao_certificado_sanitario_tolvane", certificado, u'X', 126, 9, 17, 9, 110, 17.0, 124},
        {"ex_impressao_certificado_sanitario_doravin_kelvo", certificado, u'*', 73, 4, 10, 4, 108},
        {"ex_impressao_certificado_sanitario_fenwic", certificado, u'x', 120, 8, 17, 8, 122},
        {"ex_impressao_certificado_sanitario_pendralo", certificado, u'*', 89, 15, 10, 20, 137, 15.0, 140},
        {"ex_impressao_certificado_sanitario_kestulo", certificado, u'*', 90, 3, 12, 4, 78, 12.0},
        {"ex_impressao_certificado_sanitario_avulso_tolvane", {}, u'X', 126, 9, 17, 9, 110, 17.0, 124},
        {"ex_impressao_guia_transito_mirrasco", guia, u'*', 74, 5, 10, 5, 115},
        {"ex_impressao_guia_transito_mirrasconorte", guia, u'*', 74, 9, 10, 9, 110},
        {"ex_impressao_guia_transito_tolvanetolvane", guia, u'*', 74, 5, 10, 5, 115},
    };
    for (const auto& f : formularios) {
        SCOPED_TRACE(f.exportacao);
        const QString pdf = folder.filePath(QStringLiteral("formulario.pdf"));
        const HostRun run = imprime(QStringList{f.exportacao} + f.opcoes, pdf);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        std::optional<double> x1, passo;
        QList<Palavra> linhas;
        for (const QList<Palavra>& pagina : palavrasPorPagina(pdf)) {
            for (const Palavra& p : pagina) {
                if (p.texto.size() >= 60 && p.texto.count(f.caractere) == p.texto.size()) linhas << p;
                if (passo || p.texto != QLatin1String("CAIXAS")) continue;
                // The ruler: the description that starts the same item line.
                for (const Palavra& q : pagina) {
                    if (std::abs(q.yMin - p.yMin) < 5 && (!x1 || q.xMin < *x1)) x1 = q.xMin;
                }
                passo = (p.xMin - *x1) / (f.colunaVolumes - f.colunaDescricao);
            }
        }
        ASSERT_TRUE(passo) << "no item line with CAIXAS";
        ASSERT_FALSE(linhas.isEmpty()) << "no full-width line of " << QString(f.caractere).toStdString();
        const double fimEsperado = f.coluna + f.quantidade * f.grade / f.cpiDaLinha;
        for (const Palavra& linha : linhas) {
            EXPECT_EQ(linha.texto.size(), f.quantidade) << "the line lost its end";
            const double inicio = f.colunaDescricao + (linha.xMin - *x1) / *passo;
            const double fim = f.colunaDescricao + (linha.xMax - *x1) / *passo;
            EXPECT_NEAR(inicio, f.coluna, 0.3);
            EXPECT_NEAR(fim, fimEsperado, 0.6);
            EXPECT_GT(fim, f.colunaVolumes) << "the line stops before the last item column";
            // "CONTINUA..." is 11 characters of compressed print.
            if (f.colunaContinua > 0) {
                EXPECT_NEAR(fim, f.colunaContinua + 11 * f.grade / 17.0, 2.5)
                    << "the line overruns the items";
            }
        }
    }
}

// Fenwic's vehicle line holds the vehicle ("ROD: " and a plate of seven characters) from column 36
// and the seal time from column 49: on the PDF, measured in the form's columns as above, the plate
// ends where its twelve characters of compressed print end, before the seal time begins. Printed in
// a compressed font wider than the form's grid, the plate would run into the seal time.
TEST_F(HostsimPaper, FenwicsVehicleEndsBeforeItsSealTimeBegins) {
    ASSERT_EQ(runHostsim({"--database", database()}).exitCode, 0);
    const QString placa = QStringLiteral("RST2U45");
    {
        auto connection = zeldu::oracle::openConnection(database());
        connection
            ->prepare(QStringLiteral("UPDATE ZELDU_VEN.PEDIDO SET PLACA_VEICULO = '%1' "
                                     "WHERE SEQUENCIAL_PEDIDO IN (101, 102, 103)")
                          .arg(placa))
            ->execute();
    }
    const QString pdf = folder.filePath(QStringLiteral("fenwic.pdf"));
    const HostRun run = imprime({"ex_impressao_certificado_sanitario_fenwic", "--orders", "101,102,103",
                                 "--fields", campos("AdrockDateTimeEdit3=14:30\n")},
                                pdf);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QList<Palavra>> paginas = palavrasPorPagina(pdf);
    ASSERT_EQ(paginas.size(), 1);
    const QList<Palavra>& pagina = paginas[0];
    const auto palavra = [&pagina](const QString& texto) -> std::optional<Palavra> {
        for (const Palavra& p : pagina)
            if (p.texto == texto) return p;
        return std::nullopt;
    };
    // The ruler: the description (column 8) and the kind of package (column 122) of an item line.
    const auto caixas = palavra(QStringLiteral("CAIXAS"));
    ASSERT_TRUE(caixas) << "no item line with CAIXAS";
    double x1 = caixas->xMin;
    for (const Palavra& p : pagina)
        if (std::abs(p.yMin - caixas->yMin) < 5) x1 = std::min(x1, p.xMin);
    const double passo = (caixas->xMin - x1) / (122 - 8);
    const auto coluna = [&](double x) { return 8 + (x - x1) / passo; };

    const auto rod = palavra(QStringLiteral("ROD:"));
    const auto veiculo = palavra(placa);
    ASSERT_TRUE(rod && veiculo) << "no vehicle \"ROD: " << placa.toStdString() << "\" on its own";
    std::optional<Palavra> hora;
    for (const Palavra& p : pagina)
        if (std::abs(p.yMin - rod->yMin) < 2 && p.texto.startsWith(QLatin1String("14:30"))) hora = p;
    ASSERT_TRUE(hora) << "no seal time on the vehicle line, apart from the plate";
    EXPECT_NEAR(veiculo->yMin, rod->yMin, 2);
    EXPECT_NEAR(coluna(rod->xMin), 36, 0.3);
    EXPECT_NEAR(coluna(veiculo->xMax), 36 + 12, 0.6);
    EXPECT_NEAR(coluna(hora->xMin), 49, 0.3);
    EXPECT_LT(veiculo->xMax, hora->xMin) << "the vehicle runs into the seal time";
}

// A text the form cannot hold whole (an operator's consignee longer than Fenwic's page) is an
// error of the print: hostsim lists what the report component reported, saves nothing and says that
// the lots the layout stamped before are stamped for good.
TEST_F(HostsimPaper, APrintThatLostATextIsAnErrorAndSavesNothing) {
    const QString saida = folder.filePath(QStringLiteral("fenwic.pdf"));
    const QString consignatario =
        QStringLiteral("SUPERMERCADO BOA COMPRA LTDA - FILIAL CENTRO SUL DE SAO PAULO");
    const HostRun run =
        imprime({"ex_impressao_certificado_sanitario_fenwic", "--orders", "101", "--number", "77", "--fields",
                 campos("edit_consignatario=" + consignatario.toUtf8() + "\n")},
                saida);
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    for (const QString& parte :
         {QStringLiteral(
              "A impressão ex_impressao_certificado_sanitario_fenwic não saiu inteira no formulário"),
          QStringLiteral("RDprint1: Erro #10 - (TEXTO CORTADO) Linha 41, Coluna 110: só 46 de 61 caracteres "
                         "cabem até a coluna 155"),
          QStringLiteral("Nada foi gravado em %1.").arg(saida),
          QStringLiteral(
              "os lotes de produção dos pedidos 101 já foram carimbados e gravados no banco de dados "
              "(lotes 3011, 3013)")})
        EXPECT_TRUE(run.err.contains(parte)) << parte.toStdString() << "\n" << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(saida));
    EXPECT_EQ(lote(3011), "C/77");

    const HostRun inteira = imprime({"ex_impressao_certificado_sanitario_fenwic", "--orders", "101"}, saida);
    EXPECT_EQ(inteira.exitCode, 0) << inteira.err.toStdString();
}

// A print that fails after its layout stamped lots says so plainly, naming them; one whose layout
// stamps nothing says nothing of lots. The company's billing-method column is renamed away, so the
// check that follows every item fails.
TEST_F(HostsimPaper, APrintThatFailsAfterStampingSaysTheLotsStayStamped) {
    ASSERT_EQ(runHostsim({"--database", database()}).exitCode, 0);
    {
        auto connection = zeldu::oracle::openConnection(database());
        connection
            ->prepare(
                QStringLiteral("ALTER TABLE ZELDU.CONFIG_ZELDU RENAME COLUMN CALCULO_FATURAMENTO TO OUTRO"))
            ->execute();
    }
    const QString saida = folder.filePath(QStringLiteral("c.txt"));
    const HostRun carimba =
        imprime({"ex_impressao_certificado_sanitario_quenrat", "--orders", "101", "--number", "55"}, saida);
    EXPECT_EQ(carimba.exitCode, 1);
    EXPECT_TRUE(
        carimba.err.contains("A impressão ex_impressao_certificado_sanitario_quenrat falhou: ORA-00904"))
        << carimba.err.toStdString();
    EXPECT_TRUE(
        carimba.err.contains("Atenção: os lotes de produção dos pedidos 101 já foram carimbados e gravados "
                             "no banco de dados (lotes 3011)."))
        << carimba.err.toStdString();
    EXPECT_EQ(lote(3011), "C/55");
    EXPECT_EQ(lote(3013), "/");

    const HostRun semCarimbo =
        imprime({"ex_impressao_certificado_sanitario_mirrasco", "--orders", "101"}, saida);
    EXPECT_EQ(semCarimbo.exitCode, 1);
    EXPECT_TRUE(semCarimbo.err.contains("falhou: ORA-00904")) << semCarimbo.err.toStdString();
    EXPECT_FALSE(semCarimbo.err.contains("carimbados")) << semCarimbo.err.toStdString();
    EXPECT_FALSE(QFile::exists(saida));
}

// What a form cannot hold as the operator gave it is said on the host's standard error as a warning,
// and the print goes on: an observation cut with "...", a Brunzo guide whose lines run over its lower block,
// a fixed "S.I.F.: " printed without its number.
TEST_F(HostsimPaper, TheLayoutsWarningsReachTheHostsStandardError) {
    const QByteArray longa = "Memo1=" + QByteArray("OBSERVACAO LONGA ").repeated(80) + "\n";
    QByteArray seisLinhas;
    for (int i = 1; i <= 6; ++i) seisLinhas += "Memo1=linha " + QByteArray::number(i) + "\n";
    QProcessEnvironment semRegistro;
    semRegistro.insert(QStringLiteral("ZELDU_GUIA_TRANSITO_VOSTREL_SIF"), QString());
    semRegistro.insert(QStringLiteral("ZELDU_GUIA_TRANSITO_LASMERA_SIF"), QString());
    const struct {
        QStringList impressao;
        QByteArray campos;
        QProcessEnvironment ambiente;
        const char* aviso;
    } casos[] = {
        {{"ex_impressao_guia_transito_quenrat", "--document", "guide"},
         longa,
         {},
         "Mensagem (Aviso): Quenrat: a observação de 1388 caracteres não cabe nas 8 linhas do formulário; "
         "saem "
         "os primeiros 960 caracteres, terminados em \"...\"."},
        {{"ex_impressao_certificado_sanitario_tolvane"},
         longa,
         {},
         "Mensagem (Aviso): Página 1: a observação não cabe nas linhas de itens do formulário; a última "
         "linha "
         "termina em \"...\" e o resto fica de fora."},
        {{"ex_impressao_guia_transito_brunzo", "--document", "guide"},
         seisLinhas,
         {},
         "Mensagem (Aviso): Guia de trânsito Brunzo: os itens e a observação vão até a linha 25, mas o "
         "formulário "
         "só tem as linhas 15 a 23 para eles; o que passa da linha 23 sai sobre o rodapé."},
        {{"ex_impressao_guia_transito_vostrel", "--document", "guide"},
         {},
         semRegistro,
         "Mensagem (Aviso): A guia de trânsito Vostrel imprime \"S.I.F.: \" sem o número de registro: a "
         "configuração guia_transito.vostrel.sif não tem valor."},
        {{"ex_impressao_guia_transito_lasmera", "--document", "guide"},
         {},
         semRegistro,
         "Mensagem (Aviso): A guia de trânsito Lasmera imprime \"S.I.F.: \" sem o número de registro: a "
         "configuração guia_transito.lasmera.sif não tem valor."},
    };
    for (const auto& caso : casos) {
        QStringList impressao = caso.impressao + QStringList{"--orders", "101,102,103"};
        if (!caso.campos.isEmpty()) impressao << "--fields" << campos(caso.campos);
        const HostRun run = imprime(impressao, folder.filePath(QStringLiteral("g.txt")), caso.ambiente);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QString::fromUtf8(caso.aviso)), 1) << caso.aviso << "\n"
                                                                   << run.err.toStdString();
        EXPECT_FALSE(run.out.contains(QStringLiteral("Mensagem"))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("Páginas impressas:")));
    }
}

// The demo host gives the Vostrel and Lasmera registration numbers values of its own unless the
// settings hold theirs, and types the number of copies an operator types: no guide prints an edit's
// own name.
TEST_F(HostsimPaper, TheDemoHostTypesWhatAnOperatorTypes) {
    const QString saida = folder.filePath(QStringLiteral("g.txt"));
    const struct {
        const char* exportacao;
        QByteArray campos;
        const char* arquivo;  // the report that holds the placements
        QStringList colocacoes;
    } casos[] = {
        {"ex_impressao_guia_transito_vostrel", {}, "g.txt", {R"(p1 L46 C33 F128 "S.I.F.: 2451")"}},
        {"ex_impressao_guia_transito_lasmera",
         {},
         "g-RDprint2.txt",
         {R"(p1 L28 C25 F64 "LASMERA - S.I.F.: 3387")", R"(p1 L32 C80 F64 "3")"}},
        {"ex_impressao_guia_transito_lasmera", "edVias=2\n", "g-RDprint2.txt", {R"(p1 L32 C80 F64 "2")"}},
    };
    for (const auto& caso : casos) {
        QStringList impressao{caso.exportacao, "--orders", "101", "--document", "guide"};
        if (!caso.campos.isEmpty()) impressao << "--fields" << campos(caso.campos);
        const HostRun run = imprime(impressao, saida);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QString dump = readText(folder.filePath(QLatin1String(caso.arquivo)));
        for (const QString& colocacao : caso.colocacoes)
            EXPECT_TRUE(dump.contains(colocacao)) << colocacao.toStdString() << "\n" << dump.toStdString();
        EXPECT_FALSE(dump.contains(QStringLiteral("edVias")));
        EXPECT_FALSE(run.err.contains(QStringLiteral("Aviso"))) << run.err.toStdString();
    }
    QProcessEnvironment proprio;
    proprio.insert(QStringLiteral("ZELDU_GUIA_TRANSITO_VOSTREL_SIF"), QStringLiteral("9876"));
    const HostRun configurado = imprime(
        {"ex_impressao_guia_transito_vostrel", "--orders", "101", "--document", "guide"}, saida, proprio);
    ASSERT_EQ(configurado.exitCode, 0);
    EXPECT_TRUE(readText(saida).contains(R"(p1 L46 C33 F128 "S.I.F.: 9876")"));
}

}  // namespace
