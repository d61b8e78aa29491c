// The two-paper guides, paper by paper, rows in the order of their lower-block tables. Glumark's
// block moves the current line one down for its first line (L1) and one more for the rest (L2);
// Wennoc's stays on the current line (L).
#include "printing/common/BlocosLayout.h"
#include "printing/common/Formatos.h"
#include "printing/common/Rotinas.h"
#include "printing/guides/GuiaDoisFormularios.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;
constexpr int kData = FonteRD::Normal;

// What these forms print otherwise than the catalogue: the quantity total with three decimals,
// the origin as the brand with the plant's S.I.F. when the report has none, the city of the
// report row with a comma, and per paper the shipper, the vehicle and the operator's consignee.
class RegrasDoisFormularios : public RegrasProprias {
  public:
    struct Opcoes {
        bool embarcadorDaConsulta = false;     // the report's EMBARCADOR, not the header shipper
        const char* veiculoFixo = nullptr;     // a fixed text for the vehicle
        int larguraConsignatarioDigitado = 0;  // the operator's consignee cut to this; 0: whole
    };
    explicit constexpr RegrasDoisFormularios(Opcoes opcoes) : opcoes_(opcoes) {}

    std::optional<TextoRodape> texto(const CatalogoRodape& catalogo, ItemRodape item,
                                     const PaginaLayout& pagina) const override {
        const auto& janela = catalogo.janela();
        switch (item) {
            case I::QuantidadePagina:
                return TextoRodape{
                    AlinhaDireita(FormataPeso(pagina.quantidadePagina), catalogo.regras().larguraQuantidade)};
            case I::EstabelecimentoOrigem: {
                if (janela.CheckBox2.Checked) return TextoRodape{janela.edtEstabelecimentoOrigem.text()};
                const QString estabelecimento = catalogo.campo("ESTABELECIMENTO_ORIGEM");
                if (!estabelecimento.isEmpty()) return TextoRodape{estabelecimento};
                return TextoRodape{catalogo.campo("MARCA") + QStringLiteral(" - S.I.F ") +
                                   catalogo.campo("SIF")};
            }
            case I::Cidade:
                return TextoRodape{AlinhaDireita(catalogo.campo("CIDADE") + u',', kLarguraCidade)};
            case I::Embarcador:
                if (!opcoes_.embarcadorDaConsulta) return std::nullopt;
                return TextoRodape{
                    TextoDesdobramento(janela, janela.edtEmbarcador, catalogo.campo("EMBARCADOR"))};
            case I::Veiculo:
                if (!opcoes_.veiculoFixo) return std::nullopt;
                return TextoRodape{QString::fromUtf8(opcoes_.veiculoFixo)};
            case I::Consignatario:
                if (opcoes_.larguraConsignatarioDigitado == 0 || janela.edit_consignatario.text().isEmpty())
                    return std::nullopt;
                return TextoRodape{
                    janela.edit_consignatario.text().left(opcoes_.larguraConsignatarioDigitado)};
            default:
                return std::nullopt;
        }
    }

  private:
    static constexpr int kLarguraCidade = 24;
    Opcoes opcoes_;
};

const RegrasDoisFormularios kRegrasGlumarkPrimeiro({.embarcadorDaConsulta = true,
                                                    .veiculoFixo = "RODOVIARIO"});
const RegrasDoisFormularios kRegrasGlumarkSegundo(RegrasDoisFormularios::Opcoes{});
const RegrasDoisFormularios kRegrasWennoc({.larguraConsignatarioDigitado = 34});

// Both print the temperature whatever it holds, the print date (the issue-date edit, else the
// computer's date) with a two-digit year and the vehicle as "RODOVIARIO - " and its plate.
constexpr RegrasRodape regrasDoisFormularios(const RegrasProprias* proprias) {
    return {.veiculo = {"RODOVIARIO - ", "PLACA_VEICULO"},
            .dataEmissao = DataSemEdicao::Hoje,
            .dataDaLinha = DataDaLinha::Emissao,
            .ano = FormaAno::DoisDigitos,
            .temperatura = Exibicao::Sempre,
            .larguraPeso = 15,
            .larguraQuantidade = 9,
            .proprias = proprias};
}

constexpr int L1 = 1;
constexpr int L2 = 2;

constexpr std::array<PosicaoRodape, 21> kRodapeGlumarkPrimeiro{{
    {I::Notas, L1, 25},
    {I::Serie, L1, 57},
    {I::PesoPagina, L1, 70},
    {I::QuantidadePagina, L1, 90},
    {I::Temperatura, L1, 110},
    {I::PontoEmbarque, L2 + 1, 32},
    {I::Remetente, L2 + 1, 92},
    {I::Marca, L2 + 2, 30},
    {I::Consignatario, L2 + 2, 97},
    {I::EstabelecimentoOrigem, L2 + 3, 37},
    {I::Embarcador, L2 + 3, 95},
    {I::Veiculo, L2 + 4, 30},
    {I::EmbarcadorCabecalho, L2 + 4, 55},
    {I::Destino, L2 + 4, 90},
    {I::HoraLacre, L2 + 5, 39},
    {I::NumeroLacre, L2 + 5, 92},
    {I::Vias, L2 + 7, 78},
    {I::Cidade, L2 + 9, 50, kData},
    {I::Dia, L2 + 9, 95, kData},
    {I::Mes, L2 + 9, 108, kData},
    {I::Ano, L2 + 9, 134, kData},
}};

constexpr std::array<PosicaoRodape, 20> kRodapeGlumarkSegundo{{
    {I::Notas, L1, 32},
    {I::Serie, L1, 63},
    {I::PesoPagina, L1, 70},
    {I::QuantidadePagina, L1, 90},
    {I::Temperatura, L1, 114},
    {I::PontoEmbarque, L2 + 1, 27},
    {I::Remetente, L2 + 1, 98},
    {I::Marca, L2 + 3, 26},
    {I::Consignatario, L2 + 3, 103},
    {I::EstabelecimentoOrigem, L2 + 5, 35},
    {I::Embarcador, L2 + 5, 102},
    {I::Veiculo, L2 + 7, 28},
    {I::Destino, L2 + 7, 97},
    {I::HoraLacre, L2 + 9, 36},
    {I::NumeroLacre, L2 + 9, 100},
    {I::Vias, L2 + 11, 75},
    {I::Cidade, L2 + 19, 50, kData},
    {I::Dia, L2 + 19, 92, kData},
    {I::Mes, L2 + 19, 103, kData},
    {I::Ano, L2 + 19, 134, kData},
}};

constexpr int L = 0;

constexpr std::array<PosicaoRodape, 21> kRodapeWennoc{{
    {I::Notas, L, 33},
    {I::Serie, L, 64},
    {I::PesoPagina, L, 75},
    {I::QuantidadePagina, L, 95},
    {I::Temperatura, L, 119},
    {I::PontoEmbarque, L + 1, 36},
    {I::Remetente, L + 1, 100},
    {I::MarcaDesdobrada, L + 2, 30},
    {I::MarcaSemDesdobramento, L + 2, 34},
    {I::Consignatario, L + 2, 104},
    {I::EstabelecimentoOrigem, L + 3, 44},
    {I::Embarcador, L + 3, 102},
    {I::Veiculo, L + 4, 36},
    {I::Destino, L + 4, 97},
    {I::HoraLacre, L + 5, 45},
    {I::NumeroLacre, L + 5, 101},
    {I::Vias, L + 6, 87},
    {I::Cidade, L + 9, 38, kData},
    {I::Dia, L + 9, 84, kData},
    {I::Mes, L + 9, 95, kData},
    {I::Ano, L + 9, 132, kData},
}};

constexpr ColunasItem kItensWennoc{13, 75, 95, 119};

const PapelGuia kPapelWennoc{
    .primeiraLinha = 12,
    .linhasPorPagina = 12,
    .itens = kItensWennoc,
    .rodape = kRodapeWennoc,
    .avancoDoRodape = 0,
    .regras = regrasDoisFormularios(&kRegrasWennoc),
};

}  // namespace

const LayoutDoisFormularios kGuiaGlumark{
    .nome = "Glumark",
    .primeiroFormulario = {.primeiraLinha = 15,
                           .linhasPorPagina = 9,
                           .itens = {8, 70, 90, 110},
                           .rodape = kRodapeGlumarkPrimeiro,
                           .avancoDoRodape = L2,
                           .regras = regrasDoisFormularios(&kRegrasGlumarkPrimeiro)},
    .segundoFormulario = {.primeiraLinha = 16,
                          .linhasPorPagina = 12,
                          .itens = {8, 70, 90, 114},
                          .rodape = kRodapeGlumarkSegundo,
                          .avancoDoRodape = L2,
                          .regras = regrasDoisFormularios(&kRegrasGlumarkSegundo)},
    .larguraObservacao = 128,
};

// Both papers of Wennoc are one form.
const LayoutDoisFormularios kGuiaWennoc{
    .nome = "Wennoc",
    .primeiroFormulario = kPapelWennoc,
    .segundoFormulario = kPapelWennoc,
    .larguraObservacao = 125,
};

}  // namespace zeldu::printing
