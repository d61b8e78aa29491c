// The Hollam form, row by row as its lower-block table gives it (columns with the form's base of
// 4 included). On the non-edible form two companies print a fixed shipper; the date line shows
// today's date unless the company asks for the certificate's data (IMPRIME_DADOS_CERTIFICADO 1).
#include "platform/db/TField.h"
#include "printing/certificates/LayoutQuenrat.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;

// Each row gives an item, its line and its column. Lines are fixed on the page, not counted from
// the last item, and the weight and quantity totals share the columns of kItensComestivel.
constexpr std::array<PosicaoRodape, 20> kRodapeComestivel{{
    {I::Notas, 35, 34},          {I::Serie, 35, 64},
    {I::PesoPagina, 35, 84},     {I::QuantidadePagina, 35, 107},
    {I::Temperatura, 35, 126},   {I::PontoEmbarque, 37, 41},
    {I::Remetente, 37, 110},     {I::Marca, 39, 41},
    {I::Consignatario, 39, 110}, {I::EstabelecimentoOrigem, 41, 53},
    {I::Embarcador, 41, 110},    {I::Veiculo, 43, 40},
    {I::Destino, 43, 110},       {I::HoraLacre, 45, 53},
    {I::NumeroLacre, 45, 110},   {I::Vias, 47, 103},
    {I::Cidade, 49, 57},         {I::Dia, 49, 96},
    {I::Mes, 49, 112},           {I::Ano, 49, 146},
}};

// The rows down to the vehicle and destination stand one line higher than on the edible form; from
// the seal time on, both forms use the same lines.
constexpr std::array<PosicaoRodape, 20> kRodapeOutros{{
    {I::Notas, 34, 34},          {I::Serie, 34, 64},
    {I::PesoPagina, 34, 82},     {I::QuantidadePagina, 34, 104},
    {I::Temperatura, 34, 124},   {I::PontoEmbarque, 36, 41},
    {I::Remetente, 36, 110},     {I::Marca, 38, 41},
    {I::Consignatario, 38, 110}, {I::EstabelecimentoOrigem, 40, 53},
    {I::Embarcador, 40, 110},    {I::Veiculo, 42, 40},
    {I::Destino, 42, 110},       {I::HoraLacre, 45, 53},
    {I::NumeroLacre, 45, 110},   {I::Vias, 47, 99},
    {I::Cidade, 49, 66},         {I::Dia, 49, 105},
    {I::Mes, 49, 119},           {I::Ano, 49, 154},
}};

constexpr ColunasItem kItensComestivel{12, 84, 107, 126, 15, 10};
constexpr ColunasItem kItensOutros{12, 82, 104, 123, 15, 10};
// Same column as the item descriptions on both forms, so the observation lines up under them.
constexpr int kColunaObservacao = 12;

class RegrasHollam : public RegrasProprias {
  public:
    // The edible form leaves the header as it was read. On the other form the company comes from
    // the report's current row, and a code other than 2 or 6 keeps the shipper already in the
    // header.
    void ajustaCabecalho(const CatalogoRodape& catalogo, CabecalhoImpressao& cabecalho) const override {
        if (catalogo.formaComestivel()) return;
        const int empresa =
            catalogo.janela().Q_Relatorio.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        if (empresa == 2) cabecalho.embarcador = QStringLiteral("FRIGORIFICO QUIRAVEL S/A");
        if (empresa == 6) cabecalho.embarcador = QStringLiteral("IND. COM. ALIM. DUNSEPA LTDA");
    }
};
// Has no state, so prints can share it; kHollam keeps its address, so it must live as long as the
// layout.
const RegrasHollam kRegras;

}  // namespace

const LayoutReserva kHollam{
    .nome = "Hollam",
    .comestivel = {18, 16, kItensComestivel, {kRodapeComestivel}},
    .outros = {18, 14, kItensOutros, {kRodapeOutros}},
    .rodape = {.veiculo = {"ROD: ", "PLACAS"},
               .dataEmissao = DataSemEdicao::DataEmissaoDaConsulta,
               .dataDaLinha = DataDaLinha::HojeSalvoImprimeDados,
               .proprias = &kRegras},
    .carimbo = {EscopoCarimbo::PorLinha, QStringLiteral("8159"), false},
    .memo = MemoNaObservacao::ComoDigitado,
    .colunaObservacao = kColunaObservacao,
};

}  // namespace zeldu::printing
