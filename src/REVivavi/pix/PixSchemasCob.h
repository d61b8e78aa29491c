#pragma once
// The charge objects of the central bank's PIX API, immediate (cob) and due-date (cobv), under the
// standard's field names. One class serves the requested, revised, created and complete forms of both
// kinds: it writes only what is set, and the kind decides the fields that exist for one kind alone
// (the lifetime and the payer's right to change the amount for cob; the due date, the days payable
// after it and the fine, interest, rebate and discount blocks for cobv).
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "REVivavi/pix/BRCode.h"
#include "REVivavi/pix/PixJson.h"
#include "REVivavi/pix/PixSchemas.h"

namespace revivavi::pix {

enum class TPIXStatusCobranca {
    stcNENHUM,
    stcATIVA,
    stcCONCLUIDA,
    stcREMOVIDA_PELO_USUARIO_RECEBEDOR,
    stcREMOVIDA_PELO_PSP
};

QString StatusCobrancaParaTexto(TPIXStatusCobranca status);
// An unknown text gives stcNENHUM.
TPIXStatusCobranca TextoParaStatusCobranca(const QString& texto);

struct TPixCalendario {
    QDateTime criacao;
    int expiracao = 0;  // cob: seconds
    QDate dataDeVencimento;
    int validadeAposVencimento = 0;  // cobv: days; sent with the due date, 0 included
};

struct TPixDevedor {
    QString cpf;
    QString cnpj;
    QString nome;
    // cobv only.
    QString email;
    QString logradouro;
    QString cidade;
    QString uf;
    QString cep;
    bool IsEmpty() const;
};

// A fine, interest or rebate: the modality code of the standard and a value or percentage. Modality 0
// means none: the block is left out.
struct TPixModalidadeValor {
    int modalidade = 0;
    TCurrency valorPerc = 0;
};

struct TPixDescontoDataFixa {
    QDate data;
    TCurrency valorPerc = 0;
};

struct TPixDesconto {
    int modalidade = 0;
    TCurrency valorPerc = 0;                       // modalities 3 to 6
    QList<TPixDescontoDataFixa> descontoDataFixa;  // modalities 1 and 2
};

struct TPixValor {
    TCurrency original = 0;
    bool modalidadeAlteracao = false;  // cob only
    TPixModalidadeValor multa;
    TPixModalidadeValor juros;
    TPixModalidadeValor abatimento;
    TPixDesconto desconto;
};

struct TPixInfoAdicional {
    QString nome;
    QString valor;
};

// One payment received for a charge.
struct TPixPagamento {
    QString endToEndId;
    QString txid;
    TCurrency valor = 0;
    QDateTime horario;
    QString infoPagador;
};

class TPixCob {
  public:
    explicit TPixCob(TPixTipoCob tipo = TPixTipoCob::tcoCob, bool isBacen = true)
        : Tipo(tipo), IsBacen(isBacen), loc(isBacen) {}

    TPixTipoCob Tipo;
    bool IsBacen;

    TPixCalendario calendario;
    QString txid;
    int revisao = 0;
    TPixLocCompleta loc;
    QString location;
    TPIXStatusCobranca status = TPIXStatusCobranca::stcNENHUM;
    TPixDevedor devedor;
    TPixValor valor;
    QString chave;
    QString solicitacaoPagador;
    QList<TPixInfoAdicional> infoAdicionais;
    QString pixCopiaECola;
    QList<TPixPagamento> pix;

    // Empties every field; the kind stays.
    void Clear();
    bool IsEmpty() const;
    // Throws EPixException on a negative amount.
    QByteArray AsJSON() const;
    // Throws EPixException on malformed JSON or a field that cannot be read, and is empty then.
    void LerJSON(const QByteArray& utf8);

  private:
    friend class TPixCobsConsultadas;
    void Ler(const pixjson::Json& j);
};

// What a list query asks for (inicio and fim are required by the PSP) and how the answer is paged.
struct TPixParametrosConsultaCob {
    QDateTime inicio;
    QDateTime fim;
    QString cpf;
    QString cnpj;
    std::optional<bool> locationPresente;
    TPIXStatusCobranca status = TPIXStatusCobranca::stcNENHUM;
    int paginaAtual = 0;
    int itensPorPagina = 0;
    int quantidadeDePaginas = 0;
    int quantidadeTotalDeItens = 0;
};

class TPixCobsConsultadas {
  public:
    explicit TPixCobsConsultadas(TPixTipoCob tipo = TPixTipoCob::tcoCob) : Tipo(tipo) {}
    TPixTipoCob Tipo;
    TPixParametrosConsultaCob parametros;
    QList<TPixCob> cobs;

    void Clear();
    // Throws EPixException like TPixCob::LerJSON, and is empty then.
    void LerJSON(const QByteArray& utf8);

  private:
    void Ler(const pixjson::Json& j);
};

}  // namespace revivavi::pix
