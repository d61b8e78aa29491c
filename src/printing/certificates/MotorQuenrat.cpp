// The Quenrat family's print: edible check, per-row batch stamp, item lines with page breaks, the
// observation at the foot of the item area, the "x" fill and the lower block of every page.
#include <QDateTime>

#include "common/U_Numerico.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/FormatSettings.h"
#include "platform/db/TField.h"
#include "printing/certificates/LayoutQuenrat.h"
#include "printing/common/Formatos.h"
#include "printing/common/Rotinas.h"
#include "printing/common/RotinasJanela.h"

namespace zeldu::printing {

namespace {

constexpr int kFonte = 64;
constexpr int kColunaObservacao = 8;
constexpr int kLarguraObservacao = 120;
constexpr int kReservaMaxima = 8;
constexpr int kLarguraPeso = 15;
constexpr int kLarguraQuantidade = 10;
constexpr int kLarguraCidade = 30;

class MotorQuenrat {
  public:
    MotorQuenrat(hostwin::TF_CertificadoInspecao& janela, const LayoutQuenrat& layout)
        : janela_(janela), layout_(layout), relatorio_(janela.Q_Relatorio) {}

    void imprime();

  private:
    QString campo(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsString(); }
    double numero(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsFloat(); }

    void leCabecalho();
    QString montaObservacao() const;
    void imprimePedacoObservacao(PaginaLayout& pagina);
    void imprimeRodape(const PaginaLayout& pagina);
    QString textoRodape(ItemRodape item, const PaginaLayout& pagina, bool& imprime) const;

    hostwin::TF_CertificadoInspecao& janela_;
    const LayoutQuenrat& layout_;
    TQuery& relatorio_;
    const GeometriaQuenrat* geo_ = nullptr;

    QString observacao_;
    QString consignatario_, embarcador_, remetente_;
    double dataEmissao_ = 0.0;
};

void MotorQuenrat::imprime() {
    const int comestivel = VerificaComestiveis(janela_, EscopoComestiveis::PrimeiroPedido);
    geo_ = comestivel == 1 ? &layout_.comestivel : &layout_.outros;
    PaginaLayout pagina(janela_.RDprint1, geo_->primeiraLinha, geo_->linhasPorPagina);
    pagina.imprimeRodape = [this, &pagina] { imprimeRodape(pagina); };  // no "CONTINUA..." in this family
    const int F = pagina.F;
    const int N = pagina.N;

    relatorio_.First();
    leCabecalho();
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
    imprimeRodape(pagina);
}

void MotorQuenrat::leCabecalho() {
    consignatario_ = TextoSeNaoBranco(janela_.edit_consignatario, campo("CONSIGNATARIO"));
    embarcador_ = TextoSeNaoBranco(janela_.edit_embarcador, campo("EMBARCADOR"));
    remetente_ = TextoSeNaoBranco(janela_.edit_remetente, campo("REMETENTE"));
    if (janela_.edit_data_emissao.Date > 0) {
        dataEmissao_ = janela_.edit_data_emissao.Date;
    } else if (layout_.dataEmissao == DataSemEdicao::Hoje) {
        dataEmissao_ = toDateSerial(Clock::now());
    } else {
        const QDateTime data = relatorio_.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
        dataEmissao_ = data.isValid() ? toDateSerial(data) : 0.0;
    }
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

void MotorQuenrat::imprimeRodape(const PaginaLayout& pagina) {
    // Read at every lower block; both of its values print the same texts at the same places.
    janela_.Q_Verifica_Imprime_Dados.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).Value();
    for (const PosicaoRodape& posicao : *geo_->rodape) {
        bool imprime = true;
        const QString texto = textoRodape(posicao.item, pagina, imprime);
        if (imprime) janela_.RDprint1.ImpF(posicao.linha, posicao.coluna, texto, kFonte);
    }
}

QString MotorQuenrat::textoRodape(ItemRodape item, const PaginaLayout& pagina, bool& imprime) const {
    auto& j = janela_;
    switch (item) {
        case ItemRodape::Notas:
            return TextoSeNaoVazio(j.edit_notas, campo("NOTAS"));
        case ItemRodape::Serie:
            return j.edSerie.text();
        case ItemRodape::PesoPagina:
            return AlinhaDireita(FormataPeso(pagina.pesoPagina), kLarguraPeso);
        case ItemRodape::QuantidadePagina:
            return AlinhaDireita(FormataQuantidade(pagina.quantidadePagina), kLarguraQuantidade);
        case ItemRodape::Temperatura:
            imprime = j.edGrau1.text() != QStringLiteral("0");
            return j.edGrau1.text() + u' ' + j.edGrau2.text();
        case ItemRodape::PontoEmbarque:
            return TextoDesdobramento(j, j.edtPontoEmbarque, campo("PONTO_EMBARQUE"));
        case ItemRodape::Remetente:
            return TextoDesdobramento(j, j.edtRemetente, remetente_);
        case ItemRodape::Marca:
            return TextoDesdobramento(j, j.edtMarca, campo("MARCA"));
        case ItemRodape::Consignatario:
            return TextoDiversos(j, j.edit_consignatario, consignatario_);
        case ItemRodape::EstabelecimentoOrigem: {
            if (j.CheckBox2.Checked) return j.edtEstabelecimentoOrigem.text();
            const QString estabelecimento = campo("ESTABELECIMENTO_ORIGEM");
            if (!estabelecimento.isEmpty()) return estabelecimento;
            if (!TrimControle(j.EdtSIF.text()).isEmpty()) return QStringLiteral("SIF - ") + j.EdtSIF.text();
            return QStringLiteral("SIF - ") + campo("SIF");
        }
        case ItemRodape::Embarcador:
            return TextoDesdobramento(j, j.edtEmbarcador, embarcador_);
        case ItemRodape::Veiculo:
            return QStringLiteral("ROD: ") +
                   campo(layout_.veiculo == FonteVeiculo::Placas ? "PLACAS" : "PLACA_VEICULO");
        case ItemRodape::Destino:
            return TextoDiversos(j, j.edit_destino, campo("DESTINO"));
        case ItemRodape::HoraLacre:
            imprime = j.AdrockDateTimeEdit3.Time != 0.0;
            return FormatDateTime(TFormatSettings::global().LongTimeFormat,
                                  fromDateSerial(j.AdrockDateTimeEdit3.Time));
        case ItemRodape::NumeroLacre:
            return campo("NUMERO_LACRE");
        case ItemRodape::Vias: {
            const double vias = static_cast<double>(ValorNumericoControle(j.edVias));
            imprime = vias > 0;
            return FormataVias(vias);
        }
        case ItemRodape::Cidade:
            return AlinhaDireita(j.Q_Empresa.FieldByName(QStringLiteral("CIDADE")).AsString(),
                                 kLarguraCidade);
        case ItemRodape::Dia:
            return TextoDia(dataEmissao_);
        case ItemRodape::Mes:
            return TextoMes(dataEmissao_);
        case ItemRodape::Ano:
            return TextoAno(dataEmissao_, FormaAno::QuatroDigitos);
    }
    return {};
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
