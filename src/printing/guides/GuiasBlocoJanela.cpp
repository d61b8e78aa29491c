// The window-block guides print each page's items and the operator's memo and leave the lower
// block to the window. Sentrim and Pendralo break pages and choose the block anew at every page
// end; Brunzo has no page break at all: rows beyond the ninth run on into the lines its lower block
// uses, as the form was laid out.
//
// Columns are printed columns: the forms' body stands five columns left of their design.
#include "printing/guides/GuiasBlocoJanela.h"

#include "common/U_ZELDU_Texto.h"
#include "platform/db/TField.h"
#include "printing/common/BlocosLayout.h"
#include "printing/common/PaginaLayout.h"
#include "printing/common/Rotinas.h"
#include "printing/common/RotinasJanela.h"

namespace zeldu::printing {

namespace {

using hostwin::TF_CertificadoInspecao;

// Where the consignee the guide hands the window comes from; the destination is always the first
// row's DESTINO.
enum class TextoLocal {
    Consulta,           // the first row's CONSIGNATARIO
    EdicaoSeNaoBranca,  // edit_consignatario, untrimmed, when it is not blank; else CONSIGNATARIO
    EdicaoAparada,      // edit_consignatario trimmed when that is not empty; else CONSIGNATARIO
};

struct GuiaBlocoJanela {
    int primeiraLinha;
    int linhasPorPagina;
    ColunasItem itens;
    TextoLocal local;
    void (*rodapePadrao)(TF_CertificadoInspecao&, SifDaImpressao&);
};

constexpr int kColunaMemo = 6;
constexpr int kColunaSeparador = 8;
constexpr int kLarguraSeparador = 73;

const GuiaBlocoJanela kSentrim{
    11, 12, {10, 68, 92, 108}, TextoLocal::Consulta, ImprimeRodapeGuiaPadraoSentrim};
const GuiaBlocoJanela kPendralo{
    13, 9, {10, 71, 92, 108}, TextoLocal::EdicaoSeNaoBranca, ImprimeRodapeGuiaPadraoPendralo};

constexpr int kPrimeiraLinhaBrunzo = 15;
constexpr int kLinhasBrunzo = 9;  // item lines of the form; nothing stops the rows there
constexpr ColunasItem kItensBrunzo{7, 80, 101, 117};
constexpr int kColunaSeparadorBrunzo = 6;

QString campo(TF_CertificadoInspecao& janela, const char* nome) {
    return janela.Q_Relatorio.FieldByName(QLatin1String(nome)).AsString();
}

QString consignatarioLocal(const TF_CertificadoInspecao& janela, const QString& valor, TextoLocal regra) {
    switch (regra) {
        case TextoLocal::Consulta:
            return valor;
        case TextoLocal::EdicaoSeNaoBranca:
            return TextoSeNaoBranco(janela.edit_consignatario, valor);
        case TextoLocal::EdicaoAparada: {
            const QString aparado = TrimControle(janela.edit_consignatario.text());
            return aparado.isEmpty() ? valor : aparado;
        }
    }
    return valor;
}

// Read from the report query's first row, where it stands.
TextosImpressos textosLocais(TF_CertificadoInspecao& janela, TextoLocal regra) {
    return {consignatarioLocal(janela, campo(janela, "CONSIGNATARIO"), regra), campo(janela, "DESTINO")};
}

void imprimeItens(PaginaLayout& pagina, TF_CertificadoInspecao& janela, const ColunasItem& colunas,
                  const TextosImpressos& impressos, bool quebraPaginas) {
    TQuery& relatorio = janela.Q_Relatorio;
    while (!relatorio.Eof()) {
        if (quebraPaginas) pagina.continuaSeCheia();
        ImprimeItem(pagina, colunas, campo(janela, "DESCRICAO"),
                    relatorio.FieldByName(QStringLiteral("PESO")).AsFloat(),
                    relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                    campo(janela, "NATUREZA_VOLUME"));
        AcumulaItemRelatorio(pagina, janela, &impressos);
    }
}

// Each memo line as the memo shows it, after six blanks; "OBS : " over the blanks of the first
// line and of the first line of every page.
void imprimeMemo(PaginaLayout& pagina, const TF_CertificadoInspecao& janela, bool quebraPaginas) {
    const QStringList linhas = janela.Memo1.Lines();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (quebraPaginas) pagina.continuaSeCheia();
        if (i == 0 || pagina.L == pagina.F)
            pagina.impF(pagina.L, kColunaMemo, QStringLiteral("OBS : "), FonteRD::Normal);
        pagina.impF(pagina.L, kColunaMemo, QStringLiteral("      ") + linhas[i], FonteRD::Normal);
        ++pagina.L;
    }
}

// The company's choice of lower block, asked at every page end.
void imprimeRodapeEscolhido(TF_CertificadoInspecao& janela, const GuiaBlocoJanela& guia,
                            SifDaImpressao& sif) {
    const bool somaFreteNota =
        janela.Q_Verifica_Imprime_Dados.FieldByName(QStringLiteral("SOMA_FRETE_NOTA")).AsInteger() != 0;
    if (ImprimeDadosCertificado(janela) && !somaFreteNota)
        ImprimeRodapeGuiaPendralo(janela);
    else
        guia.rodapePadrao(janela, sif);
}

void imprimeGuiaBlocoJanela(TF_CertificadoInspecao& janela, const GuiaBlocoJanela& guia) {
    TQuery& relatorio = janela.Q_Relatorio;
    relatorio.First();
    const TextosImpressos impressos = textosLocais(janela, guia.local);
    if (!relatorio.IsEmpty()) CarimbaLotes(janela, {EscopoCarimbo::TodosPedidos});

    SifDaImpressao sif(janela);
    PaginaLayout pagina(janela.RDprint1, guia.primeiraLinha, guia.linhasPorPagina);
    pagina.imprimeRodape = [&janela, &guia, &sif] { imprimeRodapeEscolhido(janela, guia, sif); };
    imprimeItens(pagina, janela, guia.itens, impressos, true);
    PreencheLinhaSeparadora(pagina, janela.Memo1.LinesCount() > 0, u'*', kLarguraSeparador, kColunaSeparador,
                            FonteRD::Normal);
    imprimeMemo(pagina, janela, true);
    imprimeRodapeEscolhido(janela, guia, sif);
}

// The operator's memo, joined into one line, goes back into the memo when the print ends, also
// when it fails: the order's observation added for the print never stays in it.
class MemoRestaurado {
  public:
    explicit MemoRestaurado(hostwin::TMemo& memo) : memo_(memo), guardado_(LinhasEmUmaLinha(memo.Text())) {}
    ~MemoRestaurado() { memo_.SetText(LinhasEmUmaLinha(guardado_)); }
    MemoRestaurado(const MemoRestaurado&) = delete;
    MemoRestaurado& operator=(const MemoRestaurado&) = delete;

  private:
    hostwin::TMemo& memo_;
    QString guardado_;
};

}  // namespace

void ImprimeGuiaTransitoSentrim(TF_CertificadoInspecao** janela) {
    imprimeGuiaBlocoJanela(**janela, kSentrim);
}

void ImprimeGuiaTransitoPendralo(TF_CertificadoInspecao** janela) {
    imprimeGuiaBlocoJanela(**janela, kPendralo);
}

void ImprimeGuiaTransitoBrunzo(TF_CertificadoInspecao** variavel) {
    TF_CertificadoInspecao& janela = **variavel;
    TQuery& relatorio = janela.Q_Relatorio;
    relatorio.First();
    const TextosImpressos impressos = textosLocais(janela, TextoLocal::EdicaoAparada);

    const MemoRestaurado memoDoOperador(janela.Memo1);
    const QString observacao = campo(janela, "OBSERVACAO_CERTIFICADO");
    if (!TrimControle(observacao).isEmpty())
        janela.Memo1.SetText(TrimControle(TrimControle(janela.Memo1.Text()) + u' ' + observacao));
    if (!relatorio.IsEmpty()) CarimbaLotes(janela, {EscopoCarimbo::TodosPedidos});

    PaginaLayout pagina(janela.RDprint1, kPrimeiraLinhaBrunzo, kLinhasBrunzo);
    imprimeItens(pagina, janela, kItensBrunzo, impressos, false);
    if ((janela.Memo1.LinesCount() > 0 || !pagina.cheia()) && pagina.L != pagina.F) {
        pagina.impF(pagina.L, kColunaSeparadorBrunzo, RepeteCaractere(u'*', kLarguraSeparador),
                    FonteRD::Normal);
        ++pagina.L;
    }
    imprimeMemo(pagina, janela, false);
    if (pagina.L > pagina.F + pagina.N) {
        avisaOperador(
            QStringLiteral("Guia de trânsito Brunzo: os itens e a observação vão até a linha %1, mas o "
                           "formulário só tem as linhas %2 a %3 para eles; o que passa da linha %3 sai "
                           "sobre o rodapé.")
                .arg(pagina.L - 1)
                .arg(pagina.F)
                .arg(pagina.F + pagina.N - 1));
    }
    ImprimeRodapeGuiaBrunzo(janela);
}

}  // namespace zeldu::printing
