#pragma once
// The 44-digit collection bar code, its typeable line and its interleaved 2 of 5 image. A bank adds
// only its free field (positions 20 to 44); everything else is built here, once, for every bank.
#include <QImage>
#include <QString>
#include <memory>

#include "REVivavi/BolTipos.h"

namespace revivavi {

class TBolTitulo;

// Days from the base date: 1997-10-07 before 2025-02-22, then 1000 counted from 2025-02-22.
// Negative for dates before 1997-10-07.
QString FatorVencimento(TDateTime data);

// Element pattern ("0" narrow, "1" wide; bar and space alternate from a bar) with start and stop
// patterns, or "Erro" when the code holds a character that is not a digit.
QString CodificarI25(const QString& codigo);

class TBolCobCodBar {
  public:
    QString Codigo;

    // Five groups, 54 characters: "AAAAA.AAAAD BBBBB.BBBBBD CCCCC.CCCCCD K FFFFVVVVVVVVVV".
    QString LinhaDigitavel() const;
    // The I25 bars of Codigo, one bit a pixel, 50 pixels high, 1 pixel per narrow and 3 per wide element. A
    // code that cannot be encoded gives a null image (width 0).
    QImage Imagem() const;
};

// The title's bar code with the free field of its bank. Stores the free field in ChaveASBACE for
// bank 021 and empties it for every other bank.
std::unique_ptr<TBolCobCodBar> MontarCodigoBarra(TBolTitulo& titulo);

}  // namespace revivavi
