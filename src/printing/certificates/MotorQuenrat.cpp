// The Quenrat family's print: edible check, per-row batch stamp, item lines with page breaks, the
// observation at the foot of the item area, the "x" fill and the lower block of every page.
#include <optional>

#include "platform/db/TField.h"
#include "printing/certificates/LayoutQuenrat.h"
#include "printing/common/Rotinas.h"
#include "printing/common/RotinasJanela.h"

namespace zeldu::printing {

namespace {

constexpr int kFonte = FonteRD::Comprimido17;
constexpr int kColunaObservacao = 8;
constexpr int kLarguraObservacao = 120;
constexpr int kReservaMaxima = 8;

class MotorQuenrat {
  public:
    MotorQuenrat(hostwin::TF_CertificadoInspecao& janela, const LayoutQuenrat& layout)
        : janela_(janela), layout_(layout), relatorio_(janela.Q_Relatorio) {}

    void imprime();

  private:
    QString campo(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsString(); }
    double numero(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsFloat(); }

    QString montaObservacao() const;
    void imprimePedacoObservacao(PaginaLayout& pagina);
    void imprimeRodape(PaginaLayout& pagina, MomentoRodape momento);

    hostwin::TF_CertificadoInspecao& janela_;
    const LayoutQuenrat& layout_;
    TQuery& relatorio_;
    const GeometriaQuenrat* geo_ = nullptr;
    std::optional<CatalogoRodape> rodape_;

    QString observacao_;
};

void MotorQuenrat::imprime() {
    const int comestivel = VerificaComestiveis(janela_, EscopoComestiveis::PrimeiroPedido);
    geo_ = comestivel == 1 ? &layout_.comestivel : &layout_.outros;
    rodape_.emplace(janela_, layout_.rodape, comestivel == 1);
    PaginaLayout pagina(janela_.RDprint1, geo_->primeiraLinha, geo_->linhasPorPagina);
    // A full page gets its lower block and no "CONTINUA..." in this family.
    MomentoRodape quebra = MomentoRodape::QuebraNosItens;
    pagina.imprimeRodape = [this, &pagina, &quebra] { imprimeRodape(pagina, quebra); };
    const int F = pagina.F;
    const int N = pagina.N;

    relatorio_.First();
    rodape_->leCabecalho();
    observacao_ = montaObservacao();
    const ReservaObservacao reserva = reservaObservacao(int(observacao_.size()), F, N);
    const int itensAntesDaObservacao = N - reserva.linhas;

    int itens = 0;
    while (!relatorio_.Eof()) {
        ++itens;
        CarimbaLotes(janela_, layout_.carimbo);
        if (itens + reserva.linhas > N && pagina.L - F == N) pagina.continuaPagina();
        ImprimeItem(pagina, geo_->itens, campo("DESCRICAO"), numero("PESO"), numero("QUANTIDADE"),
                    campo("NATUREZA_VOLUME"));
        AcumulaItem(pagina, numero("QUANTIDADE"), numero("PESO"));
        relatorio_.Next();
        VerificaDiversos(janela_);
        if (itens == itensAntesDaObservacao) {
            while (!observacao_.isEmpty() && pagina.L > reserva.limiteFill && !pagina.cheia())
                imprimePedacoObservacao(pagina);
        }
    }
    if (itens != itensAntesDaObservacao) observacao_ = montaObservacao();
    quebra = MomentoRodape::QuebraNoPreenchimento;

    // A page only has observation lines when the fill stops above its last item line. Without them
    // (the first row had no observation, the last one has) no page could ever take the text, so
    // the print ends with the last page instead of starting pages for it.
    const bool paginaTemLinhaDeObservacao = reserva.limiteFill < F + N - 1;
    while ((!observacao_.isEmpty() && paginaTemLinhaDeObservacao) || !pagina.cheia()) {
        pagina.continuaSeCheia();
        if (!pagina.cheia() && pagina.L <= reserva.limiteFill) {
            pagina.impF(pagina.L, kColunaObservacao, RepeteCaractere(u'x', kLarguraObservacao), kFonte);
            ++pagina.L;
        }
        if (!pagina.cheia() && pagina.L > reserva.limiteFill) imprimePedacoObservacao(pagina);
    }
    imprimeRodape(pagina, MomentoRodape::UltimaPagina);
}

QString MotorQuenrat::montaObservacao() const {
    return TrimControle(TrimControle(janela_.Memo1.Text()) + u' ' + campo("OBSERVACAO_CERTIFICADO"));
}

void MotorQuenrat::imprimePedacoObservacao(PaginaLayout& pagina) {
    const QString pedaco = RemoveQuebraLinha(janela_, TrimControle(observacao_.left(kLarguraObservacao)));
    pagina.impF(pagina.L, kColunaObservacao, pedaco, kFonte);
    observacao_.remove(0, kLarguraObservacao);
    ++pagina.L;
}

void MotorQuenrat::imprimeRodape(PaginaLayout& pagina, MomentoRodape momento) {
    // Read at every lower block; both of its values print the same texts at the same places.
    janela_.Q_Verifica_Imprime_Dados.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).Value();
    rodape_->imprime(geo_->rodape, pagina, momento);
}

}  // namespace

ReservaObservacao reservaObservacao(int comprimento, int primeiraLinha, int linhasPorPagina) {
    const int ultimaLinha = primeiraLinha + linhasPorPagina - 1;
    if (comprimento == 0) return {0, ultimaLinha};
    if (comprimento > kReservaMaxima * kLarguraObservacao) return {0, primeiraLinha};
    const int linhas = (comprimento + kLarguraObservacao - 1) / kLarguraObservacao;
    return {linhas, ultimaLinha - linhas};
}

void imprimeQuenrat(hostwin::TF_CertificadoInspecao& janela, const LayoutQuenrat& layout) {
    MotorQuenrat(janela, layout).imprime();
}

}  // namespace zeldu::printing
