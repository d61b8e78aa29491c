/*
 * Checks how the receiver's setters clean and validate values, how the component logs, how it and
 * a provider link to each other, and how it generates static and dynamic codes. The
 * QuandoGravarLog callback runs through most of this: it sees a log line before the file does, can
 * claim it by setting its bool, and serves several tests as a record of what happened. Code
 * generation reports missing receiver data in one message; the static overload without a key
 * argument takes the key from the linked provider, so a provider must be set first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/TestProvider.h"
#include "support/TlvReader.h"

using namespace revivavi::pix;
using namespace pixtest;

TEST(PixReceiver, SettersTrimCutNormaliseAndValidate) {
    TPixRecebedor r;
    // Outer blanks go first, so they do not use up the 25 characters that "Frigorifico Sao Joao
    // Ltda" fills exactly. The city below is cut to 15 in the same way.
    r.SetNome(QStringLiteral("  Frigorífico São João Ltda — Unidade Três  "));
    EXPECT_EQ(r.Nome(), QStringLiteral("Frigorifico Sao Joao Ltda"));
    r.SetCidade(QStringLiteral(" São Miguel do Oeste Catarinense "));
    EXPECT_EQ(r.Cidade(), QStringLiteral("Sao Miguel do O"));
    r.SetCEP(QStringLiteral("89.900-000"));
    EXPECT_EQ(r.CEP(), QStringLiteral("89900000"));
    r.SetUF(QStringLiteral(" SC "));
    EXPECT_EQ(r.UF(), QStringLiteral("SC"));
    try {
        r.SetUF(QStringLiteral("ZZ"));
        FAIL() << "no exception";
    } catch (const EPixException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("UF inválida: ZZ"));
    }
    // The refused value must not have replaced the earlier one.
    EXPECT_EQ(r.UF(), QStringLiteral("SC"));
    // An empty UF is valid and clears the field.
    r.SetUF(QString());
    EXPECT_TRUE(r.UF().isEmpty());

    TPixRecebedor copia;
    copia.Assign(r);
    EXPECT_EQ(copia.Nome(), r.Nome());
    EXPECT_EQ(copia.CEP(), r.CEP());
    copia.Clear();
    EXPECT_TRUE(copia.Nome().isEmpty());
}

TEST(PixReceiver, NameAndCityAreCutPerCharacter) {
    TPixRecebedor r;
    // The emoji is two UTF-16 units but counts as one character and becomes one blank, so 24
    // letters and the blank make 25 and XYZ falls off. A cut counted in units would split the
    // pair.
    r.SetNome(QString(24, u'N') + QStringLiteral("\U0001F600XYZ"));
    EXPECT_EQ(r.Nome(), QString(24, u'N') + u' ');
    r.SetCidade(QStringLiteral("\U0001F600") + QString(20, u'C'));
    // The blank comes from the symbol, after trimming, so it stays and counts: 1 + 14 = 15. The
    // payload builder trims it later.
    EXPECT_EQ(r.Cidade(), u' ' + QString(14, u'C'));
}

TEST(PixReceiver, MerchantCategoryCodeRange) {
    struct Case {
        int mcc;
        bool accepted;
    };
    // 0 is accepted although it lies outside the range in the message; 99 and 100, 9999 and 10000
    // test both edges of that range.
    for (const Case c : {Case{0, true}, Case{100, true}, Case{9999, true}, Case{99, false},
                         Case{10000, false}, Case{-1, false}}) {
        TPixRecebedor r;
        if (c.accepted) {
            r.SetCodCategoriaComerciante(c.mcc);
            EXPECT_EQ(r.CodCategoriaComerciante(), c.mcc);
        } else {
            try {
                r.SetCodCategoriaComerciante(c.mcc);
                ADD_FAILURE() << c.mcc << " accepted";
            } catch (const EPixException& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("MCC fora da Faixa, 0100-9999"));
            }
        }
    }
}

TEST(PixComponent, DefaultsAndReceiverErrorsAreLogged) {
    TPixCDLoc pix;
    EXPECT_EQ(pix.TimeOut(), 90000);
    EXPECT_EQ(pix.Ambiente(), TPixCDAmbienteLoc::ambTeste);
    EXPECT_EQ(pix.NivelLog(), 1);
    EXPECT_EQ(pix.PSP(), nullptr);
    QStringList log;
    pix.QuandoGravarLog = [&](const QString& l, bool&) { log << l; };
    // An error in the component's own receiver is logged by the component, with the exception's
    // class name in front, and still reaches the caller.
    EXPECT_THROW(pix.Recebedor().SetCodCategoriaComerciante(50), EPixException);
    EXPECT_EQ(log, QStringList{QStringLiteral("EPixException: MCC fora da Faixa, 0100-9999")});
}

// Each test gets its own temporary directory, so the log file does not exist until the component
// writes it.
class PixComponentLogFile : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("pix.log")); }
    // A file that cannot be opened reads as empty, so a check that some text is absent proves
    // little unless another check finds text that is there.
    QByteArray contents() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(PixComponentLogFile, AppendsStampedLinesUpToTheLevel) {
    zeldu::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 17), QTime(1, 2, 3, 4)));
    TPixCDLoc pix;
    pix.SetArqLOG(path());
    // Level 2 lets lines of level 1 and 2 through and drops level 3.
    pix.SetNivelLog(2);
    pix.RegistrarLog(QStringLiteral("nível um: ação"), 1);
    pix.RegistrarLog(QStringLiteral("nível dois"), 2);
    pix.RegistrarLog(QStringLiteral("nível três"), 3);
    // The file is Latin-1 with CRLF line ends, so an accented letter such as í takes one byte. The
    // fixed clock makes the stamps comparable to the millisecond.
    EXPECT_EQ(contents(), QStringLiteral("17/12/26 01:02:03:004 - nível um: ação\r\n"
                                         "17/12/26 01:02:03:004 - nível dois\r\n")
                              .toLatin1());
    struct stat st {};
    ASSERT_EQ(::stat(path().toLocal8Bit().constData(), &st), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PixComponentLogFile, HandledLinesAndUnwritablePathsWriteNothing) {
    TPixCDLoc pix;
    pix.SetArqLOG(path());
    // Setting the bool claims the line, which then stays out of the file; the line starting with y
    // is not claimed and gets written.
    pix.QuandoGravarLog = [](const QString& l, bool& tratado) { tratado = l.startsWith(u'x'); };
    pix.RegistrarLog(QStringLiteral("x tratada"));
    pix.RegistrarLog(QStringLiteral("y gravada"));
    EXPECT_TRUE(contents().endsWith(" - y gravada\r\n"));
    EXPECT_FALSE(contents().contains("tratada"));

    // The parent directory does not exist, so the file cannot be created. A log that cannot be
    // written must not disturb the caller.
    pix.SetArqLOG(dir.filePath(QStringLiteral("nao/existe/pix.log")));
    EXPECT_NO_THROW(pix.RegistrarLog(QStringLiteral("perdida")));
}

TEST(PixComponent, ProviderLinkWorksBothWaysAndSurvivesEitherSideGoing) {
    QStringList log;
    // Both sides are held by pointer so that each can be destroyed while its partner is still
    // alive.
    auto pix = std::make_unique<TPixCDLoc>();
    pix->QuandoGravarLog = [&](const QString& l, bool&) { log << l; };
    auto psp = std::make_unique<TestPSP>();
    psp->Name = QStringLiteral("pspA");
    pix->SetPSP(psp.get());
    EXPECT_EQ(psp->PixCD(), pix.get());

    TestPSP outro;
    outro.Name = QStringLiteral("pspB");
    // Linking from the provider's side must update three objects: the component points to the new
    // provider, and the old provider loses its link.
    outro.SetPixCD(pix.get());
    EXPECT_EQ(pix->PSP(), &outro);
    EXPECT_EQ(psp->PixCD(), nullptr);

    psp->SetPixCD(pix.get());
    EXPECT_EQ(outro.PixCD(), nullptr);
    // The dying provider has to clear the component's pointer, which would dangle otherwise. The
    // reset of the component further down tests the opposite direction.
    psp.reset();
    EXPECT_EQ(pix->PSP(), nullptr);

    pix->SetPSP(&outro);
    pix->SetPSP(nullptr);
    EXPECT_EQ(outro.PixCD(), nullptr);
    pix->SetPSP(&outro);
    pix.reset();
    EXPECT_EQ(outro.PixCD(), nullptr);
    // Replacing a provider logs only the new assignment. Setting null logs "Nil", a provider's
    // destruction logs "Removendo", and the component's own end adds no line.
    EXPECT_EQ(log, (QStringList{"Atribuindo PSP: TestPSP, Nome: pspA", "Atribuindo PSP: TestPSP, Nome: pspB",
                                "Atribuindo PSP: TestPSP, Nome: pspA", "Removendo PSP: TestPSP, Nome: pspA",
                                "Atribuindo PSP: TestPSP, Nome: pspB", "Atribuindo PSP: Nil",
                                "Atribuindo PSP: TestPSP, Nome: pspB"}));
}

TEST(PixComponent, RemovalLogNamesTheProviderAsItIsWhenItGoes) {
    QStringList log;
    TPixCDLoc pix;
    pix.QuandoGravarLog = [&](const QString& l, bool&) { log << l; };
    auto psp = std::make_unique<TestPSP>();
    psp->Name = QStringLiteral("pspAntigo");
    pix.SetPSP(psp.get());
    // Renamed after linking, so a name remembered at link time would show up as pspAntigo. The
    // removal must also be logged while the provider's Name can still be read.
    psp->Name = QStringLiteral("pspNovo");
    psp.reset();
    EXPECT_EQ(log.last(), QStringLiteral("Removendo PSP: TestPSP, Nome: pspNovo"));
}

TEST(PixComponent, StaticCodeCollectsEveryMissingItem) {
    TPixCDLoc pix;
    try {
        pix.GerarQRCodeEstatico(QString(), 0);
        FAIL() << "no exception";
    } catch (const EPixException& e) {
        // Each missing item adds its own line, and an empty key adds two: not informed and
        // invalid.
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Nome do Recebedor não informado\nCidade do Recebedor não informada\n"
                                 "Chave Pix não informada\nChave Pix inválida\n"));
    }
    try {
        // This overload needs the provider's key, so without a provider it stops with that one
        // message and does not list the receiver's missing fields.
        pix.GerarQRCodeEstatico(0);
        FAIL() << "no exception";
    } catch (const EPixException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Componente PSP não atribuido"));
    }
}

TEST(PixComponent, StaticCodeUsesTheProvidersKey) {
    FakeRig rig;
    rig.psp.SetChavePIX(QStringLiteral("+5549999990000"));
    QStringList log;
    rig.pix.QuandoGravarLog = [&](const QString& l, bool&) { log << l; };
    const QString payload = rig.pix.GerarQRCodeEstatico(CurrencyFromDouble(10.5), QStringLiteral("Pedido 1"),
                                                        QStringLiteral("TX1"));
    const auto f = ReadTlv(payload);
    EXPECT_EQ(ReadTlv(f.value("26")).value("01"), QStringLiteral("+5549999990000"));
    EXPECT_EQ(f.value("54"), QStringLiteral("10.50"));
    // The log shows the amount as 10.5, while field 54 of the payload has the fixed form 10.50.
    EXPECT_EQ(log.first(), QStringLiteral("GerarQRCodeEstatico( 10.5, +5549999990000, Pedido 1, TX1 )"));
    EXPECT_EQ(log.last(), QStringLiteral("   ") + payload);
    // The list is declared after the rig and is destroyed before it. Detaching the callback keeps
    // log lines from the rig's teardown from reaching a dead list.
    rig.pix.QuandoGravarLog = nullptr;
}

TEST(PixComponent, DynamicCodeNeedsNameAndCity) {
    TPixCDLoc pix;
    pix.Recebedor().SetCidade(QStringLiteral("Chapeco"));
    try {
        pix.GerarQRCodeDinamico(QStringLiteral("psp.example.com/qr/1"));
        FAIL() << "no exception";
    } catch (const EPixException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nome do Recebedor não informado\n"));
    }
}

TEST(PixComponent, NameOrCityOfBlanksOnlyIsNotInformed) {
    TPixCDLoc pix;
    // The setters trim first and then turn these symbols into blanks, so a value can be left that
    // is not empty but holds only blanks. Generation must treat that as missing.
    pix.Recebedor().SetNome(QStringLiteral("\u2122\t\u2122"));
    pix.Recebedor().SetCidade(QStringLiteral("\U0001F600"));
    for (int estatico : {0, 1}) {
        try {
            if (estatico)
                pix.GerarQRCodeEstatico(QStringLiteral("pix@example.com"), 0);
            else
                pix.GerarQRCodeDinamico(QStringLiteral("psp.example.com/qr/1"));
            ADD_FAILURE() << "no exception";
        } catch (const EPixException& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Nome do Recebedor não informado\nCidade do Recebedor não informada\n"));
        }
    }
}

TEST(PixComponent, DynamicCodeWithoutValueOrTxidCarriesOnlyUrlAndReceiver) {
    TPixCDLoc pix;
    pix.Recebedor().SetNome(QStringLiteral("Frigorifico Modelo"));
    pix.Recebedor().SetCidade(QStringLiteral("Chapeco"));
    QStringList log;
    pix.QuandoGravarLog = [&](const QString& l, bool&) { log << l; };
    const auto f = ReadTlv(pix.GerarQRCodeDinamico(QStringLiteral("psp.example.com/qr/1")));
    // QMap returns its keys sorted, so this fixes which fields exist, not their order in the
    // payload. Without an amount or postal code, 54 and 61 are absent.
    EXPECT_EQ((QStringList{"00", "01", "26", "52", "53", "58", "59", "60", "62", "63"}), f.keys());
    EXPECT_EQ(ReadTlv(f.value("62")).value("05"), QStringLiteral("***"));
    EXPECT_EQ(log.first(), QStringLiteral("GerarQRCodeDinamico( psp.example.com/qr/1 )"));

    // Emptied so that first() below refers to the second call.
    log.clear();
    const auto g = ReadTlv(pix.GerarQRCodeDinamico(QStringLiteral("psp.example.com/qr/1"),
                                                   QStringLiteral("9d36b84fc70b478fb95c12729b90ca25"),
                                                   CurrencyFromDouble(1.25)));
    EXPECT_EQ(g.value("54"), QStringLiteral("1.25"));
    // The txid passed in appears in the log line only; the payload keeps "***".
    EXPECT_EQ(ReadTlv(g.value("62")).value("05"), QStringLiteral("***"));
    EXPECT_EQ(log.first(),
              QStringLiteral(
                  "GerarQRCodeDinamico( psp.example.com/qr/1, 9d36b84fc70b478fb95c12729b90ca25, 1.25 )"));
}
