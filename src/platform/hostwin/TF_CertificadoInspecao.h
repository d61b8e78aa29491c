#pragma once
// The host's certificate window, as the host owns it: its queries, the operator's entries, its two
// text-mode report components and the private fields that the host, the window's routines and the
// printing layouts share. The host fills and opens it before it calls a printing export; the
// layouts read it and write the fields named below.
#include <QString>

#include "platform/db/TQuery.h"
#include "platform/hostwin/Controls.h"
#include "platform/report/textmode/TRDprint.h"

namespace zeldu::hostwin {

class TF_CertificadoInspecao {
  public:
    TF_CertificadoInspecao();
    TF_CertificadoInspecao(const TF_CertificadoInspecao&) = delete;
    TF_CertificadoInspecao& operator=(const TF_CertificadoInspecao&) = delete;

    const QString& Name() const { return name_; }
    const QString& Caption() const { return caption_; }

    // ---- queries (all on "Data_Base")
    TQuery Q_Relatorio{QStringLiteral("Q_Relatorio")};
    TQuery Q_Empresa{QStringLiteral("Q_Empresa")};
    TQuery Q_Pedidos{QStringLiteral("Q_Pedidos")};
    TQuery Q_Verifica_Imprime_Dados{QStringLiteral("Q_Verifica_Imprime_Dados")};
    TQuery Q_SIF{QStringLiteral("Q_SIF")};
    TDBGrid DBGrid2{QStringLiteral("DBGrid2"), &Q_Pedidos};

    // ---- report components
    TRDprint RDprint1;  // design: 44 lines, 136 columns, 17 characters per inch
    TRDprint RDprint2;  // design: 50 lines, 92 columns, 10 characters per inch

    // ---- operator's entries
    TRadioGroup AdrockRadioGroup1{
        QStringLiteral("AdrockRadioGroup1"),
        {QStringLiteral("Guia de Trânsito"), QStringLiteral("Certificado Sanitário"),
         QStringLiteral("Certificado Adicional")},
        1};
    TEdit edSerie{QStringLiteral("edSerie"), QStringLiteral("0")};
    TEdit edGrau1{QStringLiteral("edGrau1"), QStringLiteral("0")};
    TEdit edGrau2{QStringLiteral("edGrau2"), QStringLiteral("GRAUS")};
    TEdit edVias{QStringLiteral("edVias"), QStringLiteral("edVias")};
    TEdit edit_notas{QStringLiteral("edit_notas")};
    TEdit edit_consignatario{QStringLiteral("edit_consignatario")};
    TEdit edit_destino{QStringLiteral("edit_destino")};
    TEdit edit_embarcador{QStringLiteral("edit_embarcador")};
    TEdit edit_remetente{QStringLiteral("edit_remetente")};
    TDateEdit edit_data_emissao{QStringLiteral("edit_data_emissao")};
    TTimeEdit AdrockDateTimeEdit3{QStringLiteral("AdrockDateTimeEdit3")};  // "Hora Lacre"
    TEdit EdtSIF{QStringLiteral("EdtSIF")};
    TCheckBox CheckBox1{QStringLiteral("CheckBox1"), QStringLiteral("Imprime Data de Validade"), true};
    TCheckBox CheckBox2{QStringLiteral("CheckBox2"), QStringLiteral("Com Desdobramento de Transferência")};
    TEdit edtPontoEmbarque{QStringLiteral("edtPontoEmbarque")};
    TEdit edtMarca{QStringLiteral("edtMarca")};
    TEdit edtEstabelecimentoOrigem{QStringLiteral("edtEstabelecimentoOrigem")};
    TEdit edtRemetente{QStringLiteral("edtRemetente")};
    TEdit edtEmbarcador{QStringLiteral("edtEmbarcador")};
    TMemo Memo1{QStringLiteral("Memo1"), kLarguraMemo1};  // "Observações Corpo"
    TEdit edObsGeral{QStringLiteral("edObsGeral")};
    TDBMemo DBMemo1{QStringLiteral("DBMemo1"), &Q_Pedidos, QStringLiteral("OBSERVACAO_CERTIFICADO")};

    // ---- private fields shared by the host, the window's routines and the layouts
    int DeslocamentoColuna = 0;  // column offset of the window's lower-block printers
    bool Diversos = false;       // several consignees and destinations: print "DIVERSOS"
    bool DiversosVerificado = false;
    QString PrimeiroConsignatario;
    QString PrimeiroDestino;
    QString ConsignatarioAtual;
    QString DestinoAtual;
    QString ConsignatarioImpresso;
    QString DestinoImpresso;
    double QuantidadeAcumulada = 0.0;
    double PesoAcumulado = 0.0;
    double TotalQuantidade = 0.0;
    double TotalPeso = 0.0;
    int NumeroDocumento = 0;
    int QuantidadePedidos = 0;
    int SegundoFormulario = 0;

  private:
    QString name_ = QStringLiteral("F_CertificadoInspecao");
    QString caption_ = QStringLiteral("Certificado de Inspeção");
};

}  // namespace zeldu::hostwin
