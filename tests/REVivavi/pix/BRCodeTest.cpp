/*
 * Builds static and dynamic Pix QR payloads and checks them mostly field by field. Most tests go
 * through checkedFields, which recomputes the CRC over everything but the last four characters and
 * then hands the payload to ReadTlv; nested blocks such as 26 and 62 need a second ReadTlv on the
 * field's value. The CRC routine itself is held against fixed values and a fixture file of
 * payloads, which is what lets the other tests rely on it. The remaining cases cover amounts,
 * length limits and input that the builders must refuse with EPixException.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "REVivavi/pix/BRCode.h"
#include "REVivavi/pix/PixExceptions.h"
#include "support/QtPrinters.h"
#include "support/TlvReader.h"

using namespace revivavi::pix;
using pixtest::ReadTlv;

namespace {

// Zero-fills to four uppercase hex digits, so a CRC of 0x00AB reads "00AB" and can be compared
// with the four characters of the payload. The argument must still end in "6304", because the CRC
// also covers its own tag and length.
QString crcText(const QString& payloadWithoutCrc) {
    return QStringLiteral("%1").arg(CRC16CCITT(payloadWithoutCrc.toUtf8()), 4, 16, QChar(u'0')).toUpper();
}

// Checks the CRC field of a whole payload and returns its fields.
QMap<QString, QString> checkedFields(const QString& payload) {
    // The last eight characters are tag 63, length 04 and four hex digits. EXPECT does not stop on
    // a mismatch, so the caller still gets the parsed fields.
    EXPECT_TRUE(payload.right(8).startsWith(QStringLiteral("6304"))) << payload.toStdString();
    EXPECT_EQ(crcText(payload.left(payload.size() - 4)), payload.right(4)) << payload.toStdString();
    return ReadTlv(payload);
}

// The punctuated postal code lets a test see it come out as 70000000 in field 61. The default
// amount of 0 leaves field 54 out.
BRCodeCampos recebedor(TCurrency valor = 0) {
    return BRCodeCampos{QStringLiteral("Fulano de Tal"), QStringLiteral("BRASILIA"),
                        QStringLiteral("70.000-000"), valor};
}

}  // namespace

TEST(BRCodeCrc, MatchesTheCheckValueOfCcittFalse) {
    // 0x29B1 is the usual check value of this CRC variant for the digits 1 to 9. With no input the
    // register keeps its initial value, hence 0xFFFF for the empty text.
    EXPECT_EQ(CRC16CCITT("123456789"), 0x29B1);
    EXPECT_EQ(CRC16CCITT(""), 0xFFFF);
}

TEST(BRCodeCrc, MatchesThePublishedPayloads) {
    QFile file(QStringLiteral(ZELDU_TEST_FIXTURES "/pix/brcode-publicados.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int checked = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        checkedFields(line);
        ++checked;
    }
    // A fixture with nothing but blank and # lines would otherwise pass without a single payload
    // being checked.
    EXPECT_GT(checked, 0);
}

TEST(BRCodeEstatico, ReproducesThePublishedExample) {
    const BRCodeCampos campos{QStringLiteral("Fulano de Tal"), QStringLiteral("BRASILIA"), {}, 0};
    // Comparing the whole string also fixes the field order, which the map-based tests cannot see.
    // Field 26 has length 58: 4 + 14 for the identifier and 4 + 36 for the key. The empty txid is
    // written as "***", while the empty postal code, the empty information and the zero amount
    // produce no field.
    EXPECT_EQ(GerarBRCodeEstatico(campos, QStringLiteral("123e4567-e12b-12d1-a456-426655440000"), {}, {}),
              QStringLiteral(
                  "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR"
                  "5913Fulano de Tal6008BRASILIA62070503***63041D3D"));
}

TEST(BRCodeEstatico, CarriesKeyInformationAmountAndTxid) {
    const QString payload =
        GerarBRCodeEstatico(recebedor(CurrencyFromDouble(1234.5)), QStringLiteral("pix@example.com"),
                            QStringLiteral("Pedido 77"), QStringLiteral("TX123"));
    const auto f = checkedFields(payload);
    EXPECT_EQ(f.value("00"), "01");
    // Field 01 is absent from a static code; a dynamic one carries "12" there.
    EXPECT_FALSE(f.contains("01"));
    // Inner tags are independent of the outer ones: 01 inside field 26 holds the key, although the
    // payload has no top-level 01.
    const auto conta = ReadTlv(f.value("26"));
    EXPECT_EQ(conta.value("00"), "br.gov.bcb.pix");
    EXPECT_EQ(conta.value("01"), "pix@example.com");
    EXPECT_EQ(conta.value("02"), "Pedido 77");
    EXPECT_EQ(f.value("52"), "0000");
    EXPECT_EQ(f.value("53"), "986");
    EXPECT_EQ(f.value("54"), "1234.50");
    EXPECT_EQ(f.value("58"), "BR");
    EXPECT_EQ(f.value("61"), "70000000");
    EXPECT_EQ(ReadTlv(f.value("62")).value("05"), "TX123");
}

// A field length has two digits, so block 26 can hold at most 99 characters. The identifier takes
// 18, this key 40 and the header of tag 02 another 4, which leaves room for 37 of the 200
// characters.
TEST(BRCodeEstatico, CutsTheInformationSoTheAccountBlockFits) {
    const QString payload = GerarBRCodeEstatico(
        recebedor(), QStringLiteral("123e4567-e12b-12d1-a456-426655440000"), QString(200, u'x'), {});
    const auto f = checkedFields(payload);
    EXPECT_LE(f.value("26").size(), 99);
    EXPECT_FALSE(ReadTlv(f.value("26")).value("02").isEmpty());
}

TEST(BRCodeEstatico, RefusesTxidsPayerAppsReject) {
    // The first txid has a character other than a letter or digit; the second is one character
    // past the limit of 25.
    for (const QString& txid : {QStringLiteral("tx-with-dash"), QString(26, u'A')}) {
        EXPECT_THROW(GerarBRCodeEstatico(recebedor(), QStringLiteral("pix@example.com"), {}, txid),
                     EPixException)
            << txid.toStdString();
    }
}

struct AmountCase {
    double reais;
    const char* emv;  // nullptr: no field 54
};

class BRCodeAmount : public ::testing::TestWithParam<AmountCase> {};

TEST_P(BRCodeAmount, WritesTwoDecimalsWithAPoint) {
    const auto f = checkedFields(GerarBRCodeDinamico(recebedor(CurrencyFromDouble(GetParam().reais)),
                                                     QStringLiteral("psp.example.com/qr/v2/abc")));
    // value() gives an empty string for a missing tag, so absence has to be checked with
    // contains().
    if (GetParam().emv)
        EXPECT_EQ(f.value("54"), GetParam().emv);
    else
        EXPECT_FALSE(f.contains("54"));
}

// Zero expects no field at all rather than "0.00", 10 gains its two decimals, and 1234.567 is
// rounded up to 1234.57 rather than cut.
INSTANTIATE_TEST_SUITE_P(Values, BRCodeAmount,
                         ::testing::Values(AmountCase{0, nullptr}, AmountCase{0.01, "0.01"},
                                           AmountCase{10, "10.00"}, AmountCase{1234.567, "1234.57"},
                                           AmountCase{99999999.99, "99999999.99"}));

TEST(BRCodeDinamico, PointsToThePayloadAndNeverCarriesTheTxid) {
    const QString payload = GerarBRCodeDinamico(
        recebedor(), QStringLiteral("https://psp.example.com/qr/v2/9d36b84fc70b478fb95c12729b90ca25"));
    const auto f = checkedFields(payload);
    EXPECT_EQ(f.value("01"), "12");
    const auto conta = ReadTlv(f.value("26"));
    EXPECT_EQ(conta.value("00"), "br.gov.bcb.pix");
    // The scheme is dropped from the stored location, and tag 25 takes the place that tag 01 has
    // in a static code.
    EXPECT_EQ(conta.value("25"), "psp.example.com/qr/v2/9d36b84fc70b478fb95c12729b90ca25");
    EXPECT_FALSE(conta.contains("01"));
    EXPECT_EQ(ReadTlv(f.value("62")).value("05"), "***");
    EXPECT_EQ(f.value("59"), "Fulano de Tal");
    EXPECT_EQ(f.value("60"), "BRASILIA");
}

TEST(BRCodeDinamico, KeepsNameAndCityWithinTheEmvLimits) {
    const BRCodeCampos campos{QStringLiteral("Frigorífico São João da Boa Vista Ltda"),
                              QStringLiteral("São José dos Campos do Sul"),
                              {},
                              0};
    const auto f = checkedFields(GerarBRCodeDinamico(campos, QStringLiteral("psp.example.com/qr/1")));
    // Accented letters become plain ones and the result is cut to 25 characters for the name and
    // 15 for the city, even in the middle of a word.
    EXPECT_EQ(f.value("59"), "Frigorifico Sao Joao da B");
    EXPECT_EQ(f.value("60"), "Sao Jose dos Ca");
    EXPECT_FALSE(f.contains("61"));
}

TEST(BRCodeDinamico, RefusesAPayloadUrlThatCannotFit) {
    // Block 26 leaves 99 - 18 - 4 = 77 characters for the URL, and this one has 16 + 70 = 86. The
    // information text of a static code is shortened to fit, but a shortened URL would point
    // elsewhere, so it is refused.
    EXPECT_THROW(GerarBRCodeDinamico(recebedor(), QStringLiteral("psp.example.com/") + QString(70, u'a')),
                 EPixException);
    EXPECT_THROW(GerarBRCodeDinamico(recebedor(), QStringLiteral("  ")), EPixException);
    // Exactly 77 characters still fit.
    EXPECT_NO_THROW(GerarBRCodeDinamico(recebedor(), QString(77, u'a')));
}

// Readers refuse an empty name or city, a postal code that is not 8 digits and an amount past the
// 13 characters of field 54: the builder refuses them instead of writing such a code.
TEST(BRCodeCampos, RefusesFieldsReadersReject) {
    struct Case {
        const char* name;
        BRCodeCampos campos;
        const char* message;
    };
    // The symbols turn into blanks, and trimming then leaves nothing of the name or city. The
    // postal code is judged by its digits once the punctuation is gone, and extra digits are not
    // cut off. The amount has 11 digits, a point and 2 decimals, 14 characters in all.
    const Case cases[] = {
        {"name of symbols only",
         {QStringLiteral("\u2122 \u2122"), QStringLiteral("BRASILIA"), {}, 0},
         "Nome do Recebedor não informado"},
        {"city of symbols only",
         {QStringLiteral("Fulano"), QStringLiteral("\U0001F600\U0001F600"), {}, 0},
         "Cidade do Recebedor não informada"},
        {"postal code of 9 digits",
         {QStringLiteral("Fulano"), QStringLiteral("BRASILIA"), QStringLiteral("70000-0001"), 0},
         "CEP do Recebedor deve ter 8 dígitos: 700000001"},
        {"postal code of 5 digits",
         {QStringLiteral("Fulano"), QStringLiteral("BRASILIA"), QStringLiteral("70000"), 0},
         "CEP do Recebedor deve ter 8 dígitos: 70000"},
        {"amount of 14 characters",
         {QStringLiteral("Fulano"), QStringLiteral("BRASILIA"), {}, CurrencyFromDouble(10000000000.0)},
         "Valor excede o limite do BR Code (13 caracteres): 10000000000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Running both builders shows up a check that exists in only one of them.
        for (int dinamico : {0, 1}) {
            try {
                if (dinamico)
                    GerarBRCodeDinamico(c.campos, QStringLiteral("psp.example.com/qr/1"));
                else
                    GerarBRCodeEstatico(c.campos, QStringLiteral("pix@example.com"), {}, {});
                ADD_FAILURE() << "no exception";
            } catch (const EPixException& e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
            }
        }
    }
    // The largest amount that fits: 10 digits, a point and 2 decimals make 13 characters.
    const BRCodeCampos limite{QStringLiteral("Fulano"), QStringLiteral("BRASILIA"),
                              QStringLiteral("70000-000"), CurrencyFromDouble(9999999999.99)};
    const auto f = checkedFields(GerarBRCodeDinamico(limite, QStringLiteral("psp.example.com/qr/1")));
    EXPECT_EQ(f.value("54"), QStringLiteral("9999999999.99"));
    EXPECT_EQ(f.value("61"), QStringLiteral("70000000"));
}

TEST(BRCodeCampos, NameAndCityAreTrimmedAfterNormalising) {
    // The symbols become blanks at the edges of the text, so a trim done before that replacement
    // would leave those blanks in the payload.
    const BRCodeCampos campos{
        QStringLiteral("\u2122Fulano de Tal\u2122"), QStringLiteral("\U0001F600BRASILIA"), {}, 0};
    const auto f = checkedFields(GerarBRCodeDinamico(campos, QStringLiteral("psp.example.com/qr/1")));
    EXPECT_EQ(f.value("59"), QStringLiteral("Fulano de Tal"));
    EXPECT_EQ(f.value("60"), QStringLiteral("BRASILIA"));
}

// EMV fields hold printable ASCII, and a reader counts a field's length in the bytes the QR code
// holds: a value with any other character (a location URL or a key as some answer gives it) would
// make a code whose lengths no reader agrees with. The builders refuse it.
TEST(BRCodeCampos, RefusesValuesOutsidePrintableAscii) {
    struct Case {
        const char* name;
        QString url;     // dynamic code when not empty
        QString chave;   // else static code with this key
    };
    // The line break is ASCII but not printable, so a test for codes above 127 alone would let it
    // through. The emoji is two UTF-16 units but four UTF-8 bytes, which is how a length counted
    // in the string drifts from one counted in bytes.
    const Case cases[] = {
        {"URL with an accented letter", QStringLiteral("psp.example.com/qr/cobrança"), {}},
        {"URL with a character outside the basic plane", QStringLiteral("psp.example.com/qr/\U0001F600"), {}},
        {"URL with a line break", QStringLiteral("psp.example.com/qr/a\nb"), {}},
        {"key with an accented letter", {}, QStringLiteral("joão@example.com")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const QString payload = c.url.isEmpty()
                                        ? GerarBRCodeEstatico(recebedor(), c.chave, {}, {})
                                        : GerarBRCodeDinamico(recebedor(), c.url);
            ADD_FAILURE() << "built " << payload.toStdString();
            // Reached only after the failure is recorded; it adds whether the payload's CRC and
            // fields can still be read.
            EXPECT_NO_THROW(checkedFields(payload));
        } catch (const EPixException& e) {
            // Only the start is compared, which leaves the rest of the message free to differ from
            // case to case.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Campo "))) << e.Message().toStdString();
        }
    }
}
