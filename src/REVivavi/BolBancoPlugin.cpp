/*
 * Holds the default file operations of a bank and the registry that finds a bank by its code. The
 * registry is built on first use, owns the plugins in a map and indexes three-digit codes in an
 * array as well. A lookup for a title takes the bank code of its payee account, maps it to the
 * code whose rules apply, then asks the registry and raises the caller's message when nothing is
 * found.
 */
#include "REVivavi/BolBancoPlugin.h"

#include <algorithm>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/CnabRegistro.h"

namespace revivavi {
namespace {

// Accepts ASCII digits only, because numeroDoCodigo subtracts '0' from each character to get an
// index from 0 to 999.
bool tresDigitos(const QString& codigo) {
    return codigo.size() == 3 &&
           std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The number of a three-digit code, or -1 for any other text.
int numeroDoCodigo(const QString& codigo) {
    if (!tresDigitos(codigo)) return -1;
    // For "237" this gives 200 + 30 + 7 = 237.
    return (codigo[0].unicode() - u'0') * 100 + (codigo[1].unicode() - u'0') * 10 +
           (codigo[2].unicode() - u'0');
}

}  // namespace

TBolBancoPlugin::TBolBancoPlugin(QString codigo, TArquivoSemLayout semLayout)
    : codigo_(std::move(codigo)), semLayout_(semLayout) {}

TBolBancoPlugin::~TBolBancoPlugin() = default;

bool TBolBancoPlugin::GerarRemessa(TBolCobranca&, QStringList&) const {
    // Both other settings raise the exception; they differ only in the text used for returns.
    if (semLayout_ == TArquivoSemLayout::RetornaFalso) return false;
    throw Exception(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
                        .arg(codigo_, GetNomeBanco()));
}

bool TBolBancoPlugin::LerRetorno(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno) const {
    // The callback runs the virtual reader, so a bank that overrides LerTitulosDoRetorno is
    // reached through this same entry point.
    return cnab::LerParaTitulos(ACobranca, [&](cnab::DestinoTitulos& destino) {
        return LerTitulosDoRetorno(ACobranca, Retorno, destino);
    });
}

bool TBolBancoPlugin::LerTitulosDoRetorno(TBolCobranca&, const cnab::LinhasArquivo&,
                                          cnab::DestinoTitulos&) const {
    switch (semLayout_) {
        case TArquivoSemLayout::RetornaFalso:
            return false;
        case TArquivoSemLayout::RecusaRetornoComRemessa:
            throw Exception(
                QStringLiteral("Processamento de arquivo remessa não está disponível para o banco %1 - %2")
                    .arg(codigo_, GetNomeBanco()));
        case TArquivoSemLayout::Recusa:
            break;
    }
    throw Exception(
        QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2")
            .arg(codigo_, GetNomeBanco()));
}

const TBolBancoRegistro& TBolBancoRegistro::Instance() {
    // Filled on first use rather than by static constructors, so no bank depends on the order in
    // which the linker runs them.
    static const TBolBancoRegistro registro = [] {
        TBolBancoRegistro r;
        RegistrarBancos(r);
        // Returning the registry keeps the array's raw pointers valid, since the plugins live on
        // the heap and only their ownership can move.
        return r;
    }();
    return registro;
}

void TBolBancoRegistro::Registrar(std::unique_ptr<TBolBancoPlugin> plugin) {
    // A copy, because the plugin that holds the original is moved into the map below.
    const QString codigo = plugin->Codigo();
    if (plugins_.count(codigo) != 0) {
        throw Exception(QStringLiteral("O banco %1 já está registrado").arg(codigo));
    }
    // Must come before the move into the map, which leaves this pointer null. Codes that are not
    // three digits live in the map alone.
    if (const int numero = numeroDoCodigo(codigo); numero >= 0) porNumero_[numero] = plugin.get();
    plugins_.emplace(codigo, std::move(plugin));
}

const TBolBancoPlugin* TBolBancoRegistro::Find(const QString& codigo) const {
    // A three-digit code is answered from the array alone, with null for a number nobody
    // registered.
    if (const int numero = numeroDoCodigo(codigo); numero >= 0) return porNumero_[numero];
    const auto it = plugins_.find(codigo);
    return it == plugins_.end() ? nullptr : it->second.get();
}

QStringList TBolBancoRegistro::Codigos() const {
    QStringList codigos;
    // The map is ordered by key, so the codes come out sorted whatever the order of registration.
    for (const auto& [codigo, plugin] : plugins_) codigos << codigo;
    return codigos;
}

QString CodigoBancoRegras(const QString& codigoBanco) {
    // A bank's code is stored formatted, so the usual code is three digits already.
    const QString codigo =
        tresDigitos(codigoBanco) ? codigoBanco : FormatarCampo(codigoBanco, 3, false, u'0');
    // Titles of bank 229 are issued under Bradesco's rules and bank number.
    return numeroDoCodigo(codigo) == 229 ? QStringLiteral("237") : codigo;
}

const TBolBancoPlugin& PluginDasRegras(const QString& codigoRegras, const QString& mensagemBancoAusente) {
    const TBolBancoPlugin* plugin = TBolBancoRegistro::Instance().Find(codigoRegras);
    // The message needs a %1 to show the code; it receives the mapped one, so a missing bank 229
    // would be reported as 237.
    if (plugin == nullptr) throw Exception(mensagemBancoAusente.arg(codigoRegras));
    return *plugin;
}

const TBolBancoPlugin& PluginDoCodigo(const QString& codigoBanco, const QString& mensagemBancoAusente) {
    return PluginDasRegras(CodigoBancoRegras(codigoBanco), mensagemBancoAusente);
}

const TBolBancoPlugin& PluginDoTitulo(const TBolTitulo& titulo, const QString& mensagemBancoAusente) {
    return PluginDoCodigo(titulo.Cedente().ContaBancaria().Banco().Codigo(), mensagemBancoAusente);
}

}  // namespace revivavi
