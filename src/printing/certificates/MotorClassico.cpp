// The classic family's print: items of twelve per page with "CONTINUA..." under a full page, one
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

constexpr int kPrimeiraLinha = 11;
constexpr int kLinhasPorPagina = 12;
constexpr ColunasItem kItens{9, 76, 97, 110, 15, 10};
constexpr int kColunaObservacao = 9;
constexpr int kLarguraObservacao = 126;
constexpr int kLarguraSeparador = 73;

class MotorClassico {
  public:
    MotorClassico(hostwin::TF_CertificadoInspecao& janela, const LayoutClassico& layout)
        : janela_(janela), layout_(layout), relatorio_(janela.Q_Relatorio), rodape_(janela, layout.regras) {}

    void imprime();

  private:
    QString campo(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsString(); }
    double numero(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsFloat(); }

    QString observacaoDoPedido() const {
        return TrimControle(janela_.Memo1.Text() + u' ' + campo("OBSERVACAO_CERTIFICADO"));
    }
    void montaObservacaoDaNota();
    void imprimeObservacaoDaNota(PaginaLayout& pagina, int itensDaNota);
    void imprimeRodape(PaginaLayout& pagina, MomentoRodape momento) {
        rodape_.imprime(layout_.rodape.para(momento), pagina, momento);
    }

    hostwin::TF_CertificadoInspecao& janela_;
    const LayoutClassico& layout_;
    TQuery& relatorio_;
    CatalogoRodape rodape_;
    QString observacao_;
    int linhasObservacao_ = 0;
};

void MotorClassico::imprime() {
    PaginaLayout pagina(janela_.RDprint2, kPrimeiraLinha, kLinhasPorPagina);
    pagina.continuacao = layout_.continuacao;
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
        if (layout_.certificadoPorNota && numero("NOTAS") != nota) {
            // The report stands on the next invoice's first row: the lower block of the invoice
            // closed reads that invoice's last row, so its shipment data are its own.
            relatorio_.Prior();
            rodape_.imprimeQuebraDeNota(layout_.rodape.para(MomentoRodape::QuebraDeNota), pagina,
                                        FloatToStr(nota));
            relatorio_.Next();
            pagina.novaPagina();
            itensDaNota = 0;
            nota = numero("NOTAS");
            if (porNota) montaObservacaoDaNota();
        }
        pagina.continuaSeCheia();
        ImprimeItem(pagina, kItens, campo("DESCRICAO"), numero("PESO"), numero("QUANTIDADE"),
                    campo("NATUREZA_VOLUME"));
        if (porNota) {
            ++itensDaNota;
            AcumulaItem(pagina, numero("QUANTIDADE"), numero("PESO"));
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
            pagina.impF(pagina.L, kColunaObservacao, RepeteCaractere(u'*', kLarguraObservacao));
            ++pagina.L;
        }
    } else {
        quebra = MomentoRodape::QuebraNoPreenchimento;
        PreencheLinhaSeparadora(pagina, janela_.Memo1.LinesCount() >= 1, u'*', kLarguraSeparador,
                                kColunaObservacao, FonteRD::Normal);
        quebra = MomentoRodape::QuebraNaObservacao;
        ImprimeObservacaoTresPartes(pagina, janela_, janela_.Memo1.Text(), kLarguraObservacao, kColunaObservacao);
    }
    imprimeRodape(pagina, MomentoRodape::UltimaPagina);
}

void MotorClassico::montaObservacaoDaNota() {
    const QString texto = observacaoDoPedido();
    observacao_ = RepeteCaractere(u'*', kLarguraObservacao) + QStringLiteral("Obs:") + texto;
    linhasObservacao_ = texto.isEmpty() ? 0 : linhasObservacaoPorNota(texto);
}

void MotorClassico::imprimeObservacaoDaNota(PaginaLayout& pagina, int itensDaNota) {
    if (linhasObservacao_ == 0) return;
    const bool cabeSobOsItens = pagina.L - pagina.F == pagina.N - linhasObservacao_;
    const bool ultimoItemDaNota =
        relatorio_.FieldByName(QStringLiteral("QTDE_ITEM_NOTA")).AsInteger() == itensDaNota;
    if (!cabeSobOsItens && !ultimoItemDaNota) return;
    // An observation longer than the item area holds is cut at its last line, which shows the cut.
    ImprimeObservacaoPreenchida(pagina, janela_, observacao_, kLarguraObservacao, kColunaObservacao,
                                FimDaArea::Corta);
    // The same invoice's next page shows it again.
    montaObservacaoDaNota();
}

}  // namespace

int linhasObservacaoPorNota(const QString& observacao) {
    if (observacao.isEmpty()) return 0;
    const int comprimento = kLarguraObservacao + 4 + int(observacao.size());
    return (comprimento + kLarguraObservacao - 1) / kLarguraObservacao;
}

void imprimeClassico(hostwin::TF_CertificadoInspecao& janela, const LayoutClassico& layout) {
    MotorClassico(janela, layout).imprime();
}

}  // namespace zeldu::printing
