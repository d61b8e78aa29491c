#pragma once
// Endpoints of the PIX API. The location endpoint creates a payload location (POST /loc, answer 201)
// and reads one back (GET /loc/{id}, answer 200); any other answer leaves the PSP's problem report in
// Problema.
#include <QString>

#include "REVivavi/pix/PixSchemas.h"

namespace revivavi::pix {

class TPixCDPSP;
class TPixHttpClient;

class TPixEndPoint {
  public:
    explicit TPixEndPoint(TPixCDPSP* AOwner);
    virtual ~TPixEndPoint() = default;
    TPixEndPoint(const TPixEndPoint&) = delete;
    TPixEndPoint& operator=(const TPixEndPoint&) = delete;

    TPixCDPSP* PSP() const { return psp_; }
    TPixHttpClient& Http();
    TPixProblema& Problema() { return problema_; }
    const QString& EndPoint() const { return endPoint_; }
    virtual void Clear() { problema_.Clear(); }

  protected:
    TPixCDPSP* psp_;
    QString endPoint_;
    TPixProblema problema_;
};

class TPixEndPointLoc : public TPixEndPoint {
  public:
    explicit TPixEndPointLoc(TPixCDPSP* AOwner);

    TPixLocCompleta& LocCompleta() { return locCompleta_; }
    TPixLocSolicitada& LocSolicitada() { return locSolicitada_; }
    const QString& CopiaECola() const { return copiaECola_; }

    void Clear() override;
    bool CriarLocation(const QString& TxId = {});
    bool ConsultarLocation(const QString& idLocation);

  private:
    void LerLocCompleta(const QByteArray& resposta);
    void DerivarCopiaECola();

    TPixLocCompleta locCompleta_;
    TPixLocSolicitada locSolicitada_;
    QString copiaECola_;
};

}  // namespace revivavi::pix
