#include "common/outbox/Notificacoes.h"

#include <QFileInfo>

#include "platform/core/DisplayFormat.h"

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
    return true;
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
