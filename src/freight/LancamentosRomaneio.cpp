/*
 * Keeps the expense items of one romaneio and their totals, reading both by the control number in
 * Controle. The constructor wires the datasets' events, so opening binds the current control,
 * inserting fills in defaults, and posting or deleting is checked first. Controle therefore has to
 * be set before AbreItens or AbreValores is called. Item edits go through cached updates, while
 * ZeraValorFrete and GravaCategoria run their statements at once through queries of their own.
 */
#include "freight/LancamentosRomaneio.h"

#include <array>

#include "common/U_ZELDU.h"
#include "freight/FechamentoFreteRomaneioSql.h"
#include "platform/core/EAbort.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

namespace {

struct Tipo {
    const char* nome;   // CREDITO, DEBITO, DEMONS
    const char* sigla;  // NVL(TIPO_DESPESA, 'C')
};
struct Situacao {
    const char* nome;      // PENDENTE, APROVADO, REPROVADO
    const char* condicao;  // on the item's SITUACAO_APROVACAO
};
// The nine kind and situation columns come from crossing this table with the next; their names
// must agree with the fields the totals block binds.
constexpr std::array<Tipo, 3> kTipos{{{"CREDITO", "C"}, {"DEBITO", "D"}, {"DEMONS", "M"}}};
// An item seen but not yet approved ('V') is counted with the pending ones.
constexpr std::array<Situacao, 3> kSituacoes{
    {{"PENDENTE", "IN ('P', 'V')"}, {"APROVADO", "= 'A'"}, {"REPROVADO", "= 'R'"}}};

void formataValores(TDataSet& q) {
    for (TField* campo : q.Fields()) campo->SetDisplayFormat(u"##,###,##0.00"_s);
}

// The totals of the items that itens selects (the FROM and WHERE of items I and their types TD).
// tipoDoBruto is the kind that makes an item count in the gross value.
QString sqlValores(const QString& tipoDoBruto, const QString& itens) {
    // S, V and K are aliases from the innermost query: situation, summed value and kind with null
    // read as 'C'. A rejected group counts 0 in both columns, so it never affects the net value.
    QStringList internas{
        u"DECODE(S, 'R', 0, DECODE(%1, 'C', V, 0)) VALOR_BRUTO"_s.arg(tipoDoBruto),
        u"DECODE(S, 'R', 0, DECODE(TIPO_DESPESA, 'D', V, 0)) VALOR_DESPESA"_s,
    };
    QStringList externas{u"SUM(VALOR_BRUTO) VALOR_BRUTO"_s, u"SUM(VALOR_DESPESA) VALOR_DESPESA"_s,
                         u"SUM(VALOR_BRUTO) - SUM(VALOR_DESPESA) VALOR_LIQUIDO"_s};
    for (const Tipo& tipo : kTipos) {
        QStringList total;
        for (const Situacao& situacao : kSituacoes) {
            const QString coluna = u"VALOR_%1_%2"_s.arg(QLatin1String(situacao.nome), QLatin1String(tipo.nome));
            // The strings are passed to one arg call, which fills the placeholders together. For
            // credit and pending this gives CASE WHEN K = 'C' AND S IN ('P', 'V') THEN V ELSE 0
            // END VALOR_PENDENTE_CREDITO.
            internas << u"CASE WHEN K = '%1' AND S %2 THEN V ELSE 0 END %3"_s.arg(
                QLatin1String(tipo.sigla), QLatin1String(situacao.condicao), coluna);
            externas << u"SUM(%1) %1"_s.arg(coluna);
            total << u"SUM(%1)"_s.arg(coluna);
        }
        // Adds the three situations, so the total per kind includes rejected items, unlike the
        // gross value.
        externas << u"%1 VALOR_TOTAL_%2"_s.arg(total.join(u" + "_s), QLatin1String(tipo.nome));
    }
    // Nests three levels: the innermost groups items by kind and situation, the middle one spreads
    // each group over the columns, and the outer one sums to a single row. The GROUP BY uses the
    // raw kind, so null and 'C' form separate groups that meet again through K in the outer sums.
    return u"SELECT "_s + externas.join(u",\n       "_s) + u"\n  FROM (SELECT "_s + internas.join(u",\n               "_s) +
           u"\n          FROM (SELECT TD.TIPO_DESPESA, NVL(TD.TIPO_DESPESA, 'C') K, I.SITUACAO_APROVACAO S,"_s +
           u"\n                       NVL(SUM(I.VALOR_DESPESA), 0) V\n                  FROM "_s + itens +
           u"\n                 GROUP BY TD.TIPO_DESPESA, I.SITUACAO_APROVACAO) G) T"_s;
}

}  // namespace

QString sqlValores() {
    // Passing K makes an item without a kind count as credit in the gross value as well. With 300
    // of kind 'C', 50 without a kind and 100 of kind 'D', none rejected, the gross value is 350
    // and the net 250.
    return sqlValores(u"K"_s, uR"(ZELDU_FRO.ITEM_LANCAMENTO_DESPESA I, ZELDU_FRO.TIPO_DESPESA TD
                 WHERE TD.SEQUENCIAL_TIPO_DESPESA = I.SEQUENCIAL_TIPO_DESPESA
                   AND I.SEQUENCIAL_CONTROLE = :sequencial_controle)"_s);
}

// The event handlers capture this and the dataset holds the address of its update object, so an
// instance must stay where it was built and not be copied or moved once wired.
LancamentosRomaneioLogic::LancamentosRomaneioLogic()
    : Q_Item_Lancamento_Despesa(u"Q_Item_Lancamento_Despesa"_s), Q_Valores(u"Q_Valores"_s) {
    Q_Item_Lancamento_Despesa.SetDatabaseName(QString(kDataBase));
    Q_Item_Lancamento_Despesa.SQL().SetText(sql::kItensRomaneio);
    Q_Item_Lancamento_Despesa.SetCachedUpdates(true);
    ConfiguraAtualizacaoItem(Upd_Item_Lancamento_Despesa);
    Q_Item_Lancamento_Despesa.SetUpdateObject(&Upd_Item_Lancamento_Despesa);
    // Binding at open time, not here in the constructor, is what lets one object serve a different
    // control: change Controle and open again.
    Q_Item_Lancamento_Despesa.BeforeOpen = [this](TDataSet&) {
        Q_Item_Lancamento_Despesa.ParamByName(u"SEQUENCIAL_CONTROLE"_s).SetAsFloat(Controle);
    };
    Q_Item_Lancamento_Despesa.AfterOpen = [](TDataSet& q) {
        for (const char* campo : {"VALOR_UNITARIO", "VALOR_DESPESA"})
            q.FieldByName(QString::fromLatin1(campo)).SetDisplayFormat(u"##,###,##0.00"_s);
    };
    Q_Item_Lancamento_Despesa.AfterInsert = [this](TDataSet&) { Q_Item_Lancamento_DespesaAfterInsert(); };
    Q_Item_Lancamento_Despesa.BeforePost = [this](TDataSet&) { Q_Item_Lancamento_DespesaBeforePost(); };
    Q_Item_Lancamento_Despesa.BeforeDelete = [this](TDataSet&) { Q_Item_Lancamento_DespesaBeforeDelete(); };

    Q_Valores.SetDatabaseName(QString(kDataBase));
    Q_Valores.SQL().SetText(sqlValores());
    Q_Valores.BeforeOpen = [this](TDataSet&) {
        Q_Valores.ParamByName(u"sequencial_controle"_s).SetAsFloat(Controle);
    };
    // Formatting waits until after the open because it walks the result's fields.
    Q_Valores.AfterOpen = formataValores;
}

// Closing first makes the open run the query again with the current Controle; an open dataset
// would otherwise keep the earlier rows.
void LancamentosRomaneioLogic::AbreItens() {
    Q_Item_Lancamento_Despesa.Close();
    Q_Item_Lancamento_Despesa.Open();
}

// The totals are summed in the database, so item changes show up here only once they have been
// written there and this is called again.
void LancamentosRomaneioLogic::AbreValores() {
    Q_Valores.Close();
    Q_Valores.Open();
}

// Not the opposite of ItemManual: with an origin that is neither 'A' nor 'M' both return false.
bool LancamentosRomaneioLogic::ItemAutomatico() const {
    return Q_Item_Lancamento_Despesa.FieldByName(u"ORIGEM"_s).AsString() == u"A"_s;
}

bool LancamentosRomaneioLogic::ItemManual() const {
    return Q_Item_Lancamento_Despesa.FieldByName(u"ORIGEM"_s).AsString() == u"M"_s;
}

void LancamentosRomaneioLogic::ZeraValorFrete(const Variant& romaneio) {
    TQuery q;
    q.SetDatabaseName(QString(kDataBase));
    q.SQL().SetText(sql::kZeraValorFrete);
    q.ParamByName(u"sequencial_romaneio"_s).SetValue(romaneio);
    q.ExecSQL();
}

double LancamentosRomaneioLogic::CategoriaViagemDaEmpresa(const Variant& empresa) {
    TQuery q;
    q.SetDatabaseName(QString(kDataBase));
    q.SQL().SetText(sql::kCategoriaViagemEmpresa);
    q.ParamByName(u"codigo_empresa"_s).SetValue(empresa);
    q.Open();
    // The row test has to come first, as the field is read only when there is a row. A missing
    // parameters row and an empty category end the same way, with the message and an abort, so a
    // caller that gets a value back can use it.
    if (q.IsEmpty() || q.Fields().front()->IsNull()) {
        ui::Dialogs::instance().messageDlg(u"Não foi configurado a Categoria de Viagem no Parametros de Vendas !"_s,
                                           ui::MsgDlgType::Error, ui::mbOK);
        Abort();
    }
    return q.Fields().front()->AsFloat();
}

// Writes to the control row in Controle, which must already point at the right one.
void LancamentosRomaneioLogic::GravaCategoria(double categoria) {
    TQuery q;
    q.SetDatabaseName(QString(kDataBase));
    q.SQL().SetText(sql::kCategoriaLancamento);
    q.ParamByName(u"ID_CATEGORIA_VIAGEM"_s).SetAsFloat(categoria);
    q.ParamByName(u"SEQUENCIAL_CONTROLE"_s).SetAsFloat(Controle);
    q.ExecSQL();
}

void LancamentosRomaneioLogic::Q_Item_Lancamento_DespesaAfterInsert() {
    // Without a Transportadora callback the supplier starts null, and the user has to enter one
    // before VerificaItem lets the item be saved.
    ValoresIniciaisItem(Q_Item_Lancamento_Despesa, Variant(Controle),
                        Transportadora ? Transportadora() : Variant::null());
}

void LancamentosRomaneioLogic::Q_Item_Lancamento_DespesaBeforePost() {
    // A failed check leaves by an exception from inside BeforePost, so the record is not posted
    // and the user can correct it.
    VerificaItem(Q_Item_Lancamento_Despesa, FocaCampo);
}

void LancamentosRomaneioLogic::Q_Item_Lancamento_DespesaBeforeDelete() {
    // The test is on the toll flag alone, not on the origin, so other automatic items are not
    // stopped here.
    if (Q_Item_Lancamento_Despesa.FieldByName(u"PEDAGIO_AUTOMATICO"_s).AsInteger() != 1) return;
    ui::Dialogs::instance().messageDlg(
        u"OPERAÇÃO NÃO PERMITIDA! O Lançamento de Pedágio foi gerado pela Importação Pathfind e não porderá ser "
        u"excluído!"_s,
        ui::MsgDlgType::Error, ui::mbOK);
    // Returning normally would let the deletion go ahead; the exception is what cancels it.
    Abort();
}

}  // namespace zeldu::freight
