// The slip engine on any title: for every bank it serves, the nosso número's check digit and the bar
// code with its typeable line are computed, or refused with the engine's own error (an Exception
// with a message). A bar code it gives has 44 digits and a typeable line of 54 characters.
// Input: the first byte picks the bank; the rest is the title's fields separated by '|': agency,
// agency digit, account, account digit, payee code, payee digit, agreement, wallet, nosso número,
// due date (day serial), value in cents, correspondent bank.
// fuzz-link: revivavi
#include <QList>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolTitulo.h"

using namespace revivavi;

namespace {

bool onlyDigits(const QString& text) {
    for (QChar ch : text)
        if (ch < u'0' || ch > u'9') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const QStringList banks = TBolBancoRegistro::Instance().Codigos();
    const QString bank = banks.at(data[0] % banks.size());
    QList<QString> fields =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split(u'|');
    while (fields.size() < 12) fields << QString();

    TBolTitulo titulo;
    TBolCedente& cedente = titulo.Cedente();
    TBolContaBancaria& conta = cedente.ContaBancaria();
    conta.Banco().setCodigo(bank);
    conta.CodigoAgencia = fields[0];
    conta.DigitoAgencia = fields[1];
    conta.NumeroConta = fields[2];
    conta.DigitoConta = fields[3];
    cedente.CodigoCedente = fields[4];
    cedente.DigitoCodigoCedente = fields[5];
    cedente.CodigoConvenio = fields[6];
    titulo.Carteira = fields[7];
    titulo.NossoNumero = fields[8];
    // Dates and amounts come from the application's own fields: finite, within a few centuries.
    const double due = fields[9].toDouble();
    titulo.DataVencimento = std::isfinite(due) && std::abs(due) < 200000 ? due : 45000;
    titulo.ValorDocumento = Currency::FromCents(fields[10].toLongLong() % 100000000000000LL);
    conta.BancoCorrespondente = fields[11];

    try {
        (void)titulo.CalcularDigitoNossoNumero();
    } catch (const Exception&) {
    }
    try {
        const auto codigo = titulo.CodigoBarra();
        if (codigo->Codigo.size() != 44 || !onlyDigits(codigo->Codigo)) std::abort();
        if (codigo->LinhaDigitavel().size() != 54) std::abort();
    } catch (const Exception&) {
    }
    return 0;
}
