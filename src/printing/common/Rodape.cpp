/*
 * Turns a table of positions into the printed lower block of a form, resolving each row's item to
 * a text and placing it at the row's line and column. leCabecalho must run first, while the query
 * is on its first row, because the consignee, sender, shipper and issue date are kept from there;
 * other report columns come from whatever row is current at printing time. texto asks the layout's
 * own rules before the catalogue. Page totals come from the PaginaLayout, so a block has to be
 * printed before novaPagina resets them.
 */
#include "printing/common/Rodape.h"

#include <QDateTime>

#include "common/U_Numerico.h"
#include "common/U_ZELDU.h"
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

// Gives an unplaced text when the rule is SeInformado and the value is not informed. The caller
// builds texto beforehand in either case.
TextoRodape seInformado(Exibicao exibicao, bool informado, const QString& texto) {
    return exibicao == Exibicao::Sempre || informado ? TextoRodape{texto} : TextoRodape::nenhum();
}

}  // namespace

// janela and regras are kept as references, so both must outlive the catalogue; a temporary
// RegrasRodape must not be passed.
CatalogoRodape::CatalogoRodape(hostwin::TF_CertificadoInspecao& janela, const RegrasRodape& regras,
                               bool formaComestivel)
    : janela_(janela), regras_(regras), formaComestivel_(formaComestivel) {}

QString CatalogoRodape::campo(const char* nome) const {
    return janela_.Q_Relatorio.FieldByName(QLatin1String(nome)).AsString();
}

void CatalogoRodape::leCabecalho() {
    const bool edicao = regras_.cabecalhoComEdicao;
    const auto valor = [&](const hostwin::TEdit& edit, const char* nome) {
        // The column is read in both cases, even when the edit supplies the text, so the report
        // query is expected to carry it.
        return edicao ? TextoSeNaoBranco(edit, campo(nome)) : campo(nome);
    };
    cabecalho_.consignatario = valor(janela_.edit_consignatario, "CONSIGNATARIO");
    // When the rule yields a pair, it sets sender and shipper together and the branch that reads
    // the edits and columns is skipped.
    const std::optional<RemetenteEmbarcador> mirrasco =
        regras_.remetenteMirrasco ? RemetenteEmbarcadorMirrasco(janela_) : std::nullopt;
    if (mirrasco) {
        cabecalho_.remetente = mirrasco->remetente;
        cabecalho_.embarcador = mirrasco->embarcador;
    } else {
        // With the flag off, campo is not called at all, so the query need not have the column,
        // and the header text stays empty unless the layout's own rules fill it.
        if (regras_.embarcadorDaConsulta)
            cabecalho_.embarcador = valor(janela_.edit_embarcador, "EMBARCADOR");
        if (regras_.remetenteDaConsulta) cabecalho_.remetente = valor(janela_.edit_remetente, "REMETENTE");
    }
    // A date in the edit wins over every fallback; regras_.dataEmissao is consulted only when the
    // edit holds none.
    if (janela_.edit_data_emissao.Date > 0) {
        cabecalho_.dataEmissao = janela_.edit_data_emissao.Date;
    } else if (regras_.dataEmissao == DataSemEdicao::Hoje) {
        cabecalho_.dataEmissao = toDateSerial(Clock::now());
    } else if (regras_.dataEmissao == DataSemEdicao::HoraServidor) {
        cabecalho_.dataEmissao = DataHoraServidor();
    } else if (regras_.dataEmissao == DataSemEdicao::Faturamento) {
        cabecalho_.dataEmissao = DataFaturamento(janela_);
    } else {
        cabecalho_.dataEmissao = DataDoRelatorio(janela_);
    }
    // Runs last, so the layout can see and replace any header value settled above, including the
    // issue date.
    if (regras_.proprias) regras_.proprias->ajustaCabecalho(*this, cabecalho_);
}

TextoRodape CatalogoRodape::texto(ItemRodape item, const PaginaLayout& pagina) const {
    if (regras_.proprias) {
        // Only nullopt falls through to the catalogue. An engaged result with imprime false is
        // returned as it is, and the row stays unprinted.
        if (std::optional<TextoRodape> proprio = regras_.proprias->texto(*this, item, pagina))
            return *proprio;
    }
    return textoDoCatalogo(item, pagina);
}

// Takes the rule as a parameter so that a layout's own rules can ask for another date than
// regras_.dataDaLinha. Only Dia, Mes and Ano make sense here, since an item that is neither of the
// first two yields the year.
TextoRodape CatalogoRodape::textoDaData(ItemRodape item, DataDaLinha regra) const {
    const bool hoje = regra == DataDaLinha::Hoje ||
                      (regra == DataDaLinha::HojeSalvoImprimeDados && !ImprimeDadosCertificado(janela_));
    const double data = hoje ? toDateSerial(Clock::now()) : cabecalho_.dataEmissao;
    if (item == ItemRodape::Dia) return {TextoDia(data)};
    if (item == ItemRodape::Mes) return {TextoMes(data)};
    return {TextoAno(data, regras_.ano)};
}

TextoRodape CatalogoRodape::textoDoCatalogo(ItemRodape item, const PaginaLayout& pagina) const {
    const auto& j = janela_;
    // valor is an argument, so its column is read before the call even when the transfer split
    // makes the edit win.
    const auto desdobra = [&](const hostwin::TEdit& edit, const QString& valor) {
        return regras_.desdobramento ? TextoDesdobramento(j, edit, valor) : valor;
    };
    // The override first (where the form takes one there), then "DIVERSOS", then the value.
    const auto diversos = [&](const hostwin::TEdit& edit, const QString& valor) -> QString {
        if (regras_.diversos == PrioridadeDiversos::Edicao) return TextoDiversos(j, edit, valor);
        return j.Diversos ? QStringLiteral("DIVERSOS") : valor;
    };
    // digitado and semDigitado test the same condition in opposite ways, so for one edit exactly
    // one of the two places is printed. The test is isEmpty, so an edit holding only blanks counts
    // as typed.
    const auto digitado = [&](const hostwin::TEdit& edit) {
        return edit.text().isEmpty() ? TextoRodape::nenhum() : TextoRodape{edit.text()};
    };
    const auto semDigitado = [&](const hostwin::TEdit& edit, const QString& valor) {
        return edit.text().isEmpty() ? TextoRodape{TextoDiversos(j, edit, valor)} : TextoRodape::nenhum();
    };
    switch (item) {
        case ItemRodape::Notas:
            // At an invoice break the closed invoice's number is printed and edit_notas is
            // ignored, even when notasComEdicao is set.
            if (momento_ == MomentoRodape::QuebraDeNota) return {notaEncerrada_};
            return {regras_.notasComEdicao ? TextoSeNaoVazio(j.edit_notas, campo("NOTAS")) : campo("NOTAS")};
        case ItemRodape::Serie:
            return {j.edSerie.text()};
        case ItemRodape::PesoPagina:
            return {AlinhaDireita(FormataPeso(pagina.pesoPagina), regras_.larguraPeso)};
        case ItemRodape::QuantidadePagina:
            return {AlinhaDireita(FormataQuantidade(pagina.quantidadePagina), regras_.larguraQuantidade)};
        case ItemRodape::Temperatura:
            // The comparison is on text: "0" alone counts as not informed. With "5" and "C" the
            // result is "5 C".
            return seInformado(regras_.temperatura, j.edGrau1.text() != QStringLiteral("0"),
                               j.edGrau1.text() + u' ' + j.edGrau2.text());
        case ItemRodape::PontoEmbarque:
            return {desdobra(j.edtPontoEmbarque, campo("PONTO_EMBARQUE"))};
        case ItemRodape::Remetente:
            return {desdobra(j.edtRemetente, cabecalho_.remetente)};
        case ItemRodape::Marca:
            return {desdobra(j.edtMarca, campo("MARCA"))};
        case ItemRodape::Consignatario:
            return {diversos(j.edit_consignatario, cabecalho_.consignatario)};
        case ItemRodape::ConsignatarioDigitado:
            return digitado(j.edit_consignatario);
        case ItemRodape::ConsignatarioSemDigitado:
            return semDigitado(j.edit_consignatario, cabecalho_.consignatario);
        case ItemRodape::EstabelecimentoOrigem: {
            // With the split ticked, the edit is final and printed even when empty. Otherwise the
            // order is the report column, then EdtSIF when it is not blank, then the SIF column;
            // the last two get the "SIF - " prefix.
            if (regras_.desdobramento && j.CheckBox2.Checked) return {j.edtEstabelecimentoOrigem.text()};
            const QString estabelecimento = campo("ESTABELECIMENTO_ORIGEM");
            if (!estabelecimento.isEmpty()) return {estabelecimento};
            if (!TrimControle(j.EdtSIF.text()).isEmpty()) return {QStringLiteral("SIF - ") + j.EdtSIF.text()};
            return {QStringLiteral("SIF - ") + campo("SIF")};
        }
        case ItemRodape::Embarcador:
            return {desdobra(j.edtEmbarcador, cabecalho_.embarcador)};
        case ItemRodape::Veiculo:
            // With the default rule and PLACAS holding "ABC1234", this gives "ROD: ABC1234".
            return {QString::fromUtf8(regras_.veiculo.prefixo) + campo(regras_.veiculo.campo)};
        case ItemRodape::Destino:
            return {diversos(j.edit_destino, campo("DESTINO"))};
        case ItemRodape::DestinoDigitado:
            return digitado(j.edit_destino);
        case ItemRodape::DestinoSemDigitado:
            return semDigitado(j.edit_destino, campo("DESTINO"));
        case ItemRodape::HoraLacre:
            return seInformado(regras_.horaLacre, j.AdrockDateTimeEdit3.Time != 0.0,
                               FormatDateTime(TFormatSettings::global().LongTimeFormat,
                                              fromDateSerial(j.AdrockDateTimeEdit3.Time)));
        case ItemRodape::NumeroLacre:
            return {campo("NUMERO_LACRE")};
        case ItemRodape::Vias: {
            // Under SeInformado a count of 0 or less leaves the place empty, while Sempre prints
            // it formatted like any other number.
            const double vias = static_cast<double>(ValorNumericoControle(j.edVias));
            return seInformado(regras_.vias, vias > 0, FormataVias(vias));
        }
        case ItemRodape::Cidade:
            return {
                AlinhaDireita(j.Q_Empresa.FieldByName(QStringLiteral("CIDADE")).AsString(), kLarguraCidade)};
        case ItemRodape::Dia:
        case ItemRodape::Mes:
        case ItemRodape::Ano:
            return textoDaData(item, regras_.dataDaLinha);
        case ItemRodape::NomeEmpresa:
            return {j.Q_Empresa.FieldByName(QStringLiteral("NOME_EMPRESA")).AsString()};
        case ItemRodape::EmbarcadorCabecalho:
            return {cabecalho_.embarcador};
        case ItemRodape::MarcaDesdobrada:
            // This case and the next are complementary: the state of CheckBox2 decides which place
            // gets a brand, and the other is left unplaced. Neither looks at
            // regras_.desdobramento.
            return j.CheckBox2.Checked ? TextoRodape{j.edtMarca.text()} : TextoRodape::nenhum();
        case ItemRodape::MarcaSemDesdobramento:
            return j.CheckBox2.Checked ? TextoRodape::nenhum() : TextoRodape{campo("MARCA")};
    }
    // Every enumerator returns inside the switch, so this serves only a value outside the
    // enumeration. A new item without a case would end here and print nothing.
    return TextoRodape::nenhum();
}

void CatalogoRodape::imprime(TabelaRodape tabela, PaginaLayout& pagina, MomentoRodape momento) {
    // Must be set before the rows are resolved, because the Notas case and the layout's own rules
    // depend on it. It keeps its value after the call, until the next block is printed.
    momento_ = momento;
    for (const PosicaoRodape& posicao : tabela) {
        const TextoRodape texto = this->texto(posicao.item, pagina);
        // Skips the row completely, whereas an empty text with imprime true is still sent to the
        // report.
        if (!texto.imprime) continue;
        if (posicao.fonte == kFonteImp)
            pagina.imp(posicao.linha, posicao.coluna, texto.texto);
        else
            pagina.impF(posicao.linha, posicao.coluna, texto.texto, posicao.fonte);
    }
}

// If rows 1 to 3 belong to the closed invoice and the query stands on row 4, Prior moves it to row
// 3, the block prints from there, and the bookmark returns it to row 4. The caller can then go on
// with the next invoice without skipping or repeating a row. Starting the new page is left to the
// caller.
void CatalogoRodape::imprimeQuebraDeNota(TabelaRodape tabela, PaginaLayout& pagina,
                                         const QString& notaEncerrada) {
    TQuery& relatorio = janela_.Q_Relatorio;
    const TBookmark primeiraDaProxima = relatorio.GetBookmark();
    relatorio.Prior();
    // Stored before imprime because the Notas case returns this member at the QuebraDeNota moment.
    notaEncerrada_ = notaEncerrada;
    imprime(tabela, pagina, MomentoRodape::QuebraDeNota);
    relatorio.GotoBookmark(primeiraDaProxima);
}

}  // namespace zeldu::printing
