/*
 * Drives the item area of a text-mode form: item rows, observation text and fill lines go on the
 * current line L, and a full area leads to a new page. The area is full once L - F reaches N, so
 * with F = 10 and N = 5 the usable lines are 10 to 14. The observation helpers test this before
 * they write, but ImprimeItem does not, so its caller makes room first. AcumulaItem then adds the
 * row to the page totals, records its line in K and advances L.
 */
#include "printing/common/PaginaLayout.h"

#include "platform/core/DateSerial.h"
#include "platform/core/FormatSettings.h"
#include "platform/db/TField.h"
#include "printing/common/BlocosLayout.h"
#include "printing/common/Formatos.h"
#include "printing/common/Rotinas.h"
#include "printing/common/RotinasJanela.h"

namespace zeldu::printing {

// The lower block and the mark are printed while L, K and the page totals still describe the page
// being closed; novaPagina must come last because it clears the totals and moves L. An unset
// imprimeRodape is skipped, since calling an empty std::function throws.
void PaginaLayout::continuaPagina() {
    if (imprimeRodape) imprimeRodape();
    if (continuacao.linha != Continuacao::Linha::Nenhuma) {
        const int linha = continuacao.linha == Continuacao::Linha::UltimoItem       ? K
                          : continuacao.linha == Continuacao::Linha::AposUltimoItem ? K + 1
                                                                                    : L;
        const QString texto = QStringLiteral("CONTINUA...");
        if (continuacao.comImp)
            imp(linha, continuacao.coluna, texto);
        else
            impF(linha, continuacao.coluna, texto);
    }
    novaPagina();
}

// K is not reset, so until the first AcumulaItem of the new page it still holds the last item line
// of the page before.
void PaginaLayout::novaPagina() {
    L = F;
    rd_.NovaPagina();
    quantidadePagina = 0.0;
    pesoPagina = 0.0;
}

void PaginaLayout::impF(int linha, int coluna, const QString& texto, int fonte) {
    rd_.ImpF(linha, coluna + C, texto, fonte);
}

void PaginaLayout::imp(int linha, int coluna, const QString& texto) { rd_.Imp(linha, coluna + C, texto); }

// Writes on L without moving it, so AcumulaItem has to follow or the next row lands on the same
// line. valoresComImp does not affect the description, which goes through impF either way.
void ImprimeItem(PaginaLayout& pagina, const ColunasItem& c, const QString& descricao, double peso,
                 double quantidade, const QString& natureza) {
    const auto valor = [&](int coluna, const QString& texto) {
        if (c.valoresComImp)
            pagina.imp(pagina.L, coluna, texto);
        else
            pagina.impF(pagina.L, coluna, texto);
    };
    pagina.impF(pagina.L, c.descricao,
                c.larguraDescricao > 0 ? descricao.left(c.larguraDescricao) : descricao);
    valor(c.peso, AlinhaDireita(FormataPeso(peso), c.larguraPeso));
    valor(c.quantidade, AlinhaDireita(FormataQuantidade(quantidade), c.larguraQuantidade));
    valor(c.natureza, natureza);
}

void AcumulaItem(PaginaLayout& pagina, double quantidade, double peso) {
    pagina.quantidadePagina += quantidade;
    pagina.pesoPagina += peso;
    // K takes the line just printed before L moves on: with L = 12, K becomes 12 and L becomes 13.
    pagina.K = pagina.L;
    ++pagina.L;
}

void AcumulaItemRelatorio(PaginaLayout& pagina, hostwin::TF_CertificadoInspecao& janela,
                          const TextosImpressos* impressos) {
    TQuery& relatorio = janela.Q_Relatorio;
    // Both columns belong to the row just printed, so they must be read before Next below moves
    // the query.
    AcumulaItem(pagina, relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                relatorio.FieldByName(QStringLiteral("PESO")).AsFloat());
    if (impressos) {
        janela.ConsignatarioImpresso = impressos->consignatario;
        janela.DestinoImpresso = impressos->destino;
        // Copied after AcumulaItem, so the totals left in the window already include this row.
        janela.QuantidadeAcumulada = pagina.quantidadePagina;
        janela.PesoAcumulado = pagina.pesoPagina;
    }
    relatorio.Next();
    // Comes after Next, so the window is checked with the query already moved on from the printed
    // row.
    VerificaDiversos(janela);
}

void ImprimeObservacaoEmLaco(PaginaLayout& pagina, QString observacao, int largura, int coluna,
                             std::optional<QChar> preenchimento) {
    // largura must be above 0, or nothing is removed and the loop does not end. With 25
    // characters, width 10 and a fill character, the lines take 10, 10 and 5 characters, the last
    // one completed with 5 fills. The page is tested before each piece, so a text ending on the
    // last line of the area does not open a new page.
    while (!observacao.isEmpty()) {
        pagina.continuaSeCheia();
        QString pedaco = observacao.left(largura);
        if (preenchimento) pedaco += RepeteCaractere(*preenchimento, largura - int(pedaco.size()));
        observacao.remove(0, largura);
        pagina.impF(pagina.L, coluna, pedaco);
        ++pagina.L;
    }
}

int ImprimeObservacaoTresPartes(PaginaLayout& pagina, const hostwin::TF_CertificadoInspecao& janela,
                                const QString& observacao, int largura, int coluna, bool comImp) {
    const int comprimento = int(TrimControle(observacao).size());
    const int limites[] = {1, largura, 2 * largura + 1};
    int k = 0;
    // With width 10 a length of 10 gives one piece, 11 gives two and 25 gives three. A text of one
    // character or none prints nothing and returns 0, and whatever lies beyond the third piece is
    // not printed.
    for (; k < 3 && comprimento > limites[k]; ++k) {
        pagina.continuaSeCheia();
        const QString peca = RemoveQuebraLinha(janela, TrimControle(observacao.mid(k * largura, largura)));
        if (comImp)
            pagina.imp(pagina.L, coluna, peca);
        else
            pagina.impF(pagina.L, coluna, peca);
        ++pagina.L;
    }
    return k;
}

namespace {

template <class Janela>
void imprimePreenchida(PaginaLayout& pagina, const Janela& janela, QString observacao, int largura,
                       int coluna, FimDaArea fim) {
    const QString kCorte = QStringLiteral("...");
    // The loop goes on after the text is used up: an empty observacao is padded to a whole line of
    // "X" until the page is full. With Corta the break below ends it there, before continuaSeCheia
    // could start another page.
    while (observacao.size() > 1 || !pagina.cheia()) {
        if (fim == FimDaArea::Corta && pagina.cheia()) break;
        pagina.continuaSeCheia();
        // Padding comes before the cut, so "ABC" at width 10 becomes "ABCXXXXXXX" and the remove
        // below leaves nothing over.
        if (observacao.size() < largura)
            observacao += RepeteTexto(QStringLiteral("X"), largura - int(observacao.size()));
        QString pedaco = RemoveQuebraLinha(janela, TrimControle(observacao.left(largura)));
        observacao.remove(0, largura);
        const bool ultimaLinhaDaArea = pagina.L - pagina.F == pagina.N - 1;
        // The printed piece has already been removed, so observacao holds only what would be left
        // out. A rest of a single character does not get the dots; the check after the loop
        // reports it unless it is blank.
        if (fim == FimDaArea::Corta && ultimaLinhaDaArea && observacao.size() > 1) {
            // The dots replace the end of the piece so that the line stays within largura: at
            // width 60 at most 57 characters remain before them.
            pedaco = pedaco.left(largura - int(kCorte.size())) + kCorte;
            avisaOperador(
                QStringLiteral("Página %1: a observação não cabe nas linhas de itens do formulário; a "
                               "última linha termina em \"...\" e o resto fica de fora.")
                    .arg(pagina.rd().paginaAtual()));
        }
        pagina.impF(pagina.L, coluna, pedaco);
        ++pagina.L;
    }
    // A single character left for a full page does not get a new official form; the operator is told.
    if (observacao.size() == 1 && !observacao.trimmed().isEmpty()) {
        avisaOperador(QStringLiteral("Página %1: o último caractere da observação (\"%2\") não cabe no "
                                     "formulário e não foi impresso.")
                          .arg(pagina.rd().paginaAtual())
                          .arg(observacao));
    }
}

}  // namespace

void ImprimeObservacaoPreenchida(PaginaLayout& pagina, const hostwin::TF_CertificadoInspecao& janela,
                                 QString observacao, int largura, int coluna, FimDaArea fim) {
    imprimePreenchida(pagina, janela, std::move(observacao), largura, coluna, fim);
}

void ImprimeObservacaoPreenchida(PaginaLayout& pagina, const hostwin::TF_CertificadoInspecaoAvulsa& janela,
                                 QString observacao, int largura, int coluna, FimDaArea fim) {
    imprimePreenchida(pagina, janela, std::move(observacao), largura, coluna, fim);
}

// Leaves the page full, so the next continuaSeCheia starts a new one; on a page that is already
// full it prints nothing.
void PreencheAteFimDaPagina(PaginaLayout& pagina, QChar caractere, int quantidade, int coluna, int fonte) {
    while (!pagina.cheia()) {
        pagina.impF(pagina.L, coluna, RepeteCaractere(caractere, quantidade), fonte);
        ++pagina.L;
    }
}

void PreencheLinhaSeparadora(PaginaLayout& pagina, bool haObservacao, QChar caractere, int quantidade,
                             int coluna, int fonte, bool comImp) {
    // Without an observation to carry over, a full page is left as it is instead of opening a new
    // one just for the separator.
    if (!haObservacao && pagina.cheia()) return;
    pagina.continuaSeCheia();
    // After a page break L equals F and nothing stands above to be separated, so the observation
    // can begin on the first line.
    if (pagina.L == pagina.F) return;
    const QString linha = RepeteCaractere(caractere, quantidade);
    if (comImp)
        pagina.imp(pagina.L, coluna, linha);
    else
        pagina.impF(pagina.L, coluna, linha, fonte);
    ++pagina.L;
}

QString TextoDia(double data) { return FormatDateTime(QStringLiteral("dd"), fromDateSerial(data)); }

QString TextoMes(double data) {
    TDataHoraDecomposta partes;
    DecompoeDataHora(data, partes);
    return NomeMes(static_cast<uint8_t>(partes.mes));
}

// A date in 2024 gives "2024" or "24".
QString TextoAno(double data, FormaAno forma) {
    return FormatDateTime(forma == FormaAno::QuatroDigitos ? QStringLiteral("yyyy") : QStringLiteral("yy"),
                          fromDateSerial(data));
}

}  // namespace zeldu::printing
