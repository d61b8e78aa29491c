#pragma once
// The host's side of a print: what the host does with its certificate window before it calls a
// printing export (orders into clause key 0, queries opened, report opened with a page as large as
// the physical form, private fields set). The stand-in host and the tests use it.
#include <QList>
#include <QString>
#include <optional>

#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"

namespace zeldu::hostwin {

// The column grid of the forms the layouts print on, in characters per inch: every form's full-width
// lines (126 characters of compressed print, or 73 of normal print, from the first item column) were
// laid out to close its item columns on a grid of compressed print. Kestulo's form was laid out for
// the 12 characters per inch of its default font, in which its 90-star line closes its items; the
// Pendralo certificate's for 15, in which its 89 stars of normal print from column 15 end where its
// "CONTINUA..." at column 140 ends, at the right edge of its item lines.
inline constexpr double kGradeFormularios = 17.0;
inline constexpr double kGradeKestulo = 12.0;
inline constexpr double kGradePendralo = 15.0;
// The grid of the form that a printing export (or a printing procedure: any name that names the
// layout) prints on.
double colunasPorPolegadaDoFormulario(const QString& nome);

// The host prints its forms on a wide-carriage form printer: the 13.6 printable inches of its
// continuous paper hold 231 columns of compressed print. The forms are narrower than that, and a page
// of the printer's width loses nothing a layout prints on it (the longest line, the Tolvane guide's
// memo line of 126 characters of normal print from column 9, ends at column 223); a layout narrows
// the page where its form says.
inline constexpr double kLarguraImpressaoPolegadas = 13.6;
inline constexpr int kColunasPagina = 231;
// The columns of the printer's width on a form's grid.
int colunasDaPagina(double colunasPorPolegada);
inline constexpr int kLinhasPagina = 66;  // 11 inches of continuous form at six lines per inch

struct PreparoImpressao {
    QList<int> pedidos;  // SEQUENCIAL_PEDIDO of the orders to print, in order
    int numeroDocumento = 0;
    int codigoEmpresa = 1;
    QString numeroLacre;
    // The physical forms are wider and longer than the window's design values.
    int colunasPagina = kColunasPagina;
    int linhasPagina = kLinhasPagina;
    double colunasPorPolegada = kGradeFormularios;  // both components
};

// The report query's design text: one row per order and product of the orders of clause key 0 with
// an issued or printed invoice (situation "G" or "I"), quantities and weights summed; CONSIGNATARIO
// and DESTINO read "DIVERSOS" when the orders go to several of them; PRODUCAO_VALIDADE_PRODUTO is
// empty.
QStringList sqlRelatorioCertificado();

// Fills clause key 0, opens the window's queries, opens RDprint1 and RDprint2 with the page size and
// column grid,
// and sets NumeroDocumento, QuantidadePedidos, PrimeiroConsignatario, PrimeiroDestino (of the first
// order), DeslocamentoColuna, TotalQuantidade, TotalPeso, SegundoFormulario, with
// DiversosVerificado and Diversos cleared. Runs in the host's session; commits nothing.
void preparaImpressao(TF_CertificadoInspecao& janela, const PreparoImpressao& preparo);

// The stand-alone window: the operator lists products (with their weight and number of volumes)
// in its grid, which the host keeps in ZELDU_VEN.TEMP_CERTIFICADO_AVULSA, and types the rest into
// the window's edits and memo.
struct ProdutoAvulso {
    int produto = 0;  // SEQUENCIAL_PRODUTO
    double peso = 0.0;
    double volume = 0.0;
};

struct PreparoImpressaoAvulsa {
    std::optional<QList<ProdutoAvulso>> produtos;  // nullopt: the products the grid's table holds
    int codigoEmpresa = 1;
    int colunasPagina = kColunasPagina;
    int linhasPagina = kLinhasPagina;
    double colunasPorPolegada = kGradeFormularios;
};

// The products of the grid, in the order listed: DESCRICAO, PESO, VOLUME, NATUREZA.
QStringList sqlCertificadoAvulsa();

// Replaces the grid's products when given, opens Q_Certificado_Avulsa and Q_Empresa (with the
// company's DESCRICAO_CIDADE) and opens RDprint1 with the page size and column grid. Commits nothing.
void preparaImpressaoAvulsa(TF_CertificadoInspecaoAvulsa& janela, const PreparoImpressaoAvulsa& preparo);

}  // namespace zeldu::hostwin
