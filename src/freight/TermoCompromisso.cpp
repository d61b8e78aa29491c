/*
 * Keeps one attached file per romaneio. The name travels through the editor's row and its normal
 * save, while the bytes go straight to the database through separate statements keyed by
 * SEQUENCIAL_ROMANEIO. Attaching and removing therefore save the row first and touch the blob
 * afterwards. Opening reads the blob back into a temporary folder that lives until Limpa or the
 * destructor.
 */
#include "freight/TermoCompromisso.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/U_ZELDU.h"
#include "common/forms/RecordEditorLogic.h"
#include "freight/FechamentoFreteRomaneioSql.h"
#include "platform/core/EAbort.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

namespace {

// Never returns: Abort throws, so callers need no return after it.
[[noreturn]] void erro(const QString& texto) {
    ui::Dialogs::instance().messageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
    Abort();
}

bool editando(const TQuery& q) {
    return q.State() == TDataSetState::dsEdit || q.State() == TDataSetState::dsInsert;
}

}  // namespace

// Backslashes become slashes first, so both path styles are cut alike: "C:\docs\termo.pdf" gives
// "termo.pdf". A name of ".." ends up empty and becomes "termo".
QString NomeSeguroArquivo(const QString& nome) {
    QString base = nome;
    base.replace(u'\\', u'/');
    base = base.section(u'/', -1);
    base.replace(u".."_s, QString());
    base = base.trimmed();
    return base.isEmpty() ? u"termo"_s : base;
}

TermoCompromissoLogic::TermoCompromissoLogic(forms::RecordEditorLogic& editor) : editor_(editor) {}
// Defined here because the header only forward-declares QTemporaryDir, which unique_ptr needs
// complete to delete.
TermoCompromissoLogic::~TermoCompromissoLogic() = default;

TQuery& TermoCompromissoLogic::romaneio() const {
    if (!editor_.MainTable) throw EZeldu(u"A janela do romaneio não recebeu a lista de fechamento."_s);
    return *editor_.MainTable;
}

QString TermoCompromissoLogic::Rotulo() const {
    const QString nome = romaneio().FieldByName(u"NOME_ARQUIVO_TERMO_COMPROMISSO"_s).AsString();
    return nome.trimmed().isEmpty() ? QString(kSemArquivo) : QFileInfo(nome).fileName();
}

// Puts the row back into edit after saving, so the window can go on changing it; Remove does
// nothing outside that state.
void TermoCompromissoLogic::grava() {
    TQuery& q = romaneio();
    if (!editando(q)) q.Edit();
    editor_.Grava();
    q.Edit();
}

void TermoCompromissoLogic::executa(const QString& sql, const Variant& blob) {
    TQuery q;
    q.SetDatabaseName(QString(kDataBase));
    q.SQL().SetText(sql);
    // The blob parameter is set only when there are bytes to store; removal passes null and skips
    // it.
    if (!blob.isNull()) q.ParamByName(u"ARQUIVO_TERMO_COMPROMISSO"_s).SetAsBlob(blob.toBytes());
    q.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(romaneio().FieldByName(u"SEQUENCIAL_ROMANEIO"_s).Value());
    q.ExecSQL();
}

void TermoCompromissoLogic::Anexa(const QString& caminho) {
    if (caminho.trimmed().isEmpty()) return;
    QFile arquivo(caminho);
    if (!QFileInfo(caminho).isFile() || !arquivo.open(QIODevice::ReadOnly)) erro(u"O arquivo não foi encontrado!"_s);
    // The bytes are read before the row changes, so a file that cannot be read stores nothing.
    const QByteArray conteudo = arquivo.readAll();
    TQuery& q = romaneio();
    if (!editando(q)) q.Edit();
    q.FieldByName(u"NOME_ARQUIVO_TERMO_COMPROMISSO"_s).SetAsString(QFileInfo(caminho).fileName());
    grava();
    if (q.FieldByName(u"NOME_ARQUIVO_TERMO_COMPROMISSO"_s).IsNull()) return;
    grava();
    executa(sql::kGravaTermo, Variant::fromBytes(conteudo));
}

void TermoCompromissoLogic::Remove() {
    TQuery& q = romaneio();
    if (!editando(q) || Rotulo() == kSemArquivo) return;
    q.FieldByName(u"NOME_ARQUIVO_TERMO_COMPROMISSO"_s).Clear();
    grava();
    executa(sql::kRemoveTermo, Variant::null());
}

QString TermoCompromissoLogic::Abre() {
    TQuery q;
    q.SetDatabaseName(QString(kDataBase));
    q.SQL().SetText(sql::kLeTermo);
    q.ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetValue(romaneio().FieldByName(u"SEQUENCIAL_ROMANEIO"_s).Value());
    q.Open();
    if (q.IsEmpty()) return QString();
    // The folder is created on first use and then reused, so reopening a file of the same name
    // overwrites the earlier copy.
    if (!pasta_ || !pasta_->isValid()) pasta_ = std::make_unique<QTemporaryDir>();
    if (!pasta_->isValid()) erro(u"Não foi possível criar a pasta temporária do arquivo."_s);
    const QString caminho = pasta_->filePath(
        NomeSeguroArquivo(romaneio().FieldByName(u"NOME_ARQUIVO_TERMO_COMPROMISSO"_s).AsString()));
    QFile arquivo(caminho);
    // Writes are buffered, so a full disk may show only at the flush.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        arquivo.write(q.Fields().front()->AsBytes()) < 0 || !arquivo.flush())
        erro(u"Não foi possível gravar o arquivo \"%1\"."_s.arg(caminho));
    // Closed before the launch, so the other program does not meet a file still held open here.
    arquivo.close();
    if (!ui::Dialogs::instance().shellOpen(caminho))
        erro(u"Não foi possível abrir o arquivo \"%1\"."_s.arg(caminho));
    return caminho;
}

// Destroying the QTemporaryDir deletes the folder; a later Abre creates another.
void TermoCompromissoLogic::Limpa() { pasta_.reset(); }

}  // namespace zeldu::freight
