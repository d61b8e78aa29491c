#pragma once
// The freight list window over the demo database on the demo's "today" (Friday 07/03/2025), with
// company 1 as the session's company, a scripted dialog service and the error window.
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "common/forms/C_PesquisaGlobal5.h"
#include "common/forms/FormsFixture.h"
#include "freight/U_FechamentoFreteVendas.h"
#include "platform/oracle/Schema.h"

namespace zeldu::freight::testing {

class FreightWindowTest : public forms::testing::FormsTest {
  protected:
    FreightWindowTest() {
        oracle::loadDemoData(*connection);
        sql("BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(1); END;");
        forms::F_PesquisaGlobal5 = new forms::TF_PesquisaGlobal5;
    }
    ~FreightWindowTest() override { delete std::exchange(forms::F_PesquisaGlobal5, nullptr); }

    template <typename T>
    T* child(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // "R1001" for a romaneio row, "V201" for a trip row, in the list's order.
    static QStringList linhas(TF_FechamentoFreteVendas& janela) {
        QStringList out;
        TQuery& q = janela.Q_Romaneio;
        if (!q.Active()) return out;
        const int romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Index();
        const int viagem = q.FieldByName(QStringLiteral("ID_VIAGEM_TRANSPORTADORA")).Index();
        for (int row = 0; row < q.RecordCount(); ++row) {
            const Variant& r = q.RowValue(row, romaneio);
            out << (r.isClear() ? QStringLiteral("V") + q.RowValue(row, viagem).toString()
                                : QStringLiteral("R") + r.toString());
        }
        return out;
    }

    // Moves the list to a row given as linhas() names it.
    static void vaiPara(TF_FechamentoFreteVendas& janela, const QString& linha) {
        const bool viagem = linha.startsWith(u'V');
        janela.Q_Romaneio.Locate(viagem ? QStringLiteral("ID_VIAGEM_TRANSPORTADORA") : QStringLiteral("SEQUENCIAL_ROMANEIO"),
                                 Variant::fromInteger(linha.mid(1).toInt()));
    }

    // Sets the filters as a person does and clicks "&Localiza".
    void localiza(TF_FechamentoFreteVendas& janela, QDate de, QDate ate, bool pendentes, bool fechados,
                  const QString& transportadora = QStringLiteral("0")) {
        child<QDateEdit>(janela, "AdrockDateTimeEdit1")->setDate(de);
        child<QDateEdit>(janela, "AdrockDateTimeEdit2")->setDate(ate);
        child<QCheckBox>(janela, "CheckBox1")->setChecked(pendentes);
        child<QCheckBox>(janela, "CheckBox3")->setChecked(fechados);
        child<QLineEdit>(janela, "edtTransportadora")->setText(transportadora);
        child<QToolButton>(janela, "b_Novo")->click();
    }

    // Types into a control of a window as a person does.
    static void digita(QWidget& janela, const char* nome, const QString& valor) {
        auto* edit = janela.findChild<QLineEdit*>(QString::fromLatin1(nome));
        ASSERT_NE(edit, nullptr) << nome;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, valor);
    }

    // Clause-table values of one key, in the order they went in.
    QStringList clausula(int chave) {
        QStringList valores;
        auto st = connection->prepare(
            QStringLiteral("SELECT NUMERO FROM ZELDU.CLAUSULA_IN WHERE CHAVE = :C ORDER BY ROWID"));
        st->bind(QStringLiteral("C"), Variant::fromInteger(chave));
        st->execute();
        while (st->next()) valores << st->value(0).toString();
        return valores;
    }

    ScopedFixedClock today{QDateTime(QDate(2025, 3, 7), QTime(10, 0))};
};

}  // namespace zeldu::freight::testing
