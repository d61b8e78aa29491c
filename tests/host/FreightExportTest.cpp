// The freight export: each call a new list window; modal only when the server's clock and the local
// clock are at most three hours apart, and freed afterwards; modeless windows freed when closed or
// when the library is left.
#include <QPointer>

#include "common/forms/FormsFixture.h"
#include "freight/U_FechamentoFreteVendas.h"
#include "host/FreightExport.h"
#include "platform/oracle/Schema.h"

namespace zeldu::host {
namespace {

using freight::F_FechamentoFreteVendas;
using freight::TF_FechamentoFreteVendas;

// Reference time for the clock tests; local times are computed as offsets from 10:00 on this day.
const QDateTime kServidor(QDate(2025, 3, 7), QTime(10, 0));

// Gives each test the demo data with company 1 selected and a fixed server time. Tests replace
// only the local clock, so the difference between the two is exact.
class FreightExportTest : public forms::testing::FormsTest {
  protected:
    FreightExportTest() {
        oracle::loadDemoData(*connection);
        sql("BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(1); END;");
    }
    // Runs before the base fixture is torn down, so windows left open by a test are freed while
    // the base's connection and dialogs still exist. The injected local clock is cleared because
    // it would otherwise carry over into the next test.
    ~FreightExportTest() override {
        liberaJanelasDeFrete();
        setRelogioLocal({});
    }
    ScopedFixedClock servidor{kServidor};
};

struct CasoDeRelogio {
    const char* nome;
    // 179 puts the local clock at 07:01 when the server reads 10:00; -181 puts it at 13:01.
    int servidorAFrenteMinutos;  // server time minus local time
    bool abre;
};

// The limit is inclusive on both sides: 180 minutes opens the window, 181 doesn't, whichever clock
// is ahead.
const CasoDeRelogio kRelogios[] = {
    {"servidor_2h59_a_frente", 179, true},        {"servidor_3h01_atras", -181, false},
    {"servidor_exatamente_3h_a_frente", 180, true}, {"servidor_exatamente_3h_atras", -180, true},
    {"servidor_3h01_a_frente", 181, false},        {"mesma_hora", 0, true},
};

class RelogioDoModal : public FreightExportTest, public ::testing::WithParamInterface<CasoDeRelogio> {};

TEST_P(RelogioDoModal, AbreOuAvisaELiberaAJanela) {
    const CasoDeRelogio& caso = GetParam();
    // The sign is reversed because the parameter is server minus local. The LL suffix makes the
    // product 64-bit, as addSecs expects.
    const QDateTime local = kServidor.addSecs(-60LL * caso.servidorAFrenteMinutos);
    setRelogioLocal([local] { return local; });
    QPointer<TF_FechamentoFreteVendas> mostrada;
    if (caso.abre) {
        // The answer has to be queued before the call, because the modal run returns only once it
        // is answered. The callback runs while the window is up, the one moment when the global
        // must point at it.
        dialogs->answerModal([&](QDialog& window) {
            mostrada = qobject_cast<TF_FechamentoFreteVendas*>(&window);
            EXPECT_EQ(F_FechamentoFreteVendas, mostrada.data());
        });
    } else {
        dialogs->answerMessage(ui::mrOk);
    }
    AbreFechamentoFreteVendas(true);

    bool modal = false;
    QStringList mensagens;
    for (const auto& shown : dialogs->shown()) {
        if (shown.kind == ui::ScriptedDialogs::Kind::Modal) modal = true;
        if (shown.kind == ui::ScriptedDialogs::Kind::Message) {
            mensagens << shown.text;
            EXPECT_EQ(shown.type, ui::MsgDlgType::Warning);
        }
    }
    EXPECT_EQ(modal, caso.abre);
    EXPECT_EQ(mensagens, caso.abre ? QStringList()
                                   : QStringList{QStringLiteral(
                                         "Data/hora do servidor é muito diferente do computador local.")});
    // A QPointer turns null when its object is destroyed, so this detects the freeing without
    // touching the dead window.
    EXPECT_TRUE(mostrada.isNull()) << "the window is freed after the modal run";
    EXPECT_EQ(F_FechamentoFreteVendas, nullptr);
    EXPECT_TRUE(dialogs->unanswered().empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, RelogioDoModal, ::testing::ValuesIn(kRelogios),
                         [](const auto& info) { return std::string(info.param.nome); });

// Two days of difference would refuse a modal run, yet here no message appears. Each call makes
// its own window and moves the global to the newest one.
TEST_F(FreightExportTest, SemModalNaoComparaOsRelogiosEFechandoLibera) {
    setRelogioLocal([] { return kServidor.addDays(2); });
    AbreFechamentoFreteVendas(false);
    QPointer<TF_FechamentoFreteVendas> primeira = F_FechamentoFreteVendas;
    ASSERT_FALSE(primeira.isNull());
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_TRUE(dialogs->shown().empty());

    AbreFechamentoFreteVendas(false);
    QPointer<TF_FechamentoFreteVendas> segunda = F_FechamentoFreteVendas;
    EXPECT_NE(segunda.data(), primeira.data());

    primeira->Close();
    // Closing only schedules the deletion, and no event loop runs here, so the deferred delete is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primeira.isNull());
    // Closing the older window must not clear the global, which already points at the newer one.
    EXPECT_EQ(F_FechamentoFreteVendas, segunda.data());

    liberaJanelasDeFrete();
    EXPECT_TRUE(segunda.isNull());
    EXPECT_EQ(F_FechamentoFreteVendas, nullptr);
}

// Without a handle the database can't be read. Both modes must pass the exception on and leave the
// global null, not pointing at a half-made window.
TEST_F(FreightExportTest, FalhaAoLerORelogioDoServidorVoltaAoHospedeiroSemDeixarJanela) {
    database.SetHandle(nullptr);
    EXPECT_ANY_THROW(AbreFechamentoFreteVendas(true));
    EXPECT_EQ(F_FechamentoFreteVendas, nullptr);
    EXPECT_ANY_THROW(AbreFechamentoFreteVendas(false));
    EXPECT_EQ(F_FechamentoFreteVendas, nullptr);
}

}  // namespace
}  // namespace zeldu::host
