/*
 * Keeps the receiver's data and builds static and dynamic Pix codes from it. TPixRecebedor
 * normalises or checks values as they are set; the GerarQRCode methods log the call, collect what
 * is missing, and let MontarBRCode run the generator and log the result or the error. The
 * component and its provider point at each other, and SetPSP, DesvincularPSP and the destructor
 * keep both ends in step.
 */
#include "REVivavi/pix/PixCDLoc.h"

#include <fcntl.h>
#include <unistd.h>

#include "REVivavi/pix/PixCDPSP.h"
#include "REVivavi/pix/PixTextUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/FormatSettings.h"

namespace revivavi::pix {

// ---- receiver ----

void TPixRecebedor::Clear() {
    nome_.clear();
    cidade_.clear();
    uf_.clear();
    cep_.clear();
    mcc_ = 0;
}

// Copies the stored values without checking them again, and leaves owner_ alone, so errors are
// still reported through this object's own component.
void TPixRecebedor::Assign(const TPixRecebedor& source) {
    nome_ = source.nome_;
    cidade_ = source.cidade_;
    uf_ = source.uf_;
    cep_ = source.cep_;
    mcc_ = source.mcc_;
}

// Does not return. With an owner the error goes through the component; the direct throw serves a
// receiver that stands alone.
void TPixRecebedor::Falhar(const QString& message) const {
    if (owner_) owner_->Levantar<EPixException>(message);
    throw EPixException(message);
}

void TPixRecebedor::SetNome(const QString& value) {
    if (value == nome_) return;
    // Normalising keeps one character per character, so cutting afterwards cuts characters.
    nome_ = NormalizarTexto(value.trimmed()).left(25);
}

void TPixRecebedor::SetCidade(const QString& value) {
    if (value == cidade_) return;
    cidade_ = NormalizarTexto(value.trimmed()).left(15);
}

void TPixRecebedor::SetCEP(const QString& value) {
    if (value == cep_) return;
    cep_ = ApenasNumeros(value);
}

void TPixRecebedor::SetUF(const QString& value) {
    if (value == uf_) return;
    const QString uf = value.trimmed();
    // An empty value clears the field without validation. On an invalid one Falhar throws before
    // the assignment, so the previous UF remains.
    if (!uf.isEmpty()) {
        const QString erro = ValidarUF(uf);
        if (!erro.isEmpty()) Falhar(erro);
    }
    uf_ = uf;
}

void TPixRecebedor::SetCodCategoriaComerciante(int value) {
    if (value == mcc_) return;
    // 0 stands for no code and is accepted: 99 and 10000 fail, 100 and 9999 pass.
    if (value != 0 && (value < 100 || value > 9999)) Falhar(QStringLiteral("MCC fora da Faixa, 0100-9999"));
    mcc_ = value;
}

// ---- component ----

TPixCDLoc::TPixCDLoc() = default;

TPixCDLoc::~TPixCDLoc() {
    // Makes the provider forget this component, which would otherwise leave it with a pointer to a
    // destroyed object.
    if (psp_) psp_->DesvincularComponente(this);
}

void TPixCDLoc::SetPSP(TPixCDPSP* provider) {
    // Also ends the round if the provider's SetPixCD calls back into SetPSP with itself.
    if (provider == psp_) return;
    const QString descricao = provider
                                  ? QStringLiteral("%1, Nome: %2").arg(provider->ClassName(), provider->Name)
                                  : QStringLiteral("Nil");
    RegistrarLog(QStringLiteral("Atribuindo PSP: ") + descricao);
    TPixCDPSP* anterior = psp_;
    // The new link is stored before either provider is called, so anything they call back here
    // already sees the final state.
    psp_ = provider;
    pspClasse_ = provider ? provider->ClassName() : QString();
    if (anterior) anterior->DesvincularComponente(this);
    if (provider && provider->PixCD() != this) provider->SetPixCD(this);
}

void TPixCDLoc::DesvincularPSP(TPixCDPSP* provider) {
    // A provider that has already been replaced must not undo the link to its successor.
    if (psp_ != provider) return;
    // Called from the provider's destructor, where its own class is no longer known: use the one kept.
    // Its name is still there and may have changed since the link.
    RegistrarLog(QStringLiteral("Removendo PSP: %1, Nome: %2").arg(pspClasse_, provider->Name));
    psp_ = nullptr;
    pspClasse_.clear();
}

void TPixCDLoc::RegistrarLog(const QString& ALinha, quint8 aNivelLog) {
    bool tratado = false;
    // The handler receives every line, whatever its level, and can keep it out of the file by
    // setting tratado. With nivelLog_ at 2, a line of level 3 reaches the handler but not the
    // file.
    if (QuandoGravarLog) QuandoGravarLog(ALinha, tratado);
    if (tratado || aNivelLog > nivelLog_ || arqLog_.isEmpty()) return;
    GravarNoArquivo(ALinha);
}

void TPixCDLoc::GravarNoArquivo(const QString& linha) {
    const QString texto =
        zeldu::FormatDateTime(QStringLiteral("dd/mm/yy hh:nn:ss:zzz"), zeldu::Clock::now()) +
        QStringLiteral(" - ") + linha + QStringLiteral("\r\n");
    // One byte per character; a character outside Latin-1 is written as a question mark.
    const QByteArray bytes = texto.toLatin1();
    // The log may name accounts and payers: only its owner may read it.
    const int fd = ::open(arqLog_.toLocal8Bit().constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;  // a log that cannot be written never stops a payment call
    qsizetype escrito = 0;
    // write may accept only part of the bytes, so the loop goes on from where it stopped. An error
    // drops the rest of the line silently.
    while (escrito < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + escrito, size_t(bytes.size() - escrito));
        if (n <= 0) break;
        escrito += n;
    }
    ::close(fd);
}

BRCodeCampos TPixCDLoc::CamposRecebedor(TCurrency valor) const {
    return BRCodeCampos{recebedor_.Nome(), recebedor_.Cidade(), recebedor_.CEP(), valor};
}

namespace {
// Serves the log lines only. TCurrency is a scaled number, hence the division, and the fixed point
// keeps the text free of the regional decimal separator.
QString valorComPonto(TCurrency valor) {
    zeldu::TFormatSettings fs;
    fs.DecimalSeparator = u'.';
    return zeldu::FloatToStr(double(valor) / double(kCurrencyScale), fs);
}

}  // namespace

// Gathers the problems instead of stopping at the first, so the user can correct them together. An
// empty result means that both fields are usable.
QString TPixCDLoc::ErrosDoRecebedor() const {
    QString erros;
    // A name of symbols only is stored as blanks: the code would carry an empty field.
    if (recebedor_.Nome().trimmed().isEmpty()) erros += QStringLiteral("Nome do Recebedor não informado\n");
    if (recebedor_.Cidade().trimmed().isEmpty())
        erros += QStringLiteral("Cidade do Recebedor não informada\n");
    return erros;
}

// Only EPixException is raised again through the component; other exceptions pass through unlogged
// here.
QString TPixCDLoc::MontarBRCode(const std::function<QString()>& montar) {
    QString texto;
    try {
        texto = montar();
    } catch (const EPixException& e) {
        Levantar<EPixException>(e.Message());  // logged like every error of the component
    }
    RegistrarLog(QStringLiteral("   ") + texto);
    return texto;
}

QString TPixCDLoc::GerarQRCodeEstatico(TCurrency Valor, const QString& infoAdicional, const QString& TxId) {
    // The key comes from the provider, so this form needs one linked; the overload below takes the
    // key as an argument and works without a provider.
    if (!psp_) Levantar<EPixException>(QStringLiteral("Componente PSP não atribuido"));
    return GerarQRCodeEstatico(psp_->ChavePIX(), Valor, infoAdicional, TxId);
}

QString TPixCDLoc::GerarQRCodeEstatico(const QString& ChavePix, TCurrency Valor, const QString& infoAdicional,
                                       const QString& TxId) {
    // Logged before the checks, so a refused call still leaves its arguments in the log.
    RegistrarLog(QStringLiteral("GerarQRCodeEstatico( %1, %2, %3, %4 )")
                     .arg(valorComPonto(Valor), ChavePix, infoAdicional, TxId));
    QString erros = ErrosDoRecebedor();
    if (ChavePix.trimmed().isEmpty()) erros += QStringLiteral("Chave Pix não informada\n");
    if (DetectarTipoChave(ChavePix) == TPIXTipoChave::tchNenhuma)
        erros += QStringLiteral("Chave Pix inválida\n");
    if (!erros.isEmpty()) Levantar<EPixException>(erros);
    return MontarBRCode(
        [&] { return GerarBRCodeEstatico(CamposRecebedor(Valor), ChavePix, infoAdicional, TxId); });
}

QString TPixCDLoc::GerarQRCodeDinamico(const QString& Location, const QString& TxID, TCurrency Valor) {
    QString linha = QStringLiteral("GerarQRCodeDinamico( ") + Location;
    if (!TxID.isEmpty()) linha += QStringLiteral(", ") + TxID;
    // A value of 0 is left out of the log line only; CamposRecebedor still receives it.
    if (Valor > 0) linha += QStringLiteral(", ") + valorComPonto(Valor);
    RegistrarLog(linha + QStringLiteral(" )"));
    if (const QString erros = ErrosDoRecebedor(); !erros.isEmpty()) Levantar<EPixException>(erros);
    // The txid reaches the payer through the payload, so the code itself does not carry it.
    return MontarBRCode([&] { return GerarBRCodeDinamico(CamposRecebedor(Valor), Location); });
}

}  // namespace revivavi::pix
