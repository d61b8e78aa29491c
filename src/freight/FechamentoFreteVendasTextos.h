#pragma once
// The freight-closing list window's texts in Portuguese, Spanish and English: its captions, its
// messages (IDS_n) and its grid's column titles (by field name).
namespace zeldu {
class TsiLang;
}

namespace zeldu::freight {

void adicionaTextosFechamentoFreteVendas(TsiLang& lang);

}  // namespace zeldu::freight
