#pragma once
// What one message of the notification outbox is made of: the message (TNotificacoes) with its
// recipient entity (TEntidade) and that entity's template tags (TTag), and the files attached to it
// (TAnexo); plus the routines on tags, addresses and file sizes that the outbox window and the
// freight statements share. The outside mail sender delivers what TF_Notify writes from these.
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/Variant.h"

namespace zeldu::outbox {

// A list of texts, each with the object it names, as the windows keep their tags, attachments,
// entities and messages. The list owns its objects.
template <typename T>
class TListaObjetos {
  public:
    T* AddObject(const QString& text, std::unique_ptr<T> object) {
        items_.emplace_back(text, std::move(object));
        return items_.back().second.get();
    }
    int Count() const { return int(items_.size()); }
    const QString& Strings(int index) const { return items_.at(index).first; }
    T* Objects(int index) const { return items_.at(index).second.get(); }
    // The first item of that text, without regard to case; -1 when there is none.
    int IndexOf(const QString& text) const {
        for (int i = 0; i < Count(); ++i)
            if (items_[i].first.compare(text, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    void Delete(int index) { items_.erase(items_.begin() + index); }
    void Clear() { items_.clear(); }

  private:
    std::vector<std::pair<QString, std::unique_ptr<T>>> items_;
};

// A template placeholder ("<LISTA_ANEXO>") and what replaces it.
struct TTag {
    Variant variavel;
    Variant valor;
};

// A recipient entity and the tags of its messages.
class TEntidade {
  public:
    TEntidade() = default;
    TEntidade(const TEntidade& other);
    TEntidade& operator=(const TEntidade&) = delete;

    Variant idEntidade;
    TListaObjetos<TTag> ListaTags;

    // Adds a tag with copies of both values, listed under its placeholder text. The result says
    // nothing; callers ignore it.
    bool adicionarTag(const Variant& variavel, const Variant& valor);
    bool adicionarTag(std::unique_ptr<TTag> tag);
};

// A file attached to messages. idEntidade 0 (or unset): it goes with every message; otherwise only
// with the message of that entity.
struct TAnexo {
    Variant nomeArquivo;     // the name without folder
    Variant caminhoArquivo;  // the full path
    Variant tamanhoArquivo;  // the size as FormataTamanhoArquivo writes it
    Variant idEntidade;
};

// One message of the outbox.
class TNotificacoes {
  public:
    TNotificacoes() : Entidade(std::make_unique<TEntidade>()) {}

    Variant chave;         // key of the record the message concerns
    Variant tabela;        // table of that record
    Variant remetente;     // the sender's address
    Variant destinatario;  // the recipients' addresses, separated by ";"
    Variant assunto;       // subject template
    Variant mensagem;      // body template
    Variant nome;          // the recipient's name, used in messages
    Variant codigoEmpresa;
    Variant idProcesso;  // the notification process
    TListaObjetos<TAnexo> ListaAnexos;
    std::unique_ptr<TEntidade> Entidade;
};

// Replaces, for each tag in list order, every occurrence of its placeholder by its value, without
// regard to case; a later tag works on the result of the earlier ones. An empty placeholder changes
// nothing.
QString SubstituiVariavelMensagem(const TListaObjetos<TTag>& tags, const QString& texto);

// The outbox's address rule for one address, a piece of a recipient list as typed: more than 7
// characters, one "@", a ".", no "." or "@" at either end or beside the "@", none of the accented and
// punctuation characters the sender refuses; blanks pass. Besides, no control character (a line break,
// a tab, another control, a direction control) may stand inside the address (EnderecoDaPeca): it
// would split the mail headers the sender builds, or join the halves of a line into another address.
// Around the address, where a memo cell leaves its line breaks, such characters pass.
bool EmailNotificacaoValido(const QString& email);

// The address a piece of a recipient list stands for: the piece without the blanks, line breaks and
// other control characters around it (empty when it holds nothing else).
QString EnderecoDaPeca(const QString& peca);
// A control character (TextoSemControles's) inside that address.
bool ControleNoEndereco(const QString& peca);

// An address as TextoSemControles shows it (no control characters, no bidirectional overrides that
// would make it read otherwise than it is; a line break or tab a blank), trimmed.
QString LimpaEnderecoEmail(const QString& email);

// A recipient list as the outbox stores it: the address of each piece (EnderecoDaPeca), pieces with
// none dropped, joined by ";". Raises std::invalid_argument naming (its controls escaped) an address
// with a control character inside (ControleNoEndereco), or when no address remains. The address rules
// are the callers': the window's (EmailNotificacaoValido) and the freight statements' (EmailValido)
// differ, and each caller checks its own before writing.
QString DestinatariosParaGravar(const QString& lista);

// A byte count as text: "#.## Gb" above 2^30, "#.## Mb" above 2^20, "#.## bytes" up to 1,024, else
// "#.## Kb", with the process's decimal separator.
QString FormataTamanhoArquivo(qint64 tamanho);

// The file's size in bytes; -1 when there is no such file.
qint64 TamanhoArquivoBytes(const QString& arquivo);
// The file's size as FormataTamanhoArquivo writes it ("-1 bytes" for a missing file).
QString getTamanhoArquivoFormatado(const QString& caminho);

}  // namespace zeldu::outbox
