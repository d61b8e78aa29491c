// The Doravin forms, row by row as their placement tables give them: Doravin on RDprint1 (ten item
// lines from line 15, the lower block's totals only on the last page) and Doravin_Kelvo on RDprint2
// (fourteen from line 15, totals on every page, its texts already shifted by the form's line offset 1
// and column offset 2). Both set RDprint2's default font to 17 characters per inch, Doravin although
// it prints on RDprint1, and both put the company's S.I.F. number before the sender and the shipper.
#include "printing/certificates/LayoutClassico.h"
#include "printing/common/Rotinas.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;
constexpr int kData = FonteRD::Normal;

constexpr std::array<PosicaoRodape, 18> kRodapeDoravin{{
    {I::Notas, 25, 22},
    {I::Serie, 25, 52},
    {I::PesoPagina, 25, 68},
    {I::QuantidadePagina, 25, 92},
    {I::Remetente, 27, 90},
    {I::Consignatario, 28, 90},
    {I::Marca, 28, 28},
    {I::EstabelecimentoOrigem, 29, 35},
    {I::Embarcador, 29, 90},
    {I::Veiculo, 30, 52},
    {I::Destino, 30, 90},
    {I::HoraLacre, 31, 35},
    {I::NumeroLacre, 31, 90},
    {I::Vias, 33, 71, kFonteImp},
    {I::PontoEmbarque, 35, 54, kData},
    {I::Dia, 35, 92, kData},
    {I::Mes, 35, 102, kData},
    {I::Ano, 35, 132, kData},
}};

// The table without the page totals, in the same order.
template <std::size_t N>
constexpr std::array<PosicaoRodape, N - 2> semTotais(const std::array<PosicaoRodape, N>& tabela) {
    std::array<PosicaoRodape, N - 2> resultado{};
    std::size_t j = 0;
    for (const PosicaoRodape& posicao : tabela)
        if (posicao.item != I::PesoPagina && posicao.item != I::QuantidadePagina) resultado[j++] = posicao;
    return resultado;
}
constexpr auto kRodapeDoravinQuebra = semTotais(kRodapeDoravin);

constexpr std::array<PosicaoRodape, 15> kRodapeDoravinKelvo{{
    {I::Notas, 30, 23},
    {I::Serie, 30, 53},
    {I::PesoPagina, 30, 66},
    {I::QuantidadePagina, 30, 85},
    {I::Remetente, 32, 88},
    {I::Consignatario, 33, 88},
    {I::EstabelecimentoOrigem, 34, 36},
    {I::Embarcador, 34, 88},
    {I::Veiculo, 35, 50},
    {I::Destino, 35, 88},
    {I::HoraLacre, 36, 35},
    {I::NumeroLacre, 36, 88},
    {I::Dia, 40, 75, kData},
    {I::Mes, 40, 98, kData},
    {I::Ano, 40, 125, kData},
}};

constexpr int kLarguraPontoEmbarque = 21;

// The header: "<S.I.F.> - " before the sender and the shipper (the shipper falls back to the
// sender's name, not to EMBARCADOR), and the consignee typed, trimmed, or the first row's. In the
// lower block: the brand is the company's name and S.I.F. number, the establishment of origin the
// row's alone, the loading point cut to 21 characters; the transfer split replaces all three.
class RegrasDoravin : public RegrasProprias {
  public:
    void ajustaCabecalho(const CatalogoRodape& catalogo, CabecalhoImpressao& cabecalho) const override {
        const hostwin::TF_CertificadoInspecao& janela = catalogo.janela();
        const QString sif = catalogo.campo("SIF_EMPRESA") + QStringLiteral(" - ");
        const QString remetente = catalogo.campo("REMETENTE");
        cabecalho.remetente = sif + TextoSeNaoBranco(janela.edit_remetente, remetente);
        cabecalho.embarcador = sif + TextoSeNaoBranco(janela.edit_embarcador, remetente);
        const QString consignatario = TrimControle(janela.edit_consignatario.text());
        cabecalho.consignatario = consignatario.isEmpty() ? catalogo.campo("CONSIGNATARIO") : consignatario;
    }
    std::optional<TextoRodape> texto(const CatalogoRodape& catalogo, ItemRodape item,
                                     const PaginaLayout& pagina) const override {
        const bool desdobramento = catalogo.janela().CheckBox2.Checked;
        switch (item) {
            case I::Marca:
                if (desdobramento) return std::nullopt;
                return TextoRodape{catalogo.campo("NOME_FANTASIA") + QStringLiteral(" - S.I.F.: ") +
                                   catalogo.campo("SIF_EMPRESA")};
            case I::EstabelecimentoOrigem:
                if (desdobramento) return std::nullopt;
                return TextoRodape{catalogo.campo("ESTABELECIMENTO_ORIGEM")};
            case I::PontoEmbarque:
                return TextoRodape{catalogo.textoDoCatalogo(item, pagina).texto.left(kLarguraPontoEmbarque)};
            default:
                return std::nullopt;
        }
    }
};
const RegrasDoravin kRegrasDoravin;

// "DIVERSOS" before any override, no override of the invoice numbers, the vehicle plate alone, the
// seal time and the copies only when given.
constexpr RegrasRodape regrasDoravin(FormaAno ano) {
    return {.cabecalhoComEdicao = false,
            .embarcadorDaConsulta = false,
            .notasComEdicao = false,
            .diversos = PrioridadeDiversos::Diversos,
            .veiculo = {"", "PLACA_VEICULO"},
            .ano = ano,
            .proprias = &kRegrasDoravin};
}

// The component's first one-byte setting (its default font) 3.
const AjusteComponente kFonteRDprint2{&hostwin::TF_CertificadoInspecao::RDprint2,
                                      {.fontePadrao = TamanhoFonte::S17cpp}};

}  // namespace

const LayoutClassico kDoravin{
    .nome = "Doravin",
    .pagina = {.componente = &hostwin::TF_CertificadoInspecao::RDprint1,
               .primeiraLinha = 15,
               .linhasPorPagina = 10,
               .itens = {6, 68, 92, 110, 15, 10}},
    .ajuste = &kFonteRDprint2,
    .observacao = ObservacaoClassica::EmLacoAposItens,
    .aposItens = {.texto = ObservacaoAposItens::Texto::MemoEPedido,
                  .coluna = 6,
                  .colunaSeparador = 6,
                  .colunaLinhaTemperatura = 6},
    .continuacao = {Continuacao::Linha::UltimoItem, 124},
    .rodape = {.base = kRodapeDoravin, .quebras = kRodapeDoravinQuebra},
    .regras = regrasDoravin(FormaAno::DoisDigitos),
};

const LayoutClassico kDoravinKelvo{
    .nome = "DoravinKelvo",
    .pagina = {.primeiraLinha = 15, .linhasPorPagina = 14, .itens = {4, 66, 85, 108, 15, 10}},
    .ajuste = &kFonteRDprint2,
    .aposItens = {.texto = ObservacaoAposItens::Texto::MemoEPedido,
                  .coluna = 4,
                  .separador = ObservacaoAposItens::Separador::ObservacaoNaoVazia,
                  .colunaSeparador = 4,
                  .temperaturaAposTerceiraParte = true,
                  .colunaLinhaTemperatura = 4},
    .continuacao = {Continuacao::Linha::UltimoItem, 122},
    .rodape = {kRodapeDoravinKelvo},
    .regras = regrasDoravin(FormaAno::QuatroDigitos),
};

}  // namespace zeldu::printing
