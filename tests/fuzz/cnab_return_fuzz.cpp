// Every return reader against arbitrary bytes: it reads the file or refuses it with the engine's own
// error, and never crashes, hangs or leaks. The first byte picks the reader: 0 bank 341, 1 bank 653,
// 2 bank 104 (CNAB 240 or CNAB 400 by the first record), each given the bytes' lines; 3 the file set,
// given the bytes as a file, which it reads no further than a line longer than any record (a stream
// without line breaks). The rest is the file. The file's lines as read from disk must be the lines of
// the same bytes split in memory, up to that limit.
// fuzz-link: revivavi
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/cnab/CnabArquivoTexto.h"
#include "REVivavi/cnab/CnabDespacho.h"

namespace {

using namespace revivavi;

void lerComoArquivo(const QByteArray& bytes) {
    static const QTemporaryDir pasta;
    const QString nome = pasta.filePath(QStringLiteral("retorno.ret"));
    {
        QFile arquivo(nome);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            arquivo.write(bytes) != bytes.size()) {
            __builtin_trap();
        }
    }
    const cnab::LinhasArquivo doDisco = cnab::LinhasArquivo::DoArquivo(nome, cnab::kMaiorRegistro);
    const cnab::LinhasArquivo naMemoria = cnab::DividirLinhas(bytes);
    const qsizetype comparaveis = doDisco.LinhaLonga() > 0 ? doDisco.size() - 1 : doDisco.size();
    if (doDisco.LinhaLonga() == 0 && doDisco.size() != naMemoria.size()) __builtin_trap();
    for (qsizetype i = 0; i < comparaveis; ++i) {
        if (i >= naMemoria.size() || doDisco[i] != naMemoria[i] || doDisco[i].size() > cnab::kMaiorRegistro) {
            __builtin_trap();
        }
    }
    TBolCobranca cobranca;
    cobranca.NomeArquivo = nome;
    try {
        cobranca.LerRetorno();
    } catch (const Exception&) {
        // A refused file is an answer, not a fault.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArray arquivo(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] % 4 == 3) {
        lerComoArquivo(arquivo);
        return 0;
    }
    static const char* const kBancos[] = {"341", "653", "104"};
    const TBolBancoPlugin* banco =
        TBolBancoRegistro::Instance().Find(QString::fromLatin1(kBancos[data[0] % 4]));
    TBolCobranca cobranca;
    try {
        banco->LerRetorno(cobranca, cnab::DividirLinhas(arquivo));
    } catch (const Exception&) {
        // A refused file is an answer, not a fault.
    }
    return 0;
}
