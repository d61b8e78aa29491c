// The classic forms, row by row as their lower-block tables give them. Mirrasco and Tolvane share
// one form; MirrascoNorte prints its quantity total one column further left, names the company as
// shipper and, under a page that only the memo's observation breaks, once more at column 30.
#include "printing/certificates/LayoutClassico.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;
constexpr int kData = FonteRD::Normal;

constexpr std::array<PosicaoRodape, 16> kRodapeMirrasco{{
    {I::Notas, 24, 22},
    {I::Serie, 24, 52},
    {I::PesoPagina, 24, 76},
    {I::QuantidadePagina, 24, 97},
    {I::Temperatura, 24, 116},
    {I::Remetente, 26, 86},
    {I::Consignatario, 27, 86},
    {I::Embarcador, 28, 86},
    {I::Veiculo, 29, 29},
    {I::Destino, 29, 86},
    {I::HoraLacre, 30, 30},
    {I::NumeroLacre, 30, 86},
    {I::Vias, 31, 61},
    {I::Dia, 34, 76, kData},
    {I::Mes, 34, 86, kData},
    {I::Ano, 34, 126, kData},
}};

constexpr auto kRodapeMirrascoNorte = comColuna(kRodapeMirrasco, I::QuantidadePagina, 96);
constexpr auto kRodapeMirrascoNorteQuebraDoMemo = comLinha(kRodapeMirrascoNorte, {I::NomeEmpresa, 28, 30});

// The classic forms print temperature, seal time and copies whatever they hold, "DIVERSOS" before
// any override, the vehicle description as the report gives it, and a two-digit year.
constexpr RegrasRodape regrasClassicas(RegrasRodape regras) {
    regras.notasComEdicao = false;
    regras.diversos = PrioridadeDiversos::Diversos;
    regras.veiculo = {"", "MEIO_TRANSPORTE"};
    regras.ano = FormaAno::DoisDigitos;
    regras.temperatura = Exibicao::Sempre;
    regras.horaLacre = Exibicao::Sempre;
    regras.vias = Exibicao::Sempre;
    return regras;
}

// MirrascoNorte's sender is the row's REMETENTE and its shipper the window's company.
class RegrasMirrascoNorte : public RegrasProprias {
  public:
    std::optional<TextoRodape> texto(const CatalogoRodape& catalogo, ItemRodape item,
                                     const PaginaLayout& pagina) const override {
        if (item == I::Remetente) return TextoRodape{catalogo.campo("REMETENTE")};
        if (item == I::Embarcador) return catalogo.textoDoCatalogo(I::NomeEmpresa, pagina);
        return std::nullopt;
    }
};
const RegrasMirrascoNorte kRegrasMirrascoNorte;

constexpr Continuacao kContinuaNoUltimoItem{Continuacao::Linha::UltimoItem, 124};

}  // namespace

const LayoutClassico kMirrasco{
    .nome = "Mirrasco",
    .continuacao = kContinuaNoUltimoItem,
    .rodape = {kRodapeMirrasco},
    .regras = regrasClassicas({.cabecalhoComEdicao = false,
                               .remetenteMirrasco = true,
                               .dataEmissao = DataSemEdicao::Hoje,
                               .dataDaLinha = DataDaLinha::Hoje}),
};

const LayoutClassico kMirrascoNorte{
    .nome = "MirrascoNorte",
    .consulta = sqlRelatorioMirrascoNorte,
    .recarregaClausula = true,
    .certificadoPorNota = true,
    .continuacao = kContinuaNoUltimoItem,
    .rodape = {.base = kRodapeMirrascoNorte, .quebraNoPreenchimento = kRodapeMirrascoNorteQuebraDoMemo},
    .regras = regrasClassicas({.cabecalhoComEdicao = false,
                               .desdobramento = false,
                               .dataEmissao = DataSemEdicao::Hoje,
                               .dataDaLinha = DataDaLinha::Hoje,
                               .proprias = &kRegrasMirrascoNorte}),
};

// "CONTINUA..." goes on the line after the last item and its observation lines.
const LayoutClassico kTolvane{
    .nome = "Tolvane",
    .consulta = sqlRelatorioTolvane,
    .certificadoPorNota = true,
    .observacao = ObservacaoClassica::PorNota,
    .continuacao = {Continuacao::Linha::Atual, 124},
    .rodape = {kRodapeMirrasco},
    .regras = regrasClassicas({.remetenteMirrasco = true,
                               .desdobramento = false,
                               .dataEmissao = DataSemEdicao::HoraServidor,
                               .dataDaLinha = DataDaLinha::Emissao}),
};

}  // namespace zeldu::printing
