#include "REVivavi/cnab/CnabArquivoTexto.h"

#include <QFile>
#include <QSaveFile>

#include "REVivavi/BolErros.h"

namespace revivavi::cnab {

QStringList DividirLinhas(const QByteArray& conteudo) {
    QStringList linhas;
    const char* const fim = conteudo.constData() + conteudo.size();
    const char* inicio = conteudo.constData();
    while (inicio < fim) {
        const char* quebra = inicio;
        while (quebra < fim && *quebra != '\n' && *quebra != '\r') ++quebra;
        linhas << QString::fromLatin1(inicio, quebra - inicio);
        if (quebra < fim) {
            const bool retorno = *quebra == '\r';
            ++quebra;
            if (retorno && quebra < fim && *quebra == '\n') ++quebra;
        }
        inicio = quebra;
    }
    return linhas;
}

QStringList LerLinhasDoArquivo(const QString& nomeArquivo) {
    QFile arquivo(nomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(nomeArquivo, arquivo.errorString()));
    }
    return DividirLinhas(arquivo.readAll());
}

void GravarLinhas(const QString& nomeArquivo, const QStringList& linhas) {
    QByteArray conteudo;
    qsizetype tamanho = 0;
    for (const QString& linha : linhas) tamanho += linha.size() + 2;
    conteudo.reserve(tamanho);
    for (const QString& linha : linhas) {
        conteudo += linha.toLatin1();
        conteudo += "\r\n";
    }
    QSaveFile arquivo(nomeArquivo);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit()) {
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(nomeArquivo, arquivo.errorString()));
    }
}

}  // namespace revivavi::cnab
