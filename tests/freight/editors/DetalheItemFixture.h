#pragma once
// The expense-item editors over the romaneio window's item query (romaneio 1001, control row 1, carrier
// 101) on the demo database, with the global search dialog their pickers open.
#include <QApplication>
#include <QTest>

#include "common/forms/C_PesquisaGlobal5.h"
#include "freight/LancamentosRomaneio.h"
#include "freight/romaneio/RomaneioFixture.h"

namespace zeldu::freight::testing {

class DetalheItemTest : public RomaneioTest {
  protected:
    DetalheItemTest() {
        forms::F_PesquisaGlobal5 = new forms::TF_PesquisaGlobal5;
        lancamentos.Controle = 1;
        lancamentos.Transportadora = [] { return Variant(101); };
        lancamentos.AbreItens();
    }
    ~DetalheItemTest() override { delete std::exchange(forms::F_PesquisaGlobal5, nullptr); }

    // Types into a control as a person does: focus (the control left before runs its leave step),
    // then the text in place of what was there.
    static void digita(QWidget& janela, const char* nome, const QString& texto) {
        QWidget* controle = janela.findChild<QWidget*>(QString::fromLatin1(nome));
        ASSERT_NE(controle, nullptr) << nome;
        controle->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(controle)) {
            edit->selectAll();
            QTest::keyClicks(edit, texto);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(controle)) {
            memo->selectAll();
            QTest::keyClicks(memo, texto);
        }
    }
    static QString focado() {
        QWidget* w = ui::controlOf(QApplication::focusWidget());
        return w ? w->objectName() : QString();
    }
    QString ultimaMensagem() {
        const auto mensagens = dialogs->messages();
        return mensagens.empty() ? QString() : mensagens.back().text;
    }
    QString item(int chave, const QString& colunas) {
        const QStringList linhas =
            consulta(QStringLiteral("SELECT %1 FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_ITEM_LANCAMENTO = %2").arg(
                colunas, QString::number(chave)));
        return linhas.isEmpty() ? QStringLiteral("<none>") : linhas.front();
    }
    int itensDoControle() {
        return single(QStringLiteral("SELECT COUNT(*) FROM ZELDU_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_CONTROLE = 1")).toInt();
    }

    LancamentosRomaneioLogic lancamentos;
    TQuery& itens = lancamentos.Q_Item_Lancamento_Despesa;
};

}  // namespace zeldu::freight::testing
