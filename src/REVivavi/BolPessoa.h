#pragma once
// Payee, payer and guarantor with their addresses, accounts and banks. Each Assign copies every
// member, so a copied title computes and prints exactly as its original.
#include <QString>
#include <memory>

#include "REVivavi/BolTipos.h"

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

  private:
    QString codigo_;
};

class TBolContaBancaria {
  public:
    TBolContaBancaria();
    ~TBolContaBancaria();
    TBolContaBancaria(const TBolContaBancaria&) = delete;
    TBolContaBancaria& operator=(const TBolContaBancaria&) = delete;

    TBolBanco& Banco() { return *banco_; }
    const TBolBanco& Banco() const { return *banco_; }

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

    void Assign(const TBolContaBancaria& AContaBancaria);

  private:
    std::unique_ptr<TBolBanco> banco_;
};

class TBolPessoa {
  public:
    TBolPessoa();
    virtual ~TBolPessoa();
    TBolPessoa(const TBolPessoa&) = delete;
    TBolPessoa& operator=(const TBolPessoa&) = delete;

    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC;
    QString Nome;
    QString EnderecoCedente;
    QString RazaoSocial;

    TBolEndereco& Endereco() { return *endereco_; }
    const TBolEndereco& Endereco() const { return *endereco_; }
    TBolContaBancaria& ContaBancaria() { return *contaBancaria_; }
    const TBolContaBancaria& ContaBancaria() const { return *contaBancaria_; }

    void Assign(const TBolPessoa& APessoa);

  private:
    std::unique_ptr<TBolEndereco> endereco_;
    std::unique_ptr<TBolContaBancaria> contaBancaria_;
};

class TBolCedente : public TBolPessoa {
  public:
    QString CodigoConvenio;
    QString IdentificacaoEmpresa;
    QString CodigoEmpresaBanco;
    QString CodigoCedente;
    QString DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;

    void Assign(const TBolCedente& ACedente);
};

}  // namespace revivavi
