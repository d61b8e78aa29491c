#include "freight/VinculoCte.h"

#include "common/U_ZELDU.h"
#include "platform/core/EAbort.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

namespace {

void formataValorTotal(TDataSet& q) { q.FieldByName(u"VALOR_TOTAL"_s).SetDisplayFormat(u"###,###,##0.00"_s); }

}  // namespace

CteRomaneioLogic::CteRomaneioLogic() : Qr_Item_Lancamento_Cte(u"Qr_Item_Lancamento_Cte"_s) {
    Qr_Item_Lancamento_Cte.SetDatabaseName(QString(kDataBase));
    Qr_Item_Lancamento_Cte.SetCachedUpdates(true);
    Qr_Item_Lancamento_Cte.SQL().SetText(
        u"SELECT NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, NE.NOTA_ENTRADA, NE.ESPECIE, "
        u"NE.SERIE, NE.DATA_EMISSAO, NE.DATA_ENTRADA, NE.VALOR_TOTAL, NE.SITUACAO, DECODE(NE.SITUACAO,'A','Abertas', "
        u"'F','Fechada', 'C','Cancelada', 'R','Denegada', 'D','Divergencias', 'V','Advertencias', 'O','Ag.Analise', "
        u"'L','Analisado' ) DESCRICAO_SITUACAO, SUM(NE.VALOR_TOTAL)OVER()VALOR_TOTAL_CTE, COUNT(CASE WHEN "
        u"NE.SITUACAO = 'A' THEN 1 ELSE NULL END)OVER() QTDE_NOTA_ABERTA FROM ZELDU_MAT.NOTA_ENTRADA NE, "
        u"ZELDU_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR AND NE.CODIGO_FORNECEDOR = "
        u":SEQUENCIAL_TRANSPORTADORA AND UPPER(NE.ESPECIE) = 'CTE' AND NE.SITUACAO = 'F' AND EXISTS(SELECT 1 FROM "
        u"ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS NED, ZELDU_MAT.NOTA_SAIDA NS WHERE NED.SEQUENCIAL_NOTA_ENTRADA = "
        u"NE.SEQUENCIAL_NOTA_ENTRADA AND NS.SEQUENCIAL_NOTA_SAIDA = NED.NOTA_SAIDA_RELACIONADA AND "
        u"NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA"_s);
    Qr_Item_Lancamento_Cte.AfterOpen = formataValorTotal;
}

void CteRomaneioLogic::Abre(const Variant& romaneio, const Variant& transportadora) {
    Qr_Item_Lancamento_Cte.Close();
    Qr_Item_Lancamento_Cte.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(romaneio);
    Qr_Item_Lancamento_Cte.ParamByName(u"SEQUENCIAL_TRANSPORTADORA"_s).SetValue(transportadora);
    Qr_Item_Lancamento_Cte.Open();
}

bool CteRomaneioLogic::PodeRemover(bool fechou) const {
    return Qr_Item_Lancamento_Cte.Active() && !Qr_Item_Lancamento_Cte.IsEmpty() && !fechou;
}

void CteRomaneioLogic::RemoveVinculoCte(const Variant& romaneio) {
    const Variant documento = Qr_Item_Lancamento_Cte.FieldByName(u"SEQUENCIAL_NOTA_ENTRADA"_s).Value();
    TQuery verifica;
    verifica.SetDatabaseName(QString(kDataBase));
    verifica.SQL().SetText(
        u"select nota_saida_relacionada from zeldu_mat.nota_entrada_documentos where nota_saida_relacionada is not "
        u"null and sequencial_nota_entrada = :sequencial_nota_entrada and sequencial_romaneio = "
        u":sequencial_romaneio"_s);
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
    exclui.SQL().SetText(
        u"delete zeldu_mat.nota_entrada_documentos where origem = 'M' and nota_saida_relacionada is null and "
        u"sequencial_nota_entrada = :sequencial_nota_entrada and sequencial_romaneio = :sequencial_romaneio"_s);
    exclui.ParamByName(u"sequencial_nota_entrada"_s).SetValue(documento);
    exclui.ParamByName(u"sequencial_romaneio"_s).SetValue(romaneio);
    exclui.ExecSQL();
}

VinculoCteLogic::VinculoCteLogic()
    : Qr_NotaCteRomaneio(u"Qr_NotaCteRomaneio"_s), Q_InsereNotaEntradaDocumentos(u"Q_InsereNotaEntradaDocumentos"_s) {
    Qr_NotaCteRomaneio.SetDatabaseName(QString(kDataBase));
    Qr_NotaCteRomaneio.SetCachedUpdates(true);
    Qr_NotaCteRomaneio.SetUpdateObject(&UpdateSQL_NotaCteRomaneio);
    Qr_NotaCteRomaneio.SQL().SetText(
        u"SELECT 0 SELECIONADO, :SEQUENCIAL_ROMANEIO SEQUENCIAL_ROMANEIO, NE.SEQUENCIAL_NOTA_ENTRADA, "
        u"NE.CODIGO_FORNECEDOR, NE.ESPECIE, NE.SERIE, NE.NOTA_ENTRADA DOCUMENTO, NE.DATA_EMISSAO, NE.DATA_ENTRADA, "
        u"NE.VALOR_TOTAL, NE.SITUACAO FROM ZELDU_MAT.NOTA_ENTRADA NE WHERE NOT EXISTS(SELECT 1 FROM "
        u"ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS NED, ZELDU_MAT.NOTA_SAIDA NS WHERE NED.SEQUENCIAL_NOTA_ENTRADA = "
        u"NE.SEQUENCIAL_NOTA_ENTRADA AND NS.SEQUENCIAL_NOTA_SAIDA = NED.NOTA_SAIDA_RELACIONADA AND "
        u"NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) AND EXISTS(SELECT 1 FROM ZELDU_MAT.NOTA_SAIDA N WHERE "
        u"N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) AND NE.DATA_EMISSAO >= :DATA_EMISSAO AND "
        u"UPPER(NE.ESPECIE) = 'CTE' AND NE.SITUACAO = 'F' AND NE.SEQUENCIAL_CATEGORIA_ENTRADA = "
        u":SEQUENCIAL_CATEGORIA_ENTRADA AND NE.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"_s);
    Qr_NotaCteRomaneio.AfterOpen = formataValorTotal;
    Q_InsereNotaEntradaDocumentos.SetDatabaseName(QString(kDataBase));
    Q_InsereNotaEntradaDocumentos.SQL().SetText(
        u"BEGIN INSERT INTO ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS(ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, "
        u"NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, TIPO, SEQUENCIAL_ROMANEIO, NP_MODELO_DOCUMENTO_FISCAL, "
        u"ORIGEM ) VALUES(ZELDU_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA, NULL, "
        u"DECODE(:NOTA_SAIDA_RELACIONADA, 0, NULL, :NOTA_SAIDA_RELACIONADA), 'S', :SEQUENCIAL_ROMANEIO, NULL, 'M' ); "
        u"END;"_s);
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

void VinculoCteLogic::MarcaNotasCte(int modo) {
    TQuery& q = Qr_NotaCteRomaneio;
    if (!q.Active() || q.IsEmpty()) return;
    const TBookmark atual = q.GetBookmark();
    q.DisableControls();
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
        const int nova = modo == 1 ? 0 : (modo == 0 ? 1 : (marcada ? 0 : 1));
        q.Edit();
        marca.SetAsInteger(nova);
        q.Post();
    }
}

int VinculoCteLogic::QuantidadeSelecionada() const {
    const TQuery& q = Qr_NotaCteRomaneio;
    if (!q.Active()) return 0;
    const int coluna = q.FieldByName(u"SELECIONADO"_s).Index();
    int marcadas = 0;
    for (int row = 0; row < q.RecordCount(); ++row)
        if (q.RowValue(row, coluna).toString() == u"1"_s) ++marcadas;
    return marcadas;
}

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
