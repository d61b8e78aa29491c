#pragma once
// The page settings the guides write on their report component before their first text; every
// other guide keeps those the host's window gives its components.
#include "printing/common/PropriedadesPagina.h"

namespace zeldu::printing {

// On RDprint1.
inline constexpr PropriedadesPagina kPaginaTesquin{48, 136, LinhasPorPolegada::Oito, TamanhoFonte::S17cpp};
// On RDprint2.
inline constexpr PropriedadesPagina kPaginaVostrel{68, std::nullopt, LinhasPorPolegada::Oito,
                                                   TamanhoFonte::S17cpp};
// On RDprint2: Lasmera, Doravin and DoravinKelvo.
inline constexpr PropriedadesPagina kPaginaLasmeraDoravin{std::nullopt, std::nullopt, std::nullopt,
                                                          TamanhoFonte::S17cpp};

}  // namespace zeldu::printing
