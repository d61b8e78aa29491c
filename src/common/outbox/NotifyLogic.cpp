/*
 * Builds e-mail messages for a notification process and writes them, with their files, into the
 * outbox tables. Window state flows one way: gerenciarNotificacoes sets the process and fills the
 * recipient rows, alimentarListaNotificacoes turns the marked rows into messages,
 * validarListaDeEmail checks them and enviarNotificacoes registers the addresses, writes the
 * messages and clears the marks of those written. The process number must be set first, because
 * the e-mail types, the pickers and the templates depend on it. notificar works on a list of the
 * caller's instead and reads none of that window state.
 */
#include "common/outbox/NotifyLogic.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <exception>

#include "common/U_ZELDU.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::outbox {

using ui::Dialogs;
using ui::MsgDlgType;

namespace {

// An attachment row the database refused; the message goes back with it.
class EAnexo : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

QString textoDoErro(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Each piece goes in as its own line of the statement, so the pieces need no blank at their ends
// to keep the words apart.
void prepara(TQuery& query, const QString& nome, std::initializer_list<const char*> linhas) {
    query.SetName(nome);
    query.SetDatabaseName(QString(kDataBase));
    for (const char* linha : linhas) query.SQL().Add(QString::fromUtf8(linha));
}

// An unset value is bound as NULL and not as 0, so that a message without a process or company
// does not point to a record numbered 0.
void bindNumero(TQuery& query, const char* nome, const Variant& valor) {
    TParam& param = query.ParamByName(QString::fromLatin1(nome));
    if (valor.isClear())
        param.Clear();
    else
        param.SetAsFloat(valor.toDouble());
}

}  // namespace

// Goes through a double and rounds halves away from zero: 12.5 gives "13", 12.4 gives "12". The
// result has digits and at most a minus sign, so it can stand in a statement without quotes.
QString codigoInteiro(const Variant& codigo) {
    return QString::number(qint64(std::llround(codigo.toDouble())));
}

NotifyLogic::NotifyLogic() {
    // The condition 1 = 2 makes the query return its columns and no rows;
    // alimentarGridDestinatario appends the rows afterwards.
    prepara(
        qryDestinatario, QStringLiteral("qryDestinatario"),
        {"SELECT 0 SELECIONADO,", "       ID_ENTIDADE,", "       CODIGO_ENTIDADE CODIGO_CLIENTE,",
         "       nome RAZAO_SOCIAL,", "       e_mail EMAIL", "  FROM zeldu_ven.entidade", " WHERE 1 = 2"});
    // With cached updates a Post stays in memory. Without them, each appended recipient and each
    // changed mark would be sent to the database.
    qryDestinatario.SetCachedUpdates(true);
    for (const char* campo : {"SELECIONADO", "ID_ENTIDADE", "CODIGO_CLIENTE", "RAZAO_SOCIAL", "EMAIL"})
        qryDestinatario.PersistentField(QString::fromLatin1(campo)).SetNotPersisted(true);
    // ORDEM puts the process's default sender ahead of the addresses of the employee whose user
    // name is bound in USUARIO.
    prepara(qryRemetente, QStringLiteral("qryRemetente"),
            {"SELECT 1 ORDEM, REMETENTE_DEFAULT", "  FROM ZELDU.PROCESSO_NOTIFICACAO",
             " WHERE ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO", "UNION",
             "SELECT 2 ORDEM, EM.EMAIL REMETENTE_DEFAULT",
             "  FROM ZELDU_VEN.ENTIDADE_EMAIL EM, ZELDU_RH.FUNCIONARIO F",
             " WHERE EM.ID_ENTIDADE = F.ID_ENTIDADE", "   AND TRIM(F.USERNAME) = TRIM(:USUARIO)",
             "ORDER BY ORDEM"});
    // The outer join returns one row even for an entity without addresses, so its code and name
    // can still be shown. That row's type reads 'PE' through the nvl.
    prepara(qryEntidade, QStringLiteral("qryEntidade"),
            {"select e.codigo_entidade,", "       e.nome,", "       em.email,",
             "       nvl(em.tipo_mail,'PE') tipo_mail", "  from zeldu_ven.entidade e,",
             "       zeldu_ven.entidade_email em", " where em.id_entidade(+) = e.id_entidade",
             "   and e.id_entidade = :id_entidade"});
    // The message row; it is committed together with its attachment rows (see notificar).
    prepara(qryInserirNotificacoes, QStringLiteral("qryInserirNotificacoes"),
            {"INSERT INTO ZELDU.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,",
             "                               USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO,",
             "                               MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)",
             "     VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, SYSDATE,",
             "             TRIM(USER), :TIPO, :REMETENTE, :DESTINATARIO, :ASSUNTO,",
             "             :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA)"});
    // The attachment's own id comes from the sequence inside the statement, as nothing else refers
    // to it. The message's id is bound, because the message row and its attachment rows must share
    // it.
    prepara(
        qryInserirAnexoNotificacao, QStringLiteral("qryInserirAnexoNotificacao"),
        {"INSERT INTO ZELDU.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)",
         "     VALUES (ZELDU.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)"});
    // The type is part of the match: an address registered only as 'CP' counts as absent when
    // looked up as 'FI'.
    prepara(qryLocalizaEmailEntidade, QStringLiteral("qryLocalizaEmailEntidade"),
            {"SELECT 1", "  FROM ZELDU_VEN.ENTIDADE_EMAIL", " WHERE ID_ENTIDADE = :ID_ENTIDADE",
             "   AND TIPO_MAIL = :TIPO_EMAIL", "   AND LOWER(EMAIL) = LOWER(:EMAIL)"});
    // The block commits by itself, so an address stays registered even if the messages fail later.
    // Since a COMMIT ends whatever the session has pending, this must not run between a message
    // row and its attachment rows.
    prepara(
        qryInserirEmailEntidade, QStringLiteral("qryInserirEmailEntidade"),
        {"BEGIN", "  INSERT INTO ZELDU_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)",
         "       VALUES (ZELDU_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ID_ENTIDADE, :TIPO_MAIL, :EMAIL);",
         "  COMMIT;", "END;"});
}

NotifyLogic::~NotifyLogic() = default;

// ---- the outbox writer

void NotifyLogic::gravaMensagem(TNotificacoes& mensagem) {
    // Whoever built the message, the sender gets no blank entries and no address with a control
    // character inside, which would split its mail headers or read as another address.
    const QString destinatarios = DestinatariosParaGravar(mensagem.destinatario.toString());
    // Taken once for the message row and all its attachment rows. A recipient list refused above
    // uses up no number; a failure further down leaves this one unused.
    const double id = ProximoSequencial(QStringLiteral("ZELDU.SQ_NOTIFICACAO"));

    // Pointers into the message's own list, which must not change until the attachment rows are
    // written.
    std::vector<const TAnexo*> anexos;
    const Variant entidade = mensagem.Entidade ? mensagem.Entidade->idEntidade : Variant();
    for (int i = 0; i < mensagem.ListaAnexos.Count(); ++i) {
        const TAnexo* anexo = mensagem.ListaAnexos.Objects(i);
        const bool deTodos = anexo->idEntidade.isClear() || anexo->idEntidade.toDouble() == 0;
        // An attachment for entity 7 goes only with a message whose entity is 7. A message whose
        // entity id is unset takes just the attachments meant for everyone.
        if (deTodos || (!entidade.isClear() && anexo->idEntidade.toDouble() == entidade.toDouble()))
            anexos.push_back(anexo);
    }
    QStringList nomes;
    for (const TAnexo* anexo : anexos) nomes << anexo->nomeArquivo.toString();
    // Stands in for the tags when the message has no entity, so the substitutions below need no
    // special case.
    TListaObjetos<TTag> vazia;
    TListaObjetos<TTag>& tags = mensagem.Entidade ? mensagem.Entidade->ListaTags : vazia;
    // The value is written into the message's own tag, and must be there before the subject and
    // body are substituted below. Files "a.pdf" and "b.pdf" give "a.pdf; b.pdf"; with no file the
    // placeholder is replaced by nothing.
    const int listaAnexo = tags.IndexOf(QStringLiteral("<LISTA_ANEXO>"));
    if (listaAnexo >= 0) tags.Objects(listaAnexo)->valor = Variant(nomes.join(QStringLiteral("; ")));

    qryInserirNotificacoes.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
    bindNumero(qryInserirNotificacoes, "ID_PROCESSO_NOTIFICACAO", mensagem.idProcesso);
    qryInserirNotificacoes.ParamByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("E"));
    // The sender is cleaned and not refused, unlike the recipients, where a control character
    // inside an address raises an exception.
    qryInserirNotificacoes.ParamByName(QStringLiteral("REMETENTE"))
        .SetAsString(LimpaEnderecoEmail(mensagem.remetente.toString()));
    qryInserirNotificacoes.ParamByName(QStringLiteral("DESTINATARIO")).SetAsString(destinatarios);
    qryInserirNotificacoes.ParamByName(QStringLiteral("TABELA")).SetAsString(mensagem.tabela.toString());
    qryInserirNotificacoes.ParamByName(QStringLiteral("CHAVE")).SetAsString(mensagem.chave.toString());
    bindNumero(qryInserirNotificacoes, "CODIGO_EMPRESA", mensagem.codigoEmpresa);
    qryInserirNotificacoes.ParamByName(QStringLiteral("MENSAGEM"))
        .SetAsString(SubstituiVariavelMensagem(tags, mensagem.mensagem.toString()));
    qryInserirNotificacoes.ParamByName(QStringLiteral("ASSUNTO"))
        .SetAsString(SubstituiVariavelMensagem(tags, mensagem.assunto.toString()));

    // Every file is read before anything is written, so a missing file leaves nothing behind.
    std::vector<QByteArray> conteudos;
    for (const TAnexo* anexo : anexos) {
        // This parameter belongs to no query; it only serves to load the file into bytes. The
        // contents keep the order of `anexos`, so the same index finds both below, and all of them
        // are in memory at once.
        TParam leitura(QStringLiteral("ANEXO"));
        leitura.LoadFromFile(anexo->caminhoArquivo.toString());
        conteudos.push_back(leitura.Value().toBytes());
    }

    // Both insert queries use the same database name, so this transaction covers the message row
    // and its attachments. An exception below skips the Commit, and none of the rows stay.
    TransactionGuard transacao(qryInserirNotificacoes.Database());
    qryInserirNotificacoes.ExecSQL();
    for (size_t i = 0; i < anexos.size(); ++i) {
        try {
            qryInserirAnexoNotificacao.ParamByName(QStringLiteral("ANEXO")).SetAsBlob(conteudos[i]);
            qryInserirAnexoNotificacao.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(id);
            qryInserirAnexoNotificacao.ParamByName(QStringLiteral("NOME_ARQUIVO"))
                .SetAsString(anexos[i]->nomeArquivo.toString());
            qryInserirAnexoNotificacao.ExecSQL();
        } catch (const std::exception& e) {
            // Rethrown under its own type so that gravaNotificacoes can tell it from a failure of
            // the message row, report it as an attachment error and go on to the next message.
            throw EAnexo(e.what());
        }
    }
    transacao.Commit();
}

// An earlier failure shows only in its dialog: with three messages of which the first fails and
// the last is written, the result is true. enviarNotificacoes asks for all of them instead.
bool NotifyLogic::notificar(TListaObjetos<TNotificacoes>& lista) {
    std::vector<bool> gravadas;
    gravaNotificacoes(lista, gravadas);
    return !gravadas.empty() && gravadas.back();
}

// Entry i of `gravadas` belongs to message i, so the vector must come in empty. When an exception
// leaves this method, the vector is shorter than the list and covers just the messages dealt with
// before it.
void NotifyLogic::gravaNotificacoes(TListaObjetos<TNotificacoes>& lista, std::vector<bool>& gravadas) {
    for (int i = 0; i < lista.Count(); ++i) {
        // The handlers go from specific to general: EAnexo is a std::exception too and would get
        // the wrong text if the general one came first. The dialogs open after gravaMensagem has
        // been left, so its transaction does not wait for the user.
        try {
            gravaMensagem(*lista.Objects(i));
            gravadas.push_back(true);
        } catch (const EZeldu&) {
            throw;  // no id from the sequence: nothing of this message was written
        } catch (const EAnexo& e) {
            Dialogs::instance().messageDlg(
                QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ") + textoDoErro(e), MsgDlgType::Error,
                ui::mbOK);
            gravadas.push_back(false);
        } catch (const std::exception& e) {
            Dialogs::instance().messageDlg(
                QStringLiteral("Erro ao gerar Notificação. Erro: ") + textoDoErro(e), MsgDlgType::Error,
                ui::mbOK);
            gravadas.push_back(false);
        }
    }
}

bool NotifyLogic::enviarNotificacoes() {
    // Comes before the writing because each registration commits on its own. Addresses that fail
    // to register are passed over and do not affect the result.
    RegistraEmailsNotificacoes();
    std::vector<bool> gravadas;
    try {
        gravaNotificacoes(listaNotificacoes, gravadas);
    } catch (...) {
        // The messages written before the exception are already committed; unmarking their
        // recipients here keeps a second attempt from sending to them again.
        desmarcaGravadas(gravadas);
        throw;
    }
    // Only the marks change; the message list keeps its contents. To send again, the list must be
    // rebuilt from the marks with alimentarListaNotificacoes.
    desmarcaGravadas(gravadas);
    // An empty list gives true here, whereas notificar gives false for one.
    return std::all_of(gravadas.cbegin(), gravadas.cend(), [](bool gravada) { return gravada; });
}

// Finds the rows through the text each message is listed under, which alimentarListaNotificacoes
// takes from the row's ID_ENTIDADE. `gravadas` may be shorter than the list; messages beyond its
// end keep their recipients marked.
void NotifyLogic::desmarcaGravadas(const std::vector<bool>& gravadas) {
    QStringList entidades;
    for (size_t i = 0; i < gravadas.size(); ++i)
        if (gravadas[i]) entidades << listaNotificacoes.Strings(int(i));
    if (entidades.isEmpty()) return;
    percorreDestinatarios([&](int marca) {
        return entidades.contains(qryDestinatario.FieldByName(QStringLiteral("ID_ENTIDADE")).AsString())
                   ? 0
                   : marca;
    });
}

// ---- the window's data

QString NotifyLogic::tipoEmailProcesso(const QString& outro) const {
    // Callers pass what they need for the other processes. For process 5 the recipient list and
    // the address picker pass an empty text, meaning no type, while the registration passes "PE".
    if (idProcesso == 1) return QStringLiteral("FI");
    if (idProcesso == 2) return QStringLiteral("CP");
    return outro;
}

void NotifyLogic::gerenciarNotificacoes(double idTipoProcesso, const QString& tabela,
                                        const TListaObjetos<TEntidade>& ListaEntidade,
                                        double vCodigoEmpresa) {
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    // Reopening drops the rows of the previous process, since the query itself brings none.
    qryDestinatario.Close();
    qryDestinatario.Open();
    qryRemetente.Close();
    qryRemetente.ParamByName(QStringLiteral("ID_PROCESSO")).SetAsFloat(idProcesso);
    qryRemetente.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    qryRemetente.Open();
    // The entities are copied with their tags, so the caller's list may go away afterwards. Each
    // must be listed under the text of its id, because alimentarListaNotificacoes looks it up by
    // that text.
    ListaEntidades.Clear();
    for (int i = 0; i < ListaEntidade.Count(); ++i)
        ListaEntidades.AddObject(ListaEntidade.Strings(i),
                                 std::make_unique<TEntidade>(*ListaEntidade.Objects(i)));
    alimentarGridDestinatario();
}

void NotifyLogic::alimentarGridDestinatario() {
    const QString tipo = tipoEmailProcesso(QString());
    for (int i = 0; i < ListaEntidades.Count(); ++i) {
        const Variant entidade = ListaEntidades.Objects(i)->idEntidade;
        qryEntidade.Close();
        qryEntidade.ParamByName(QStringLiteral("id_entidade")).SetValue(entidade);
        qryEntidade.Open();
        // An entity the database does not have gets no row, and therefore no message.
        if (qryEntidade.IsEmpty()) continue;
        QStringList enderecos;
        for (qryEntidade.First(); !qryEntidade.Eof(); qryEntidade.Next())
            if (!tipo.isEmpty() && qryEntidade.FieldByName(QStringLiteral("TIPO_MAIL")).AsString() == tipo)
                enderecos << qryEntidade.FieldByName(QStringLiteral("EMAIL")).AsString();
        // The loop left the cursor past the last row; the code and name below are read from the
        // current one.
        qryEntidade.First();
        qryDestinatario.Append();
        qryDestinatario.FieldByName(QStringLiteral("SELECIONADO")).SetValue(Variant(1));
        qryDestinatario.FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade);
        qryDestinatario.FieldByName(QStringLiteral("CODIGO_CLIENTE"))
            .SetValue(qryEntidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
        qryDestinatario.FieldByName(QStringLiteral("RAZAO_SOCIAL"))
            .SetValue(qryEntidade.FieldByName(QStringLiteral("NOME")).Value());
        qryDestinatario.FieldByName(QStringLiteral("EMAIL")).SetValue(Variant(enderecos.join(u';')));
        qryDestinatario.Post();
    }
    qryEntidade.Close();
    qryDestinatario.First();
}

bool NotifyLogic::adicionarAnexo(const TAnexo& anexo, double idEntidade) {
    const QString nome = anexo.nomeArquivo.toString();
    // The name alone decides, without folder or entity: "C:\a\nota.pdf" and "C:\b\NOTA.PDF" cannot
    // both be attached, even for different entities.
    if (listaAnexos.IndexOf(nome) >= 0) {
        Dialogs::instance().messageDlg(QStringLiteral("ATENÇÃO: O Arquivo \" ") + nome +
                                           QStringLiteral("\" já foi anexado. Por favor verifique."),
                                       MsgDlgType::Warning, ui::mbOK);
        return false;
    }
    auto copia = std::make_unique<TAnexo>(anexo);
    // Replaces whatever entity the given attachment carried; 0 sends the file with every message.
    copia->idEntidade = Variant(idEntidade);
    listaAnexos.AddObject(nome, std::move(copia));
    return true;
}

void NotifyLogic::removerAnexo(const QString& nomeArquivo) {
    const int i = listaAnexos.IndexOf(nomeArquivo);
    if (i >= 0) listaAnexos.Delete(i);
}

void NotifyLogic::marcaDestinatarios(int modo) {
    // When inverting, 1 becomes 0 and any other mark becomes 1.
    percorreDestinatarios([modo](int marca) { return modo == 2 ? (marca == 1 ? 0 : 1) : modo; });
}

// Walks the rows with the query's own cursor, so novaMarca may read other fields of the current
// row, as desmarcaGravadas does, but must not move the cursor.
void NotifyLogic::percorreDestinatarios(const std::function<int(int)>& novaMarca) {
    if (!qryDestinatario.Active() || qryDestinatario.IsEmpty()) return;
    const TBookmark atual = qryDestinatario.GetBookmark();
    // Keeps the bound controls from following the cursor through every row. They must be enabled
    // again on both ways out, which is why the handler below does it before rethrowing.
    qryDestinatario.DisableControls();
    try {
        for (qryDestinatario.First(); !qryDestinatario.Eof(); qryDestinatario.Next()) {
            TField& marca = qryDestinatario.FieldByName(QStringLiteral("SELECIONADO"));
            const int nova = novaMarca(marca.AsInteger());
            qryDestinatario.Edit();
            marca.SetValue(Variant(nova));
            qryDestinatario.Post();
        }
        if (qryDestinatario.BookmarkValid(atual)) qryDestinatario.GotoBookmark(atual);
    } catch (...) {
        qryDestinatario.EnableControls();
        throw;
    }
    qryDestinatario.EnableControls();
}

bool NotifyLogic::ExisteDestinatarioSelecionado() {
    // Settles an edit still open on the current row, so that a mark just changed is counted. The
    // rows are then read by index, which leaves the cursor where it is.
    qryDestinatario.CheckBrowseMode();
    for (int row = 0; row < qryDestinatario.RecordCount(); ++row)
        if (qryDestinatario.RowValue(row, qryDestinatario.FieldByName(QStringLiteral("SELECIONADO")).Index())
                .toString() == QStringLiteral("1"))
            return true;
    return false;
}

void NotifyLogic::alimentarListaNotificacoes(const QString& assunto, const QString& mensagem,
                                             const QString& remetente) {
    // Destroys the previous messages; pointers taken from mensagens() before this call are no
    // longer valid.
    listaNotificacoes.Clear();
    const TDataSet& q = qryDestinatario;
    const auto valor = [&](int row, const char* campo) {
        return q.RowValue(row, q.FieldByName(QString::fromLatin1(campo)).Index());
    };
    for (int row = 0; row < q.RecordCount(); ++row) {
        if (valor(row, "SELECIONADO").toString() != QStringLiteral("1")) continue;
        auto n = std::make_unique<TNotificacoes>();
        n->assunto = Variant(assunto);
        n->mensagem = Variant(mensagem);
        n->remetente = Variant(remetente);
        n->destinatario = Variant(valor(row, "EMAIL").toString());
        n->tabela = Variant(vTabela);
        // The key is the entity's id. The address registration, the entity lookup below and the
        // unmarking after the send all rely on that.
        n->chave = valor(row, "ID_ENTIDADE");
        n->nome = valor(row, "RAZAO_SOCIAL");
        n->idProcesso = Variant(idProcesso);
        n->codigoEmpresa = Variant(codigoEmpresa);
        // Every message gets a copy of all attachments, including those meant for other entities;
        // gravaMensagem picks the ones that apply when it writes.
        for (int i = 0; i < listaAnexos.Count(); ++i)
            n->ListaAnexos.AddObject(listaAnexos.Strings(i),
                                     std::make_unique<TAnexo>(*listaAnexos.Objects(i)));
        const int entidade = ListaEntidades.IndexOf(n->chave.toString());
        // A copy of its own, because gravaMensagem writes the attachment names into the message's
        // tags. When no entity is found, the message keeps its empty default one: no tags, and
        // only the attachments for everyone.
        if (entidade >= 0) n->Entidade = std::make_unique<TEntidade>(*ListaEntidades.Objects(entidade));
        // Read before the move: in a single call, `n` could already be emptied when its key is
        // asked for.
        const QString texto = n->chave.toString();
        listaNotificacoes.AddObject(texto, std::move(n));
    }
}

// Stops at the first message with something missing, so the user sees one warning at a time. An
// empty list passes.
bool NotifyLogic::validarListaDeEmail() {
    for (int i = 0; i < listaNotificacoes.Count(); ++i) {
        const TNotificacoes& n = *listaNotificacoes.Objects(i);
        const QString quem =
            n.chave.toString() + QStringLiteral(" - ") + n.nome.toString() + QStringLiteral("!");
        QString falta;
        if (n.mensagem.toString().trimmed().isEmpty())
            falta = QStringLiteral("É Necessário Informar uma Mensagem para a Entidade: ");
        else if (n.remetente.toString().isEmpty())
            falta = QStringLiteral("É Necessário Informar o Remetente para a Entidade: ");
        else if (n.assunto.toString().isEmpty())
            falta = QStringLiteral("É Necessário Informar o Assunto para a Entidade: ");
        else if (n.destinatario.toString().isEmpty())
            falta = QStringLiteral("É Necessário informar o Email para a Entidade: ");
        else
            for (const QString& endereco : n.destinatario.toString().split(u';'))
                if (!EmailNotificacaoValido(endereco))
                    falta = QStringLiteral("Email Inválido para a Entidade: ");
        if (!falta.isEmpty()) {
            Dialogs::instance().messageDlg(falta + quem, MsgDlgType::Warning, ui::mbOK);
            return false;
        }
    }
    return true;
}

void NotifyLogic::RegistraEmailsNotificacoes() {
    const QString tipo = tipoEmailProcesso(QStringLiteral("PE"));
    for (int i = 0; i < listaNotificacoes.Count(); ++i) {
        const TNotificacoes& n = *listaNotificacoes.Objects(i);
        // The line breaks around an address are left out with its blanks; one inside it would join its
        // halves into another address, which is not registered (the window's check refuses it).
        for (const QString& peca : n.destinatario.toString().split(u';')) {
            const QString endereco = EnderecoDaPeca(peca);
            if (endereco.isEmpty() || ControleNoEndereco(peca)) continue;
            // One try for each address, so a failure skips that address alone and the rest are
            // still registered.
            try {
                qryLocalizaEmailEntidade.Close();
                bindNumero(qryLocalizaEmailEntidade, "ID_ENTIDADE", n.chave);
                qryLocalizaEmailEntidade.ParamByName(QStringLiteral("TIPO_EMAIL")).SetAsString(tipo);
                qryLocalizaEmailEntidade.ParamByName(QStringLiteral("EMAIL")).SetAsString(endereco);
                qryLocalizaEmailEntidade.Open();
                // Noted before the query is closed. An address repeated in the list is found the
                // second time, because its first insert was already committed.
                const bool existe = !qryLocalizaEmailEntidade.IsEmpty();
                qryLocalizaEmailEntidade.Close();
                if (existe) continue;
                bindNumero(qryInserirEmailEntidade, "ID_ENTIDADE", n.chave);
                qryInserirEmailEntidade.ParamByName(QStringLiteral("TIPO_MAIL")).SetAsString(tipo);
                // Only the registered copy is put in lower case; the message keeps the address as
                // it was typed.
                qryInserirEmailEntidade.ParamByName(QStringLiteral("EMAIL")).SetAsString(endereco.toLower());
                qryInserirEmailEntidade.ExecSQL();
            } catch (const std::exception&) {
                // An address that cannot be registered does not stop the messages.
            }
        }
    }
}

// ---- pickers

QString NotifyLogic::sqlEmailsDestinatario() const {
    const TField* codigo = qryDestinatario.FindField(QStringLiteral("CODIGO_CLIENTE"));
    // Without a current row or an entity code there is nothing to look up, and the empty text
    // tells the caller so.
    if (!qryDestinatario.Active() || qryDestinatario.IsEmpty() || !codigo || codigo->IsNull()) return {};
    // The last DECODE argument is its default, so any type not named in the list is shown as
    // 'Transferencia de Arquivos'.
    QString sql =
        QStringLiteral(
            "SELECT EM.EMAIL \"Email\", DECODE(EM.TIPO_MAIL, 'FI', 'Financeiro', 'FA', 'Faturamento', "
            "'CO', 'Comercial', 'EX', 'Exportação', 'PE', 'Pessoal', 'CP', 'Compras', "
            "'Transferencia de Arquivos') \"Tipo de Email\" FROM ZELDU_VEN.ENTIDADE_EMAIL EM, "
            "ZELDU_VEN.ENTIDADE E WHERE EM.ID_ENTIDADE = E.ID_ENTIDADE AND E.CODIGO_ENTIDADE = ") +
        codigoInteiro(codigo->Value());
    const QString tipo = tipoEmailProcesso(QString());
    // Leaves out the addresses of the process's own type, since alimentarGridDestinatario has
    // already put them in the row. Process 1 adds AND EM.TIPO_MAIL <> 'FI'; a process without a
    // type lists them all.
    if (!tipo.isEmpty()) sql += QStringLiteral(" AND EM.TIPO_MAIL <> '") + tipo + QStringLiteral("'");
    return sql;
}

QString NotifyLogic::sqlAutoTextos() const {
    return QStringLiteral(
               "SELECT ID_AUTO_TEXTO \"Código\", ASSUNTO \"Assunto\", MENSAGEM \"Mensagem\" FROM "
               "ZELDU.AUTO_TEXTO "
               "WHERE ID_PROCESSO_NOTIFICACAO = ") +
           codigoInteiro(Variant(idProcesso));
}

void NotifyLogic::acrescentaEmailDestinatario(const QString& email) {
    // An edit still open is settled first, so that the text read below includes what was just
    // typed.
    qryDestinatario.CheckBrowseMode();
    TField& campo = qryDestinatario.FieldByName(QStringLiteral("EMAIL"));
    const QString atual = campo.AsString();
    qryDestinatario.Edit();
    // The separator is added only after existing text, as a leading ";" would make an empty piece
    // that validarListaDeEmail refuses. An address already in the field is added again.
    campo.SetValue(Variant(atual.isEmpty() ? email : atual + QStringLiteral(";") + email));
    qryDestinatario.Post();
}

// Looks the template up twice, once for each column. The condition on the process keeps the code
// of another process's template from matching, in line with what sqlAutoTextos offers.
std::pair<QString, QString> NotifyLogic::autoTexto(const Variant& codigo) const {
    const QString condicao =
        QStringLiteral("ID_PROCESSO_NOTIFICACAO = ") + codigoInteiro(Variant(idProcesso));
    const Variant chave(codigoInteiro(codigo));
    return {BuscaValor(QStringLiteral("ZELDU.AUTO_TEXTO"), QStringLiteral("ASSUNTO"),
                       QStringLiteral("ID_AUTO_TEXTO"), condicao, chave)
                .toString(),
            BuscaValor(QStringLiteral("ZELDU.AUTO_TEXTO"), QStringLiteral("MENSAGEM"),
                       QStringLiteral("ID_AUTO_TEXTO"), condicao, chave)
                .toString()};
}

}  // namespace zeldu::outbox
