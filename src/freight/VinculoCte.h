#pragma once
// CT-e documents of a romaneio: the carrier's closed CT-e linked to the romaneio's invoices (their
// total is the realised freight), the candidates for a manual link, linking and unlinking.
#include <QString>

#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"

namespace zeldu::freight {

// The CT-e list of the romaneio window (Qr_Item_Lancamento_Cte) and the removal of a manual link.
class CteRomaneioLogic {
  public:
    CteRomaneioLogic();

    TQuery Qr_Item_Lancamento_Cte;

    // Re-opens the list for the romaneio and its carrier.
    void Abre(const Variant& romaneio, const Variant& transportadora);
    // The remove button may act: the list has a row and the freight is not closed.
    bool PodeRemover(bool fechou) const;
    // Removes the manual links of the selected document and the romaneio; a link that came with the
    // document (through an invoice) is refused with an error and a silent abort.
    void RemoveVinculoCte(const Variant& romaneio);
};

// The candidates of the link window (Qr_NotaCteRomaneio) with their marks, which never reach the
// database, and the link of the marked ones.
class VinculoCteLogic {
  public:
    VinculoCteLogic();

    TQuery Qr_NotaCteRomaneio;
    TUpdateSQL UpdateSQL_NotaCteRomaneio;  // without statements: the marks stay in the window
    TQuery Q_InsereNotaEntradaDocumentos;

    // The carrier's closed CT-e of the freight entry category issued on or after the romaneio's first
    // invoice date, not linked through an invoice of the romaneio yet.
    void Abre(const Variant& romaneio, const Variant& fornecedor, const Variant& categoriaEntrada,
              const Variant& dataEmissao);
    // 0 marks every row, 1 clears every mark, 2 inverts the marks.
    void MarcaNotasCte(int modo);
    int QuantidadeSelecionada() const;
    // Links every marked document to the romaneio, one at a time; a failure stops the walk and leaves
    // the earlier links in place.
    void VinculaNotasCte();
};

}  // namespace zeldu::freight
