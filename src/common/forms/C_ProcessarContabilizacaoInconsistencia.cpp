/*
 * Lists the recorded accounting inconsistencies in a grid and prints the same rows as a report.
 * The constructor sets up the query, the grid and the report bands, opens the query and finishes
 * with created(). FormCreate prepares the company and period texts, and RelatorioBeforePrint
 * copies them into the title band. Grid and report both read Q_Inconsistencia, the first through
 * DataSource1 and the second through the Q_Relatorio pipeline.
 */
#include "common/forms/C_ProcessarContabilizacaoInconsistencia.h"

#include <QPrinter>
#include <QVBoxLayout>

#include "common/U_ZELDU.h"
#include "common/forms/DataSetPipeline.h"
#include "platform/core/DateSerial.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::forms {

using namespace ui;
using report::BandKind;
using report::ElementKind;
using report::ReportBand;
using report::ReportElement;

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {
// Builds a fixed label. The name is needed only for labels whose text is set later through
// setLabel; the others leave it empty.
ReportElement text(const QString& value, QRectF rect, const QString& name = {}, bool bold = false,
                   int size = 8) {
    QFont font(QStringLiteral("DejaVu Sans"), size);
    font.setBold(bold);
    return {ElementKind::Label, name, rect, value, {}, Qt::AlignLeft | Qt::AlignVCenter, font};
}

// Builds an element fed by the data: the column name goes into the slot where text() puts the
// fixed wording, and the element's own name stays empty.
ReportElement field(ElementKind kind, const QString& name, QRectF rect, const QString& format = {}) {
    return {
        kind, {}, rect, name, format, Qt::AlignLeft | Qt::AlignTop, QFont(QStringLiteral("DejaVu Sans"), 7)};
}
}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent), Q_Inconsistencia(QStringLiteral("Q_Inconsistencia")) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    resize(760, 420);
    B_Imprime = makeSpeedButton(this, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                QStringLiteral("Imprimir o relatório"));
    addToolBarButton(ToolBar, B_Imprime);
    bind(B_Imprime, &QToolButton::clicked, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

    Q_Inconsistencia.SetDatabaseName(QString(kDataBase));
    // Both forms of the description are needed: the grid shows DESCRICAO, cut to 250 characters,
    // while the report prints DESCRICAO_ERRO, which arrives through i.*. Each piece becomes a line
    // of its own, so the line breaks separate the words.
    for (const char* line :
         {"select i.*,", "substr(i.descricao_erro, 1, 250) descricao",
          "from zeldu_fis.inconsistencia_contabilizacao i", "order by i.data,", "i.especie"})
        Q_Inconsistencia.SQL().Add(QString::fromUtf8(line));

    cxGrid1 = new TcxGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // The description (its first 250 characters) takes what the window leaves.
    std::vector<TColumn> columns = {
        fieldColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 70),
        fieldColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 85),
        fieldColumn(QStringLiteral("CHAVE"), QStringLiteral("Chave"), 90),
        fieldColumn(QStringLiteral("ESPECIE"), QStringLiteral("Espécie"), 70),
        fieldColumn(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 90),
        fieldColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 330)};
    // The summary and the date format are attached by index, so reordering the columns above means
    // changing these indexes too.
    columns[0].Summary = SummaryKind::Count;
    columns[0].SummaryFormat = QStringLiteral("Total:,0");
    columns[1].DisplayFormat = QStringLiteral("dd/mm/yyyy");
    cxGrid1->setColumns(columns);
    cxGrid1->setDataSource(&DataSource1);
    layout()->addWidget(cxGrid1);

    buildReport();
    // The query is active at design time, so it opens as the window is loaded.
    Q_Inconsistencia.Open();
    // Called last and from this class's own constructor: a virtual handler called from a base
    // constructor would not reach the overrides here.
    created();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    destroying();
    // Left to Qt, a child widget is deleted by the QWidget base destructor, which runs only after
    // this class's members are gone.
    delete cxGrid1;  // before the data source it shows
}

void TF_ProcessarContabilizacaoInconsistencia::buildReport() {
    // Relatorio receives a plain pointer while Q_Relatorio keeps the ownership, so the pipeline
    // must live as long as the report may print.
    Q_Relatorio = std::make_unique<DataSetPipeline>(Q_Inconsistencia);
    Relatorio.setPipeline(Q_Relatorio.get());
    Relatorio.BeforePrint = [this] { RelatorioBeforePrint(); };
    // Left edges of the six columns, shared by headings and details so that they line up. The last
    // column is 70 wide and ends at 120 + 70 = 190, the width of the title and of the footer line.
    const double x[] = {0, 18, 40, 75, 95, 120};
    ReportBand title{BandKind::Title, 26, {}, {}};
    // The two empty labels are placeholders, found by name when RelatorioBeforePrint fills them;
    // the names there must match these.
    title.elements = {
        text(QStringLiteral("Relação Inconsistências Contabilização"), {0, 0, 190, 7}, {}, true, 11),
        text(QStringLiteral("Empresa:"), {0, 8, 18, 5}, {}, true),
        text(QString(), {18, 8, 170, 5}, QStringLiteral("pplbEmpresa")),
        text(QStringLiteral("Período:"), {0, 13, 18, 5}, {}, true),
        text(QString(), {18, 13, 170, 5}, QStringLiteral("pplbPeriodo"))};
    const QStringList headings = {QStringLiteral("Empresa"),   QStringLiteral("Data"),
                                  QStringLiteral("Chave"),     QStringLiteral("Espécie"),
                                  QStringLiteral("Documento"), QStringLiteral("Descrição")};
    // A heading reaches to the next column's edge, so "Data" gets 40 - 18 = 22. The last one has
    // no next edge, and the test on i keeps x[6] from being read.
    for (int i = 0; i < headings.size(); ++i)
        title.elements.push_back(text(headings[i], {x[i], 20, (i < 5 ? x[i + 1] - x[i] : 70), 5}, {}, true));
    ReportBand detail{BandKind::Detail, 5, {}, {}};
    const QStringList fields = {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA"),
                                QStringLiteral("CHAVE"), QStringLiteral("ESPECIE"),
                                QStringLiteral("DOCUMENTO")};
    // Each field is 1 narrower than its column to leave a gap: DATA starts at 18 and is 40 - 18 -
    // 1 = 21 wide. With five fields the highest edge read is x[5].
    for (int i = 0; i < fields.size(); ++i)
        detail.elements.push_back(field(ElementKind::Field, fields[i], {x[i], 0.5, x[i + 1] - x[i] - 1, 4},
                                        i == 1 ? QStringLiteral("dd/mm/yyyy") : QString()));
    // The description is added apart from the loop because it is a memo element with a fixed width
    // of 70, having no following column to measure against.
    detail.elements.push_back(field(ElementKind::Memo, QStringLiteral("DESCRICAO_ERRO"), {x[5], 0.5, 70, 4}));
    ReportBand footer{BandKind::PageFooter, 8, {}, {}};
    footer.elements = {{ElementKind::Line, {}, {0, 0, 190, 0}, {}, {}, Qt::AlignLeft, QFont()},
                       text(QStringLiteral("Zeldu - Sistemas Corporativos - RB"), {0, 1, 80, 5}),
                       text(QStringLiteral("Emissão:"), {95, 1, 15, 5}),
                       {ElementKind::SystemDate,
                        {},
                        {110, 1, 40, 5},
                        {},
                        QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        QFont(QStringLiteral("DejaVu Sans"), 8)},
                       text(QStringLiteral("Pag.:"), {165, 1, 12, 5}),
                       {ElementKind::PageNumber,
                        {},
                        {177, 1, 13, 5},
                        {},
                        {},
                        Qt::AlignLeft | Qt::AlignVCenter,
                        QFont(QStringLiteral("DejaVu Sans"), 8)}};
    // The bands are copied into the report here, so changing title, detail or footer afterwards
    // would have no effect on what is printed.
    Relatorio.bands = {title, detail, footer};
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    // The day comes from the server, not from the workstation's clock, and serves as both ends of
    // the period. It is read once, so a window kept open past midnight still prints the day it was
    // created.
    const QString today = DateToStr(fromDateSerial(DataHoraServidor()).date());
    sPeriodoContabil = today + QStringLiteral(" a ") + today;
}

// Runs as the report's BeforePrint hook, so the title labels are filled from the stored texts at
// print time.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    Relatorio.setLabel(QStringLiteral("pplbEmpresa"), sEmpresaContabil);
    Relatorio.setLabel(QStringLiteral("pplbPeriodo"), sPeriodoContabil);
}

// Draws the report on a device the caller supplies, without choosing a printer, and hands back the
// result of render.
int TF_ProcessarContabilizacaoInconsistencia::printReport(QPagedPaintDevice& device) {
    return Relatorio.render(device);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    // The printer object is made anew for each click and set up by defaultPrinter before printing,
    // so nothing carries over from an earlier print.
    QPrinter printer(QPrinter::HighResolution);
    Dialogs::instance().defaultPrinter(printer);
    Relatorio.print(printer);
}

}  // namespace zeldu::forms
