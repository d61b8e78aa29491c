#include "platform/core/SystemError.h"

#include <cerrno>

namespace zeldu {

QString systemErrorText(int code) {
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
        {EFBIG, "o arquivo passou do tamanho permitido"},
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
    for (const auto& entry : kTexts)
        if (entry.code == code) return QString::fromUtf8(entry.text);
    return QStringLiteral("erro %1 do sistema").arg(code);
}

}  // namespace zeldu
