/*
 * Writes remittances and reads returns in the 240-column CNAB layout of bank 104. Each record is a
 * constexpr table of column ranges, and the two header tables serve both directions. Writing puts
 * out a file header, a lot header, a P and Q pair for each title and two trailers. Reading first
 * checks that the file is a complete return of this bank, then loads the headers into a model
 * title and turns each T segment, with the U that may follow it, into a title. The Lotes object
 * keeps the open lot's number between records so that each detail can be checked against it.
 */
#include "REVivavi/cnab/Cnab240Caixa.h"

#include <cmath>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/CnabLeituras.h"
#include "platform/core/TextoSemControles.h"

namespace revivavi::cnab {
namespace {

constexpr int kTamanho240 = 240;

// Segments P and Q both look their movement up here, so the two records of a title carry the same
// code. Two commands share "31", so the code alone does not tell them apart.
constexpr CodigoComando kMovimentos[] = {
    {toRemessaRegistrar, "01"},
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "10"},
    {toRemessaDispensarJuros, "31"},
    {toRemessaAlterarNomeEnderecoSacado, "31"},
};

// kSegmentoP hands this table over together with "99", the code for kinds that have no row here.
constexpr CodigoEspecie kEspecies[] = {
    {edCheque, "01"},
    {edDuplicataMercantil, "02"},
    {edDuplicataMercantialIndicacao, "03"},
    {edDuplicataServico, "04"},
    {edDuplicataServicoIndicacao, "05"},
    {edDuplicataRural, "06"},
    {edLetraCambio, "07"},
    {edNotaCreditoComercial, "08"},
    {edNotaCreditoExportacao, "09"},
    {edNotaCreditoIndustrial, "10"},
    {edNotaCreditoRural, "11"},
    {edNotaPromissoria, "12"},
    {edNotaPromissoriaRural, "13"},
    {edTriplicataMercantil, "14"},
    {edTriplicataServico, "15"},
    {edNotaSeguro, "16"},
    {edRecibo, "17"},
    {edFatura, "18"},
    {edNotaDebito, "19"},
    {edApoliceSeguro, "20"},
    {edMensalidadeEscolar, "21"},
    {edParcelaConsorcio, "22"},
};

QString inscricaoCedente(const Escrita& e) {
    // The last code, for the remaining kinds of registration, is "3" for the payee; segment Q uses
    // "9" in that place for the payer.
    return CodigoInscricao(e.cedente().TipoInscricao, "1", "2", "3");
}

// Modulo 11 over the agency (5) and the account (12).
QString digitoAgenciaConta(const Escrita& e) {
    // The zero padding fixes the input at 17 digits, so each digit keeps its place and weight. The
    // separate digits of agency and account are not part of it.
    return CalcularModulo11(FormatarCampo(e.conta().CodigoAgencia, 5, false, u'0') +
                                FormatarCampo(e.conta().NumeroConta, 12, false, u'0'),
                            9, false);
}

// Gives the two characters of columns 61 and 62 in segment P.
QString emissaoBoleto(const Escrita& e) {
    switch (e.titulo.EmissaoBoleto) {
        case ebBancoEmite:
            return QStringLiteral("11");
        case ebClienteEmite:
            return QStringLiteral("22");
        case ebBancoReemite:
            return QStringLiteral("41");
        case ebBancoNaoReemite:
            return QStringLiteral("52");
    }
    // A value outside the four cases stops the remittance and names the title, rather than writing
    // a code the bank would act on.
    throw Exception(QStringLiteral("Identificação inválida de emissão de boleto em remessa - %1")
                        .arg(IdentificacaoTitulo(e.titulo)));
}

// The comparison is strict, so a zero amount means no interest and segment P then writes code "4"
// with a zero date and a zero value.
bool comJuros(const Escrita& e) { return e.titulo.ValorMoraJuros > Currency(); }
bool comDesconto(const Escrita& e) { return e.titulo.ValorDesconto > Currency(); }
// A protest date on or before the due date, including one left at zero, means no protest.
bool comProtesto(const Escrita& e) { return e.titulo.DataProtesto > e.titulo.DataVencimento; }
// Works like comProtesto: a date that is not after the due date means no write-off instruction.
bool comBaixa(const Escrita& e) { return e.titulo.DataBaixa > e.titulo.DataVencimento; }
// Date values count days, with the time as a fraction, and truncation drops the part of a day:
// 45005.75 minus 45000 gives 5.
qint64 diasApos(TDateTime vencimento, TDateTime data) { return qint64(std::trunc(data - vencimento)); }

// The two spaces are added even around empty parts, so a street without number or complement ends
// in blanks.
QString enderecoSacado(const Escrita& e) {
    const TBolEndereco& endereco = e.sacado().Endereco();
    return endereco.Rua + u' ' + endereco.Numero + u' ' + endereco.Complemento;
}

// The remittance has a single lot, which agrees with the lot count of 1 in kTrailerArquivo. The
// parameter is there to fit the signature the field tables expect.
QString lote(const Escrita&) { return QStringLiteral("1"); }

// Written as the remittance's file header and read as the return's: the bank sends the payee back
// where the remittance put it.
constexpr Campo kCabecalhoArquivo[] = {
    Literal("CodigoBanco", 1, 3, "104", leituras::CodigoBanco),
    Literal(4, 7, "0000"),
    Literal("TipoRegistro", 8, 8, "0"),
    Brancos(9, 17),
    Codigo("TipoInscricaoCedente", 18, 18, inscricaoCedente, leituras::TipoInscricaoCedente1),
    N(
        "NumeroCPFCGCCedente", 19, 32, [](const Escrita& e) { return e.cedente().NumeroCPFCGC; },
        leituras::NumeroCPFCGCCedente),
    N(
        "CodigoCedente", 33, 48, [](const Escrita& e) { return e.cedente().CodigoCedente; },
        leituras::CodigoCedente),
    Brancos(49, 52),
    N(
        "CodigoAgencia", 53, 57, [](const Escrita& e) { return e.conta().CodigoAgencia; },
        leituras::CodigoAgencia),
    N(
        "DigitoAgencia", 58, 58, [](const Escrita& e) { return e.conta().DigitoAgencia; },
        leituras::DigitoAgencia),
    N(
        "NumeroConta", 59, 70, [](const Escrita& e) { return e.conta().NumeroConta; }, leituras::NumeroConta),
    N(
        "DigitoConta", 71, 71, [](const Escrita& e) { return e.conta().DigitoConta; }, leituras::DigitoConta),
    Codigo("DigitoAgenciaConta", 72, 72, digitoAgenciaConta),
    A(
        "NomeCedente", 73, 102, [](const Escrita& e) { return e.cedente().Nome; }, leituras::NomeCedente),
    A("NomeBanco", 103, 132, [](const Escrita&) { return QStringLiteral("CAIXA ECONOMICA FEDERAL"); }),
    Brancos(133, 142),
    Literal("CodigoRemessaRetorno", 143, 143, "1"),
    Data8("DataArquivo", 144, 151, [](const Escrita& e) { return e.cobranca.DataArquivo; }),
    Hora6("HoraArquivo", 152, 157, [](const Escrita& e) { return e.cobranca.DataArquivo; }),
    Contagem("NumeroArquivo", 158, 163, [](const Escrita& e) { return qint64(e.cobranca.NumeroArquivo); }),
    Literal(164, 166, "030"),
    Zeros(167, 171),
    Brancos(172, 191),
    A("ReservadoEmpresa", 192, 211,
      [](const Escrita& e) {
          // Only a test remittance carries this mark; otherwise the text is empty.
          return e.cobranca.TipoMovimento == tmRemessaTeste ? QStringLiteral("REMESSA-TESTE") : QString();
      }),
    Brancos(212, 240),
};
// The build stops unless the table passes this check for 240 columns, so a field that is moved or
// resized has to be balanced by its neighbours.
static_assert(CobreRegistro(kCabecalhoArquivo, kTamanho240));

// Written as the remittance's lot header and read as the return's ("T01" where the remittance says "R01").
constexpr Campo kCabecalhoLote[] = {
    Literal(1, 3, "104"),
    N("Lote", 4, 7, lote),
    Literal(8, 8, "1"),
    Literal("TipoOperacao", 9, 9, "R"),
    Literal("TipoServico", 10, 11, "01"),
    Literal(12, 13, "00"),
    Literal(14, 16, "020"),
    Brancos(17, 17),
    Codigo("TipoInscricaoCedente", 18, 18, inscricaoCedente),
    N("NumeroCPFCGCCedente", 19, 33, [](const Escrita& e) { return e.cedente().NumeroCPFCGC; }),
    N("CodigoCedente", 34, 49, [](const Escrita& e) { return e.cedente().CodigoCedente; }),
    Brancos(50, 53),
    N("CodigoAgencia", 54, 58, [](const Escrita& e) { return e.conta().CodigoAgencia; }),
    N("DigitoAgencia", 59, 59, [](const Escrita& e) { return e.conta().DigitoAgencia; }),
    N("NumeroConta", 60, 71, [](const Escrita& e) { return e.conta().NumeroConta; }),
    N("DigitoConta", 72, 72, [](const Escrita& e) { return e.conta().DigitoConta; }),
    Codigo("DigitoAgenciaConta", 73, 73, digitoAgenciaConta),
    A("NomeCedente", 74, 103, [](const Escrita& e) { return e.cedente().Nome; }),
    Brancos(104, 143),
    Brancos(144, 183),
    Contagem(
        "NumeroArquivo", 184, 191, [](const Escrita& e) { return qint64(e.cobranca.NumeroArquivo); },
        leituras::NumeroArquivo),
    Data8(
        "DataArquivo", 192, 199, [](const Escrita& e) { return e.cobranca.DataArquivo; },
        leituras::DataArquivo8),
    Brancos(200, 207),
    Brancos(208, 240),
};
static_assert(CobreRegistro(kCabecalhoLote, kTamanho240));

// Segment P holds the title's own data: account, number, dates and amounts. Records are numbered
// in pairs, so the title at index 0 gets 1 here and 2 in segment Q, and the one at index 3 gets 7
// and 8. Interest, discount, protest and write-off each tie a code to its date, amount or days
// through one shared condition, so the columns cannot contradict each other.
constexpr Campo kSegmentoP[] = {
    Literal(1, 3, "104"),
    N("Lote", 4, 7, lote),
    Literal("TipoRegistro", 8, 8, "3"),
    Contagem("NumeroRegistro", 9, 13, [](const Escrita& e) { return 2 * qint64(e.indice) + 1; }),
    Literal("Segmento", 14, 14, "P"),
    Brancos(15, 15),
    Codigo("Movimento", 16, 17, [](const Escrita& e) { return CodigoDoComando(kMovimentos, e); }),
    N("CodigoAgencia", 18, 22, [](const Escrita& e) { return e.conta().CodigoAgencia; }),
    N("DigitoAgencia", 23, 23, [](const Escrita& e) { return e.conta().DigitoAgencia; }),
    N("NumeroConta", 24, 35, [](const Escrita& e) { return e.conta().NumeroConta; }),
    N("DigitoConta", 36, 36, [](const Escrita& e) { return e.conta().DigitoConta; }),
    Codigo("DigitoAgenciaConta", 37, 37, digitoAgenciaConta),
    Brancos(38, 46),
    NSemModalidade("NossoNumero", 47, 57, [](const Escrita& e) { return e.titulo.NossoNumero; }),
    Literal(58, 58, "1"),
    Literal(59, 59, "1"),
    Literal(60, 60, "1"),
    Codigo("EmissaoBoleto", 61, 62, emissaoBoleto),
    N("SeuNumero", 63, 73, [](const Escrita& e) { return e.titulo.SeuNumero; }),
    Brancos(74, 77),
    Data8("DataVencimento", 78, 85, [](const Escrita& e) { return e.titulo.DataVencimento; }),
    Dinheiro("ValorDocumento", 86, 100, [](const Escrita& e) { return e.titulo.ValorDocumento; }),
    Zeros(101, 105),
    Brancos(106, 106),
    Codigo("EspecieDocumento", 107, 108,
           [](const Escrita& e) { return CodigoDaEspecie(kEspecies, e.titulo.EspecieDocumento, "99"); }),
    Codigo("AceiteDocumento", 109, 109,
           [](const Escrita& e) { return QString(e.titulo.AceiteDocumento == adSim ? u'A' : u'N'); }),
    Data8("DataDocumento", 110, 117, [](const Escrita& e) { return e.titulo.DataDocumento; }),
    Codigo("CodigoJuros", 118, 118, [](const Escrita& e) { return QString(comJuros(e) ? u'1' : u'4'); }),
    Data8OuZeros("DataMoraJuros", 119, 126,
                 [](const Escrita& e) { return comJuros(e) ? e.titulo.DataMoraJuros : TDateTime(0); }),
    Dinheiro("ValorMoraJuros", 127, 141,
             [](const Escrita& e) { return comJuros(e) ? e.titulo.ValorMoraJuros : Currency(); }),
    Codigo("CodigoDesconto", 142, 142,
           [](const Escrita& e) { return QString(comDesconto(e) ? u'1' : u'0'); }),
    Data8OuZeros("DataDesconto", 143, 150,
                 [](const Escrita& e) { return comDesconto(e) ? e.titulo.DataDesconto : TDateTime(0); }),
    Dinheiro("ValorDesconto", 151, 165,
             [](const Escrita& e) { return comDesconto(e) ? e.titulo.ValorDesconto : Currency(); }),
    Dinheiro("ValorIOF", 166, 180, [](const Escrita& e) { return e.titulo.ValorIOF; }),
    Dinheiro("ValorAbatimento", 181, 195, [](const Escrita& e) { return e.titulo.ValorAbatimento; }),
    A("SeuNumero", 196, 220, [](const Escrita& e) { return e.titulo.SeuNumero; }),
    Codigo("CodigoProtesto", 221, 221,
           [](const Escrita& e) { return QString(comProtesto(e) ? u'1' : u'3'); }),
    Contagem("DiasProtesto", 222, 223,
             [](const Escrita& e) {
                 // diasApos runs only once comProtesto has found the protest date later than the
                 // due date, so the count is never negative. Due 45000 and protest 45005 give 5.
                 return comProtesto(e) ? diasApos(e.titulo.DataVencimento, e.titulo.DataProtesto) : 0;
             }),
    Codigo("CodigoBaixa", 224, 224, [](const Escrita& e) { return QString(comBaixa(e) ? u'1' : u'2'); }),
    Contagem("DiasBaixa", 225, 227,
             [](const Escrita& e) {
                 // The same guard applies here: without a later write-off date the days are 0,
                 // beside code "2".
                 return comBaixa(e) ? diasApos(e.titulo.DataVencimento, e.titulo.DataBaixa) : 0;
             }),
    Literal(228, 229, "09"),
    Brancos(230, 239),
    Brancos(240, 240),
};
static_assert(CobreRegistro(kSegmentoP, kTamanho240));

// Segment Q holds the payer of the title in the P record just before it. Its record number is 2 *
// indice + 2, so both records must be written with the same index.
constexpr Campo kSegmentoQ[] = {
    Literal(1, 3, "104"),
    N("Lote", 4, 7, lote),
    Literal(8, 8, "3"),
    Contagem("NumeroRegistro", 9, 13, [](const Escrita& e) { return 2 * qint64(e.indice) + 2; }),
    Literal("Segmento", 14, 14, "Q"),
    Brancos(15, 15),
    Codigo("Movimento", 16, 17, [](const Escrita& e) { return CodigoDoComando(kMovimentos, e); }),
    N("TipoInscricaoSacado", 18, 18,
      [](const Escrita& e) { return CodigoInscricao(e.sacado().TipoInscricao, "1", "2", "9"); }),
    N("NumeroCPFCGCSacado", 19, 33, [](const Escrita& e) { return e.sacado().NumeroCPFCGC; }),
    A("NomeSacado", 34, 73, [](const Escrita& e) { return e.sacado().Nome; }),
    A("EnderecoSacado", 74, 113, enderecoSacado),
    A("BairroSacado", 114, 128, [](const Escrita& e) { return e.sacado().Endereco().Bairro; }),
    A0("CEPSacado", 129, 136, [](const Escrita& e) { return e.sacado().Endereco().CEP.Text(); }),
    A("CidadeSacado", 137, 151, [](const Escrita& e) { return e.sacado().Endereco().Cidade; }),
    AR("EstadoSacado", 152, 153, [](const Escrita& e) { return e.sacado().Endereco().Estado.Text(); }),
    Literal(154, 154, "0"),
    Zeros(155, 169),
    Brancos(170, 209),
    Brancos(210, 212),
    Brancos(213, 232),
    Brancos(233, 240),
};
static_assert(CobreRegistro(kSegmentoQ, kTamanho240));

// With two titles, six records precede this one: two headers and four segments. The lot also has
// six: its header, the four segments and this trailer.
constexpr Campo kTrailerLote[] = {
    Literal(1, 3, "104"),
    N("Lote", 4, 7, lote),
    Literal("TipoRegistro", 8, 8, "5"),
    Brancos(9, 17),
    // The records written before it (file header, lot header, segments) number as many as the lot's
    // own: its header, its segments and this trailer.
    Contagem("QuantidadeRegistros", 18, 23, [](const Escrita& e) { return qint64(e.registros); }),
    Zeros(24, 29),
    Zeros(30, 46),
    Brancos(47, 69),
    Zeros(70, 75),
    Zeros(76, 92),
    Brancos(93, 123),
    Brancos(124, 240),
};
static_assert(CobreRegistro(kTrailerLote, kTamanho240));

// Here registros already includes the lot trailer, and the 1 added is this record itself. Two
// titles give 7 + 1 = 8 lines in the file.
constexpr Campo kTrailerArquivo[] = {
    Literal(1, 3, "104"),
    Literal(4, 7, "9999"),
    Literal("TipoRegistro", 8, 8, "9"),
    Brancos(9, 17),
    Contagem("QuantidadeLotes", 18, 23, [](const Escrita&) { return qint64(1); }),
    Contagem("QuantidadeRegistros", 24, 29, [](const Escrita& e) { return qint64(e.registros) + 1; }),
    Brancos(30, 35),
    Brancos(36, 240),
};
static_assert(CobreRegistro(kTrailerArquivo, kTamanho240));

// Each row maps a range of bank codes, first to last, to one occurrence. Codes 3 and 30 both mean
// a refused registration, and 6 and 17 both mean a settled title. The ranges do not overlap, so
// the order of the rows does not matter.
constexpr FaixaOcorrencia kOcorrencias[] = {
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {30, 30, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {17, 17, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {12, 12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, 13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, 14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {24, 24, toRetornoRetiradoDeCartorio},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoComandoRecusado},
    {27, 27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, 28, toRetornoDebitoTarifas},
    {36, 36, toRetornoRecebimentoInstrucaoConcederDesconto},
    {37, 37, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {43, 43, toRetornoProtestoOuSustacaoEstornado},
    {44, 44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, 45, toRetornoDadosAlterados},
};

// Segment T opens a returned title: occurrence, numbers, due date, face value, payer and charges.
// Columns marked Livre are not read.
constexpr Campo kSegmentoT[] = {
    Livre(1, 15),
    Lido("Ocorrencia", 16, 17,
         [](Leitura& l, const CampoLido& c) {
             // The code is compared as a number, so "06" in the file finds the row for 6.
             l.titulo.TipoOcorrencia = OcorrenciaDoCodigo(kOcorrencias, c.Inteiro());
         }),
    Livre(18, 46),
    Lido("NossoNumero", 47, 56, leituras::NossoNumero),
    Livre(57, 58),
    Lido("SeuNumero", 59, 69, leituras::SeuNumero),
    Livre(70, 73),
    Lido("DataVencimento", 74, 81,
         [](Leitura& l, const CampoLido& c) { l.titulo.DataVencimento = c.Data8(); }),
    Lido("ValorDocumento", 82, 96, leituras::ValorDocumento),
    Livre(97, 132),
    Lido("TipoInscricaoSacado", 133, 133,
         [](Leitura& l, const CampoLido& c) {
             // The return is read with two codes, "1" and "2", while the remittance can write a
             // third for the payer.
             l.titulo.Sacado().TipoInscricao = leituras::TipoInscricao(c, u"1", u"2");
         }),
    Lido("NumeroCPFCGCSacado", 134, 148,
         [](Leitura& l, const CampoLido& c) { l.titulo.Sacado().NumeroCPFCGC = c.Texto(); }),
    Lido("NomeSacado", 149, 188,
         [](Leitura& l, const CampoLido& c) { l.titulo.Sacado().Nome = c.Aparado(); }),
    Livre(189, 198),
    Lido("ValorDespesaCobranca", 199, 213, leituras::ValorDespesaCobranca),
    Lido("MotivoRejeicaoComando", 214, 223,
         [](Leitura& l, const CampoLido& c) { l.titulo.MotivoRejeicaoComando = c.Texto(); }),
    Livre(224, 240),
};
static_assert(CobreRegistro(kSegmentoT, kTamanho240));

// Segment U adds the amounts and the credit date to a title that segment T has already begun. No
// column that identifies the title is read from it, so its place right after the T is what ties
// the two together.
constexpr Campo kSegmentoU[] = {
    Livre(1, 17),
    Lido("ValorMoraJuros", 18, 32, leituras::ValorMoraJuros),
    Lido("ValorDesconto", 33, 47, leituras::ValorDesconto),
    Lido("ValorAbatimento", 48, 62, leituras::ValorAbatimento),
    Lido("ValorIOF", 63, 77, leituras::ValorIOF),
    Livre(78, 107),
    Lido("ValorOutrasDespesas", 108, 122,
         [](Leitura& l, const CampoLido& c) { l.titulo.ValorOutrasDespesas = c.DinheiroAparado(); }),
    Lido("ValorOutrosCreditos", 123, 137, leituras::ValorOutrosCreditosAparado),
    Livre(138, 145),
    Lido("DataCredito", 146, 153, leituras::DataCredito8),
    Livre(154, 240),
};
static_assert(CobreRegistro(kSegmentoU, kTamanho240));

// These constants take their columns from the tables above by field name, so the checks on a
// return look at the same places the tables describe.
constexpr Campo kCodigoBanco = CampoDe(kCabecalhoArquivo, "CodigoBanco");
constexpr Campo kTipoRegistroCabecalho = CampoDe(kCabecalhoArquivo, "TipoRegistro");
constexpr Campo kCodigoRemessaRetorno = CampoDe(kCabecalhoArquivo, "CodigoRemessaRetorno");
// The remittance writes "R" in this column, and the reader expects "T".
constexpr Campo kTipoOperacao = CampoDe(kCabecalhoLote, "TipoOperacao");
constexpr Campo kTipoServico = CampoDe(kCabecalhoLote, "TipoServico");
constexpr Campo kTipoRegistroLote = CampoDe(kTrailerLote, "TipoRegistro");
constexpr Campo kTipoRegistroArquivo = CampoDe(kTrailerArquivo, "TipoRegistro");
// The lot number stands in columns 4 to 7 of lot headers and details alike, so this one field
// serves for both.
constexpr Campo kLote = CampoDe(kSegmentoP, "Lote");
// Column 8 tells the kinds of record apart: "1" lot header, "3" detail, "5" lot trailer.
constexpr Campo kTipoRegistro = CampoDe(kSegmentoP, "TipoRegistro");
constexpr Campo kSegmento = CampoDe(kSegmentoP, "Segmento");

// Keeps titles of different banks out of one remittance. The error names the title's number, with
// control characters made visible, and the bank expected.
void conferirBanco(const TBolTitulo& titulo, int indice, const BancoArquivo& banco) {
    if (CodigoBancoDoTitulo(titulo) == banco.codigo) return;
    throw Exception(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3): %4")
                        .arg(zeldu::ControlesVisiveis(titulo.NossoNumero), banco.codigo, banco.nome,
                             TituloDeOutroBanco(titulo, indice)));
}

// Being noreturn, it lets the callers go on without a return of their own. The count it receives
// is also the number of the last line, counted from 1.
[[noreturn]] void recusarIncompleto(qsizetype linhas) {
    throw Exception(
        QStringLiteral("O arquivo retorno está incompleto: termina na linha %1 sem os registros trailer "
                       "do lote e do arquivo")
            .arg(linhas));
}

// What the records after the file header must carry: the file's bank, and (a detail) the number of
// the lot the last lot header opened. A record of another bank or lot would otherwise be read as
// one of this file's titles.
class Lotes {
  public:
    // The bank is held by reference, so it must outlive this object.
    explicit Lotes(const BancoArquivo& banco) : banco_(banco) {}

    void ConferirBanco(const Registro& registro) const {
        const CampoLido codigo(kCodigoBanco, registro.Texto(), registro.Linha());
        if (codigo.Fatia() != banco_.codigo)
            codigo.Recusar(QStringLiteral("não é o banco do arquivo (%1)").arg(banco_.codigo));
    }
    // Keeps its own copy of the number and replaces whatever was there, so a new header takes over
    // even if the earlier lot was not closed.
    void Abrir(const Registro& cabecalhoLote) { aberto_ = QString(kLote.Fatia(cabecalhoLote.Texto())); }
    void Fechar() { aberto_.clear(); }
    // The checks run from the general to the particular: bank, then an open lot, then the same
    // lot. Lots are compared as text, so "0001" and "1" would differ.
    void ConferirDetalhe(const Registro& registro) const {
        ConferirBanco(registro);
        const CampoLido lote(kLote, registro.Texto(), registro.Linha());
        if (aberto_.isEmpty()) lote.Recusar(QStringLiteral("não pertence a um lote aberto"));
        if (lote.Fatia() != aberto_) lote.Recusar(QStringLiteral("não é o lote aberto (%1)").arg(aberto_));
    }

  private:
    const BancoArquivo& banco_;
    // Empty means that no lot is open.
    QString aberto_;
};

// Both columns are tested because the segment letter has a meaning only in a detail record, type
// "3".
bool ehSegmento(const Registro& registro, QLatin1StringView segmento) {
    return kTipoRegistro.Fatia(registro.Texto()) == QLatin1StringView("3") &&
           kSegmento.Fatia(registro.Texto()) == segmento;
}

}  // namespace

// Returns true or throws. Lines are added while the titles are still being checked, so a caller
// must discard the list when an exception comes out.
bool GerarRemessaCaixa240(const TBolCobranca& cobranca, QStringList& remessa, const BancoArquivo& banco) {
    remessa.clear();
    const TBolTituloList& titulos = cobranca.Titulos();
    if (titulos.Count() == 0) throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    // The first title supplies the payee and account for both headers, so its bank is checked
    // before anything is written.
    const TBolTitulo& primeiro = titulos.GetItem(0);
    conferirBanco(primeiro, 0, banco);
    // The last value given to Escrita is the number of records already written: 0 here and 1 for
    // the lot header.
    remessa << MontarRegistro(kCabecalhoArquivo, Escrita{cobranca, primeiro, 0, 0});
    remessa << MontarRegistro(kCabecalhoLote, Escrita{cobranca, primeiro, 0, 1});
    for (int i = 0; i < titulos.Count(); ++i) {
        const TBolTitulo& titulo = titulos.GetItem(i);
        conferirBanco(titulo, i, banco);
        // The size is taken before the new line is appended, and the index i is what numbers the
        // pair.
        remessa << MontarRegistro(kSegmentoP, Escrita{cobranca, titulo, i, int(remessa.size())});
        remessa << MontarRegistro(kSegmentoQ, Escrita{cobranca, titulo, i, int(remessa.size())});
    }
    // The trailers depend on the list's size, so they must come after all the segments and in this
    // order.
    remessa << MontarRegistro(kTrailerLote,
                              Escrita{cobranca, primeiro, titulos.Count(), int(remessa.size())});
    remessa << MontarRegistro(kTrailerArquivo,
                              Escrita{cobranca, primeiro, titulos.Count(), int(remessa.size())});
    return true;
}

// Empties the title list, then returns true or throws. The checks go from the whole file to the
// single record, and the trailers are examined before the first detail is read.
bool LerRetornoCaixa240(TBolCobranca& cobranca, const LinhasArquivo& retorno, const BancoArquivo& banco,
                        DestinoTitulos& destino) {
    cobranca.Titulos().Clear();
    if (retorno.isEmpty()) RecusarRetornoVazio();
    const qsizetype tamanho = retorno.first().size();
    // Set before the checks below, so the layout stays recorded even when the file is then
    // refused.
    cobranca.LayoutArquivo = tamanho > kTamanho240 ? laOutro : laCNAB240;
    // What the file is comes before how long its records are: a file of another layout is told so.
    const QLatin1StringView primeira = retorno.first();
    // The length is tested first so that column 143 exists before it is read. A remittance carries
    // "1" there and is therefore turned away.
    if (tamanho < kCodigoRemessaRetorno.ultima ||
        kCodigoRemessaRetorno.Fatia(primeira) != QLatin1StringView("2")) {
        throw Exception(cobranca.NomeArquivo +
                        QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    }
    if (tamanho > kTamanho240) {
        throw Exception(
            QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = %1 bytes").arg(tamanho));
    }
    const Registro cabecalho(retorno, 0, kTamanho240);
    // Another bank's return can pass the layout test above, so the bank is compared before any
    // field is read.
    if (kCodigoBanco.Fatia(cabecalho.Texto()) != banco.codigo) {
        throw Exception(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2")
                            .arg(banco.codigo, banco.nome));
    }
    if (kTipoRegistroCabecalho.Fatia(cabecalho.Texto()) != QLatin1StringView("0")) {
        throw Exception(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    }

    RetornoEmLeitura leitura(destino);
    // Header fields go into the model title, not into a title of the return.
    leitura.Ler(leitura.Modelo(), kCabecalhoArquivo, cabecalho);
    const qsizetype linhas = retorno.size();
    // Line index 1 is read next, so at least two lines are needed.
    if (linhas < 2) recusarIncompleto(linhas);
    Lotes lotes(banco);
    const Registro cabecalhoLote(retorno, 1, kTamanho240);
    // The lot must be a return ("T") of the collection service ("01").
    if (kTipoOperacao.Fatia(cabecalhoLote.Texto()) != QLatin1StringView("T") ||
        kTipoServico.Fatia(cabecalhoLote.Texto()) != QLatin1StringView("01")) {
        throw Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));
    }
    lotes.ConferirBanco(cabecalhoLote);
    lotes.Abrir(cabecalhoLote);
    leitura.Ler(leitura.Modelo(), kCabecalhoLote, cabecalhoLote);
    // This has to wait for the lot header, because the file number and date are read from that
    // record and not from the file header.
    leitura.PassarCabecalho(cobranca);

    // The last two records close the lot and the file; a file without them was cut short.
    if (linhas < 4) recusarIncompleto(linhas);
    const Registro trailerLote(retorno, linhas - 2, kTamanho240);
    const Registro trailerArquivo(retorno, linhas - 1, kTamanho240);
    if (kTipoRegistroLote.Fatia(trailerLote.Texto()) != QLatin1StringView("5") ||
        kTipoRegistroArquivo.Fatia(trailerArquivo.Texto()) != QLatin1StringView("9")) {
        recusarIncompleto(linhas);
    }
    lotes.ConferirBanco(trailerLote);
    lotes.ConferirBanco(trailerArquivo);

    // In a file of eight lines the loop covers indexes 2 to 5, enough for two T and U pairs.
    const qsizetype fimDosSegmentos = linhas - 2;
    // The loop header has no increment: i moves on once for each record, and once more when a T
    // takes the U after it.
    for (qsizetype i = 2; i < fimDosSegmentos;) {
        const Registro registro(retorno, i, kTamanho240);
        ++i;
        const CampoLido tipo(kTipoRegistro, registro.Texto(), registro.Linha());
        if (tipo.Fatia() == QLatin1StringView("1")) {
            // The header of a further lot.
            lotes.ConferirBanco(registro);
            lotes.Abrir(registro);
            continue;
        }
        if (tipo.Fatia() == QLatin1StringView("5")) {
            lotes.ConferirBanco(registro);
            // From here until the next lot header, a detail record is refused as belonging to no
            // open lot.
            lotes.Fechar();
            continue;
        }
        // This also catches a file trailer, type "9", that stands before the end.
        if (tipo.Fatia() != QLatin1StringView("3")) {
            tipo.Recusar(QStringLiteral("não é um registro de lote (\"1\", \"3\" ou \"5\")"));
        }
        lotes.ConferirDetalhe(registro);
        // A U right after its T is consumed further down, so one that arrives here has no title to
        // complete.
        if (ehSegmento(registro, QLatin1StringView("U"))) {
            throw Exception(
                QStringLiteral("Linha %1 do arquivo retorno: segmento U sem o segmento T do seu título")
                    .arg(registro.Linha()));
        }
        // A segment of another kind carries nothing this system reads.
        if (!ehSegmento(registro, QLatin1StringView("T"))) continue;
        auto titulo = leitura.NovoTitulo();
        leitura.Ler(*titulo, kSegmentoT, registro);
        // Keeps the look-ahead from reaching the lot trailer when T is the last detail.
        if (i < fimDosSegmentos) {
            const Registro seguinte(retorno, i, kTamanho240);
            // The U is optional: a T followed by any other record is stored with its own data
            // alone.
            if (ehSegmento(seguinte, QLatin1StringView("U"))) {
                // The U is taken outside the main path of the loop, so its bank and lot have to be
                // checked here.
                lotes.ConferirDetalhe(seguinte);
                leitura.Ler(*titulo, kSegmentoU, seguinte);
                ++i;
            }
        }
        // The title is handed over only after the U has been read, and ownership goes with it.
        leitura.Guardar(std::move(titulo));
    }
    return true;
}

}  // namespace revivavi::cnab
