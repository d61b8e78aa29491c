#pragma once
// The layout test kit: what a test of a printing layout needs, in one include.
//
//   BancadaImpressao bancada;                         // in-memory database with the demo orders,
//                                                     // the host's window, captured messages
//   PedidoTeste pedido;                               // an order of k items and an observation
//   pedido.numero = 401; pedido.itens = 19;
//   inserePedido(bancada.db, pedido);
//   bancada.prepara({401});                           // the host's side: clause key 0, queries,
//                                                     // report opened 160 columns wide
//   bancada.imprime(ImprimeCertificadoSanitarioX);    // through the host's window variable
//   EXPECT_TRUE(confereGolden("x_rico.txt", dumpPlacements(bancada.janela.RDprint1.placements())));
//   EXPECT_EQ(resumoPaginas(bancada.janela.RDprint1, {16, 18, 8, {{QString(120, u'x'), u'X'}}}),
//             "p1: I16-33 R | p2: I16 X17-33 R");
//   EXPECT_EQ(bancada.lote(3011), "C/4711");           // type/number stamped on a production lot
//
// Goldens (tests/fixtures/printing/<name>) hold the placements of a print, one per line, as
// dumpPlacements writes them. They are written from the layout's placement tables and worked
// cases, by hand or by a script of their own, never from the code under test. When a layout
// changes on purpose, run the test once with ZELDU_UPDATE_GOLDENS=1: every golden that differs
// (or is missing) is written instead of compared, the test says which, and the change is reviewed
// with `git diff tests/fixtures/printing` before it is committed. The mode refuses to run where
// the environment says CI, so no pipeline ever records a golden.
//
// The page summary condenses a print to what its page breaks decide: per page, the item-area lines
// in runs of one kind ("I" item line, "X" fill line or any other text named in the area's marks,
// "O" observation piece, "B" blank observation line), then "R" when anything was placed outside
// the item area (the lower block). A line with a text at any column but the area's text column
// is an item line.
//
// Every built printing procedure also runs through one contract test
// (tests/printing/contrato): the no-products abort, the lot stamps by the window's document
// choice and a few page summaries. A new layout adds its row to ContratosLayouts.cpp, written
// from its form's block table; the test fails for a built procedure without a row. Transit guides
// take the same window and the same bench; the stand-alone layouts take TF_CertificadoInspecaoAvulsa,
// print on BancadaAvulsa and have contract rows of their own (ContratoAvulso).
//
// So a new layout is: its table file (and engine, when it opens a family), one procedure line in
// the library's list of built procedures, one golden of a rich case, and its contract row.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>

#include "PedidosTeste.h"
#include "PrintingDatabase.h"
#include "platform/hostwin/HostPrintSetup.h"
#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"
#include "platform/report/textmode/TRDprint.h"
#include "printing/common/BlocosLayout.h"
#include "support/QtPrinters.h"

namespace zeldu::testsupport {

// ---- goldens

// The golden's path under tests/fixtures/printing of the source tree.
QString caminhoGolden(const QString& nome);
// The print's dump against its golden; in the update mode (ZELDU_UPDATE_GOLDENS=1) a golden that
// differs is rewritten with the dump and the result says so.
::testing::AssertionResult confereGolden(const QString& nome, const QString& obtido);

// ---- page summary

struct MarcaLinha {
    QString texto;  // the whole text placed at the area's text column
    QChar letra;
};

struct AreaItens {
    int primeiraLinha;    // F
    int linhasPorPagina;  // N
    int colunaTexto;      // where descriptions, observation pieces and fill lines start
    QList<MarcaLinha> marcas;
};

// "p1: I16-31 O32-33 R | p2: ..."
QString resumoPaginas(const TRDprint& rd, const AreaItens& area);
// The texts placed at a line and column, page after page.
QStringList textosEm(const TRDprint& rd, int linha, int coluna);

// ---- the host's side of a print

using ProcedimentoCertificado = void (*)(hostwin::TF_CertificadoInspecao**);

class BancadaImpressao {
  public:
    // Captures the layouts' error messages instead of showing them.
    BancadaImpressao();
    ~BancadaImpressao();
    BancadaImpressao(const BancadaImpressao&) = delete;
    BancadaImpressao& operator=(const BancadaImpressao&) = delete;

    // Fills clause key 0 with the orders, opens the window's queries and both report components
    // (`colunas` wide), sets the document number and the seal number of the report query.
    void prepara(const QList<int>& pedidos, int numeroDocumento = 4711,
                 const QString& lacre = QStringLiteral("L-889"), int colunas = hostwin::kColunasPagina);
    // Calls the procedure as the export does: with the address of the host's window variable.
    void imprime(ProcedimentoCertificado procedimento);
    // The host's report query, reopened on the same orders and seal number:
    // - without one column of its select list, named as its text names it ("PED.REMETENTE");
    void relatorioSemColuna(const QString& coluna);
    // - with each product's production and expiry text ("VALIDADE " and its description), or none
    //   for product `semValidade`.
    void relatorioComValidade(int semValidade = 0);
    // "<type>/<number>" stamped on the production lot, "/" when it carries none.
    QString lote(int idLoteEntrada);
    // Production lots that carry a document type.
    int lotesCarimbados();

    PrintingDatabase db;
    hostwin::TF_CertificadoInspecao janela;
    QStringList mensagens;

  private:
    void reabreRelatorio(const QStringList& sql);

    printing::MostraMensagemErro anterior_;
};

// The host's side of a print from the stand-alone window: products in its grid, edits as typed.
using ProcedimentoAvulso = void (*)(hostwin::TF_CertificadoInspecaoAvulsa**);

class BancadaAvulsa {
  public:
    BancadaAvulsa() = default;
    BancadaAvulsa(const BancadaAvulsa&) = delete;
    BancadaAvulsa& operator=(const BancadaAvulsa&) = delete;

    // Lists the products in the window's grid, opens its queries and RDprint1 (`colunas` wide).
    void prepara(const QList<hostwin::ProdutoAvulso>& produtos, int colunas = hostwin::kColunasPagina);
    // k products of the demo: "CARNE BOVINA ..." and the others in turn, weight 100·i + 0,25 and
    // i volumes for the i-th.
    void preparaProdutos(int quantidade);
    void imprime(ProcedimentoAvulso procedimento);
    // What an operator types for a whole stand-alone document (the rich cases): invoice 55101,
    // series 1, 4 GRAUS, loading point, brand, sender, consignee, origin, shipper, vehicle,
    // destination, seal time and number, 03 copies and a memo of 292 characters over two lines.
    void digitaCamposCompletos();
    // The products' query without its VOLUME column.
    void abreProdutosSemVolume();

    PrintingDatabase db;
    hostwin::TF_CertificadoInspecaoAvulsa janela;
};

}  // namespace zeldu::testsupport
