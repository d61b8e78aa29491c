// Every return reader against arbitrary bytes: it reads the file or refuses it with the engine's own
// error, and never crashes, hangs or leaks. The first byte picks the reader: 0 bank 341, 1 bank 653,
// 2 bank 104 (CNAB 240 or CNAB 400 by the length of the first record); the rest is the file.
// fuzz-link: revivavi
#include <cstddef>
#include <cstdint>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/cnab/CnabArquivoTexto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char* const kBancos[] = {"341", "653", "104"};
    const revivavi::TBolBancoPlugin* banco =
        revivavi::TBolBancoRegistro::Instance().Find(QString::fromLatin1(kBancos[data[0] % 3]));
    const QStringList linhas =
        revivavi::cnab::DividirLinhas(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));
    revivavi::TBolCobranca cobranca;
    try {
        banco->LerRetorno(cobranca, linhas);
    } catch (const revivavi::Exception&) {
        // A refused file is an answer, not a fault.
    }
    return 0;
}
