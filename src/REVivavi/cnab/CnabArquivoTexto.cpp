#include "REVivavi/cnab/CnabArquivoTexto.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "REVivavi/BolErros.h"
#include "platform/core/SystemError.h"
#include "platform/core/SystemFiles.h"
#include "platform/core/WholeFile.h"

namespace revivavi::cnab {
namespace {
// Nothing but what follows a file's last record: blanks, DOS end-of-file bytes and line ends.
bool soBrancosAteOFim(const char* de, const char* fim) {
    return std::all_of(de, fim, [](char c) { return c == ' ' || c == '\x1a' || c == '\r' || c == '\n'; });
}
}  // namespace

// Splits bytes into lines as they arrive, keeping only where each line starts and ends. With a limit,
// a line may not pass it: the search for a line end never looks further, so a line without end stops
// the reading after `limite` bytes.
class LinhasArquivo::Divisor {
  public:
    Divisor(std::vector<Trecho>& linhas, qsizetype limite) : linhas_(linhas), limite_(limite) {}

    // Takes the bytes up to `fim` (the bytes before it are those of the earlier calls, possibly
    // moved); `final` when no byte follows. False when a line passed the limit: it is the last line
    // kept, and nothing after it is read.
    bool Avancar(const char* dados, qsizetype fim, bool final) {
        while (pos_ < fim) {
            const qsizetype teto = limite_ > 0 ? std::min(fim, inicio_ + limite_ + 1) : fim;
            const qsizetype quebra = proximaQuebra(dados, teto);
            if (quebra == teto) {
                pos_ = teto;
                if (teto - inicio_ > limite_ && limite_ > 0) return fecharLinha(teto);
                break;
            }
            // A CR at the end of what has arrived may be the first half of a CR LF.
            if (dados[quebra] == '\r' && quebra + 1 == fim && !final) {
                pos_ = quebra;
                return true;
            }
            if (!fecharLinha(quebra)) return false;
            qsizetype proxima = quebra + 1;
            if (dados[quebra] == '\r' && proxima < fim && dados[proxima] == '\n') ++proxima;
            inicio_ = pos_ = proxima;
        }
        if (final && inicio_ < fim) return fecharLinha(fim);
        return true;
    }

  private:
    bool fecharLinha(qsizetype fim) {
        linhas_.push_back({inicio_, fim - inicio_});
        inicio_ = pos_ = fim;
        return limite_ == 0 || linhas_.back().tamanho <= limite_;
    }

    // The first CR or LF at or after pos_ and before `teto`, or `teto`. Where the next LF lies is
    // remembered, so a file of lone CRs is not searched for an LF once per line.
    qsizetype proximaQuebra(const char* dados, qsizetype teto) {
        if (lf_ < pos_) {
            const qsizetype de = std::max(pos_, semLfAte_);
            const void* lf = de < teto ? std::memchr(dados + de, '\n', std::size_t(teto - de)) : nullptr;
            if (lf != nullptr) {
                lf_ = static_cast<const char*>(lf) - dados;
            } else {
                lf_ = -1;
                semLfAte_ = std::max(semLfAte_, teto);
            }
        }
        const qsizetype ate = lf_ >= pos_ ? std::min(lf_, teto) : teto;
        const void* cr = std::memchr(dados + pos_, '\r', std::size_t(ate - pos_));
        return cr != nullptr ? static_cast<const char*>(cr) - dados : ate;
    }

    std::vector<Trecho>& linhas_;
    qsizetype limite_;
    qsizetype inicio_ = 0;
    qsizetype pos_ = 0;
    qsizetype lf_ = -1;
    qsizetype semLfAte_ = 0;
};

LinhasArquivo::LinhasArquivo() = default;

LinhasArquivo::LinhasArquivo(const QStringList& linhas) {
    auto bytes = std::make_shared<QByteArray>();
    for (const QString& linha : linhas) {
        linhas_.push_back({bytes->size(), linha.size()});
        bytes->append(linha.toLatin1());
    }
    dados_ = bytes->constData();
    dono_ = std::move(bytes);
    concluir(true, 0);
}

LinhasArquivo::LinhasArquivo(std::initializer_list<QString> linhas) : LinhasArquivo(QStringList(linhas)) {}

LinhasArquivo LinhasArquivo::DoConteudo(const QByteArray& conteudo) {
    LinhasArquivo arquivo;
    auto bytes = std::make_shared<QByteArray>(conteudo);
    Divisor(arquivo.linhas_, 0).Avancar(bytes->constData(), bytes->size(), true);
    arquivo.dados_ = bytes->constData();
    arquivo.dono_ = std::move(bytes);
    arquivo.concluir(true, 0);
    return arquivo;
}

namespace {
[[noreturn]] void recusarLeitura(const QString& nomeArquivo) {
    throw zeldu::FileReadError(nomeArquivo, zeldu::systemErrorText(errno));
}
}  // namespace

LinhasArquivo LinhasArquivo::DoArquivo(const QString& nomeArquivo, int maximo) {
    LinhasArquivo arquivo;
    auto aberto = std::make_shared<QFile>();
    if (!zeldu::openForReading(*aberto, nomeArquivo)) recusarLeitura(nomeArquivo);
    // One byte over the limit is let through the split: a DOS end-of-file byte may follow the last
    // record on its line. concluir holds every line to the limit itself.
    Divisor divisor(arquivo.linhas_, maximo + 1);

    // A regular file is mapped, so its lines are views over the system's own copy of its pages.
    const qint64 tamanho = aberto->isSequential() ? 0 : aberto->size();
    if (const uchar* mapa = tamanho > 0 ? aberto->map(0, tamanho) : nullptr) {
        arquivo.dados_ = reinterpret_cast<const char*>(mapa);
        arquivo.dono_ = std::move(aberto);
        bool inteiro = divisor.Avancar(arquivo.dados_, tamanho, true);
        // Some systems pad a file past its last record with one long run of blanks. A mapped file can
        // be looked at to its end without holding it: when nothing but blanks and line ends follows,
        // the long line is no record, as a short line of blanks would not be.
        if (!inteiro &&
            soBrancosAteOFim(arquivo.dados_ + arquivo.linhas_.back().inicio, arquivo.dados_ + tamanho)) {
            arquivo.linhas_.pop_back();
            inteiro = true;
        }
        arquivo.concluir(inteiro, maximo);
        return arquivo;
    }

    // A pipe or a device is read in blocks, split as they arrive.
    auto bytes = std::make_shared<QByteArray>();
    constexpr qsizetype kBloco = 1 << 20;
    bool inteiro = true;
    for (;;) {
        const qsizetype lidos = bytes->size();
        bytes->resize(lidos + kBloco);
        const qint64 n = aberto->read(bytes->data() + lidos, kBloco);
        if (n < 0) recusarLeitura(nomeArquivo);
        bytes->resize(lidos + qsizetype(n));
        if (n == 0) {
            inteiro = divisor.Avancar(bytes->constData(), bytes->size(), true);
            break;
        }
        if (!divisor.Avancar(bytes->constData(), bytes->size(), false)) {
            inteiro = false;
            break;
        }
    }
    arquivo.dados_ = bytes->constData();
    arquivo.dono_ = std::move(bytes);
    arquivo.concluir(inteiro, maximo);
    return arquivo;
}

void LinhasArquivo::concluir(bool completo, qsizetype maximo) {
    // When the reading stopped at a line past the limit, the last line is that one, and no end-of-file
    // byte or blank line after the last record is there to trim; a line one byte past the limit before
    // it (the byte let through for an end-of-file byte) is still the first too long.
    if (completo) {
        const auto semRegistro = [this](const Trecho& t) {
            return soBrancosAteOFim(dados_ + t.inicio, dados_ + t.inicio + t.tamanho);
        };
        while (!linhas_.empty() && semRegistro(linhas_.back())) linhas_.pop_back();
        if (!linhas_.empty()) {
            Trecho& ultima = linhas_.back();
            while (ultima.tamanho > 0 && dados_[ultima.inicio + ultima.tamanho - 1] == '\x1a')
                --ultima.tamanho;
        }
    }
    if (maximo <= 0) return;
    const auto longa = std::find_if(linhas_.begin(), linhas_.end(),
                                    [maximo](const Trecho& t) { return t.tamanho > maximo; });
    if (longa == linhas_.end()) return;
    linhas_.erase(longa + 1, linhas_.end());
    linhaLonga_ = size();
}

QStringList LinhasArquivo::Textos() const {
    QStringList textos;
    textos.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) textos << QString((*this)[i]);
    return textos;
}

LinhasArquivo DividirLinhas(const QByteArray& conteudo) { return LinhasArquivo::DoConteudo(conteudo); }

void GravarLinhas(const QString& nomeArquivo, const QStringList& linhas) {
    QByteArray conteudo;
    qsizetype tamanho = 0;
    for (const QString& linha : linhas) tamanho += linha.size() + 2;
    conteudo.reserve(tamanho);
    for (const QString& linha : linhas) {
        conteudo += linha.toLatin1();
        conteudo += "\r\n";
    }
    // Whole or not at all, and never over a device, a pipe, a read-only file or one of the run's inputs.
    zeldu::writeWholeFile(nomeArquivo,
                          [&](QIODevice& arquivo) { return arquivo.write(conteudo) == conteudo.size(); });
}

}  // namespace revivavi::cnab
