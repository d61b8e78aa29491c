// The classic family's print: items of N per page with "CONTINUA..." under a full page, one
// certificate per invoice where the layout asks for it, the observation after the items or under
// each invoice's items, and the lower block of every page.
#include <optional>

#include "platform/core/FormatSettings.h"
#include "platform/db/TField.h"
#include "printing/certificates/LayoutClassico.h"
#include "printing/common/Rotinas.h"
#include "printing/common/RotinasJanela.h"

namespace zeldu::printing {

namespace {

// Under each invoice's items.
constexpr int kColunaObservacao = 9;
// This width rules the star line, the pieces the text is cut into and the count in
// linhasObservacaoPorNota, so all three change together.
constexpr int kLarguraObservacao = 126;

// One object serves one print: it keeps references to the window and the layout, and the
// observation fields carry state from one item to the next.
class MotorClassico {
  public:
    MotorClassico(hostwin::TF_CertificadoInspecao& janela, const LayoutClassico& layout)
        : janela_(janela), layout_(layout), relatorio_(janela.Q_Relatorio), rodape_(janela, layout.regras) {}

    void imprime();

  private:
    QString campo(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsString(); }
    double numero(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsFloat(); }

    // Reads the row the report stands on, so the result can change with each Next(). The trim
    // comes after the joining, so the space between two empty parts does not count as an
    // observation.
    QString observacaoDoPedido() const {
        return TrimControle(janela_.Memo1.Text() + u' ' + campo("OBSERVACAO_CERTIFICADO"));
    }
    void montaObservacaoDaNota();
    void imprimeObservacaoDaNota(PaginaLayout& pagina, int itensDaNota);
    QString observacaoAposItens() const;
    void imprimeObservacaoAposItens(PaginaLayout& pagina, MomentoRodape& quebra);
    void imprimeEmLaco(PaginaLayout& pagina, QString observacao);
    void imprimeTemperatura(PaginaLayout& pagina, int coluna, const QString& prefixo);
    void imprimeRodape(PaginaLayout& pagina, MomentoRodape momento) {
        rodape_.imprime(layout_.rodape.para(momento), pagina, momento);
    }

    hostwin::TF_CertificadoInspecao& janela_;
    const LayoutClassico& layout_;
    TQuery& relatorio_;
    CatalogoRodape rodape_;
    // The star line, "Obs:" and the text in one string, built by montaObservacaoDaNota.
    QString observacao_;
    // Lines observacao_ takes, star line included; 0 marks an invoice without an observation,
    // although observacao_ then still holds the stars and "Obs:".
    int linhasObservacao_ = 0;
};

void MotorClassico::imprime() {
    if (layout_.ajuste) aplicaPropriedades(janela_.*layout_.ajuste->componente, layout_.ajuste->propriedades);
    PaginaLayout pagina(janela_.*layout_.pagina.componente, layout_.pagina.primeiraLinha,
                        layout_.pagina.linhasPorPagina);
    pagina.continuacao = layout_.continuacao;
    // The page's callback holds this variable by reference: each later assignment changes which
    // lower block table the next page break uses. Both must stay in scope as long as pagina can
    // break.
    MomentoRodape quebra = MomentoRodape::QuebraNosItens;
    pagina.imprimeRodape = [this, &pagina, &quebra] { imprimeRodape(pagina, quebra); };
    const bool porNota = layout_.observacao == ObservacaoClassica::PorNota;

    if (layout_.recarregaClausula) RecarregaClausulaPedidos(janela_);
    if (layout_.consulta) TrocaSQLRelatorio(janela_, layout_.consulta());
    if (porNota) montaObservacaoDaNota();
    relatorio_.First();
    rodape_.leCabecalho();
    double nota = layout_.certificadoPorNota ? numero("NOTAS") : 0.0;

    int itensDaNota = 0;
    while (!relatorio_.Eof()) {
        // The rows must come grouped by NOTAS, since each change of value starts another
        // certificate. The query already stands on the new invoice here, so the closing block is
        // given the old number from nota. The last invoice has no row after it and gets its block
        // from the UltimaPagina call at the end.
        if (layout_.certificadoPorNota && numero("NOTAS") != nota) {
            rodape_.imprimeQuebraDeNota(layout_.rodape.para(MomentoRodape::QuebraDeNota), pagina,
                                        FloatToStr(nota));
            pagina.novaPagina();
            itensDaNota = 0;
            nota = numero("NOTAS");
            if (porNota) montaObservacaoDaNota();
        }
        // Tested before an item and not after it, so a page that the last item fills exactly does
        // not start an empty one: with N = 10, the 11th item makes the break, not the 10th.
        pagina.continuaSeCheia();
        ImprimeItem(pagina, layout_.pagina.itens, campo("DESCRICAO"), numero("PESO"), numero("QUANTIDADE"),
                    campo("NATUREZA_VOLUME"));
        if (porNota) {
            ++itensDaNota;
            AcumulaItem(pagina, numero("QUANTIDADE"), numero("PESO"));
            // Must run before Next(), because it compares the count with QTDE_ITEM_NOTA of the
            // item just printed.
            imprimeObservacaoDaNota(pagina, itensDaNota);
            relatorio_.Next();
            VerificaDiversos(janela_);
        } else {
            AcumulaItemRelatorio(pagina, janela_);
        }
    }

    if (porNota) {
        // The observation stands under the items already; an invoice without one gets a star line.
        if (observacaoDoPedido().isEmpty() && !pagina.cheia() && pagina.L != pagina.F) {
            // L still equal to F means that nothing stands on the page, as with a report without
            // rows, and a full page has no line left for the stars.
            pagina.impF(pagina.L, kColunaObservacao, RepeteCaractere(u'*', kLarguraObservacao));
            ++pagina.L;
        }
    } else {
        imprimeObservacaoAposItens(pagina, quebra);
    }
    imprimeRodape(pagina, MomentoRodape::UltimaPagina);
}

QString MotorClassico::observacaoAposItens() const {
    if (layout_.aposItens.texto == ObservacaoAposItens::Texto::MemoComoDigitado) return janela_.Memo1.Text();
    return TrimControle(janela_.Memo1.Text() + u' ' +
                        janela_.Q_Pedidos.FieldByName(QStringLiteral("OBSERVACAO_CERTIFICADO")).AsString());
}

void MotorClassico::imprimeObservacaoAposItens(PaginaLayout& pagina, MomentoRodape& quebra) {
    const ObservacaoAposItens& forma = layout_.aposItens;
    const QString observacao = observacaoAposItens();
    // With MemoComLinhas the memo's line count decides, so an observation that comes from
    // Q_Pedidos alone does not count.
    const bool haObservacao = forma.separador == ObservacaoAposItens::Separador::MemoComLinhas
                                  ? janela_.Memo1.LinesCount() >= 1
                                  : !observacao.isEmpty();
    quebra = MomentoRodape::QuebraNoPreenchimento;
    PreencheLinhaSeparadora(pagina, haObservacao, u'*', forma.estrelas, forma.colunaSeparador,
                            forma.fonteSeparador, forma.separadorComImp);
    quebra = MomentoRodape::QuebraNaObservacao;
    if (layout_.observacao == ObservacaoClassica::EmLacoAposItens) {
        imprimeEmLaco(pagina, observacao);
    } else {
        const int pecas = ImprimeObservacaoTresPartes(pagina, janela_, observacao, forma.largura,
                                                      forma.coluna, forma.comImp);
        if (forma.temperaturaAposTerceiraParte && pecas == 3) {
            imprimeTemperatura(pagina, forma.coluna, QString());
            // Moves past the temperature so that what follows does not print over it.
            ++pagina.L;
        }
    }
    if (forma.colunaLinhaTemperatura > 0)
        imprimeTemperatura(pagina, forma.colunaLinhaTemperatura, QStringLiteral("Temp.: "));
}

// Every piece of W, the last one whatever its length; no fill.
void MotorClassico::imprimeEmLaco(PaginaLayout& pagina, QString observacao) {
    const ObservacaoAposItens& forma = layout_.aposItens;
    // The text is cut first and each piece trimmed afterwards, so the cuts fall at fixed
    // distances: 200 characters at a width of 86 give pieces of 86, 86 and 28. Blanks at the end
    // take no line. The width must be above 0, or remove() would never shorten the text and the
    // loop would not end.
    while (!TrimControle(observacao).isEmpty()) {
        pagina.continuaSeCheia();
        pagina.impF(pagina.L, forma.coluna,
                    RemoveQuebraLinha(janela_, TrimControle(observacao.left(forma.largura))));
        observacao.remove(0, forma.largura);
        ++pagina.L;
    }
}

// On line L, without a page-full test.
void MotorClassico::imprimeTemperatura(PaginaLayout& pagina, int coluna, const QString& prefixo) {
    pagina.impF(pagina.L, coluna, prefixo + janela_.edGrau1.text() + u' ' + janela_.edGrau2.text());
}

void MotorClassico::montaObservacaoDaNota() {
    const QString texto = observacaoDoPedido();
    // The stars fill exactly one width, so the first piece cut is the star line and "Obs:" opens
    // the second.
    observacao_ = RepeteCaractere(u'*', kLarguraObservacao) + QStringLiteral("Obs:") + texto;
    linhasObservacao_ = texto.isEmpty() ? 0 : linhasObservacaoPorNota(texto);
}

void MotorClassico::imprimeObservacaoDaNota(PaginaLayout& pagina, int itensDaNota) {
    if (linhasObservacao_ == 0) return;
    // With N = 10 and 3 observation lines this holds once 7 lines are used, which leaves just the
    // room needed. With as many observation lines as N or more, it cannot hold after an item, and
    // the invoice's last item decides.
    const bool cabeSobOsItens = pagina.L - pagina.F == pagina.N - linhasObservacao_;
    const bool ultimoItemDaNota =
        relatorio_.FieldByName(QStringLiteral("QTDE_ITEM_NOTA")).AsInteger() == itensDaNota;
    if (!cabeSobOsItens && !ultimoItemDaNota) return;
    // An observation longer than the item area holds stands under the invoice's last item only and
    // is cut at the area's last line, which shows the cut. When that item leaves no room for the
    // star line and a line of text, the invoice's certificate goes on to a new page for it.
    if (pagina.N - (pagina.L - pagina.F) < 2) pagina.continuaPagina();
    ImprimeObservacaoPreenchida(pagina, janela_, observacao_, kLarguraObservacao, kColunaObservacao,
                                FimDaArea::Corta);
    // The same invoice's next page shows it again.
    montaObservacaoDaNota();
}

}  // namespace

int linhasObservacaoPorNota(const QString& observacao) {
    if (observacao.isEmpty()) return 0;
    // The 4 is the length of "Obs:" and must follow the prefix in montaObservacaoDaNota. Rounded
    // up, 122 characters make 252 and take 2 lines; 123 make 253 and take 3.
    const int comprimento = kLarguraObservacao + 4 + int(observacao.size());
    return (comprimento + kLarguraObservacao - 1) / kLarguraObservacao;
}

void imprimeClassico(hostwin::TF_CertificadoInspecao& janela, const LayoutClassico& layout) {
    MotorClassico(janela, layout).imprime();
}

}  // namespace zeldu::printing
