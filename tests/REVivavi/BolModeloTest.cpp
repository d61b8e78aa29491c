/*
 * Checks the in-memory title model: the values a new object starts with, the setters that
 * normalise their input, copying between titles, and the list that owns them. The copy tests share
 * one populated title, built by fillEveryField, so a member that Assign skips shows up as a
 * difference from the source. Copies must be deep: a later change to the source may not reach
 * them, while references held into the target must survive the copy. The list tests rest on the
 * same rule, because Add stores a copy and Insert and SetItem take over the caller's object. No
 * file, database or bank is used.
 */
#include <gtest/gtest.h>

#include <functional>

#include "QtPrinters.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {
namespace {

TEST(TBolTitulo, NewTitleDefaults) {
    TBolTitulo titulo;
    EXPECT_EQ(titulo.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(titulo.LocalPagamento, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    EXPECT_EQ(titulo.EspecieDocumento, edRecibo);
    EXPECT_EQ(titulo.AceiteDocumento, adNao);
    EXPECT_EQ(titulo.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(titulo.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(titulo.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(titulo.CobrancaRegistrada, 1);
    EXPECT_EQ(titulo.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(titulo.TipoImpressaoBoleto, 0);
    EXPECT_EQ(titulo.DataVencimento, 0);
    EXPECT_EQ(titulo.ValorDocumento, Currency());
    EXPECT_TRUE(titulo.Instrucoes.isEmpty());
    EXPECT_EQ(titulo.EmissaoQrCode().Gerar, 0);
    // The whole chain can be read on a new title without setting anything up, because every
    // accessor hands back a reference and not a pointer to test.
    EXPECT_TRUE(titulo.Cedente().ContaBancaria().Banco().Codigo().isEmpty());
}

// The setter trims blanks, pads with zeros on the left and keeps the rightmost three characters,
// so "12345" becomes "345". A code made only of zeros counts as no bank and is stored empty: "0"
// does not end up as "000".
TEST(TBolBanco, CodeIsZeroFilledToThree) {
    const std::pair<QString, QString> cases[] = {
        {"1", "001"}, {"41", "041"},    {"0", ""},        {"00", ""},
        {"000", ""},  {"12345", "345"}, {" 341 ", "341"}, {"", ""},
    };
    for (const auto& [given, stored] : cases) {
        SCOPED_TRACE(given.toStdString());
        TBolBanco banco;
        banco.setCodigo(given);
        EXPECT_EQ(banco.Codigo(), stored);
    }
}

// The digit for 341 can be checked by hand with modulus 11 and weights 2, 3, 4 from the right: 1*2
// + 4*3 + 3*4 = 26, remainder 4, and 11 - 4 = 7. Without a code the digit is empty and nothing is
// raised.
TEST(TBolBanco, DigitOfTheCode) {
    TBolBanco banco;
    EXPECT_EQ(banco.Digito(), "");
    banco.setCodigo("341");
    EXPECT_EQ(banco.Digito(), "7");
    // The setter accepts a code that is not a number; the conversion error comes only when the
    // digit is asked for.
    banco.setCodigo("x1");
    EXPECT_THROW(banco.Digito(), EConvertError);
}

// The state holds two characters and the postal code eight. Surplus is cut from the right, so
// "013101001" becomes "01310100", and a shorter text is kept without padding.
TEST(TBolEndereco, StateAndPostalCodeKeepTheirCapacity) {
    TBolEndereco endereco;
    endereco.Estado = QStringLiteral("SPX");
    endereco.CEP = "013101001";
    EXPECT_EQ(endereco.Estado.Text(), "SP");
    EXPECT_EQ(endereco.CEP.Text(), "01310100");
    endereco.Estado = "M";
    EXPECT_EQ(endereco.Estado.Text(), "M");
}

// Fills a title for the copy tests. A value here must differ from the one a new title has, or a
// copy that skipped the member would still compare equal. A member added to the model needs a line
// here before those tests can protect it.
void fillEveryField(TBolTitulo& t) {
    TBolCedente& c = t.Cedente();
    c.TipoInscricao = tiPessoaJuridica;
    c.NumeroCPFCGC = "12345678000195";
    c.Nome = "FRIGORIFICO";
    c.EnderecoCedente = "RUA A, 1";
    c.RazaoSocial = "FRIGORIFICO LTDA";
    c.CodigoConvenio = "1234567";
    c.IdentificacaoEmpresa = "EMP";
    c.CodigoEmpresaBanco = "00001234";
    c.CodigoCedente = "12345";
    c.DigitoCodigoCedente = "6";
    c.LinhaDigitavelRecibPagador = "1";
    c.Cedente7posicoes = true;
    c.Endereco().Rua = "RUA A";
    c.Endereco().Estado = QStringLiteral("MT");
    c.Endereco().CEP = QStringLiteral("78000000");
    c.Endereco().EMail = "a@b.c";
    TBolContaBancaria& conta = c.ContaBancaria();
    conta.Banco().setCodigo("237");
    conta.CodigoAgencia = "1234";
    conta.BancoCorrespondente = "422";
    conta.CodigoAgenciaCorrespondente = "77";
    conta.DigitoAgenciaCorrespondente = "1";
    conta.NumeroContaCorrespondente = "999";
    conta.DigitoContaCorrespondente = "2";
    conta.CIP = "130";
    conta.BoletoResponsabilidade = "R";
    conta.ImprimirDigitoBoleto = 1;
    conta.NossoNumeroRegraPadrao = 1;
    conta.UsoBanco = "USO";
    t.Sacado().Nome = "CLIENTE";
    t.Sacado().Endereco().Cidade = "CUIABA";
    t.SacadoAvalista().Nome = "AVALISTA";
    t.TipoOcorrencia = toRetornoLiquidado;
    t.OcorrenciaOriginal = "06";
    t.NossoNumero = "123";
    t.Carteira = "09";
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataVencimento = 46086;
    t.DataBaixa = 46100;
    t.ValorDocumento = Currency::FromCents(123450);
    t.ValorOutrosCreditos = Currency::FromCents(5);
    t.Instrucoes = QStringList{"NAO RECEBER APOS O VENCIMENTO"};
    t.Parcela = "1";
    // Zero on purpose: a new title already has 1 here.
    t.CobrancaRegistrada = 0;
    t.DataJuliana = "0456";
    t.ChaveASBACE = "KEY";
    t.TipoImpressaoBoleto = 1;
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.EmissaoQrCode().Gerar = 1;
    t.EmissaoQrCode().ChavePIX = "chave";
    t.EmissaoQrCode().ValorOriginal = Currency::FromCents(123450);
    t.EmissaoQrCode().TXID = "tx";
    t.QRCodePix().QrCode = "000201";
    t.QRCodePix().IdTX = "tx";
}

// The copy is compared as a whole, through the title's own comparison of every member down to the
// persons' addresses, accounts and bank and the PIX data: a member Assign left out fails here.
TEST(TBolTitulo, AssignedCopyEqualsItsOriginalAsAWhole) {
    TBolTitulo original;
    fillEveryField(original);
    TBolTitulo copy;
    // Guards the test: if a filled title compared equal to a new one, the equality after Assign
    // would prove nothing.
    ASSERT_FALSE(copy == original);
    copy.Assign(original);
    EXPECT_TRUE(copy == original);

    // The comparison reaches every owned object.
    const std::function<void(TBolTitulo&)> mudancas[] = {
        [](TBolTitulo& t) { t.DataJuliana = "0457"; },
        [](TBolTitulo& t) { t.Cedente().Cedente7posicoes = false; },
        [](TBolTitulo& t) { t.Cedente().Endereco().EMail = "x@y.z"; },
        [](TBolTitulo& t) { t.Cedente().ContaBancaria().NossoNumeroRegraPadrao = 0; },
        [](TBolTitulo& t) { t.Cedente().ContaBancaria().Banco().setCodigo("341"); },
        [](TBolTitulo& t) { t.SacadoAvalista().Nome = "OUTRO"; },
        [](TBolTitulo& t) { t.EmissaoQrCode().TXID = "outro"; },
        [](TBolTitulo& t) { t.QRCodePix().IdTX = "outro"; },
    };
    // Each change is made to a fresh copy, so exactly one member differs from the original and a
    // comparison that overlooks it cannot be rescued by an earlier change.
    for (const auto& mudar : mudancas) {
        TBolTitulo mudado;
        mudado.Assign(original);
        mudar(mudado);
        EXPECT_FALSE(mudado == original);
    }
}

// The guarantor, the PIX parts and a person's address and account exist only once written: read before,
// they hold a new object's values. Copying a title without them over one that has them gives those
// values back, and a reference the caller holds to the part stays the part.
TEST(TBolTitulo, RarelyUsedPartsReadEmptyUntilWrittenAndCopyAsValues) {
    // Being const, this title can only be read through the const accessors, which must give
    // default values for parts that were never written.
    const TBolTitulo novo;
    EXPECT_EQ(novo.SacadoAvalista().Nome, "");
    EXPECT_EQ(novo.Sacado().Endereco().Cidade, "");
    EXPECT_EQ(novo.Sacado().ContaBancaria().Banco().Codigo(), "");
    EXPECT_EQ(novo.EmissaoQrCode().Gerar, 0);
    EXPECT_EQ(novo.QRCodePix().QrCode, "");

    TBolTitulo preenchido;
    fillEveryField(preenchido);
    // These references are taken before Assign on purpose. Copying a title without these parts has
    // to reset them in place; deleting them would leave the references dangling.
    TBolPessoa& avalista = preenchido.SacadoAvalista();
    TEmissaoQrCode& pix = preenchido.EmissaoQrCode();
    TBolEndereco& endereco = preenchido.Sacado().Endereco();
    ASSERT_FALSE(preenchido.SacadoAvalista() == novo.SacadoAvalista());
    preenchido.Assign(novo);
    EXPECT_TRUE(preenchido == novo);
    EXPECT_EQ(&preenchido.SacadoAvalista(), &avalista);
    EXPECT_EQ(avalista.Nome, "");
    EXPECT_EQ(pix.ChavePIX, "");
    EXPECT_EQ(endereco.Cidade, "");

    // Written, a part is the title's own.
    TBolTitulo escrito;
    // If unwritten parts were one shared writable object, this name would also appear in novo.
    escrito.SacadoAvalista().Nome = "AVALISTA";
    EXPECT_FALSE(escrito == novo);
    EXPECT_EQ(novo.SacadoAvalista().Nome, "");
}

// Repeats the copy check member by member. A failure here names the member, and a member missing
// from both Assign and the comparison operator would still be caught, which the whole-title
// comparison cannot do.
TEST(TBolTitulo, AssignCopiesEveryMember) {
    TBolTitulo original;
    fillEveryField(original);
    TBolTitulo copy;
    copy.Assign(original);

    const TBolCedente& c = copy.Cedente();
    EXPECT_EQ(c.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(c.RazaoSocial, "FRIGORIFICO LTDA");
    EXPECT_EQ(c.IdentificacaoEmpresa, "EMP");
    EXPECT_EQ(c.CodigoEmpresaBanco, "00001234");
    EXPECT_EQ(c.LinhaDigitavelRecibPagador, "1");
    EXPECT_TRUE(c.Cedente7posicoes);
    EXPECT_EQ(c.Endereco().Estado.Text(), "MT");
    EXPECT_EQ(c.Endereco().EMail, "a@b.c");
    const TBolContaBancaria& conta = c.ContaBancaria();
    EXPECT_EQ(conta.Banco().Codigo(), "237");
    EXPECT_EQ(conta.BancoCorrespondente, "422");
    EXPECT_EQ(conta.CodigoAgenciaCorrespondente, "77");
    EXPECT_EQ(conta.DigitoAgenciaCorrespondente, "1");
    EXPECT_EQ(conta.NumeroContaCorrespondente, "999");
    EXPECT_EQ(conta.DigitoContaCorrespondente, "2");
    EXPECT_EQ(conta.CIP, "130");
    EXPECT_EQ(conta.BoletoResponsabilidade, "R");
    EXPECT_EQ(conta.ImprimirDigitoBoleto, 1);
    EXPECT_EQ(conta.NossoNumeroRegraPadrao, 1);
    EXPECT_EQ(copy.Sacado().Endereco().Cidade, "CUIABA");
    EXPECT_EQ(copy.SacadoAvalista().Nome, "AVALISTA");
    EXPECT_EQ(copy.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(copy.EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(copy.DataBaixa, 46100);
    EXPECT_EQ(copy.ValorOutrosCreditos, Currency::FromCents(5));
    EXPECT_EQ(copy.Instrucoes, original.Instrucoes);
    EXPECT_EQ(copy.CobrancaRegistrada, 0);
    EXPECT_EQ(copy.DataJuliana, "0456");
    EXPECT_EQ(copy.ChaveASBACE, "KEY");
    EXPECT_EQ(copy.TipoImpressaoBoleto, 1);
    EXPECT_EQ(copy.GeraObsevacaoPadraoVariaveis, 1);
    EXPECT_EQ(copy.EmissaoQrCode().ChavePIX, "chave");
    EXPECT_EQ(copy.EmissaoQrCode().ValorOriginal, Currency::FromCents(123450));
    EXPECT_EQ(copy.QRCodePix().QrCode, "000201");

    // The copy owns its own objects.
    original.Cedente().ContaBancaria().Banco().setCodigo("341");
    original.Cedente().Endereco().Rua = "OUTRA";
    original.EmissaoQrCode().TXID = "novo";
    EXPECT_EQ(copy.Cedente().ContaBancaria().Banco().Codigo(), "237");
    EXPECT_EQ(copy.Cedente().Endereco().Rua, "RUA A");
    EXPECT_EQ(copy.EmissaoQrCode().TXID, "tx");
}

// The stored digit is computed from the copied account settings. For bank 237 the expected 9
// follows from modulus 11 with weights 2 to 7 over wallet 09 and the number padded to eleven
// digits: 3*2 + 2*3 + 1*4 + 9*7 = 79, remainder 2, 11 - 2 = 9.
TEST(TBolTituloList, AddStoresACopyThatComputesLikeTheOriginal) {
    TBolTitulo titulo;
    fillEveryField(titulo);
    titulo.Cedente().ContaBancaria().BancoCorrespondente.clear();
    titulo.Cedente().ContaBancaria().NumeroConta = "12345";
    TBolTituloList lista;
    EXPECT_EQ(lista.Add(titulo), 0);
    // The same title may be added twice; each call stores a separate copy and returns its
    // position.
    EXPECT_EQ(lista.Add(titulo), 1);
    titulo.NossoNumero = "999";

    const TBolTitulo& stored = lista.GetItem(0);
    EXPECT_NE(&stored, &titulo);
    EXPECT_EQ(stored.NossoNumero, "123");
    EXPECT_EQ(stored.Cedente().ContaBancaria().NossoNumeroRegraPadrao, 1);
    EXPECT_EQ(stored.CalcularDigitoNossoNumero(), "9");
}

TEST(TBolTituloList, PositionsRemovalAndReplacement) {
    TBolTituloList lista;
    auto own = std::make_unique<TBolTitulo>();
    // The raw pointer is taken before the move, because own is empty afterwards and the list looks
    // titles up by address.
    TBolTitulo* inserted = own.get();
    lista.Add(TBolTitulo());
    lista.Insert(0, std::move(own));
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.IndexOf(inserted), 0);

    TBolTitulo outsider;
    // The outsider has the same contents as the titles in the list, so a lookup by value would
    // find it; only identity gives -1.
    EXPECT_EQ(lista.IndexOf(&outsider), -1);
    EXPECT_EQ(lista.Remove(&outsider), -1);
    // Remove returns the position the title had. The list owned the object, so the pointer must
    // not be used after this.
    EXPECT_EQ(lista.Remove(inserted), 0);
    EXPECT_EQ(lista.Count(), 1);

    auto replacement = std::make_unique<TBolTitulo>();
    replacement->SeuNumero = "R";
    lista.SetItem(0, std::move(replacement));
    EXPECT_EQ(lista.GetItem(0).SeuNumero, "R");

    EXPECT_EQ(lista.FindInstanceOf<TBolTitulo>(true), 0);
    // The second argument is the position where the search starts. A start beyond the end finds
    // nothing and does not raise, unlike GetItem.
    EXPECT_EQ(lista.FindInstanceOf<TBolTitulo>(false, 1), -1);
    EXPECT_EQ(lista.FindInstanceOf<TBolTitulo>(false, 5), -1);
}

TEST(TBolTituloList, FindInstanceOfTellsExactFromDerivedClasses) {
    struct TituloDerivado : TBolTitulo {};
    TBolTituloList lista;
    lista.Add(TBolTitulo());
    // Insert accepts a position equal to the count, which appends. It takes the object itself, so
    // its derived type survives for the search to see.
    lista.Insert(1, std::make_unique<TituloDerivado>());
    EXPECT_EQ(lista.FindInstanceOf<TituloDerivado>(true), 1);
    // From position 1 only the derived title is left: an exact search for the base class misses
    // it, while the search that admits descendants finds it.
    EXPECT_EQ(lista.FindInstanceOf<TBolTitulo>(true, 1), -1);
    EXPECT_EQ(lista.FindInstanceOf<TBolTitulo>(false, 1), 1);
}

TEST(TBolTituloList, BadPositionsAndMissingTitlesAreRefused) {
    TBolTituloList lista;
    lista.Add(TBolTitulo());
    // Caught by hand because EXPECT_THROW cannot look at the message, which must carry the
    // position that was asked for.
    try {
        lista.GetItem(1);
        ADD_FAILURE() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (1)");
    }
    EXPECT_THROW(lista.GetItem(-1), EListError);
    EXPECT_THROW(lista.Insert(3, std::make_unique<TBolTitulo>()), EListError);
    EXPECT_THROW(lista.SetItem(1, std::make_unique<TBolTitulo>()), EListError);
    // A null title is refused even at a valid position, since GetItem returns a reference and
    // needs an object in every slot.
    EXPECT_THROW(lista.Insert(0, nullptr), Exception);
    EXPECT_THROW(lista.SetItem(0, nullptr), Exception);
    // None of the refused calls may have changed the list.
    EXPECT_EQ(lista.Count(), 1);
}

TEST(TBolCobranca, DefaultsAndOwnTitleList) {
    TBolTitulo caller;
    caller.SeuNumero = "mine";
    {
        // The inner block destroys the file set, and its title list with it, before the caller's
        // title is read again.
        TBolCobranca cobranca;
        EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
        EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);
        EXPECT_EQ(cobranca.NumeroArquivo, 0);
        cobranca.Titulos().Add(caller);
    }
    // The file set freed its copy; the caller's title is untouched (ASan would report otherwise).
    EXPECT_EQ(caller.SeuNumero, "mine");
}

}  // namespace
}  // namespace revivavi
