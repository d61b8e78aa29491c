// The stand-alone certificate: products from the stand-alone window's grid, every other field as
// the operator typed it, on the Tolvane client's classic certificate form. Twelve item lines from
// line 11, one line of 73 "*" after the rows, then the observation in lines of 126 characters, its
// last one and the rest of the item area in "X"; a lower block with the page's totals closes every
// page, dated with the computer's date. No lot is stamped.
#include "platform/db/TField.h"
#include "printing/certificates/ImpressaoCertificados.h"
#include "printing/common/PaginaLayout.h"
#include "printing/common/RodapeAvulso.h"
#include "printing/common/Rotinas.h"

namespace zeldu::printing {

namespace {

using I = ItemRodapeAvulso;
constexpr int kNormal = FonteRD::Normal;

constexpr int kPrimeiraLinha = 11;
constexpr int kLinhasPorPagina = 12;
constexpr ColunasItem kItens{9, 76, 97, 110, 15, 10};
constexpr int kLarguraSeparador = 73;
constexpr int kLarguraObservacao = 126;

constexpr std::array<PosicaoRodapeAvulso, 17> kRodape{{
    {I::NotaFiscal, 24, 22},
    {I::Serie, 24, 52},
    {I::PesoPagina, 24, 76},
    {I::VolumePagina, 24, 97},
    {I::Temperatura, 24, 116},
    {I::Remetente, 26, 86},
    {I::Consignatario, 27, 86},
    {I::EstabelecimentoOrigem, 28, 36},
    {I::Embarcador, 28, 86},
    {I::MeioTransporte, 29, 29},
    {I::Destino, 29, 86},
    {I::HoraLacre, 30, 30},
    {I::LacreEOrigem, 30, 86},
    {I::Vias, 31, 61},
    {I::Dia, 34, 76, kNormal},
    {I::Mes, 34, 86, kNormal},
    {I::Ano, 34, 126, kNormal},
}};

constexpr RegrasRodapeAvulso kRegras{.larguraPeso = 15, .larguraVolume = 10, .ano = FormaAno::DoisDigitos};

void imprimeCertificadoAvulso(hostwin::TF_CertificadoInspecaoAvulsa& janela) {
    TQuery& produtos = janela.Q_Certificado_Avulsa;
    const auto numero = [&](const char* nome) { return produtos.FieldByName(QLatin1String(nome)).AsFloat(); };
    const auto texto = [&](const char* nome) { return produtos.FieldByName(QLatin1String(nome)).AsString(); };

    const QString observacao = TrimControle(janela.Memo1.Text());
    PaginaLayout pagina(janela.RDprint1, kPrimeiraLinha, kLinhasPorPagina);
    pagina.continuacao = {Continuacao::Linha::UltimoItem, 124};
    const CatalogoRodapeAvulso rodape(janela, kRegras);
    pagina.imprimeRodape = [&] { rodape.imprime(kRodape, pagina); };

    for (produtos.First(); !produtos.Eof(); produtos.Next()) {
        pagina.continuaSeCheia();
        ImprimeItem(pagina, kItens, texto("DESCRICAO"), numero("PESO"), numero("VOLUME"), texto("NATUREZA"));
        AcumulaItem(pagina, numero("VOLUME"), numero("PESO"));
    }
    PreencheLinhaSeparadora(pagina, true, u'*', kLarguraSeparador, kItens.descricao, kNormal);
    // A single character that a full page leaves over is not printed: it would take a whole
    // official form of its own.
    ImprimeObservacaoPreenchida(pagina, janela, observacao, kLarguraObservacao, kItens.descricao);
    rodape.imprime(kRodape, pagina);
}

}  // namespace

void ImprimeCertificadoSanitarioAvulsoTolvane(hostwin::TF_CertificadoInspecaoAvulsa** janela) {
    imprimeCertificadoAvulso(**janela);
}

}  // namespace zeldu::printing
