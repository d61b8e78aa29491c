/*
 * Copies and compares whole titles and hands the bank-dependent work to other code. The payee and
 * payer exist from construction on, so they are dereferenced without a check, while the guarantor
 * and PIX parts go through ParteOpcional. A new owned part must be added to both Assign and
 * operator==; a new plain value in DadosTitulo is covered already.
 */
#include "REVivavi/BolTitulo.h"

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolCodigoBarra.h"

namespace revivavi {

TBolTitulo::TBolTitulo()
    : cedente_(std::make_unique<TBolCedente>()), sacado_(std::make_unique<TBolPessoa>()) {}

TBolTitulo::~TBolTitulo() = default;

void TBolTitulo::Assign(const TBolTitulo& ATitulo) {
    if (&ATitulo == this) return;
    DadosTitulo::operator=(ATitulo);
    cedente_->Assign(*ATitulo.cedente_);
    sacado_->Assign(*ATitulo.sacado_);
    // TBolPessoa has its copy assignment deleted, so the guarantor is copied through Assign; the
    // PIX parts below are plain values and use =.
    sacadoAvalista_.CopiarDe(ATitulo.sacadoAvalista_,
                             [](TBolPessoa& a, const TBolPessoa& b) { a.Assign(b); });
    const auto atribuir = [](auto& a, const auto& b) { a = b; };
    emissaoQrCode_.CopiarDe(ATitulo.emissaoQrCode_, atribuir);
    qrCodePix_.CopiarDe(ATitulo.qrCodePix_, atribuir);
}

bool TBolTitulo::operator==(const TBolTitulo& outro) const {
    // A guarantor or PIX part never written equals one that holds only default values.
    return DadosTitulo::operator==(outro) && *cedente_ == *outro.cedente_ && *sacado_ == *outro.sacado_ &&
           sacadoAvalista_ == outro.sacadoAvalista_ && emissaoQrCode_ == outro.emissaoQrCode_ &&
           qrCodePix_ == outro.qrCodePix_;
}

std::unique_ptr<TBolCobCodBar> TBolTitulo::CodigoBarra() { return MontarCodigoBarra(*this); }

QString TBolTitulo::CalcularDigitoNossoNumero() const {
    return PluginDoTitulo(*this, QStringLiteral("Os boletos para o banco %1 não estão disponíveis"))
        .CalcularDigitoNossoNumero(*this);
}

}  // namespace revivavi
