/*
 * Defines the CNAB 400 remittance and return of bank 104 as tables of fields by position and hands
 * them to GerarRemessa400 and LerRetorno400, which do the work. On the way out, each entry's
 * lambda takes its text from the Escrita of the current title. On the way back, the readers from
 * leituras, and one lambda here, store the slices in the file set or in the title being read. The
 * header table serves both directions, so moving one of its fields moves it in the return too. The
 * tables are constants and the functions keep no state between calls.
 */
#include "REVivavi/cnab/Cnab400Caixa.h"

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/Cnab400.h"
#include "REVivavi/cnab/CnabLeituras.h"

namespace revivavi::cnab {
namespace {

// The layout asks for registration and nothing else. A title whose command is another (a write-off,
// a protest, a new due date) is refused: sent as "01" it would ask the bank to register the title the
// payee meant to write off or change, and the file would be reported as written.
constexpr CodigoComando kComandos[] = {
    {toRemessaRegistrar, "01"},
};
// Handed to CodigoDoComando together with kComandos when the Comando field is built. The bank
// number is written into the text, not taken from BancoArquivo.
constexpr QStringView kSoRegistro =
    u"Ocorrência inválida em remessa CNAB400 do banco 104, que só pede o registro de títulos";

// Shared by payee and payer: both fields, 2-3 and 219-220, are two positions wide, hence codes of
// two digits.
QString inscricao(TTipoInscricao tipo) { return CodigoInscricao(tipo, "01", "02", "03"); }

// The instruction lines side by side, two blanks between them.
QString instrucoes(const Escrita& e) {
    // Blank lines at either end go with the trim, while one in the middle stays as extra blanks:
    // "A", "" and "B" become "A", four blanks and "B". A CRLF inside a single instruction is
    // flattened as well, since a line break would split the fixed-width record. The result goes to
    // a field of 30 positions, 77-106.
    return e.titulo.Instrucoes.join(QStringLiteral("\r\n"))
        .trimmed()
        .replace(QStringLiteral("\r\n"), QStringLiteral("  "));
}

// Street, number and complement share the 40 positions of 275-314; district, CEP, city and state
// have fields of their own. The separating blanks are written even when a part is empty, so a
// missing number leaves two blanks between street and complement.
QString enderecoSacado(const Escrita& e) {
    const TBolEndereco& endereco = e.sacado().Endereco();
    return endereco.Rua + u' ' + endereco.Numero + u' ' + endereco.Complemento;
}

// Written as the remittance header and read as the return header: the return carries the payee
// name, the bank, the date and the file number where the remittance puts them.
constexpr Campo kCabecalho[] = {
    Literal(1, 11, "01REMESSA01"),
    A("Servico", 12, 26, [](const Escrita&) { return QStringLiteral("COBRANCA"); }),
    N("CodigoAgencia", 27, 30, [](const Escrita& e) { return e.conta().CodigoAgencia; }),
    N("NumeroConta", 31, 41, [](const Escrita& e) { return e.conta().NumeroConta; }),
    A("DigitoConta", 42, 42, [](const Escrita& e) { return e.conta().DigitoConta; }),
    Brancos(43, 46),
    A(
        "NomeCedente", 47, 76, [](const Escrita& e) { return e.cedente().Nome; }, leituras::NomeCedente),
    N(
        "CodigoBanco", 77, 79, [](const Escrita& e) { return e.conta().Banco().Codigo(); },
        leituras::CodigoBanco),
    A("NomeBanco", 80, 94, [](const Escrita&) { return QStringLiteral("C ECON FEDERAL"); }),
    Data6(
        "DataArquivo", 95, 100, [](const Escrita& e) { return e.cobranca.DataArquivo; },
        leituras::DataArquivo6),
    Brancos(101, 389),
    Contagem(
        "NumeroArquivo", 390, 394, [](const Escrita& e) { return qint64(e.cobranca.NumeroArquivo); },
        leituras::NumeroArquivo),
    Literal(395, 400, "000001"),
};
// Stops the build when the table does not cover the 400 positions, so widening a field means
// narrowing a neighbour, often a Brancos, by as much. The two detail tables below are held to the
// same check.
static_assert(CobreRegistro(kCabecalho, kTamanho400));

// One record per title. SeuNumero goes out twice, in the 25 positions of 38-62 and again in the 10
// of 111-120. The sequence number at the end is the zero-based index plus 2, because the header is
// record 1: three titles take 2, 3 and 4, and the shared trailer, counting titles plus 2, takes 5.
constexpr Campo kDetalhe[] = {
    Literal(1, 1, "1"),
    N("TipoInscricaoCedente", 2, 3, [](const Escrita& e) { return inscricao(e.cedente().TipoInscricao); }),
    N("NumeroCPFCGCCedente", 4, 17, [](const Escrita& e) { return e.cedente().NumeroCPFCGC; }),
    N("CodigoAgencia", 18, 21, [](const Escrita& e) { return e.conta().CodigoAgencia; }),
    N("NumeroConta", 22, 32, [](const Escrita& e) { return e.conta().NumeroConta; }),
    A("DigitoConta", 33, 33, [](const Escrita& e) { return e.conta().DigitoConta; }),
    Brancos(34, 35),
    Literal(36, 37, "00"),
    A("SeuNumero", 38, 62, [](const Escrita& e) { return e.titulo.SeuNumero; }),
    NSemModalidade("NossoNumero", 63, 72, [](const Escrita& e) { return e.titulo.NossoNumero; }),
    N("DigitoNossoNumero", 73, 73, [](const Escrita& e) { return e.titulo.CalcularDigitoNossoNumero(); }),
    Brancos(74, 76),
    A("Instrucoes", 77, 106, instrucoes),
    N("Carteira", 107, 108, [](const Escrita& e) { return e.titulo.Carteira; }),
    Codigo("Comando", 109, 110, [](const Escrita& e) { return CodigoDoComando(kComandos, e, kSoRegistro); }),
    A("SeuNumero", 111, 120, [](const Escrita& e) { return e.titulo.SeuNumero; }),
    Data6("DataVencimento", 121, 126, [](const Escrita& e) { return e.titulo.DataVencimento; }),
    Dinheiro("ValorDocumento", 127, 139, [](const Escrita& e) { return e.titulo.ValorDocumento; }),
    N("CodigoBanco", 140, 142, [](const Escrita& e) { return e.conta().Banco().Codigo(); }),
    Zeros(143, 147),
    Literal(148, 149, "09"),
    Literal(150, 150, "N"),
    Data6("DataDocumento", 151, 156, [](const Escrita& e) { return e.titulo.DataDocumento; }),
    Brancos(157, 160),
    Zeros(161, 173),
    Zeros(174, 179),
    Zeros(180, 192),
    Zeros(193, 205),
    Zeros(206, 218),
    N("TipoInscricaoSacado", 219, 220, [](const Escrita& e) { return inscricao(e.sacado().TipoInscricao); }),
    N("NumeroCPFCGCSacado", 221, 234, [](const Escrita& e) { return e.sacado().NumeroCPFCGC; }),
    A("NomeSacado", 235, 274, [](const Escrita& e) { return e.sacado().Nome; }),
    A("EnderecoSacado", 275, 314, enderecoSacado),
    A("BairroSacado", 315, 326, [](const Escrita& e) { return e.sacado().Endereco().Bairro; }),
    A0("CEPSacado", 327, 334, [](const Escrita& e) { return e.sacado().Endereco().CEP.Text(); }),
    A("CidadeSacado", 335, 349, [](const Escrita& e) { return e.sacado().Endereco().Cidade; }),
    AR("EstadoSacado", 350, 351, [](const Escrita& e) { return e.sacado().Endereco().Estado.Text(); }),
    Zeros(352, 357),
    Zeros(358, 367),
    Brancos(368, 389),
    Literal(390, 391, "00"),
    Literal(392, 393, "00"),
    Literal(394, 394, "1"),
    Contagem("NumeroSequencial", 395, 400, [](const Escrita& e) { return qint64(e.indice) + 2; }),
};
static_assert(CobreRegistro(kDetalhe, kTamanho400));

// Each row is a first code, a last code, both included, and the occurrence they stand for: 21 and
// 22 both give toRetornoLiquidado. No two ranges overlap, and a new row must keep it so. Codes 13
// to 19 and 34 to 98 are in no row.
constexpr FaixaOcorrencia kOcorrencias[] = {
    {1, 1, toRetornoRegistroConfirmado},  {2, 2, toRetornoBaixado},
    {23, 24, toRetornoBaixado},           {3, 3, toRetornoAbatimentoConcedido},
    {4, 4, toRetornoAbatimentoCancelado}, {5, 5, toRetornoVencimentoAlterado},
    {6, 12, toRetornoDadosAlterados},     {30, 30, toRetornoDadosAlterados},
    {20, 20, toRetornoTituloEmSer},       {21, 22, toRetornoLiquidado},
    {25, 25, toRetornoProtestado},        {26, 26, toRetornoEncaminhadoACartorio},
    {27, 27, toRetornoProtestoSustado},   {28, 29, toRetornoProtestoOuSustacaoEstornado},
    {31, 32, toRetornoDebitoTarifas},     {33, 33, toRetornoBaixaOuLiquidacaoEstornada},
    {99, 99, toRetornoRegistroRecusado},
};

// Matches the remittance detail up to NossoNumero, then parts from it: ValorDocumento, for one,
// sits at 153-165 here and at 127-139 there. Position 1 is left free because LerRetorno400 has
// already picked out the records that start with "1". The amounts are all 13 positions wide.
constexpr Campo kDetalheRetorno[] = {
    Livre(1, 1),
    Lido("TipoInscricaoCedente", 2, 3, leituras::TipoInscricaoCedente2),
    Lido("NumeroCPFCGCCedente", 4, 17, leituras::NumeroCPFCGCCedente),
    Lido("CodigoAgencia", 18, 21, leituras::CodigoAgencia),
    Lido("NumeroConta", 22, 32, leituras::NumeroConta),
    Lido("DigitoConta", 33, 33, leituras::DigitoConta),
    Livre(34, 37),
    Lido("SeuNumero", 38, 62, leituras::SeuNumero),
    Lido("NossoNumero", 63, 72, leituras::NossoNumero),
    Livre(73, 79),
    Lido("Ocorrencia", 80, 82,
         [](Leitura& l, const CampoLido& c) {
             // The field has three positions while the table holds plain numbers, so the lookup is
             // by value: "021" is looked up as 21.
             l.titulo.TipoOcorrencia = OcorrenciaDoCodigo(kOcorrencias, c.Inteiro());
             // Keeps the code as text for every detail, not just the refused ones. Several codes
             // share one occurrence (6 to 12 and 30 all give toRetornoDadosAlterados), so this is
             // where the exact one can still be told.
             l.titulo.MotivoRejeicaoComando = c.Texto();
         }),
    Livre(83, 106),
    Lido("Carteira", 107, 108, leituras::Carteira),
    Livre(109, 152),
    Lido("ValorDocumento", 153, 165, leituras::ValorDocumento),
    Livre(166, 175),
    Lido("ValorDespesaCobranca", 176, 188, leituras::ValorDespesaCobranca),
    Livre(189, 214),
    Lido("ValorIOF", 215, 227, leituras::ValorIOF),
    Lido("ValorAbatimento", 228, 240, leituras::ValorAbatimento),
    Lido("ValorDesconto", 241, 253, leituras::ValorDesconto),
    Livre(254, 266),
    Lido("ValorMoraJuros", 267, 279, leituras::ValorMoraJuros),
    Lido("ValorOutrosCreditos", 280, 292, leituras::ValorOutrosCreditosAparado),
    Livre(293, 293),
    Lido("DataCredito", 294, 299, leituras::DataCredito6),
    Livre(300, 324),
    Lido("NomeSacado", 325, 354, leituras::NomeSacado),
    Livre(355, 400),
};
static_assert(CobreRegistro(kDetalheRetorno, kTamanho400));

}  // namespace

// Returns true or throws: on an empty title list, or on a title of another bank. The second can
// happen midway, leaving the header and the earlier details in `remessa`, so the list is of use
// only after a normal return.
bool GerarRemessaCaixa400(const TBolCobranca& cobranca, QStringList& remessa, const BancoArquivo& banco) {
    return GerarRemessa400(cobranca, remessa, banco, Remessa400{kCabecalho, kDetalhe});
}

// Empties the title list of `cobranca` before anything is checked. The header and the presence of
// the trailer are verified before the first detail is read, but titles reach `destino` one by one,
// so an exception at a later record comes after earlier titles were handed over.
bool LerRetornoCaixa400(TBolCobranca& cobranca, const LinhasArquivo& retorno, const BancoArquivo& banco,
                        DestinoTitulos& destino) {
    // The bank's position is looked up by entry name in the header table, which keeps 77-79
    // written in one place; renaming that entry means changing the name here too. The message
    // starts with a blank because it is appended to NomeArquivo. With the last flag true, a first
    // record of 401 characters sets LayoutArquivo to laOutro and is refused, while one of 400 or
    // fewer sets laCNAB400.
    return LerRetorno400(cobranca, retorno, banco,
                         Retorno400{kCabecalho, kDetalheRetorno, CampoDe(kCabecalho, "CodigoBanco"),
                                    u" não é um arquivo de retorno de cobrança com layout CNAB400", true},
                         destino);
}

}  // namespace revivavi::cnab
