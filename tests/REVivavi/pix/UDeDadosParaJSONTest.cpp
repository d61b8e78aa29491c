/*
 * Pins down five lists that tie a data set column to an API field name and a JSON kind. Each list
 * is reached through a function that returns a reference, and its rows are found by key with
 * IndexOf and Buscar or by position with Item and Chave. The title list is keyed by column name,
 * while the cedente, conta and convenio lists are keyed by a field name and leave both name
 * columns empty. Positions are checked too, so inserting or moving a row fails here even if
 * lookups by key still work.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "REVivavi/pix/UDeDadosParaJSON.h"
#include "support/QtPrinters.h"

using namespace revivavi::pix;

TEST(DeDadosParaJSON, ListsAreBuiltOnFirstUseWithTheirSizes) {
    EXPECT_EQ(ListaTitulo().Count(), 59);
    EXPECT_EQ(ListaTipoImpressao().Count(), 1);
    EXPECT_EQ(ListaCedente().Count(), 11);
    EXPECT_EQ(ListaConta().Count(), 10);
    EXPECT_EQ(ListaConvenio().Count(), 15);
}

TEST(DeDadosParaJSON, TitleLookups) {
    struct Case {
        const char* key;
        const char* api;
        TJSONTipoCampo kind;
        int index;
    };
    const Case cases[] = {
        {"LOCAL_PAGAMENTO", "TituloLocalPagamento", TJSONTipoCampo::tpString, 0},
        {"VALOR", "TituloValor", TJSONTipoCampo::tpMoney, 22},
        {"", "TituloCodDesconto", TJSONTipoCampo::tpString, 25},
        {"CEP", "SacadoEnderecoCep", TJSONTipoCampo::tpString, 9},
        {"SacadoEnderecoPais", "SacadoEnderecoPais", TJSONTipoCampo::tpString, 13},
        {"CODIGO_PROTESTO", "titulocodprotesto", TJSONTipoCampo::tpString, 37},
        {"hibrido", "hibrido", TJSONTipoCampo::tpBoolean, 58},
    };
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        // Must stay an ASSERT: Buscar returns nullptr for a key it does not find, and e is
        // dereferenced right after. For the empty key, which many rows share, the expected 25 is
        // the first such row.
        ASSERT_EQ(ListaTitulo().IndexOf(key), c.index) << c.key;
        const TDeDadosParaJSON* e = ListaTitulo().Buscar(key);
        EXPECT_EQ(e->NomeColunaDataSet(), key);
        EXPECT_EQ(e->NomeColunaAPI(), QString::fromLatin1(c.api)) << c.key;
        EXPECT_EQ(e->TipoDoCampoJSON(), c.kind) << c.key;
    }
    // Keys are case sensitive: "VALOR" is found at 22, "valor" is not found.
    EXPECT_EQ(ListaTitulo().Buscar(QStringLiteral("valor")), nullptr);
}

TEST(DeDadosParaJSON, TitleFieldsWithoutColumnShareTheEmptyKey) {
    QStringList unfed;
    for (int i = 0; i < ListaTitulo().Count(); ++i)
        if (ListaTitulo().Chave(i).isEmpty()) unfed << ListaTitulo().Item(i)->NomeColunaAPI();
    // The rows of the table: one discount code, the six second-discount and interest fields, and the
    // nineteen fields from TituloCodBaixaDevolucao to TituloTipoCobranca.
    EXPECT_EQ(unfed.size(), 26);
    // Positions follow table order: 0 is the first discount code, 1 to 6 the second-discount and
    // interest fields, 7 to 25 the nineteen remaining ones.
    EXPECT_EQ(unfed.at(1), QStringLiteral("TituloCodDesconto2"));
    EXPECT_EQ(unfed.at(7), QStringLiteral("TituloCodBaixaDevolucao"));
    EXPECT_EQ(unfed.first(), QStringLiteral("TituloCodDesconto"));
    EXPECT_EQ(unfed.last(), QStringLiteral("TituloTipoCobranca"));
}

TEST(DeDadosParaJSON, FieldKeyedListsCarryOnlyTheKind) {
    struct Case {
        // A pointer to the accessor, not to the list, so a list is only asked for when its case
        // runs.
        const TListaDeDadosParaJSON& (*list)();
        const char* key;
        TJSONTipoCampo kind;
        int index;
    };
    const Case cases[] = {
        {&ListaTipoImpressao, "TIPO_IMPRESSAO_PLUGBOLETO", TJSONTipoCampo::tpInteger, 0},
        {&ListaCedente, "CedenteRazaoSocial", TJSONTipoCampo::tpString, 0},
        {&ListaCedente, "CedenteEmail", TJSONTipoCampo::tpString, 10},
        {&ListaConta, "ContaValidacaoAtiva", TJSONTipoCampo::tpBoolean, 8},
        {&ListaConta, "ContaImpressaoAtualizada", TJSONTipoCampo::tpBoolean, 9},
        {&ListaConvenio, "Conta", TJSONTipoCampo::tpInteger, 8},
        {&ListaConvenio, "ConvenioDensidaDeRemessa", TJSONTipoCampo::tpInteger, 9},
        {&ListaConvenio, "ConvenioNossoNumeroBanco", TJSONTipoCampo::tpBoolean, 14},
    };
    for (const Case& c : cases) {
        const TListaDeDadosParaJSON& list = c.list();
        ASSERT_EQ(list.IndexOf(QString::fromLatin1(c.key)), c.index) << c.key;
        EXPECT_EQ(list.Item(c.index)->TipoDoCampoJSON(), c.kind) << c.key;
    }
    EXPECT_EQ(ListaTipoImpressao().Item(0)->NomeColunaAPI(), QStringLiteral("TipoImpressao"));
    // The print type list is left out because its row does carry an API name, as checked just
    // above.
    for (const TListaDeDadosParaJSON* list : {&ListaCedente(), &ListaConta(), &ListaConvenio()}) {
        for (int i = 0; i < list->Count(); ++i) {
            EXPECT_TRUE(list->Item(i)->NomeColunaDataSet().isEmpty()) << list->Chave(i).toStdString();
            EXPECT_TRUE(list->Item(i)->NomeColunaAPI().isEmpty()) << list->Chave(i).toStdString();
        }
    }
}

TEST(DeDadosParaJSON, EveryUseSeesTheOneListBuiltFirst) {
    EXPECT_EQ(&ListaTitulo(), &ListaTitulo());
    // The row pointers are compared as well, so rows must not be recreated between two uses.
    EXPECT_EQ(ListaTitulo().Item(0), ListaTitulo().Item(0));
}
