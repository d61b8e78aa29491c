/*
 * Lays out the landscape freight statement as bands of positioned labels, fields and sums, and
 * prints it to PDF from the rows of a dataset. One column table gives the headings, detail cells
 * and amount totals their positions, so they stay aligned when a width changes. The constructor
 * builds the bands once and binds the dataset; the rows are read later, when the PDF is made.
 * Carrier and plate groups break when their field changes, so the rows must arrive sorted with
 * each carrier's plates together.
 */
#include "freight/statements/FechamentoFreteRelatorio.h"

#include <vector>

#include "common/U_ZELDU.h"

namespace zeldu::freight {

using report::BandKind;
using report::ElementKind;
using report::ReportBand;
using report::ReportElement;

namespace {

const QString kValor = QStringLiteral("#,0.00;-#,0.00");
// The part after the semicolon formats negatives: a detail row shows a negative daily invoice in
// parentheses, while the totals of that column use a minus sign.
const QString kFaturaDetalhe = QStringLiteral("#,0.00;(#,0.00)");
const QString kQuantidade = QStringLiteral("#,0;-#,0");
const QString kResumo = QStringLiteral("$#,0.00;-$#,0.00");

// The detail's columns, left to right: title, field, width in mm, format.
struct Coluna {
    const char* titulo;
    const char* campo;
    // Cells are drawn 1 mm narrower than this, which leaves the gap between neighbouring columns.
    double largura;
    QString formato;
};
// Order matters here. kPrimeiroValor counts the eight columns before VALOR_FRETE, the carrier
// footer pairs its totals with the five columns from there on, and the last column is taken to be
// the daily invoice. TIPO_FRETE_1 is no alias in the SQL, which selects TIPO_FRETE twice, once
// through TMP.* and once by name.
const std::vector<Coluna>& colunas() {
    static const std::vector<Coluna> c = {
        {"Data Viagem", "DATA_VIAGE", 20, QStringLiteral("dd/mm/yyyy")},
        {"Data Retorno", "DATA_RETORNO", 20, {}},
        {"Placa", "PLACA_VEICULO", 17, {}},
        {"T. Frota", "TIPO_FROTA", 17, {}},
        {"N. Frota", "FROTA", 13, {}},
        {"Romaneio", "SEQUENCIAL_ROMANEIO", 15, {}},
        {"Setor Entrega", "SETOR_ENTREGA", 28, {}},
        {"KM / Frete", "TIPO_FRETE_1", 26, {}},
        {"Valor Frete", "VALOR_FRETE", 20, kValor},
        {"Comp. Frete", "VALOR_COMPLEMENTO", 20, kValor},
        {"Pedágio", "VALOR_PEDAGIO", 20, kValor},
        {"Outros Acrésc.", "ACRESCIMO_FRETE", 21, kValor},
        {"Outros Desc.", "OUTROS_DESCONTOS", 21, kValor},
        {"Fatura Diária", "FATURA_DIARIA", 22, kFaturaDetalhe},
    };
    return c;
}
// Where the amount columns start: the column of VALOR_FRETE.
constexpr int kPrimeiroValor = 8;

// Adds the widths of the columns before the given one: inicio(8) is 156. Passing the column count
// is allowed and gives the full table width, 280.
double inicio(int coluna) {
    double x = 0;
    for (int i = 0; i < coluna; ++i) x += colunas()[i].largura;
    return x;
}

QFont fonte(int tamanho, bool negrito = false) {
    QFont f(QStringLiteral("Helvetica"), tamanho);
    f.setBold(negrito);
    return f;
}

// A name is needed only for a label whose text is set at print time through setLabel; the others
// leave it empty.
ReportElement rotulo(const QString& texto, QRectF r, int tamanho = 7, bool negrito = false,
                     const QString& nome = {}) {
    return {ElementKind::Label, nome, r, texto, {}, Qt::AlignLeft | Qt::AlignVCenter, fonte(tamanho, negrito)};
}

// The field name goes into the slot that holds a label's text, because the initialiser is
// positional. System date and page number elements pass it empty.
ReportElement campo(ElementKind tipo, const QString& nome, QRectF r, const QString& formato = {},
                    bool direita = false, bool negrito = false) {
    return {tipo, {}, r, nome, formato, (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
            fonte(7, negrito)};
}

ReportElement linha(double x, double y, double largura) {
    return {ElementKind::Line, {}, {x, y, largura, 0}, {}, {}, Qt::AlignLeft, QFont()};
}

ReportBand cabecalhoTransportadora() {
    ReportBand b{BandKind::GroupHeader, 44, {}, QStringLiteral("SEQUENCIAL_TRANSPORTADORA")};
    // Each carrier starts on a fresh page, so its statement can stand alone.
    b.newPageOnBreak = true;
    const std::vector<std::pair<const char*, const char*>> dados = {
        {"Transportadora : ", "RAZAO_SOCIAL"}, {"Endereço : ", "ENDERECO"}, {"Bairro : ", "BAIRRO"},
        {"Cidade : ", "CIDADE"},               {"CNPJ : ", "CGC"},          {"Telefone : ", "TELEFONE"},
        {"C/C Fornecedor : ", "CC_FORNECEDOR"}};
    for (size_t i = 0; i < dados.size(); ++i) {
        const double y = 1 + 4.5 * double(i);
        b.elements.push_back(rotulo(QString::fromUtf8(dados[i].first), {0, y, 30, 4.5}, 8, true));
        b.elements.push_back(campo(ElementKind::Field, QString::fromLatin1(dados[i].second), {30, y, 150, 4.5}));
    }
    for (int i = 0; i < int(colunas().size()); ++i) {
        ReportElement titulo = rotulo(QString::fromUtf8(colunas()[i].titulo),
                                      {inicio(i), 37, colunas()[i].largura - 1, 5}, 7, true);
        // Matches the right alignment of the amounts in the detail band.
        if (i >= kPrimeiroValor) titulo.alignment = Qt::AlignRight | Qt::AlignVCenter;
        b.elements.push_back(titulo);
    }
    b.elements.push_back(linha(0, 42.5, inicio(int(colunas().size()))));
    return b;
}

ReportBand detalhe() {
    ReportBand b{BandKind::Detail, 4.5, {}, {}};
    for (int i = 0; i < int(colunas().size()); ++i)
        b.elements.push_back(campo(ElementKind::Field, QString::fromLatin1(colunas()[i].campo),
                                   {inicio(i), 0, colunas()[i].largura - 1, 4.5}, colunas()[i].formato,
                                   i >= kPrimeiroValor));
    return b;
}

// The sums of the amount columns over the band's rows, under their columns.
void somasDosValores(ReportBand& b, double y, const QString& formatoFatura) {
    // Only the last column takes the caller's format; the other amounts use kValor.
    for (int i = kPrimeiroValor; i < int(colunas().size()); ++i)
        b.elements.push_back(campo(ElementKind::Sum, QString::fromLatin1(colunas()[i].campo),
                                   {inicio(i), y, colunas()[i].largura - 1, 4.5},
                                   i + 1 == int(colunas().size()) ? formatoFatura : kValor, true, true));
}

// The plate group has no header band, only this footer, printed when PLACA_VEICULO changes. A
// plate whose rows were not adjacent would be subtotalled more than once.
ReportBand rodapePlaca() {
    ReportBand b{BandKind::GroupFooter, 6, {}, QStringLiteral("PLACA_VEICULO")};
    b.keepTogether = true;
    b.elements.push_back(rotulo(QStringLiteral("TOTAL PLACA"), {inicio(kPrimeiroValor) - 30, 0.5, 28, 4.5}, 7, true));
    somasDosValores(b, 0.5, kValor);
    return b;
}

ReportBand rodapeTransportadora() {
    ReportBand b{BandKind::GroupFooter, 30, {}, QStringLiteral("SEQUENCIAL_TRANSPORTADORA")};
    const double total = inicio(int(colunas().size()));
    b.elements.push_back(linha(0, 0.5, total));
    b.elements.push_back(rotulo(QStringLiteral("TOTAL"), {inicio(kPrimeiroValor) - 50, 1, 20, 4.5}, 8, true));
    b.elements.push_back(campo(ElementKind::Field, QStringLiteral("TOTAL_VIAGEM"),
                               {inicio(kPrimeiroValor) - 30, 1, 28, 4.5}, kQuantidade, true, true));
    // These totals are printed as plain fields because the SQL already repeats the carrier's total
    // on each row; summing 900 over three rows would give 2700. Their order must follow the amount
    // columns.
    const char* totais[] = {"TOTAL_FRETE", "TOTAL_COMPLEMENTO", "TOTAL_PEDAGIO", "TOTAL_ACRESCIMO", "TOTAL_DESCONTOS"};
    for (int i = 0; i < 5; ++i)
        b.elements.push_back(campo(ElementKind::Field, QString::fromLatin1(totais[i]),
                                   {inicio(kPrimeiroValor + i), 1, colunas()[kPrimeiroValor + i].largura - 1, 4.5},
                                   kValor, true, true));
    const int fatura = int(colunas().size()) - 1;
    // Summed from the rows, since the query's TOTAL_TOTAL includes the toll and FATURA_DIARIA does
    // not.
    b.elements.push_back(campo(ElementKind::Sum, QStringLiteral("FATURA_DIARIA"),
                               {inicio(fatura), 1, colunas()[fatura].largura - 1, 4.5}, kValor, true, true));
    b.elements.push_back(linha(10, 22, 80));
    b.elements.push_back(rotulo(QStringLiteral("ASS: GERENTE DE TRANSPORTE"), {10, 23, 80, 4.5}, 7, true));
    b.elements.push_back(linha(150, 22, 80));
    b.elements.push_back(rotulo(QStringLiteral("ASS: MOTORISTA"), {150, 23, 80, 4.5}, 7, true));
    return b;
}

// Sums the rows of the whole report instead of reading the TOTAL_ fields, which cover one carrier
// each.
ReportBand resumo() {
    ReportBand b{BandKind::Summary, 12, {}, {}};
    b.elements.push_back(rotulo(QStringLiteral("Total Geral:"), {0, 1, 25, 5}, 8, true));
    b.elements.push_back(rotulo(QStringLiteral("Valor Frete"), {28, 1, 20, 5}, 7, true));
    b.elements.push_back(campo(ElementKind::Sum, QStringLiteral("VALOR_FRETE"), {48, 1, 30, 5}, kResumo, true, true));
    b.elements.push_back(rotulo(QStringLiteral("Total"), {85, 1, 12, 5}, 7, true));
    b.elements.push_back(campo(ElementKind::Sum, QStringLiteral("FATURA_DIARIA"), {97, 1, 30, 5}, kResumo, true, true));
    b.elements.push_back(rotulo(QStringLiteral("Total Fatura Diaria"), {135, 1, 30, 5}, 7, true));
    b.elements.push_back(
        campo(ElementKind::Sum, QStringLiteral("FATURA_DIARIA"), {165, 1, 30, 5}, kResumo, true, true));
    return b;
}

ReportBand rodapePagina() {
    ReportBand b{BandKind::PageFooter, 7, {}, {}};
    b.elements.push_back(linha(0, 0.5, inicio(int(colunas().size()))));
    b.elements.push_back(rotulo(QStringLiteral("VELTRANO Software"), {0, 1.5, 50, 4.5}));
    // Created empty; BeforePrint finds it by this name, so both places must use the same text.
    b.elements.push_back(rotulo(QString(), {60, 1.5, 70, 4.5}, 7, false, QStringLiteral("ppLabelUsuario")));
    b.elements.push_back(rotulo(QStringLiteral("Emissão:"), {140, 1.5, 14, 4.5}));
    b.elements.push_back(campo(ElementKind::SystemDate, {}, {154, 1.5, 35, 4.5}, QStringLiteral("dd/mm/yyyy hh:nn")));
    b.elements.push_back(rotulo(QStringLiteral("Página:"), {240, 1.5, 14, 4.5}));
    b.elements.push_back(campo(ElementKind::PageNumber, {}, {254, 1.5, 15, 4.5}));
    return b;
}

}  // namespace

FechamentoFreteRelatorio::FechamentoFreteRelatorio(const TDataSet& linhas) : linhas_(linhas) {
    Report.orientation = QPageLayout::Landscape;
    Report.marginsMm = QMarginsF(6.35, 6.35, 6.35, 6.35);
    ReportBand titulo{BandKind::PageHeader, 10, {}, {}};
    titulo.elements.push_back(
        {ElementKind::Label, {}, {0, 1, 280, 8}, QStringLiteral("Relatório de Fretes"), {}, Qt::AlignCenter, fonte(12, true)});
    // Groups nest in the order their bands come: the carrier, then the plate inside it.
    Report.bands = {titulo, cabecalhoTransportadora(), rodapePlaca(), detalhe(), rodapeTransportadora(), resumo(),
                    rodapePagina()};
    Report.setPipeline(&linhas_);
    // The user name is fetched when printing starts, not when the report is built. The handler
    // captures this, so it stays tied to this object's address.
    Report.BeforePrint = [this] { Report.setLabel(QStringLiteral("ppLabelUsuario"), QStringLiteral("Usuário: ") + UsuarioBanco()); };
}

// The dataset must already hold the carrier's rows. The result of printToPdf is passed on
// unchanged, so judging it is left to the caller.
int FechamentoFreteRelatorio::imprimePdf(const QString& arquivo) { return Report.printToPdf(arquivo); }

}  // namespace zeldu::freight
