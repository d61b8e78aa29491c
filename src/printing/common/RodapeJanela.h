#pragma once
// The lower blocks that the certificate window prints itself (the Pendralo certificate's, the
// standard, alternative and Brunzo blocks of the window-block guides): they act on the window,
// read its components and private fields and place their texts on its RDprint1. Every column is
// the window's DeslocamentoColuna (the guides call it ColunaBase) plus the table's column, so the
// host can move a whole block sideways; lines are absolute.
//
// One printer serves them all: a block is a table of fields in the order it places them, each
// with its line, column, font set and the condition under which it is placed, and the few rules
// where the blocks differ.
#include <QString>
#include <span>

#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/report/textmode/TRDprint.h"
#include "printing/common/PaginaLayout.h"
#include "printing/common/Rodape.h"
#include "printing/common/SifDaImpressao.h"

namespace zeldu::printing {

// What a window block can place. Texts of the report query come from its current row: the next
// row to print at a page break, the last row at the end.
enum class CampoJanela {
    Totais,                    // "Totais"
    PesoRodape,                // TotalPeso, ",0.000" right-aligned in 15
    QuantidadeRodape,          // TotalQuantidade, ",0.00" right-aligned in the block's width
    Notas,                     // edit_notas when not empty, else NOTAS
    Serie,                     // edSerie
    Temperatura,               // edGrau1, a blank, edGrau2
    ObservacaoGeral,           // edObsGeral
    PontoEmbarque,             // edtPontoEmbarque with CheckBox2 ticked, else PONTO_EMBARQUE
    PontoEmbarqueConsulta,     // PONTO_EMBARQUE
    Remetente,                 // edtRemetente with CheckBox2 ticked, else REMETENTE
    RemetenteComEdicao,        // edtRemetente ticked; else edit_remetente when not empty; else REMETENTE
    RemetenteConsulta,         // REMETENTE
    CidadeEmpresa,             // CIDADE of Q_Empresa
    NomeEmpresa,               // NOME_EMPRESA of Q_Empresa
    Marca,                     // edtMarca with CheckBox2 ticked, else MARCA
    MarcaPendralo,             // edtMarca with CheckBox2 ticked, else "PENDRALO"
    MarcaFixaPendralo,         // "PENDRALO"
    Consignatario,             // edit_consignatario, "DIVERSOS" when Diversos, else PrimeiroConsignatario
    EstabelecimentoOrigem,     // edtEstabelecimentoOrigem ticked, else ESTABELECIMENTO_ORIGEM
    OrigemPadrao,              // ticked: the edit; "METODO_C": ESTABELECIMENTO_ORIGEM or MARCA - S.I.F SIF
    OrigemPendralo,            // ESTABELECIMENTO_ORIGEM, or "PENDRALO - S.I.F " + SIF
    OrigemBrunzo,              // ESTABELECIMENTO_ORIGEM, or " - S.I.F " + SIF
    Embarcador,                // edtEmbarcador with CheckBox2 ticked, else EMBARCADOR
    EmbarcadorConsulta,        // EMBARCADOR
    SifRelatorio,              // "S.I.F. " + SIF
    RotuloSif,                 // "S.I.F."
    ListaSifBranco,            // Q_SIF reopened (SifDaImpressao); " " + each SIF, five columns apart
    ListaSifVirgula,           // Q_SIF reopened (SifDaImpressao); "," + each SIF, five columns apart
    MeioTransporte,            // MEIO_TRANSPORTE
    MeioTransporteRodoviario,  // "Rodoviário - " + MEIO_TRANSPORTE
    Destino,                   // edit_destino, "DIVERSOS" when Diversos, else DESTINO
    ObservacaoCertificado1,    // OBSERVACAO_CERTIFICADO: its first 82 characters
    ObservacaoCertificado2,    // its next 82 characters
    HoraLacre,                 // AdrockDateTimeEdit3 as time text, only when not 0
    HoraLacreConsulta,         // HORA_LACRE
    NumeroLacre,               // NUMERO_LACRE
    NumeroLacreSif,            // NUMERO_LACRE + " / S.I.F " + SIF
    Vias,                      // ValorNumericoControle of edVias, "00"
    Cidade,  // CIDADE for the date line (RodapeJanela::cidade), right-aligned in the block's width
    Dia,     // "DD"
    Mes,     // the month's Portuguese name
    Ano,     // "YYYY" or "YY"
};

// When a field is placed: always, by the company's IMPRIME_DADOS_CERTIFICADO (1: "dados"), or by
// the billing method ("METODO_C" or any other).
enum class CondicaoJanela { Sempre, ComDados, SemDados, MetodoC, OutroMetodo };

struct CampoRodapeJanela {
    CampoJanela campo;
    int linha;
    int coluna;  // DeslocamentoColuna is added
    int fonte = FonteRD::Comprimido17;
    CondicaoJanela condicao = CondicaoJanela::Sempre;
};

// The date of the date line: the issue date (edit_data_emissao when set, else DATA_EMISSAO of the
// report query) or the computer's date when the block is printed.
enum class DataJanela { Emissao, Hoje };

// The date line's city: CIDADE of the window's company query, or of the report query's current row.
enum class CidadeJanela { Empresa, Relatorio };

struct RodapeJanela {
    std::span<const CampoRodapeJanela> campos;
    int larguraQuantidade = 9;
    int larguraCidade = 0;  // 0: the city as it is
    CidadeJanela cidade = CidadeJanela::Empresa;
    DataJanela data = DataJanela::Hoje;
    FormaAno ano = FormaAno::QuatroDigitos;
    Exibicao vias = Exibicao::Sempre;
    // Under "METODO_C" the window's running totals of the page (QuantidadeAcumulada, PesoAcumulado)
    // become the totals the block prints (TotalQuantidade, TotalPeso) before anything is placed.
    bool totaisDoMetodoC = false;
};

// Places the block's fields on the window's RDprint1; the S.I.F. list comes from the print's Q_SIF.
// DeslocamentoColuna is moved only while the list is placed and has its former value afterwards,
// also when a placement or a query fails part-way.
void ImprimeRodapeJanela(hostwin::TF_CertificadoInspecao& janela, const RodapeJanela& rodape,
                         SifDaImpressao& sif);

}  // namespace zeldu::printing
