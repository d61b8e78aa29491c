#pragma once
// The demo database with the closed rows of a send marked as the list window marks them: the
// carriers under clause key 80 and their romaneios under key 90 (a trip as romaneio 0).
#include <QDir>

#include "common/U_ZELDU.h"
#include "common/outbox/OutboxFixture.h"
#include "freight/statements/FechamentoFreteEnviarEmailLogic.h"

namespace zeldu::freight::testing {

class StatementTest : public outbox::testing::OutboxTest {
  public:
    using OutboxTest::sql;

  protected:
    // Carrier 101: romaneios 1007 and 1009 and trip 203; carrier 102: romaneios 1005 and 1008.
    void marca(const std::vector<double>& transportadoras = {101, 102},
               const std::vector<double>& romaneios = {1005, 1007, 1008, 1009, 0}) {
        LimpaClausula(kChaveTransportadorasMarcadas);
        LimpaClausula(kChaveRomaneiosMarcados);
        for (double t : transportadoras) InsereClausula(kChaveTransportadorasMarcadas, Variant(t));
        for (double r : romaneios) InsereClausula(kChaveRomaneiosMarcados, Variant(r));
    }
    void abre(FechamentoFreteEnviarEmailLogic& envio, double empresa = 1) {
        envio.V_CODIGO_EMPRESA = empresa;
        envio.AbreConsultas();
    }
    // The statement rows of one carrier of company 1 under the marked romaneios (key 90).
    static void abreExtrato(FechamentoFreteEnviarEmailLogic& envio, double transportadora) {
        TQuery& q = envio.Qr_FechamentoFrete;
        q.Close();
        q.ParamByName("EMPRESA").SetAsFloat(1);
        q.ParamByName("TRANSPORTADORA").SetAsFloat(transportadora);
        q.ParamByName("CHAVE").SetAsInteger(kChaveRomaneiosMarcados);
        q.ParamByName("SEQUENCIAL_ROMANEIO").SetAsInteger(0);
        q.Open();
    }
    // The texts of every message shown, in order.
    QStringList shownTexts() {
        QStringList out;
        for (const auto& m : dialogs->messages()) out << m.text;
        return out;
    }
};

}  // namespace zeldu::freight::testing
