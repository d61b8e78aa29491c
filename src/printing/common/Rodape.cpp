#include "printing/common/Rodape.h"

#include <QDateTime>

#include "common/U_Numerico.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/FormatSettings.h"
#include "platform/db/TField.h"
#include "printing/common/BlocosLayout.h"
#include "printing/common/Formatos.h"
#include "printing/common/Rotinas.h"

namespace zeldu::printing {

namespace {

constexpr int kLarguraCidade = 30;

TextoRodape seInformado(Exibicao exibicao, bool informado, const QString& texto) {
    return exibicao == Exibicao::Sempre || informado ? TextoRodape{texto} : TextoRodape::nenhum();
}

}  // namespace

CatalogoRodape::CatalogoRodape(hostwin::TF_CertificadoInspecao& janela, const RegrasRodape& regras,
                               bool formaComestivel)
    : janela_(janela), regras_(regras), formaComestivel_(formaComestivel) {}

QString CatalogoRodape::campo(const char* nome) const {
    return janela_.Q_Relatorio.FieldByName(QLatin1String(nome)).AsString();
}

void CatalogoRodape::leCabecalho() {
    cabecalho_.consignatario = TextoSeNaoBranco(janela_.edit_consignatario, campo("CONSIGNATARIO"));
    cabecalho_.embarcador = TextoSeNaoBranco(janela_.edit_embarcador, campo("EMBARCADOR"));
    cabecalho_.remetente = TextoSeNaoBranco(janela_.edit_remetente, campo("REMETENTE"));
    if (janela_.edit_data_emissao.Date > 0) {
        cabecalho_.dataEmissao = janela_.edit_data_emissao.Date;
    } else if (regras_.dataEmissao == DataSemEdicao::Hoje) {
        cabecalho_.dataEmissao = toDateSerial(Clock::now());
    } else {
        const QDateTime data = janela_.Q_Relatorio.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
        cabecalho_.dataEmissao = data.isValid() ? toDateSerial(data) : 0.0;
    }
    if (regras_.proprias) regras_.proprias->ajustaCabecalho(*this, cabecalho_);
}

TextoRodape CatalogoRodape::texto(ItemRodape item, const PaginaLayout& pagina) const {
    if (regras_.proprias) {
        if (std::optional<TextoRodape> proprio = regras_.proprias->texto(*this, item, pagina))
            return *proprio;
    }
    return textoDoCatalogo(item, pagina);
}

TextoRodape CatalogoRodape::textoDoCatalogo(ItemRodape item, const PaginaLayout& pagina) const {
    const auto& j = janela_;
    const auto dataDaLinha = [&] {
        return regras_.dataDaLinha == DataDaLinha::Hoje ? toDateSerial(Clock::now()) : cabecalho_.dataEmissao;
    };
    switch (item) {
        case ItemRodape::Notas:
            return {TextoSeNaoVazio(j.edit_notas, campo("NOTAS"))};
        case ItemRodape::Serie:
            return {j.edSerie.text()};
        case ItemRodape::PesoPagina:
            return {AlinhaDireita(FormataPeso(pagina.pesoPagina), regras_.larguraPeso)};
        case ItemRodape::QuantidadePagina:
            return {AlinhaDireita(FormataQuantidade(pagina.quantidadePagina), regras_.larguraQuantidade)};
        case ItemRodape::Temperatura:
            return seInformado(regras_.temperatura, j.edGrau1.text() != QStringLiteral("0"),
                               j.edGrau1.text() + u' ' + j.edGrau2.text());
        case ItemRodape::PontoEmbarque:
            return {TextoDesdobramento(j, j.edtPontoEmbarque, campo("PONTO_EMBARQUE"))};
        case ItemRodape::Remetente:
            return {TextoDesdobramento(j, j.edtRemetente, cabecalho_.remetente)};
        case ItemRodape::Marca:
            return {TextoDesdobramento(j, j.edtMarca, campo("MARCA"))};
        case ItemRodape::Consignatario:
            return {TextoDiversos(j, j.edit_consignatario, cabecalho_.consignatario)};
        case ItemRodape::EstabelecimentoOrigem: {
            if (j.CheckBox2.Checked) return {j.edtEstabelecimentoOrigem.text()};
            const QString estabelecimento = campo("ESTABELECIMENTO_ORIGEM");
            if (!estabelecimento.isEmpty()) return {estabelecimento};
            if (!TrimControle(j.EdtSIF.text()).isEmpty()) return {QStringLiteral("SIF - ") + j.EdtSIF.text()};
            return {QStringLiteral("SIF - ") + campo("SIF")};
        }
        case ItemRodape::Embarcador:
            return {TextoDesdobramento(j, j.edtEmbarcador, cabecalho_.embarcador)};
        case ItemRodape::Veiculo:
            return {QString::fromUtf8(regras_.veiculo.prefixo) + campo(regras_.veiculo.campo)};
        case ItemRodape::Destino:
            return {TextoDiversos(j, j.edit_destino, campo("DESTINO"))};
        case ItemRodape::HoraLacre:
            return seInformado(regras_.horaLacre, j.AdrockDateTimeEdit3.Time != 0.0,
                               FormatDateTime(TFormatSettings::global().LongTimeFormat,
                                              fromDateSerial(j.AdrockDateTimeEdit3.Time)));
        case ItemRodape::NumeroLacre:
            return {campo("NUMERO_LACRE")};
        case ItemRodape::Vias: {
            const double vias = static_cast<double>(ValorNumericoControle(j.edVias));
            return seInformado(regras_.vias, vias > 0, FormataVias(vias));
        }
        case ItemRodape::Cidade:
            return {
                AlinhaDireita(j.Q_Empresa.FieldByName(QStringLiteral("CIDADE")).AsString(), kLarguraCidade)};
        case ItemRodape::Dia:
            return {TextoDia(dataDaLinha())};
        case ItemRodape::Mes:
            return {TextoMes(dataDaLinha())};
        case ItemRodape::Ano:
            return {TextoAno(dataDaLinha(), regras_.ano)};
    }
    return TextoRodape::nenhum();
}

void CatalogoRodape::imprime(TabelaRodape tabela, PaginaLayout& pagina, MomentoRodape momento) {
    momento_ = momento;
    for (const PosicaoRodape& posicao : tabela) {
        const TextoRodape texto = this->texto(posicao.item, pagina);
        if (texto.imprime) pagina.impF(posicao.linha, posicao.coluna, texto.texto, posicao.fonte);
    }
}

}  // namespace zeldu::printing
