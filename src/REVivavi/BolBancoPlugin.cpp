#include "REVivavi/BolBancoPlugin.h"

#include "REVivavi/BolErros.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

TBolBancoPlugin::TBolBancoPlugin(QString codigo, TArquivoSemLayout semLayout)
    : codigo_(std::move(codigo)), semLayout_(semLayout) {}

TBolBancoPlugin::~TBolBancoPlugin() = default;

bool TBolBancoPlugin::GerarRemessa(TBolCobranca&, QStringList&) const {
    if (semLayout_ == TArquivoSemLayout::RetornaFalso) return false;
    throw Exception(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
                        .arg(codigo_, GetNomeBanco()));
}

bool TBolBancoPlugin::LerRetorno(TBolCobranca&, const QStringList&) const {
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
        return r;
    }();
    return registro;
}

void TBolBancoRegistro::Registrar(std::unique_ptr<TBolBancoPlugin> plugin) {
    const QString codigo = plugin->Codigo();
    if (plugins_.count(codigo) != 0) {
        throw Exception(QStringLiteral("O banco %1 já está registrado").arg(codigo));
    }
    plugins_.emplace(codigo, std::move(plugin));
}

const TBolBancoPlugin* TBolBancoRegistro::Find(const QString& codigo) const {
    const auto it = plugins_.find(codigo);
    return it == plugins_.end() ? nullptr : it->second.get();
}

QStringList TBolBancoRegistro::Codigos() const {
    QStringList codigos;
    for (const auto& [codigo, plugin] : plugins_) codigos << codigo;
    return codigos;
}

QString CodigoBancoRegras(const QString& codigoBanco) {
    const QString codigo = FormatarCampo(codigoBanco, 3, false, u'0');
    // Titles of bank 229 are issued under Bradesco's rules and bank number.
    return codigo == QStringLiteral("229") ? QStringLiteral("237") : codigo;
}

const TBolBancoPlugin& PluginDoCodigo(const QString& codigoBanco, const QString& mensagemBancoAusente) {
    const QString codigo = CodigoBancoRegras(codigoBanco);
    const TBolBancoPlugin* plugin = TBolBancoRegistro::Instance().Find(codigo);
    if (plugin == nullptr) throw Exception(mensagemBancoAusente.arg(codigo));
    return *plugin;
}

const TBolBancoPlugin& PluginDoTitulo(const TBolTitulo& titulo, const QString& mensagemBancoAusente) {
    return PluginDoCodigo(titulo.Cedente().ContaBancaria().Banco().Codigo(), mensagemBancoAusente);
}

}  // namespace revivavi
