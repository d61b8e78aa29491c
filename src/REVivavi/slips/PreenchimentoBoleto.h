#pragma once
// What the four slip windows' filling steps share: the values computed once per title, the instruction
// list, the texts of the common boxes and the pieces of a section every window fills alike. Each
// window's step says only where it departs from these.
#include <QString>
#include <QStringList>

#include "REVivavi/BolTitulo.h"
#include "REVivavi/slips/TJanelaBoleto.h"
#include "platform/core/TextoSemControles.h"

namespace revivavi::slips {

// One band of a window as its filling step sees it: components found by the field's key.
class SecaoBoleto {
  public:
    SecaoBoleto(TJanelaBoleto& janela, Secao secao) : banda_(janela.Banda(secao)), secao_(secao) {}
    Secao secao() const { return secao_; }
    SlipBand& banda() const { return banda_; }
    // The component of the key; a key the window's design lacks is a fault of the design and throws.
    SlipLabel& Rotulo(const char* chave) const;
    SlipMemo& Memo(const char* chave) const;
    SlipImage& Imagem(const char* chave) const;
    SlipImage* ImagemSeHouver(const QString& chave) const;
    void Texto(const char* chave, const QString& texto) const {
        Rotulo(chave).Caption = zeldu::TextoSemControles(texto);
    }

  private:
    SlipBand& banda_;
    Secao secao_;
};

// The boxes a bank's rules fill, the instruction list and the CIP text.
struct ValoresBoleto {
    QString agenciaCodigoCedente;
    QString nossoNumero;
    QString carteira;
    QString especieDocumento;
    QString usoBanco;
    QString cip;
    QStringList instrucoes;
};

// The lines a window adds for titles assigned in trust to the correspondent bank 320.
enum class LinhasCessao {
    Nenhuma,
    Tres,     // the notice not to pay the payee directly, the assignor and its address
    SemAviso  // the assignor and its address only
};

struct RegrasValores {
    bool agenciaSoCodigoCedente;      // the agency/payee box shows the payee code alone
    bool digitoNossoNumero;           // the nosso número gets its check digit when the account asks for it
    bool instrucoesDoTituloPrimeiro;  // the title's own lines come before the generated ones
    LinhasCessao cessao;
};

// Refuses an empty or zero nosso número before anything is filled.
void VerificarNossoNumero(const TBolTitulo& titulo);
// The initial values rewritten by the bank's rules (when the bank has some), and the instruction list.
ValoresBoleto CalcularValores(const TBolTitulo& titulo, const RegrasValores& regras);

// " Cobrança - <document>  <bank> - Sacado: <payer>", the title of the preview and of the print job.
QString TituloRelatorio(const TBolTitulo& titulo, const QString& nomeBanco);
// The bank code box: code and check digit.
QString CodigoComDigito(const TBolTitulo& titulo);

QString Data(TDateTime data);
QString Hoje();
// "#,##0.00", and empty unless above zero for the optional boxes.
QString Valor(const Currency& valor);
QString ValorSePositivo(const Currency& valor);
// The payee name with the texts the correspondent banks 707 and 637 add.
QString NomeCedenteComCorrespondente(const TBolTitulo& titulo);
// The delivery receipt's payee name: only the correspondent 707 adds its text there.
QString NomeCedenteEntrega(const TBolTitulo& titulo);
// "Instruções (Todas as informações ...)" for the account's choice of who answers for the texts.
QString TituloInstrucoesGeral(const TBolTitulo& titulo);

// The texts of the boxes every slip section has.
struct TextosFicha {
    QString localPagamento;
    double fonteLocalPagamento = 8;
    QString dataVencimento;
    QString nomeCedente;
    QString agenciaCodigoCedente;
    QString tituloInstrucoes;
    QString dataDocumento;
    QString numeroDocumento;
    QString especieDocumento;
    QString aceite;
    QString dataProcessamento;
    QString nossoNumero;
    QString usoBanco;
    QString especieMoeda;
    QString valorDocumento;
    QStringList instrucoes;
    QString carteira;
    QString descontoAbatimento;
    QString valorCobrado;
    QString outrosAcrescimos;
    QString codigoBaixa;
};

// The common boxes as most windows fill them.
TextosFicha TextosPadrao(const TBolTitulo& titulo, const ValoresBoleto& valores);
void PreencherFicha(const SecaoBoleto& secao, const TBolTitulo& titulo, const TextosFicha& textos);

struct TextosEntrega {
    QString localPagamento;
    QString nomeCedente;
    QString especieMoeda;
};
void PreencherEntrega(const SecaoBoleto& secao, const TBolTitulo& titulo, const ValoresBoleto& valores,
                      const TextosEntrega& textos);

// Shows the payee's address line under the name, or hides it and moves the name down and left.
void PreencherEnderecoCedente(const SecaoBoleto& secao, const QString& endereco);
// The guarantor's name and document, or the guarantor line emptied.
void PreencherAvalista(const SecaoBoleto& secao, const TBolTitulo& titulo);
// The payer's receipt shows the typeable line at its top when the payee asks for it ("1").
void PreencherLinhaDigitavelRecibo(const SecaoBoleto& secao, const TBolTitulo& titulo, const QString& linha);
// The typeable line and the bar code of the compensation slip.
void PreencherCodigoBarras(const SecaoBoleto& secao, const TBolCobCodBar& codigo);

// The sections a title prints, enabling or disabling the optional bands.
std::vector<Secao> SecoesImpressas(TJanelaBoleto& janela, const TBolTitulo& titulo);

}  // namespace revivavi::slips
