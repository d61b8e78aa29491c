#pragma once
// The engine's enumerations by their names, as the titles' JSON writes them.
#include <optional>
#include <span>
#include <string_view>

#include "REVivavi/BolTipos.h"

namespace zeldu::titulosjson {

extern const std::span<const char* const> kNomesTipoOcorrencia;
extern const std::span<const char* const> kNomesEspecieDocumento;
extern const std::span<const char* const> kNomesTipoInscricao;
extern const std::span<const char* const> kNomesAceiteDocumento;
extern const std::span<const char* const> kNomesImprimeComprovanteEntrega;
extern const std::span<const char* const> kNomesImprimeFichaRegistro;
extern const std::span<const char* const> kNomesEmissaoBoleto;
extern const std::span<const char* const> kNomesTipoMovimento;

// The position of the name in the list, or none.
std::optional<int> ValorDoNome(std::span<const char* const> nomes, std::string_view nome);

}  // namespace zeldu::titulosjson
