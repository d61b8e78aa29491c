/*
 * Turns fixed tables of field names and JSON types into lists that are searched by key.
 * porColuna() keys a list by dataset column and fills both names of each entry; porCampo() keys it
 * by API field and leaves both names empty, so there the key itself is the field name. The Lista
 * functions each build one list on the first call and hand out the same one afterwards. Lookups go
 * through Buscar(), which rests on IndexOf() and Item().
 */
#include "REVivavi/pix/UDeDadosParaJSON.h"

namespace revivavi::pix {

// Appends without looking for the key, so a repeated key becomes a further item and the table's
// order is kept. The list takes ownership of the entry.
void TListaDeDadosParaJSON::Add(const QString& chave, std::unique_ptr<TDeDadosParaJSON> entrada) {
    itens_.emplace_back(chave, std::move(entrada));
}

// Linear scan in order of insertion, so the first of several equal keys wins and the later ones
// are reached by position through Item(). In ListaTitulo(), "VALOR" gives 22 and "valor" gives -1.
int TListaDeDadosParaJSON::IndexOf(const QString& chave) const {
    for (size_t i = 0; i < itens_.size(); ++i)
        if (itens_[i].first == chave) return int(i);
    return -1;
}

// The pointer stays owned by the list and must not be deleted. It survives later calls of Add(),
// because a growing vector moves the unique_ptr and not the entry it points to.
TDeDadosParaJSON* TListaDeDadosParaJSON::Buscar(const QString& chave) const {
    const int i = IndexOf(chave);
    return i < 0 ? nullptr : Item(i);
}

namespace {
using T = TJSONTipoCampo;

// Plain literals keep the tables constexpr; the QStrings are made in porColuna(). Names have to
// stay within Latin-1, as they are read with fromLatin1().
struct Coluna {
    const char* dataSet;  // empty when no column feeds the field
    T tipo;
    const char* api;
};

// Keyed by the dataset column.
constexpr Coluna kTitulo[] = {
    {"LOCAL_PAGAMENTO", T::tpString, "TituloLocalPagamento"},
    {"CONTA_CORRENTE_DEFAULT", T::tpString, "CedenteContaNumero"},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", T::tpString, "CedenteContaNumeroDV"},
    {"ID_ESPECIE_COBRANCA", T::tpString, "CedenteConvenioNumero"},
    {"CODIGO_BANCO", T::tpString, "CedenteContaCodigoBanco"},
    {"CNPJ_CLIENTE", T::tpString, "SacadoCPFCNPJ"},
    {"EMAIL_FINANCEIRO", T::tpString, "SacadoEmail"},
    {"ENDERECO_NUMERO_PLUGBOLETO", T::tpString, "SacadoEnderecoNumero"},
    {"BAIRRO", T::tpString, "SacadoEnderecoBairro"},
    {"CEP", T::tpString, "SacadoEnderecoCep"},
    {"CIDADE", T::tpString, "SacadoEnderecoCidade"},
    {"COMPLEMENTO_CEDENTE", T::tpString, "SacadoEnderecoComplemento"},
    {"ENDERECO", T::tpString, "SacadoEnderecoLogradouro"},
    {"SacadoEnderecoPais", T::tpString, "SacadoEnderecoPais"},
    {"UF", T::tpString, "SacadoEnderecoUf"},
    {"NOME_CLIENTE", T::tpString, "SacadoNome"},
    {"SacadoTelefone", T::tpString, "SacadoTelefone"},
    {"SacadoCelular", T::tpString, "SacadoCelular"},
    {"DATA_EMISSAO", T::tpString, "TituloDataEmissao"},
    {"DATA_VENCIMENTO", T::tpString, "TituloDataVencimento"},
    {"NUMERO_TITULO_BANCO", T::tpString, "TituloNossoNumero"},
    {"NUMERO_TITULO", T::tpString, "TituloNumeroDocumento"},
    {"VALOR", T::tpMoney, "TituloValor"},
    {"ACEITE_COBRANCA", T::tpString, "TituloAceite"},
    {"TituloDocEspecie", T::tpString, "TituloDocEspecie"},
    {"", T::tpString, "TituloCodDesconto"},
    {"DATA_DESCONTO", T::tpString, "TituloDataDesconto"},
    {"DESCONTO", T::tpString, "TituloValorDescontoTaxa"},
    {"", T::tpString, "TituloCodDesconto2"},
    {"", T::tpString, "TituloDataDesconto2"},
    {"", T::tpString, "TituloValorDescontoTaxa2"},
    {"", T::tpString, "TituloCodigoJuros"},
    {"", T::tpString, "TituloDataJuros"},
    {"", T::tpString, "TituloValorJuros"},
    {"TituloCodigoMulta", T::tpString, "TituloCodigoMulta"},
    {"TituloDataMulta", T::tpString, "TituloDataMulta"},
    {"MULTA", T::tpString, "TituloValorMultaTaxa"},
    {"CODIGO_PROTESTO", T::tpString, "titulocodprotesto"},
    {"DIAS_PROTESTO", T::tpString, "TituloPrazoProtesto"},
    {"", T::tpString, "TituloCodBaixaDevolucao"},
    {"", T::tpString, "TituloPrazoBaixa"},
    {"", T::tpString, "TituloSacadorAvalista"},
    {"", T::tpString, "TituloSacadorAvalistaEndereco"},
    {"", T::tpString, "TituloSacadorAvalistaCidade"},
    {"", T::tpString, "TituloSacadorAvalistaCEP"},
    {"", T::tpString, "TituloSacadorAvalistaUF"},
    {"", T::tpString, "TituloInscricaoSacadorAvalista"},
    {"", T::tpString, "TituloEmissaoBoleto"},
    {"", T::tpString, "TituloCategoria"},
    {"", T::tpString, "TituloPostagemBoleto"},
    {"", T::tpString, "TituloCodEmissaoBloqueto"},
    {"", T::tpString, "TituloOutrosAcrescimos"},
    {"", T::tpString, "TituloInformacoesAdicionais"},
    {"", T::tpString, "TituloInstrucoes"},
    {"", T::tpString, "TituloParcela"},
    {"", T::tpString, "TituloVariacaoCarteira"},
    {"", T::tpString, "TituloCodigoReferencia"},
    {"", T::tpString, "TituloTipoCobranca"},
    {"hibrido", T::tpBoolean, "hibrido"},
};

// A list of its own with the same row shape as the title's: TIPO_IMPRESSAO_PLUGBOLETO is the key,
// and the entry names TipoImpressao as an integer field.
constexpr Coluna kTipoImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", T::tpInteger, "TipoImpressao"},
};

// Keyed by the API field; these entries carry neither column nor field.
struct Campo {
    const char* api;
    T tipo;
};

// For these rows a lookup answers just the JSON type; a caller walking the list takes the field
// name from Chave(i).
constexpr Campo kCedente[] = {
    {"CedenteRazaoSocial", T::tpString},
    {"CedenteNomeFantasia", T::tpString},
    {"CedenteCPFCNPJ", T::tpString},
    {"CedenteEnderecoLogradouro", T::tpString},
    {"CedenteEnderecoNumero", T::tpString},
    {"CedenteEnderecoComplemento", T::tpString},
    {"CedenteEnderecoBairro", T::tpString},
    {"CedenteEnderecoCEP", T::tpString},
    {"CedenteEnderecoCidadeIBGE", T::tpString},
    {"CedenteTelefone", T::tpString},
    {"CedenteEmail", T::tpString},
};

constexpr Campo kConta[] = {
    {"ContaCodigoBanco", T::tpString},        {"ContaAgencia", T::tpString},
    {"ContaAgenciaDV", T::tpString},          {"ContaNumero", T::tpString},
    {"ContaNumeroDV", T::tpString},           {"ContaTipo", T::tpString},
    {"ContaCodigoBeneficiario", T::tpString}, {"ContaCodigoEmpresa", T::tpString},
    {"ContaValidacaoAtiva", T::tpBoolean},    {"ContaImpressaoAtualizada", T::tpBoolean},
};

// Types are not uniform: ConvenioNumeroRemessa is listed as text, while Conta and
// ConvenioDensidaDeRemessa are integers. A name's spelling is also its lookup key, so after a
// change IndexOf() returns -1 for the old one.
constexpr Campo kConvenio[] = {
    {"ConvenioNumero", T::tpString},
    {"ConvenioDescricao", T::tpString},
    {"ConvenioCarteira", T::tpString},
    {"ConvenioEspecie", T::tpString},
    {"ConvenioPadraoCNAB", T::tpString},
    {"ConvenioReiniciarDiariamente", T::tpBoolean},
    {"ConvenioNumeroRemessa", T::tpString},
    {"ConvenioUtilizaVan", T::tpBoolean},
    {"Conta", T::tpInteger},
    {"ConvenioDensidaDeRemessa", T::tpInteger},
    {"ConvenioApiId", T::tpString},
    {"ConvenioApiKey", T::tpString},
    {"ConvenioApiSecret", T::tpString},
    {"ConvenioEstacao", T::tpString},
    {"ConvenioNossoNumeroBanco", T::tpBoolean},
};

// N is deduced from the array, so a new row needs no count changed. The row for VALOR becomes the
// key VALOR with an entry holding VALOR, TituloValor and tpMoney.
template <std::size_t N>
TListaDeDadosParaJSON porColuna(const Coluna (&linhas)[N]) {
    TListaDeDadosParaJSON lista;
    for (const Coluna& c : linhas)
        lista.Add(QString::fromLatin1(c.dataSet),
                  std::make_unique<TDeDadosParaJSON>(QString::fromLatin1(c.dataSet),
                                                     QString::fromLatin1(c.api), c.tipo));
    return lista;
}

// ContaValidacaoAtiva, for one, becomes that key with an entry of two null names and tpBoolean.
template <std::size_t N>
TListaDeDadosParaJSON porCampo(const Campo (&linhas)[N]) {
    TListaDeDadosParaJSON lista;
    for (const Campo& c : linhas)
        lista.Add(QString::fromLatin1(c.api),
                  std::make_unique<TDeDadosParaJSON>(QString(), QString(), c.tipo));
    return lista;
}
}  // namespace

// The local static is initialised once, even when several threads make the first call together, so
// callers share one list and may keep the reference.
const TListaDeDadosParaJSON& ListaTitulo() {
    static const TListaDeDadosParaJSON lista = porColuna(kTitulo);
    return lista;
}

const TListaDeDadosParaJSON& ListaTipoImpressao() {
    static const TListaDeDadosParaJSON lista = porColuna(kTipoImpressao);
    return lista;
}

const TListaDeDadosParaJSON& ListaCedente() {
    static const TListaDeDadosParaJSON lista = porCampo(kCedente);
    return lista;
}

const TListaDeDadosParaJSON& ListaConta() {
    static const TListaDeDadosParaJSON lista = porCampo(kConta);
    return lista;
}

const TListaDeDadosParaJSON& ListaConvenio() {
    static const TListaDeDadosParaJSON lista = porCampo(kConvenio);
    return lista;
}

}  // namespace revivavi::pix
