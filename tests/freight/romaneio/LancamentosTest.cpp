// The "Lançamentos" tab's rules without the window: the item checks before save (shared with the
// trip window), the defaults of a new item, the toll item that may not be deleted and the totals by
// kind and approval situation.
#include "RomaneioFixture.h"
#include "common/forms/RecordEditorLogic.h"
#include "freight/LancamentosRomaneio.h"
#include "platform/core/EAbort.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;

// Exercises the item rules of the entries tab on the item dataset itself, without a window. A test
// sets Controle first, because opening the items and the totals depends on it, then inserts, posts
// or deletes rows through the query or the record editor. Posting runs the checks: a refusal shows
// a message, asks for the focus on one field and raises EAbort. The fixture gives a fixed carrier
// and notes the focus requests, so both can be checked. The totals are computed by a separate
// query that is opened anew after Controle changes.
class LancamentosTest : public RomaneioTest {
  protected:
    // The carrier 101 given here is what a new item receives as its default supplier.
    LancamentosTest() {
        lancamentos.Transportadora = [] { return Variant(101); };
        lancamentos.FocaCampo = [this](CampoItem campo) { focos.push_back(campo); };
    }
    // Gives a null string when no message was shown, so a missing message fails the comparison
    // instead of reading past the end.
    QString ultimaMensagem() {
        const auto mensagens = dialogs->messages();
        return mensagens.empty() ? QString() : mensagens.back().text;
    }
    LancamentosRomaneioLogic lancamentos;
    std::vector<CampoItem> focos;
};

// One row of the check table. foco is compared only when a message is expected; in the rows that
// are saved it is a mere filler.
struct CasoItem {
    const char* porque;
    Variant codigo, grupo, fornecedor;
    QString observacao;
    const char* mensagem;  // nullptr: the item is saved
    CampoItem foco;
};

// Each refused row breaks a single rule, so the message and the focus point to that rule alone.
// The remark must have at least 15 characters, tested at 14 and 15, and 15 blanks count as no
// remark at all.
TEST_F(LancamentosTest, ItemChecksBeforeSave) {
    const QString quinze = u"Quinze letras!!"_s;
    const CasoItem casos[] = {
        {"unknown type", 999, 3, 101, {}, "Tipo de Despesa Inválido! ", CampoItem::Despesa},
        {"type without manual items", 34, 4, 101, {},
         "ATENÇÃO: A Despesa informada NÃO esta Liberada para ser feito Lançamento Manual. Cadastro de Tipo Despesa "
         "campo \"Permite Lançamento Manual! ",
         CampoItem::Despesa},
        {"unknown group", 28, 99, 101, {}, "Grupo de Despesa Inválido! ", CampoItem::Grupo},
        {"empty group", 28, Variant::null(), 101, {}, "Grupo de Despesa Inválido! ", CampoItem::Grupo},
        {"unknown supplier", 28, 3, 999, {}, "Fornecedor Inválido! ", CampoItem::Fornecedor},
        {"empty supplier", 28, 3, Variant::null(), {}, "Fornecedor Inválido! ", CampoItem::Fornecedor},
        {"required remark missing", 18, 3, 101, {}, "É necessário informar a observação!", CampoItem::Observacao},
        {"remark of blanks only", 18, 3, 101, QString(15, u' '), "É necessário informar a observação!",
         CampoItem::Observacao},
        {"remark of 14 characters", 18, 3, 101, quinze.left(14), "A observação deve ter no mínimo 15 caracteres!",
         CampoItem::Observacao},
        {"remark of 15 characters", 18, 3, 101, quinze, nullptr, CampoItem::Despesa},
        {"an inactive supplier passes the save check", 28, 3, 202, {}, nullptr, CampoItem::Despesa},
    };
    lancamentos.Controle = 1;
    lancamentos.AbreItens();
    TQuery& q = lancamentos.Q_Item_Lancamento_Despesa;
    for (const CasoItem& caso : casos) {
        SCOPED_TRACE(caso.porque);
        focos.clear();
        dialogs->clear();
        q.Insert();
        q.FieldByName(u"CODIGO_DESPESA"_s).SetValue(caso.codigo);
        q.FieldByName(u"ID_GRUPO_DESPESA"_s).SetValue(caso.grupo);
        q.FieldByName(u"CODIGO_FORNECEDOR"_s).SetValue(caso.fornecedor);
        // A remark given as {} is a null string and leaves the field untouched, while the row of
        // blanks is not null and is written as it stands.
        if (!caso.observacao.isNull()) q.FieldByName(u"OBSERVACAO"_s).SetAsString(caso.observacao);
        q.FieldByName(u"VALOR_DESPESA"_s).SetAsFloat(100);
        if (caso.mensagem) {
            EXPECT_THROW(q.Post(), EAbort);
            EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(caso.mensagem));
            ASSERT_EQ(focos.size(), 1u);
            EXPECT_EQ(focos.front(), caso.foco);
            // The refusal must leave the row in insertion with its values, so that the user can
            // correct the field and save again.
            EXPECT_EQ(q.State(), TDataSetState::dsInsert);
        } else {
            EXPECT_NO_THROW(q.Post());
            EXPECT_TRUE(dialogs->messages().empty());
        }
        // Throws away the row of this case, whether it was refused or posted, so that the next
        // Insert starts with nothing pending.
        q.CancelUpdates();
    }
}

// The defaults are checked straight after Insert, before a field is filled in: control row, key,
// origin M and the carrier as supplier.
TEST_F(LancamentosTest, NewManualItemGetsItsDefaultsAndIsStoredAsManual) {
    lancamentos.Controle = 1;
    lancamentos.AbreItens();
    TQuery& q = lancamentos.Q_Item_Lancamento_Despesa;
    q.Insert();
    EXPECT_EQ(q.FieldByName(u"SEQUENCIAL_CONTROLE"_s).AsInteger(), 1);
    // The key is already drawn at insertion and not at saving, so the stored row can be looked up
    // by it later.
    EXPECT_EQ(q.FieldByName(u"SEQUENCIAL_ITEM_LANCAMENTO"_s).AsInteger(), 201);
    EXPECT_EQ(q.FieldByName(u"ORIGEM"_s).AsString(), u"M"_s);
    EXPECT_EQ(q.FieldByName(u"CODIGO_FORNECEDOR"_s).AsInteger(), 101);
    q.FieldByName(u"CODIGO_DESPESA"_s).SetValue(28);
    q.FieldByName(u"ID_GRUPO_DESPESA"_s).SetValue(3);
    q.FieldByName(u"VALOR_DESPESA"_s).SetAsFloat(100);
    q.FieldByName(u"QUANTIDADE"_s).SetAsFloat(4);
    forms::RecordEditorLogic editor;
    editor.MainTable = &q;
    editor.Grava();
    // Read from the table to prove that the save reached it. The code set as CODIGO_DESPESA is
    // stored as SEQUENCIAL_TIPO_DESPESA, and the unit value is derived as 100 / 4 = 25.
    EXPECT_EQ(consulta(u"SELECT SEQUENCIAL_TIPO_DESPESA, VALOR_UNITARIO, ORIGEM, CODIGO_FORNECEDOR FROM "
                       u"ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_ITEM_LANCAMENTO = 201"_s),
              QStringList{u"28\t25\tM\t101"_s});
}

// A quantity of 0 must not lead to a division: 100 over 0 gives a unit value of 0, and the row is
// still accepted.
TEST_F(LancamentosTest, UnitValueIsZeroWithoutAQuantity) {
    lancamentos.Controle = 1;
    lancamentos.AbreItens();
    TQuery& q = lancamentos.Q_Item_Lancamento_Despesa;
    q.Insert();
    q.FieldByName(u"CODIGO_DESPESA"_s).SetValue(28);
    q.FieldByName(u"ID_GRUPO_DESPESA"_s).SetValue(3);
    q.FieldByName(u"VALOR_DESPESA"_s).SetAsFloat(100);
    q.FieldByName(u"QUANTIDADE"_s).SetAsFloat(0);
    q.Post();
    EXPECT_EQ(q.FieldByName(u"VALOR_UNITARIO"_s).AsFloat(), 0.0);
}

// Being automatic is not what protects an item: the toll item is refused, yet the automatic
// freight item goes through the same deletion and disappears.
TEST_F(LancamentosTest, ImportedTollItemIsNotDeletedButTheFreightValueIsReset) {
    lancamentos.Controle = 1;
    lancamentos.AbreItens();
    TQuery& q = lancamentos.Q_Item_Lancamento_Despesa;
    ASSERT_TRUE(q.Locate(u"SEQUENCIAL_ITEM_LANCAMENTO"_s, Variant(2)));
    ASSERT_TRUE(lancamentos.ItemAutomatico());
    // Resets the freight value in the romaneio by itself. The value stays 0 although the deletion
    // that follows is refused.
    lancamentos.ZeraValorFrete(Variant(1001));
    forms::RecordEditorLogic editor;
    EXPECT_THROW(editor.ExcluiRegistro(q, false, ui::mrYes), EAbort);
    EXPECT_EQ(ultimaMensagem(), u"OPERAÇÃO NÃO PERMITIDA! O Lançamento de Pedágio foi gerado pela Importação "
                                u"Pathfind e não porderá ser excluído!"_s);
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_ITEM_LANCAMENTO = 2"_s), u"1"_s);
    EXPECT_EQ(single(u"SELECT VALOR_FRETE FROM ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001"_s), u"0"_s);

    // The automatic freight item is deleted.
    lancamentos.AbreItens();
    ASSERT_TRUE(q.Locate(u"SEQUENCIAL_ITEM_LANCAMENTO"_s, Variant(1)));
    editor.ExcluiRegistro(q, false, ui::mrYes);
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_ITEM_LANCAMENTO = 1"_s), u"0"_s);
}

// The category is looked up for the company. A null setting raises EAbort with a message instead
// of returning 0, so an item cannot be added under no category.
TEST_F(LancamentosTest, AddingNeedsTheCompanysTripCategory) {
    EXPECT_EQ(LancamentosRomaneioLogic::CategoriaViagemDaEmpresa(Variant(1)), 1.0);
    sql(u"UPDATE ZELDU_VEN.PARAMETROS SET ID_CATEGORIA_VIAGEM = NULL WHERE CODIGO_EMPRESA = 1"_s);
    EXPECT_THROW(LancamentosRomaneioLogic::CategoriaViagemDaEmpresa(Variant(1)), EAbort);
    EXPECT_EQ(ultimaMensagem(), u"Não foi configurado a Categoria de Viagem no Parametros de Vendas !"_s);
}

// The totals of one control row: every kind (credit, debit, memo, no kind) in every approval state,
// with amounts that are powers of ten apart so that each sum shows which items it took.
TEST_F(LancamentosTest, TotalsByKindAndApprovalState) {
    // A control row of its own keeps the fixture's items out of the sums.
    sql(u"INSERT INTO ZELDU_FRO.LANCAMENTO_DESPESA (SEQUENCIAL_CONTROLE, SEQUENCIAL_ROMANEIO) VALUES (900, 1002)"_s);
    struct Item {
        int tipo;  // 28 credit, 29 debit, 40 memo, 41 no kind
        const char* situacao;
        double valor;
    };
    const Item itens[] = {{28, "P", 1},      {28, "V", 2},      {28, "A", 10},     {28, "R", 100},
                          {29, "P", 1000},   {29, "A", 10000},  {29, "R", 100000}, {40, "V", 1e6},
                          {40, "A", 1e7},    {40, "R", 1e8},    {41, "A", 1e9},    {41, "R", 1e10}};
    int chave = 900;
    // The amounts are written in fixed notation without decimals, because the default format would
    // turn the large ones into exponents.
    for (const Item& item : itens)
        sql(u"INSERT INTO ZELDU_FRO.ITEM_LANCAMENTO_DESPESA (SEQUENCIAL_ITEM_LANCAMENTO, SEQUENCIAL_CONTROLE, "
            u"SEQUENCIAL_TIPO_DESPESA, VALOR_DESPESA, SITUACAO_APROVACAO) VALUES (%1, 900, %2, %3, '%4')"_s
                .arg(chave++)
                .arg(item.tipo)
                .arg(item.valor, 0, 'f', 0)
                .arg(QLatin1String(item.situacao)));
    lancamentos.Controle = 900;
    lancamentos.AbreValores();
    auto valor = [this](const char* campo) {
        return lancamentos.Q_Valores.FieldByName(QString::fromLatin1(campo)).AsFloat();
    };
    // Pending items count as well as approved ones. The rejected 100 and 1e10 stay out, and so do
    // the memo items.
    EXPECT_EQ(valor("VALOR_BRUTO"), 1 + 2 + 10 + 1e9);  // credits and no kind, rejected left out
    EXPECT_EQ(valor("VALOR_DESPESA"), 1000 + 10000);
    // Gross less debits: 1000000013 - 11000 = 999989013.
    EXPECT_EQ(valor("VALOR_LIQUIDO"), 1 + 2 + 10 + 1e9 - 11000);
    // Items without a kind are counted with the credits, and states P and V are both pending,
    // hence 1 + 2 = 3. Unlike the gross value, the total of each kind includes its rejected items:
    // the credits of type 28 alone give 3 + 10 + 100 = 113.
    const struct {
        const char* campo;
        double esperado;
    } celulas[] = {
        {"VALOR_PENDENTE_CREDITO", 3},        {"VALOR_APROVADO_CREDITO", 10 + 1e9},
        {"VALOR_REPROVADO_CREDITO", 100 + 1e10}, {"VALOR_TOTAL_CREDITO", 113 + 1e9 + 1e10},
        {"VALOR_PENDENTE_DEBITO", 1000},      {"VALOR_APROVADO_DEBITO", 10000},
        {"VALOR_REPROVADO_DEBITO", 100000},   {"VALOR_TOTAL_DEBITO", 111000},
        {"VALOR_PENDENTE_DEMONS", 1e6},       {"VALOR_APROVADO_DEMONS", 1e7},
        {"VALOR_REPROVADO_DEMONS", 1e8},      {"VALOR_TOTAL_DEMONS", 1e6 + 1e7 + 1e8},
    };
    // Exact comparison works because the amounts are whole numbers that a double holds without
    // rounding.
    for (const auto& c : celulas) EXPECT_EQ(valor(c.campo), c.esperado) << c.campo;
    EXPECT_EQ(lancamentos.Q_Valores.FieldByName(u"VALOR_BRUTO"_s).DisplayFormat(), u"##,###,##0.00"_s);
    // The three general totals and the twelve cells of the table above; a column added to the
    // query has to be counted here.
    EXPECT_EQ(lancamentos.Q_Valores.FieldCount(), 15);

    // Without a control row every total is empty.
    lancamentos.Controle = 0;
    // The totals follow Controle only when they are opened again. With no items the result is
    // null, not 0.
    lancamentos.AbreValores();
    EXPECT_TRUE(lancamentos.Q_Valores.FieldByName(u"VALOR_LIQUIDO"_s).IsNull());
}

}  // namespace
}  // namespace zeldu::freight::testing
