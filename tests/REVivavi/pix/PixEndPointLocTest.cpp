/*
 * Drives the location endpoint over a scripted transport and checks the request sent, the location
 * read back and the BR Code derived from it. The calls return only true or false; the details stay
 * in the endpoint, in LocCompleta, CopiaECola and Problema, until another call or Clear changes
 * them. Creating succeeds on 201 and reading on 200, and a success status with an unreadable body
 * raises an exception instead. Failing to derive a code does not make a creation fail.
 */
#include <gtest/gtest.h>

#include "support/TestProvider.h"
#include "support/TlvReader.h"

using namespace revivavi::pix;
using namespace pixtest;

namespace {
// A location not yet tied to a charge: its txid is empty. It carries no ready-made code, so any
// code found after creation was built from the location.
const QByteArray kCriada =
    R"({"id":7716,"txid":"","location":"pix.example.com/qr/v2/2353c790eefb11eaadc10242ac120002","tipoCob":"cob","criacao":"2026-03-02T10:00:00.000Z"})";
}

TEST(PixLocation, CreateSendsTheDefaultBodyAndDerivesTheCode) {
    FakeRig rig;
    rig.net->answers = {Answer(201, kCriada)};
    // The argument must leave no trace: the URL and body below are compared whole and do not
    // contain it.
    ASSERT_TRUE(rig.psp.epLoc().CriarLocation(QStringLiteral("ignorado")));
    const HttpRequest& rq = rig.last();
    EXPECT_EQ(rq.Method, "POST");
    EXPECT_EQ(rq.Url, "https://api.example/pix/v2/loc");
    // With no kind requested, this fixed text is sent, spaces included; a requested kind gives the
    // compact form without them.
    EXPECT_EQ(rq.Body, R"({"tipoCob" : "cob"})");
    EXPECT_TRUE(HasHeader(rq, "Content-Type: application/json"));
    EXPECT_TRUE(rq.Headers.first().startsWith("Authorization:Bearer token-local-1"));

    const TPixLocCompleta& loc = rig.psp.epLoc().LocCompleta();
    EXPECT_EQ(loc.id, 7716);
    EXPECT_EQ(loc.location, QStringLiteral("pix.example.com/qr/v2/2353c790eefb11eaadc10242ac120002"));
    EXPECT_EQ(loc.tipoCob, TPixTipoCob::tcoCob);
    EXPECT_EQ(loc.criacao, QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
    // The code joins the location from the answer with the receiver's own data, such as the name
    // in field 59.
    const auto fields = ReadTlv(rig.psp.epLoc().CopiaECola());
    EXPECT_EQ(ReadTlv(fields.value("26")).value("25"), loc.location);
    EXPECT_EQ(fields.value("59"), QStringLiteral("Frigorifico Modelo"));
}

TEST(PixLocation, CreateSendsTheRequestedKind) {
    FakeRig rig;
    rig.psp.epLoc().LocSolicitada().tipoCob = TPixTipoCob::tcoCobV;
    rig.net->answers = {Answer(201, kCriada)};
    ASSERT_TRUE(rig.psp.epLoc().CriarLocation());
    EXPECT_EQ(rig.last().Body, R"({"tipoCob":"cobv"})");
}

TEST(PixLocation, CreatedWithoutReceiverCityGivesNoCodeAndNoError) {
    FakeRig rig;
    // A BR Code needs the receiver's city, so none can be built. The location exists at the PSP
    // all the same, and the call still returns true.
    rig.pix.Recebedor().SetCidade(QString());
    rig.net->answers = {Answer(201, kCriada)};
    EXPECT_TRUE(rig.psp.epLoc().CriarLocation());
    EXPECT_TRUE(rig.psp.epLoc().CopiaECola().isEmpty());
}

TEST(PixLocation, CreatedWithAnUnusableLocationStillSucceeds) {
    FakeRig rig;
    // The location is 16 + 120 = 136 characters long, more than the 99 that a two-digit TLV length
    // can express, so no code can hold it. The id must still be kept.
    rig.net->answers = {
        Answer(201, QByteArray(R"({"id":1,"location":"pix.example.com/)") + QByteArray(120, 'a') + "\"}")};
    EXPECT_TRUE(rig.psp.epLoc().CriarLocation());
    EXPECT_EQ(rig.psp.epLoc().LocCompleta().id, 1);
    EXPECT_TRUE(rig.psp.epLoc().CopiaECola().isEmpty());
}

TEST(PixLocation, OtherStatusesAreFailuresWithTheProblem) {
    FakeRig rig;
    // The body is a valid location, so only the status causes the failure, and the id of 0 shows
    // that the body was not taken as a result.
    rig.net->answers = {Answer(200, kCriada)};
    EXPECT_FALSE(rig.psp.epLoc().CriarLocation());
    EXPECT_EQ(rig.psp.epLoc().LocCompleta().id, 0);
    EXPECT_EQ(rig.psp.epLoc().Problema().status, 200);

    // The same rig is used again, so the problem must change from 200 to 201 and not keep the
    // earlier status.
    rig.net->answers = {Answer(201, kCriada)};
    EXPECT_FALSE(rig.psp.epLoc().ConsultarLocation(QStringLiteral("7716")));
    EXPECT_EQ(rig.psp.epLoc().Problema().status, 201);
}

TEST(PixLocation, MalformedSuccessAnswerIsAnError) {
    FakeRig rig;
    rig.net->answers = {Answer(201, "<html>ok</html>")};
    EXPECT_THROW(rig.psp.epLoc().CriarLocation(), EPixException);
}

TEST(PixLocation, ReadGetsTheLocationById) {
    FakeRig rig;
    // Unlike the created location, this one is already tied to a charge and is of the other kind,
    // so both fields must come from the answer.
    rig.net->answers = {
        Answer(200, R"({"id":42,"txid":"ABC123","location":"pix.example.com/qr/42","tipoCob":"cobv"})")};
    ASSERT_TRUE(rig.psp.epLoc().ConsultarLocation(QStringLiteral("42")));
    EXPECT_EQ(rig.last().Method, "GET");
    EXPECT_EQ(rig.last().Url, "https://api.example/pix/v2/loc/42");
    EXPECT_TRUE(rig.last().Body.isEmpty());
    EXPECT_EQ(rig.psp.epLoc().LocCompleta().txid, QStringLiteral("ABC123"));
    EXPECT_EQ(rig.psp.epLoc().LocCompleta().tipoCob, TPixTipoCob::tcoCobV);
    // Reading through the endpoint leaves no code, even though this location is short enough to
    // fit in one.
    EXPECT_TRUE(rig.psp.epLoc().CopiaECola().isEmpty());
}

TEST(PixLocation, ReadWithoutIdMakesNoCall) {
    FakeRig rig;
    // Logging is turned on and captured so that the empty log means something: the method returns
    // before it writes or sends anything. A missing id gives false here, whereas the charge
    // endpoints throw for a missing txid.
    rig.pix.SetNivelLog(4);
    QStringList log;
    rig.pix.QuandoGravarLog = [&](const QString& l, bool&) { log << l; };
    EXPECT_FALSE(rig.psp.epLoc().ConsultarLocation(QString()));
    EXPECT_TRUE(rig.net->requests.empty());
    EXPECT_TRUE(log.isEmpty());
}

TEST(PixLocation, EndpointNeedsAProvider) {
    try {
        // The constructor itself must throw, so an endpoint without a provider never comes to
        // exist.
        TPixEndPointLoc loc(nullptr);
        FAIL() << "no exception";
    } catch (const EPixException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Componente PSP não atribuido"));
    }
}

TEST(PixLocation, ClearEmptiesProblemLocationsAndCode) {
    FakeRig rig;
    rig.net->answers = {Answer(201, kCriada)};
    // The requested kind is set first so that its return to tcoNenhuma can be seen; the creation
    // then fills the location and code.
    rig.psp.epLoc().LocSolicitada().tipoCob = TPixTipoCob::tcoCob;
    ASSERT_TRUE(rig.psp.epLoc().CriarLocation());
    // Clear is called on the provider and must reach the endpoint it owns, the pending request
    // included.
    rig.psp.Clear();
    EXPECT_EQ(rig.psp.epLoc().LocCompleta().id, 0);
    EXPECT_EQ(rig.psp.epLoc().LocSolicitada().tipoCob, TPixTipoCob::tcoNenhuma);
    EXPECT_TRUE(rig.psp.epLoc().CopiaECola().isEmpty());
    EXPECT_TRUE(rig.psp.epLoc().Problema().IsEmpty());
}
