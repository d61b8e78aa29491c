/*
 * Carries the tags of a recipient entity and does the text work around a notification: tag values
 * replace their variables in a message, address lists are split, trimmed and checked, and file
 * sizes become readable text. EnderecoDaPeca settles where an address begins and ends, and both
 * ControleNoEndereco and DestinatariosParaGravar rely on it.
 */
#include "common/outbox/Notificacoes.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

#include "platform/core/DisplayFormat.h"
#include "platform/core/TextoSemControles.h"

namespace zeldu::outbox {

// Each tag is cloned because the list takes its tags as unique_ptr; changing a tag in the copy
// leaves the source as it was.
TEntidade::TEntidade(const TEntidade& other) : idEntidade(other.idEntidade) {
    for (int i = 0; i < other.ListaTags.Count(); ++i)
        ListaTags.AddObject(other.ListaTags.Strings(i), std::make_unique<TTag>(*other.ListaTags.Objects(i)));
}

bool TEntidade::adicionarTag(const Variant& variavel, const Variant& valor) {
    return adicionarTag(std::make_unique<TTag>(TTag{variavel, valor}));
}

bool TEntidade::adicionarTag(std::unique_ptr<TTag> tag) {
    // Read before the move, because the order in which call arguments are evaluated is not fixed
    // and the tag could already be empty.
    const QString texto = tag->variavel.toString();
    ListaTags.AddObject(texto, std::move(tag));
    return true;
}

// Tags apply in list order to the running result, so a later tag can also replace text an earlier
// one put in. With NOME = Ana listed before NOME2, the text NOME2 becomes Ana2 and the second tag
// finds nothing.
QString SubstituiVariavelMensagem(const TListaObjetos<TTag>& tags, const QString& texto) {
    QString resultado = texto;
    for (int i = 0; i < tags.Count(); ++i) {
        const QString variavel = tags.Objects(i)->variavel.toString();
        // An empty search text matches at every position, so the value would be inserted between
        // all the letters.
        if (variavel.isEmpty()) continue;
        resultado.replace(variavel, tags.Objects(i)->valor.toString(), Qt::CaseInsensitive);
    }
    return resultado;
}

QString LimpaEnderecoEmail(const QString& email) {
    // A line break inside an address becomes a blank, as on a printed form, so the address shows as
    // typed rather than glued into another one.
    return TextoSemControles(email).trimmed();
}

QString EnderecoDaPeca(const QString& peca) {
    const auto borda = [](QChar c) { return c.isSpace() || EhControle(c); };
    qsizetype inicio = 0, fim = peca.size();
    while (inicio < fim && borda(peca.at(inicio))) ++inicio;
    while (fim > inicio && borda(peca.at(fim - 1))) --fim;
    return peca.mid(inicio, fim - inicio);
}

bool ControleNoEndereco(const QString& peca) {
    const QString endereco = EnderecoDaPeca(peca);
    return std::any_of(endereco.cbegin(), endereco.cend(), EhControle);
}

bool EmailNotificacaoValido(const QString& email) {
    static const QString recusados =
        QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    // Seven characters are refused and eight are the least that can pass.
    if (email.size() <= 7) return false;
    if (email.count(u'@') != 1 || !email.contains(u'.')) return false;
    const auto naPonta = [](QChar c) { return c == u'.' || c == u'@'; };
    if (naPonta(email.front()) || naPonta(email.back())) return false;
    const int arroba = int(email.indexOf(u'@'));
    // The test of both ends above puts the @ strictly inside the text, so both neighbours exist.
    if (email.at(arroba + 1) == u'.' || email.at(arroba - 1) == u'.') return false;
    for (const QChar c : email)
        if (recusados.contains(c)) return false;
    return !ControleNoEndereco(email);
}

// Empty pieces are dropped, so "x;; y" becomes "x;y", but one address with a control character
// inside rejects the whole list, as does a list with no address left.
QString DestinatariosParaGravar(const QString& lista) {
    QStringList enderecos;
    for (const QString& peca : lista.split(u';')) {
        const QString endereco = EnderecoDaPeca(peca);
        if (endereco.isEmpty()) continue;
        if (ControleNoEndereco(peca))
            throw std::invalid_argument(QStringLiteral("E-mail inválido: \"%1\"")
                                            .arg(ControlesVisiveis(endereco.left(100)))
                                            .toStdString());
        enderecos << endereco;
    }
    if (enderecos.isEmpty()) throw std::invalid_argument("Nenhum e-mail de destinatário");
    return enderecos.join(u';');
}

QString FormataTamanhoArquivo(qint64 tamanho) {
    constexpr double kGiga = 1073741824.0, kMega = 1048576.0, kKilo = 1024.0;
    const double n = double(tamanho);
    // "#" shows no digit for a zero, so an empty file reads " bytes".
    if (tamanho == 0) return QStringLiteral(" bytes");
    // The limits are strict: exactly 1024 stays in bytes, 1536 is divided to 1.5 Kb, and exactly
    // 1048576 still counts as 1024 Kb.
    if (n > kGiga) return FormatFloat(QStringLiteral("#.## Gb"), n / kGiga);
    if (n > kMega) return FormatFloat(QStringLiteral("#.## Mb"), n / kMega);
    if (n <= kKilo) return FormatFloat(QStringLiteral("#.## bytes"), n);
    return FormatFloat(QStringLiteral("#.## Kb"), n / kKilo);
}

qint64 TamanhoArquivoBytes(const QString& arquivo) {
    const QFileInfo info(arquivo);
    // The -1 tells a missing file or a folder from an empty file, whose size is 0.
    return info.exists() && info.isFile() ? info.size() : -1;
}

QString getTamanhoArquivoFormatado(const QString& caminho) {
    return FormataTamanhoArquivo(TamanhoArquivoBytes(caminho));
}

}  // namespace zeldu::outbox
