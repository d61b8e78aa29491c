/*
 * Packs a small JSON text in four formats and checks that DescomprimirCorpo restores it without
 * being told the format. Whether a body needs this step is a separate question, answered by
 * ContentEncodingComprimido from the coding's name. Damaged input and output past the size cap
 * must both end in EPixHttpException.
 */
#include <gtest/gtest.h>

#include "REVivavi/pix/HttpBodyDecoder.h"
#include "REVivavi/pix/PixExceptions.h"
#include "support/Compress.h"
#include "support/QtPrinters.h"

using namespace revivavi::pix;

namespace {
const QByteArray kJson = R"({"id":42,"location":"psp.example.com/qr/v2/abc","detail":"Operação"})";
}

TEST(HttpBodyDecoder, RecognisesEachFormatBySignature) {
    struct Case {
        const char* name;
        QByteArray packed;
    };
    // Raw deflate has no header to recognise, unlike the other three.
    const Case cases[] = {{"gzip", pixtest::Gzip(kJson)},
                          {"zlib", pixtest::Zlib(kJson)},
                          {"raw deflate", pixtest::RawDeflate(kJson)},
                          {"zip", pixtest::ZipEntry(kJson)}};
    for (const Case& c : cases) EXPECT_EQ(DescomprimirCorpo(c.packed), kJson) << c.name;
}

TEST(HttpBodyDecoder, NamesTheCodingsThatNeedIt) {
    EXPECT_TRUE(ContentEncodingComprimido("gzip"));
    EXPECT_TRUE(ContentEncodingComprimido("Deflate"));
    EXPECT_TRUE(ContentEncodingComprimido("x-compress"));
    EXPECT_FALSE(ContentEncodingComprimido("identity"));
    EXPECT_FALSE(ContentEncodingComprimido(""));
}

TEST(HttpBodyDecoder, RefusesCorruptAndTruncatedData) {
    QByteArray gz = pixtest::Gzip(kJson);
    EXPECT_THROW(DescomprimirCorpo(gz.left(gz.size() / 2)), EPixHttpException);
    // The fixed gzip header fills bytes 0 to 9, so these two flips damage what follows it and
    // leave the signature intact.
    gz[12] = char(gz[12] ^ 0x55);
    gz[13] = char(gz[13] ^ 0x55);
    EXPECT_THROW(DescomprimirCorpo(gz), EPixHttpException);
    EXPECT_THROW(DescomprimirCorpo("not compressed at all"), EPixHttpException);
}

TEST(HttpBodyDecoder, CapsTheDecompressedSize) {
    const QByteArray bomb = pixtest::Gzip(QByteArray(4 * 1024 * 1024, 'a'));
    // Shows that the packed input is small, so only the 4 MiB it expands to can trip the 1 MiB
    // cap.
    ASSERT_LT(bomb.size(), 64 * 1024);
    try {
        DescomprimirCorpo(bomb, 1024 * 1024);
        FAIL() << "no exception";
    } catch (const EPixHttpException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("1048576"))) << e.what();
    }
    // A cap equal to the output size is still enough.
    EXPECT_EQ(DescomprimirCorpo(bomb, 4 * 1024 * 1024).size(), 4 * 1024 * 1024);
}
