// The plain-text report of a file set: the file's own values, then one block per title.
#include "REVivavi/cnab/CnabRelatorio.h"

#include <QStringList>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/BolTitulo.h"
#include "platform/core/DateSerial.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TextoSemControles.h"

namespace revivavi {
namespace {

// One row of the event table: an event and its report text. The text is a pointer to a UTF-16
// literal with static storage, so the table can be constexpr and builds no QString until a row is
// used.
struct TextoOcorrencia {
    TTipoOcorrencia tipo;
    const char16_t* texto;
};

// Searched from the top by event, so row order has no effect on the result, but of two rows for
// one event only the first would be seen. The texts reach the report exactly as spelled here.
constexpr TextoOcorrencia kOcorrencias[] = {
    {toRemessaRegistrar, u"Registrar o título no banco"},
    {toRemessaBaixar, u"Baixar o título no banco"},
    {toRemessaDebitarEmConta, u"Debitar em conta"},
    {toRemessaConcederAbatimento, u"Conceder abatimento"},
    {toRemessaCancelarAbatimento, u"Cancelar abatimento"},
    {toRemessaConcederDesconto, u"Conceder desconto"},
    {toRemessaCancelarDesconto, u"Cancelar desconto"},
    {toRemessaAlterarVencimento, u"Alterar vencimento"},
    {toRemessaProtestar, u"Protestar o título"},
    {toRemessaCancelarInstrucaoProtesto, u"Cancelar instrução de protesto"},
    {toRemessaDispensarJuros, u"Dispensar juros"},
    {toRemessaAlterarNomeEnderecoSacado, u"Alterar nome e endereço do sacado"},
    {toRemessaOutrasOcorrencias, u"Outras ocorrências de remessa"},
    {toRetornoRegistroConfirmado, u"Registro do título foi confirmado"},
    {toRetornoRegistroRecusado, u"Registro do título foi recusado"},
    {toRetornoComandoRecusado, u"Comando recusado"},
    {toRetornoLiquidado, u"O título foi liquidado"},
    {toRetornoBaixado, u"O título foi baixado"},
    {toRetornoRecebimentoInstrucaoBaixar, u"Recebimento de instrução para baixar título"},
    {toRetornoBaixaOuLiquidacaoEstornada, u"Baixa / liquidação estornada"},
    {toRetornoTituloEmSer, u"Título em ser"},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, u"Recebimento de instrução para conceder abatimento"},
    {toRetornoAbatimentoConcedido, u"Abatimento concedido"},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, u"Recebimento de instrução para cancelar abatimento"},
    {toRetornoAbatimentoCancelado, u"Abatimento cancelado"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, u"Recebimento de instrução para conceder desconto"},
    {toRetornoDescontoConcedido, u"Desconto concedido"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, u"Recebimento de instrução para cancelar desconto"},
    {toRetornoDescontoCancelado, u"Desconto cancelado"},
    {toRetornoRecebimentoInstrucaoAlterarDados, u"Recebimento de instrução para alterar dados"},
    {toRetornoDadosAlterados, u"Dados alterados"},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, u"Recebimento de instrução para alterar vencimento"},
    {toRetornoVencimentoAlterado, u"Vencimento alterado"},
    {toRetornoRecebimentoInstrucaoProtestar, u"Recebimento de instrução para protestar título"},
    {toRetornoProtestado, u"Título protestado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, u"Recebimento de instrução para sustar protesto"},
    {toRetornoProtestoSustado, u"Protesto sustado"},
    {toRetornoDebitoEmConta, u"Debitado em conta"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"Recebimento de instrução para alterar nome do sacado"},
    {toRetornoNomeSacadoAlterado, u"Nome do sacado alterado"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
     u"Recebimento instrução para alterar endereço do sacado"},
    {toRetornoEnderecoSacadoAlterado, u"Endereço do sacado alterado"},
    {toRetornoEncaminhadoACartorio, u"Título encaminhado para cartório"},
    {toRetornoRetiradoDeCartorio, u"Título retirado do cartório"},
    {toRetornoRecebimentoInstrucaoDispensarJuros, u"Recebimento de instrucão para dispensar juros"},
    {toRetornoJurosDispensados, u"Juros dispensados"},
    {toRetornoManutencaoTituloVencido, u"Manutenção de título vencido"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
     u"Recebimento de instrução para alterar tipo de cobrança"},
    {toRetornoTipoCobrancaAlterado, u"Tipo de cobrança alterado"},
    {toRetornoDespesasProtesto, u"Despesas com protesto"},
    {toRetornoDespesasSustacaoProtesto, u"Despesas com sustação de protesto"},
    {toRetornoProtestoOuSustacaoEstornado, u"Protesto ou sustação estornado"},
    {toRetornoDebitoTarifas, u"Débito de tarifas"},
    {toRetornoOutrasOcorrencias, u"Outra ocorrência de retorno"},
};

QString textoOcorrencia(TTipoOcorrencia tipo) {
    for (const TextoOcorrencia& linha : kOcorrencias) {
        if (linha.tipo == tipo) return QString::fromUtf16(linha.texto);
    }
    // An event with no row still gets a line, so a new enumerator shows up under this text until a
    // row is added.
    return QStringLiteral("Outra ocorrência não identificada");
}

// The serial is converted in UTC and only its day is kept, so no local time offset takes part in
// choosing the date printed. A time of day in the value is dropped.
QString data(TDateTime valor) { return zeldu::DateToStr(zeldu::fromDateSerial(valor, Qt::UTC).date()); }

// A CPF or CNPJ under the report's mask of 14 digit positions. A return of CNAB 240 carries the number
// zero-filled to 15 places: the mask would keep its first 14 and drop the last digit, so surplus
// leading zeros go first, and a number that still does not fit is printed as it stands rather than cut.
QString numeroInscricao(const QString& numero, const QString& mascara) {
    // Both masks passed in by Pessoa have 14 digit places: 3+3+3+3+2 for the CPF and 2+3+3+4+2 for
    // the CNPJ. A mask with another count would need its own limit here.
    constexpr qsizetype kPosicoes = 14;
    // Only a view is moved forward, so numero stays whole for the fallback below.
    // "012345678000195" has 15 characters, loses one zero and is masked as 14. "112345678000195"
    // has no zero to lose and is returned without a mask. Zeros within the first 14 places are
    // kept, since the loop stops at that size.
    QStringView valor(numero);
    while (valor.size() > kPosicoes && valor.front() == u'0') valor = valor.mid(1);
    return valor.size() > kPosicoes ? numero : AplicarMascara(mascara, valor.toString());
}

// The report's lines of one title. A person reads them on a terminal or in a file: a control character
// of a value read from a return file shows as its escape, so it can neither drive the terminal nor cut
// the line short.
class BlocoTitulo {
  public:
    // Keeps a reference to the caller's list and appends straight to it, so the list must outlive
    // the block.
    explicit BlocoTitulo(QStringList& linhas) : linhas_(linhas) {}

    // The value is escaped here and the label is not, since labels are literals of this code. Code
    // that appends file text to linhas_ without going through this method has to escape it itself,
    // as the instructions in Titulo do.
    void Linha(const char16_t* rotulo, const QString& valor) {
        linhas_ << QString::fromUtf16(rotulo) + zeldu::ControlesVisiveis(valor);
    }
    // Blanks count as absent, because CNAB text fields are padded with them. The trimming serves
    // the test only: a value that passes is printed with its own spaces.
    void TextoSeHouver(const char16_t* rotulo, const QString& valor) {
        if (!valor.trimmed().isEmpty()) Linha(rotulo, valor);
    }
    // Zero is the "no date" value that the optional date readers return for a blank or zero field.
    void DataSeHouver(const char16_t* rotulo, TDateTime valor) {
        if (valor != 0) Linha(rotulo, data(valor));
    }
    // Prints a zero amount too; ValorSeHouver is the variant that leaves it out.
    void Valor(const char16_t* rotulo, Currency valor) { Linha(rotulo, valor.Format()); }
    // Negative amounts are left out along with zero.
    void ValorSeHouver(const char16_t* rotulo, Currency valor) {
        if (valor > Currency()) Valor(rotulo, valor);
    }

    // Name line, address line and the account's bank line of a person.
    void Pessoa(const TBolPessoa& pessoa) {
        // The type picks both the label and the mask. A value outside these three adds no name
        // line, and the address and account lines below are still considered.
        switch (pessoa.TipoInscricao) {
            case tiPessoaFisica:
                Linha(u" Nome / CPF      : ",
                      pessoa.Nome + QStringLiteral(" / ") +
                          numeroInscricao(pessoa.NumeroCPFCGC,
                                          QStringLiteral("!###\\.###\\.###\\.###\\-##;0; ")));
                break;
            case tiPessoaJuridica:
                Linha(u" Nome / CNPJ     : ",
                      pessoa.Nome + QStringLiteral(" / ") +
                          numeroInscricao(pessoa.NumeroCPFCGC,
                                          QStringLiteral("!##\\.###\\.###\\/####\\-##;0; ")));
                break;
            // The format of this number is not known, so it is printed unmasked and at whatever
            // length it has.
            case tiOutro:
                Linha(u" Nome / Inscrição: ", pessoa.Nome + QStringLiteral(" / ") + pessoa.NumeroCPFCGC);
                break;
        }
        const TBolEndereco& e = pessoa.Endereco();
        // The fields are joined only to ask whether any of them has text. The postal code goes in
        // unmasked, so that punctuation from the mask cannot make an empty address look filled.
        const QString juntos =
            e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado.Text() + e.CEP.Text();
        if (!juntos.trimmed().isEmpty()) {
            // The separators are fixed: an address with only the city filled still prints all four
            // dashes, which keeps each part in the same place from title to title.
            Linha(u" Endereço        : ",
                  e.Rua + u' ' + e.Numero + u' ' + e.Complemento + QStringLiteral(" - ") + e.Bairro +
                      QStringLiteral(" - ") + e.Cidade + QStringLiteral(" - ") + e.Estado.Text() +
                      QStringLiteral(" - ") + AplicarMascara(QStringLiteral("#####\\-##;0; "), e.CEP));
        }
        const TBolContaBancaria& conta = pessoa.ContaBancaria();
        // The bank code alone decides this line. An account with a branch and number but no bank
        // code is not printed.
        if (!conta.Banco().Codigo().trimmed().isEmpty()) {
            Linha(u" Banco/Ag./Conta : ", conta.Banco().Codigo() + u'-' + conta.Banco().Digito() +
                                              QStringLiteral(" - ") + conta.Banco().Nome() +
                                              QStringLiteral(" / ") + conta.CodigoAgencia.trimmed() +
                                              QStringLiteral(" / ") + conta.NumeroConta.trimmed() + u'-' +
                                              conta.DigitoConta.trimmed());
        }
    }

    // Appends one whole block, from a blank line to a dashed rule, so consecutive titles need
    // nothing between them. The event and the document amount are printed for every title; most
    // other lines depend on their value being present.
    void Titulo(const TBolTitulo& t) {
        linhas_ << QString();
        Linha(u"Tipo ocorrência  : ", textoOcorrencia(t.TipoOcorrencia));
        TextoSeHouver(u"Motivo rejeição  : ", t.MotivoRejeicaoComando);
        TextoSeHouver(u"Seu número       : ", t.SeuNumero);
        if (!t.NossoNumero.trimmed().isEmpty()) {
            // The check digit is calculated only when the payee's account setting is exactly 1.
            // With any other setting the number is printed as stored, without a call to
            // CalcularDigitoNossoNumero.
            const bool comDigito = t.Cedente().ContaBancaria().ImprimirDigitoBoleto == 1;
            Linha(u"Nosso número     : ",
                  comDigito ? t.NossoNumero + u'-' + t.CalcularDigitoNossoNumero() : t.NossoNumero);
        }
        TextoSeHouver(u"Carteira         : ", t.Carteira);
        TextoSeHouver(u"Número documento : ", t.NumeroDocumento);
        DataSeHouver(u"Data documento   : ", t.DataDocumento);
        DataSeHouver(u"Data vencimento  : ", t.DataVencimento);
        DataSeHouver(u"Data ocorrência  : ", t.DataOcorrencia);
        DataSeHouver(u"Data crédito     : ", t.DataCredito);
        Valor(u"Valor documento  : ", t.ValorDocumento);
        ValorSeHouver(u"Despesa cobrança : ", t.ValorDespesaCobranca);
        DataSeHouver(u"Abatimento até   : ", t.DataAbatimento);
        ValorSeHouver(u"Valor abatimento : ", t.ValorAbatimento);
        // The date decides how the amount is labelled: with one, the limit date and a per-day
        // discount are printed; without one, a single flat discount. When the amount is not above
        // zero the date is not printed either.
        if (t.ValorDesconto > Currency()) {
            if (t.DataDesconto != 0) {
                DataSeHouver(u"Desconto até     : ", t.DataDesconto);
                Valor(u"Vr. desconto/dia : ", t.ValorDesconto);
            } else {
                Valor(u"Valor desconto   : ", t.ValorDesconto);
            }
        }
        // Same rule as the discount: a date turns the amount into interest per day from that day
        // on, and its absence into a flat charge.
        if (t.ValorMoraJuros > Currency()) {
            if (t.DataMoraJuros != 0) {
                DataSeHouver(u"Juros a partir de: ", t.DataMoraJuros);
                Valor(u"Valor juros/dia  : ", t.ValorMoraJuros);
            } else {
                Valor(u"Valor mora/juros : ", t.ValorMoraJuros);
            }
        }
        ValorSeHouver(u"Outros acréscimos: ", t.ValorOutrosCreditos);
        ValorSeHouver(u"Valor IOF        : ", t.ValorIOF);
        // The net credit is worked out here, not read from the title, and only once a credit date
        // exists. A document of 100.00 with a 2.50 fee, a 5.00 discount and 1.00 interest gives
        // 93.50. It is printed even at zero or below. ValorOutrasDespesas enters the sum without a
        // line of its own, while ValorIOF has a line but stays out of the sum.
        if (t.DataCredito != 0) {
            Valor(u"Valor do crédito : ", t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento -
                                              t.ValorDesconto + t.ValorMoraJuros + t.ValorOutrosCreditos -
                                              t.ValorOutrasDespesas);
        }
        DataSeHouver(u"Protestar em     : ", t.DataProtesto);
        DataSeHouver(u"Baixar em        : ", t.DataBaixa);

        linhas_ << QStringLiteral("CEDENTE");
        Pessoa(t.Cedente());
        // Code and digit are tested together, so either one alone is enough to print the line.
        const QString codigoCedente = t.Cedente().CodigoCedente + t.Cedente().DigitoCodigoCedente;
        if (!codigoCedente.trimmed().isEmpty()) {
            Linha(u" Código cedente  : ",
                  t.Cedente().CodigoCedente.trimmed() + u'-' + t.Cedente().DigitoCodigoCedente.trimmed());
        }
        linhas_ << QStringLiteral("SACADO");
        Pessoa(t.Sacado());

        QString instrucoes;
        // Each instruction is escaped before its line break is added. Escaping the joined text
        // instead would treat these breaks as control characters too.
        for (const QString& linha : t.Instrucoes) instrucoes += zeldu::ControlesVisiveis(linha) + u'\n';
        if (!instrucoes.trimmed().isEmpty()) {
            // All instructions go in as one list entry with line breaks inside, so the number of
            // entries in the list is not the number of lines printed. Instructions made of blanks
            // alone leave out the heading as well.
            linhas_ << QStringLiteral("<INSTRUÇÕES>     :") << instrucoes;
        }
        linhas_ << QString() << QString(80, u'-');
    }

  private:
    QStringList& linhas_;
};

// laOutro leaves the switch and shares the final return with any value outside the enumeration, so
// the function has an answer for every input.
QString textoLayout(TLayoutArquivo layout) {
    switch (layout) {
        case laCNAB240:
            return QStringLiteral("CNAB240");
        case laCNAB400:
            return QStringLiteral("CNAB400");
        case laOutro:
            break;
    }
    return QStringLiteral("Outro");
}

// Test files keep a text of their own, so a test remittance cannot be mistaken for a real one in
// the report. Unlisted values end at the final return, as in textoLayout.
QString textoMovimento(TTipoMovimento movimento) {
    switch (movimento) {
        case tmRemessa:
            return QStringLiteral("Remessa");
        case tmRetorno:
            return QStringLiteral("Retorno");
        case tmRemessaTeste:
            return QStringLiteral("Remessa - Teste");
        case tmRetornoTeste:
            return QStringLiteral("Retorno - Teste");
        case tmOutro:
            break;
    }
    return QStringLiteral("Outro");
}

}  // namespace

namespace cnab {

// These lines are appended without BlocoTitulo, so the file name is escaped explicitly. The other
// values are numbers, dates or fixed texts made by the program.
QStringList RelatorioDoArquivo(const TBolCobranca& cobranca) {
    QStringList linhas;
    linhas << QString(80, u'=') << QString();
    linhas << QStringLiteral("Nome do arquivo  : ") + zeldu::ControlesVisiveis(cobranca.NomeArquivo);
    linhas << QStringLiteral("Número do arquivo: ") + QString::number(cobranca.NumeroArquivo);
    // Unlike the dates of the titles, the file's date is printed with its time.
    linhas << QStringLiteral("Data do arquivo  : ") +
                  zeldu::DateTimeToStr(zeldu::fromDateSerial(cobranca.DataArquivo));
    linhas << QStringLiteral("Layout do arquivo: ") + textoLayout(cobranca.LayoutArquivo);
    linhas << QStringLiteral("Tipo de movimento: ") + textoMovimento(cobranca.TipoMovimento);
    linhas << QString() << QString(80, u'=');
    return linhas;
}

// The temporary block lives only for this call. Lines already in the list are kept, so a caller
// may pass the same list for several titles or a fresh one for each.
void RelatorioDoTitulo(const TBolTitulo& titulo, QStringList& linhas) { BlocoTitulo(linhas).Titulo(titulo); }

}  // namespace cnab

QStringList TBolCobranca::GerarRelatorio() const {
    QStringList linhas = cnab::RelatorioDoArquivo(*this);
    // Titles follow the order of the list. An empty list leaves just the file's own lines.
    for (int i = 0; i < Titulos().Count(); ++i) cnab::RelatorioDoTitulo(Titulos().GetItem(i), linhas);
    return linhas;
}

}  // namespace revivavi
