// The classic guides' print: the item loop with its page break after the page's item lines, the
// fill line, the observation in form A, B or C and the lower block of every page.
#include <QtDebug>

#include "common/U_ZELDU.h"
#include "platform/core/FormatSettings.h"
#include "platform/db/TField.h"
#include "platform/db/TQuery.h"
#include "printing/common/BlocosLayout.h"
#include "printing/common/Rotinas.h"
#include "printing/common/RotinasJanela.h"
#include "printing/guides/GuiasClassicas.h"

namespace zeldu::printing {

namespace {

// The observation's line width in characters. The opening row of "*", the line count of
// reservaObservacaoMirrasco, the width given to ImprimeObservacaoPreenchida and the pieces of
// textoLinhaMemo all use it, so the reserved lines match the printed ones only while they share
// it.
constexpr int kLarguraMirrasco = 126;
// One past the fifth piece: 1 + 5 * 126 = 631. It has to change together with the width.
constexpr int kFimPecasTolvane = 631;  // form B of Tolvane prints its memo text up to here

// One object carries out one print. prepara readies the memo, the query and the header,
// imprimeItens walks the rows and closes with the observation and the last lower block. pagina_
// keeps the position and totals that the steps share, and quebra_ tells a page break which step it
// interrupted.
class MotorGuiaClassica {
  public:
    MotorGuiaClassica(hostwin::TF_CertificadoInspecao& janela, const LayoutGuiaClassica& layout)
        : janela_(janela),
          layout_(layout),
          relatorio_(janela.Q_Relatorio),
          rodape_(janela, layout.regras),
          pagina_(janela.RDprint2, layout.primeiraLinha, layout.linhasPorPagina) {}

    void imprime();

  private:
    QString campo(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsString(); }
    double numero(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsFloat(); }
    bool metodo(MetodoObservacao m) const { return layout_.observacao.metodo == m; }

    void prepara();
    void imprimeItens();
    void imprimeObservacaoA();
    void preparaMemoB();
    void juntaObservacaoDoPedidoC();
    void imprimeLinhasDoMemo();
    QString textoLinhaMemo(int indice, const QString& linha) const;
    void imprimeRodape(MomentoRodape momento);
    void montaObservacaoA() {
        observacaoA_ = RepeteCaractere(u'*', kLarguraMirrasco) + QStringLiteral("Obs:") + memoAparadoA_;
    }

    hostwin::TF_CertificadoInspecao& janela_;
    const LayoutGuiaClassica& layout_;
    TQuery& relatorio_;
    CatalogoRodape rodape_;
    PaginaLayout pagina_;
    // Set before each step that can fill the page, because the page's callback reads it to choose
    // the lower block.
    MomentoRodape quebra_ = MomentoRodape::QuebraNosItens;

    QString memoAparadoA_;  // form A: the trimmed memo, the observation text and its reservation
    QString observacaoA_;
    int reservaA_ = 0;
    // Null means the memo was not saved yet, which the failure path in imprime relies on.
    QString memoGuardado_;  // form C: the memo as the print found it
};

void MotorGuiaClassica::imprime() {
    // The lambda reads quebra_ when the break happens, not now, so later changes to it take
    // effect.
    pagina_.imprimeRodape = [this] { imprimeRodape(quebra_); };
    if (!metodo(MetodoObservacao::C) || !layout_.observacao.restauraNaFalha) {
        prepara();
        imprimeItens();
        return;
    }
    // The memo holds the order's observation only for the print: a failure sets it back too.
    try {
        prepara();
        imprimeItens();
    } catch (...) {
        // A failure before juntaObservacaoDoPedidoC saved the memo leaves nothing to set back;
        // writing then would wipe the operator's text.
        if (!memoGuardado_.isNull()) janela_.Memo1.SetText(TrimControle(memoGuardado_));
        throw;
    }
}

// The order matters: the clause is reloaded and the SQL replaced before First(), and form C reads
// OBSERVACAO_CERTIFICADO from the row First() stands on.
void MotorGuiaClassica::prepara() {
    if (layout_.propriedades) aplicaPropriedades(janela_.RDprint2, *layout_.propriedades);
    if (metodo(MetodoObservacao::A)) {
        memoAparadoA_ = TrimControle(janela_.Memo1.Text());
        montaObservacaoA();
        reservaA_ = reservaObservacaoMirrasco(memoAparadoA_);
    }
    if (layout_.recarregaClausula) RecarregaClausulaPedidos(janela_);
    if (layout_.consulta) TrocaSQLRelatorio(janela_, layout_.consulta());
    relatorio_.First();
    if (metodo(MetodoObservacao::C)) juntaObservacaoDoPedidoC();
    rodape_.leCabecalho();
}

void MotorGuiaClassica::imprimeItens() {
    const ColunasItem& colunas = layout_.itens;
    // Starting from the first row's number keeps that row from causing a break.
    double nota = layout_.paginaPorNota ? numero("NOTAS") : 0.0;
    while (!relatorio_.Eof()) {
        // Any change of number closes a page, so an invoice's rows must come together: 10, 10, 12,
        // 10 would give three groups.
        if (layout_.paginaPorNota && numero("NOTAS") != nota) {
            // The query already stands on the next invoice's row, so the number just finished is
            // passed in.
            rodape_.imprimeQuebraDeNota(layout_.rodape.para(MomentoRodape::QuebraDeNota), pagina_,
                                        FloatToStr(nota));
            pagina_.novaPagina();
            nota = numero("NOTAS");
        }
        quebra_ = MomentoRodape::QuebraNosItens;
        pagina_.continuaSeCheia();
        const double quantidade = numero(layout_.colunaQuantidade);
        const double peso = numero("PESO");
        ImprimeItem(pagina_, colunas, campo("DESCRICAO"), peso, quantidade, campo(layout_.colunaNatureza));
        AcumulaItem(pagina_, quantidade, peso);
        // With 20 lines to a page and 3 reserved, this holds once 17 are used, and the observation
        // takes the rest. Without a memo the reservation is 0 and the test would hold on a page
        // with all its lines used, hence the check for more than 0.
        if (metodo(MetodoObservacao::A) && reservaA_ > 0 && pagina_.L - pagina_.F == pagina_.N - reservaA_) {
            ImprimeObservacaoPreenchida(pagina_, janela_, observacaoA_, kLarguraMirrasco,
                                        layout_.colunaPreenchimento, FimDaArea::Corta);
            // Built anew so that the observation on the next page begins with the row of "*"
            // again, whatever the call left in the string.
            montaObservacaoA();
        }
        relatorio_.Next();
        VerificaDiversos(janela_);
    }

    if (metodo(MetodoObservacao::A)) {
        imprimeObservacaoA();
    } else {
        quebra_ = MomentoRodape::QuebraNoPreenchimento;
        // The memo's line count is taken before preparaMemoB, whose filler could give an empty
        // memo lines and change the answer.
        PreencheLinhaSeparadora(pagina_, janela_.Memo1.LinesCount() >= 1, u'*', layout_.estrelasPreenchimento,
                                layout_.colunaPreenchimento, FonteRD::Normal);
        if (metodo(MetodoObservacao::B)) preparaMemoB();
        quebra_ = MomentoRodape::QuebraNaObservacao;
        imprimeLinhasDoMemo();
    }
    // Called directly rather than through the page's callback, so the block is the last page's
    // whatever quebra_ holds. It prints even when the query gave no rows.
    imprimeRodape(MomentoRodape::UltimaPagina);

    if (layout_.limpaDiversos) {
        janela_.DiversosVerificado = false;
        janela_.Diversos = false;
    }
    // Only after the last block, since the memo's lines had to hold the joined text until then.
    if (metodo(MetodoObservacao::C)) {
        janela_.Memo1.SetText(layout_.observacao.restauraAparado ? TrimControle(memoGuardado_)
                                                                 : memoGuardado_);
    }
}

// After the items: a line of "*" when there is no memo and room, else the observation from the
// top (unless it already stands under this page's items), the rest of the page in lines of "X".
// An observation that does not fit on the page is cut there, its last line ending in "...".
void MotorGuiaClassica::imprimeObservacaoA() {
    const int usadas = pagina_.L - pagina_.F;
    // The test against pagina_.F keeps the line of "*" off a page that has no items.
    if (memoAparadoA_.isEmpty() && usadas < pagina_.N && pagina_.L != pagina_.F) {
        pagina_.impF(pagina_.L, layout_.colunaPreenchimento,
                     RepeteCaractere(u'*', layout_.estrelasPreenchimento), FonteRD::Normal);
        ++pagina_.L;
    }
    if (memoAparadoA_.size() >= 2 && !pagina_.cheia()) {
        ImprimeObservacaoPreenchida(pagina_, janela_, observacaoA_, kLarguraMirrasco,
                                    layout_.colunaPreenchimento, FimDaArea::Corta);
    }
}

// The filler makes up the rest of the observation area; it stays in the host's memo.
void MotorGuiaClassica::preparaMemoB() {
    const ObservacaoClassica& o = layout_.observacao;
    hostwin::TMemo& memo = janela_.Memo1;
    // Without enchimentoSemMemo an empty memo stays empty and no observation lines follow.
    if (!o.enchimentoSemMemo && memo.Text().isEmpty()) return;
    memo.SetText(TrimControle(memo.Text()) + RepeteTexto(QStringLiteral(" X"), o.copiasEnchimento));
    // Deleting from the end keeps the lower indexes valid: with 7 lines and 4 kept, 6, 5 and 4 go.
    // A shorter memo loses nothing.
    for (int i = memo.LinesCount() - 1; i >= o.linhasMantidas; --i) memo.DeleteLine(i);
}

void MotorGuiaClassica::juntaObservacaoDoPedidoC() {
    memoGuardado_ = janela_.Memo1.Text();
    // An empty memo is stored as empty but not null, so it still counts as saved.
    if (memoGuardado_.isNull()) memoGuardado_ = QStringLiteral("");
    const QString observacao = TrimControle(campo("OBSERVACAO_CERTIFICADO"));
    if (observacao.isEmpty()) return;
    const QString memo =
        layout_.observacao.juntaMemoComoDigitado ? memoGuardado_ : TrimControle(memoGuardado_);
    // The outer trim drops the joining blank when the memo is empty.
    janela_.Memo1.SetText(TrimControle(memo + u' ' + observacao));
}

void MotorGuiaClassica::imprimeLinhasDoMemo() {
    const ObservacaoClassica& o = layout_.observacao;
    const QStringList linhas = janela_.Memo1.Lines();
    for (int i = 0; i < linhas.size(); ++i) {
        // Asked before continuaSeCheia, which may start the new page and so change the answer;
        // "OBS:" is repeated at the top of each page.
        const bool novaPagina = pagina_.cheia();
        pagina_.continuaSeCheia();
        if (i == 0 || novaPagina) pagina_.impF(pagina_.L, o.colunaObs, QStringLiteral("OBS:"), o.fonteObs);
        const QString texto = textoLinhaMemo(i, linhas[i]);
        if (!texto.isNull()) pagina_.impF(pagina_.L, o.colunaTexto, texto, o.fonteTexto);
        // The line advances even when nothing was placed, so memo lines past Tolvane's fifth piece
        // still take up room.
        ++pagina_.L;
    }
}

// The text of memo line i; a null text places nothing (Tolvane's lines past its fifth piece).
QString MotorGuiaClassica::textoLinhaMemo(int indice, const QString& linha) const {
    const ObservacaoClassica& o = layout_.observacao;
    switch (o.texto) {
        case TextoLinhaMemo::Justificado:
            return u' ' + JustificaTexto(linha, o.largura);
        case TextoLinhaMemo::Inicio:
            return u' ' + linha.left(o.largura);
        case TextoLinhaMemo::PecaDoTexto126: {
            // Counts from 1 and cuts the whole memo text, not this line: index 1 starts at 127 and
            // takes characters 127 to 252, index 5 starts at 631 and gives nothing. The memo's
            // lines only decide how many pieces are asked for.
            const int inicio = 1 + kLarguraMirrasco * indice;
            if (inicio >= kFimPecasTolvane) return {};
            const QString peca = janela_.Memo1.Text().mid(inicio - 1, kLarguraMirrasco);
            return RemoveQuebraLinha(janela_, TrimControle(peca));
        }
    }
    return {};
}

void MotorGuiaClassica::imprimeRodape(MomentoRodape momento) {
    rodape_.imprime(layout_.rodape.para(momento), pagina_, momento);
    // One field also goes to the other report component with each block printed here; the block
    // that closes an invoice does not pass through this method.
    if (layout_.noRDprint1) {
        const PosicaoRodape& p = *layout_.noRDprint1;
        const TextoRodape texto = rodape_.texto(p.item, pagina_);
        if (texto.imprime) janela_.RDprint1.ImpF(p.linha, p.coluna, texto.texto, p.fonte);
    }
}

}  // namespace

// Counts the row of "*", the 4 characters of "Obs:" and the memo, rounded up to whole lines: a
// memo of 122 characters gives 252 and 2 lines, one of 123 gives 253 and 3.
int reservaObservacaoMirrasco(const QString& memoAparado) {
    if (memoAparado.isEmpty()) return 0;
    const int comprimento = kLarguraMirrasco + 4 + int(memoAparado.size());
    return (comprimento + kLarguraMirrasco - 1) / kLarguraMirrasco;
}

// The Vostrel rules also test the returned date for validity, while the Lasmera rules only ask
// whether one came back.
std::optional<QDateTime> DataFaturamentoGuia(const hostwin::TF_CertificadoInspecao& janela) {
    return ConsultaDataFaturamento(
        janela,
        {QStringLiteral(
            "SELECT Zeldu_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) Data_Faturamento FROM DUAL")});
}

// A new engine for each print, so no page total, break state or saved memo carries over to the
// next.
void imprimeGuiaClassica(hostwin::TF_CertificadoInspecao& janela, const LayoutGuiaClassica& layout) {
    MotorGuiaClassica(janela, layout).imprime();
}

}  // namespace zeldu::printing
