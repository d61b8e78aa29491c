// A close or reopen that the server refuses, clicked in the romaneio window, in both kinds of session
// the host may hand over: one that commits each statement by itself, and one in which the host
// already holds a transaction with work of its own pending. What the action wrote before the refused
// block is undone, the host's own work stays pending, and the window shows its rows as they are.
#include <QPlainTextEdit>

#include "../FreightWindowFixture.h"
#include "freight/U_FechamentoFreteVendasDetalhe.h"
#include "platform/oracle/ServerPackages.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;
using Janela = TF_FechamentoFreteVendasDetalhe;

enum class Sessao { ConfirmaCadaComando, TransacaoDoHospedeiro };

class FechamentoRecusadoNaJanela : public FreightWindowTest, public ::testing::WithParamInterface<Sessao> {
  protected:
    FechamentoRecusadoNaJanela() {
        // Automatic items of 800 against CT-e documents of 1000: the closing writes a complement.
        sql(u"UPDATE ZELDU_FRO.ITEM_LANCAMENTO_DESPESA SET VALOR_DESPESA = 757.25 WHERE SEQUENCIAL_ITEM_LANCAMENTO = 1"_s);
        if (GetParam() == Sessao::TransacaoDoHospedeiro) connection->setAutoCommit(false);
        lista.show();
        localiza(lista, QDate(2025, 3, 2), QDate(2025, 3, 8), true, true);
        vaiPara(lista, u"R1001"_s);
    }
    ~FechamentoRecusadoNaJanela() override {
        lista.hide();
        oracle::ServerPackages::instance().clearProcedureCalls();
    }

    // Work of the host's own, pending in its transaction when the session holds one.
    void hospedeiroEscreve(int chave) {
        sql(u"INSERT INTO ZELDU.CLAUSULA_IN (CHAVE, NUMERO) VALUES (%1, 1)"_s.arg(chave));
    }
    QString doHospedeiro() {
        return consulta(u"SELECT CHAVE FROM ZELDU.CLAUSULA_IN WHERE CHAVE IN (555, 556) ORDER BY CHAVE"_s)
            .join(u' ');
    }
    // The rows of the item grid and the totals, as the window shows them.
    static QStringList vistos(Janela& j) {
        QStringList out;
        const auto* modelo = j.findChild<ui::TDBGrid*>(u"DBGrid2"_s)->model();
        for (int linha = 0; linha < modelo->rowCount(); ++linha) {
            QStringList celulas;
            for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
                celulas << modelo->index(linha, coluna).data().toString();
            out << celulas.join(u'|');
        }
        for (const char* total : {"DBT_TotalCredito", "DBT_ValorLiquido"})
            out << j.findChild<QLabel*>(QString::fromLatin1(total))->text();
        return out;
    }
    QString noBanco() {
        return consulta(
                   u"SELECT COUNT(*) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE COMPLEMENTO_CTE = 1 UNION "
                   u"ALL "
                   u"SELECT NECESSITA_APROVACAO FROM ZELDU_FRO.TIPO_DESPESA WHERE SEQUENCIAL_TIPO_DESPESA = "
                   u"90000003 UNION ALL SELECT NVL(TO_CHAR(DATA_FECHAMENTO_FRETE, 'DD/MM/YYYY'), '-') FROM "
                   u"ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001"_s)
            .join(u' ');
    }
    static QToolButton* botao(QWidget& w, const char* nome) {
        return w.findChild<QToolButton*>(QString::fromLatin1(nome));
    }
    void respondeJustificativa(const char* janela, const char* memo, const char* botaoOk,
                               const QString& texto) {
        dialogs->answerModal([=](QDialog& w) {
            EXPECT_EQ(w.objectName(), QString::fromLatin1(janela));
            w.findChild<QPlainTextEdit*>(QString::fromLatin1(memo))->setPlainText(texto);
            botao(w, botaoOk)->click();
        });
    }
    void recusa(const char* rotina, const QString& texto) {
        oracle::ServerPackages::instance().setFailure(QString::fromLatin1(rotina), texto);
    }

    TF_FechamentoFreteVendas lista;
};

TEST_P(FechamentoRecusadoNaJanela, DesfazOQueAAcaoEscreveuEMostraAsLinhasComoEstao) {
    const bool hospedeiro = GetParam() == Sessao::TransacaoDoHospedeiro;
    const QString antes = noBanco();
    ASSERT_EQ(antes, u"0 0 -"_s);
    QStringList erros;
    dialogs->answerModal([&](QDialog& w) {
        auto& j = static_cast<Janela&>(w);
        const QStringList pendente = vistos(j);

        // Closing: the complement item and the approval rule of its type are written, then the
        // server refuses the closing.
        hospedeiroEscreve(555);
        respondeJustificativa("F_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto",
                              "M_justificativa", "B_Grava", u"Espera na descarga"_s);
        expectErrorWindow(&erros);
        recusa("ZELDU_VEN.PKG_ROMANEIO.FECHAR_FRETE", u"ORA-20001: Frete bloqueado pela auditoria"_s);
        botao(j, "b_FecharFrete")->click();
        EXPECT_EQ(noBanco(), antes);
        EXPECT_EQ(vistos(j), pendente) << "the grid and the totals no longer show the undone complement";
        EXPECT_EQ(botao(j, "b_FecharFrete")->text(), u"&Fechar"_s);
        EXPECT_EQ(doHospedeiro(), u"555"_s) << "the host's own work is not undone with the action";
        EXPECT_EQ(connection->inTransaction(), hospedeiro);

        // Closed for real, then a reopening that the server refuses after the complement went.
        oracle::ServerPackages::instance().clearFailures();
        respondeJustificativa("F_FechamentoFreteDetalhesJustificativaFreteRealizadoPrevisto",
                              "M_justificativa", "B_Grava", u"Espera na descarga"_s);
        botao(j, "b_FecharFrete")->click();
        const QString fechado = noBanco();
        const QStringList comComplemento = vistos(j);
        ASSERT_EQ(fechado, u"1 1 07/03/2025"_s);
        hospedeiroEscreve(556);
        respondeJustificativa("F_FechamentoFreteDetalhesJustificativaVendas", "memo_justificativa", "B_Novo",
                              u"CT-e de outra carga"_s);
        expectErrorWindow(&erros);
        recusa("ZELDU_VEN.PKG_ROMANEIO.DESFAZ_FECHAMENTO_FRETE", u"ORA-20001: Período contábil encerrado"_s);
        botao(j, "b_FecharFrete")->click();
        EXPECT_EQ(noBanco(), fechado);
        EXPECT_EQ(vistos(j), comComplemento);
        EXPECT_EQ(botao(j, "b_FecharFrete")->text(), u"&Reabrir"_s);
        EXPECT_EQ(doHospedeiro(), u"555 556"_s);
        dialogs->answerMessage(ui::mrNo);  // the question when leaving a changed row, if any
        botao(j, "B_Sair")->click();
    });
    child<QToolButton>(lista, "b_detalhe")->click();
    EXPECT_EQ(erros.size(), 2);
    EXPECT_TRUE(dialogs->unanswered().empty());

    // What the host commits next carries nothing of the refused actions.
    sql(u"BEGIN COMMIT; END;"_s);
    EXPECT_EQ(noBanco(), u"1 1 07/03/2025"_s);
}

INSTANTIATE_TEST_SUITE_P(Sessoes, FechamentoRecusadoNaJanela,
                         ::testing::Values(Sessao::ConfirmaCadaComando, Sessao::TransacaoDoHospedeiro),
                         [](const auto& info) {
                             return info.param == Sessao::ConfirmaCadaComando ? "ConfirmaCadaComando"
                                                                              : "TransacaoDoHospedeiro";
                         });

}  // namespace
}  // namespace zeldu::freight::testing
