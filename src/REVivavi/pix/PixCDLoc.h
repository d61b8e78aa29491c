#pragma once
// The system's own PIX client component for payload locations: the receiver data, the proxy, the
// time-out, the environment and the log, and the static and dynamic BR Codes. Its provider
// (TPixCDPSP) carries the HTTPS calls; the two are linked both ways.
#include <QString>
#include <functional>

#include "REVivavi/pix/BRCode.h"
#include "REVivavi/pix/PixExceptions.h"
#include "REVivavi/pix/SecretText.h"

namespace revivavi::pix {

class TPixCDLoc;
class TPixCDPSP;

enum class TPixCDAmbienteLoc { ambTeste, ambProducao, ambPreProducao };

class TPixRecebedor {
  public:
    // The owner, when given, logs the validation errors before they are raised.
    explicit TPixRecebedor(TPixCDLoc* owner = nullptr) : owner_(owner) {}
    // A copy holds the values only: it logs through no component.
    TPixRecebedor(const TPixRecebedor& other) : owner_(nullptr) { Assign(other); }
    TPixRecebedor& operator=(const TPixRecebedor& other) {
        Assign(other);
        return *this;
    }
    void Clear();
    void Assign(const TPixRecebedor& source);

    const QString& Nome() const { return nome_; }
    const QString& Cidade() const { return cidade_; }
    const QString& UF() const { return uf_; }
    const QString& CEP() const { return cep_; }
    int CodCategoriaComerciante() const { return mcc_; }
    void SetNome(const QString& value);
    void SetCidade(const QString& value);
    void SetUF(const QString& value);
    void SetCEP(const QString& value);
    void SetCodCategoriaComerciante(int value);

  private:
    [[noreturn]] void Falhar(const QString& message) const;
    TPixCDLoc* owner_;
    QString nome_, cidade_, uf_, cep_;
    int mcc_ = 0;
};

struct TPixDadosAutomacao {
    QString NomeSoftwareHouse;
    QString CNPJSoftwareHouse;
    QString NomeAplicacao;
    QString VersaoAplicacao;
    void Clear() { *this = TPixDadosAutomacao(); }
    void Assign(const TPixDadosAutomacao& source) { *this = source; }
};

struct THttpProxy {
    QString Host;
    QString Port;
    QString User;
    SecretText Pass;
    void Clear() { *this = THttpProxy(); }
    void Assign(const THttpProxy& source) { *this = source; }
};

class TPixCDLoc {
  public:
    TPixCDLoc();
    ~TPixCDLoc();
    TPixCDLoc(const TPixCDLoc&) = delete;
    TPixCDLoc& operator=(const TPixCDLoc&) = delete;

    TPixRecebedor& Recebedor() { return recebedor_; }
    void SetRecebedor(const TPixRecebedor& value) { recebedor_.Assign(value); }
    TPixDadosAutomacao& DadosAutomacao() { return dadosAutomacao_; }
    void SetDadosAutomacao(const TPixDadosAutomacao& value) { dadosAutomacao_.Assign(value); }
    THttpProxy& Proxy() { return proxy_; }
    void SetProxy(const THttpProxy& value) { proxy_.Assign(value); }

    int TimeOut() const { return timeOut_; }
    void SetTimeOut(int ms) { timeOut_ = ms; }
    TPixCDAmbienteLoc Ambiente() const { return ambiente_; }
    void SetAmbiente(TPixCDAmbienteLoc value) { ambiente_ = value; }
    const QString& ArqLOG() const { return arqLog_; }
    void SetArqLOG(const QString& path) { arqLog_ = path; }
    quint8 NivelLog() const { return nivelLog_; }
    void SetNivelLog(quint8 value) { nivelLog_ = value; }

    TPixCDPSP* PSP() const { return psp_; }
    void SetPSP(TPixCDPSP* provider);

    // (line, in-out handled): lets the application take a log line over.
    std::function<void(const QString&, bool&)> QuandoGravarLog;

    void RegistrarLog(const QString& ALinha, quint8 aNivelLog = 1);

    QString GerarQRCodeEstatico(TCurrency Valor, const QString& infoAdicional = {}, const QString& TxId = {});
    QString GerarQRCodeEstatico(const QString& ChavePix, TCurrency Valor, const QString& infoAdicional = {},
                                const QString& TxId = {});
    QString GerarQRCodeDinamico(const QString& Location, const QString& TxID = {}, TCurrency Valor = 0);

    // Logs "<class>: <message>" at level 1, then throws the exception.
    template <class E>
    [[noreturn]] void Levantar(const QString& message) {
        E e(message);
        RegistrarLog(e.ClassName() + QStringLiteral(": ") + message, 1);
        throw e;
    }

  private:
    friend class TPixCDPSP;
    void DesvincularPSP(TPixCDPSP* provider);  // the provider is going away
    void GravarNoArquivo(const QString& linha);
    BRCodeCampos CamposRecebedor(TCurrency valor) const;
    // "Nome do Recebedor não informado" and "Cidade do Recebedor não informada", each on its own line.
    QString ErrosDoRecebedor() const;
    // Runs the builder, raises its error through the component and logs the code it gives.
    QString MontarBRCode(const std::function<QString()>& montar);

    TPixRecebedor recebedor_{this};
    TPixDadosAutomacao dadosAutomacao_;
    THttpProxy proxy_;
    int timeOut_ = 90000;
    TPixCDAmbienteLoc ambiente_ = TPixCDAmbienteLoc::ambTeste;
    TPixCDPSP* psp_ = nullptr;
    QString pspClasse_;  // the provider's class, kept for the log line when the provider goes away
    QString arqLog_;
    quint8 nivelLog_ = 1;
};

}  // namespace revivavi::pix
