// The stand-alone transit guide: products from the stand-alone window's query, every other field
// from its edits, on the Tolvane client's form. Item lines 12 to 26; after the rows one line of
// "*", then the observation and lines of "X" down to the form's 14th item line; the lower block
// of each page shows that page's totals. No lot is stamped.
#include "platform/db/TField.h"
#include "printing/common/PaginaLayout.h"
#include "printing/common/RodapeAvulso.h"
#include "printing/common/Rotinas.h"
#include "printing/common/RotinasJanela.h"
#include "printing/guides/ImpressaoGuias.h"

namespace zeldu::printing {

namespace {

using I = ItemRodapeAvulso;
constexpr int kNormal = FonteRD::Normal;

constexpr int kPrimeiraLinha = 12;
constexpr int kLinhasItens = 15;        // lines 12 to 26 take rows
constexpr int kLinhasObservacao = 14;   // the observation and the "X" lines stop at line 25
constexpr int kLarguraObservacao = 126;
constexpr ColunasItem kItens{5, 76, 96, 115, 15, 9};

constexpr std::array<PosicaoRodapeAvulso, 20> kRodape{{
    {I::NotaFiscal, 27, 18},
    {I::Serie, 27, 58},
    {I::PesoPagina, 27, 76},
    {I::VolumePagina, 27, 96},
    {I::Temperatura, 27, 122},
    {I::PontoEmbarque, 29, 28},
    {I::Remetente, 29, 84},
    {I::CarimboOficial, 31, 28},
    {I::Consignatario, 31, 84},
    {I::EstabelecimentoOrigem, 32, 35},
    {I::Embarcador, 32, 86},
    {I::MeioTransporte, 34, 33},
    {I::Destino, 34, 84},
    {I::HoraLacre, 35, 35},
    {I::LacreEOrigem, 35, 84},
    {I::Vias, 37, 74},
    {I::Cidade, 39, 72},
    {I::Dia, 39, 98, kNormal},
    {I::Mes, 39, 110, kNormal},
    {I::Ano, 39, 128, kNormal},
}};

constexpr RegrasRodapeAvulso kRegras{.larguraPeso = 15, .larguraVolume = 9, .ano = FormaAno::QuatroDigitos};

void imprimeGuiaAvulsa(hostwin::TF_CertificadoInspecaoAvulsa& janela) {
    TQuery& produtos = janela.Q_Certificado_Avulsa;
    const auto numero = [&](const char* nome) { return produtos.FieldByName(QLatin1String(nome)).AsFloat(); };
    const auto texto = [&](const char* nome) { return produtos.FieldByName(QLatin1String(nome)).AsString(); };

    PaginaLayout pagina(janela.RDprint1, kPrimeiraLinha, kLinhasItens);
    produtos.First();
    const CatalogoRodapeAvulso rodape(janela, kRegras);
    pagina.imprimeRodape = [&] { rodape.imprime(kRodape, pagina); };

    while (!produtos.Eof()) {
        pagina.continuaSeCheia();
        ImprimeItem(pagina, kItens, texto("DESCRICAO"), numero("PESO"), numero("VOLUME"), texto("NATUREZA"));
        AcumulaItem(pagina, numero("VOLUME"), numero("PESO"));
        produtos.Next();
    }
    PreencheLinhaSeparadora(pagina, janela.Memo1.LinesCount() > 0, u'*', 74, 5, kNormal);

    const QString memo = TrimControle(janela.Memo1.Text());
    QString observacao = memo.isEmpty() ? memo : QStringLiteral("OBS:") + memo;
    // Rows down to the form's 14th or 15th item line leave no line for the observation on their
    // page: it goes on to the next page rather than being left out.
    const auto usadas = [&] { return pagina.L - pagina.F; };
    if (usadas() < kLinhasObservacao || !observacao.isEmpty()) {
        do {
            if (usadas() >= kLinhasObservacao) pagina.continuaPagina();
            observacao += RepeteTexto(QStringLiteral("X"), kLarguraObservacao - int(observacao.size()));
            pagina.impF(pagina.L, 5, RemoveQuebraLinha(janela, TrimControle(observacao.left(kLarguraObservacao))));
            observacao.remove(0, kLarguraObservacao);
            ++pagina.L;
        } while (!observacao.isEmpty() || usadas() < kLinhasObservacao);
    }
    rodape.imprime(kRodape, pagina);
}

}  // namespace

void ImprimeGuiaTransitoAvulsoTolvane(hostwin::TF_CertificadoInspecaoAvulsa** janela) {
    imprimeGuiaAvulsa(**janela);
}

}  // namespace zeldu::printing
