#pragma once
// Remittance and return files as lines of text. Every record ends with CR LF, the last one too.
// Files are read byte for byte (Latin-1), so a position in a record is a position in the file's
// line whatever bytes the bank sent; written records hold only ASCII.
#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

namespace revivavi::cnab {

// The lines of a return file as views over its bytes: a file of many megabytes is neither copied
// line by line nor widened to 16-bit text. CR LF, LF and a lone CR each end a line. What bank
// systems and mail leave after the last record is not a record: a DOS end-of-file byte (0x1A) at
// the end and lines of blanks after the last record are dropped.
class LinhasArquivo {
  public:
    LinhasArquivo();
    // Lines already split, one character a byte.
    LinhasArquivo(const QStringList&
                      linhas);  // NOLINT(google-explicit-constructor): a list of lines is the file's lines
    LinhasArquivo(std::initializer_list<QString> linhas);

    // The lines of the bytes.
    static LinhasArquivo DoConteudo(const QByteArray& conteudo);
    // The lines of the file. No record is longer than its layout, so reading stops at the first line
    // longer than `maximo` (LinhaLonga tells which): a stream without line breaks cannot fill the
    // memory. Raises when the file cannot be read.
    static LinhasArquivo DoArquivo(const QString& nomeArquivo, int maximo);

    qsizetype size() const { return qsizetype(linhas_.size()); }
    bool isEmpty() const { return linhas_.empty(); }
    QLatin1StringView operator[](qsizetype indice) const {
        const Trecho& t = linhas_[std::size_t(indice)];
        return QLatin1StringView(dados_ + t.inicio, t.tamanho);
    }
    QLatin1StringView first() const { return (*this)[0]; }
    // The number (from 1) of the line that passed the limit of DoArquivo, which is then the last line
    // held; 0 when every line is within it.
    qsizetype LinhaLonga() const { return linhaLonga_; }
    // The lines as text.
    QStringList Textos() const;

  private:
    struct Trecho {
        qsizetype inicio;
        qsizetype tamanho;
    };
    class Divisor;

    // Drops what follows the last record (see above) and marks the first line past `maximo`.
    void concluir(bool completo, qsizetype maximo);

    std::shared_ptr<const void> dono_;  // keeps the bytes (or the file's mapping) alive for the views
    const char* dados_ = nullptr;
    std::vector<Trecho> linhas_;
    qsizetype linhaLonga_ = 0;
};

// The lines of a file's contents (see LinhasArquivo).
LinhasArquivo DividirLinhas(const QByteArray& conteudo);
// Writes the lines, each followed by CR LF, replacing the file only once all of it is written.
void GravarLinhas(const QString& nomeArquivo, const QStringList& linhas);

}  // namespace revivavi::cnab
