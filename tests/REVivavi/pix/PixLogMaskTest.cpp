// What the log mask hides of a text a server sends back, whatever form the secret takes in it. The
// encoded forms below are written by hand from RFC 3986 (percent-encoding), RFC 4648 (base64) and
// RFC 8259 (JSON strings).
#include <gtest/gtest.h>

#include <string>

#include "REVivavi/pix/PixLogMask.h"

using namespace revivavi::pix;

namespace {

std::string mascarar(const PixLogMask& mascara, const std::string& texto) {
    return mascara.Texto(QByteArray::fromStdString(texto)).toStdString();
}

}  // namespace

TEST(PixLogMask, HidesEachFormOfTheSecretAServerMayWrite) {
    // "a/b c+d\"é": a slash, a blank, a plus, a quote and a letter outside ASCII.
    const SecretText segredo("a/b c+d\"\xc3\xa9");
    PixLogMask mascara;
    mascara.Segredos = {&segredo};
    const struct {
        const char* forma;
        const char* texto;
    } casos[] = {
        {"as written", "x a/b c+d\"\xc3\xa9 y"},
        {"percent-encoded, hex in upper case", "x a%2Fb%20c%2Bd%22%C3%A9 y"},
        {"percent-encoded, hex in lower case", "x a%2fb%20c%2bd%22%c3%a9 y"},
        {"a form's encoding, + for the blank", "x a%2Fb+c%2Bd%22%C3%A9 y"},
        {"base64", "x YS9iIGMrZCLDqQ== y"},
        {"base64 without its padding", "x YS9iIGMrZCLDqQ y"},
        {"a JSON string, escaping what it must", "x a/b c+d\\\"\xc3\xa9 y"},
        {"a JSON string in ASCII, \\/ and lower-case hex", "x a\\/b c+d\\\"\\u00e9 y"},
        {"a JSON string in hex, upper case", "x \\u0061\\u002Fb c\\u002Bd\\u0022\\u00E9 y"},
        {"a JSON string quoted in another", "x a\\\\/b c+d\\\\\\\"\xc3\xa9 y"},
        {"base64 in a JSON string, its padding in hex", "x YS9iIGMrZCLDqQ\\u003d\\u003D y"},
        {"a URL that keeps its slash, quoted in a JSON string that escapes it", "x a\\/b%20c%2Bd%22%C3%A9 y"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.forma);
        EXPECT_EQ(mascarar(mascara, caso.texto), "x *** y");
    }
}

TEST(PixLogMask, HidesTheBasicCredentialOfAUserAndItsSecret) {
    const SecretText senha("?\xc3\xa9>?");
    PixLogMask mascara;
    mascara.Credenciais = {{QStringLiteral("cliente"), &senha}};
    // base64 of "cliente:?é>?", as written and as a JSON string may carry it.
    const struct {
        const char* forma;
        const char* texto;
    } casos[] = {
        {"as written", "Basic Y2xpZW50ZTo/w6k+Pw=="},
        {"without its padding", "Basic Y2xpZW50ZTo/w6k+Pw"},
        {"\\/ in a JSON string", "Basic Y2xpZW50ZTo\\/w6k+Pw=="},
        {"in a JSON string's hex", "Basic Y2xpZW50ZTo\\u002Fw6k\\u002bPw\\u003d\\u003D"},
        {"percent-encoded in a JSON string", "Basic Y2xpZW50ZTo\\/w6k%2BPw%3D%3D"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.forma);
        EXPECT_EQ(mascarar(mascara, caso.texto), "Basic ***");
    }
}

// A token runs to thousands of characters, and a run of backslashes has many readings as JSON: each
// is hidden whole, in one pass over the text.
TEST(PixLogMask, HidesLongSecretsAndRunsOfBackslashes) {
    std::string token;
    for (int i = 0; token.size() < 4000; ++i) token += "eyJhbGciOiJSUzI1NiJ9." + std::to_string(i) + "/+_-";
    const std::string barras = "k" + std::string(25, '\\') + "z";
    const SecretText longo(token);
    const SecretText comBarras(barras);
    PixLogMask mascara;
    mascara.Segredos = {&longo, &comBarras};
    EXPECT_EQ(mascarar(mascara, "{\"token\":\"" + token + "\"}"), "{\"token\":\"***\"}");
    EXPECT_EQ(mascarar(mascara, "{\"s\":\"k" + std::string(50, '\\') + "z\"}"), "{\"s\":\"***\"}");
    EXPECT_EQ(mascarar(mascara, "<" + barras + ">"), "<***>");
}

// A token field is masked by its name, whatever the length of its value.
TEST(PixLogMask, ATokenFieldIsHiddenWhateverItsLength) {
    const PixLogMask mascara;
    for (const int tamanho : {10, 40000}) {
        SCOPED_TRACE(tamanho);
        const std::string token(size_t(tamanho), 'a');
        EXPECT_EQ(mascarar(mascara, "{\"access_token\":\"" + token + "\",\"x\":1}"),
                  "{\"access_token\":\"***\",\"x\":1}");
        EXPECT_EQ(mascarar(mascara, "{\"access_token\":\"" + token + "\\"), "{\"access_token\":\"***\"");
    }
}

TEST(PixLogMask, SecretsThatOverlapAreHiddenAsOne) {
    const SecretText um("abcdef");
    const SecretText outro("defghi");
    PixLogMask mascara;
    mascara.Segredos = {&um, &outro};
    EXPECT_EQ(mascarar(mascara, "x abcdefghi y"), "x *** y");
    mascara.Segredos = {&outro, &um};
    EXPECT_EQ(mascarar(mascara, "x abcdefghi y abcabcdef"), "x *** y abc***");
}

// Hiding one or two characters would garble the line and hide nothing; the count is of characters,
// not of the bytes that carry them.
TEST(PixLogMask, ASecretOfFewerThanThreeCharactersIsLeftAsItIs) {
    const SecretText euro("\xe2\x82\xac");
    const SecretText dois("ab");
    const SecretText tres("\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac");
    PixLogMask mascara;
    mascara.Segredos = {&euro, &dois, &tres};
    EXPECT_EQ(mascarar(mascara, "Valor: \xe2\x82\xac 10,00 ab"), "Valor: \xe2\x82\xac 10,00 ab");
    EXPECT_EQ(mascarar(mascara, "x \xe2\x82\xac\xe2\x82\xac\xe2\x82\xac y"), "x *** y");
}

TEST(PixLogMask, ASecretThatIsNoUtf8TextIsHiddenAsItsBytes) {
    const SecretText segredo("se\xff\xfegr");
    PixLogMask mascara;
    mascara.Segredos = {&segredo};
    EXPECT_EQ(mascarar(mascara, "x se\xff\xfegr y"), "x *** y");
    EXPECT_EQ(mascarar(mascara, "x se%FF%FEgr y"), "x *** y");
}
