#pragma once
// Payee, payer and guarantor with their addresses, accounts and banks. Each Assign copies every
// member, so a copied title computes and prints exactly as the title it was copied from.
#include <QString>

#include "REVivavi/BolTipos.h"
#include "REVivavi/ParteOpcional.h"

namespace revivavi {

class TBolEndereco {
  public:
    QString Rua;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    TEstado Estado;
    TCEP CEP;
    QString EMail;

    void Assign(const TBolEndereco& AEndereco) { *this = AEndereco; }
    bool operator==(const TBolEndereco&) const = default;
};

// The bank of an account: one three-digit code. Name and check digit come from the code.
class TBolBanco {
  public:
    const QString& Codigo() const { return codigo_; }
    // Zero-filled to three characters (the rightmost three of a longer text); "000" leaves it empty.
    void setCodigo(const QString& codigo);
    // The code's modulo-11 digit; empty for an empty code.
    QString Digito() const;
    // The bank's display name from its rules; a code the engine does not serve raises.
    QString Nome() const;

    void Assign(const TBolBanco& ABanco) { setCodigo(ABanco.codigo_); }
    bool operator==(const TBolBanco&) const = default;

  private:
    QString codigo_;
};

// The values of an account. They live in one block so that copying and comparing an account take
// every one of them, including any added later.
struct DadosContaBancaria {
    QString CodigoAgencia;
    QString DigitoAgencia;
    QString PostoAgencia;
    QString NumeroConta;
    QString DigitoConta;
    QString BancoCorrespondente;
    QString CodigoAgenciaCorrespondente;
    QString DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente;
    QString DigitoContaCorrespondente;
    QString CIP;
    QString NomeCliente;
    QString TipoConta;
    QString UsoBanco;
    QString TipoContrato;
    QString NumeroContrato;
    QString DigitoContrato;
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;
    QString BoletoResponsabilidade;

    bool operator==(const DadosContaBancaria&) const = default;
};

class TBolContaBancaria : public DadosContaBancaria {
  public:
    TBolContaBancaria();
    ~TBolContaBancaria();
    TBolContaBancaria(const TBolContaBancaria&) = delete;
    TBolContaBancaria& operator=(const TBolContaBancaria&) = delete;

    TBolBanco& Banco() { return banco_; }
    const TBolBanco& Banco() const { return banco_; }

    void Assign(const TBolContaBancaria& AContaBancaria);
    bool operator==(const TBolContaBancaria& outra) const;

  private:
    TBolBanco banco_;
};

// The values of a person, in one block for the same reason as the account's.
struct DadosPessoa {
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC;
    QString Nome;
    QString EnderecoCedente;
    QString RazaoSocial;

    bool operator==(const DadosPessoa&) const = default;
};

class TBolPessoa : public DadosPessoa {
  public:
    TBolPessoa();
    virtual ~TBolPessoa();
    TBolPessoa(const TBolPessoa&) = delete;
    TBolPessoa& operator=(const TBolPessoa&) = delete;

    // The address and the account are created when first written; a person never given one reads
    // empty values (the payer of a return title has neither).
    TBolEndereco& Endereco() { return endereco_.Escrever(); }
    const TBolEndereco& Endereco() const { return endereco_.Ler(); }
    TBolContaBancaria& ContaBancaria() { return contaBancaria_.Escrever(); }
    const TBolContaBancaria& ContaBancaria() const { return contaBancaria_.Ler(); }

    void Assign(const TBolPessoa& APessoa);
    bool operator==(const TBolPessoa& outra) const;

  private:
    ParteOpcional<TBolEndereco> endereco_;
    ParteOpcional<TBolContaBancaria> contaBancaria_;
};

// What the payee adds to a person.
struct DadosCedente {
    QString CodigoConvenio;
    QString IdentificacaoEmpresa;
    QString CodigoEmpresaBanco;
    QString CodigoCedente;
    QString DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;

    bool operator==(const DadosCedente&) const = default;
};

class TBolCedente : public TBolPessoa, public DadosCedente {
  public:
    void Assign(const TBolCedente& ACedente);
    bool operator==(const TBolCedente& outro) const;
};

}  // namespace revivavi
