// The Kestulo form, row by row as its placement table gives it: RDprint1 narrowed to 94 columns of
// 12 characters per inch, ten item lines from line 12, texts placed with Imp in the component's
// default font but the description and the loading point, the firm's name as fixed text and no
// totals. It dates the certificate by the company's billing date when no issue date is typed.
#include "common/U_Numerico.h"
#include "printing/certificates/LayoutClassico.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;
constexpr int kImp = kFonteImp;

// The form's establishment-of-origin field carries the firm and the row's S.I.F. number, its brand
// field the firm's name.
constexpr std::array<PosicaoRodape, 17> kRodapeKestulo{{
    {I::Notas, 24, 12, kImp},
    {I::Serie, 24, 45, kImp},
    {I::Temperatura, 24, 75, kImp},
    {I::Remetente, 26, 18, kImp},
    {I::Consignatario, 26, 56, kImp},
    {I::EstabelecimentoOrigem, 27, 17, kImp},
    {I::Marca, 28, 23, kImp},
    {I::NomeEmpresa, 28, 56, kImp},
    {I::Veiculo, 29, 18, kImp},
    {I::Destino, 29, 53, kImp},
    {I::HoraLacre, 30, 24, kImp},
    {I::NumeroLacre, 31, 13, kImp},
    {I::Vias, 32, 55, kImp},
    {I::PontoEmbarque, 34, 47},
    {I::Dia, 34, 66, kImp},
    {I::Mes, 34, 71, kImp},
    {I::Ano, 34, 89, kImp},
}};

constexpr int kLarguraPontoEmbarque = 21;

class RegrasKestulo : public RegrasProprias {
  public:
    std::optional<TextoRodape> texto(const CatalogoRodape& catalogo, ItemRodape item,
                                     const PaginaLayout& pagina) const override {
        const hostwin::TF_CertificadoInspecao& janela = catalogo.janela();
        switch (item) {
            case I::EstabelecimentoOrigem:
                return TextoRodape{QStringLiteral("KESTULO - SIF ") + catalogo.campo("SIF")};
            case I::Marca:
                return TextoRodape{QStringLiteral("KESTULO")};
            case I::PontoEmbarque:
                return TextoRodape{catalogo.campo("PONTO_EMBARQUE").left(kLarguraPontoEmbarque)};
            case I::Vias:
                // The copies as typed, not in the copies format.
                if (ValorNumericoControle(janela.edVias) > 0) return TextoRodape{janela.edVias.text()};
                return TextoRodape::nenhum();
            default:
                return std::nullopt;
        }
    }
};
const RegrasKestulo kRegrasKestulo;

// The component's first one-byte setting (its default font) 1.
const AjusteComponente kPaginaKestulo{&hostwin::TF_CertificadoInspecao::RDprint1,
                                      {.linhas = 44, .colunas = 94, .fontePadrao = TamanhoFonte::S12cpp}};

}  // namespace

const LayoutClassico kKestulo{
    .nome = "Kestulo",
    .pagina = {.componente = &hostwin::TF_CertificadoInspecao::RDprint1,
               .primeiraLinha = 12,
               .linhasPorPagina = 10,
               .itens = {.descricao = 4,
                         .peso = 55,
                         .quantidade = 66,
                         .natureza = 78,
                         .larguraPeso = 10,
                         .larguraQuantidade = 7,
                         .larguraDescricao = 50,
                         .valoresComImp = true}},
    .ajuste = &kPaginaKestulo,
    .aposItens = {.texto = ObservacaoAposItens::Texto::MemoEPedido,
                  .largura = 86,
                  .coluna = 4,
                  .comImp = true,
                  .separador = ObservacaoAposItens::Separador::ObservacaoNaoVazia,
                  .colunaSeparador = 3,
                  .estrelas = 90,
                  .separadorComImp = true},
    .continuacao = {Continuacao::Linha::AposUltimoItem, 4, true},
    .rodape = {kRodapeKestulo},
    .regras = {.embarcadorDaConsulta = false,
               .notasComEdicao = false,
               .desdobramento = false,
               .diversos = PrioridadeDiversos::Diversos,
               .veiculo = {"", "PLACA_VEICULO"},
               .dataEmissao = DataSemEdicao::Faturamento,
               .ano = FormaAno::DoisDigitos,
               .temperatura = Exibicao::Sempre,
               .proprias = &kRegrasKestulo},
};

}  // namespace zeldu::printing
