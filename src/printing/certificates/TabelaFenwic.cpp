// The Fenwic form, row by row as its lower-block table gives it. The layout sets its own page on
// RDprint1; its sender is the firm's fixed name; the origin never takes the typed S.I.F.; on the
// edible form the lower blocks of a page break show today's date unless the company asks for the
// certificate's data (IMPRIME_DADOS_CERTIFICADO 1).
#include "printing/certificates/LayoutQuenrat.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;

constexpr std::array<PosicaoRodape, 20> kRodapeComestivel{{
    {I::Notas, 37, 30},          {I::Serie, 37, 60},
    {I::PesoPagina, 37, 80},     {I::QuantidadePagina, 37, 103},
    {I::Temperatura, 37, 122},   {I::PontoEmbarque, 40, 37},
    {I::Remetente, 40, 106},     {I::Marca, 41, 37},
    {I::Consignatario, 41, 110}, {I::EstabelecimentoOrigem, 43, 49},
    {I::Embarcador, 43, 110},    {I::Veiculo, 44, 36},
    {I::Destino, 44, 106},       {I::HoraLacre, 44, 49},
    {I::NumeroLacre, 45, 106},   {I::Vias, 47, 88},
    {I::Cidade, 53, 64},         {I::Dia, 53, 101},
    {I::Mes, 53, 115},           {I::Ano, 53, 150},
}};

constexpr std::array<PosicaoRodape, 20> kRodapeOutros{{
    {I::Notas, 36, 30},          {I::Serie, 36, 60},
    {I::PesoPagina, 36, 78},     {I::QuantidadePagina, 36, 100},
    {I::Temperatura, 39, 120},   {I::PontoEmbarque, 39, 37},
    {I::Remetente, 39, 106},     {I::Marca, 41, 37},
    {I::Consignatario, 41, 106}, {I::EstabelecimentoOrigem, 43, 49},
    {I::Embarcador, 43, 106},    {I::Veiculo, 45, 36},
    {I::Destino, 45, 106},       {I::HoraLacre, 45, 49},
    {I::NumeroLacre, 47, 110},   {I::Vias, 50, 88},
    {I::Cidade, 53, 52},         {I::Dia, 53, 86},
    {I::Mes, 53, 105},           {I::Ano, 53, 140},
}};

constexpr ColunasItem kItensComestivel{8, 80, 103, 122, 15, 10};
constexpr ColunasItem kItensOutros{8, 78, 100, 119, 15, 10};

// The form's own page: 57 lines of 155 columns; the component's first one-byte setting (its default
// font) 4 and its second (the line spacing) 1.
const PropriedadesPagina kPaginaFenwic{57, 155, LinhasPorPolegada::Oito, TamanhoFonte::S20cpp};

class RegrasFenwic : public RegrasProprias {
  public:
    void ajustaCabecalho(const CatalogoRodape&, CabecalhoImpressao& cabecalho) const override {
        cabecalho.remetente = QStringLiteral("FRIGORIFICO FENWIC LTDA");
    }
    std::optional<TextoRodape> texto(const CatalogoRodape& catalogo, ItemRodape item,
                                     const PaginaLayout&) const override {
        switch (item) {
            case I::EstabelecimentoOrigem: {
                if (catalogo.janela().CheckBox2.Checked) return std::nullopt;
                const QString estabelecimento = catalogo.campo("ESTABELECIMENTO_ORIGEM");
                return TextoRodape{estabelecimento.isEmpty()
                                       ? QStringLiteral("SIF - ") + catalogo.campo("SIF")
                                       : estabelecimento};
            }
            case I::Dia:
            case I::Mes:
            case I::Ano:
                if (catalogo.formaComestivel() && catalogo.momento() != MomentoRodape::UltimaPagina)
                    return catalogo.textoDaData(item, DataDaLinha::HojeSalvoImprimeDados);
                return std::nullopt;
            default:
                return std::nullopt;
        }
    }
};
const RegrasFenwic kRegras;

}  // namespace

const LayoutReserva kFenwic{
    .nome = "Fenwic",
    .comestivel = {20, 16, kItensComestivel, {kRodapeComestivel}},
    .outros = {24, 11, kItensOutros, {kRodapeOutros}},
    .rodape = {.remetenteDaConsulta = false,
               .veiculo = {"ROD: ", "PLACA_VEICULO"},
               .dataEmissao = DataSemEdicao::DataEmissaoDaConsulta,
               .proprias = &kRegras},
    .carimbo = {EscopoCarimbo::PorLinha, QStringLiteral("8165"), false},
    .propriedades = &kPaginaFenwic,
    .memo = MemoNaObservacao::ComoDigitado,
    .propriedadesAposVerificacao = true,
};

}  // namespace zeldu::printing
