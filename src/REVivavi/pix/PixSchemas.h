#pragma once
// The JSON objects of the central bank's PIX API that the location endpoint writes and reads.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace revivavi::pix {

struct TPixViolacao {
    QString razao;
    QString propriedade;
    QString valor;
};

// RFC 7807 problem details as the PIX API fills them.
class TPixProblema {
  public:
    QString type;
    QString title;
    int status = 0;
    QString detail;
    QString correlationId;
    QList<TPixViolacao> violacoes;

    void Clear() { *this = TPixProblema(); }
    bool IsEmpty() const;
    // Throws on malformed JSON; leaves the object cleared then.
    void LerJSON(const QByteArray& utf8);
    QByteArray AsJSON() const;
};

enum class TPixTipoCob { tcoNenhuma, tcoCob, tcoCobV };

// A location as the caller requests it (only its charge kind).
class TPixLocSolicitada {
  public:
    explicit TPixLocSolicitada(bool isBacen = true) : IsBacen(isBacen) {}
    bool IsBacen;
    TPixTipoCob tipoCob = TPixTipoCob::tcoNenhuma;
    void Clear() { tipoCob = TPixTipoCob::tcoNenhuma; }
    QByteArray AsJSON() const;
};

// A location as the PSP returns it.
class TPixLocCompleta {
  public:
    explicit TPixLocCompleta(bool isBacen = true) : IsBacen(isBacen) {}
    bool IsBacen;
    qint64 id = 0;
    QString txid;
    QString location;
    TPixTipoCob tipoCob = TPixTipoCob::tcoNenhuma;
    QDateTime criacao;

    void Clear();
    void LerJSON(const QByteArray& utf8);
    QByteArray AsJSON() const;
};

QString TipoCobParaTexto(TPixTipoCob tipo);
TPixTipoCob TextoParaTipoCob(const QString& texto);

}  // namespace revivavi::pix
