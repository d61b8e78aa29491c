/*
 * Sends each chosen carrier its freight closing as a PDF attached to an e-mail. Enviar drives the
 * work: it checks the sender, the marked carriers and the message template, asks for confirmation,
 * and then enviaTransportadoras produces and sends one file per carrier. The steps share their
 * data through open queries and clause lists stored under numeric keys, so a later step depends on
 * the rows the earlier ones left open. A refusal shows its message and throws EAbort, which ends
 * the action; a failure for one carrier returns false and lets the others go on.
 */
#include "freight/statements/FechamentoFreteEnviarEmailLogic.h"

#include <cerrno>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/U_ZELDU.h"
#include "common/U_ZELDU_Texto.h"
#include "freight/statements/FechamentoFreteEnviarEmailSql.h"
#include "freight/statements/PastasDoEnvio.h"
#include "platform/core/EAbort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionRouting.h"
#include "platform/core/SystemError.h"

namespace zeldu::freight {

using outbox::TAnexo;
using outbox::TEntidade;
using outbox::TListaObjetos;
using outbox::TNotificacoes;
using ui::Dialogs;
using ui::MsgDlgType;

namespace {

const QString kErroEnvio = QStringLiteral("ATENÇÃO: Erro ao enviar o Fechamento de Frete de Vendas.");

void prepara(TQuery& query, const char* nome, const char* sql) {
    query.SetName(QString::fromLatin1(nome));
    query.SetDatabaseName(QString(kDataBase));
    query.SQL().SetText(QString::fromUtf8(sql));
}

// Returns the button pressed, which only callers offering a choice look at.
int mensagem(const QString& texto, MsgDlgType tipo, ui::MsgDlgButtons botoes = ui::mbOK, const QString& titulo = {}) {
    return Dialogs::instance().messageDlg(texto, tipo, botoes, titulo);
}

// Shows the refusal and stops the action silently.
[[noreturn]] void recusa(const QString& texto) {
    // The message comes first because Abort is silent. Callers rely on this never returning and
    // have no return after it.
    mensagem(texto, MsgDlgType::Error);
    Abort();
}

QString aspas(const QString& texto) { return QStringLiteral("\"") + texto + QStringLiteral("\""); }

}  // namespace

FechamentoFreteEnviarEmailLogic::FechamentoFreteEnviarEmailLogic() {
    prepara(Qr_Remetente, "Qr_Remetente", sql::kRemetente);
    prepara(Qr_Transportadora, "Qr_Transportadora", sql::kTransportadora);
    // The mark and the e-mail typed in the grid are kept in the cached rows and flagged as not
    // persisted. An address reaches the database only through GravaEmailEntidade.
    Qr_Transportadora.SetCachedUpdates(true);
    for (const char* nome : {"SELECIONADO", "EMAIL"})
        Qr_Transportadora.PersistentField(QString::fromLatin1(nome)).SetNotPersisted(true);
    prepara(Qr_TransportadoraSelecionadas, "Qr_TransportadoraSelecionadas", sql::kTransportadoraSelecionadas);
    prepara(Qr_Entidade, "Qr_Entidade", sql::kEntidade);
    prepara(Qr_DadosEmail, "Qr_DadosEmail", sql::kDadosEmail);
    prepara(Qr_Dados_Empresa, "Qr_Dados_Empresa", sql::kDadosEmpresa);
    prepara(Qr_FechamentoFrete, "Qr_FechamentoFrete", sql::kFechamentoFrete);
    prepara(Qr_GravaEmailEntidade, "Qr_GravaEmailEntidade", sql::kGravaEmailEntidade);
    // The parameters these queries take whenever they open.
    Qr_Remetente.BeforeOpen = [](TDataSet& q) {
        static_cast<TQuery&>(q).ParamByName(QStringLiteral("id_processo_notificacao")).SetAsInteger(kProcessoFechamentoFrete);
        static_cast<TQuery&>(q).ParamByName(QStringLiteral("username")).SetAsString(UsuarioBanco().trimmed());
    };
    // The company code is read at each opening, not once here, so a later Open uses the value
    // current at that time.
    for (TQuery* q : {&Qr_DadosEmail, &Qr_Dados_Empresa})
        q->BeforeOpen = [this](TDataSet& d) {
            static_cast<TQuery&>(d).ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(V_CODIGO_EMPRESA);
        };
    // Holds the carriers chosen for a send with the address shown in the grid. The text sizes of
    // 100 match the cuts made in verificaTransportadorasMarcadas.
    RxMemoryEmailTransportadora.SetName(QStringLiteral("RxMemoryEmailTransportadora"));
    RxMemoryEmailTransportadora.AddFieldDef(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), TFieldType::ftFloat);
    RxMemoryEmailTransportadora.AddFieldDef(QStringLiteral("RAZAO_SOCIAL"), TFieldType::ftString, 100);
    RxMemoryEmailTransportadora.AddFieldDef(QStringLiteral("EMAIL"), TFieldType::ftString, 100);
}

FechamentoFreteEnviarEmailLogic::~FechamentoFreteEnviarEmailLogic() = default;

// ---- opening

void FechamentoFreteEnviarEmailLogic::AbreRemetentes() {
    // Enviar takes the sender from the row this query stands on, so the first row is the default
    // until the cursor moves.
    Qr_Remetente.Close();
    Qr_Remetente.Open();
    Qr_Remetente.First();
}

// The key selects which stored clause list limits the carriers; AbreConsultas passes the one for
// the marked carriers.
void FechamentoFreteEnviarEmailLogic::AbreTransportadoras(int chave) {
    Qr_Transportadora.Close();
    Qr_Transportadora.ParamByName(QStringLiteral("chave")).SetAsInteger(chave);
    Qr_Transportadora.Open();
}

void FechamentoFreteEnviarEmailLogic::AbreConsultas() {
    AbreRemetentes();
    AbreTransportadoras(kChaveTransportadorasMarcadas);
}

bool FechamentoFreteEnviarEmailLogic::TemTransportadoras() const {
    return Qr_Transportadora.Active() && !Qr_Transportadora.IsEmpty();
}

// ---- the grid

void FechamentoFreteEnviarEmailLogic::MarcaTransportadoras(int modo) {
    // Here modo is the value written: 0 clears and 1 marks, the reverse of
    // VinculoCteLogic::MarcaNotasCte. Only 2 inverts, so marks 1, 0 become 0, 1.
    if (!TemTransportadoras()) return;
    TQuery& q = Qr_Transportadora;
    // Settles an edit still pending in the grid before the walk moves off that row.
    q.CheckBrowseMode();
    const TBookmark atual = q.GetBookmark();
    q.DisableControls();
    try {
        for (q.First(); !q.Eof(); q.Next()) {
            TField& marca = q.FieldByName(QStringLiteral("SELECIONADO"));
            const int novo = modo == 2 ? (marca.AsString() == QStringLiteral("1") ? 0 : 1) : modo;
            q.Edit();
            marca.SetValue(Variant(novo));
            q.Post();
        }
        if (q.BookmarkValid(atual)) q.GotoBookmark(atual);
    } catch (...) {
        // Without this the grid would stay frozen after a failed edit. The error then goes on to
        // the caller.
        q.EnableControls();
        throw;
    }
    q.EnableControls();
}

void FechamentoFreteEnviarEmailLogic::EmailAlterado() {
    TQuery& q = Qr_Transportadora;
    // Posts first, so that the value read below is the one just typed.
    if (q.State() == TDataSetState::dsEdit || q.State() == TDataSetState::dsInsert) q.Post();
    const QString email = q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
    // Nothing is offered when the address was emptied or equals the old value. The new text is
    // trimmed before the comparison, so added outer spaces alone do not count as a change.
    if (email.isEmpty() || email == q.FieldByName(QStringLiteral("EMAIL")).OldValue().toString()) return;
    if (mensagem(QStringLiteral("Deseja autalizar o E-mail ") + aspas(email) + QStringLiteral(" no Cadastro de Entidade?"),
                 MsgDlgType::Information, ui::mbYes | ui::mbNo, QStringLiteral(".:: Confirmação ::.")) != ui::mrYes)
        return;
    // Validity is checked only after the user says yes. A refused address is not saved to the
    // entity, but the row was already posted and keeps the typed text.
    if (!EmailValido(email))
        recusa(QStringLiteral("Atenção! Este E-mail ") + aspas(email) + QStringLiteral(" é inválido."));
    GravaEmailEntidade(q.FieldByName(QStringLiteral("ID_ENTIDADE")).Value(), email);
}

// Does no check of its own: EmailAlterado validates the address before calling. The type is fixed
// to LO, so the caller chooses only the entity and the address.
void FechamentoFreteEnviarEmailLogic::GravaEmailEntidade(const Variant& idEntidade, const QString& email) {
    Qr_GravaEmailEntidade.ParamByName(QStringLiteral("id_entidade")).SetValue(idEntidade);
    Qr_GravaEmailEntidade.ParamByName(QStringLiteral("tipo_mail")).SetAsString(QStringLiteral("LO"));
    Qr_GravaEmailEntidade.ParamByName(QStringLiteral("email")).SetAsString(email);
    Qr_GravaEmailEntidade.ExecSQL();
}

// ---- the send

void FechamentoFreteEnviarEmailLogic::verificaTransportadorasMarcadas() {
    // The address table and the clause list start over on every attempt. Otherwise carriers chosen
    // in an earlier, refused or finished send would be included again.
    RxMemoryEmailTransportadora.Close();
    RxMemoryEmailTransportadora.Open();
    LimpaClausula(kChaveTransportadorasEscolhidas);
    int marcadas = 0;
    TQuery& q = Qr_Transportadora;
    q.CheckBrowseMode();
    // Reads a cell by row number, so the grid's cursor does not move during the check.
    const auto valor = [&](int row, const char* campo) {
        return q.RowValue(row, q.FieldByName(QString::fromLatin1(campo)).Index());
    };
    // On an empty list the loop body never runs, and the zero count leads to the refusal below.
    for (int row = 0; TemTransportadoras() && row < q.RecordCount(); ++row) {
        if (valor(row, "SELECIONADO").toString() != QStringLiteral("1")) continue;
        const QString email = valor(row, "EMAIL").toString();
        // One marked carrier without an address stops the whole send, even when the entity has
        // registered addresses that EmailsEntidade would find later.
        if (email.trimmed().isEmpty())
            recusa(QStringLiteral("Atenção! A Transportadora ") + valor(row, "RAZAO_SOCIAL").toString() +
                   QStringLiteral(" não possuí E-mail informado."));
        InsereClausula(kChaveTransportadorasEscolhidas, valor(row, "SEQUENCIAL_TRANSPORTADORA"));
        RxMemoryEmailTransportadora.Append();
        RxMemoryEmailTransportadora.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
            .SetValue(valor(row, "SEQUENCIAL_TRANSPORTADORA"));
        RxMemoryEmailTransportadora.FieldByName(QStringLiteral("RAZAO_SOCIAL"))
            .SetAsString(valor(row, "RAZAO_SOCIAL").toString().left(100));
        RxMemoryEmailTransportadora.FieldByName(QStringLiteral("EMAIL")).SetAsString(email.left(100));
        RxMemoryEmailTransportadora.Post();
        ++marcadas;
    }
    if (marcadas == 0)
        recusa(QStringLiteral("Atenção! É necessário informar a(s) Transportadora(s) que deseja enviar o "
                              "Fechamento de Frete de Vendas."));
    // Opened only after the loop, because the query finds its carriers through the keys inserted
    // there. It stays open and is the list enviaTransportadoras walks.
    Qr_TransportadoraSelecionadas.Close();
    Qr_TransportadoraSelecionadas.ParamByName(QStringLiteral("chave")).SetAsInteger(kChaveTransportadorasEscolhidas);
    Qr_TransportadoraSelecionadas.Open();
    // The send is refused only when no chosen carrier has a row. If three are marked and two come
    // back, it goes on with those two.
    if (Qr_TransportadoraSelecionadas.IsEmpty())
        recusa(QStringLiteral("Atenção! Não existe Fechamento de Frete de Vendas para a(s) Transportadora(s) "
                              "selecionada(s)."));
}

void FechamentoFreteEnviarEmailLogic::verificaModeloEmail() {
    // Leaves Qr_DadosEmail open, since EnviaFechamentoTransportadora takes the subject, the text
    // and the process from it.
    Qr_DadosEmail.Close();
    Qr_DadosEmail.Open();
    if (Qr_DadosEmail.IsEmpty()) {
        // With no template row, this query looks for the reason so that the message can name it:
        // first a company without the auto text, then a missing notification process. Each finding
        // ends the action.
        TQuery motivo(QStringLiteral("Qr_Motivo"));
        motivo.SetDatabaseName(QString(kDataBase));
        motivo.SQL().SetText(QString::fromUtf8(sql::kAutoTextoDaEmpresa));
        motivo.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(V_CODIGO_EMPRESA);
        motivo.Open();
        // If the company query itself returns no row, nothing is said here and the second question
        // is asked.
        if (!motivo.IsEmpty() && motivo.FieldByName(QStringLiteral("ID_AUTO_TEXTO_LOGISTICA")).IsNull())
            recusa(QStringLiteral("ATENÇÃO! Não foi informado o Auto Texto! Por favor, verifique os Parâmetros "
                                  "Comerciais, abas Frete / Fechamento Frete de Venda!."));
        motivo.Close();
        motivo.SQL().SetText(QString::fromUtf8(sql::kProcessoDoAutoTexto));
        motivo.ParamByName(QStringLiteral("id_processo_notificacao")).SetAsInteger(kProcessoFechamentoFrete);
        motivo.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(V_CODIGO_EMPRESA);
        motivo.Open();
        if (motivo.IsEmpty())
            recusa(QStringLiteral("ATENÇÃO! Não foi encontrado o cadastro de Processo de Notificação. Por favor "
                                  "verifique."));
        // Reached when neither cause was found. This message only warns and returns, so the Abort
        // after it is what stops the send.
        mensagem(QStringLiteral("ATENÇÃO: Não foi possível enviar o arquivo de Fechamento de Frete por E-mail porque "
                                "o Auto Texto não foi configurado! Por favor, verifique os Parâmetros Comerciais, "
                                "abas Frete / Fechamento Frete de Venda."),
                 MsgDlgType::Warning);
        Abort();
    }
    // A template row alone is not enough: an id of zero or below is refused too.
    if (Qr_DadosEmail.FieldByName(QStringLiteral("ID_AUTO_TEXTO_LOGISTICA")).AsFloat() <= 0)
        recusa(QStringLiteral("ATENÇÃO! Não foi informado Auto Texto Auto Texto! Por favor, verifique os Parâmetros "
                              "Comerciais, abas Frete / Fechamento Frete de Venda."));
}

// All checks come before the question, so the user confirms only a send that has a sender,
// carriers and a template. Until a yes, no file is written and no e-mail goes out.
void FechamentoFreteEnviarEmailLogic::Enviar() {
    remetente_ = Qr_Remetente.Active() && !Qr_Remetente.IsEmpty()
                     ? Qr_Remetente.FieldByName(QStringLiteral("REMETENTE_DEFAULT")).AsString()
                     : QString();
    if (remetente_.trimmed().isEmpty())
        recusa(QStringLiteral("ATENÇÃO! Não foi possível gerar E-mail porque o Remetente não foi configurado!\r"
                              " Por favor, verifique a configuração do Processo de Notificação ou aba E-mail do "
                              "Cadastro de Entidade do usuário conectado!"));
    verificaTransportadorasMarcadas();
    verificaModeloEmail();
    // Cleared before the question, so the list of generated names is empty even when the answer is
    // no.
    LimpaClausula(kChaveArquivosGerados);
    // Re-read for this send; enviaTransportadoras takes the company name, address and phone tags
    // from it.
    Qr_Dados_Empresa.Close();
    Qr_Dados_Empresa.Open();
    if (mensagem(QStringLiteral("Deseja Enviar o Fechamento de Frete de Vendas para a(s) Transportadora(s) "
                                "Selecionada(s)?"),
                 MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;

    // The statements live only inside this folder and only for this send; what a killed send left
    // behind goes first.
    RemovePastasDeEnviosEncerrados(QDir::tempPath());
    const std::unique_ptr<QTemporaryDir> pasta = CriaPastaDoEnvio(QDir::tempPath());
    if (!pasta->isValid())
        recusa(
            QStringLiteral("ATENÇÃO: Não foi possível criar a pasta temporária dos arquivos de Fechamento de "
                           "Frete: ") +
            systemErrorText(errno));
    // The statements this send wrote go once the send has reported, whatever its outcome.
    struct ApagaGerados {
        // Declared after pasta and so destroyed before it: the files are removed while their
        // folder object still exists. The destructor also runs when the send throws.
        QStringList arquivos;
        ~ApagaGerados() {
            for (const QString& arquivo : arquivos) QFile::remove(arquivo);
        }
    } gerados;
    try {
        enviaTransportadoras(pasta->path(), gerados.arquivos);
    } catch (const EAbort&) {
        // A refusal has already shown its own message, so it must pass before the general handler
        // below, which would open a second window.
        throw;
    } catch (const std::exception&) {
        // The send's own message is the one window the clerk sees; the cause (the database's own
        // text, when the database refused) is in its details, for the department it sends them to.
        Dialogs::instance().detailedMessageDlg(
            QStringLiteral("ATENÇÃO: Não foi possível anexar o arquivo no E-mail da Transportadora, desta forma "
                           "o E-mail não será enviado. Por favor, informe o setor responsável."),
            ui::exceptionTechnicalText(std::current_exception()), MsgDlgType::Error, ui::mbOK);
    }
}

// Each path is added to gerados before its PDF is written, so the caller also removes a file left
// half done by an error. An exception ends the walk, while a false result from one carrier does
// not.
void FechamentoFreteEnviarEmailLogic::enviaTransportadoras(const QString& pasta, QStringList& gerados) {
    int enviadas = 0;
    bool todasCertas = true;
    TQuery& t = Qr_TransportadoraSelecionadas;
    for (t.First(); !t.Eof(); t.Next()) {
        const Variant codigo = t.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value();
        // The query is opened again for each carrier, limited to the romaneios stored under the
        // marked key. The tags of the e-mail are later read from this same open query.
        Qr_FechamentoFrete.Close();
        Qr_FechamentoFrete.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(V_CODIGO_EMPRESA);
        Qr_FechamentoFrete.ParamByName(QStringLiteral("TRANSPORTADORA")).SetValue(codigo);
        Qr_FechamentoFrete.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(kChaveRomaneiosMarcados);
        Qr_FechamentoFrete.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsInteger(0);
        Qr_FechamentoFrete.Open();
        // A carrier without rows gets no file and no e-mail, and counts neither as sent nor as
        // failed.
        if (!Qr_FechamentoFrete.IsEmpty()) {
            // The carrier code makes the name unique within the folder: code 57 gives
            // FECHAMENTO_FRETE_57.PDF.
            const QString nome = QStringLiteral("FECHAMENTO_FRETE_") + outbox::codigoInteiro(codigo) + QStringLiteral(".PDF");
            const QString arquivo = QDir(pasta).filePath(nome);
            InsereClausula(kChaveArquivosGerados, Variant(nome));
            gerados << arquivo;
            ppReportFechamentoFrete.imprimePdf(arquivo);
            // Optional hook; it runs after the PDF is printed and before the e-mail is built.
            if (AoGerarPdf) AoGerarPdf(arquivo);
            TEntidade entidade;
            entidade.idEntidade = t.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
            entidade.adicionarTag(Variant("<LISTA_ANEXO>"), Variant(nome));
            for (const char* campo : {"RAZAO_SOCIAL_EMPRESA", "ENDERECO_EMPRESA", "FONE_EMPRESA"})
                entidade.adicionarTag(Variant(QStringLiteral("<") + QString::fromLatin1(campo) + QStringLiteral(">")),
                                      Qr_Dados_Empresa.FieldByName(QString::fromLatin1(campo)).Value());
            // The call must stay on the left of the &&. With the flag first, one failure would
            // skip the remaining sends; as written, results true, false, true still make three
            // calls and end as false.
            todasCertas = EnviaFechamentoTransportadora(entidade, arquivo) && todasCertas;
            ++enviadas;
        }
    }
    // enviadas counts attempts, not successes. The error text therefore appears when no carrier
    // had rows and also when one of several failed, although the others may have gone out.
    if (enviadas > 0 && todasCertas)
        mensagem(QStringLiteral("E-mail(s) enviado(s) com sucesso!"), MsgDlgType::Information);
    else
        mensagem(kErroEnvio, MsgDlgType::Error);
}

// Returns the registered addresses of the entity in one string: two rows A and B give "A;B", and
// no rows give an empty string. ValidaEmailsNotificacoes splits on the same separator.
QString FechamentoFreteEnviarEmailLogic::EmailsEntidade(const Variant& idEntidade) {
    Qr_Entidade.Close();
    Qr_Entidade.ParamByName(QStringLiteral("id_entidade")).SetValue(idEntidade);
    Qr_Entidade.Open();
    QStringList enderecos;
    for (int row = 0; row < Qr_Entidade.RecordCount(); ++row)
        enderecos << Qr_Entidade.RowValue(row, Qr_Entidade.FieldByName(QStringLiteral("EMAIL")).Index()).toString();
    Qr_Entidade.Close();
    return enderecos.join(u';');
}

// Relies on the current row of Qr_TransportadoraSelecionadas and on Qr_FechamentoFrete being open
// for that same carrier. False means the message was not sent, or was sent without its attachment.
bool FechamentoFreteEnviarEmailLogic::EnviaFechamentoTransportadora(const TEntidade& entidade, const QString& arquivo) {
    const TQuery& t = Qr_TransportadoraSelecionadas;
    const Variant codigo = t.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value();
    QString destinatarios = EmailsEntidade(entidade.idEntidade);
    // The registered addresses come first. The one copied from the grid is used only when the
    // entity has none, so an address typed there without being saved does not replace a registered
    // one.
    if (destinatarios.trimmed().isEmpty()) {
        if (RxMemoryEmailTransportadora.Locate(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), codigo))
            destinatarios = RxMemoryEmailTransportadora.FieldByName(QStringLiteral("EMAIL")).AsString();
        if (destinatarios.trimmed().isEmpty()) {
            mensagem(QStringLiteral("ATENÇÃO: É necessário informar o E-mail do destinatário para enviar o Fechamento "
                                    "de Frete de Vendas."),
                     MsgDlgType::Error);
            return false;
        }
    }
    QString assunto = Qr_DadosEmail.FieldByName(QStringLiteral("ASSUNTO")).AsString();
    QString texto = Qr_DadosEmail.FieldByName(QStringLiteral("MENSAGEM")).AsString();
    const std::pair<const char*, const char*> tags[] = {{"<DATA_OCORRENCIA>", "DATA_ROMANEIO"},
                                                        {"<RAZAO_SOCIAL_TRANSPORTADORA>", "RAZAO_SOCIAL_TRANSPORTADORA"},
                                                        {"<PLACA_VEICULO>", "PLACA_VEICULO"},
                                                        {"<NUMERO_DOCUMENTO>", "SEQUENCIAL_ROMANEIO"}};
    // Each tag is replaced in both the subject and the text. The values come from the row where
    // Qr_FechamentoFrete stands, so a carrier with several romaneios gets the date, plate and
    // number of that single row.
    for (const auto& [tag, campo] : tags) {
        const QString valor = Qr_FechamentoFrete.FieldByName(QString::fromLatin1(campo)).AsString();
        assunto = SubstituiTexto(assunto, QString::fromLatin1(tag), valor);
        texto = SubstituiTexto(texto, QString::fromLatin1(tag), valor);
    }

    bool resultado = true;
    auto notificacao = std::make_unique<TNotificacoes>();
    notificacao->chave = codigo;
    notificacao->tabela = Variant("ZELDU_VEN.TRANSPORTADORA");
    notificacao->remetente = Variant(remetente_);
    notificacao->destinatario = Variant(destinatarios);
    notificacao->assunto = Variant(assunto);
    notificacao->mensagem = Variant(texto);
    notificacao->nome = Qr_DadosEmail.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).Value();
    notificacao->codigoEmpresa = Qr_DadosEmail.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    notificacao->idProcesso = Qr_DadosEmail.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).Value();
    notificacao->Entidade = std::make_unique<TEntidade>(entidade);
    if (!arquivo.isEmpty()) {
        auto anexo = std::make_unique<TAnexo>();
        anexo->caminhoArquivo = Variant(arquivo);
        anexo->nomeArquivo = Variant(QFileInfo(arquivo).fileName());
        anexo->tamanhoArquivo = Variant(outbox::getTamanhoArquivoFormatado(arquivo));
        // A file exactly at the limit is still attached.
        if (outbox::TamanhoArquivoBytes(arquivo) <= kTamanhoMaximoAnexo) {
            // Copied out first because the same call moves anexo away, and the order in which
            // arguments are evaluated is not fixed.
            const QString nome = anexo->nomeArquivo.toString();
            notificacao->ListaAnexos.AddObject(nome, std::move(anexo));
        } else {
            mensagem(QStringLiteral("ATENÇÃO: O Arquivo anexado deverá ter no máximo 34 Kb. O Arquivo da "
                                    "Transportadora ") +
                         codigo.toString() + QStringLiteral("-") +
                         t.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString() +
                         QStringLiteral(" não será anexado."),
                     MsgDlgType::Warning);
            // The e-mail still goes out, only without the file. The false result makes the final
            // message of the whole send an error.
            resultado = false;
        }
    }
    // The notifier takes a list, so this single message is wrapped in one. The list now owns it,
    // and notificacao must not be used below.
    TListaObjetos<TNotificacoes> lista;
    lista.AddObject(codigo.toString(), std::move(notificacao));
    // The validation has already told the user which address is wrong, so no further message is
    // shown here.
    if (!ValidaEmailsNotificacoes(lista)) return false;
    if (!Notify.notificar(lista)) {
        mensagem(kErroEnvio, MsgDlgType::Error);
        return false;
    }
    return resultado;
}

// Stops at the first invalid address, so one bad entry holds back the message for all its
// recipients. Only the outer spaces of the whole string are trimmed: "A; B" is checked as "A" and
// " B".
bool FechamentoFreteEnviarEmailLogic::ValidaEmailsNotificacoes(const TListaObjetos<TNotificacoes>& lista) {
    for (int i = 0; i < lista.Count(); ++i)
        for (const QString& endereco : lista.Objects(i)->destinatario.toString().trimmed().split(u';'))
            if (!EmailValido(endereco)) {
                mensagem(QStringLiteral("Atenção! O E-mail ") + aspas(endereco) +
                             QStringLiteral(" para o envio do Fechamento de Frete de Vendas é inválido."),
                         MsgDlgType::Warning);
                return false;
            }
    return true;
}

}  // namespace zeldu::freight
