#pragma once
// What a bank supplies to the engine, and the registry that finds it by the three-digit bank code.
// A bank's rules hold no state: every operation works only on its arguments, so one instance per
// bank serves every title.
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <memory>

#include "REVivavi/cnab/CnabArquivoTexto.h"

namespace revivavi {

class TBolTitulo;
class TBolCobranca;
namespace cnab {
class DestinoTitulos;
}  // namespace cnab

// The five slip boxes a bank fills; a box the bank leaves alone keeps the caller's text.
struct TBolCaixasBoleto {
    QString AgenciaCodigoCedente;  // "Agência/Código Beneficiário"
    QString NossoNumero;           // "Nosso Número"
    QString Carteira;              // "Carteira"
    QString EspecieDocumento;      // "Espécie Doc."
    QString UsoBanco;              // "Uso do Banco"
};

// How a bank without remittance and return layouts answers the file operations.
enum class TArquivoSemLayout {
    Recusa,                   // raises "Geração ..." / "Processamento de arquivo retorno ..."
    RecusaRetornoComRemessa,  // as Recusa, but the return text says "remessa"
    RetornaFalso,             // declines quietly: nothing written or read
};

class TBolBancoPlugin {
  public:
    TBolBancoPlugin(QString codigo, TArquivoSemLayout semLayout);
    virtual ~TBolBancoPlugin();
    TBolBancoPlugin(const TBolBancoPlugin&) = delete;
    TBolBancoPlugin& operator=(const TBolBancoPlugin&) = delete;

    // The three-digit code the bank is registered under.
    const QString& Codigo() const { return codigo_; }

    virtual QString GetNomeBanco() const = 0;
    // Bar-code positions 20 to 44.
    virtual QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const = 0;
    virtual QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const = 0;
    virtual void FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const = 0;
    // Banks with file layouts override GerarRemessa and LerTitulosDoRetorno; the others answer as
    // their TArquivoSemLayout says.
    virtual bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const;
    // Reads the return into Titulos, each title as soon as its records are read: a read that stops on
    // a record leaves the titles of the records before it.
    bool LerRetorno(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno) const;
    // Reads the return handing each title to `ADestino` as soon as its records have been read; the
    // header values reach the file set once the header is read. Titulos is emptied and left empty.
    virtual bool LerTitulosDoRetorno(TBolCobranca& ACobranca, const cnab::LinhasArquivo& Retorno,
                                     cnab::DestinoTitulos& ADestino) const;

  private:
    QString codigo_;
    TArquivoSemLayout semLayout_;
};

class TBolBancoRegistro {
  public:
    // The registry of every bank the engine serves, filled by RegistrarBancos on first use.
    static const TBolBancoRegistro& Instance();

    // Refuses a second bank under the same code.
    void Registrar(std::unique_ptr<TBolBancoPlugin> plugin);
    // The bank registered under exactly this code, or none.
    const TBolBancoPlugin* Find(const QString& codigo) const;
    QStringList Codigos() const;

  private:
    std::map<QString, std::unique_ptr<TBolBancoPlugin>> plugins_;
    // The same banks by their number, so the bar code of each title finds its bank at once.
    std::array<const TBolBancoPlugin*, 1000> porNumero_{};
};

// Registers every bank the engine serves; one line per bank.
void RegistrarBancos(TBolBancoRegistro& registro);

// The code whose rules serve a bank code: zero-filled to three, and 229 is served by 237.
QString CodigoBancoRegras(const QString& codigoBanco);

// The rules registered under a code already mapped by CodigoBancoRegras. Raises
// `mensagemBancoAusente` with the code in %1 when no bank serves it.
const TBolBancoPlugin& PluginDasRegras(const QString& codigoRegras, const QString& mensagemBancoAusente);
// The rules for a bank code (after CodigoBancoRegras). Raises `mensagemBancoAusente` with the
// three-digit code in %1 when no bank serves it.
const TBolBancoPlugin& PluginDoCodigo(const QString& codigoBanco, const QString& mensagemBancoAusente);
// The same for the bank of the title's payee account.
const TBolBancoPlugin& PluginDoTitulo(const TBolTitulo& titulo, const QString& mensagemBancoAusente);

}  // namespace revivavi
