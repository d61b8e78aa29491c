/*
 * Runs the database steps and picks the texts that several printed forms share, mostly from the
 * current row of the window's Q_Relatorio. The SQL builders return a statement as lines, and their
 * callers bind the parameters that the chosen scope left in it. The all-orders scopes read the
 * orders from ZELDU.CLAUSULA_IN under key 0 instead, so that key must be filled first, as
 * RecarregaClausulaPedidos does. Messages go through two process-wide handlers that can be
 * replaced at run time.
 */
#include "printing/common/BlocosLayout.h"

#include <QtDebug>

#include "common/U_ZELDU.h"
#include "common/U_ZELDU_Texto.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/EAbort.h"
#include "platform/db/TField.h"
#include "platform/db/TQuery.h"
#include "printing/common/Rotinas.h"

namespace zeldu::printing {

namespace {

// The static is built on first use, so a handler can be installed during another file's static
// initialisation. It starts empty, and that emptiness is what sends a message to the log.
MostraMensagemErro& mostraInstalado() {
    static MostraMensagemErro mostra;
    return mostra;
}

AvisaOperador& avisoInstalado() {
    static AvisaOperador avisa;
    return avisa;
}

// Each query built below gets this database name before it is opened or executed.
const QString kDataBase = QStringLiteral("Data_Base");

}  // namespace

MostraMensagemErro instalaMostraMensagemErro(MostraMensagemErro mostra) {
    // The old handler is moved out before the slot is overwritten, so the caller can reinstall it
    // later. Installing an empty function brings the log fallback back.
    MostraMensagemErro anterior = std::move(mostraInstalado());
    mostraInstalado() = std::move(mostra);
    return anterior;
}

void mostraMensagemErro(const QString& texto) {
    if (mostraInstalado())
        mostraInstalado()(texto);
    else
        qWarning().noquote() << texto;
}

AvisaOperador instalaAvisaOperador(AvisaOperador avisa) {
    AvisaOperador anterior = std::move(avisoInstalado());
    avisoInstalado() = std::move(avisa);
    return anterior;
}

void avisaOperador(const QString& texto) {
    if (avisoInstalado())
        avisoInstalado()(texto);
    else
        qWarning().noquote() << texto;
}

// Both forms reach products through the invoices, so an order without an invoice gives no row. NVL
// counts a product with no COMESTIVEL value as 0.
QStringList sqlVerificaComestiveis(EscopoComestiveis escopo, const QString& tag) {
    if (escopo == EscopoComestiveis::PrimeiroPedido) {
        const QString marca = tag.isEmpty() ? QString() : QStringLiteral("/*PRG# %1*/ ").arg(tag);
        return {QStringLiteral("SELECT %1DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ").arg(marca),
                QStringLiteral("  FROM ZELDU_MAT.NOTA_SAIDA NOTA "),
                QStringLiteral("     , ZELDU_VEN.ITEM_SAIDA_PRODUTO ITEM "),
                QStringLiteral("     , ZELDU_VEN.PRODUTO PROD"),
                QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
                QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO "),
                QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO")};
    }
    // This form has no bind parameter, and its marker is always written, with the default tag when
    // none is given.
    return {QStringLiteral("SELECT /*PRG#%1*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL ")
                .arg(tag.isEmpty() ? kTagComestiveisTodos : tag),
            QStringLiteral("  FROM ZELDU_MAT.NOTA_SAIDA         NOTA,"),
            QStringLiteral("       ZELDU_VEN.ITEM_SAIDA_PRODUTO ITEM,"),
            QStringLiteral("       ZELDU_VEN.PRODUTO            PROD"),
            QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"),
            QStringLiteral(
                "   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM ZELDU.CLAUSULA_IN WHERE CHAVE=0)")};
}

int VerificaComestiveis(hostwin::TF_CertificadoInspecao& janela, EscopoComestiveis escopo,
                        const QString& tag) {
    TQuery consulta;
    consulta.SetDatabaseName(kDataBase);
    consulta.SQL().Assign(sqlVerificaComestiveis(escopo, tag));
    // The parameter exists only in the first-order statement, so this test must stay in step with
    // the one in sqlVerificaComestiveis.
    if (escopo == EscopoComestiveis::PrimeiroPedido) {
        consulta.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
            .SetAsInteger(janela.Q_Relatorio.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger());
    }
    consulta.Open();
    if (consulta.IsEmpty()) {
        // The abort is silent and leaves the function by an exception, so the message has to come
        // before it.
        mostraMensagemErro(kSemProdutos);
        zeldu::Abort();
    }
    return consulta.FieldByName(QStringLiteral("COMESTIVEL")).AsInteger();
}

QString TipoDocumentoLote(const hostwin::TF_CertificadoInspecao& janela) {
    // Any index other than 0 gives "C", including one that stands for no choice.
    return janela.AdrockRadioGroup1.ItemIndex == 0 ? QStringLiteral("G") : QStringLiteral("C");
}

QStringList sqlCarimbaLotes(const FormaCarimbo& forma) {
    const QString marca = forma.tag.isEmpty() ? QString() : QStringLiteral("/*PRG# %1*/ ").arg(forma.tag);
    // An anonymous PL/SQL block loops over the matching batches and updates them by id. The
    // company's numeric SIF is turned into text to compare with CODIGO_SIF: for a company with SIF
    // 1234, a batch coded '1234' is stamped and one coded '5678' is left alone.
    QStringList linhas{
        QStringLiteral("BEGIN"),
        QStringLiteral("FOR REG IN (SELECT %1LE.ID_LOTE_ENTRADA").arg(marca),
        QStringLiteral("              FROM ZELDU_FIS.EMPRESA E,"),
        QStringLiteral("                   ZELDU_VEN.PEDIDO P,"),
        QStringLiteral("                   ZELDU_VEN.ITEM_PEDIDO IP,"),
        QStringLiteral("                   ZELDU_VEN.ITEM_PEDIDO_LOTE IPL,"),
        QStringLiteral("                   ZELDU_PCP.LOTE_ENTRADA LE"),
        QStringLiteral("             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"),
        QStringLiteral("               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE"),
        QStringLiteral("               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF"),
    };
    // Each branch must also close the parenthesis opened by "FOR REG IN (". The all-orders branch
    // therefore ends in two, the first of them closing its own subquery.
    if (forma.escopo == EscopoCarimbo::PorLinha) {
        linhas << QStringLiteral("               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO")
               << QStringLiteral("               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)");
    } else {
        linhas << QStringLiteral(
            "               AND IP.SEQUENCIAL_PEDIDO IN (select numero from zeldu.clausula_in where chave = "
            "0))");
    }
    // These lines are the same for both scopes, so TIPO_DOCUMENTO and NUMERO_DOCUMENTO must be
    // bound every time.
    linhas << QStringLiteral(" LOOP")
           << QStringLiteral("   UPDATE %1ZELDU_PCP.LOTE_ENTRADA").arg(forma.tagNoUpdate ? marca : QString())
           << QStringLiteral("      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,")
           << QStringLiteral("          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO")
           << QStringLiteral("    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;")
           << QStringLiteral(" END LOOP;") << QStringLiteral("END;");
    return linhas;
}

void CarimbaLotes(hostwin::TF_CertificadoInspecao& janela, const FormaCarimbo& forma) {
    const QString tipo = TipoDocumentoLote(janela);
    TQuery bloco;
    bloco.SetDatabaseName(kDataBase);
    bloco.SQL().Assign(sqlCarimbaLotes(forma));
    // Only the per-row statement names an order and a product. They come from the current row, so
    // Q_Relatorio must already stand on the row being stamped.
    if (forma.escopo == EscopoCarimbo::PorLinha) {
        bloco.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
            .SetAsInteger(janela.Q_Relatorio.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger());
        bloco.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
            .SetAsInteger(janela.Q_Relatorio.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsInteger());
    }
    bloco.ParamByName(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(tipo);
    // The window's number must be set before the call; stamping again overwrites the type and
    // number already in the batches.
    bloco.ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetAsInteger(janela.NumeroDocumento);
    bloco.ExecSQL();
}

void TrocaSQLRelatorio(hostwin::TF_CertificadoInspecao& janela, const QStringList& sql) {
    // The query is closed before its text changes, and reopening it replaces the row set, so
    // values of the earlier rows must be read before this call. No parameter is bound here.
    janela.Q_Relatorio.Close();
    janela.Q_Relatorio.SQL().Assign(sql);
    janela.Q_Relatorio.Open();
}

void RecarregaClausulaPedidos(hostwin::TF_CertificadoInspecao& janela) {
    LimpaClausula(0);
    TDataSet& pedidos = *janela.DBGrid2.DataSet;
    // The key is emptied before this test, so a print without a selection cannot pick up the
    // orders of the previous one.
    if (janela.DBGrid2.SelectedRows.empty()) return;
    // Visiting the selected rows moves the grid's own dataset, so its position is kept here and
    // restored after the loop.
    const TBookmark atual = pedidos.GetBookmark();
    for (TBookmark selecionado : janela.DBGrid2.SelectedRows) {
        pedidos.GotoBookmark(selecionado);
        InsereClausula(
            0, Variant::fromDouble(pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()));
    }
    // A null bookmark means there was no row to go back to.
    if (atual) pedidos.GotoBookmark(atual);
}

bool ImprimeDadosCertificado(const hostwin::TF_CertificadoInspecao& janela) {
    return janela.Q_Verifica_Imprime_Dados.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"))
               .AsInteger() == 1;
}

QStringList sqlDataFaturamento() {
    return {
        QStringLiteral("SELECT ZELDU_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(:CODIGO_EMPRESA) Data_Faturamento"),
        QStringLiteral("  FROM DUAL")};
}

double DataDoRelatorio(const hostwin::TF_CertificadoInspecao& janela, const QString& coluna) {
    const QDateTime data = janela.Q_Relatorio.FieldByName(coluna).AsDateTime();
    return data.isValid() ? toDateSerial(data) : toDateSerial(Clock::now());
}

std::optional<QDateTime> ConsultaDataFaturamento(const hostwin::TF_CertificadoInspecao& janela,
                                                 const QStringList& sql) {
    // Read outside the try, so a report without this column raises to the caller instead of being
    // logged as a failed billing query.
    const int empresa = janela.Q_Relatorio.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    try {
        TQuery consulta;
        consulta.SetDatabaseName(kDataBase);
        consulta.SQL().Assign(sql);
        consulta.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
        consulta.Open();
        // No row and a NULL date stay distinct for callers: the first returns nullopt, the second
        // an optional holding an invalid date-time.
        if (consulta.IsEmpty()) return std::nullopt;
        return consulta.FieldByName(QStringLiteral("Data_Faturamento")).AsDateTime();
    } catch (const std::exception& erro) {
        // The billing date only dates the document: without it the document is dated today.
        qWarning().noquote() << "Data de faturamento indisponível, impressa a data de hoje:" << erro.what();
        return std::nullopt;
    }
}

double DataFaturamento(const hostwin::TF_CertificadoInspecao& janela) {
    // A company without a billing date gets today's, not the day count's origin.
    const std::optional<QDateTime> data = ConsultaDataFaturamento(janela, sqlDataFaturamento());
    // Both tests are needed: the first covers a failed statement or a missing row, the second a
    // NULL date.
    return data && data->isValid() ? toDateSerial(*data) : toDateSerial(Clock::now());
}

std::optional<RemetenteEmbarcador> RemetenteEmbarcadorMirrasco(
    const hostwin::TF_CertificadoInspecao& janela) {
    // The comparison is exact, so another letter case or a trailing blank in REMETENTE gives
    // nullopt, and company 3 is not queried.
    if (janela.Q_Relatorio.FieldByName(QStringLiteral("REMETENTE")).AsString() != QStringLiteral("TRAVOLEN"))
        return std::nullopt;
    TQuery empresa;
    empresa.SetDatabaseName(kDataBase);
    empresa.SQL().Assign({QStringLiteral("Select Razao_Social"), QStringLiteral("  from zeldu_fis.empresa"),
                          QStringLiteral(" where codigo_empresa = 3")});
    empresa.Open();
    return RemetenteEmbarcador{empresa.FieldByName(QStringLiteral("Razao_Social")).AsString(),
                               QStringLiteral("FRIGORIFICO MIRRASCO LTDA")};
}

QString ObservacaoOBS(const QString& texto) {
    const QString linha = LinhasEmUmaLinha(texto);
    // Trimming serves only the test. A blank line is returned as it is, and leading blanks of a
    // real text stay after "OBS: ".
    return TrimControle(linha).isEmpty() ? linha : QStringLiteral("OBS: ") + linha;
}

QString TextoSeNaoVazio(const hostwin::TEdit& edit, const QString& valor) {
    // Blanks count as text here: an edit holding one space replaces the value, which lets an
    // operator print the field empty.
    return edit.text().isEmpty() ? valor : edit.text();
}

QString TextoSeNaoBranco(const hostwin::TEdit& edit, const QString& valor) {
    // An edit holding only spaces falls back to the value, unlike in TextoSeNaoVazio. Otherwise
    // the text is returned untrimmed.
    return TrimControle(edit.text()).isEmpty() ? valor : edit.text();
}

QString TextoDesdobramento(const hostwin::TF_CertificadoInspecao& janela, const hostwin::TEdit& edit,
                           const QString& valor) {
    // The tick alone decides: with the box ticked, an empty edit prints empty and the value is not
    // used.
    return janela.CheckBox2.Checked ? edit.text() : valor;
}

QString TextoDiversos(const hostwin::TF_CertificadoInspecao& janela, const hostwin::TEdit& edit,
                      const QString& valor) {
    // Typed text is tested first, so it wins over "DIVERSOS" even when the window's flag is set.
    if (!edit.text().isEmpty()) return edit.text();
    return janela.Diversos ? QStringLiteral("DIVERSOS") : valor;
}

}  // namespace zeldu::printing
