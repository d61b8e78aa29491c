// The Quenrat_Lumbrec form, row by row as its lower-block table gives it. Its lower block moves a
// few texts at the item-loop page break and on the last page; the consignee is cut to 36
// characters and a seal time of 0 prints "XXXXXX".
#include "printing/certificates/LayoutQuenrat.h"
#include "printing/common/Rotinas.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;

// Edible form, at the overflow page break (and the item-loop break).
constexpr std::array<PosicaoRodape, 20> kRodapeA{{
    {I::Notas, 38, 30},          {I::Serie, 38, 60},
    {I::PesoPagina, 38, 77},     {I::QuantidadePagina, 38, 100},
    {I::Temperatura, 38, 132},   {I::PontoEmbarque, 40, 37},
    {I::Remetente, 40, 110},     {I::Marca, 42, 37},
    {I::Consignatario, 42, 112}, {I::EstabelecimentoOrigem, 44, 40},
    {I::Embarcador, 44, 112},    {I::Veiculo, 46, 34},
    {I::Destino, 46, 112},       {I::HoraLacre, 48, 49},
    {I::NumeroLacre, 48, 112},   {I::Vias, 50, 90},
    {I::Cidade, 53, 64},         {I::Dia, 53, 101},
    {I::Mes, 53, 117},           {I::Ano, 53, 150},
}};
// Edible form, last page: "DIVERSOS" and DESTINO at 115 (the typed destination stays at 112),
// the seal number at 115.
constexpr auto kRodapeAUltima = comDigitadoSeparado(comColuna(kRodapeA, I::NumeroLacre, 115), I::Destino,
                                                    I::DestinoDigitado, I::DestinoSemDigitado, 115);

// Non-edible form: temperature and city further left.
constexpr auto kRodapeB = comColuna(comColuna(kRodapeA, I::Temperatura, 130), I::Cidade, 62);
// Non-edible form, item-loop page break: the seal number at 115.
constexpr auto kRodapeBQuebraNosItens = comColuna(kRodapeB, I::NumeroLacre, 115);
// Non-edible form, last page: "DIVERSOS" and the header consignee at 115 (the typed consignee
// stays at 112).
constexpr auto kRodapeBUltima =
    comDigitadoSeparado(kRodapeB, I::Consignatario, I::ConsignatarioDigitado, I::ConsignatarioSemDigitado, 115);

constexpr ColunasItem kItens{8, 77, 100, 130, 15, 10};
constexpr int kLarguraConsignatario = 36;

class RegrasQuenratLumbrec : public RegrasProprias {
  public:
    std::optional<TextoRodape> texto(const CatalogoRodape& catalogo, ItemRodape item,
                                     const PaginaLayout& pagina) const override {
        switch (item) {
            case I::Consignatario:
            case I::ConsignatarioDigitado:
            case I::ConsignatarioSemDigitado: {
                TextoRodape consignatario = catalogo.textoDoCatalogo(item, pagina);
                consignatario.texto = consignatario.texto.left(kLarguraConsignatario);
                return consignatario;
            }
            case I::HoraLacre:
                if (catalogo.janela().AdrockDateTimeEdit3.Time == 0.0) return TextoRodape{QStringLiteral("XXXXXX")};
                return std::nullopt;
            default:
                return std::nullopt;
        }
    }
};
const RegrasQuenratLumbrec kRegras;

}  // namespace

const LayoutReserva kQuenratLumbrec{
    .nome = "Quenrat_Lumbrec",
    .comestivel = {20, 16, kItens, {.padrao = kRodapeA, .ultimaPagina = kRodapeAUltima}},
    .outros = {20, 16, kItens,
               {.padrao = kRodapeB, .quebraNosItens = kRodapeBQuebraNosItens, .ultimaPagina = kRodapeBUltima}},
    .rodape = {.veiculo = {"ROD: ", "PLACAS"},
               .dataEmissao = DataSemEdicao::Hoje,
               .ano = FormaAno::DoisDigitos,
               .proprias = &kRegras},
    .carimbo = {EscopoCarimbo::PorLinha, QStringLiteral("6111"), false},
};

}  // namespace zeldu::printing
