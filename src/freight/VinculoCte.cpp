/*
 * Lists the CT-e documents of a romaneio and adds or removes their manual links. Each of the two
 * classes keeps a query that its Abre closes, fills with parameters and opens again; the other
 * methods work on the rows loaded there. Marks are set on the candidate rows by MarcaNotasCte,
 * counted by QuantidadeSelecionada and turned into inserts by VinculaNotasCte. Neither the insert
 * nor the removal re-opens a list, so the caller runs Abre to see the result.
 */
#include "freight/VinculoCte.h"

#include "common/U_ZELDU.h"
#include "freight/FechamentoFreteRomaneioSql.h"
#include "platform/core/EAbort.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

namespace {

// Runs from AfterOpen, so the format is applied again on every opening and Abre needs no step of
// its own for it.
void formataValorTotal(TDataSet& q) { q.FieldByName(u"VALOR_TOTAL"_s).SetDisplayFormat(u"###,###,##0.00"_s); }

}  // namespace

CteRomaneioLogic::CteRomaneioLogic() : Qr_Item_Lancamento_Cte(u"Qr_Item_Lancamento_Cte"_s) {
    Qr_Item_Lancamento_Cte.SetDatabaseName(QString(kDataBase));
    Qr_Item_Lancamento_Cte.SetCachedUpdates(true);
    Qr_Item_Lancamento_Cte.SQL().SetText(sql::kCteRomaneio);
    Qr_Item_Lancamento_Cte.AfterOpen = formataValorTotal;
}

void CteRomaneioLogic::Abre(const Variant& romaneio, const Variant& transportadora) {
    Qr_Item_Lancamento_Cte.Close();
    Qr_Item_Lancamento_Cte.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(romaneio);
    Qr_Item_Lancamento_Cte.ParamByName(u"SEQUENCIAL_TRANSPORTADORA"_s).SetValue(transportadora);
    Qr_Item_Lancamento_Cte.Open();
}

// Active is tested first, so the row check is made only on an open list.
bool CteRomaneioLogic::PodeRemover(bool fechou) const {
    return Qr_Item_Lancamento_Cte.Active() && !Qr_Item_Lancamento_Cte.IsEmpty() && !fechou;
}

// Works on the current row of the list, so the cursor must stand on the document to unlink. The
// check comes before the delete: if the first query finds a row, Abort throws and the delete is
// never reached.
void CteRomaneioLogic::RemoveVinculoCte(const Variant& romaneio) {
    const Variant documento = Qr_Item_Lancamento_Cte.FieldByName(u"SEQUENCIAL_NOTA_ENTRADA"_s).Value();
    TQuery verifica;
    verifica.SetDatabaseName(QString(kDataBase));
    verifica.SQL().SetText(sql::kVinculoComNota);
    verifica.ParamByName(u"sequencial_nota_entrada"_s).SetValue(documento);
    verifica.ParamByName(u"sequencial_romaneio"_s).SetValue(romaneio);
    verifica.Open();
    if (!verifica.IsEmpty()) {
        ui::Dialogs::instance().messageDlg(u"Atenção! Somente é permitido excluir o vínculo manual de CT-e´s."_s,
                                           ui::MsgDlgType::Error, ui::mbOK);
        Abort();
    }
    TQuery exclui;
    exclui.SetDatabaseName(QString(kDataBase));
    exclui.SQL().SetText(sql::kRemoveVinculoManual);
    exclui.ParamByName(u"sequencial_nota_entrada"_s).SetValue(documento);
    exclui.ParamByName(u"sequencial_romaneio"_s).SetValue(romaneio);
    exclui.ExecSQL();
}

VinculoCteLogic::VinculoCteLogic()
    : Qr_NotaCteRomaneio(u"Qr_NotaCteRomaneio"_s), Q_InsereNotaEntradaDocumentos(u"Q_InsereNotaEntradaDocumentos"_s) {
    Qr_NotaCteRomaneio.SetDatabaseName(QString(kDataBase));
    Qr_NotaCteRomaneio.SetCachedUpdates(true);
    // Posting a row needs an update object under cached updates; this one has no statements, so a
    // changed mark has nothing to send to the database.
    Qr_NotaCteRomaneio.SetUpdateObject(&UpdateSQL_NotaCteRomaneio);
    Qr_NotaCteRomaneio.SQL().SetText(sql::kCteCandidatos);
    Qr_NotaCteRomaneio.AfterOpen = formataValorTotal;
    Q_InsereNotaEntradaDocumentos.SetDatabaseName(QString(kDataBase));
    Q_InsereNotaEntradaDocumentos.SQL().SetText(sql::kInsereVinculo);
}

void VinculoCteLogic::Abre(const Variant& romaneio, const Variant& fornecedor, const Variant& categoriaEntrada,
                           const Variant& dataEmissao) {
    Qr_NotaCteRomaneio.Close();
    Qr_NotaCteRomaneio.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(romaneio);
    Qr_NotaCteRomaneio.ParamByName(u"CODIGO_FORNECEDOR"_s).SetValue(fornecedor);
    Qr_NotaCteRomaneio.ParamByName(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s).SetValue(categoriaEntrada);
    Qr_NotaCteRomaneio.ParamByName(u"DATA_EMISSAO"_s).SetValue(dataEmissao);
    Qr_NotaCteRomaneio.Open();
}

// A closed or empty list is left alone. Otherwise every row is edited and posted, even when its
// mark does not change.
void VinculoCteLogic::MarcaNotasCte(int modo) {
    TQuery& q = Qr_NotaCteRomaneio;
    if (!q.Active() || q.IsEmpty()) return;
    const TBookmark atual = q.GetBookmark();
    q.DisableControls();
    // The destructor also runs when an edit throws. It goes back to the starting row before the
    // controls are enabled, so the grid does not show the walk.
    struct Retoma {
        TQuery& q;
        TBookmark atual;
        ~Retoma() {
            if (q.BookmarkValid(atual)) q.GotoBookmark(atual);
            q.EnableControls();
        }
    } retoma{q, atual};
    TField& marca = q.FieldByName(u"SELECIONADO"_s);
    for (q.First(); !q.Eof(); q.Next()) {
        const bool marcada = marca.AsInteger() == 1;
        // Any modo other than 0 or 1 inverts: marks 1, 0, 1 become 0, 1, 0. A value that is not 1
        // counts as unmarked.
        const int nova = modo == 1 ? 0 : (modo == 0 ? 1 : (marcada ? 0 : 1));
        q.Edit();
        marca.SetAsInteger(nova);
        q.Post();
    }
}

// Reads the rows by number instead of moving the cursor, so the user's position stays as it is and
// the controls need not be disabled.
int VinculoCteLogic::QuantidadeSelecionada() const {
    const TQuery& q = Qr_NotaCteRomaneio;
    if (!q.Active()) return 0;
    const int coluna = q.FieldByName(u"SELECIONADO"_s).Index();
    int marcadas = 0;
    for (int row = 0; row < q.RecordCount(); ++row)
        if (q.RowValue(row, coluna).toString() == u"1"_s) ++marcadas;
    return marcadas;
}

// Needs an open list. The insert query is reused for each marked row, with its parameters set
// again before each run. The cursor is not put back, so after a full walk it is at the end of the
// list.
void VinculoCteLogic::VinculaNotasCte() {
    TQuery& q = Qr_NotaCteRomaneio;
    q.DisableControls();
    struct Retoma {
        TQuery& q;
        ~Retoma() { q.EnableControls(); }
    } retoma{q};
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(u"SELECIONADO"_s).AsInteger() != 1) continue;
        Q_InsereNotaEntradaDocumentos.ParamByName(u"SEQUENCIAL_NOTA_ENTRADA"_s)
            .SetValue(q.FieldByName(u"SEQUENCIAL_NOTA_ENTRADA"_s).Value());
        Q_InsereNotaEntradaDocumentos.ParamByName(u"NOTA_SAIDA_RELACIONADA"_s).SetAsInteger(0);
        Q_InsereNotaEntradaDocumentos.ParamByName(u"SEQUENCIAL_ROMANEIO"_s)
            .SetValue(q.FieldByName(u"SEQUENCIAL_ROMANEIO"_s).Value());
        Q_InsereNotaEntradaDocumentos.ExecSQL();
    }
}

}  // namespace zeldu::freight
