/*
 * Checks the text helpers around the PIX requests: telling a key's kind, cleaning text, validating
 * a state code, handling query parameters, resolving redirects and holding secrets. Key kinds and
 * redirect targets run from tables of input and expected result; the rest are plain tests. Each
 * test builds its own objects and no request is sent, so the order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include "REVivavi/pix/PixQueryParams.h"
#include "REVivavi/pix/PixRedirect.h"
#include "REVivavi/pix/PixTextUtils.h"
#include "REVivavi/pix/SecretText.h"
#include "support/QtPrinters.h"

using namespace revivavi::pix;

struct KeyCase {
    const char* key;
    TPIXTipoChave kind;
};

class PixKeyKind : public ::testing::TestWithParam<KeyCase> {};

// The key is printed on failure, since the generated test names carry only an index.
TEST_P(PixKeyKind, IsDetectedFromTheKey) {
    EXPECT_EQ(DetectarTipoChave(QString::fromUtf8(GetParam().key)), GetParam().kind) << GetParam().key;
}

// Most valid keys stand beside a near copy that must be refused. Changing the last digit of the
// CPF or CNPJ breaks its check digits. 11111111111 satisfies the check-digit arithmetic, so
// repeated digits need a rule of their own. A phone number needs its plus sign, an e-mail domain a
// dot, and a random key hexadecimal digits only, which the final z breaks.
INSTANTIATE_TEST_SUITE_P(
    Keys, PixKeyKind,
    ::testing::Values(KeyCase{"52998224725", TPIXTipoChave::tchCPF},
                      KeyCase{"52998224724", TPIXTipoChave::tchNenhuma},
                      KeyCase{"11111111111", TPIXTipoChave::tchNenhuma},
                      KeyCase{"11222333000181", TPIXTipoChave::tchCNPJ},
                      KeyCase{"11222333000182", TPIXTipoChave::tchNenhuma},
                      KeyCase{"+5511987654321", TPIXTipoChave::tchCelular},
                      KeyCase{"5511987654321", TPIXTipoChave::tchNenhuma},
                      KeyCase{"financeiro@frigorifico.com.br", TPIXTipoChave::tchEmail},
                      KeyCase{"financeiro@frigorifico", TPIXTipoChave::tchNenhuma},
                      KeyCase{"123e4567-e12b-12d1-a456-426655440000", TPIXTipoChave::tchAleatoria},
                      KeyCase{"123e4567-e12b-12d1-a456-42665544000z", TPIXTipoChave::tchNenhuma},
                      KeyCase{"", TPIXTipoChave::tchNenhuma}, KeyCase{"   ", TPIXTipoChave::tchNenhuma}));

TEST(PixText, NormaliserDropsAccentsAndNonPrintableCharacters) {
    // Accented letters keep their base letter. The tab and the º each become a blank instead of
    // vanishing, hence the two blanks at the end.
    EXPECT_EQ(NormalizarTexto(QStringLiteral("Açougue São João\tº")), QStringLiteral("Acougue Sao Joao  "));
    EXPECT_EQ(ApenasNumeros(QStringLiteral("70.000-123")), QStringLiteral("70000123"));
}

TEST(PixText, NormaliserGivesOneCharacterPerCharacter) {
    // Outside the basic plane (two UTF-16 units) and a Hangul syllable (three letters once decomposed):
    // one blank each.
    EXPECT_EQ(NormalizarTexto(QStringLiteral("a\U0001F600b\uD55Cc")), QStringLiteral("a b c"));
    // Letters that carry their accent in a single code point count once: eight characters in,
    // eight out.
    EXPECT_EQ(NormalizarTexto(QStringLiteral("\u00C5ngstr\u00F6m")), QStringLiteral("Angstrom"));
}

TEST(PixText, StateValidatorNamesTheBadValue) {
    // An empty result means the code is valid; otherwise the result is the message to show. Lower
    // case is accepted too.
    EXPECT_TRUE(ValidarUF(QStringLiteral("SP")).isEmpty());
    EXPECT_TRUE(ValidarUF(QStringLiteral("df")).isEmpty());
    EXPECT_EQ(ValidarUF(QStringLiteral("XX")), QStringLiteral("UF inválida: XX"));
}

TEST(PixQueryParams, ReadsAndWritesTheUrlForm) {
    TQueryParams q;
    // The blanks around the text and the leading question mark must not end up in the first name
    // or the last value.
    q.SetAsURL(QStringLiteral(" ?inicio=2024-01-01&fim=2024-01-31 "));
    ASSERT_EQ(q.Count(), 2);
    EXPECT_EQ(q.Linhas().at(0), QStringLiteral("inicio=2024-01-01"));
    EXPECT_EQ(q.Linhas().at(1), QStringLiteral("fim=2024-01-31"));
    EXPECT_EQ(q.AsURL(), QStringLiteral("inicio=2024-01-01&fim=2024-01-31"));

    q.Clear();
    EXPECT_EQ(q.AsURL(), QString());
    // Neither a line without an equals sign nor one with an empty name can form a parameter, so
    // AsURL leaves both out. In the third line the separating equals sign stays, while the blank,
    // the ampersand and the UTF-8 bytes of é are escaped.
    q.Add(QStringLiteral("sem nome"));
    q.Add(QStringLiteral("=vazio"));
    q.Add(QStringLiteral("status code=a&b é"));
    EXPECT_EQ(q.AsURL(), QStringLiteral("status%20code=a%26b%20%C3%A9"));
}

TEST(PixQueryParams, AnEncodedAmpersandStaysInsideItsValue) {
    TQueryParams q;
    // The text has to be split at each ampersand before the escapes are decoded. In the opposite
    // order %26 would become a separator and cut the value after "a".
    q.SetAsURL(QStringLiteral("?status%20code=a%26b%20%C3%A9&fim=2024%2F01"));
    EXPECT_EQ(q.Linhas(), (QStringList{QStringLiteral("status code=a&b é"), QStringLiteral("fim=2024/01")}));
    EXPECT_EQ(q.AsURL(), QStringLiteral("status%20code=a%26b%20%C3%A9&fim=2024%2F01"));
}

TEST(PixQueryParams, SetValueReplacesTheNamedLine) {
    TQueryParams q;
    q.SetValue(QStringLiteral("status_code"), QStringLiteral("400"));
    // The second call finds the name and overwrites its line; a mere addition would leave two
    // lines and a count of 2.
    q.SetValue(QStringLiteral("status_code"), QStringLiteral("201"));
    EXPECT_EQ(q.Count(), 1);
    EXPECT_EQ(q.Value(QStringLiteral("status_code")), QStringLiteral("201"));
}

struct LocationCase {
    const char* current;
    const char* location;
    const char* expected;
};

class PixRedirectTarget : public ::testing::TestWithParam<LocationCase> {};

TEST_P(PixRedirectTarget, ResolvesAgainstTheCurrentUrl) {
    EXPECT_EQ(ResolverRedirecionamento(QString::fromUtf8(GetParam().current),
                                       QString::fromUtf8(GetParam().location)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Locations, PixRedirectTarget,
    ::testing::Values(
        LocationCase{"https://h:8443/api/v2/loc", "novo", "https://h:8443/api/v2/novo"},
        LocationCase{"https://h:8443/api/v2/loc", "", "https://h:8443/api/v2/"},
        LocationCase{"https://h:8443/api/v2/loc", "x/y?z=1", "https://h:8443/api/v2/x/y?z=1"},
        LocationCase{"https://h:8443/api/v2/loc?a=1", "/outro/caminho", "https://h:8443/outro/caminho"},
        LocationCase{"https://h/api/loc", "HTTPS://outro.example/x", "HTTPS://outro.example/x"},
        LocationCase{"https://h/api/loc", "http://outro.example/x", "http://outro.example/x"},
        LocationCase{"https://h/api/loc", "ftp://outro.example/x", "ftp://outro.example/x"},
        LocationCase{"https://h/api/loc", "//outro.example/x", "https://outro.example/x"},
        LocationCase{"https://h/api/loc", "www.outro.example/x", "https://www.outro.example/x"}));

TEST(PixRedirect, OriginsDifferByHostOrPort) {
    // Host case and path do not count, and a missing port equals 443 for https.
    EXPECT_EQ(OrigemDaURL(QStringLiteral("https://H.example/a")),
              OrigemDaURL(QStringLiteral("https://h.example:443/b")));
    EXPECT_NE(OrigemDaURL(QStringLiteral("https://h.example/a")),
              OrigemDaURL(QStringLiteral("https://h.example:8443/a")));
    EXPECT_NE(OrigemDaURL(QStringLiteral("https://h.example/a")),
              OrigemDaURL(QStringLiteral("https://g.example/a")));
    EXPECT_TRUE(URLHttps(QStringLiteral("https://h.example/a")));
    EXPECT_FALSE(URLHttps(QStringLiteral("http://h.example/a")));
    EXPECT_FALSE(URLHttps(QStringLiteral("ftp://h.example/a")));
}

TEST(PixSecretText, RoundTripsAnyBytesAndWipesOnClear) {
    // The explicit length keeps the zero byte inside; built from the literal alone, the string
    // would end after "a".
    const std::string binary("a\0b\xff\x01z", 6);
    SecretText s(binary);
    EXPECT_EQ(s.size(), binary.size());
    EXPECT_EQ(s.reveal().str(), binary);
    EXPECT_TRUE(s.equals(binary));
    // "a" is what remains if the comparison stops at the zero byte, so this fails for one that
    // treats the secret as a C string.
    EXPECT_FALSE(s.equals("a"));

    // The copy must own its bytes: clearing the original below may not touch it.
    SecretText copy = s;
    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(copy.reveal().str(), binary);

    SecretText moved = std::move(copy);
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from secret must hold nothing
    EXPECT_TRUE(moved.equals(binary));
}
