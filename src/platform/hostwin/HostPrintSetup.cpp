/*
 * Brings a certificate window to the state its printing layouts read. The order numbers go into a
 * database table first, because the window's queries select their orders through it; then the
 * queries and reports are opened and the totals and flags set. The stand-alone window follows the
 * same path with a product table instead of orders. Small helpers run statements, open queries and
 * size reports, and the grid functions give the column density a form needs.
 */
#include "platform/hostwin/HostPrintSetup.h"

#include <algorithm>
#include <cmath>

#include "platform/db/TField.h"

namespace zeldu::hostwin {

namespace {

// Spliced into the queries below as their order filter, so they see whatever rows key 0 holds when
// they are opened.
const QString kPedidosImpressos = QStringLiteral("(select numero from zeldu.clausula_in where chave = 0)");

// Each call uses a query object of its own, so no text or parameter carries over between
// statements. The names in the list must match the placeholders in the SQL.
void executa(const QString& sql, const QList<std::pair<QString, Variant>>& parametros = {}) {
    TQuery comando;
    comando.SetDatabaseName(QStringLiteral("Data_Base"));
    comando.SQL().Add(sql);
    for (const auto& [nome, valor] : parametros) comando.ParamByName(nome).SetValue(valor);
    comando.ExecSQL();
}

// Closes the query before replacing its text, so it can be called again on a window that was
// already prepared. The company is bound only when the text has an EMPRESA parameter; for other
// texts the argument has no effect.
void abre(TQuery& consulta, const QStringList& sql, int codigoEmpresa = 0) {
    consulta.Close();
    consulta.SQL().Assign(sql);
    if (consulta.Params().FindParam(QStringLiteral("EMPRESA")))
        consulta.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(codigoEmpresa);
    consulta.Open();
}

// The page only grows: a report already 240 columns wide stays so when 231 are asked for. The size
// and density are set before Abrir so that the report opens with them.
void abreRelatorio(TRDprint& rd, int colunas, int linhas, double colunasPorPolegada) {
    rd.TamanhoQteColunas = std::max(rd.TamanhoQteColunas, colunas);
    rd.TamanhoQteLinhas = std::max(rd.TamanhoQteLinhas, linhas);
    rd.ColunasPorPolegada = colunasPorPolegada;
    rd.Abrir();
}

}  // namespace

// The match ignores case and the order of the tests matters: a name holding both form names gets
// the Kestulo grid. "pendralo" without "certificado" falls through to the common grid.
double colunasPorPolegadaDoFormulario(const QString& nome) {
    const auto nomeia = [&](const char* parte) {
        return nome.contains(QLatin1String(parte), Qt::CaseInsensitive);
    };
    if (nomeia("kestulo")) return kGradeKestulo;
    // The Pendralo transit guide prints on a form of its own, laid out on the common grid.
    if (nomeia("pendralo") && nomeia("certificado")) return kGradePendralo;
    return kGradeFormularios;
}

int colunasDaPagina(double colunasPorPolegada) {
    // Partial columns are dropped: 13.6 inches at 17 per inch make 231.2, hence 231, and at 12 per
    // inch 163. The small addend keeps a product that should be whole, such as 13.6 * 15 = 204,
    // from falling to 203 if floating point leaves it just below.
    return static_cast<int>(std::floor(kLarguraImpressaoPolegadas * colunasPorPolegada + 1e-6));
}

QStringList sqlRelatorioCertificado() {
    // Counts the distinct values over all the orders being printed, not just the row's own, so
    // each row shows DIVERSOS once two differ. COUNT(DISTINCT) skips nulls: one order without a
    // value beside one with a value does not trigger it.
    const QString varios = QStringLiteral(
        "       CASE WHEN (SELECT COUNT(DISTINCT P2.%1) FROM ZELDU_VEN.PEDIDO P2"
        " WHERE P2.SEQUENCIAL_PEDIDO IN %2) > 1 THEN 'DIVERSOS' ELSE PED.%1 END %1,");
    // A plain column selected here must also stand in GROUP BY. The grouping includes the invoice
    // number, so a product on two invoices of one order gives two rows. SEQUENCIAL_ROMANEIO is
    // grouped because the HORA_LACRE subquery refers to it. NUMERO_LACRE is a bound parameter
    // returned as a column, which must be set before opening.
    return {
        QStringLiteral("SELECT NOTA.SEQUENCIAL_PEDIDO, PROD.SEQUENCIAL_PRODUTO, PROD.DESCRICAO,"),
        QStringLiteral("       SUM(ITEM.PESO) PESO, SUM(ITEM.QUANTIDADE) QUANTIDADE, PROD.NATUREZA_VOLUME,"),
        varios.arg(QStringLiteral("CONSIGNATARIO"), kPedidosImpressos),
        varios.arg(QStringLiteral("DESTINO"), kPedidosImpressos),
        QStringLiteral(
            "       PED.REMETENTE, PED.EMBARCADOR, PED.PONTO_EMBARQUE, PED.MARCA, PED.CODIGO_EMPRESA,"),
        QStringLiteral(
            "       PED.ESTABELECIMENTO_ORIGEM, EMP.SIF, PED.PLACA_VEICULO PLACAS, PED.PLACA_VEICULO,"),
        QStringLiteral(
            "       PED.MEIO_TRANSPORTE, EMP.CIDADE, NOTA.DATA_EMISSAO, PED.OBSERVACAO_CERTIFICADO,"),
        QStringLiteral("       (SELECT TO_CHAR(R.DATA_SAIDA, 'HH24:MI') FROM ZELDU_VEN.ROMANEIO R"
                       " WHERE R.SEQUENCIAL_ROMANEIO = PED.SEQUENCIAL_ROMANEIO) HORA_LACRE,"),
        QStringLiteral("       TO_CHAR(NOTA.NOTA_SAIDA) NOTAS, :P_NUMERO_LACRE NUMERO_LACRE,"),
        // The production and expiry dates of an item are not kept by the stand-in schema.
        QStringLiteral("       NULL PRODUCAO_VALIDADE_PRODUTO,"),
        QStringLiteral("       SUM(ITEM.QUANTIDADE) NUMERO_VOLUMES, PROD.NATUREZA_VOLUME EMBALAGEM,"),
        QStringLiteral("       EMP.SIF SIF_EMPRESA, NVL(EMP.NOME_FANTASIA, EMP.RAZAO_SOCIAL) NOME_FANTASIA"),
        QStringLiteral("  FROM ZELDU_MAT.NOTA_SAIDA NOTA, ZELDU_VEN.ITEM_SAIDA_PRODUTO ITEM,"),
        QStringLiteral("       ZELDU_VEN.PRODUTO PROD, ZELDU_VEN.PEDIDO PED, ZELDU_FIS.EMPRESA EMP"),
        QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND PED.SEQUENCIAL_PEDIDO = NOTA.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND EMP.CODIGO_EMPRESA = PED.CODIGO_EMPRESA"),
        QStringLiteral("   AND NOTA.SITUACAO IN ('G', 'I')"),
        QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO IN %1").arg(kPedidosImpressos),
        QStringLiteral(" GROUP BY NOTA.SEQUENCIAL_PEDIDO, PROD.SEQUENCIAL_PRODUTO, PROD.DESCRICAO,"),
        QStringLiteral(
            "       PROD.NATUREZA_VOLUME, PED.CONSIGNATARIO, PED.DESTINO, PED.REMETENTE, PED.EMBARCADOR,"),
        QStringLiteral(
            "       PED.PONTO_EMBARQUE, PED.MARCA, PED.ESTABELECIMENTO_ORIGEM, EMP.SIF, PED.PLACA_VEICULO,"),
        QStringLiteral(
            "       PED.MEIO_TRANSPORTE, EMP.CIDADE, NOTA.DATA_EMISSAO, PED.OBSERVACAO_CERTIFICADO,"),
        QStringLiteral("       NOTA.NOTA_SAIDA, PED.CODIGO_EMPRESA, EMP.NOME_FANTASIA, EMP.RAZAO_SOCIAL,"),
        QStringLiteral("       PED.SEQUENCIAL_ROMANEIO"),
        QStringLiteral(" ORDER BY NOTA.SEQUENCIAL_PEDIDO, PROD.SEQUENCIAL_PRODUTO"),
    };
}

// The steps depend on each other: the order rows come before the queries that filter by them, and
// the open queries come before the fields and totals read from them. An empty order list leaves
// key 0 empty, so the report has no rows and both totals stay 0.
void preparaImpressao(TF_CertificadoInspecao& janela, const PreparoImpressao& preparo) {
    // Clears the previous print's orders, which would otherwise be printed along with the new
    // ones.
    executa(QStringLiteral("DELETE ZELDU.CLAUSULA_IN WHERE CHAVE = 0"));
    for (int pedido : preparo.pedidos) {
        executa(QStringLiteral("INSERT INTO ZELDU.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :NUMERO)"),
                {{QStringLiteral("NUMERO"), Variant::fromInteger(pedido)}});
    }

    janela.Q_Relatorio.Close();
    janela.Q_Relatorio.SQL().Assign(sqlRelatorioCertificado());
    // Opened by hand and not through abre, which has no way to bind the seal number between
    // setting the text and opening.
    janela.Q_Relatorio.ParamByName(QStringLiteral("P_NUMERO_LACRE")).SetAsString(preparo.numeroLacre);
    janela.Q_Relatorio.Open();
    abre(janela.Q_Empresa,
         {QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL NOME_EMPRESA, CIDADE FROM ZELDU_FIS.EMPRESA"),
          QStringLiteral(" WHERE CODIGO_EMPRESA = :EMPRESA")},
         preparo.codigoEmpresa);
    abre(janela.Q_Verifica_Imprime_Dados,
         {QStringLiteral("SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA, SOMA_FRETE_NOTA"),
          QStringLiteral("  FROM ZELDU_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA")},
         preparo.codigoEmpresa);
    abre(janela.Q_Pedidos,
         {QStringLiteral("SELECT SEQUENCIAL_PEDIDO, CONSIGNATARIO, DESTINO, OBSERVACAO_CERTIFICADO"),
          QStringLiteral("  FROM ZELDU_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN ") + kPedidosImpressos,
          QStringLiteral(" ORDER BY SEQUENCIAL_PEDIDO")});
    // Collects the codes of the lots behind the order items, plus the company's own code for
    // orders that have no items at all. UNION drops repeats, and TO_CHAR turns the company's code
    // into text for the combined column. An order with items but no lots adds nothing.
    abre(janela.Q_SIF,
         {QStringLiteral("SELECT DISTINCT LE.CODIGO_SIF SIF"),
          QStringLiteral("  FROM ZELDU_VEN.ITEM_PEDIDO IP, ZELDU_VEN.ITEM_PEDIDO_LOTE IPL,"),
          QStringLiteral("       ZELDU_PCP.LOTE_ENTRADA LE"),
          QStringLiteral(" WHERE IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"),
          QStringLiteral("   AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE"),
          QStringLiteral("   AND IP.SEQUENCIAL_PEDIDO IN ") + kPedidosImpressos, QStringLiteral("UNION"),
          QStringLiteral("SELECT TO_CHAR(E.SIF) SIF FROM ZELDU_VEN.PEDIDO P, ZELDU_FIS.EMPRESA E"),
          QStringLiteral(" WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
          QStringLiteral("   AND P.SEQUENCIAL_PEDIDO IN ") + kPedidosImpressos,
          QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ZELDU_VEN.ITEM_PEDIDO IP"),
          QStringLiteral("                    WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)")});
    // Selects every order found, as if the operator had marked each row; old bookmarks go first
    // because they belong to the earlier result.
    janela.DBGrid2.SelectedRows.clear();
    for (janela.Q_Pedidos.First(); !janela.Q_Pedidos.Eof(); janela.Q_Pedidos.Next())
        janela.DBGrid2.SelectedRows.push_back(janela.Q_Pedidos.GetBookmark());
    // The loop ends past the last row, and the first consignee and destination below are read from
    // the current row.
    janela.Q_Pedidos.First();

    for (TRDprint* rd : {&janela.RDprint1, &janela.RDprint2})
        abreRelatorio(*rd, preparo.colunasPagina, preparo.linhasPagina, preparo.colunasPorPolegada);

    janela.NumeroDocumento = preparo.numeroDocumento;
    // Counts the list as given, whereas the grid counts the rows found; a number listed twice
    // counts twice here but selects one row.
    janela.QuantidadePedidos = int(preparo.pedidos.size());
    // The first order is the one with the lowest number, since Q_Pedidos is sorted: for the list
    // 20, 10 this reads order 10.
    janela.PrimeiroConsignatario = janela.Q_Pedidos.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    janela.PrimeiroDestino = janela.Q_Pedidos.FieldByName(QStringLiteral("DESTINO")).AsString();
    janela.DeslocamentoColuna = 0;
    janela.TotalQuantidade = 0.0;
    janela.TotalPeso = 0.0;
    // The totals run over all report rows, across orders and invoices, so they must start from 0
    // just above.
    for (janela.Q_Relatorio.First(); !janela.Q_Relatorio.Eof(); janela.Q_Relatorio.Next()) {
        janela.TotalQuantidade += janela.Q_Relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        janela.TotalPeso += janela.Q_Relatorio.FieldByName(QStringLiteral("PESO")).AsFloat();
    }
    // Rewinds after summing, so the layout starts at the first row and not at the end.
    janela.Q_Relatorio.First();
    janela.SegundoFormulario = 0;
    janela.Diversos = false;
    janela.DiversosVerificado = false;
}

// The sequence number restores the order of the list, which a table by itself does not keep. The
// join drops a listed product that has no row in PRODUTO.
QStringList sqlCertificadoAvulsa() {
    return {QStringLiteral("SELECT PROD.DESCRICAO, T.PESO, T.VOLUME, PROD.NATUREZA_VOLUME NATUREZA"),
            QStringLiteral("  FROM ZELDU_VEN.TEMP_CERTIFICADO_AVULSA T, ZELDU_VEN.PRODUTO PROD"),
            QStringLiteral(" WHERE PROD.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO"),
            QStringLiteral(" ORDER BY T.SEQUENCIA")};
}

void preparaImpressaoAvulsa(TF_CertificadoInspecaoAvulsa& janela, const PreparoImpressaoAvulsa& preparo) {
    // No list and an empty list differ: without one the table stays as it is, while an empty one
    // clears it and the report has no products.
    if (preparo.produtos) {
        executa(QStringLiteral("DELETE FROM ZELDU_VEN.TEMP_CERTIFICADO_AVULSA"));
        int sequencia = 0;
        for (const ProdutoAvulso& produto : *preparo.produtos) {
            executa(QStringLiteral(
                        "INSERT INTO ZELDU_VEN.TEMP_CERTIFICADO_AVULSA (SEQUENCIA, "
                        "SEQUENCIAL_PRODUTO, PESO, VOLUME) VALUES (:SEQUENCIA, :PRODUTO, :PESO, :VOLUME)"),
                    {{QStringLiteral("SEQUENCIA"), Variant::fromInteger(++sequencia)},
                     {QStringLiteral("PRODUTO"), Variant::fromInteger(produto.produto)},
                     {QStringLiteral("PESO"), Variant::fromDouble(produto.peso)},
                     {QStringLiteral("VOLUME"), Variant::fromDouble(produto.volume)}});
        }
    }
    // Opened only after the inserts, so that it reads the new products.
    abre(janela.Q_Certificado_Avulsa, sqlCertificadoAvulsa());
    abre(janela.Q_Empresa,
         {QStringLiteral(
              "SELECT CODIGO_EMPRESA, CIDADE || ' - ' || UF DESCRICAO_CIDADE FROM ZELDU_FIS.EMPRESA"),
          QStringLiteral(" WHERE CODIGO_EMPRESA = :EMPRESA")},
         preparo.codigoEmpresa);
    abreRelatorio(janela.RDprint1, preparo.colunasPagina, preparo.linhasPagina, preparo.colunasPorPolegada);
}

}  // namespace zeldu::hostwin
