#pragma once
// The host's stand-alone certificate window: the operator types every value of the certificate
// into its edits and product grid.
#include <QString>

#include "platform/db/TQuery.h"
#include "platform/hostwin/Controls.h"
#include "platform/report/textmode/TRDprint.h"

namespace zeldu::hostwin {

class TF_CertificadoInspecaoAvulsa {
  public:
    TF_CertificadoInspecaoAvulsa();
    TF_CertificadoInspecaoAvulsa(const TF_CertificadoInspecaoAvulsa&) = delete;
    TF_CertificadoInspecaoAvulsa& operator=(const TF_CertificadoInspecaoAvulsa&) = delete;

    const QString& Name() const { return name_; }
    const QString& Caption() const { return caption_; }

    TQuery Q_Certificado_Avulsa{QStringLiteral("Q_Certificado_Avulsa")};  // DESCRICAO, PESO, VOLUME, NATUREZA
    TQuery Q_Empresa{QStringLiteral("Q_Empresa")};                        // DESCRICAO_CIDADE
    TRDprint RDprint1;  // design: 44 lines, 136 columns, 17 characters per inch
    TRadioGroup AdrockRadioGroup1{
        QStringLiteral("AdrockRadioGroup1"),
        {QStringLiteral("Guia de Trânsito"), QStringLiteral("Certificado Sanitário"),
         QStringLiteral("Certificado Adicional")},
        1};
    TMemo Memo1{QStringLiteral("Memo1"), kLarguraMemo1};  // "Observação"
    TEdit Edit1{QStringLiteral("Edit1")};  // "Marca ou Letreiro:" (default: the host's setting)
    TEdit Edit2{QStringLiteral("Edit2")};  // "Consignatário:"
    TEdit Edit3{QStringLiteral("Edit3"), QStringLiteral("PLACA: ")};   // "Meio de Transporte:"
    TEdit Edit4{QStringLiteral("Edit4")};                              // "Destino:"
    TEdit Edit5{QStringLiteral("Edit5"), QStringLiteral("00:00:00")};  // "Hora de Lacração do veículo:"
    TEdit Edit6{QStringLiteral("Edit6")};                              // "Nº dop Lacre:"
    TEdit Edit7{QStringLiteral("Edit7"), QStringLiteral("03")};        // "Quantidade de via(s):"
    TEdit Edit8{QStringLiteral("Edit8")};                              // "Nota Fiscal Nº "
    TEdit Edit9{QStringLiteral("Edit9"), QStringLiteral("1")};         // "Série"
    TEdit Edit10{QStringLiteral("Edit10"), QStringLiteral("0")};       // "Graus"
    TEdit Edit11{QStringLiteral("Edit11"), QStringLiteral("GRAUS")};
    TEdit Edit12{QStringLiteral("Edit12")};  // "Ponto de Embarque:" (default: the host's setting)
    TEdit Edit13{QStringLiteral("Edit13")};  // "Remetente:" (default: the host's setting)
    TEdit Edit14{QStringLiteral("Edit14")};  // "Estabelecimento de Origem:" (default: the host's setting)
    TEdit Edit15{QStringLiteral("Edit15")};  // "Embarcador:" (default: the host's setting)

  private:
    QString name_ = QStringLiteral("F_CertificadoInspecaoAvulsa");
    QString caption_ = QStringLiteral("Certificado Inspeção Avulsa");
};

}  // namespace zeldu::hostwin
