// The Pendralo certificate. Under the billing method "METODO_C" the whole body moves ten columns to
// the left and the lower block takes its other arrangement, with the page's running totals.
#include "platform/db/TField.h"
#include "printing/certificates/CertificadoPendralo.h"
#include "printing/common/BlocosLayout.h"
#include "printing/common/PaginaLayout.h"
#include "printing/common/RodapeJanela.h"
#include "printing/common/RotinasJanela.h"

namespace zeldu::printing {

namespace {

using C = CampoJanela;
using Se = CondicaoJanela;
constexpr int kF8 = FonteRD::Expandido;
constexpr int kF16 = FonteRD::Normal;
constexpr int kF64 = FonteRD::Comprimido17;

// These columns already include the ten-column shift: items print weight at 98 - 10 = 88 and
// quantity at 117 - 10 = 107, just where PesoRodape and QuantidadeRodape stand. Day, month and
// year appear twice under opposite conditions, so one of each pair prints.
constexpr CampoRodapeJanela kRodapeMetodoC[] = {
    {C::Totais, 22, 80},
    {C::PesoRodape, 22, 88},
    {C::QuantidadeRodape, 22, 107},
    {C::Notas, 23, 25},
    {C::Serie, 23, 75},
    {C::Temperatura, 23, 129},
    {C::ObservacaoGeral, 24, 5, kF8},
    {C::PontoEmbarque, 25, 28},
    {C::RemetenteComEdicao, 25, 92},
    {C::CidadeEmpresa, 26, 37, kF64, Se::ComDados},
    {C::MarcaPendralo, 26, 27},
    {C::Consignatario, 26, 96},
    {C::EstabelecimentoOrigem, 27, 36},
    {C::Embarcador, 27, 93},
    {C::SifRelatorio, 28, 47, kF64, Se::ComDados},
    {C::RotuloSif, 27, 52},
    {C::ListaSifBranco, 27, 58},
    {C::MeioTransporte, 28, 27},
    {C::Destino, 28, 88},
    {C::ObservacaoCertificado1, 29, 74},
    {C::ObservacaoCertificado2, 30, 74},
    {C::HoraLacre, 29, 39},
    {C::NumeroLacre, 30, 20},
    {C::Vias, 31, 93},
    {C::Cidade, 33, 71, kF16, Se::SemDados},
    {C::Dia, 33, 109, kF16, Se::SemDados},
    {C::Dia, 34, 84, kF16, Se::ComDados},
    {C::Mes, 33, 121, kF16, Se::SemDados},
    {C::Mes, 34, 96, kF16, Se::ComDados},
    {C::Ano, 33, 150, kF16, Se::SemDados},
    {C::Ano, 34, 125, kF16, Se::ComDados},
};

constexpr CampoRodapeJanela kRodapeOutroMetodo[] = {
    {C::PesoRodape, 23, 77},
    {C::QuantidadeRodape, 23, 97},
    {C::Notas, 23, 30},
    {C::Serie, 23, 60},
    {C::Temperatura, 23, 113},
    {C::ObservacaoGeral, 25, 15, kF8},
    {C::CidadeEmpresa, 26, 37, kF64, Se::ComDados},
    {C::NomeEmpresa, 26, 103, kF64, Se::ComDados},
    {C::Marca, 27, 33},
    {C::Consignatario, 27, 103},
    {C::SifRelatorio, 28, 47, kF64, Se::ComDados},
    {C::NomeEmpresa, 28, 103, kF64, Se::ComDados},
    {C::ListaSifBranco, 28, 52},
    {C::MeioTransporte, 29, 35, kF64, Se::SemDados},
    {C::MeioTransporteRodoviario, 29, 39, kF64, Se::ComDados},
    {C::Destino, 29, 96},
    {C::HoraLacre, 30, 47},
    {C::NumeroLacre, 30, 100},
    {C::Vias, 31, 87},
    {C::Cidade, 34, 55, kF16, Se::SemDados},
    {C::Dia, 34, 94, kF16},
    {C::Mes, 34, 106, kF16},
    {C::Ano, 34, 135, kF16},
};

// The result only views the table through a span, so the array passed must outlive it; both tables
// here are namespace constants.
constexpr RodapeJanela rodapeCertificado(std::span<const CampoRodapeJanela> campos, int larguraQuantidade) {
    return {.campos = campos,
            .larguraQuantidade = larguraQuantidade,
            .data = DataJanela::Emissao,
            .vias = Exibicao::SeInformado,
            .totaisDoMetodoC = true};
}

// Ten lines from 12 end on 21, and the METODO_C block starts on 22, so one more item line would
// run into it.
constexpr int kPrimeiraLinha = 12;
constexpr int kLinhasPorPagina = 10;
constexpr ColunasItem kItens{20, 98, 117, 137, 15, 12};
constexpr int kColunaMarca = 140;  // "CONTINUA..." and "FINALIZADO   "
constexpr int kColunaObservacao = 15;
constexpr int kLarguraObservacao = 126;
constexpr int kLarguraSeparador = 89;

}  // namespace

// The billing method is asked again for each block, so it must not change while a certificate
// prints, or body and lower block would follow different arrangements.
void ImprimeRodapeCertificadoPendralo(hostwin::TF_CertificadoInspecao& janela, SifDaImpressao& sif) {
    ImprimeRodapeJanela(janela,
                        FaturamentoMetodoC() ? rodapeCertificado(kRodapeMetodoC, 12)
                                             : rodapeCertificado(kRodapeOutroMetodo, 10),
                        sif);
}

// For callers with no SifDaImpressao of their own: this one lasts for a single block, whereas the
// certificate below shares one across its pages.
void ImprimeRodapeCertificadoPendralo(hostwin::TF_CertificadoInspecao& janela) {
    SifDaImpressao sif(janela);
    ImprimeRodapeCertificadoPendralo(janela, sif);
}

void ImprimeCertificadoSanitarioPendralo(hostwin::TF_CertificadoInspecao** variavel) {
    hostwin::TF_CertificadoInspecao& janela = **variavel;
    TQuery& relatorio = janela.Q_Relatorio;
    PaginaLayout pagina(janela.RDprint1, kPrimeiraLinha, kLinhasPorPagina, FaturamentoMetodoC() ? -10 : 0);
    pagina.continuacao = {Continuacao::Linha::UltimoItem, kColunaMarca};
    SifDaImpressao sif(janela);
    // Hook for the pages that a break closes. It holds references to the window and to the local
    // sif, so it must not be called after this function returns.
    pagina.imprimeRodape = [&janela, &sif] { ImprimeRodapeCertificadoPendralo(janela, sif); };

    relatorio.First();
    // Copied from the first row before the loop moves on, so later rows are accumulated against
    // the same two texts.
    const TextosImpressos impressos{relatorio.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString(),
                                    relatorio.FieldByName(QStringLiteral("DESTINO")).AsString()};
    if (!relatorio.IsEmpty()) CarimbaLotes(janela, {EscopoCarimbo::TodosPedidos, QStringLiteral("6111")});

    int itens = 0;
    while (!relatorio.Eof()) {
        // Checked before an item, not after it: ten rows stay on one page, and only an eleventh
        // starts another.
        pagina.continuaSeCheia();
        ImprimeItem(pagina, kItens, relatorio.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                    relatorio.FieldByName(QStringLiteral("PESO")).AsFloat(),
                    relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                    relatorio.FieldByName(QStringLiteral("NATUREZA_VOLUME")).AsString());
        // The loop has no Next() of its own and counts on this call to move the query on, so the
        // row's fields have to be printed first.
        AcumulaItemRelatorio(pagina, janela, &impressos);
        ++itens;
    }
    // The count covers the whole certificate, not the current page: 9 items get no mark, 10 or 13
    // do.
    if (itens >= kLinhasPorPagina) pagina.impF(pagina.K, kColunaMarca, QStringLiteral("FINALIZADO   "));

    // The separator is asked for only when the memo has a line, and it comes before the
    // observation because both continue from where the items stopped.
    PreencheLinhaSeparadora(pagina, janela.Memo1.LinesCount() >= 1, u'*', kLarguraSeparador,
                            kColunaObservacao, FonteRD::Normal);
    ImprimeObservacaoTresPartes(pagina, janela, janela.Memo1.Text(), kLarguraObservacao, kColunaObservacao);
    // The last page ends without a break, so its lower block is printed directly, after the
    // observation has taken its lines.
    ImprimeRodapeCertificadoPendralo(janela, sif);
}

}  // namespace zeldu::printing
