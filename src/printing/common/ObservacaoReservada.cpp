#include "printing/common/ObservacaoReservada.h"

#include <optional>

#include "platform/db/TField.h"
#include "printing/common/Rotinas.h"
#include "printing/common/RotinasJanela.h"

namespace zeldu::printing {

namespace {

constexpr int kFonte = FonteRD::Comprimido17;
const QString kMarcaCorte = QStringLiteral("...");

class MotorReserva {
  public:
    MotorReserva(hostwin::TF_CertificadoInspecao& janela, const LayoutReserva& layout)
        : janela_(janela), layout_(layout), relatorio_(janela.Q_Relatorio) {}

    void imprime();

  private:
    QString campo(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsString(); }
    double numero(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsFloat(); }

    QString montaObservacao();
    ReservaObservacao reserva(const QString& observacao) const {
        return reservaObservacao(int(observacao.size()), forma_->primeiraLinha, forma_->linhasPorPagina,
                                 layout_.larguraPeca, layout_.observacaoLonga);
    }
    void imprimePeca(PaginaLayout& pagina);
    void imprimeRodape(PaginaLayout& pagina, MomentoRodape momento);

    hostwin::TF_CertificadoInspecao& janela_;
    const LayoutReserva& layout_;
    TQuery& relatorio_;
    const FormaReserva* forma_ = nullptr;
    std::optional<CatalogoRodape> rodape_;

    QString observacao_;
    QString avisoDeCorte_;  // the observation is built again from the last row: one warning a text
};

void MotorReserva::imprime() {
    const bool propriedadesAntes = layout_.propriedades && !layout_.propriedadesAposVerificacao;
    if (propriedadesAntes) aplicaPropriedades(janela_.RDprint1, *layout_.propriedades);
    const int comestivel =
        VerificaComestiveis(janela_, EscopoComestiveis::PrimeiroPedido, layout_.tagComestiveis);
    if (layout_.propriedades && !propriedadesAntes) aplicaPropriedades(janela_.RDprint1, *layout_.propriedades);
    forma_ = comestivel == 1 ? &layout_.comestivel : &layout_.outros;
    rodape_.emplace(janela_, layout_.rodape, comestivel == 1);
    PaginaLayout pagina(janela_.RDprint1, forma_->primeiraLinha, forma_->linhasPorPagina,
                        layout_.deslocamentoColunas);
    // A full page gets its lower block and no "CONTINUA..." in this family.
    MomentoRodape quebra = MomentoRodape::QuebraNosItens;
    pagina.imprimeRodape = [this, &pagina, &quebra] { imprimeRodape(pagina, quebra); };
    const int F = pagina.F;
    const int N = pagina.N;

    relatorio_.First();
    rodape_->leCabecalho();
    observacao_ = montaObservacao();
    const ReservaObservacao reservada = reserva(observacao_);
    const int itensAntesDaObservacao = N - reservada.linhas;

    int itens = 0;
    bool observacaoSobItens = false;  // the observation stands under the rows of the last page
    while (!relatorio_.Eof()) {
        ++itens;
        CarimbaLotes(janela_, layout_.carimbo);
        if (itens + reservada.linhas > N && pagina.L - F == N) pagina.continuaPagina();
        ImprimeItem(pagina, forma_->itens, campo("DESCRICAO"), numero("PESO"), numero("QUANTIDADE"),
                    campo("NATUREZA_VOLUME"));
        AcumulaItem(pagina, numero("QUANTIDADE"), numero("PESO"));
        relatorio_.Next();
        VerificaDiversos(janela_);
        observacaoSobItens = itens == itensAntesDaObservacao && !observacao_.isEmpty();
        if (observacaoSobItens) {
            while (!observacao_.isEmpty() && pagina.L > reservada.limiteFill && !pagina.cheia())
                imprimePeca(pagina);
        }
    }
    // Rebuilt from the last row unless it already stands on this page. When the first row gave
    // no observation there was nothing to place under the rows, and the last row's is not lost.
    if (!observacaoSobItens) observacao_ = montaObservacao();
    quebra = MomentoRodape::QuebraNoPreenchimento;

    // The pages after this one keep the same lines for the observation. When the first row gave
    // none, no line of a page was ever kept, and the text rebuilt from the last row would find no
    // room on any page: the pages that follow keep lines for it by its own length instead.
    int limiteFill = reservada.limiteFill;
    const int limiteNaContinuacao =
        reservada.limiteFill == F + N - 1 ? reserva(observacao_).limiteFill : reservada.limiteFill;
    while (!observacao_.isEmpty() || !pagina.cheia()) {
        if (pagina.cheia()) {
            pagina.continuaPagina();
            limiteFill = limiteNaContinuacao;
        }
        if (pagina.L <= limiteFill) {
            pagina.impF(pagina.L, layout_.colunaObservacao, RepeteCaractere(u'x', layout_.larguraPeca), kFonte);
            ++pagina.L;
        } else if (!observacao_.isEmpty() || layout_.colocaLinhaVazia) {
            imprimePeca(pagina);
        } else {
            ++pagina.L;
        }
    }
    imprimeRodape(pagina, MomentoRodape::UltimaPagina);
}

QString MotorReserva::montaObservacao() {
    const QString memo = layout_.memo == MemoNaObservacao::Aparado ? TrimControle(janela_.Memo1.Text())
                                                                    : janela_.Memo1.Text();
    QString observacao = TrimControle(memo + u' ' + campo("OBSERVACAO_CERTIFICADO"));
    const int cabe = kPecasReservaveis * layout_.larguraPeca;
    if (layout_.observacaoLonga == ObservacaoLonga::CortaNaUltimaPeca && observacao.size() > cabe) {
        const QString aviso = QStringLiteral(
                                  "%1: a observação de %2 caracteres não cabe nas %3 linhas do "
                                  "formulário; saem os primeiros %4 caracteres, terminados em \"...\".")
                                  .arg(QString::fromUtf8(layout_.nome))
                                  .arg(observacao.size())
                                  .arg(kPecasReservaveis)
                                  .arg(cabe);
        if (aviso != avisoDeCorte_) avisaOperador(aviso);
        avisoDeCorte_ = aviso;
        observacao.truncate(cabe);
        observacao.replace(cabe - kMarcaCorte.size(), kMarcaCorte.size(), kMarcaCorte);
    }
    return observacao;
}

void MotorReserva::imprimePeca(PaginaLayout& pagina) {
    const int largura = layout_.larguraPeca;
    const QString peca = RemoveQuebraLinha(janela_, TrimControle(observacao_.left(largura)));
    pagina.impF(pagina.L, layout_.colunaObservacao, peca, kFonte);
    observacao_.remove(0, largura);
    ++pagina.L;
}

void MotorReserva::imprimeRodape(PaginaLayout& pagina, MomentoRodape momento) {
    // Read at every lower block; only a form with a last block of its own for the value 1 differs.
    const bool imprimeDados =
        janela_.Q_Verifica_Imprime_Dados.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).AsFloat() ==
        1.0;
    const RodapesReserva& rodapes = forma_->rodape;
    TabelaRodape tabela = rodapes.padrao;
    if (momento == MomentoRodape::QuebraNosItens && !rodapes.quebraNosItens.empty())
        tabela = rodapes.quebraNosItens;
    if (momento == MomentoRodape::UltimaPagina && !rodapes.ultimaPagina.empty()) tabela = rodapes.ultimaPagina;
    if (momento == MomentoRodape::UltimaPagina && imprimeDados && !rodapes.finalComDados.empty())
        tabela = rodapes.finalComDados;
    rodape_->imprime(tabela, pagina, momento);
}

}  // namespace

ReservaObservacao reservaObservacao(int comprimento, int primeiraLinha, int linhasPorPagina, int largura,
                                    ObservacaoLonga longa) {
    const int ultimaLinha = primeiraLinha + linhasPorPagina - 1;
    if (comprimento == 0) return {0, ultimaLinha};
    if (comprimento > kPecasReservaveis * largura) {
        if (longa == ObservacaoLonga::SemReserva) return {0, primeiraLinha};
        return {kPecasReservaveis, ultimaLinha - kPecasReservaveis};
    }
    const int linhas = (comprimento + largura - 1) / largura;
    return {linhas, ultimaLinha - linhas};
}

void imprimeComReserva(hostwin::TF_CertificadoInspecao& janela, const LayoutReserva& layout) {
    MotorReserva(janela, layout).imprime();
}

}  // namespace zeldu::printing
