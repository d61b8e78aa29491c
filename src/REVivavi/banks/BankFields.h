#pragma once
// The field forms the bank rules are written in, so each rule reads like its bank's manual:
// Campo(x, n) is x zero-filled to n on the left (its rightmost n characters when longer).
#include <QString>

namespace revivavi {

class TBolCedente;
class TBolContaBancaria;
struct TBolCaixasBoleto;

namespace banks {

// x:n, right-aligned, fill "0".
QString Campo(const QString& x, int n);
// x:n right-aligned with a blank fill.
QString CampoBrancos(const QString& x, int n);
// x:n left-aligned with a blank fill (the first n characters when longer).
QString CampoEsquerda(const QString& x, int n);
// The first k characters of x, then x:n.
QString PrimeirosCampo(const QString& x, int k, int n);
// The width of the payee code in the boxes: 7, or the code's length when longer.
int LarguraCedente(const TBolCedente& cedente);
// The account's UsoBanco without blanks at either end.
QString UsoBancoAparado(const TBolContaBancaria& conta);
// UsoBanco:n into the box when the trimmed UsoBanco is not empty; otherwise the box stays as it was.
void UsoBancoSeInformado(const TBolContaBancaria& conta, int n, TBolCaixasBoleto& caixas);
// The last two digits of the current year (the engine's clock).
QString AnoCorrente2();

}  // namespace banks
}  // namespace revivavi
