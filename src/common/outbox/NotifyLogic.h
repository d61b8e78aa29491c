#pragma once
// What the notification window decides, without a widget: the outbox writer notificar, the recipient
// list it fills from the entities of a notification process, the attachments, the checks before
// sending and the addresses it registers. TF_Notify derives from it; the freight statements use the
// writer directly, without showing the window.
#include <QString>
#include <functional>
#include <vector>

#include "common/outbox/Notificacoes.h"
#include "platform/db/TQuery.h"

namespace zeldu::outbox {

class NotifyLogic {
  public:
    NotifyLogic();
    virtual ~NotifyLogic();
    NotifyLogic(const NotifyLogic&) = delete;
    NotifyLogic& operator=(const NotifyLogic&) = delete;

    // The recipients (cached updates; opens empty and is filled from the entities), the senders of
    // the process and the user, an entity's addresses, and the outbox and address statements.
    TQuery qryDestinatario;
    TQuery qryRemetente;
    TQuery qryEntidade;
    TQuery qryInserirNotificacoes;
    TQuery qryInserirAnexoNotificacao;
    TQuery qryLocalizaEmailEntidade;
    TQuery qryInserirEmailEntidade;

    // The message being built (kept for callers that fill it before sending).
    TNotificacoes notificacoes;

    // Writes each message of the list into the outbox, in order. A message goes in whole with its
    // attachments or not at all: its files are read first, and its row and its attachment rows are
    // committed together. A message that fails is reported ("Erro ao gerar Notificação. Erro: ",
    // or "Erro ao gerar Anexo Notificação. Erro: " for an attachment row) and the next one is still
    // written. The result is the outcome of the last message (false for an empty list). A failure
    // to take the message's id from its sequence ends the call with that exception.
    bool notificar(TListaObjetos<TNotificacoes>& lista);

    // Prepares the window's data for a notification process, a table and its recipient entities
    // (the window shows or hides its attachments itself).
    void gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const TListaObjetos<TEntidade>& ListaEntidade,
                               double vCodigoEmpresa);

    // Adds a copy of the attachment for the entity; a file of the same name already attached is
    // refused with a warning (false).
    bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
    void removerAnexo(const QString& nomeArquivo);
    const TListaObjetos<TAnexo>& anexos() const { return listaAnexos; }

    // The recipient rows' marks: 1 every row, 0 none, 2 inverted.
    void marcaDestinatarios(int modo);
    bool ExisteDestinatarioSelecionado();

    // One message per marked recipient, with the subject, body and sender given.
    void alimentarListaNotificacoes(const QString& assunto, const QString& mensagem, const QString& remetente);
    TListaObjetos<TNotificacoes>& mensagens() { return listaNotificacoes; }
    // The first message that lacks a body, a sender, a subject or valid addresses is reported (a
    // warning) and the result is false.
    bool validarListaDeEmail();
    // Registers the addresses the messages go to under each entity, in lower case, with the e-mail
    // type of the process; addresses already there (in any case) and failed inserts are skipped.
    void RegistraEmailsNotificacoes();
    // The send of the checked list: registers its addresses and writes its messages (notificar). The
    // recipients whose message went into the outbox are unmarked, so that sending again after a
    // failure reaches only the others. True when every message was written; each failure was shown.
    bool enviarNotificacoes();

    // The statements of the pickers: the other addresses of the current recipient's entity (empty when
    // the row has no entity code) and the message templates of the process.
    QString sqlEmailsDestinatario() const;
    QString sqlAutoTextos() const;
    // Appends a chosen address to the current recipient's addresses.
    void acrescentaEmailDestinatario(const QString& email);
    // The subject and body of the process's template of that code.
    std::pair<QString, QString> autoTexto(const Variant& codigo) const;

    double processo() const { return idProcesso; }

  protected:
    double idProcesso = 0;
    double codigoEmpresa = 0;
    QString vTabela;
    TListaObjetos<TNotificacoes> listaNotificacoes;
    TListaObjetos<TAnexo> listaAnexos;
    TListaObjetos<TEntidade> ListaEntidades;

  private:
    void alimentarGridDestinatario();
    // The e-mail type of the process: "FI" for 1, "CP" for 2, `outro` otherwise.
    QString tipoEmailProcesso(const QString& outro) const;
    // Writes one message and its attachments in one transaction; throws what failed.
    void gravaMensagem(TNotificacoes& mensagem);
    // Writes the messages as notificar does, adding to `gravadas`, message by message, whether it was
    // written (so that what went in before a failure to take an id is known).
    void gravaNotificacoes(TListaObjetos<TNotificacoes>& lista, std::vector<bool>& gravadas);
    void desmarcaGravadas(const std::vector<bool>& gravadas);
    // Gives each recipient row the mark novaMarca makes of its current one.
    void percorreDestinatarios(const std::function<int(int)>& novaMarca);
};

// A code pasted into a statement: its integer digits only (the value rounded to a whole number).
QString codigoInteiro(const Variant& codigo);

}  // namespace zeldu::outbox
