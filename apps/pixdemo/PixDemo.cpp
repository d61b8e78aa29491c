/*
 * Demonstrates a PIX charge from end to end against a server started in the same process. fluxo
 * creates the certificates and the server, points the settings at it, and fills in a sample title.
 * It then obtains a token, lets the title create its charge, reads that charge back by its txid
 * and prints the payment code. The settings are shared by the whole process, so LocalSettings must
 * be in place before the first request and must last until the final one.
 */
#include "PixDemo.h"

#include <QUuid>
#include <optional>

#include "FakePspServer.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/pix/PixCDPSPItau.h"
#include "REVivavi/pix/UQrCode.h"
#include "common/ToolCommandLine.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Settings.h"

namespace zeldu::pixdemo {
namespace {

using namespace revivavi;

const char* const kUsage =
    "uso: pixdemo\n"
    "Cria a cobrança PIX com vencimento de um título de demonstração num servidor PIX local\n"
    "(sandbox do banco 341 simulado) e mostra o token, a cobrança lida de volta e o BR Code.\n"
    "  -h, --help mostra este texto\n";

// The process's PIX settings point to the local server while the demonstration runs.
class LocalSettings {
  public:
    LocalSettings(const pixtest::TestPki& pki, const pixtest::FakePspServer& server) {
        Settings::set(QStringLiteral("pix.ca_bundle"), pki.caFile());
        for (const char* key : kHosts) Settings::set(QString::fromLatin1(key), server.hostPort());
    }
    // Passes nullopt for the keys the constructor set. Earlier values are not saved, so a setting
    // made beforehand under one of these keys does not come back.
    ~LocalSettings() {
        Settings::set(QStringLiteral("pix.ca_bundle"), std::nullopt);
        for (const char* key : kHosts) Settings::set(QString::fromLatin1(key), std::nullopt);
    }
    // A copy's destructor would clear the keys while the original was still in use.
    LocalSettings(const LocalSettings&) = delete;
    LocalSettings& operator=(const LocalSettings&) = delete;

  private:
    // One list serves both constructor and destructor, so a host added here is set and cleared
    // alike.
    static constexpr const char* kHosts[] = {pix::kHostPortalItau, pix::kHostApiItau,
                                             pix::kHostSegurancaItau};
};

void preencherTitulo(TBolTitulo& titulo, const std::string& clientSecret) {
    titulo.NumeroDocumento = QStringLiteral("000123");
    titulo.DataVencimento = toDateSerial(Clock::today().addDays(30));
    // The amount is given in cents: 123456 is R$ 1.234,56.
    titulo.ValorDocumento = Currency::FromCents(123456);
    TEmissaoQrCode& e = titulo.EmissaoQrCode();
    e.Gerar = 1;
    e.CodigoBanco = 341;
    e.Ambiente = 0;
    e.TimeOut = 10000;
    e.ChavePIX = QStringLiteral("financeiro@frigorifico.com.br");
    e.RecebedorNome = QStringLiteral("Frigorífico Modelo Ltda");
    e.RecebedorCidade = QStringLiteral("Chapecó");
    e.RecebedorCEP = QStringLiteral("89801-000");
    e.RecebedorUF = QStringLiteral("SC");
    e.ClientID = QString::fromLatin1(pixtest::FakePspServer::kClientId);
    // Must be the secret the server was started with, just as ClientID comes from the server's own
    // constant.
    e.ClientSecret.assign(clientSecret);
    e.CompradorNome = QStringLiteral("Mercado Central");
    e.CompradorDocumento = QStringLiteral("11.222.333/0001-81");
    // Due date and amount are copied from the title, so those assignments have to come before
    // these.
    e.Vencimento = titulo.DataVencimento;
    e.DiasPagarAposVenc = 30;
    e.ValorOriginal = titulo.ValorDocumento;
    e.MultaModaliade = 2;  // percentage
    e.MultaValorPerc = 2;
    e.JurosModaliade = 3;  // percent a month
    e.JurosValorPerc = 1;
}

// Wraps the raw value of the pix unit's currency type in the Currency class to use its formatting.
QString reais(pix::TCurrency valor) { return revivavi::Currency::FromRaw(valor).Format(); }

// The order of the locals matters: the server uses the certificates and the settings use both, and
// destruction runs in reverse, so the settings are cleared before the server goes away. Returns 0,
// or 1 when the charge is not created or cannot be read back.
int fluxo(QTextStream& out, QTextStream& err) {
    const pixtest::TestPki pki;
    // A secret of this run only: the server and the client share it, nobody else knows it.
    const std::string clientSecret = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    pixtest::FakePspServer server(pki, clientSecret, false);
    const LocalSettings settings(pki, server);
    out << "Servidor PIX local: " << server.baseUrl() << " (sandbox do banco 341 simulado)\n";

    TBolTitulo titulo;
    preencherTitulo(titulo, clientSecret);
    pix::TPixCDLoc pixCD;
    pix::TPixCDPSPItau psp;
    // This client is built from the title's own issue data, so the token and the read-back use the
    // same credentials as the charge.
    pix::ConfigurarPSPItau(ConfiguracaoPix(titulo.EmissaoQrCode()), pixCD, psp);

    // Has to run before the next line, which prints the validity of the token it obtains.
    psp.PrepararHTTP();
    out << "1. Token OAuth2 obtido (client credentials), válido até "
        << FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), psp.ValidadeToken()) << "\n";

    const TQrCodePIX& qr = titulo.GerarCobrancaPix();
    // An empty txid is the sign of failure here, and Falha carries the reason.
    if (qr.IdTX.isEmpty()) {
        err << "A cobrança não foi criada: " << qr.Falha << "\n";
        return 1;
    }
    out << "2. Cobrança com vencimento criada para o título " << titulo.NumeroDocumento << ": txid "
        << qr.IdTX << ", location " << qr.idLocation << " (" << qr.Location << ")\n";

    // Asks the server again rather than printing what the title remembers, so step 3 shows the
    // charge as the server holds it.
    if (!psp.epCobV().ConsultarCobranca(qr.IdTX)) {
        err << "A cobrança não foi lida: " << psp.CausaDoProblema(psp.epCobV().Problema()) << "\n";
        return 1;
    }
    const pix::TPixCob& cob = psp.epCobV().CobVCompleta();
    out << "3. Cobrança lida de volta: status " << pix::StatusCobrancaParaTexto(cob.status) << ", valor R$ "
        << reais(cob.valor.original) << ", vencimento "
        << cob.calendario.dataDeVencimento.toString("dd/MM/yyyy") << ", devedor " << cob.devedor.nome
        << " (CNPJ " << cob.devedor.cnpj << "), revisão " << cob.revisao << "\n";

    out << "4. BR Code do boleto (copia e cola):\n" << qr.QrCode << "\n";
    return 0;
}

}  // namespace

int run(const QStringList& args, QTextStream& out, QTextStream& err) {
    return tools::runTool(QStringLiteral("pixdemo"), QString::fromUtf8(kUsage), args, out, err, [&] {
        // The demonstration takes no arguments; a leading dash only decides which message the
        // refusal carries.
        if (!args.isEmpty()) {
            tools::usageError(args.first().startsWith(u'-')
                                  ? QStringLiteral("opção desconhecida: %1").arg(args.first())
                                  : QStringLiteral("o pixdemo não recebe argumentos: %1").arg(args.first()));
        }
        Settings::checkFile();
        return fluxo(out, err);
    });
}

}  // namespace zeldu::pixdemo
