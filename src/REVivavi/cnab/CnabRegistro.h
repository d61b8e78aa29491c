#pragma once
// Building a record from its table and reading a record through its table, with the value forms
// every CNAB layout shares, and the errors that name the title, the line and the field.
#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "REVivavi/BolErros.h"
#include "REVivavi/cnab/CnabArquivoTexto.h"
#include "REVivavi/cnab/CnabCampo.h"

namespace revivavi {
class TBolTituloList;
}

namespace revivavi::cnab {

// The bank a writer or reader works for: its three-digit code and the name its messages quote.
struct BancoArquivo {
    QString codigo;
    QString nome;
};

// "Nosso número: %1 / Seu número: %2", the way every remittance message names a title.
QString IdentificacaoTitulo(const TBolTitulo& titulo);
// What follows a writer's "not of this bank" message: which title it is (from 1) and whose it is, so
// a mixed list tells the title to take out rather than only the bank that refused it.
QString TituloDeOutroBanco(const TBolTitulo& titulo, int indice);
// The title's payee bank code as a three-digit field.
QString CodigoBancoDoTitulo(const TBolTitulo& titulo);

// The record of the table with the values of `escrita`. Raises, naming the field and the title, for a
// negative amount or a count or amount that does not fit its field.
QString MontarRegistro(std::span<const Campo> campos, const Escrita& escrita);

// A field of a record being read, with the conversions a return file needs. A value that does not
// convert raises EConvertError naming the line, the field and its positions.
class CampoLido {
  public:
    CampoLido(const Campo& campo, QLatin1StringView registro, int numeroLinha)
        : campo_(campo), fatia_(campo.Fatia(registro)), numeroLinha_(numeroLinha) {}

    QLatin1StringView Fatia() const { return fatia_; }
    // The characters unchanged.
    QString Texto() const { return QString(fatia_); }
    QString Aparado() const { return QString(fatia_.trimmed()); }
    // Digits only.
    int Inteiro() const { return inteiroDe(fatia_); }
    int InteiroAparado() const { return inteiroDe(fatia_.trimmed()); }
    // Digits only, read as cents.
    Currency Dinheiro() const { return dinheiroDe(fatia_); }
    Currency DinheiroAparado() const { return dinheiroDe(fatia_.trimmed()); }
    // Day, month and two-digit year (70 to 99 in the 1900s, 00 to 69 in the 2000s).
    TDateTime Data6() const;
    // Day, month and four-digit year.
    TDateTime Data8() const;
    // The same, with a field of blanks or of zeros read as no date (0).
    TDateTime Data6Opcional() const;
    TDateTime Data8Opcional() const;

    [[noreturn]] void Recusar(const QString& motivo) const;

  private:
    int inteiroDe(QLatin1StringView digitos) const;
    Currency dinheiroDe(QLatin1StringView digitos) const;
    // Day, month and a year of `largura` - 4 digits.
    TDateTime dataDe(int largura) const;
    bool vazio() const;

    const Campo& campo_;
    QLatin1StringView fatia_;
    int numeroLinha_;
};

// Runs every reading row of the table over the record.
void LerRegistro(std::span<const Campo> campos, QLatin1StringView registro, int numeroLinha,
                 Leitura& leitura);

// A record of a return at its layout's length. Bank systems and mail trim the blanks that end a
// record; a shorter line reads as if they were there. A longer one is refused naming its line.
class Registro {
  public:
    Registro(const LinhasArquivo& linhas, qsizetype indice, int tamanho);

    QLatin1StringView Texto() const { return texto_; }
    // Its line in the file, from 1.
    int Linha() const { return linha_; }

  private:
    QByteArray completo_;
    QLatin1StringView texto_;
    int linha_;
};

// The layout of a return by its first record: 240 or 400 characters as the layouts are. A shorter
// record (its blanks trimmed) is known by what opens it: "02RETORNO" or "01REMESSA" a CNAB 400
// header, lot "0000" and record type "0" at positions 4 to 8 a CNAB 240 file header. laOutro for
// anything else.
TLayoutArquivo LayoutDoPrimeiroRegistro(QLatin1StringView primeiro);

// "O retorno está vazio. Não há dados para processar"
[[noreturn]] void RecusarRetornoVazio();

// Where a reader puts each title once it has read the title's records whole, in file order.
class DestinoTitulos {
  public:
    virtual ~DestinoTitulos();
    virtual void Receber(std::unique_ptr<TBolTitulo> titulo) = 0;
};

// Each title of a return appended to a title list as soon as it is read, so a read that stops on a
// record leaves in the list the titles of the records before it; the error says where it stopped.
class TitulosDaLista : public DestinoTitulos {
  public:
    explicit TitulosDaLista(TBolTituloList& lista);
    void Receber(std::unique_ptr<TBolTitulo> titulo) override;

  private:
    TBolTituloList& lista_;
};

// Empties Titulos and runs a reader that appends each title to it as it is read; returns the
// reader's answer.
bool LerParaTitulos(TBolCobranca& cobranca, const std::function<bool(DestinoTitulos&)>& ler);

// A return being read: the header values and the payee that every title of the file carries.
class RetornoEmLeitura {
  public:
    explicit RetornoEmLeitura(DestinoTitulos& destino);
    ~RetornoEmLeitura();

    // The model the header rows fill: the payee values every title of the file carries.
    TBolTitulo& Modelo() { return *modelo_; }

    // A new title carrying the payee of the title read before it (the model's for the first). The
    // details of a return repeat the payee, so its texts are shared from title to title, not copied.
    std::unique_ptr<TBolTitulo> NovoTitulo() const;
    // Runs the table's reading rows over the record into the title.
    void Ler(TBolTitulo& titulo, std::span<const Campo> campos, const Registro& registro);
    // Hands a title read whole to the destination.
    void Guardar(std::unique_ptr<TBolTitulo> titulo);

    // Sets the file set's header values; called as soon as the header records are read.
    void PassarCabecalho(TBolCobranca& cobranca);

  private:
    DestinoTitulos& destino_;
    std::unique_ptr<TBolTitulo> modelo_;
    CabecalhoLido cabecalho_;
};

// A remittance command the bank's layout expresses, and its code.
struct CodigoComando {
    TTipoOcorrencia tipo;
    const char* codigo;
};

// "Ocorrência inválida em remessa ...": the title's TipoOcorrencia is no command the bank's layout
// takes (a title read from a return carries a return event there). It carries what a caller needs to
// say which value to change and to what.
class EOcorrenciaRemessa : public Exception {
  public:
    EOcorrenciaRemessa(const QString& mensagem, int titulo, TTipoOcorrencia ocorrencia,
                       std::vector<TTipoOcorrencia> aceitas);

    int Titulo;  // position in Titulos, from 0
    TTipoOcorrencia Ocorrencia;
    std::vector<TTipoOcorrencia> Aceitas;  // in the layout's order, each once
};

// The code of the title's command; raises EOcorrenciaRemessa for one the table lacks, its message
// opening with `recusa` and naming the title.
QString CodigoDoComando(std::span<const CodigoComando> tabela, const Escrita& escrita,
                        QStringView recusa = u"Ocorrência inválida em remessa");

// A document kind and its code in a bank's layout.
struct CodigoEspecie {
    TEspecieDocumento especie;
    const char* codigo;
};
// The kind's code, or `outros` for a kind the table lacks.
QString CodigoDaEspecie(std::span<const CodigoEspecie> tabela, TEspecieDocumento especie, const char* outros);

// Return occurrence codes from `primeiro` to `ultimo` and the event they stand for.
struct FaixaOcorrencia {
    int primeiro;
    int ultimo;
    TTipoOcorrencia tipo;
};
// The event of a code; toRetornoOutrasOcorrencias for a code no range holds.
TTipoOcorrencia OcorrenciaDoCodigo(std::span<const FaixaOcorrencia> tabela, int codigo);

// "1"/"2"/"3" style codes of the inscription types: physical person, company, other.
QString CodigoInscricao(TTipoInscricao tipo, const char* fisica, const char* juridica, const char* outro);

}  // namespace revivavi::cnab
