/*
 * Creates or completes the tables that printing uses and loads a small set of demo rows into them.
 * A static table of names and column types drives the creation: each table is probed first, then
 * created whole or extended column by column. The demo data inserts into those same tables, so
 * criaTabelasImpressao has to run before insereDadosDemonstracao. Both send their statements
 * through executa on the caller's connection, and neither issues a commit.
 */
#include "printing/common/EsquemaImpressao.h"

#include <vector>

namespace zeldu::printing {

namespace {

// The type is pasted into the DDL as written, constraint included. A key column must end in
// exactly " PRIMARY KEY", because criaTabelasImpressao removes that spelling when it adds a column
// to an existing table.
struct Coluna {
    const char* nome;
    const char* tipo;
};

// The name includes its schema and goes into the SQL unquoted. The order of the columns here
// becomes their order in a newly created table.
struct Tabela {
    const char* nome;
    std::vector<Coluna> colunas;
};

// Only the columns the printing statements and the host's print queries use. Other subsystems
// create some of these tables with columns of their own; whichever comes first, the other adds
// what it misses.
const Tabela kTabelas[] = {
    {"ZELDU.CLAUSULA_IN",
     {{"CHAVE", "NUMBER"}, {"NUMERO", "NUMBER"}, {"DATA", "DATE"}, {"CARACTER", "VARCHAR2(4000)"}}},
    {"ZELDU.CONFIG_ZELDU", {{"CALCULO_FATURAMENTO", "VARCHAR2(20)"}}},
    {"ZELDU_FIS.EMPRESA",
     {{"CODIGO_EMPRESA", "NUMBER PRIMARY KEY"},
      {"RAZAO_SOCIAL", "VARCHAR2(100)"},
      {"SIF", "NUMBER"},
      {"CIDADE", "VARCHAR2(60)"}}},
    {"ZELDU_VEN.PARAMETROS",
     {{"CODIGO_EMPRESA", "NUMBER PRIMARY KEY"},
      {"IMPRIME_DADOS_CERTIFICADO", "NUMBER"},
      {"SOMA_FRETE_NOTA", "NUMBER"}}},
    {"ZELDU_VEN.PRODUTO",
     {{"SEQUENCIAL_PRODUTO", "NUMBER PRIMARY KEY"},
      {"DESCRICAO", "VARCHAR2(120)"},
      {"COMESTIVEL", "NUMBER"},
      {"NATUREZA_VOLUME", "VARCHAR2(30)"}}},
    {"ZELDU_VEN.PEDIDO",
     {{"SEQUENCIAL_PEDIDO", "NUMBER PRIMARY KEY"},
      {"CODIGO_EMPRESA", "NUMBER"},
      {"SEQUENCIAL_ROMANEIO", "NUMBER"},
      {"CONSIGNATARIO", "VARCHAR2(100)"},
      {"DESTINO", "VARCHAR2(100)"},
      {"REMETENTE", "VARCHAR2(100)"},
      {"EMBARCADOR", "VARCHAR2(100)"},
      {"PONTO_EMBARQUE", "VARCHAR2(100)"},
      {"MARCA", "VARCHAR2(100)"},
      {"ESTABELECIMENTO_ORIGEM", "VARCHAR2(100)"},
      {"PLACA_VEICULO", "VARCHAR2(20)"},
      {"MEIO_TRANSPORTE", "VARCHAR2(60)"},
      {"OBSERVACAO_CERTIFICADO", "VARCHAR2(4000)"}}},
    {"ZELDU_VEN.ITEM_PEDIDO",
     {{"SEQUENCIAL_ITEM_PEDIDO", "NUMBER PRIMARY KEY"},
      {"SEQUENCIAL_PEDIDO", "NUMBER"},
      {"SEQUENCIAL_PRODUTO", "NUMBER"}}},
    {"ZELDU_VEN.ITEM_PEDIDO_LOTE",
     {{"ID_ITEM_PEDIDO_LOTE", "NUMBER PRIMARY KEY"}, {"SEQUENCIAL_ITEM_PEDIDO", "NUMBER"}}},
    {"ZELDU_PCP.LOTE_ENTRADA",
     {{"ID_LOTE_ENTRADA", "NUMBER PRIMARY KEY"},
      {"ID_ITEM_PEDIDO_LOTE", "NUMBER"},
      {"CODIGO_SIF", "VARCHAR2(20)"},
      {"TIPO_DOCUMENTO", "VARCHAR2(1)"},
      {"NUMERO_DOCUMENTO", "NUMBER"}}},
    {"ZELDU_MAT.NOTA_SAIDA",
     {{"SEQUENCIAL_NOTA_SAIDA", "NUMBER PRIMARY KEY"},
      {"SEQUENCIAL_PEDIDO", "NUMBER"},
      {"NOTA_SAIDA", "NUMBER"},
      {"SITUACAO", "VARCHAR2(1)"},
      {"DATA_EMISSAO", "DATE"}}},
    {"ZELDU_VEN.ITEM_SAIDA_PRODUTO",
     {{"SEQUENCIAL_NOTA_SAIDA", "NUMBER"},
      {"SEQUENCIAL_PRODUTO", "NUMBER"},
      {"QUANTIDADE", "NUMBER"},
      {"PESO", "NUMBER"}}},
};

// Binds the date only when the statement has a :DATA parameter, in any letter case. Callers can
// thus pass the same date with every statement, and those without the parameter ignore it.
void executa(oracle::Connection& conexao, const QString& sql, const Variant& data = Variant()) {
    auto comando = conexao.prepare(sql);
    if (comando->parameterNames().contains(QStringLiteral("DATA"), Qt::CaseInsensitive))
        comando->bind(QStringLiteral("DATA"), data);
    comando->execute();
}

// True when the statement runs: the table (and the column) exist.
bool existe(oracle::Connection& conexao, const QString& tabela, const QString& coluna = QStringLiteral("*")) {
    try {
        // The false condition keeps rows from being fetched, so the probe costs little on a full
        // table. With the default "*" it tests the table alone; with a column name it tests that
        // column too.
        auto consulta = conexao.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(coluna, tabela));
        consulta->execute();
        return true;
    } catch (const oracle::OracleError&) {
        // An OracleError is read as "does not exist"; other exceptions pass on to the caller.
        return false;
    }
}

}  // namespace

// Can be run repeatedly: once every table and column is found, it sends only probes and changes
// nothing.
void criaTabelasImpressao(oracle::Connection& conexao) {
    for (const Tabela& tabela : kTabelas) {
        const QString nome = QLatin1String(tabela.nome);
        if (!existe(conexao, nome)) {
            QStringList colunas;
            for (const Coluna& c : tabela.colunas) colunas << QStringLiteral("%1 %2").arg(c.nome, c.tipo);
            executa(conexao,
                    QStringLiteral("CREATE TABLE %1 (%2)").arg(nome, colunas.join(QStringLiteral(", "))));
            // A table created just now already has all its columns, so the column pass is skipped.
            continue;
        }
        for (const Coluna& c : tabela.colunas) {
            // Only the name is checked, so a column that already exists keeps the type it was
            // given elsewhere.
            if (existe(conexao, nome, QLatin1String(c.nome))) continue;
            // "NUMBER PRIMARY KEY" becomes "NUMBER" here. The existing table may hold rows, which
            // would have NULL in the new column, or may already have a primary key, and either
            // would make the ALTER fail.
            const QString tipo = QString::fromLatin1(c.tipo).remove(QStringLiteral(" PRIMARY KEY"));
            executa(conexao,
                    QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(nome, QLatin1String(c.nome), tipo));
        }
    }
}

// Meant for one load per database: the statements in seFaltar tolerate existing rows, but the rows
// in linhas are plain inserts, and a second load would collide with primary keys such as product
// 501.
void insereDadosDemonstracao(oracle::Connection& conexao, const QDateTime& emissao) {
    // The configuration, the companies and their sales parameters may already come with the rest of
    // the application's demo data; they are added only when missing.
    const QStringList seFaltar{
        "INSERT INTO ZELDU.CONFIG_ZELDU (CALCULO_FATURAMENTO) SELECT 'METODO_A' FROM DUAL"
        " WHERE NOT EXISTS (SELECT 1 FROM ZELDU.CONFIG_ZELDU)",
        "INSERT INTO ZELDU_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, CIDADE)"
        " SELECT 1, 'FRIGORIFICO MODELO LTDA', 1234, 'CHAPECO' FROM DUAL"
        " WHERE NOT EXISTS (SELECT 1 FROM ZELDU_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)",
        "INSERT INTO ZELDU_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, CIDADE)"
        " SELECT 2, 'ABATEDOURO VIZINHO SA', 5678, 'XANXERE' FROM DUAL"
        " WHERE NOT EXISTS (SELECT 1 FROM ZELDU_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2)",
        "INSERT INTO ZELDU_VEN.PARAMETROS (CODIGO_EMPRESA) SELECT 1 FROM DUAL"
        " WHERE NOT EXISTS (SELECT 1 FROM ZELDU_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1)",
        "INSERT INTO ZELDU_VEN.PARAMETROS (CODIGO_EMPRESA) SELECT 2 FROM DUAL"
        " WHERE NOT EXISTS (SELECT 1 FROM ZELDU_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2)",
        "UPDATE ZELDU_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 1, SOMA_FRETE_NOTA = 0 WHERE "
        "CODIGO_EMPRESA = 1",
        "UPDATE ZELDU_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 0, SOMA_FRETE_NOTA = 0 WHERE "
        "CODIGO_EMPRESA = 2",
    };
    // Order matters: the parameter rows are inserted before the two updates that end the list.
    // Those updates have no existence guard, so they also overwrite the two options in rows that
    // were already there, leaving company 1 with IMPRIME_DADOS_CERTIFICADO 1 and company 2 with 0.
    for (const QString& comando : seFaltar) executa(conexao, comando);

    // Each entry of valores is the inside of one VALUES list. It must follow the order of colunas,
    // quote its own texts and write NULL for a missing value.
    struct Linhas {
        const char* tabela;
        const char* colunas;
        QStringList valores;
    };
    // No foreign keys are declared, so only matching numbers link the rows: order 101 has item
    // 1011, which has batch link 2011, which has lots 3011 and 3012. A changed number must be
    // changed along the whole chain, or the printing joins lose the row. Through its invoice,
    // order 103 reaches product 504 with COMESTIVEL 0, while order 104 reaches none and so
    // triggers the no-products message.
    const Linhas linhas[] = {
        {"ZELDU_VEN.PRODUTO",
         "SEQUENCIAL_PRODUTO, DESCRICAO, COMESTIVEL, NATUREZA_VOLUME",
         {"501, 'CARNE BOVINA CONGELADA - TRASEIRO', 1, 'CAIXAS'",
          "502, 'CARNE BOVINA CONGELADA - DIANTEIRO', 1, 'CAIXAS'",
          "503, 'MIUDOS BOVINOS CONGELADOS', 1, 'CAIXAS'", "504, 'SEBO BOVINO INDUSTRIAL', 0, 'TAMBORES'"}},
        {"ZELDU_VEN.PEDIDO",
         "SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, CONSIGNATARIO, DESTINO, REMETENTE, "
         "EMBARCADOR, "
         "PONTO_EMBARQUE, MARCA, ESTABELECIMENTO_ORIGEM, PLACA_VEICULO, MEIO_TRANSPORTE, "
         "OBSERVACAO_CERTIFICADO",
         {"101, 1, 9001, 'SUPERMERCADO BOA COMPRA LTDA', 'SAO PAULO - SP', 'FRIGORIFICO MODELO', "
          "'FRIGORIFICO MODELO', 'CHAPECO - SC', 'FM', NULL, 'ABC1D23', 'RODOVIARIO', 'MANTER CONGELADO A "
          "-18 GRAUS'",
          "102, 1, 9001, 'ATACADO CENTRAL SA', 'CURITIBA - PR', 'FRIGORIFICO MODELO', 'FRIGORIFICO MODELO', "
          "'CHAPECO - SC', 'FM', NULL, 'ABC1D23', 'RODOVIARIO', NULL",
          "103, 1, 9002, 'INDUSTRIA DE SABOES RIO', 'PORTO ALEGRE - RS', 'FRIGORIFICO MODELO', "
          "'FRIGORIFICO MODELO', 'CHAPECO - SC', 'FM', 'ESTAB. 77', 'XYZ9K88', 'RODOVIARIO', NULL",
          "104, 1, 9002, 'SEM NOTA LTDA', 'JOINVILLE - SC', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL"}},
        {"ZELDU_VEN.ITEM_PEDIDO",
         "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO",
         {"1011, 101, 501", "1012, 101, 502", "1021, 102, 503", "1031, 103, 504", "1041, 104, 501"}},
        {"ZELDU_VEN.ITEM_PEDIDO_LOTE",
         "ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO",
         {"2011, 1011", "2012, 1012", "2021, 1021", "2031, 1031", "2041, 1041"}},
        // Lots of the company's own plant (S.I.F. 1234) and one bought from another plant (5678).
        {"ZELDU_PCP.LOTE_ENTRADA",
         "ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, CODIGO_SIF",
         {"3011, 2011, '1234'", "3012, 2011, '5678'", "3013, 2012, '1234'", "3021, 2021, '1234'",
          "3031, 2031, '1234'", "3041, 2041, '1234'"}},
        // Order 104 has no invoice.
        {"ZELDU_MAT.NOTA_SAIDA",
         "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA, SITUACAO, DATA_EMISSAO",
         {"7101, 101, 55101, 'I', :DATA", "7102, 102, 55102, 'G', :DATA", "7103, 103, 55103, 'I', :DATA"}},
        {"ZELDU_VEN.ITEM_SAIDA_PRODUTO",
         "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO",
         {"7101, 501, 120, 2400.5", "7101, 502, 80, 1650.25", "7102, 503, 35, 410",
          "7103, 504, 10, 1850.75"}},
    };
    // Converted once, so all the invoices carry the same issue moment.
    const Variant data = Variant::fromDateTime(emissao);
    for (const Linhas& tabela : linhas) {
        for (const QString& valores : tabela.valores) {
            // The three texts are substituted in one call, so a percent sign inside a value is not
            // taken for a placeholder. The first item row becomes "VALUES (1011, 101, 501)". Only
            // the invoice rows contain :DATA, and executa binds the date just for them.
            executa(conexao,
                    QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(QLatin1String(tabela.tabela), QLatin1String(tabela.colunas), valores),
                    data);
        }
    }
}

}  // namespace zeldu::printing
