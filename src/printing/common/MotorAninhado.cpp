// The print of the forms whose lower block works on the print's own page state. The engine holds
// what the print keeps while it runs (page, header, first destination, observation, column shift,
// billing method of the block being printed) and answers, as the layout's own rules of the
// lower-block catalogue, the texts in which these forms differ from the catalogue.
#include <optional>

#include "common/U_ZELDU.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/db/TField.h"
#include "printing/common/Formatos.h"
#include "printing/common/LayoutAninhado.h"
#include "printing/common/Rotinas.h"
#include "printing/common/RotinasJanela.h"
#include "printing/common/SifDaImpressao.h"

namespace zeldu::printing {

namespace {

const QString kContinua = QStringLiteral("CONTINUA...");
constexpr int kPassoRegistro = 5;

class MotorAninhado : private RegrasProprias {
  public:
    MotorAninhado(hostwin::TF_CertificadoInspecao& janela, const LayoutAninhado& layout)
        : janela_(janela),
          layout_(layout),
          relatorio_(janela.Q_Relatorio),
          regras_(comProprias(layout.regras)),
          sif_(janela),
          deslocamento_(layout.colunaDeslocamento) {}

    void imprime();

  private:
    // The rules keep a bare pointer to this engine, so it must stay where it was built for as long
    // as the catalogue uses them.
    RegrasRodape comProprias(RegrasRodape regras) const {
        regras.proprias = this;
        return regras;
    }
    QString campo(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsString(); }
    double numero(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsFloat(); }

    // Places at a column of the tables; while registration numbers are listed the shift has moved.
    void coloca(int linha, int coluna, const QString& texto, int fonte = FonteRD::Comprimido17) {
        // The layout's own shift is subtracted, so outside a listing the columns stay as given.
        // With colunaDeslocamento 3 and two numbers already listed, deslocamento_ is 13 and column
        // 50 becomes 60.
        pagina_->impF(linha, coluna + deslocamento_ - layout_.colunaDeslocamento, texto, fonte);
    }
    bool cheia() const { return pagina_->L - pagina_->F >= forma_->linhasObservacao; }

    void imprimeItem();
    void quebraPagina(LinhaContinua onde);
    QString montaObservacao() const;
    void imprimeObservacaoEmPecas();
    void imprimeLinhasDoMemo();
    void imprimeRodape();
    void executa(AcaoRodape acao);
    void listaRegistros();
    void imprimeObservacaoDoPedido();
    // When none of these holds, imprimeRodape does not read the setting and metodoC_ stays false,
    // also for the registration list and the order's observation.
    bool usaMetodoFaturamento() const {
        return layout_.origem != OrigemAninhada::Sempre || layout_.totaisDaJanelaMetodoC ||
               layout_.anoMetodoC || !forma_->rodapeMetodoC.empty();
    }

    // ---- RegrasProprias: where these forms differ from the catalogue
    void ajustaCabecalho(const CatalogoRodape&, CabecalhoImpressao& cabecalho) const override {
        if (layout_.larguraConsignatario > 0)
            cabecalho.consignatario = cabecalho.consignatario.left(layout_.larguraConsignatario);
    }
    std::optional<TextoRodape> texto(const CatalogoRodape& catalogo, ItemRodape item,
                                     const PaginaLayout& pagina) const override;
    TextoRodape origem(const CatalogoRodape& catalogo) const;

    hostwin::TF_CertificadoInspecao& janela_;
    const LayoutAninhado& layout_;
    TQuery& relatorio_;
    RegrasRodape regras_;
    std::optional<CatalogoRodape> rodape_;
    const FormaAninhada* forma_ = nullptr;
    std::optional<PaginaLayout> pagina_;
    QString destinoInicial_;  // DESTINO of the first row, written into the window after every row
    SifDaImpressao sif_;
    int deslocamento_;
    bool metodoC_ = false;  // the billing method of the lower block being printed
};

// The column shift comes back to its value when the listing ends, also when it fails part-way.
class DeslocamentoRestaurado {
  public:
    explicit DeslocamentoRestaurado(int& deslocamento)
        : deslocamento_(deslocamento), anterior_(deslocamento) {}
    ~DeslocamentoRestaurado() { deslocamento_ = anterior_; }
    DeslocamentoRestaurado(const DeslocamentoRestaurado&) = delete;
    DeslocamentoRestaurado& operator=(const DeslocamentoRestaurado&) = delete;

  private:
    int& deslocamento_;
    int anterior_;
};

// Chooses the form, then prints the rows, the observation and the last lower block. The header and
// the first destination are read after First() and before the rows, because imprimeItem passes
// both on with each row.
void MotorAninhado::imprime() {
    int comestivel = 1;
    // Without a tag the check is not run and the edible form is used.
    if (layout_.tagComestiveis)
        comestivel = VerificaComestiveis(janela_, EscopoComestiveis::TodosPedidos, *layout_.tagComestiveis);
    forma_ = comestivel == 1 ? &layout_.comestivel : &layout_.outros;
    rodape_.emplace(janela_, regras_, comestivel == 1);
    pagina_.emplace(janela_.RDprint1, forma_->primeiraLinha, forma_->linhasObservacao);

    relatorio_.First();
    rodape_->leCabecalho();
    destinoInicial_ = campo("DESTINO");
    // Stamped once, ahead of the rows, and not for an empty report, which still gets its
    // observation and lower block.
    if (!relatorio_.IsEmpty()) CarimbaLotes(janela_, layout_.carimbo);

    while (!relatorio_.Eof()) {
        // Tested before a row and not after it, so a last row that fills the page does not start
        // another one here.
        if (pagina_->L - pagina_->F >= forma_->linhasItens) quebraPagina(layout_.continua.itens);
        imprimeItem();
    }
    if (layout_.observacao == FonteObservacao::LinhasDoMemo)
        imprimeLinhasDoMemo();
    else
        imprimeObservacaoEmPecas();
    imprimeRodape();
}

// The loop in imprime has no step of its own: the calls made here must bring the query to its next
// row, or the loop would not end.
void MotorAninhado::imprimeItem() {
    PaginaLayout& pagina = *pagina_;
    ImprimeItem(pagina, forma_->itens, campo("DESCRICAO"), numero("PESO"), numero("QUANTIDADE"),
                campo("NATUREZA_VOLUME"));
    if (layout_.linhaValidade) {
        const QString validade = TrimControle(campo("PRODUCAO_VALIDADE_PRODUTO"));
        if (!validade.isEmpty() && janela_.CheckBox1.Checked) {
            // The validity takes a line of its own, padded to the observation width: 30 characters
            // in a width of 120 get 90 asterisks.
            ++pagina.L;
            coloca(pagina.L, forma_->itens.descricao,
                   validade + RepeteCaractere(u'*', layout_.larguraObservacao - int(validade.size())));
        }
    }
    const TextosImpressos impressos{rodape_->cabecalho().consignatario, destinoInicial_};
    AcumulaItemRelatorio(pagina, janela_, &impressos);
}

// The lower block goes first because its sections move L: the "CONTINUA..." line is counted from
// where the block ended, on that line or the one above it.
void MotorAninhado::quebraPagina(LinhaContinua onde) {
    imprimeRodape();
    if (onde != LinhaContinua::Nenhuma) {
        const int linha = onde == LinhaContinua::Atual ? pagina_->L : pagina_->L - 1;
        coloca(linha, layout_.continua.coluna, kContinua);
    }
    pagina_->novaPagina();
}

// The parts are trimmed before they are joined. "A", an empty memo and "B" give "A", two blanks
// and "B" in the first case, and "AB" in the second, before ObservacaoOBS gets them.
QString MotorAninhado::montaObservacao() const {
    const QString obsGeral = TrimControle(janela_.edObsGeral.text());
    const QString memo = TrimControle(janela_.Memo1.Text());
    const QString pedido = TrimControle(janela_.DBMemo1.Text());
    switch (layout_.observacao) {
        case FonteObservacao::ObsMemoPedidoComBranco:
            return ObservacaoOBS(obsGeral + u' ' + memo + u' ' + pedido);
        case FonteObservacao::ObsMemoPedidoJuntos:
            return ObservacaoOBS(obsGeral + memo + pedido);
        case FonteObservacao::SoMemo:
        case FonteObservacao::LinhasDoMemo:
            break;
    }
    return ObservacaoOBS(memo);
}

// At width 120, a text of 250 characters gives two full lines and a third of 10 characters and 110
// asterisks. The width must be above zero, or the text would not get shorter and the loop would
// not end.
void MotorAninhado::imprimeObservacaoEmPecas() {
    PaginaLayout& pagina = *pagina_;
    const int largura = layout_.larguraObservacao;
    QString observacao = montaObservacao();
    while (!observacao.isEmpty()) {
        // Tested only while text is left, so an observation that ends on the last line does not
        // open another page.
        if (cheia()) quebraPagina(layout_.continua.observacao);
        QString peca = observacao.left(largura);
        peca += RepeteCaractere(u'*', largura - int(peca.size()));
        observacao.remove(0, largura);
        coloca(pagina.L, layout_.colunaObservacao, peca, layout_.fonteObservacao);
        ++pagina.L;
    }
    // Closes the rest of the area with asterisks; with no observation, that is every line left
    // below the rows.
    while (!cheia()) {
        coloca(pagina.L, layout_.colunaObservacao, RepeteCaractere(u'*', largura), layout_.fonteObservacao);
        ++pagina.L;
    }
}

void MotorAninhado::imprimeLinhasDoMemo() {
    PaginaLayout& pagina = *pagina_;
    const QStringList linhas = janela_.Memo1.Lines();
    // An empty memo on a full page prints nothing. Otherwise one line of asterisks parts the memo
    // from the rows, except at the top of a page, where no row stands above it.
    if (!linhas.isEmpty() || !cheia()) {
        if (cheia()) quebraPagina(LinhaContinua::Nenhuma);
        if (pagina.L != pagina.F) {
            coloca(pagina.L, layout_.colunaObservacao, RepeteCaractere(u'*', layout_.larguraObservacao),
                   layout_.fonteObservacao);
            ++pagina.L;
        }
    }
    // As long as "OBS : ", so the memo text starts right after the label on the label's line and
    // lines up with it on the lines below.
    const QString recuo(6, u' ');
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (cheia()) quebraPagina(layout_.continua.observacao);
        if (i == 0 || pagina.L == pagina.F)
            coloca(pagina.L, layout_.colunaLinhasMemo, QStringLiteral("OBS : "), layout_.fonteObservacao);
        coloca(pagina.L, layout_.colunaLinhasMemo, recuo + linhas[i], layout_.fonteObservacao);
        ++pagina.L;
    }
}

// Prints the lower block of one page, at a break and at the end alike. The billing method is
// settled before anything else, because the choice of block, the totals, the actions and the
// layout's own texts depend on it.
void MotorAninhado::imprimeRodape() {
    PaginaLayout& pagina = *pagina_;
    metodoC_ = false;
    if (usaMetodoFaturamento()) {
        const Variant metodo = ValorConfiguracao(QStringLiteral("calculo_faturamento"));
        metodoC_ = !metodo.isNull() && metodo.toString() == QStringLiteral("METODO_C");
    }
    if (metodoC_ && layout_.totaisDaJanelaMetodoC) {
        // Replaced before the sections are printed, so that texts taken from pagina show the
        // window's running totals instead of the page's.
        pagina.quantidadePagina = janela_.QuantidadeAcumulada;
        pagina.pesoPagina = janela_.PesoAcumulado;
    }
    const BlocoRodape bloco =
        metodoC_ && !forma_->rodapeMetodoC.empty() ? forma_->rodapeMetodoC : forma_->rodape;
    for (const TrechoRodape& trecho : bloco) {
        pagina.L += trecho.avanco;
        executa(trecho.acao);
        const int base = layout_.rodapeNaLinhaAtual ? pagina.L : 0;
        for (const PosicaoRodape& posicao : trecho.posicoes) {
            const TextoRodape texto = rodape_->texto(posicao.item, pagina);
            if (texto.imprime) coloca(base + posicao.linha, posicao.coluna, texto.texto, posicao.fonte);
        }
    }
}

// The registration list and the order's observation take their lines from the layout as they
// stand, not from L, even when rodapeNaLinhaAtual is set.
void MotorAninhado::executa(AcaoRodape acao) {
    switch (acao) {
        case AcaoRodape::Nenhuma:
            return;
        case AcaoRodape::ReabreSIF:
            sif_.reabre();
            return;
        case AcaoRodape::ListaSIF:
            listaRegistros();
            return;
        case AcaoRodape::ObservacaoDoPedido:
            imprimeObservacaoDoPedido();
            return;
    }
}

// Outside "METODO_C" the label too is placed only when Q_SIF has rows.
void MotorAninhado::listaRegistros() {
    const QStringList& numeros = sif_.numeros();
    if (numeros.isEmpty()) return;
    const ListaRegistros& r = layout_.registros;
    if (!metodoC_) coloca(r.linha, r.colunaRotulo, QStringLiteral("S.I.F."));
    // Created after the label and before the first number: the shift grows with each number, so
    // the third stands 10 columns after the first, and it goes back on return.
    const DeslocamentoRestaurado restaura(deslocamento_);
    for (const QString& numeroSif : numeros) {
        if (metodoC_)
            coloca(r.linha, r.colunaPrimeiroMetodoC, u',' + numeroSif);
        else
            coloca(r.linha, r.colunaPrimeiro, u' ' + numeroSif);
        deslocamento_ += kPassoRegistro;
    }
}

// Places at most two lines. With a width of 60, the first takes characters 1 to 60 and the second
// 61 to 120, counted before trimming, so leading blanks use up width.
void MotorAninhado::imprimeObservacaoDoPedido() {
    if (!metodoC_) return;
    const ObservacaoNoRodape& o = layout_.observacaoNoRodape;
    const QString texto = campo("OBSERVACAO_CERTIFICADO");
    if (TrimControle(texto).isEmpty()) return;
    coloca(o.linha, o.coluna, RemoveQuebraLinha(janela_, TrimControle(texto.left(o.largura))));
    const QString resto = texto.mid(o.largura);
    if (!TrimControle(resto).isEmpty())
        coloca(o.linha + 1, o.coluna, RemoveQuebraLinha(janela_, TrimControle(resto.left(o.largura))));
}

// The ticked box wins, even where the layout leaves the origin out for this billing method. An
// empty establishment falls back on brand and number: MARCA "X" and SIF "12" give "X - S.I.F 12".
TextoRodape MotorAninhado::origem(const CatalogoRodape& catalogo) const {
    if (janela_.CheckBox2.Checked) return {janela_.edtEstabelecimentoOrigem.text()};
    if (layout_.origem == OrigemAninhada::SalvoMetodoC && metodoC_) return TextoRodape::nenhum();
    if (layout_.origem == OrigemAninhada::SoMetodoC && !metodoC_) return TextoRodape::nenhum();
    const QString estabelecimento = catalogo.campo("ESTABELECIMENTO_ORIGEM");
    if (!estabelecimento.isEmpty()) return {estabelecimento};
    return {catalogo.campo("MARCA") + QStringLiteral(" - S.I.F ") + catalogo.campo("SIF")};
}

// An empty optional leaves the item to the catalogue, while TextoRodape::nenhum() is an answer in
// itself: nothing is placed.
std::optional<TextoRodape> MotorAninhado::texto(const CatalogoRodape& catalogo, ItemRodape item,
                                                const PaginaLayout& pagina) const {
    const auto& j = janela_;
    switch (item) {
        case ItemRodape::QuantidadePagina:
            if (!layout_.quantidadeTresCasas) return std::nullopt;
            return TextoRodape{
                AlinhaDireita(FormataPeso(pagina.quantidadePagina), regras_.larguraQuantidade)};
        case ItemRodape::EstabelecimentoOrigem:
            return origem(catalogo);
        case ItemRodape::Remetente:
            if (!layout_.linhaDoRelatorio) return std::nullopt;
            return TextoRodape{TextoDesdobramento(j, j.edtRemetente, catalogo.campo("REMETENTE"))};
        case ItemRodape::Embarcador:
            if (!layout_.linhaDoRelatorio) return std::nullopt;
            return TextoRodape{TextoDesdobramento(j, j.edtEmbarcador, catalogo.campo("EMBARCADOR"))};
        case ItemRodape::Consignatario:
            if (layout_.larguraConsignatario == 0 || j.edit_consignatario.text().isEmpty())
                return std::nullopt;
            return TextoRodape{j.edit_consignatario.text().left(layout_.larguraConsignatario)};
        case ItemRodape::Cidade:
            if (layout_.cidade == CidadeAninhada::Relatorio24)
                return TextoRodape{AlinhaDireita(catalogo.campo("CIDADE"), 24)};
            // The comma counts in the 30 characters: a city of six letters gets 23 blanks before
            // it.
            return TextoRodape{
                AlinhaDireita(j.Q_Empresa.FieldByName(QStringLiteral("CIDADE")).AsString() + u',', 30)};
        case ItemRodape::Ano: {
            if (!layout_.anoMetodoC || !metodoC_) return std::nullopt;
            const double data = regras_.dataDaLinha == DataDaLinha::Hoje ? toDateSerial(Clock::now())
                                                                         : catalogo.cabecalho().dataEmissao;
            return TextoRodape{TextoAno(data, *layout_.anoMetodoC)};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

// Each print gets a new engine, so the page, column shift and billing method of an earlier one do
// not carry over. It keeps references to both arguments, but only until imprime returns.
void imprimeAninhado(hostwin::TF_CertificadoInspecao& janela, const LayoutAninhado& layout) {
    MotorAninhado(janela, layout).imprime();
}

}  // namespace zeldu::printing
