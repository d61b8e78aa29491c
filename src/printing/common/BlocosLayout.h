#pragma once
// Building blocks shared by the certificate and transit-guide layouts: the edible-products check,
// the batch stamp, and the rules that choose between an operator's override and the report value.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/hostwin/TF_CertificadoInspecao.h"

namespace zeldu::printing {

// How a layout shows its error message ("Não há produtos para imprimir!"). The library installs the
// dialog service here; without one the text goes to the log.
using MostraMensagemErro = std::function<void(const QString& texto)>;
MostraMensagemErro instalaMostraMensagemErro(MostraMensagemErro mostra);
void mostraMensagemErro(const QString& texto);

inline const QString kSemProdutos = QStringLiteral("Não há produtos para imprimir!");

// How a layout warns the operator of what its form cannot hold as given (an observation cut short,
// rows printed over the lower block, a fixed text printed without its number): the print goes on,
// but the operator must know before the form leaves the plant. The library installs the dialog
// service here (a warning with an OK button); without one the text goes to the log.
using AvisaOperador = std::function<void(const QString& texto)>;
AvisaOperador instalaAvisaOperador(AvisaOperador avisa);
void avisaOperador(const QString& texto);

// ---- edible-products check
enum class EscopoComestiveis {
    PrimeiroPedido,  // the order of the report query's current row
    TodosPedidos,    // every order of clause key 0
};
// The statement as its lines; `tag` is the layout's program tag after SELECT. Empty: the first-order
// form has none, the all-orders form "8641".
inline const QString kTagComestiveisTodos = QStringLiteral("8641");
QStringList sqlVerificaComestiveis(EscopoComestiveis escopo, const QString& tag = QString());
// COMESTIVEL of the first row. With no row: shows kSemProdutos and throws the silent abort
// (zeldu::EAbort); nothing has been placed or stamped by then.
int VerificaComestiveis(hostwin::TF_CertificadoInspecao& janela, EscopoComestiveis escopo,
                        const QString& tag = QString());

// ---- batch stamp
// "G" when the window's document choice is the transit guide (item 0), "C" otherwise.
QString TipoDocumentoLote(const hostwin::TF_CertificadoInspecao& janela);

enum class EscopoCarimbo {
    PorLinha,      // the order and product of the report query's current row
    TodosPedidos,  // every order of clause key 0
};
struct FormaCarimbo {
    EscopoCarimbo escopo = EscopoCarimbo::PorLinha;
    QString tag = {};          // program tag after SELECT ("6111"), or empty
    bool tagNoUpdate = false;  // the tag is written into the update line as well
};
QStringList sqlCarimbaLotes(const FormaCarimbo& forma);
// Writes the document type and the window's NumeroDocumento into the production batches of the
// scope whose S.I.F. code is the S.I.F. number of the order's company. Commits nothing.
void CarimbaLotes(hostwin::TF_CertificadoInspecao& janela, const FormaCarimbo& forma);

// ---- the report query
// Puts the layout's own statement into the window's report query and opens it; the text stays there
// after the print.
void TrocaSQLRelatorio(hostwin::TF_CertificadoInspecao& janela, const QStringList& sql);
// Clause key 0 emptied and refilled with SEQUENCIAL_PEDIDO of every order selected in DBGrid2;
// Q_Pedidos is left on the row it was on. With no order selected the key stays empty.
void RecarregaClausulaPedidos(hostwin::TF_CertificadoInspecao& janela);

// ---- the company's options
// IMPRIME_DADOS_CERTIFICADO of Q_Verifica_Imprime_Dados is 1 (it chooses a date or positions of
// the date line in some forms).
bool ImprimeDadosCertificado(const hostwin::TF_CertificadoInspecao& janela);

// ---- the issue date of the report
// A date column of the report query's current row as a day serial. A row without one (the column
// NULL, or a report without rows) dates the form today, as a company without a billing date does,
// never the day count's origin. A report without the column raises.
double DataDoRelatorio(const hostwin::TF_CertificadoInspecao& janela,
                       const QString& coluna = QStringLiteral("DATA_EMISSAO"));

// ---- the company's billing date
// "SELECT ZELDU_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(:CODIGO_EMPRESA) Data_Faturamento FROM DUAL", for
// CODIGO_EMPRESA of the report query's current row. The computer's date when the server gives no
// date or the statement fails: the billing date only dates the document, so a failure of its
// statement must not stop the print. A report without CODIGO_EMPRESA is not such a failure: it
// raises.
QStringList sqlDataFaturamento();
double DataFaturamento(const hostwin::TF_CertificadoInspecao& janela);
// The same question in the statement a layout sends: nullopt when the statement fails (logged) or
// gives no row, an invalid date-time when the server gives NULL.
std::optional<QDateTime> ConsultaDataFaturamento(const hostwin::TF_CertificadoInspecao& janela,
                                                 const QStringList& sql);

// ---- the Mirrasco firm's sender and shipper
struct RemetenteEmbarcador {
    QString remetente;
    QString embarcador;
};
// When REMETENTE of the report query's current row is exactly "TRAVOLEN": company 3's legal name
// (empty when the company has no row) and the fixed shipper "FRIGORIFICO MIRRASCO LTDA". Otherwise
// nothing.
std::optional<RemetenteEmbarcador> RemetenteEmbarcadorMirrasco(const hostwin::TF_CertificadoInspecao& janela);

// ---- observation text
// The observation of the nested lower-block forms: the text's lines joined into one
// (LinhasEmUmaLinha) with "OBS: " in front when the result is not blank.
QString ObservacaoOBS(const QString& texto);

// ---- override rules
// The edit's text when it has any character, else the value.
QString TextoSeNaoVazio(const hostwin::TEdit& edit, const QString& valor);
// The edit's text when it is not blank after trimming blanks and control characters, else the value.
QString TextoSeNaoBranco(const hostwin::TEdit& edit, const QString& valor);
// The transfer-split edit when CheckBox2 is ticked, else the value.
QString TextoDesdobramento(const hostwin::TF_CertificadoInspecao& janela, const hostwin::TEdit& edit,
                           const QString& valor);
// The override when not empty; else "DIVERSOS" when the window's Diversos is set; else the value.
QString TextoDiversos(const hostwin::TF_CertificadoInspecao& janela, const hostwin::TEdit& edit,
                      const QString& valor);

}  // namespace zeldu::printing
