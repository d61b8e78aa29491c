#include "common/outbox/Notificacoes.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

#include "platform/core/DisplayFormat.h"
#include "platform/core/TextoSemControles.h"

namespace zeldu::outbox {

TEntidade::TEntidade(const TEntidade& other) : idEntidade(other.idEntidade) {
    for (int i = 0; i < other.ListaTags.Count(); ++i)
        ListaTags.AddObject(other.ListaTags.Strings(i), std::make_unique<TTag>(*other.ListaTags.Objects(i)));
}

bool TEntidade::adicionarTag(const Variant& variavel, const Variant& valor) {
    return adicionarTag(std::make_unique<TTag>(TTag{variavel, valor}));
}

bool TEntidade::adicionarTag(std::unique_ptr<TTag> tag) {
    const QString texto = tag->variavel.toString();
    ListaTags.AddObject(texto, std::move(tag));
    return true;
}

QString SubstituiVariavelMensagem(const TListaObjetos<TTag>& tags, const QString& texto) {
    QString resultado = texto;
    for (int i = 0; i < tags.Count(); ++i) {
        const QString variavel = tags.Objects(i)->variavel.toString();
        if (variavel.isEmpty()) continue;
        resultado.replace(variavel, tags.Objects(i)->valor.toString(), Qt::CaseInsensitive);
    }
    return resultado;
}

bool EnderecoEmailBemFormado(const QString& email) {
    const qsizetype arroba = email.indexOf(u'@');
    if (arroba <= 0 || email.indexOf(u'@', arroba + 1) >= 0) return false;
    const QStringList rotulos = email.mid(arroba + 1).split(u'.');
    if (rotulos.size() < 2) return false;
    const auto permitido = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-';
    };
    for (const QString& rotulo : rotulos) {
        if (rotulo.isEmpty() || rotulo.size() > 63 || rotulo.front() == u'-' || rotulo.back() == u'-')
            return false;
        if (!std::all_of(rotulo.cbegin(), rotulo.cend(), permitido)) return false;
    }
    return true;
}

QString LimpaEnderecoEmail(const QString& email) {
    // A line break inside an address becomes a blank, as on a printed form, so the address shows as
    // typed rather than glued into another one.
    return TextoSemControles(email).trimmed();
}

namespace {

// Blanks are not held against an address: the rest of it must be well formed.
bool bemFormadoAlemDosBrancos(QString email) { return EnderecoEmailBemFormado(email.remove(u' ')); }

// A line break or tab between an address's first and last characters: the address was typed over
// two lines, and joining its halves would make another address.
bool quebraDentro(const QString& peca) {
    QString semQuebras = peca;
    semQuebras.removeIf(EhQuebraOuTabulacao);
    return LimpaEnderecoEmail(semQuebras) != LimpaEnderecoEmail(peca);
}

}  // namespace

QString DestinatariosParaGravar(const QString& lista) {
    QStringList enderecos;
    for (const QString& peca : lista.split(u';')) {
        const QString endereco = LimpaEnderecoEmail(peca);
        if (endereco.isEmpty()) continue;
        if (quebraDentro(peca) || !bemFormadoAlemDosBrancos(endereco))
            throw std::invalid_argument(
                QStringLiteral("E-mail inválido: \"%1\"").arg(endereco.left(100)).toStdString());
        enderecos << endereco;
    }
    if (enderecos.isEmpty()) throw std::invalid_argument("Nenhum e-mail de destinatário");
    return enderecos.join(u';');
}

bool EmailNotificacaoValido(const QString& email) {
    static const QString recusados =
        QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    if (email.size() <= 7) return false;
    if (email.count(u'@') != 1 || !email.contains(u'.')) return false;
    const auto naPonta = [](QChar c) { return c == u'.' || c == u'@'; };
    if (naPonta(email.front()) || naPonta(email.back())) return false;
    const int arroba = int(email.indexOf(u'@'));
    if (email.at(arroba + 1) == u'.' || email.at(arroba - 1) == u'.') return false;
    for (const QChar c : email)
        if (recusados.contains(c)) return false;
    return bemFormadoAlemDosBrancos(email);
}

QString FormataTamanhoArquivo(qint64 tamanho) {
    constexpr double kGiga = 1073741824.0, kMega = 1048576.0, kKilo = 1024.0;
    const double n = double(tamanho);
    // "#" shows no digit for a zero, so an empty file reads " bytes".
    if (tamanho == 0) return QStringLiteral(" bytes");
    if (n > kGiga) return FormatFloat(QStringLiteral("#.## Gb"), n / kGiga);
    if (n > kMega) return FormatFloat(QStringLiteral("#.## Mb"), n / kMega);
    if (n <= kKilo) return FormatFloat(QStringLiteral("#.## bytes"), n);
    return FormatFloat(QStringLiteral("#.## Kb"), n / kKilo);
}

qint64 TamanhoArquivoBytes(const QString& arquivo) {
    const QFileInfo info(arquivo);
    return info.exists() && info.isFile() ? info.size() : -1;
}

QString getTamanhoArquivoFormatado(const QString& caminho) {
    return FormataTamanhoArquivo(TamanhoArquivoBytes(caminho));
}

}  // namespace zeldu::outbox
