#pragma once
// Building a record from its table and reading a record through its table, with the value forms
// every CNAB layout shares, and the errors that name the title, the line and the field.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <span>
#include <vector>

#include "REVivavi/BolErros.h"
#include "REVivavi/cnab/CnabCampo.h"

namespace revivavi::cnab {

// The bank a writer or reader works for: its three-digit code and the name its messages quote.
struct BancoArquivo {
    QString codigo;
    QString nome;
};

// "Nosso número: %1 / Seu número: %2", the way every remittance message names a title.
QString IdentificacaoTitulo(const TBolTitulo& titulo);
// The title's payee bank code as a three-digit field.
QString CodigoBancoDoTitulo(const TBolTitulo& titulo);

// The record of the table with the values of `escrita`. Raises, naming the field and the title, for a
// negative amount or a count or amount that does not fit its field.
QString MontarRegistro(std::span<const Campo> campos, const Escrita& escrita);

// A field of a record being read, with the conversions a return file needs. A value that does not
// convert raises EConvertError naming the line, the field and its positions.
class CampoLido {
  public:
    CampoLido(const Campo& campo, QStringView registro, int numeroLinha)
        : campo_(campo), fatia_(campo.Fatia(registro)), numeroLinha_(numeroLinha) {}

    QStringView Fatia() const { return fatia_; }
    // The characters unchanged.
    QString Texto() const { return fatia_.toString(); }
    QString Aparado() const { return fatia_.trimmed().toString(); }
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
    int inteiroDe(QStringView digitos) const;
    Currency dinheiroDe(QStringView digitos) const;
    // Day, month and a year of `largura` - 4 digits.
    TDateTime dataDe(int largura) const;
    bool vazio() const;

    const Campo& campo_;
    QStringView fatia_;
    int numeroLinha_;
};

// Runs every reading row of the table over the record.
void LerRegistro(std::span<const Campo> campos, QStringView registro, int numeroLinha, Leitura& leitura);

// How many of the lines hold the file's records: empty lines at the end (a line end after the
// trailer's own) are not records.
int LinhasDeRegistros(const QStringList& retorno);

// Raises, naming the line, when the record is not `tamanho` characters long.
void ExigirTamanho(QStringView registro, int numeroLinha, int tamanho);
// "O retorno está vazio. Não há dados para processar"
[[noreturn]] void RecusarRetornoVazio();

// The titles and header values of a return being read. The file set receives them only when the
// whole file has been read, so a file that fails halfway adds nothing to Titulos.
class RetornoEmLeitura {
  public:
    RetornoEmLeitura();
    ~RetornoEmLeitura();

    // The model the header rows fill: the payee values every title of the file carries.
    TBolTitulo& Modelo() { return *modelo_; }

    // A new title carrying the model's payee values.
    std::unique_ptr<TBolTitulo> NovoTitulo() const;
    // Runs the table's reading rows over the record into the title.
    void Ler(TBolTitulo& titulo, std::span<const Campo> campos, QStringView registro, int numeroLinha);
    // Keeps a title that was read whole.
    void Guardar(std::unique_ptr<TBolTitulo> titulo);

    // Hands the titles and the header values to the file set.
    void Confirmar(TBolCobranca& cobranca);

  private:
    std::unique_ptr<TBolTitulo> modelo_;
    CabecalhoLido cabecalho_;
    std::vector<std::unique_ptr<TBolTitulo>> titulos_;
};

// A remittance command the bank's layout expresses, and its code.
struct CodigoComando {
    TTipoOcorrencia tipo;
    const char* codigo;
};
// The code of the title's command; raises "Ocorrência inválida em remessa ..." for one the table lacks.
QString CodigoDoComando(std::span<const CodigoComando> tabela, const TBolTitulo& titulo);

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
