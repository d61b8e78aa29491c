/*
 * Turns an errno number into a Portuguese phrase by searching a fixed table, with two ways around
 * that table. EFBIG is answered before the search, because its phrase depends on the process's
 * limit at the time of the call and has to be built then. A number with no row gets a phrase that
 * carries the number, so the caller has a non-empty text for every code.
 */
#include "platform/core/SystemError.h"

#include <sys/resource.h>

#include <QLocale>
#include <cerrno>

namespace zeldu {

namespace {

// A file grows past its limit either because the process may write no more (ulimit -f), which the
// user can change and so is told with its size, or because the file system takes no larger file.
QString fileTooLargeText() {
    struct rlimit limit {};
    // The soft limit (rlim_cur) is the one the system enforces on a write, so it is the one
    // quoted. A limit of 1048576 reads "1.048.576 bytes", grouped the Brazilian way. With no limit
    // set, or one that cannot be read, the text below gives no number.
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        return QStringLiteral(
                   "o arquivo passou do tamanho permitido (o limite deste processo é de %1 bytes, "
                   "ulimit -f)")
            .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(qulonglong(limit.rlim_cur)));
    }
    return QStringLiteral("o arquivo passou do tamanho permitido");
}

}  // namespace

QString systemErrorText(int code) {
    if (code == EFBIG) return fileTooLargeText();
    static const struct {
        int code;
        const char* text;
    } kTexts[] = {
        {ENOENT, "arquivo ou pasta inexistente"},
        {EACCES, "permissão negada"},
        {EPERM, "operação não permitida"},
        {EISDIR, "é uma pasta"},
        {ENOTDIR, "um dos nomes do caminho não é uma pasta"},
        {ENOSPC, "não há mais espaço no disco"},
        {EDQUOT, "a cota de disco do usuário acabou"},
        {EROFS, "o sistema de arquivos é somente leitura"},
        {EEXIST, "o arquivo já existe"},
        {ENAMETOOLONG, "nome de arquivo longo demais"},
        {ELOOP, "ligações simbólicas demais no caminho"},
        {EMFILE, "arquivos abertos demais neste processo"},
        {ENFILE, "arquivos abertos demais no sistema"},
        {EIO, "erro de entrada e saída no disco"},
        {EBUSY, "o arquivo ou dispositivo está em uso"},
        {ETXTBSY, "o arquivo é um programa em execução"},
        {EXDEV, "origem e destino em sistemas de arquivos diferentes"},
        {ENXIO, "o dispositivo não existe"},
        {ENODEV, "o dispositivo não existe"},
        {EINVAL, "argumento inválido"},
        {ENOMEM, "memória insuficiente"},
        {EAGAIN, "recurso temporariamente indisponível"},
        {EINTR, "operação interrompida"},
        {EPIPE, "o outro lado da comunicação foi fechado"},
        {ENOTEMPTY, "a pasta não está vazia"},
        {ECONNREFUSED, "conexão recusada"},
        {ECONNRESET, "conexão encerrada pelo outro lado"},
        {ETIMEDOUT, "tempo de conexão esgotado"},
        {EHOSTUNREACH, "servidor inalcançável"},
        {ENETUNREACH, "rede inalcançável"},
    };
    // The first row with the code wins, so a second row for the same code would never be reached.
    for (const auto& entry : kTexts)
        if (entry.code == code) return QString::fromUtf8(entry.text);
    // Code 9999, for one, gives "erro 9999 do sistema".
    return QStringLiteral("erro %1 do sistema").arg(code);
}

}  // namespace zeldu
