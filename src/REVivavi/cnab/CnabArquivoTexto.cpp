#include "REVivavi/cnab/CnabArquivoTexto.h"

#include <QFile>
#include <QSaveFile>

#include "REVivavi/BolErros.h"

namespace revivavi::cnab {
namespace {

// Splits bytes into lines as they arrive, so a large file is never held whole next to its lines; a
// CR LF split across two blocks is one line end.
class DivisorDeLinhas {
  public:
    void Acrescentar(const char* inicio, const char* fim) {
        if (depoisDeRetorno_ && inicio < fim && *inicio == '\n') ++inicio;
        depoisDeRetorno_ = false;
        while (inicio < fim) {
            const char* quebra = inicio;
            while (quebra < fim && *quebra != '\n' && *quebra != '\r') ++quebra;
            if (quebra == fim) {
                pendente_.append(inicio, fim - inicio);
                return;
            }
            fecharLinha(inicio, quebra);
            const bool retorno = *quebra == '\r';
            inicio = quebra + 1;
            if (retorno && inicio == fim) depoisDeRetorno_ = true;
            if (retorno && inicio < fim && *inicio == '\n') ++inicio;
        }
    }

    QStringList Terminar() {
        if (!pendente_.isEmpty()) linhas_ << QString::fromLatin1(pendente_);
        pendente_.clear();
        return std::move(linhas_);
    }

  private:
    void fecharLinha(const char* inicio, const char* fim) {
        if (pendente_.isEmpty()) {
            linhas_ << QString::fromLatin1(inicio, fim - inicio);
            return;
        }
        pendente_.append(inicio, fim - inicio);
        linhas_ << QString::fromLatin1(pendente_);
        pendente_.clear();
    }

    QStringList linhas_;
    QByteArray pendente_;
    bool depoisDeRetorno_ = false;
};

}  // namespace

QStringList DividirLinhas(const QByteArray& conteudo) {
    DivisorDeLinhas divisor;
    divisor.Acrescentar(conteudo.constData(), conteudo.constData() + conteudo.size());
    return divisor.Terminar();
}

QStringList LerLinhasDoArquivo(const QString& nomeArquivo) {
    QFile arquivo(nomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(nomeArquivo, arquivo.errorString()));
    }
    DivisorDeLinhas divisor;
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 lidos = arquivo.read(bloco.data(), bloco.size());
        if (lidos < 0) {
            throw Exception(
                QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(nomeArquivo, arquivo.errorString()));
        }
        if (lidos == 0) break;
        divisor.Acrescentar(bloco.constData(), bloco.constData() + lidos);
    }
    return divisor.Terminar();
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
