// The certificate window's lower blocks of the window-block guides, row by row in the order their
// tables give them. The two standard blocks differ only in their positions.
#include <array>

#include "printing/common/RodapeJanela.h"
#include "printing/guides/GuiasBlocoJanela.h"

namespace zeldu::printing {

namespace {

using C = CampoJanela;
using Se = CondicaoJanela;
constexpr int kF16 = FonteRD::Normal;
// Written out in the rows that carry a condition, because the condition comes after the font in a
// row's values.
constexpr int kF64 = FonteRD::Comprimido17;

// Where a standard block differs: the series column, the lines of its fields, the S.I.F. label
// and list of the other billing method, and the date line under "METODO_C".
struct PosicoesPadrao {
    // Both tables are filled by field name, which must follow the order of declaration here; a
    // position left out would silently become 0.
    int colunaSerie;
    int linhaEmbarque;  // shipping point, sender
    int linhaMarca;     // mark, consignee
    int linhaOrigem;    // origin, S.I.F. list, shipper
    // The comma-separated list under "METODO_C" does not use these: it stands at column 52 in both
    // blocks.
    int colunaRotuloSif, colunaListaSif;
    int linhaTransporte;  // means of transport, destination
    int linhaLacre;
    int linhaHoraLacre;
    // Two lines, because under "METODO_C" the observation may need the line where the other method
    // prints the copies.
    int linhaVias, linhaViasMetodoC;
    int linhaObservacao;  // and the line after it
    int linhaDataMetodoC;
    int colunaCidadeMetodoC, colunaDiaMetodoC, colunaMesMetodoC, colunaAnoMetodoC;
};

// Fills the shared row list with one block's positions at compile time. Fields whose place depends
// on the billing method appear twice, under opposite conditions, so a change to one usually needs
// a look at its twin. The 30 must follow the number of rows: an extra row does not compile, and a
// removed one can leave a default entry at the end.
constexpr std::array<CampoRodapeJanela, 30> rodapePadrao(PosicoesPadrao p) {
    return {{
        {C::Notas, 23, 25},
        {C::Serie, 23, p.colunaSerie},
        {C::PesoRodape, 23, 71},
        {C::QuantidadeRodape, 23, 92},
        {C::Temperatura, 23, 107},
        {C::PontoEmbarque, p.linhaEmbarque, 31},
        {C::Remetente, p.linhaEmbarque, 95},
        {C::Marca, p.linhaMarca, 28},
        {C::Consignatario, p.linhaMarca, 98},
        {C::OrigemPadrao, p.linhaOrigem, 39},
        {C::ListaSifVirgula, p.linhaOrigem, 52, kF64, Se::MetodoC},
        {C::RotuloSif, p.linhaOrigem, p.colunaRotuloSif, kF64, Se::OutroMetodo},
        {C::ListaSifBranco, p.linhaOrigem, p.colunaListaSif, kF64, Se::OutroMetodo},
        {C::Embarcador, p.linhaOrigem, 97},
        {C::MeioTransporte, p.linhaTransporte, 30},
        {C::Destino, p.linhaTransporte, 92},
        {C::NumeroLacre, p.linhaLacre, 96},
        {C::HoraLacre, p.linhaHoraLacre, 40},
        {C::Vias, p.linhaVias, 75, kF64, Se::OutroMetodo},
        {C::Vias, p.linhaViasMetodoC, 80, kF64, Se::MetodoC},
        {C::ObservacaoCertificado1, p.linhaObservacao, 15, kF64, Se::MetodoC},
        {C::ObservacaoCertificado2, p.linhaObservacao + 1, 15, kF64, Se::MetodoC},
        {C::Cidade, 33, 45, kF16, Se::OutroMetodo},
        {C::Cidade, p.linhaDataMetodoC, p.colunaCidadeMetodoC, kF16, Se::MetodoC},
        {C::Dia, 33, 86, kF16, Se::OutroMetodo},
        {C::Dia, p.linhaDataMetodoC, p.colunaDiaMetodoC, kF16, Se::MetodoC},
        {C::Mes, 33, 96, kF16, Se::OutroMetodo},
        {C::Mes, p.linhaDataMetodoC, p.colunaMesMetodoC, kF16, Se::MetodoC},
        {C::Ano, 34, 125, kF16, Se::OutroMetodo},
        {C::Ano, p.linhaDataMetodoC, p.colunaAnoMetodoC, kF16, Se::MetodoC},
    }};
}

constexpr auto kRodapePadraoSentrim = rodapePadrao({
    .colunaSerie = 55,
    .linhaEmbarque = 24,
    .linhaMarca = 25,
    .linhaOrigem = 26,
    .colunaRotuloSif = 45,
    .colunaListaSif = 50,
    .linhaTransporte = 27,
    .linhaLacre = 28,
    .linhaHoraLacre = 28,
    .linhaVias = 29,
    .linhaViasMetodoC = 29,
    .linhaObservacao = 30,
    .linhaDataMetodoC = 32,
    .colunaCidadeMetodoC = 25,
    .colunaDiaMetodoC = 77,
    .colunaMesMetodoC = 95,
    .colunaAnoMetodoC = 126,
});

constexpr auto kRodapePadraoPendralo = rodapePadrao({
    .colunaSerie = 49,
    .linhaEmbarque = 26,
    .linhaMarca = 27,
    .linhaOrigem = 28,
    .colunaRotuloSif = 52,
    .colunaListaSif = 58,
    .linhaTransporte = 29,
    .linhaLacre = 30,
    .linhaHoraLacre = 31,
    .linhaVias = 32,
    .linhaViasMetodoC = 31,
    .linhaObservacao = 32,
    .linhaDataMetodoC = 34,
    .colunaCidadeMetodoC = 45,
    .colunaDiaMetodoC = 90,
    .colunaMesMetodoC = 100,
    .colunaAnoMetodoC = 130,
});

// No row here depends on the billing method, so each field has one place. HORA_LACRE and the typed
// seal time have lines of their own, 30 and 31, unlike the Brunzo table, where they share one
// position.
constexpr CampoRodapeJanela kRodapeAlternativo[] = {
    {C::Notas, 22, 25},
    {C::Serie, 22, 49},
    {C::PesoRodape, 22, 71},
    {C::QuantidadeRodape, 22, 92},
    {C::Temperatura, 22, 107},
    {C::PontoEmbarqueConsulta, 25, 31},
    {C::RemetenteConsulta, 25, 95},
    {C::MarcaFixaPendralo, 26, 31},
    {C::Consignatario, 26, 95},
    {C::OrigemPendralo, 28, 31},
    {C::EmbarcadorConsulta, 28, 95},
    {C::MeioTransporte, 29, 30},
    {C::Destino, 29, 95},
    {C::HoraLacreConsulta, 30, 40},
    {C::HoraLacre, 31, 40},
    {C::NumeroLacreSif, 31, 96},
    {C::Vias, 33, 71},
    {C::Cidade, 36, 48, kF16},
    {C::Dia, 36, 92, kF16},
    {C::Mes, 36, 104, kF16},
    {C::Ano, 36, 134, kF16},
};

// The seal time goes where HORA_LACRE went, over it, when the operator typed one.
constexpr CampoRodapeJanela kRodapeBrunzo[] = {
    {C::Notas, 27, 26},
    {C::Serie, 27, 53},
    {C::PesoRodape, 27, 80},
    {C::QuantidadeRodape, 27, 101},
    {C::Temperatura, 27, 116},
    {C::PontoEmbarqueConsulta, 29, 40},
    {C::RemetenteConsulta, 29, 104},
    {C::Marca, 30, 40},
    {C::Consignatario, 30, 104},
    {C::OrigemBrunzo, 31, 40},
    {C::EmbarcadorConsulta, 31, 104},
    {C::MeioTransporte, 32, 39},
    {C::Destino, 32, 104},
    {C::HoraLacreConsulta, 33, 49},
    {C::HoraLacre, 33, 49},
    {C::NumeroLacreSif, 33, 105},
    {C::Vias, 34, 89},
    {C::Cidade, 40, 49, kF16},
    {C::Dia, 40, 99, kF16},
    {C::Mes, 40, 113, kF16},
    {C::Ano, 40, 143, kF16},
};

// The guides' blocks read the date line's city from the report row, as the guides whose lower
// block is their own do.
constexpr RodapeJanela rodapeGuia(std::span<const CampoRodapeJanela> campos, FormaAno ano, bool padrao) {
    // The settings the four guide blocks share: today's date, the same widths, copies always
    // shown. Only the table, the year's form and the totals of "METODO_C" vary. campos is a view
    // that owns nothing, so the table must outlive the print, as the constants above do.
    return {.campos = campos,
            .larguraQuantidade = 9,
            .larguraCidade = 24,
            .cidade = CidadeJanela::Relatorio,
            .data = DataJanela::Hoje,
            .ano = ano,
            .vias = Exibicao::Sempre,
            .totaisDoMetodoC = padrao};
}

}  // namespace

// The caller's sif is passed on by reference, so a guide that prints several blocks can hand the
// same object to each.
void ImprimeRodapeGuiaPadraoSentrim(hostwin::TF_CertificadoInspecao& janela, SifDaImpressao& sif) {
    ImprimeRodapeJanela(janela, rodapeGuia(kRodapePadraoSentrim, FormaAno::QuatroDigitos, true), sif);
}

// Uses the standard table with its method-dependent rows; ImprimeRodapeGuiaPendralo prints the
// alternative one, with a two-digit year.
void ImprimeRodapeGuiaPadraoPendralo(hostwin::TF_CertificadoInspecao& janela, SifDaImpressao& sif) {
    ImprimeRodapeJanela(janela, rodapeGuia(kRodapePadraoPendralo, FormaAno::QuatroDigitos, true), sif);
}

void ImprimeRodapeGuiaPadraoSentrim(hostwin::TF_CertificadoInspecao& janela) {
    // Lives for this one block, so nothing in it reaches the next call. A guide that needs it kept
    // between pages calls the overload that takes it.
    SifDaImpressao sif(janela);
    ImprimeRodapeGuiaPadraoSentrim(janela, sif);
}

void ImprimeRodapeGuiaPadraoPendralo(hostwin::TF_CertificadoInspecao& janela) {
    SifDaImpressao sif(janela);
    ImprimeRodapeGuiaPadraoPendralo(janela, sif);
}

// These two list no registration number.
void ImprimeRodapeGuiaPendralo(hostwin::TF_CertificadoInspecao& janela) {
    // ImprimeRodapeJanela takes the object in any case, though no row of this table asks for a
    // list.
    SifDaImpressao semLista(janela);
    ImprimeRodapeJanela(janela, rodapeGuia(kRodapeAlternativo, FormaAno::DoisDigitos, false), semLista);
}

void ImprimeRodapeGuiaBrunzo(hostwin::TF_CertificadoInspecao& janela) {
    SifDaImpressao semLista(janela);
    ImprimeRodapeJanela(janela, rodapeGuia(kRodapeBrunzo, FormaAno::DoisDigitos, false), semLista);
}

}  // namespace zeldu::printing
