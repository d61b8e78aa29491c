#pragma once
// The lower block of the forms printed from the host's stand-alone window, where the operator
// types every field into a plain edit: the catalogue of its texts and the printer of one form's
// table of positions, as Rodape.h is for the certificate window.
#include <QString>
#include <span>

#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"
#include "platform/report/textmode/TRDprint.h"
#include "printing/common/PaginaLayout.h"

namespace zeldu::printing {

enum class ItemRodapeAvulso {
    NotaFiscal,             // Edit8
    Serie,                  // Edit9
    PesoPagina,             // the page's weight total, ",0.000" right-aligned
    VolumePagina,           // the page's volume total, ",0.00" right-aligned
    Temperatura,            // Edit10, one blank, Edit11
    PontoEmbarque,          // Edit12
    Remetente,              // Edit13, as it read when the print began
    CarimboOficial,         // the fixed text "CARIMBO OFICIAL"
    Consignatario,          // Edit2, as it read when the print began
    EstabelecimentoOrigem,  // Edit14
    Embarcador,             // Edit15, as it read when the print began
    MeioTransporte,         // Edit3
    Destino,                // Edit4, as it read when the print began
    HoraLacre,              // Edit5
    LacreEOrigem,           // Edit6, " / ", Edit14
    Vias,                   // Edit7
    Cidade,                 // DESCRICAO_CIDADE of Q_Empresa
    Dia,                    // the computer's date when the block is printed: "DD"
    Mes,                    // its month's name
    Ano,                    // "YYYY" or "YY" (RegrasRodapeAvulso::ano)
};

struct PosicaoRodapeAvulso {
    ItemRodapeAvulso item;
    int linha;
    int coluna;  // the page's column base is added
    int fonte = FonteRD::Comprimido17;
};
using TabelaRodapeAvulso = std::span<const PosicaoRodapeAvulso>;

struct RegrasRodapeAvulso {
    int larguraPeso = 15;
    int larguraVolume = 10;
    FormaAno ano = FormaAno::QuatroDigitos;
};

class CatalogoRodapeAvulso {
  public:
    // Reads the consignee, destination, sender and shipper once; the other edits are read each
    // time a block is printed.
    CatalogoRodapeAvulso(const hostwin::TF_CertificadoInspecaoAvulsa& janela,
                         const RegrasRodapeAvulso& regras);

    // The edits' texts as typed, never trimmed.
    QString texto(ItemRodapeAvulso item, const PaginaLayout& pagina) const;
    void imprime(TabelaRodapeAvulso tabela, PaginaLayout& pagina) const;

  private:
    const hostwin::TF_CertificadoInspecaoAvulsa& janela_;
    const RegrasRodapeAvulso& regras_;
    QString consignatario_, destino_, remetente_, embarcador_;
};

}  // namespace zeldu::printing
