#pragma once
// Page settings a layout writes on its report component before its first text, each only when the
// layout sets it; the host's settings stay for the rest.
#include <optional>

#include "platform/report/textmode/TRDprint.h"

namespace zeldu::printing {

struct PropriedadesPagina {
    std::optional<int> linhas = {};                     // TamanhoQteLinhas
    std::optional<int> colunas = {};                    // TamanhoQteColunas
    std::optional<LinhasPorPolegada> espacamento = {};  // TamanhoQteLPP
    std::optional<TamanhoFonte> fontePadrao = {};       // FonteTamanhoPadrao
};

inline void aplicaPropriedades(TRDprint& rd, const PropriedadesPagina& propriedades) {
    if (propriedades.linhas) rd.TamanhoQteLinhas = *propriedades.linhas;
    if (propriedades.colunas) rd.TamanhoQteColunas = *propriedades.colunas;
    if (propriedades.espacamento) rd.TamanhoQteLPP = *propriedades.espacamento;
    if (propriedades.fontePadrao) rd.FonteTamanhoPadrao = *propriedades.fontePadrao;
}

}  // namespace zeldu::printing
