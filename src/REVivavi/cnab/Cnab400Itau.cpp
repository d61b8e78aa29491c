/*
 * Writes and reads 400-position collection files for Itaú by describing each record as a table of
 * fields. For a remittance, the header and detail tables take their values from an Escrita, with
 * helper functions and code tables turning enum values into the bank's codes. For a return, a
 * second pair of tables passes each field read to a function that stores it in the title or in the
 * file's header values, and codes become enum values again. The two public functions at the end
 * only hand these tables to the shared CNAB 400 writer and reader, so a layout change is made in
 * the tables.
 */
#include "REVivavi/cnab/Cnab400Itau.h"

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/Cnab400.h"
#include "REVivavi/cnab/CnabLeituras.h"

namespace revivavi::cnab {
namespace {

// Each code has two characters because the Comando row of kDetalhe is of kind Codigo, whose value
// must be exactly as wide as its field, 109 to 110.
constexpr CodigoComando kComandos[] = {
    {toRemessaRegistrar, "01"},          {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"}, {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},  {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},          {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaDispensarJuros, "47"},
};

// Several kinds may share a code: both edDuplicataMercantil and edDuplicataMercantialIndicacao are
// written as "01". The table therefore cannot be inverted without choosing one of them, and
// reading uses kEspeciesLidas instead.
constexpr CodigoEspecie kEspecies[] = {
    {edDuplicataMercantil, "01"},
    {edDuplicataMercantialIndicacao, "01"},
    {edNotaPromissoria, "02"},
    {edNotaPromissoriaRural, "02"},
    {edNotaSeguro, "03"},
    {edMensalidadeEscolar, "04"},
    {edRecibo, "05"},
    {edContrato, "06"},
    {edCosseguros, "07"},
    {edDuplicataServico, "08"},
    {edDuplicataServicoIndicacao, "08"},
    {edLetraCambio, "09"},
    {edNotaDebito, "13"},
};

QString inscricao(TTipoInscricao tipo) { return CodigoInscricao(tipo, "01", "02", "03"); }

// Joins the three parts with single blanks; an empty part still leaves its blank, so "Rua A", "10"
// and no complement give "Rua A 10 " with a blank at the end. The field holds 40 characters (275
// to 314) and an A row keeps the first ones, so a long address loses its complement first.
QString enderecoSacado(const Escrita& e) {
    const TBolEndereco& endereco = e.sacado().Endereco();
    return endereco.Rua + u' ' + endereco.Numero + u' ' + endereco.Complemento;
}

// The header is record 1 of the file, hence the fixed "000001" at its end; the numbering of the
// details in kDetalhe continues from it.
constexpr Campo kCabecalho[] = {
    Literal(1, 11, "01REMESSA01"),
    A("Servico", 12, 26, [](const Escrita&) { return QStringLiteral("COBRANCA"); }),
    N("CodigoAgencia", 27, 30, [](const Escrita& e) { return e.conta().CodigoAgencia; }),
    Literal(31, 32, "00"),
    N("NumeroConta", 33, 37, [](const Escrita& e) { return e.conta().NumeroConta; }),
    A("DigitoConta", 38, 38, [](const Escrita& e) { return e.conta().DigitoConta; }),
    Brancos(39, 46),
    A("NomeCedente", 47, 76, [](const Escrita& e) { return e.cedente().Nome; }),
    N("CodigoBanco", 77, 79, [](const Escrita& e) { return e.conta().Banco().Codigo(); }),
    A("NomeBanco", 80, 94, [](const Escrita& e) { return e.conta().Banco().Nome(); }),
    Data6("DataArquivo", 95, 100, [](const Escrita& e) { return e.cobranca.DataArquivo; }),
    Brancos(101, 394),
    Literal(395, 400, "000001"),
};
// Fails the build when a row is moved or resized without its neighbour. If the blanks at 39 to 46
// ended at 45, the next row would have to start at 46, but NomeCedente starts at 47.
static_assert(CobreRegistro(kCabecalho, kTamanho400));

// One record per title. The sequence number is the title's index plus 2, as indices start at 0 and
// the header took number 1: the first title gets "000002". DataDesconto uses the kind that prints
// zeros for a missing date, since a title may have no discount; the plain Data6 rows would print
// "301299", the 30 December 1899 that a zero date stands for.
constexpr Campo kDetalhe[] = {
    Literal(1, 1, "1"),
    N("TipoInscricaoCedente", 2, 3, [](const Escrita& e) { return inscricao(e.cedente().TipoInscricao); }),
    N("NumeroCPFCGCCedente", 4, 17, [](const Escrita& e) { return e.cedente().NumeroCPFCGC; }),
    N("CodigoAgencia", 18, 21, [](const Escrita& e) { return e.conta().CodigoAgencia; }),
    Literal(22, 23, "00"),
    N("NumeroConta", 24, 28, [](const Escrita& e) { return e.conta().NumeroConta; }),
    A("DigitoConta", 29, 29, [](const Escrita& e) { return e.conta().DigitoConta; }),
    Brancos(30, 37),
    A("SeuNumero", 38, 62, [](const Escrita& e) { return e.titulo.SeuNumero; }),
    N("NossoNumero", 63, 70, [](const Escrita& e) { return e.titulo.NossoNumero; }),
    Zeros(71, 83),
    N("Carteira", 84, 86, [](const Escrita& e) { return e.titulo.Carteira; }),
    Brancos(87, 107),
    Literal(108, 108, "I"),
    Codigo("Comando", 109, 110, [](const Escrita& e) { return CodigoDoComando(kComandos, e); }),
    A("NumeroDocumento", 111, 120, [](const Escrita& e) { return e.titulo.NumeroDocumento; }),
    Data6("DataVencimento", 121, 126, [](const Escrita& e) { return e.titulo.DataVencimento; }),
    Dinheiro("ValorDocumento", 127, 139, [](const Escrita& e) { return e.titulo.ValorDocumento; }),
    N("CodigoBanco", 140, 142, [](const Escrita& e) { return e.conta().Banco().Codigo(); }),
    Zeros(143, 147),
    Codigo("EspecieDocumento", 148, 149,
           [](const Escrita& e) { return CodigoDaEspecie(kEspecies, e.titulo.EspecieDocumento, "99"); }),
    Codigo("AceiteDocumento", 150, 150,
           [](const Escrita& e) { return QString(e.titulo.AceiteDocumento == adSim ? u'A' : u'N'); }),
    Data6("DataDocumento", 151, 156, [](const Escrita& e) { return e.titulo.DataDocumento; }),
    Brancos(157, 160),
    Dinheiro("ValorMoraJuros", 161, 173, [](const Escrita& e) { return e.titulo.ValorMoraJuros; }),
    Data6OuZeros("DataDesconto", 174, 179, [](const Escrita& e) { return e.titulo.DataDesconto; }),
    Dinheiro("ValorDesconto", 180, 192, [](const Escrita& e) { return e.titulo.ValorDesconto; }),
    Dinheiro("ValorIOF", 193, 205, [](const Escrita& e) { return e.titulo.ValorIOF; }),
    Dinheiro("ValorAbatimento", 206, 218, [](const Escrita& e) { return e.titulo.ValorAbatimento; }),
    N("TipoInscricaoSacado", 219, 220, [](const Escrita& e) { return inscricao(e.sacado().TipoInscricao); }),
    N("NumeroCPFCGCSacado", 221, 234, [](const Escrita& e) { return e.sacado().NumeroCPFCGC; }),
    A("NomeSacado", 235, 264, [](const Escrita& e) { return e.sacado().Nome; }),
    Brancos(265, 274),
    A("EnderecoSacado", 275, 314, enderecoSacado),
    A("BairroSacado", 315, 326, [](const Escrita& e) { return e.sacado().Endereco().Bairro; }),
    A0("CEPSacado", 327, 334, [](const Escrita& e) { return e.sacado().Endereco().CEP.Text(); }),
    A("CidadeSacado", 335, 349, [](const Escrita& e) { return e.sacado().Endereco().Cidade; }),
    AR("EstadoSacado", 350, 351, [](const Escrita& e) { return e.sacado().Endereco().Estado.Text(); }),
    Brancos(352, 394),
    Contagem("NumeroSequencial", 395, 400, [](const Escrita& e) { return qint64(e.indice) + 2; }),
};
static_assert(CobreRegistro(kDetalhe, kTamanho400));

// Both ends of a range belong to it, so a single code repeats its number, as in {2, 2}. No two
// ranges overlap, so the order of the rows does not affect the result, and a new row should keep
// it so. Codes that share an occurrence can't be told apart afterwards: 6 and 8 both become
// toRetornoLiquidado.
constexpr FaixaOcorrencia kOcorrencias[] = {
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {8, 8, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {11, 11, toRetornoTituloEmSer},
    {12, 12, toRetornoAbatimentoConcedido},
    {13, 13, toRetornoAbatimentoCancelado},
    {14, 14, toRetornoVencimentoAlterado},
    {16, 17, toRetornoComandoRecusado},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {32, 32, toRetornoProtestado},
    {34, 34, toRetornoDespesasProtesto},
    {45, 45, toRetornoDespesasProtesto},
    {35, 35, toRetornoDespesasSustacaoProtesto},
    {46, 46, toRetornoDespesasSustacaoProtesto},
    {26, 30, toRetornoDebitoTarifas},
    {33, 33, toRetornoDebitoTarifas},
    {36, 44, toRetornoDebitoTarifas},
    {48, 48, toRetornoDebitoTarifas},
    {51, 56, toRetornoDebitoTarifas},
};

// The code is kept as a number, so a field holding "01" matches 1.
struct EspecieLida {
    int codigo;
    TEspecieDocumento especie;
};
// Holds one kind per code, the plain one where kEspecies has two. A title sent as
// edDuplicataServicoIndicacao goes out as "08" and comes back as edDuplicataServico.
constexpr EspecieLida kEspeciesLidas[] = {
    {1, edDuplicataMercantil}, {2, edNotaPromissoria},  {3, edNotaSeguro},
    {4, edMensalidadeEscolar}, {5, edRecibo},           {6, edContrato},
    {7, edCosseguros},         {8, edDuplicataServico}, {9, edLetraCambio},
    {13, edNotaDebito},
};

// Returns the first row with the field's number; a blank field is settled before any conversion to
// a number, and a code without a row, such as the "99" of the remittance, gives edOutros.
TEspecieDocumento especieLida(const CampoLido& c) {
    if (c.Fatia().trimmed().isEmpty()) return edOutros;
    const int codigo = c.Inteiro();
    for (const EspecieLida& linha : kEspeciesLidas) {
        if (linha.codigo == codigo) return linha.especie;
    }
    return edOutros;
}

// CodigoBanco must keep its name: LerRetornoItau400 looks the row up by it, and a missing name
// stops the build.
constexpr Campo kCabecalhoRetorno[] = {
    Livre(1, 46),
    Lido("NomeCedente", 47, 76, leituras::NomeCedente),
    Lido("CodigoBanco", 77, 79, leituras::CodigoBanco),
    Livre(80, 94),
    Lido("DataArquivo", 95, 100, leituras::DataArquivo6),
    Livre(101, 108),
    Lido("NumeroArquivo", 109, 113, leituras::NumeroArquivo),
    Livre(114, 400),
};
static_assert(CobreRegistro(kCabecalhoRetorno, kTamanho400));

// Positions differ from those of kDetalhe, so neither table can be derived from the other:
// Carteira is at 83 to 85 here but at 84 to 86 in the remittance, and the money fields lie
// elsewhere too.
constexpr Campo kDetalheRetorno[] = {
    Livre(1, 1),
    Lido("TipoInscricaoCedente", 2, 3, leituras::TipoInscricaoCedente2),
    Lido("NumeroCPFCGCCedente", 4, 17, leituras::NumeroCPFCGCCedente),
    Lido("CodigoAgencia", 18, 21, leituras::CodigoAgencia),
    Livre(22, 23),
    Lido("NumeroConta", 24, 28,
         [](Leitura& l, const CampoLido& c) {
             leituras::NumeroConta(l, c);
             // The account number also serves as the assignor's code, and its check digit as that
             // code's digit in the next row.
             leituras::Atribuir(l.titulo.Cedente().CodigoCedente, c);
         }),
    Lido("DigitoConta", 29, 29,
         [](Leitura& l, const CampoLido& c) {
             leituras::DigitoConta(l, c);
             leituras::Atribuir(l.titulo.Cedente().DigitoCodigoCedente, c);
         }),
    Livre(30, 37),
    Lido("SeuNumero", 38, 62, leituras::SeuNumero),
    Lido("NossoNumero", 63, 70, leituras::NossoNumero),
    Livre(71, 82),
    Lido("Carteira", 83, 85, leituras::Carteira),
    Livre(86, 108),
    Lido("Ocorrencia", 109, 110,
         [](Leitura& l, const CampoLido& c) {
             l.titulo.TipoOcorrencia = OcorrenciaDoCodigo(kOcorrencias, c.Inteiro());
         }),
    Livre(111, 152),
    Lido("ValorDocumento", 153, 165, leituras::ValorDocumento),
    Livre(166, 173),
    Lido("EspecieDocumento", 174, 175,
         [](Leitura& l, const CampoLido& c) { l.titulo.EspecieDocumento = especieLida(c); }),
    Lido("ValorDespesaCobranca", 176, 188, leituras::ValorDespesaCobranca),
    Livre(189, 214),
    Lido("ValorIOF", 215, 227, leituras::ValorIOF),
    Lido("ValorAbatimento", 228, 240, leituras::ValorAbatimento),
    Lido("ValorDesconto", 241, 253, leituras::ValorDesconto),
    Livre(254, 266),
    Lido("ValorMoraJuros", 267, 279, leituras::ValorMoraJuros),
    Lido("ValorOutrosCreditos", 280, 292, leituras::ValorOutrosCreditosAparado),
    Livre(293, 295),
    Lido("DataCredito", 296, 301, leituras::DataCredito6),
    Livre(302, 324),
    Lido("NomeSacado", 325, 354,
         [](Leitura& l, const CampoLido& c) {
             l.titulo.Sacado().Nome = c.Texto();
             // This table takes only the payer's name and no registration number or type, so the
             // type is set explicitly to tiOutro.
             l.titulo.Sacado().TipoInscricao = tiOutro;
         }),
    Livre(355, 400),
};
// Positions that are not read still need their Livre rows, because the check accepts no gaps.
static_assert(CobreRegistro(kDetalheRetorno, kTamanho400));

}  // namespace

bool GerarRemessaItau400(const TBolCobranca& cobranca, QStringList& remessa, const BancoArquivo& banco) {
    return GerarRemessa400(cobranca, remessa, banco, Remessa400{kCabecalho, kDetalhe});
}

bool LerRetornoItau400(TBolCobranca& cobranca, const LinhasArquivo& retorno, const BancoArquivo& banco,
                       DestinoTitulos& destino) {
    // CampoDe copies the bank code's row out of the header table at compile time, so its position
    // is stated only there.
    return LerRetorno400(
        cobranca, retorno, banco,
        Retorno400{kCabecalhoRetorno, kDetalheRetorno, CampoDe(kCabecalhoRetorno, "CodigoBanco"),
                   u" não é um arquivo de retorno de cobrança", false},
        destino);
}

}  // namespace revivavi::cnab
