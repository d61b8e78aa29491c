#pragma once
// A slip window: an A4 report of four sections (delivery receipt, payer's receipt, registration copy,
// compensation slip) built from its window's design, filled once, output once and freed.
#include "REVivavi/slips/SlipDesign.h"
#include "REVivavi/slips/page/SlipReport.h"

namespace revivavi::slips {

class TJanelaBoleto : public SlipReport {
  public:
    explicit TJanelaBoleto(const WindowDesign& design) { Construir(design, *this); }

    SlipBand& QRBandComprovanteEntrega() const { return *Bands()[Entrega]; }
    SlipBand& QRSubDetail1() const { return *Bands()[Recibo]; }
    SlipBand& QRFichaRegistro() const { return *Bands()[Ficha]; }
    SlipBand& bandDetalhe() const { return *Bands()[Compensacao]; }
    SlipBand& Banda(Secao secao) const { return *Bands()[secao]; }
};

}  // namespace revivavi::slips
