#pragma once
// The freight price panel of the romaneio closing window: which price entry of the carrier's freight
// calculation applies to the romaneio and how its value is made up (Q_TabelaPreco, one query doing
// the whole choice and arithmetic), the kilometre factor of that entry (Q_Fator), and which of the
// panel's fields show. The freight itself is calculated by the server; the panel only informs.
#include <QString>
#include <functional>

#include "platform/db/TQuery.h"

namespace zeldu::freight {

// Heights of pnTabela: with the bonus panel ('FB' entries) and without it.
inline constexpr int kAlturaTabelaComBonus = 308;
inline constexpr int kAlturaTabelaSemBonus = 250;

// What the panel shows for the current price row.
struct EstadoPainelPreco {
    bool valorVisivel = true;        // DBText25 (VALOR)
    bool fatorVisivel = false;       // L_PorKm
    QString textoFator;              // L_PorKm's caption
    bool tarifaVisivel = false;      // the tariff row ("Faixa:" ... "por Km")
    bool bonusVisivel = false;       // pnBonusKm
    int alturaTabela = kAlturaTabelaSemBonus;
};

// The price panel's rule. naAbertura: the window is opening (the whole rule runs); false when the
// final or forecast kilometres were left (only the value and factor fields change, and the value of
// an 'FB' entry stays hidden). tipoFator and fator come from Q_Fator (empty when it has no row);
// textoAnterior is what L_PorKm showed before, kept when the factor's kind is neither 'R' nor 'C'.
EstadoPainelPreco estadoPainelPreco(const QString& tipoValor, const QString& tipoFator, const QString& fator,
                                    const QString& textoAnterior, bool naAbertura,
                                    const EstadoPainelPreco& anterior = {});

// The text of Q_TabelaPreco (one parameter, :SEQUENCIAL_ROMANEIO).
QString sqlTabelaPreco();

class PainelPrecoLogic {
  public:
    PainelPrecoLogic();

    TQuery Q_TabelaPreco;
    TQuery Q_Fator;
    EstadoPainelPreco Estado;

    // Reads the price rows of the romaneio and applies the whole panel rule.
    void AbreTabelaPreco(const Variant& romaneio, const Variant& kmRodados);
    // Re-reads the factor for the kilometres driven and applies the kilometre part of the rule.
    void AtualizaFator(const Variant& kmRodados);
    // The fleet type's capacity is shown instead of the vehicle's while the romaneio has no vehicle.
    bool MostraCapacidadeFrota = false;
    // Runs each time the rule has set Estado: the window shows and hides its fields by it.
    std::function<void()> AoAplicar;

  private:
    void abreFator(const Variant& kmRodados);
    void aplica(bool naAbertura);
};

}  // namespace zeldu::freight
