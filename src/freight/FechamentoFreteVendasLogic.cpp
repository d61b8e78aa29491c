/*
 * Runs the list of romaneios and trips whose freight is to be closed: searching, marking rows,
 * showing a row's closing history, deleting trips and passing marked rows on to the statement
 * window. One query holds both kinds of row, and a row without a romaneio number is a trip. The
 * marks live in SELECIONADO, a field that is not persisted, which lets the post handler tell
 * marking from a real save. Real saves have their category and vehicle checked, and the update
 * statement must first be switched to the kind of row being saved.
 */
#include "freight/FechamentoFreteVendasLogic.h"

#include "common/U_ZELDU.h"
#include "common/forms/RecordEditorLogic.h"
#include "freight/FechamentoFreteVendasSql.h"
#include "freight/FechamentoFreteVendasTextos.h"
#include "platform/core/EAbort.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;
using ui::Dialogs;
using ui::MsgDlgType;

namespace {

// Appends to the SQL instead of replacing it, so it suits a newly built query, which is what each
// caller here passes.
void prepara(TQuery& query, const QString& sql) {
    query.SetDatabaseName(QString(kDataBase));
    query.SQL().Add(sql);
}

// Walks a dataset's rows with the screen updates suspended; back on the remembered row afterwards,
// also after a failure.
class CaminhadaNasLinhas {
  public:
    explicit CaminhadaNasLinhas(TDataSet& linhas) : linhas_(linhas), lembrada_(linhas.GetBookmark()) {
        linhas_.DisableControls();
    }
    // The cursor goes back before the controls are enabled, so the screen does not show the rows
    // walked in between. Nothing may escape, since this also runs while another exception unwinds.
    ~CaminhadaNasLinhas() {
        try {
            if (linhas_.Active() && linhas_.BookmarkValid(lembrada_)) linhas_.GotoBookmark(lembrada_);
        } catch (...) {
            // A row left in edit state that cannot be posted keeps the cursor where it is.
        }
        linhas_.EnableControls();
    }
    // A copy would restore the row and enable the controls a second time.
    CaminhadaNasLinhas(const CaminhadaNasLinhas&) = delete;
    CaminhadaNasLinhas& operator=(const CaminhadaNasLinhas&) = delete;

  private:
    TDataSet& linhas_;
    TBookmark lembrada_;
};

Variant nuloComoZero(const TField& field) { return field.IsNull() ? Variant::fromInteger(0) : field.Value(); }

}  // namespace

// " 42 " gives 42; an empty text, "12a" or a number too large for an int gives 0.
int codigoOuZero(const QString& texto) {
    bool ok = false;
    const int codigo = texto.trimmed().toInt(&ok);
    return ok ? codigo : 0;
}

FechamentoFreteVendasLogic::FechamentoFreteVendasLogic()
    : siLang_F_FechamentoFreteVendas(u"siLang_F_FechamentoFreteVendas"_s, &TsiLangDispatcher::main()),
      Q_Empresa(u"Q_Empresa"_s),
      Q_Romaneio(u"Q_Romaneio"_s),
      Q_HistoricoFechamento(u"Q_HistoricoFechamento"_s) {
    adicionaTextosFechamentoFreteVendas(siLang_F_FechamentoFreteVendas);
    prepara(Q_Empresa, sql::kEmpresas);
    prepara(Q_Romaneio, sql::kListaRomaneios);
    prepara(Q_HistoricoFechamento, sql::kHistoricoFechamento);

    UpdateSQL_Romaneio.ModifySQL().Add(sql::kAtualizaRomaneio);
    // Inserting and deleting have trip statements only, because rows added through the list are
    // trips and PodeExcluir admits nothing else.
    UpdateSQL_Romaneio.InsertSQL().Add(sql::kInsereViagem);
    UpdateSQL_Romaneio.DeleteSQL().Add(sql::kExcluiViagem);
    // Kept so that UsaAtualizacaoRomaneio can restore the text after UsaAtualizacaoViagem has
    // replaced it.
    atualizacaoRomaneio_ = UpdateSQL_Romaneio.ModifySQL().Text();
    Q_Romaneio.SetCachedUpdates(true);
    Q_Romaneio.SetUpdateObject(&UpdateSQL_Romaneio);
    // soMarcaAlterada depends on this flag: without it a mark would count as a change to the row
    // and set off the save checks.
    Q_Romaneio.PersistentField(u"SELECIONADO"_s).SetNotPersisted(true);

    Q_Romaneio.AfterOpen = [this](TDataSet&) { Q_RomaneioAfterOpen(); };
    Q_Romaneio.AfterScroll = [this](TDataSet&) { Q_RomaneioAfterScroll(); };
    Q_Romaneio.AfterInsert = [this](TDataSet&) { Q_RomaneioAfterInsert(); };
    Q_Romaneio.BeforePost = [this](TDataSet&) { Q_RomaneioBeforePost(); };
}

FechamentoFreteVendasLogic::~FechamentoFreteVendasLogic() {
    // The handlers reach the window deriving from this class, which is gone by now.
    Q_Romaneio.AfterOpen = Q_Romaneio.AfterScroll = Q_Romaneio.AfterInsert = Q_Romaneio.BeforePost = nullptr;
}

void FechamentoFreteVendasLogic::AbreEmpresas() {
    Q_Empresa.Close();
    Q_Empresa.Open();
}

void FechamentoFreteVendasLogic::SelecionaEmpresa(const Variant& empresa) {
    if (!empresa.isClear()) Q_Empresa.Locate(u"CODIGO_EMPRESA"_s, empresa);
}

void FechamentoFreteVendasLogic::AbreEmpresas(const Variant& empresa) {
    AbreEmpresas();
    SelecionaEmpresa(empresa);
}

Variant FechamentoFreteVendasLogic::EmpresaSelecionada() const {
    if (!Q_Empresa.Active() || Q_Empresa.IsEmpty()) return Variant::null();
    return Q_Empresa.FieldByName(u"CODIGO_EMPRESA"_s).Value();
}

void FechamentoFreteVendasLogic::Localiza(const FiltroFechamento& filtro) {
    Q_Romaneio.Close();
    Q_Romaneio.ParamByName(u"EMPRESA"_s).SetValue(EmpresaSelecionada());
    Q_Romaneio.ParamByName(u"DATA_INICIAL"_s).SetAsDate(filtro.DataInicial);
    Q_Romaneio.ParamByName(u"DATA_FINAL"_s).SetAsDate(filtro.DataFinal);
    Q_Romaneio.ParamByName(u"TRANSPORTADORA"_s).SetAsInteger(codigoOuZero(filtro.Transportadora));
    // Both boxes give "A", pending alone "P" and closed alone "F". With neither, the parameter is
    // not assigned here and keeps what it had.
    if (filtro.Pendentes || filtro.Fechados) {
        const QString situacao = filtro.Pendentes && filtro.Fechados ? u"A"_s : filtro.Pendentes ? u"P"_s : u"F"_s;
        Q_Romaneio.ParamByName(u"SITUACAO"_s).SetAsString(situacao);
    }
    Q_Romaneio.Open();
}

void FechamentoFreteVendasLogic::Q_RomaneioAfterOpen() {
    Q_Romaneio.FieldByName(u"VALOR_FRETE"_s).SetDisplayFormat(u"##,###,##0.00"_s);
    Q_Romaneio.FieldByName(u"PESO_ROMANEIO"_s).SetDisplayFormat(u"##,###,##0.000"_s);
}

bool FechamentoFreteVendasLogic::TemLinhas() const { return Q_Romaneio.Active() && !Q_Romaneio.IsEmpty(); }

bool FechamentoFreteVendasLogic::LinhaEhViagem() const {
    return TemLinhas() && Q_Romaneio.FieldByName(u"SEQUENCIAL_ROMANEIO"_s).IsNull();
}

bool FechamentoFreteVendasLogic::LinhaFechada() const {
    return TemLinhas() && !Q_Romaneio.FieldByName(u"DATA_FECHAMENTO_FRETE"_s).IsNull();
}

bool FechamentoFreteVendasLogic::PodeExcluir() const { return LinhaEhViagem() && !LinhaFechada(); }

// Closed before the row test, so a false result for an empty list does not leave another row's
// history open.
bool FechamentoFreteVendasLogic::AbreHistorico() {
    Q_HistoricoFechamento.Close();
    if (!TemLinhas()) return false;
    ParametrosDoHistorico(Q_HistoricoFechamento);
    Q_HistoricoFechamento.Open();
    return !Q_HistoricoFechamento.IsEmpty();
}

// Both keys are bound for every row, the missing one as 0: trip 57 gives romaneio 0 and trip 57.
// Without a row both are 0.
void FechamentoFreteVendasLogic::ParametrosDoHistorico(TQuery& historico) const {
    const bool linha = TemLinhas();
    historico.ParamByName(u"sequencial_romaneio"_s)
        .SetValue(linha ? nuloComoZero(Q_Romaneio.FieldByName(u"SEQUENCIAL_ROMANEIO"_s)) : Variant::fromInteger(0));
    historico.ParamByName(u"id_viagem_transportadora"_s)
        .SetValue(linha ? nuloComoZero(Q_Romaneio.FieldByName(u"ID_VIAGEM_TRANSPORTADORA"_s)) : Variant::fromInteger(0));
}

// A known code returns the text as typed with the carrier's name, and an unknown one returns it
// with an empty name. If the lookup itself throws, the filter falls back to 0, shown as all
// carriers.
FiltroTransportadora FechamentoFreteVendasLogic::SaiTransportadora(const QString& texto) const {
    try {
        const Variant nome = BuscaValor(u"ZELDU_VEN.TRANSPORTADORA"_s, u"RAZAO_SOCIAL"_s,
                                        u"SEQUENCIAL_TRANSPORTADORA"_s, QString(),
                                        Variant::fromInteger(codigoOuZero(texto)));
        return {texto, nome.isClear() ? QString() : nome.toString()};
    } catch (const std::exception&) {
        return {u"0"_s, u"< Todas >"_s};
    }
}

// Mode 1 marks and mode 0 clears the rows, while mode 2 inverts them: 1 becomes 0 and anything
// else becomes 1. Each row is posted separately, and the post handler lets it through because only
// the mark changed.
void FechamentoFreteVendasLogic::MarcaRomaneios(int modo) {
    if (!TemLinhas()) return;
    CaminhadaNasLinhas caminhada(Q_Romaneio);
    for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
        if (Q_Romaneio.State() != TDataSetState::dsEdit) Q_Romaneio.Edit();
        TField& marca = Q_Romaneio.FieldByName(u"SELECIONADO"_s);
        marca.SetAsInteger(modo == 2 ? (marca.AsInteger() == 1 ? 0 : 1) : modo);
        Q_Romaneio.Post();
    }
}

void FechamentoFreteVendasLogic::EnviarFechamento(const std::function<void(const Variant& empresa)>& abreEnvio) {
    struct ChavesDoEnvio {
        // The keys hold values only while the statement window may read them.
        ChavesDoEnvio() { limpa(); }
        // Declared ahead of the empty-list test, the guard clears keys left by an earlier run on
        // entry and clears them again on every way out, including Abort.
        ~ChavesDoEnvio() {
            try {
                limpa();
            } catch (...) {
                // The failure that brought us here is the one to report.
            }
        }
        static void limpa() {
            LimpaClausula(kClausulaTransportadoras);
            LimpaClausula(kClausulaRomaneios);
        }
    } chaves;
    if (!TemLinhas()) return;

    int fechados = 0;
    int pendentes = 0;
    {
        // The enclosing block ends the walk before a message or the statement window appears, so
        // by then the cursor is back and the controls are enabled.
        CaminhadaNasLinhas caminhada(Q_Romaneio);
        for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
            if (Q_Romaneio.FieldByName(u"SELECIONADO"_s).AsInteger() != 1) continue;
            if (Q_Romaneio.FieldByName(u"DATA_FECHAMENTO_FRETE"_s).AsString().trimmed().isEmpty()) {
                ++pendentes;
                continue;
            }
            InsereClausula(kClausulaTransportadoras, Q_Romaneio.FieldByName(u"SEQUENCIAL_TRANSPORTADORA"_s).Value());
            // A trip has no romaneio number and goes into the key as 0.
            InsereClausula(kClausulaRomaneios, nuloComoZero(Q_Romaneio.FieldByName(u"SEQUENCIAL_ROMANEIO"_s)));
            ++fechados;
        }
    }
    if (fechados + pendentes == 0) {
        Dialogs::instance().messageDlg(siLang_F_FechamentoFreteVendas.GetTextOrDefault(u"IDS_0"_s),
                                       MsgDlgType::Error, ui::mbOK);
        Abort();
    }
    // Pending rows are counted but left out of the keys, and the warning does not stop the
    // sending. With two closed rows and one pending, the user is warned and the window opens for
    // the two.
    if (pendentes > 0)
        Dialogs::instance().messageDlg(siLang_F_FechamentoFreteVendas.GetTextOrDefault(u"IDS_1"_s),
                                       MsgDlgType::Warning, ui::mbOK);
    // The keys are cleared when this method returns, so abreEnvio has to finish reading them
    // before it comes back.
    abreEnvio(EmpresaSelecionada());
}

// Reads the rows by index and leaves the cursor where it is, so collecting the marks does not set
// off the scroll handler.
std::vector<TBookmark> FechamentoFreteVendasLogic::marcadas() const {
    std::vector<TBookmark> linhas;
    if (!TemLinhas()) return linhas;
    const int marca = Q_Romaneio.FieldByName(u"SELECIONADO"_s).Index();
    for (int row = 0; row < Q_Romaneio.RecordCount(); ++row)
        if (Q_Romaneio.RowValue(row, marca).toInt() == 1) linhas.push_back(Q_Romaneio.RowBookmark(row));
    return linhas;
}

void FechamentoFreteVendasLogic::remarca(const std::vector<TBookmark>& linhas) {
    if (!Q_Romaneio.Active()) return;
    CaminhadaNasLinhas caminhada(Q_Romaneio);
    for (TBookmark linha : linhas) {
        if (!Q_Romaneio.BookmarkValid(linha)) continue;
        Q_Romaneio.GotoBookmark(linha);
        Q_Romaneio.Edit();
        Q_Romaneio.FieldByName(u"SELECIONADO"_s).SetAsInteger(1);
        Q_Romaneio.Post();
    }
}

void FechamentoFreteVendasLogic::ExcluiViagem(forms::RecordEditorLogic& editor) {
    // Position and marks are taken before the delete, because a refused one loses them. The error
    // is rethrown after they are restored, so the caller still learns of the refusal.
    const TBookmark viagem = Q_Romaneio.GetBookmark();
    const std::vector<TBookmark> marcas = marcadas();
    try {
        editor.ExcluiRegistro(Q_Romaneio, true, 0);
    } catch (...) {
        // Undoing the refused delete put every row back as read, marks included.
        remarca(marcas);
        if (Q_Romaneio.Active() && Q_Romaneio.BookmarkValid(viagem)) Q_Romaneio.GotoBookmark(viagem);
        throw;
    }
}

// The query has a single modify statement for both kinds of row, and it stays until switched
// again. A trip saved with the romaneio text, or the reverse, would run the wrong update, so the
// switch has to come before the save.
void FechamentoFreteVendasLogic::UsaAtualizacaoViagem() { UpdateSQL_Romaneio.ModifySQL().SetText(sql::kAtualizaViagem); }

void FechamentoFreteVendasLogic::UsaAtualizacaoRomaneio() { UpdateSQL_Romaneio.ModifySQL().SetText(atualizacaoRomaneio_); }

bool FechamentoFreteVendasLogic::VerificaHabilitaDataRetorno(double romaneio) const {
    TQuery query;
    prepara(query, sql::kNotaSaidaDoRomaneio);
    query.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(romaneio);
    query.Open();
    return !query.IsEmpty();
}

void FechamentoFreteVendasLogic::Q_RomaneioAfterInsert() {
    // A row inserted through the list is always a trip.
    Q_Romaneio.FieldByName(u"ID_VIAGEM_TRANSPORTADORA"_s)
        .SetAsFloat(ProximoSequencial(u"ZELDU_VEN.SQ_VIAGEM_TRANSPORTADORA"_s));
    Q_Romaneio.FieldByName(u"CODIGO_EMPRESA"_s).SetValue(EmpresaSelecionada());
}

void FechamentoFreteVendasLogic::Q_RomaneioBeforePost() {
    // A mark posted from the grid or by the marking buttons is no save of the row: the checks belong
    // to the closing windows' saves, and would otherwise stop the marking at a row they refuse.
    if (soMarcaAlterada()) return;
    verificaCategoria();
    verificaVeiculo();
}

// A row in insert returns false, so a new trip gets the full checks. An edit in which no persisted
// field was modified returns true, even if the mark did not change either.
bool FechamentoFreteVendasLogic::soMarcaAlterada() const {
    if (Q_Romaneio.State() != TDataSetState::dsEdit) return false;
    for (const TField* field : Q_Romaneio.Fields())
        if (!field->NotPersisted() && field->Modified()) return false;
    return true;
}

// No category is accepted. Otherwise the code must exist for the row's company, and the first
// column of kCategoriaViagem becomes ID_CATEGORIA_VIAGEM, so that column has to stay first. Abort
// in the post handler stops the post.
void FechamentoFreteVendasLogic::verificaCategoria() {
    const TField& categoria = Q_Romaneio.FieldByName(u"COD_CATEGORIA"_s);
    if (categoria.IsNull()) return;
    TQuery query;
    prepara(query, sql::kCategoriaViagem);
    query.ParamByName(u"codigo"_s).SetValue(categoria.Value());
    query.ParamByName(u"empresa"_s).SetValue(Q_Romaneio.FieldByName(u"CODIGO_EMPRESA"_s).Value());
    query.Open();
    if (query.IsEmpty()) {
        Dialogs::instance().messageDlg(siLang_F_FechamentoFreteVendas.GetTextOrDefault(u"IDS_2"_s),
                                       MsgDlgType::Error, ui::mbOK);
        if (FocaCategoriaViagem) FocaCategoriaViagem();
        Abort();
    }
    Q_Romaneio.FieldByName(u"ID_CATEGORIA_VIAGEM"_s).SetValue(query.Fields().front()->Value());
}

void FechamentoFreteVendasLogic::verificaVeiculo() {
    const TField& veiculo = Q_Romaneio.FieldByName(u"CODIGO_VEICULO"_s);
    if (veiculo.IsNull()) return;
    TQuery query;
    prepara(query, sql::kVeiculo);
    query.ParamByName(u"codigo"_s).SetAsInteger(veiculo.AsInteger());
    query.Open();
    if (query.IsEmpty()) {
        Dialogs::instance().messageDlg(siLang_F_FechamentoFreteVendas.GetTextOrDefault(u"IDS_3"_s),
                                       MsgDlgType::Warning, ui::mbOK);
        Abort();
    }
    if (query.FieldByName(u"ATIVO_INATIVO"_s).AsString() != u"A"_s) {
        Dialogs::instance().messageDlg(siLang_F_FechamentoFreteVendas.GetTextOrDefault(u"IDS_4"_s),
                                       MsgDlgType::Information, ui::mbOK);
        // Cleared before Abort, since nothing after it runs. The vehicle code stays in the row, so
        // posting again meets the same refusal until the code is changed or emptied.
        Q_Romaneio.FieldByName(u"PLACA_VEICULO"_s).Clear();
        Q_Romaneio.FieldByName(u"VEICULO_DESCRICAO"_s).Clear();
        Abort();
    }
}

}  // namespace zeldu::freight
