/*
 * Compares a print with its stored golden, condenses a print's pages into one line of text, and
 * plays the host's part for the printing procedures under test. A test fills a bench's window with
 * prepara, may then alter the query or the edits, and calls imprime, which hands the procedure the
 * address of a pointer to that window. The placements left in the window's TRDprint are what
 * resumoPaginas and textosEm read, while the stamps left in the database are read by lote and
 * lotesCarimbados. Error messages raised meanwhile collect in the order bench's mensagens.
 */
#include "KitLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <iostream>
#include <map>
#include <stdexcept>

#include "platform/hostwin/HostPrintSetup.h"
#include "printing/certificates/CertificadoPendralo.h"
#include "printing/certificates/ImpressaoCertificados.h"

namespace zeldu::testsupport {

namespace {

// Only an integer value of 1 turns the mode on; a word such as "true" reads as 0 and leaves it
// off.
bool modoAtualizacao() { return qEnvironmentVariableIntValue("ZELDU_UPDATE_GOLDENS") == 1; }

// The first line where two texts part, for a message that points at it.
QString primeiraDiferenca(const QString& esperado, const QString& obtido) {
    const QStringList a = esperado.split(u'\n');
    const QStringList b = obtido.split(u'\n');
    // value() gives an empty string past the end, so the shorter text can be walked to the longer
    // one's length without an index out of range.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i)) {
            return QStringLiteral("line %1\n  golden: %2\n  print:  %3")
                .arg(i + 1)
                .arg(a.value(i), b.value(i));
        }
    }
    return {};
}

}  // namespace

// The macro has to be a string literal, since it is joined to the next literal at compile time.
// The name may hold a subfolder, which confereGolden creates when it writes.
QString caminhoGolden(const QString& nome) { return QStringLiteral(ZELDU_TEST_FIXTURES "/printing/") + nome; }

::testing::AssertionResult confereGolden(const QString& nome, const QString& obtido) {
    const QString caminho = caminhoGolden(nome);
    QFile arquivo(caminho);
    const bool existe = arquivo.open(QIODevice::ReadOnly);
    const QString esperado = existe ? QString::fromUtf8(arquivo.readAll()) : QString();
    // The same QFile is opened again for writing further down, which needs it closed first.
    arquivo.close();
    // A match returns here in update mode too, so a golden that already agrees is never rewritten.
    if (existe && esperado == obtido) return ::testing::AssertionSuccess();

    if (!modoAtualizacao()) {
        if (!existe) {
            return ::testing::AssertionFailure()
                   << "golden " << caminho.toStdString() << " is missing: write it from the layout's tables "
                   << "(or run with ZELDU_UPDATE_GOLDENS=1 and review the file)";
        }
        return ::testing::AssertionFailure() << "print differs from golden " << nome.toStdString() << " at "
                                             << primeiraDiferenca(esperado, obtido).toStdString();
    }
    // Any non-empty value of CI refuses the write, even "0" or "false".
    if (!qEnvironmentVariableIsEmpty("CI")) {
        return ::testing::AssertionFailure() << "ZELDU_UPDATE_GOLDENS is for a person reviewing the diff, "
                                                "not for CI; golden "
                                             << nome.toStdString() << " left as it is";
    }
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    // The flush brings out an error that buffered writing would otherwise hide until the file
    // closes, after success had been reported.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(obtido.toUtf8()) < 0 ||
        !arquivo.flush()) {
        return ::testing::AssertionFailure() << "cannot write golden " << caminho.toStdString();
    }
    std::cerr << "golden " << caminho.toStdString() << (existe ? " rewritten" : " written")
              << ": review it with git diff before committing\n";
    return ::testing::AssertionSuccess();
}

QString resumoPaginas(const TRDprint& rd, const AreaItens& area) {
    const int ultimaLinha = area.primeiraLinha + area.linhasPorPagina - 1;
    // Marks are tried in list order against the whole text, before the blank test, so the first
    // equal mark wins and a partial match counts as "O".
    const auto tipoDoTexto = [&](const QString& texto) {
        for (const MarcaLinha& marca : area.marcas)
            if (texto == marca.texto) return marca.letra;
        return texto.isEmpty() ? QChar(u'B') : QChar(u'O');
    };
    QStringList paginas;
    for (int p = 1; p <= rd.quantidadePaginas(); ++p) {
        // Keyed by line and kept sorted, which lets the runs below be found by looking at the next
        // entry alone, whatever order the placements came in.
        std::map<int, QChar> tipos;
        bool rodape = false;
        for (const auto& pl : rd.placementsDaPagina(p)) {
            if (pl.linha < area.primeiraLinha || pl.linha > ultimaLinha) {
                rodape = true;
            } else if (pl.coluna != area.colunaTexto) {
                // An item line stays one whatever else is on it: text at the text column followed
                // by a weight turns from "O" to "I", and in the reverse order the "I" is kept.
                tipos[pl.linha] = u'I';
            } else if (tipos[pl.linha] != u'I') {
                tipos[pl.linha] = tipoDoTexto(pl.texto);
            }
        }
        QStringList trechos;
        for (auto it = tipos.begin(); it != tipos.end();) {
            auto fim = it;
            while (std::next(fim) != tipos.end() && std::next(fim)->first == fim->first + 1 &&
                   std::next(fim)->second == it->second)
                ++fim;
            trechos << (fim->first == it->first
                            ? QStringLiteral("%1%2").arg(it->second).arg(it->first)
                            : QStringLiteral("%1%2-%3").arg(it->second).arg(it->first).arg(fim->first));
            it = std::next(fim);
        }
        if (rodape) trechos << QStringLiteral("R");
        paginas << QStringLiteral("p%1: %2").arg(p).arg(trechos.join(u' '));
    }
    return paginas.join(QStringLiteral(" | "));
}

// A page with nothing at that position adds no entry, so an index in the result is not a page
// number.
QStringList textosEm(const TRDprint& rd, int linha, int coluna) {
    QStringList textos;
    for (const auto& pl : rd.placements())
        if (pl.linha == linha && pl.coluna == coluna) textos << pl.texto;
    return textos;
}

BancadaImpressao::BancadaImpressao() {
    // The handler captures this bench, so it may only stay installed while the bench lives. The
    // one it replaces is kept for the destructor.
    anterior_ = printing::instalaMostraMensagemErro([this](const QString& texto) { mensagens << texto; });
}

// Runs before the members are destroyed, so no message can reach a dead list. Benches that overlap
// must end in reverse order to restore the right handler.
BancadaImpressao::~BancadaImpressao() { printing::instalaMostraMensagemErro(std::move(anterior_)); }

void BancadaImpressao::prepara(const QList<int>& pedidos, int numeroDocumento, const QString& lacre,
                               int colunas) {
    hostwin::PreparoImpressao preparo;
    preparo.pedidos = pedidos;
    preparo.numeroDocumento = numeroDocumento;
    preparo.numeroLacre = lacre;
    preparo.colunasPagina = colunas;
    hostwin::preparaImpressao(janela, preparo);
}

void BancadaImpressao::imprime(ProcedimentoCertificado procedimento) {
    // The host opens each form on the column grid it was laid out for; Kestulo's and the Pendralo
    // certificate's have their own.
    const char* formulario = procedimento == &printing::ImprimeCertificadoSanitarioKestulo ? "Kestulo"
                             : procedimento == &printing::ImprimeCertificadoSanitarioPendralo
                                 ? "ImprimeCertificadoSanitarioPendralo"
                                 : nullptr;
    // The grid has to be set before the procedure runs. For the other procedures both components
    // keep the value they had.
    if (formulario) {
        for (TRDprint* rd : {&janela.RDprint1, &janela.RDprint2})
            rd->ColunasPorPolegada = hostwin::colunasPorPolegadaDoFormulario(QLatin1String(formulario));
    }
    hostwin::TF_CertificadoInspecao* variavelDoHost = &janela;
    procedimento(&variavelDoHost);
}

void BancadaImpressao::reabreRelatorio(const QStringList& sql) {
    // The seal is read before the query text is replaced and set again before opening, so it
    // survives whatever the new text does to the parameters.
    const QString lacre = janela.Q_Relatorio.ParamByName(QStringLiteral("P_NUMERO_LACRE")).AsString();
    janela.Q_Relatorio.Close();
    janela.Q_Relatorio.SQL().Assign(sql);
    janela.Q_Relatorio.ParamByName(QStringLiteral("P_NUMERO_LACRE")).SetAsString(lacre);
    janela.Q_Relatorio.Open();
}

void BancadaImpressao::relatorioSemColuna(const QString& coluna) {
    QStringList sql = janela.Q_Relatorio.SQL().Lines();
    // The comma is part of the search, so the last column of the list, which has none, is not
    // found. Give the qualified name: "MARCA" alone would also match the end of "PED.MARCA,".
    const QString naLista = coluna + u',';
    const auto linha =
        std::find_if(sql.begin(), sql.end(), [&](const QString& l) { return l.contains(naLista); });
    // Going on would test a print that still has the column, so a name that is not found stops the
    // test.
    if (linha == sql.end()) throw std::logic_error("the report query lists no " + coluna.toStdString());
    // From the select list only (GROUP BY may keep it), with the blank after its comma.
    const qsizetype inicio = linha->indexOf(naLista);
    // "SELECT PED.REMETENTE, PED.MARCA," becomes "SELECT PED.MARCA,". When the comma ends the
    // line, mid() is empty and only name and comma go.
    const bool branco = linha->mid(inicio + naLista.size(), 1) == QStringLiteral(" ");
    linha->remove(inicio, naLista.size() + (branco ? 1 : 0));
    reabreRelatorio(sql);
}

void BancadaImpressao::relatorioComValidade(int semValidade) {
    QStringList sql = janela.Q_Relatorio.SQL().Lines();
    for (QString& linha : sql) {
        // A query without this NULL column is reopened unchanged, with no error. After one call
        // the column is a CASE, so a second call with another product changes nothing.
        linha.replace(QStringLiteral("NULL PRODUCAO_VALIDADE_PRODUTO"),
                      QStringLiteral("CASE WHEN PROD.SEQUENCIAL_PRODUTO = %1 THEN NULL ELSE 'VALIDADE ' || "
                                     "PROD.DESCRICAO END PRODUCAO_VALIDADE_PRODUTO")
                          .arg(semValidade));
    }
    reabreRelatorio(sql);
}

QString BancadaImpressao::lote(int idLoteEntrada) {
    return db.valor(QStringLiteral("SELECT TIPO_DOCUMENTO || '/' || TO_CHAR(NUMERO_DOCUMENTO) FROM "
                                   "ZELDU_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = %1")
                        .arg(idLoteEntrada));
}

// Counts over the whole table, not just the orders being printed.
int BancadaImpressao::lotesCarimbados() {
    return db
        .valor(QStringLiteral("SELECT COUNT(*) FROM ZELDU_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL"))
        .toInt();
}

void BancadaAvulsa::prepara(const QList<hostwin::ProdutoAvulso>& produtos, int colunas) {
    hostwin::PreparoImpressaoAvulsa preparo;
    preparo.produtos = produtos;
    preparo.colunasPagina = colunas;
    hostwin::preparaImpressaoAvulsa(janela, preparo);
}

void BancadaAvulsa::preparaProdutos(int quantidade) {
    QList<hostwin::ProdutoAvulso> produtos;
    // Product keys cycle through 501 to 504: the fifth entry is 501 again, with weight 500.25 and
    // 5 volumes, so weight and volumes tell repeats apart.
    for (int i = 1; i <= quantidade; ++i)
        produtos.append({500 + (i - 1) % 4 + 1, 100.0 * i + 0.25, double(i)});
    prepara(produtos);
}

void BancadaAvulsa::digitaCamposCompletos() {
    // The sentences repeat to 168 and 160 characters and are cut to 150 and 140, both in mid-word;
    // with the line break that makes 292.
    janela.Memo1.SetText(
        QStringLiteral("MANTER CONGELADO A -18 GRAUS DURANTE TODO O TRANSPORTE; ").repeated(3).left(150) +
        QStringLiteral("\r\n") +
        QStringLiteral("CARGA LACRADA NA ORIGEM E INSPECIONADA; ").repeated(4).left(140));
    const std::pair<hostwin::TEdit*, const char*> edicoes[] = {
        {&janela.Edit8, "55101"},
        {&janela.Edit9, "1"},
        {&janela.Edit10, "4"},
        {&janela.Edit11, "GRAUS"},
        {&janela.Edit12, "CHAPECO - SC"},
        {&janela.Edit13, "FRIGORIFICO MODELO"},
        {&janela.Edit1, "FM"},
        {&janela.Edit2, "SUPERMERCADO BOA COMPRA LTDA"},
        {&janela.Edit14, "SIF 1234"},
        {&janela.Edit15, "TRANSPORTES RAPIDOS"},
        {&janela.Edit3, "PLACA: ABC1D23"},
        {&janela.Edit4, "SAO PAULO - SP"},
        {&janela.Edit5, "14:30:00"},
        {&janela.Edit6, "L-889"},
        {&janela.Edit7, "03"},
    };
    for (const auto& [edicao, texto] : edicoes) edicao->SetText(QString::fromUtf8(texto));
}

void BancadaAvulsa::abreProdutosSemVolume() {
    // Reads the rows now in the temporary table, so call it after prepara has listed the products.
    // The join drops a row whose product is not in PRODUTO.
    janela.Q_Certificado_Avulsa.Close();
    janela.Q_Certificado_Avulsa.SQL().Assign(
        {QStringLiteral("SELECT PROD.DESCRICAO, T.PESO, PROD.NATUREZA_VOLUME NATUREZA"),
         QStringLiteral("  FROM ZELDU_VEN.TEMP_CERTIFICADO_AVULSA T, ZELDU_VEN.PRODUTO PROD"),
         QStringLiteral(" WHERE PROD.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO")});
    janela.Q_Certificado_Avulsa.Open();
}

void BancadaAvulsa::imprime(ProcedimentoAvulso procedimento) {
    // This pointer lives only for the call, so the address passed is valid no longer than that.
    hostwin::TF_CertificadoInspecaoAvulsa* variavelDoHost = &janela;
    procedimento(&variavelDoHost);
}

}  // namespace zeldu::testsupport
