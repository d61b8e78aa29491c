/*
 * Prints a window footer by walking its table of fields in order and placing each one whose
 * condition holds. ImprimeRodapeJanela builds a short-lived printer over the window, the block's
 * rules and the print's S.I.F. source. For an ordinary field, texto picks the value from an edit,
 * a query row, the totals or the clock, and impF places it relative to the window's column offset.
 * S.I.F. lists take a separate path because one field there places several texts. The window is
 * shared state: the block may overwrite its totals and moves its offset while a list is placed.
 */
#include "printing/common/RodapeJanela.h"

#include "common/U_Numerico.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/FormatSettings.h"
#include "platform/db/TField.h"
#include "printing/common/BlocosLayout.h"
#include "printing/common/Formatos.h"
#include "printing/common/Rotinas.h"
#include "printing/common/RotinasJanela.h"

namespace zeldu::printing {

namespace {

using hostwin::TF_CertificadoInspecao;

// The prefix and a number of four characters together make up these five columns.
constexpr int kPassoListaSif = 5;
constexpr int kLarguraObservacao = 82;

// Restores the window's column offset when the S.I.F. list ends, however it ends.
class DeslocamentoGuardado {
  public:
    // Takes the offset by reference and copies its value, so the guard has to be created before
    // the first move; the destructor writes that copy back.
    explicit DeslocamentoGuardado(int& deslocamento) : deslocamento_(deslocamento), anterior_(deslocamento) {}
    ~DeslocamentoGuardado() { deslocamento_ = anterior_; }
    // A copied guard would write the old offset back a second time, at the end of its own scope.
    DeslocamentoGuardado(const DeslocamentoGuardado&) = delete;
    DeslocamentoGuardado& operator=(const DeslocamentoGuardado&) = delete;

  private:
    int& deslocamento_;
    int anterior_;
};

// Holds references to all three arguments, so it must not outlive the call that creates it. The
// billing method and the certificate flag are read once in the constructor, which gives every
// condition in one block the same answer.
class ImpressoraRodapeJanela {
  public:
    ImpressoraRodapeJanela(TF_CertificadoInspecao& janela, const RodapeJanela& rodape, SifDaImpressao& sif)
        : janela_(janela),
          rodape_(rodape),
          sif_(sif),
          metodoC_(FaturamentoMetodoC()),
          dados_(ImprimeDadosCertificado(janela)) {}

    void imprime() {
        // Has to come before the loop, because PesoRodape and QuantidadeRodape read TotalPeso and
        // TotalQuantidade. The overwritten totals stay in the window after the block is printed.
        if (rodape_.totaisDoMetodoC && metodoC_) {
            janela_.TotalPeso = janela_.PesoAcumulado;
            janela_.TotalQuantidade = janela_.QuantidadeAcumulada;
        }
        for (const CampoRodapeJanela& campo : rodape_.campos) {
            if (!vale(campo.condicao)) continue;
            // These must be caught before texto, which returns a single text and yields nothing
            // for them.
            if (campo.campo == CampoJanela::ListaSifBranco || campo.campo == CampoJanela::ListaSifVirgula) {
                imprimeListaSif(campo);
                continue;
            }
            const TextoRodape texto = this->texto(campo.campo);
            // A suppressed field and an empty one differ here: nenhum() skips the placement, while
            // an empty edit or query text still goes to impF.
            if (texto.imprime) impF(campo.linha, campo.coluna, texto.texto, campo.fonte);
        }
    }

  private:
    bool vale(CondicaoJanela condicao) const {
        switch (condicao) {
            case CondicaoJanela::Sempre:
                return true;
            case CondicaoJanela::ComDados:
                return dados_;
            case CondicaoJanela::SemDados:
                return !dados_;
            case CondicaoJanela::MetodoC:
                return metodoC_;
            case CondicaoJanela::OutroMetodo:
                return !metodoC_;
        }
        // Only a value outside the enumerators gets here, and its field is left out.
        return false;
    }

    void impF(int linha, int coluna, const QString& texto, int fonte) {
        // The offset is read at each placement, which is how imprimeListaSif moves its numbers
        // without changing the table's column.
        janela_.RDprint1.ImpF(linha, janela_.DeslocamentoColuna + coluna, texto, fonte);
    }

    QString campo(const char* nome) const {
        return janela_.Q_Relatorio.FieldByName(QLatin1String(nome)).AsString();
    }
    QString empresa(const char* nome) const {
        return janela_.Q_Empresa.FieldByName(QLatin1String(nome)).AsString();
    }
    // The query column is read even when the edit's text is the one used, so nome must be a column
    // of Q_Relatorio in both cases.
    QString desdobra(const hostwin::TEdit& edit, const char* nome) const {
        return TextoDesdobramento(janela_, edit, campo(nome));
    }
    // The S.I.F. text stands in only when the establishment is empty, tested without trimming.
    // With antesDoSif "ABC" and SIF "12" it gives "ABC - S.I.F 12"; with an empty antesDoSif the
    // text begins with the blank and dash.
    QString origemOuSif(const QString& antesDoSif) const {
        const QString estabelecimento = campo("ESTABELECIMENTO_ORIGEM");
        return estabelecimento.isEmpty() ? antesDoSif + QStringLiteral(" - S.I.F ") + campo("SIF")
                                         : estabelecimento;
    }
    // The k-th piece (0 or 1) of the report row's certificate observation: 82 characters trimmed
    // and without line breaks; the second only when what follows the first is not blank.
    TextoRodape observacaoCertificado(int k) const {
        const QString observacao = campo("OBSERVACAO_CERTIFICADO");
        if (TrimControle(observacao).isEmpty()) return TextoRodape::nenhum();
        // A text of 60 characters has nothing from position 82 on, so the second piece is
        // suppressed. One of 100 gives positions 0 to 81 and then 82 to 99; anything from position
        // 164 on belongs to neither piece.
        if (k == 1 && TrimControle(observacao.mid(kLarguraObservacao)).isEmpty())
            return TextoRodape::nenhum();
        // The cut is made on the raw text and only then trimmed, so blanks at the start of the
        // observation count towards the 82 and the two pieces neither overlap nor lose text
        // between them.
        return {RemoveQuebraLinha(janela_,
                                  TrimControle(observacao.mid(k * kLarguraObservacao, kLarguraObservacao)))};
    }
    double data() const {
        // The order decides: Hoje ignores the issue date altogether, and otherwise a date in the
        // edit, meaning a serial above 0, wins over the report's.
        if (rodape_.data == DataJanela::Hoje) return toDateSerial(Clock::now());
        if (janela_.edit_data_emissao.Date > 0) return janela_.edit_data_emissao.Date;
        return DataDoRelatorio(janela_);
    }

    TextoRodape texto(CampoJanela campo) const;
    void imprimeListaSif(const CampoRodapeJanela& campo);

    TF_CertificadoInspecao& janela_;
    const RodapeJanela& rodape_;
    SifDaImpressao& sif_;
    const bool metodoC_;
    const bool dados_;
};

TextoRodape ImpressoraRodapeJanela::texto(CampoJanela item) const {
    const auto& j = janela_;
    switch (item) {
        case CampoJanela::Totais:
            return {QStringLiteral("Totais")};
        case CampoJanela::PesoRodape:
            return {AlinhaDireita(FormataPeso(j.TotalPeso), 15)};
        case CampoJanela::QuantidadeRodape:
            return {AlinhaDireita(FormataQuantidade(j.TotalQuantidade), rodape_.larguraQuantidade)};
        case CampoJanela::Notas:
            return {TextoSeNaoVazio(j.edit_notas, campo("NOTAS"))};
        case CampoJanela::Serie:
            return {j.edSerie.text()};
        case CampoJanela::Temperatura:
            return {j.edGrau1.text() + u' ' + j.edGrau2.text()};
        case CampoJanela::ObservacaoGeral:
            return {j.edObsGeral.text()};
        case CampoJanela::PontoEmbarque:
            return {desdobra(j.edtPontoEmbarque, "PONTO_EMBARQUE")};
        case CampoJanela::PontoEmbarqueConsulta:
            return {campo("PONTO_EMBARQUE")};
        case CampoJanela::Remetente:
            return {desdobra(j.edtRemetente, "REMETENTE")};
        case CampoJanela::RemetenteComEdicao:
            // The tick is tested first, so edtRemetente is used even when it is empty; only
            // without the tick does an empty edit fall back to the query.
            if (j.CheckBox2.Checked) return {j.edtRemetente.text()};
            return {TextoSeNaoVazio(j.edit_remetente, campo("REMETENTE"))};
        case CampoJanela::RemetenteConsulta:
            return {campo("REMETENTE")};
        case CampoJanela::CidadeEmpresa:
            return {empresa("CIDADE")};
        case CampoJanela::NomeEmpresa:
            return {empresa("NOME_EMPRESA")};
        case CampoJanela::Marca:
            return {desdobra(j.edtMarca, "MARCA")};
        case CampoJanela::MarcaPendralo:
            return {j.CheckBox2.Checked ? j.edtMarca.text() : QStringLiteral("PENDRALO")};
        case CampoJanela::MarcaFixaPendralo:
            return {QStringLiteral("PENDRALO")};
        case CampoJanela::Consignatario:
            // Under "METODO_C" VerificaDiversos refreshes PrimeiroConsignatario and it also sets
            // Diversos, so it has to run before the block for this text to reflect the current
            // orders.
            return {TextoDiversos(j, j.edit_consignatario, j.PrimeiroConsignatario)};
        case CampoJanela::EstabelecimentoOrigem:
            return {desdobra(j.edtEstabelecimentoOrigem, "ESTABELECIMENTO_ORIGEM")};
        case CampoJanela::OrigemPadrao:
            // Three outcomes: the edit when ticked, the establishment or brand with S.I.F. under
            // "METODO_C", and no placement under another method.
            if (j.CheckBox2.Checked) return {j.edtEstabelecimentoOrigem.text()};
            if (metodoC_) return {origemOuSif(campo("MARCA"))};
            return TextoRodape::nenhum();
        case CampoJanela::OrigemPendralo:
            return {origemOuSif(QStringLiteral("PENDRALO"))};
        case CampoJanela::OrigemBrunzo:
            return {origemOuSif(QString())};
        case CampoJanela::Embarcador:
            return {desdobra(j.edtEmbarcador, "EMBARCADOR")};
        case CampoJanela::EmbarcadorConsulta:
            return {campo("EMBARCADOR")};
        case CampoJanela::SifRelatorio:
            return {QStringLiteral("S.I.F. ") + campo("SIF")};
        case CampoJanela::RotuloSif:
            return {QStringLiteral("S.I.F.")};
        case CampoJanela::ListaSifBranco:
        case CampoJanela::ListaSifVirgula:
            return TextoRodape::nenhum();  // placed by imprimeListaSif
        case CampoJanela::MeioTransporte:
            return {campo("MEIO_TRANSPORTE")};
        case CampoJanela::MeioTransporteRodoviario:
            return {QStringLiteral("Rodoviário - ") + campo("MEIO_TRANSPORTE")};
        case CampoJanela::Destino:
            return {TextoDiversos(j, j.edit_destino, campo("DESTINO"))};
        case CampoJanela::ObservacaoCertificado1:
            return observacaoCertificado(0);
        case CampoJanela::ObservacaoCertificado2:
            return observacaoCertificado(1);
        case CampoJanela::HoraLacre:
            // The time is the fraction of a day, so 0.75 prints as 18:00 in the global long time
            // format, and 0 counts as not filled in.
            if (j.AdrockDateTimeEdit3.Time == 0.0) return TextoRodape::nenhum();
            return {FormatDateTime(TFormatSettings::global().LongTimeFormat,
                                   fromDateSerial(j.AdrockDateTimeEdit3.Time))};
        case CampoJanela::HoraLacreConsulta:
            return {campo("HORA_LACRE")};
        case CampoJanela::NumeroLacre:
            return {campo("NUMERO_LACRE")};
        case CampoJanela::NumeroLacreSif:
            return {campo("NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + campo("SIF")};
        case CampoJanela::Vias: {
            const double vias = static_cast<double>(ValorNumericoControle(j.edVias));
            // With SeInformado a count of zero or less leaves the place blank; with Sempre it is
            // formatted and printed too.
            if (rodape_.vias == Exibicao::SeInformado && vias <= 0) return TextoRodape::nenhum();
            return {FormataVias(vias)};
        }
        case CampoJanela::Cidade: {
            const QString cidade =
                rodape_.cidade == CidadeJanela::Empresa ? empresa("CIDADE") : campo("CIDADE");
            // Width 0 also skips AlinhaDireita's trimming, so the city keeps its own blanks.
            return {rodape_.larguraCidade > 0 ? AlinhaDireita(cidade, rodape_.larguraCidade) : cidade};
        }
        case CampoJanela::Dia:
            return {TextoDia(data())};
        case CampoJanela::Mes:
            return {TextoMes(data())};
        case CampoJanela::Ano:
            return {TextoAno(data(), rodape_.ano)};
    }
    return TextoRodape::nenhum();
}

// Places the numbers side by side on one line, without wrapping. With an offset of 2 and a column
// of 10 they start at columns 12, 17 and 22. An empty list places nothing.
void ImpressoraRodapeJanela::imprimeListaSif(const CampoRodapeJanela& campo) {
    const QStringList& numeros = sif_.numeros();
    const QString prefixo =
        campo.campo == CampoJanela::ListaSifVirgula ? QStringLiteral(",") : QStringLiteral(" ");
    // Must stand before the loop, so that fields after the list start again from the block's own
    // offset.
    const DeslocamentoGuardado guardado(janela_.DeslocamentoColuna);
    for (const QString& numero : numeros) {
        impF(campo.linha, campo.coluna, prefixo + numero, campo.fonte);
        janela_.DeslocamentoColuna += kPassoListaSif;
    }
}

}  // namespace

void ImprimeRodapeJanela(hostwin::TF_CertificadoInspecao& janela, const RodapeJanela& rodape,
                         SifDaImpressao& sif) {
    ImpressoraRodapeJanela(janela, rodape, sif).imprime();
}

}  // namespace zeldu::printing
