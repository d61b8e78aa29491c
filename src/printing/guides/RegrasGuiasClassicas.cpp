// What each classic guide prints differently from the shared lower-block catalogue. Texts of the
// report query come from its current row when the block is printed.
#include "printing/guides/RegrasGuiasClassicas.h"

#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/Settings.h"
#include "platform/db/TField.h"
#include "printing/common/BlocosLayout.h"
#include "printing/common/Formatos.h"
#include "printing/common/Rotinas.h"
#include "printing/guides/GuiasClassicas.h"

namespace zeldu::printing {

namespace {

using I = ItemRodape;
using Texto = std::optional<TextoRodape>;

// ---- texts several classic forms share

// The seal number with the registration number of the row.
TextoRodape lacreComSif(const CatalogoRodape& c) {
    return {c.campo("NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + c.campo("SIF")};
}

TextoRodape temperaturaComRotulo(const CatalogoRodape& c) {
    const auto& j = c.janela();
    return {QStringLiteral("Temp.: ") + j.edGrau1.text() + u' ' + j.edGrau2.text()};
}

// The establishment of origin, else "S.I.F " and the row's registration number; the transfer-split
// edit first where the form takes it.
TextoRodape origemOuSif(const CatalogoRodape& c) {
    if (c.regras().desdobramento && c.janela().CheckBox2.Checked)
        return {c.janela().edtEstabelecimentoOrigem.text()};
    const QString estabelecimento = c.campo("ESTABELECIMENTO_ORIGEM");
    return {estabelecimento.isEmpty() ? QStringLiteral("S.I.F ") + c.campo("SIF") : estabelecimento};
}

// The transfer-split edit when CheckBox2 is ticked and (where the form asks) the edit holds text.
QString desdobrado(const CatalogoRodape& c, const hostwin::TEdit& edit, const QString& valor,
                   bool soComTexto) {
    const bool usa = c.janela().CheckBox2.Checked && (!soComTexto || !edit.text().isEmpty());
    return usa ? edit.text() : valor;
}

QString comSifEmpresa(const CatalogoRodape& c, const QString& texto) {
    return c.campo("SIF_EMPRESA") + QStringLiteral(" - ") + texto;
}

// A form whose fixed "S.I.F.: " prints without its registration number is not one the inspection
// accepts: the operator hears of the missing setting before the guide leaves the plant.
void avisaSeSemRegistro(const QString& guia, const QString& registro, const QString& configuracao) {
    if (!registro.trimmed().isEmpty()) return;
    avisaOperador(QStringLiteral("A guia de trânsito %1 imprime \"S.I.F.: \" sem o número de registro: a "
                                 "configuração %2 não tem valor.")
                      .arg(guia, configuracao));
}

// The issue date of the guides that ask the server for the company's billing date.
double hoje() { return toDateSerial(Clock::now()); }

// ---- Mirrasco: the consignee decided at the start and DESTINO as the replacement query gives
// them ("DIVERSOS" included), the official stamp at the mark and the row's city.
class RegrasMirrasco : public RegrasProprias {
  public:
    Texto texto(const CatalogoRodape& c, ItemRodape item, const PaginaLayout&) const override {
        switch (item) {
            case I::Marca:
                return TextoRodape{QStringLiteral("CARIMBO OFICIAL")};
            case I::Consignatario:
                return TextoRodape{c.cabecalho().consignatario};
            case I::Destino:
                return TextoRodape{c.campo("DESTINO")};
            case I::EstabelecimentoOrigem:
                return origemOuSif(c);
            case I::NumeroLacre:
                return lacreComSif(c);
            case I::Cidade:
                return TextoRodape{c.campo("CIDADE")};
            default:
                return std::nullopt;
        }
    }
};

// ---- MirrascoNorte: sender and shipper of the row, the origin only when there is one.
class RegrasMirrascoNorte : public RegrasProprias {
  public:
    Texto texto(const CatalogoRodape& c, ItemRodape item, const PaginaLayout&) const override {
        switch (item) {
            case I::Remetente:
                return TextoRodape{c.campo("REMETENTE")};
            case I::Embarcador:
                return TextoRodape{c.campo("EMBARCADOR")};
            case I::EstabelecimentoOrigem: {
                const QString estabelecimento = c.campo("ESTABELECIMENTO_ORIGEM");
                return estabelecimento.isEmpty() ? TextoRodape::nenhum() : TextoRodape{estabelecimento};
            }
            case I::NumeroLacre:
                return lacreComSif(c);
            default:
                return std::nullopt;
        }
    }
};

// ---- Tolvane: as Mirrasco; the block that closes an invoice's page has a wider quantity, the
// bare seal number and a two-digit year.
class RegrasTolvane : public RegrasProprias {
  public:
    Texto texto(const CatalogoRodape& c, ItemRodape item, const PaginaLayout& pagina) const override {
        const bool quebraDeNota = c.momento() == MomentoRodape::QuebraDeNota;
        switch (item) {
            case I::Marca:
                return TextoRodape{QStringLiteral("CARIMBO OFICIAL")};
            case I::Consignatario:
                return TextoRodape{c.cabecalho().consignatario};
            case I::Destino:
                return TextoRodape{c.campo("DESTINO")};
            case I::EstabelecimentoOrigem:
                return origemOuSif(c);
            case I::NumeroLacre:
                return quebraDeNota ? TextoRodape{c.campo("NUMERO_LACRE")} : lacreComSif(c);
            case I::QuantidadePagina:
                if (!quebraDeNota) return std::nullopt;
                return TextoRodape{AlinhaDireita(FormataQuantidade(pagina.quantidadePagina), 10)};
            case I::Ano:
                if (!quebraDeNota) return std::nullopt;
                return TextoRodape{TextoAno(toDateSerial(Clock::now()), FormaAno::DoisDigitos)};
            default:
                return std::nullopt;
        }
    }
};

// ---- Vostrel: the firm's name and its configured registration number, the city cut to 20, the
// seal only when there is one; dated by the company's billing date when no issue date is typed.
class RegrasVostrel : public RegrasProprias {
  public:
    void ajustaCabecalho(const CatalogoRodape& c, CabecalhoImpressao& cabecalho) const override {
        avisaSeSemRegistro(QStringLiteral("Vostrel"), RegistroSifVostrel(), kConfiguracaoSifVostrel);
        if (c.janela().edit_data_emissao.Date > 0) return;
        const std::optional<QDateTime> faturamento = DataFaturamentoGuia(c.janela());
        cabecalho.dataEmissao = faturamento && faturamento->isValid() ? toDateSerial(*faturamento) : hoje();
    }
    Texto texto(const CatalogoRodape& c, ItemRodape item, const PaginaLayout&) const override {
        switch (item) {
            case I::Marca:
                return TextoRodape{QStringLiteral("VOSTREL")};
            case I::EstabelecimentoOrigem:
                return TextoRodape{QStringLiteral("S.I.F.: ") + RegistroSifVostrel()};
            case I::NumeroLacre:
                return c.campo("NUMERO_LACRE").isEmpty() ? TextoRodape::nenhum() : lacreComSif(c);
            case I::Cidade:
                return TextoRodape{c.campo("CIDADE").left(20)};
            default:
                return std::nullopt;
        }
    }
};

// ---- Lasmera: the transfer-split edits only when they hold text, the firm's mark with its
// configured registration number, copies as typed; dated by the first row when the server gives a
// billing date, else today.
class RegrasLasmera : public RegrasProprias {
  public:
    void ajustaCabecalho(const CatalogoRodape& c, CabecalhoImpressao& cabecalho) const override {
        const auto& j = c.janela();
        if (!(j.CheckBox2.Checked && !j.edtMarca.text().isEmpty()))
            avisaSeSemRegistro(QStringLiteral("Lasmera"), RegistroSifLasmera(), kConfiguracaoSifLasmera);
        if (!DataFaturamentoGuia(c.janela())) {
            cabecalho.dataEmissao = hoje();
            return;
        }
        cabecalho.dataEmissao = DataDoRelatorio(c.janela());
    }
    Texto texto(const CatalogoRodape& c, ItemRodape item, const PaginaLayout&) const override {
        const auto& j = c.janela();
        switch (item) {
            case I::Temperatura:
                return temperaturaComRotulo(c);
            case I::PontoEmbarque:
                return TextoRodape{
                    desdobrado(c, j.edtPontoEmbarque, c.campo("PONTO_EMBARQUE"), true).left(21)};
            case I::Remetente:
                return TextoRodape{desdobrado(c, j.edtRemetente, c.campo("REMETENTE"), true)};
            case I::Marca:
                return TextoRodape{desdobrado(
                    c, j.edtMarca, QStringLiteral("LASMERA - S.I.F.: ") + RegistroSifLasmera(), true)};
            case I::EstabelecimentoOrigem:
                return TextoRodape{
                    desdobrado(c, j.edtEstabelecimentoOrigem, c.campo("ESTABELECIMENTO_ORIGEM"), true)};
            case I::Embarcador:
                return TextoRodape{desdobrado(c, j.edtEmbarcador, c.campo("EMBARCADOR"), true)};
            case I::NumeroLacre:
                return lacreComSif(c);
            case I::Vias:
                return TextoRodape{j.edVias.text()};
            default:
                return std::nullopt;
        }
    }
};

// ---- Doravin: the company's registration number before sender and shipper, its trade name as
// the mark.
class RegrasDoravin : public RegrasProprias {
  public:
    Texto texto(const CatalogoRodape& c, ItemRodape item, const PaginaLayout&) const override {
        const auto& j = c.janela();
        switch (item) {
            case I::Temperatura:
                return temperaturaComRotulo(c);
            case I::PontoEmbarque:
                return TextoRodape{
                    desdobrado(c, j.edtPontoEmbarque, c.campo("PONTO_EMBARQUE"), false).left(21)};
            case I::Remetente:
                return TextoRodape{
                    desdobrado(c, j.edtRemetente, comSifEmpresa(c, c.cabecalho().remetente), false)};
            case I::Marca:
                return TextoRodape{desdobrado(
                    c, j.edtMarca,
                    c.campo("NOME_FANTASIA") + QStringLiteral(" - S.I.F.: ") + c.campo("SIF_EMPRESA"),
                    false)};
            case I::EstabelecimentoOrigem:
                return TextoRodape{
                    desdobrado(c, j.edtEstabelecimentoOrigem, c.campo("ESTABELECIMENTO_ORIGEM"), false)};
            case I::Embarcador:
                return TextoRodape{
                    desdobrado(c, j.edtEmbarcador, comSifEmpresa(c, c.cabecalho().embarcador), false)};
            case I::NumeroLacre:
                return lacreComSif(c);
            default:
                return std::nullopt;
        }
    }
};

// ---- DoravinKelvo: as Doravin at sender and shipper.
class RegrasDoravinKelvo : public RegrasProprias {
  public:
    Texto texto(const CatalogoRodape& c, ItemRodape item, const PaginaLayout&) const override {
        const auto& j = c.janela();
        switch (item) {
            case I::Temperatura:
                return temperaturaComRotulo(c);
            case I::Remetente:
                return TextoRodape{
                    desdobrado(c, j.edtRemetente, comSifEmpresa(c, c.cabecalho().remetente), false)};
            case I::Embarcador:
                return TextoRodape{
                    desdobrado(c, j.edtEmbarcador, comSifEmpresa(c, c.cabecalho().embarcador), false)};
            case I::NumeroLacre:
                return lacreComSif(c);
            default:
                return std::nullopt;
        }
    }
};

const RegrasMirrasco kMirrasco;
const RegrasMirrascoNorte kMirrascoNorte;
const RegrasTolvane kTolvane;
const RegrasVostrel kVostrel;
const RegrasLasmera kLasmera;
const RegrasDoravin kDoravin;
const RegrasDoravinKelvo kDoravinKelvo;

}  // namespace

const RegrasProprias& kRegrasGuiaMirrasco = kMirrasco;
const RegrasProprias& kRegrasGuiaMirrascoNorte = kMirrascoNorte;
const RegrasProprias& kRegrasGuiaTolvane = kTolvane;
const RegrasProprias& kRegrasGuiaVostrel = kVostrel;
const RegrasProprias& kRegrasGuiaLasmera = kLasmera;
const RegrasProprias& kRegrasGuiaDoravin = kDoravin;
const RegrasProprias& kRegrasGuiaDoravinKelvo = kDoravinKelvo;

QString RegistroSifVostrel() { return Settings::value(kConfiguracaoSifVostrel, QString()); }
QString RegistroSifLasmera() { return Settings::value(kConfiguracaoSifLasmera, QString()); }

}  // namespace zeldu::printing
