#pragma once
// The lower block of a printed form, shared by every layout family:
// - ItemRodape: the catalogue of the texts a lower block can hold;
// - PosicaoRodape / TabelaRodape: where one form places them (one table per form, rows in the
//   order the form's placement table gives them);
// - RegrasRodape: the few ways the layouts differ in what a text is (vehicle column, issue-date
//   fallback, date of the date line, ...), one value per layout, written in its table file;
// - RegrasProprias: the hook for a rule that only one layout has (a fixed shipper for some
//   companies, say), so no layout copies the resolver to change one case;
// - CatalogoRodape: the one resolver from item to text, and the printer of a table.
// A new rule that two layouts share becomes a field of RegrasRodape with the old behaviour as its
// default; a rule of one layout goes into that layout's RegrasProprias.
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/report/textmode/TRDprint.h"
#include "printing/common/PaginaLayout.h"

namespace zeldu::printing {

enum class ItemRodape {
    Notas,                  // edit_notas when not empty, else NOTAS
    Serie,                  // edSerie
    PesoPagina,             // the page's weight total, ",0.000" right-aligned
    QuantidadePagina,       // the page's quantity total, ",0.00" right-aligned
    Temperatura,            // edGrau1, one blank, edGrau2
    PontoEmbarque,          // edtPontoEmbarque with the transfer split, else PONTO_EMBARQUE
    Remetente,              // edtRemetente with the transfer split, else the header sender
    Marca,                  // edtMarca with the transfer split, else MARCA
    Consignatario,          // edit_consignatario, "DIVERSOS" or the header consignee (RegrasRodape::diversos)
    EstabelecimentoOrigem,  // split edit, ESTABELECIMENTO_ORIGEM, "SIF - " + EdtSIF or SIF
    Embarcador,             // edtEmbarcador with the transfer split, else the header shipper
    Veiculo,                // the layout's vehicle text (RegrasRodape::veiculo)
    Destino,                // edit_destino, "DIVERSOS" or DESTINO
    HoraLacre,              // the seal time in the process's long time format
    NumeroLacre,            // NUMERO_LACRE
    Vias,                   // number of copies, "00"
    Cidade,                 // CIDADE of Q_Empresa right-aligned in 30
    Dia,                    // the date line: "DD"
    Mes,                    // the month's name
    Ano,                    // "YYYY" or "YY" (RegrasRodape::ano)
    // A form that prints the operator's override of the consignee (destination) at one place and
    // "DIVERSOS" or the value at another splits the item in two: the override, placed only when
    // it is not empty, and the rest, placed only when the override is empty.
    ConsignatarioDigitado,
    ConsignatarioSemDigitado,
    DestinoDigitado,
    DestinoSemDigitado,
    NomeEmpresa,          // NOME_EMPRESA of Q_Empresa
    EmbarcadorCabecalho,  // the header shipper as read, without the transfer split
    // A form that prints the transfer split's brand at one place and the report's at another:
    MarcaDesdobrada,        // edtMarca, placed only with the transfer split
    MarcaSemDesdobramento,  // MARCA, placed only without it
};

// A row placed with Imp, in the component's default font, instead of ImpF with a font set.
inline constexpr int kFonteImp = 0;

struct PosicaoRodape {
    ItemRodape item;
    int linha;
    int coluna;                         // the page's column base is added, as for the item lines
    int fonte = FonteRD::Comprimido17;  // or kFonteImp
};
using TabelaRodape = std::span<const PosicaoRodape>;

// A form whose table differs from another's in one column only is written as that other table
// with the one change, so a reviewer sees the difference.
template <std::size_t N>
constexpr std::array<PosicaoRodape, N> comColuna(std::array<PosicaoRodape, N> tabela, ItemRodape item,
                                                 int coluna) {
    for (PosicaoRodape& posicao : tabela)
        if (posicao.item == item) posicao.coluna = coluna;
    return tabela;
}

// The table with one more row at its end (a text some forms add to one of their lower blocks).
template <std::size_t N>
constexpr std::array<PosicaoRodape, N + 1> comLinha(const std::array<PosicaoRodape, N>& tabela,
                                                    PosicaoRodape linha) {
    std::array<PosicaoRodape, N + 1> resultado{};
    for (std::size_t i = 0; i < N; ++i) resultado[i] = tabela[i];
    resultado[N] = linha;
    return resultado;
}

// The table where the row of `item` is split: the override (`digitado`) stays at the row's place
// and the other texts (`semDigitado`) go to `colunaSemDigitado` of the same line.
template <std::size_t N>
constexpr std::array<PosicaoRodape, N + 1> comDigitadoSeparado(const std::array<PosicaoRodape, N>& tabela,
                                                               ItemRodape item, ItemRodape digitado,
                                                               ItemRodape semDigitado,
                                                               int colunaSemDigitado) {
    std::array<PosicaoRodape, N + 1> resultado{};
    std::size_t j = 0;
    for (const PosicaoRodape& posicao : tabela) {
        if (posicao.item != item) {
            resultado[j++] = posicao;
            continue;
        }
        resultado[j++] = {digitado, posicao.linha, posicao.coluna, posicao.fonte};
        resultado[j++] = {semDigitado, posicao.linha, colunaSemDigitado, posicao.fonte};
    }
    return resultado;
}

// Whether an entry with nothing to say (temperature "0", seal time 0, copies 0 or less) is placed.
enum class Exibicao { SeInformado, Sempre };
// The issue date when edit_data_emissao holds none: DATA_EMISSAO of the first row, the computer's
// date, the database server's date and time (DataHoraServidor), or the company's billing date
// (DataFaturamento).
enum class DataSemEdicao { DataEmissaoDaConsulta, Hoje, HoraServidor, Faturamento };
// The date of the date line: the issue date; the computer's date when the block is printed; or the
// computer's date unless the company's IMPRIME_DADOS_CERTIFICADO is 1, when it is the issue date.
enum class DataDaLinha { Emissao, Hoje, HojeSalvoImprimeDados };
// At the consignee and the destination: the operator's override first, then "DIVERSOS" when the
// window's Diversos is set, then the value; or "DIVERSOS" first and the override never (the forms
// that put the override into the header consignee once, before the first item).
enum class PrioridadeDiversos { Edicao, Diversos };

// When a lower block is printed: some forms place a text elsewhere, or print another date, at a
// page break than on the last page.
enum class MomentoRodape {
    QuebraNosItens,         // a page break between two item rows
    QuebraNoPreenchimento,  // a page break while the observation and the fill go on
    QuebraNaObservacao,     // a page break inside an observation printed after the fill line
    QuebraDeNota,           // the end of one invoice's certificate, before the next invoice's rows
    UltimaPagina,           // the end of the print
};

// A fixed text followed by a column of the report row ("ROD: " + PLACAS).
struct TextoDeCampo {
    const char* prefixo;
    const char* campo;
};

// The values read once, from the report query's first row, before the first item.
struct CabecalhoImpressao {
    QString consignatario;     // edit_consignatario when not blank, else CONSIGNATARIO
    QString remetente;         // edit_remetente when not blank, else REMETENTE
    QString embarcador;        // edit_embarcador when not blank, else EMBARCADOR
    double dataEmissao = 0.0;  // edit_data_emissao when set, else RegrasRodape::dataEmissao
};

// A text to place, or nothing at all at that place (not even blanks).
struct TextoRodape {
    QString texto;
    bool imprime = true;
    static TextoRodape nenhum() { return {QString(), false}; }
    bool operator==(const TextoRodape&) const = default;
};

class CatalogoRodape;

// What one layout alone does otherwise. Derive, override what differs, and point the layout's
// RegrasRodape::proprias at one constant instance.
class RegrasProprias {
  public:
    virtual ~RegrasProprias() = default;
    // Runs after the header has been read from the report query's first row, still current.
    virtual void ajustaCabecalho(const CatalogoRodape& catalogo, CabecalhoImpressao& cabecalho) const {}
    // The layout's own text for the item, or nullopt for the catalogue's. An engaged optional
    // holding an unplaced TextoRodape places nothing.
    virtual std::optional<TextoRodape> texto(const CatalogoRodape& catalogo, ItemRodape item,
                                             const PaginaLayout& pagina) const {
        return std::nullopt;
    }
};

struct RegrasRodape {
    // The header's consignee, sender and shipper: the edits when not blank, else the first row's
    // values; or the first row's values alone.
    bool cabecalhoComEdicao = true;
    // The Mirrasco firm's sender and shipper when the first row's REMETENTE is "TRAVOLEN"
    // (RemetenteEmbarcadorMirrasco); they win over the edits.
    bool remetenteMirrasco = false;
    // The header's sender and shipper are read from REMETENTE and EMBARCADOR. Off for forms whose
    // report query need not carry the column (their own rule sets that text, or none prints).
    bool remetenteDaConsulta = true;
    bool embarcadorDaConsulta = true;
    // edit_notas replaces NOTAS when not empty.
    bool notasComEdicao = true;
    // With CheckBox2 ticked, the transfer-split edits replace loading point, sender, brand,
    // establishment of origin and shipper.
    bool desdobramento = true;
    PrioridadeDiversos diversos = PrioridadeDiversos::Edicao;
    TextoDeCampo veiculo{"ROD: ", "PLACAS"};
    DataSemEdicao dataEmissao = DataSemEdicao::DataEmissaoDaConsulta;
    DataDaLinha dataDaLinha = DataDaLinha::Emissao;
    FormaAno ano = FormaAno::QuatroDigitos;
    Exibicao temperatura = Exibicao::SeInformado;
    Exibicao horaLacre = Exibicao::SeInformado;
    Exibicao vias = Exibicao::SeInformado;
    int larguraPeso = 15;
    int larguraQuantidade = 10;
    const RegrasProprias* proprias = nullptr;
};

class CatalogoRodape {
  public:
    // formaComestivel: the form the edible-products check chose, for the layouts that have two.
    CatalogoRodape(hostwin::TF_CertificadoInspecao& janela, const RegrasRodape& regras,
                   bool formaComestivel = true);

    // Reads the header from the report query's current row (the first one).
    void leCabecalho();
    // The item's text: the layout's own rule when it has one, else the catalogue's. Texts of the
    // report query come from its current row.
    TextoRodape texto(ItemRodape item, const PaginaLayout& pagina) const;
    TextoRodape textoDoCatalogo(ItemRodape item, const PaginaLayout& pagina) const;
    // Places every row of the table, in order, on the page's report; the layout's own rules see
    // the moment through momento().
    void imprime(TabelaRodape tabela, PaginaLayout& pagina, MomentoRodape momento);
    // The lower block that closes one invoice's form, printed when the report query has reached
    // the next invoice's first row: the block reads the row before it, the closed invoice's last,
    // so its shipment data are that invoice's own, and the query is put back. The invoice numbers
    // are the closed invoice's number as the layout formats it.
    void imprimeQuebraDeNota(TabelaRodape tabela, PaginaLayout& pagina, const QString& notaEncerrada);
    // The day, month or year of the date line under a rule (the layout's own rules may print
    // another date at some moments).
    TextoRodape textoDaData(ItemRodape item, DataDaLinha regra) const;

    hostwin::TF_CertificadoInspecao& janela() const { return janela_; }
    const RegrasRodape& regras() const { return regras_; }
    const CabecalhoImpressao& cabecalho() const { return cabecalho_; }
    bool formaComestivel() const { return formaComestivel_; }
    MomentoRodape momento() const { return momento_; }
    // A column of the report query's current row, as text.
    QString campo(const char* nome) const;

  private:
    hostwin::TF_CertificadoInspecao& janela_;
    const RegrasRodape& regras_;
    bool formaComestivel_;
    MomentoRodape momento_ = MomentoRodape::UltimaPagina;
    QString notaEncerrada_;
    CabecalhoImpressao cabecalho_;
};

}  // namespace zeldu::printing
