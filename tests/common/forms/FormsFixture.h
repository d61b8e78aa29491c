#pragma once
// The stand-in database with the application's schema, bound to "Data_Base", a scripted dialog
// service, and the error window as the exception handler, as the windows find them after DBSync.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "common/U_ZELDU.h"
#include "common/forms/C_Erro.h"
#include "platform/core/Clock.h"
#include "platform/db/TDatabase.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"
#include "platform/oracle/ServerPackages.h"
#include "support/ScriptedDialogs.h"

namespace zeldu::forms::testing {

inline void ensureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "forms_tests";
    static char* argv[] = {name, nullptr};
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

class FormsTest : public ::testing::Test {
  protected:
    FormsTest() {
        ensureApplication();
        oracle::createSchema(*connection);
        sql("BEGIN ZELDU.SET_NLS_PARAMETERS; END;");
        database.SetHandle(connection.get());
        F_Erro = new TF_Erro;
        previousHandler = installTranslateHandler();
    }
    ~FormsTest() override {
        ui::setApplicationExceptionHandler(previousHandler);
        delete F_Erro;
        F_Erro = nullptr;
        oracle::ServerPackages::instance().clearFailures();
    }

    void sql(const QString& text) {
        auto statement = connection->prepare(text);
        statement->execute();
    }
    // The rows of a statement, one line each, columns tab-separated, null as "-".
    QStringList consulta(const QString& text) {
        auto statement = connection->prepare(text);
        statement->execute();
        QStringList out;
        while (statement->next()) {
            QStringList valores;
            for (int c = 0; c < statement->columnCount(); ++c) {
                const Variant v = statement->value(c);
                valores << (v.isClear() ? QStringLiteral("-") : v.toString());
            }
            out << valores.join(u'\t');
        }
        return out;
    }
    QString single(const QString& text) {
        auto statement = connection->prepare(text);
        statement->execute();
        return statement->next() ? statement->value(0).toString() : QStringLiteral("<no row>");
    }
    // The texts of the error window's modal shows and of the error messages, in order.
    QStringList errorTexts() {
        QStringList texts;
        for (const auto& shown : dialogs->shown()) {
            if (shown.kind == ui::ScriptedDialogs::Kind::Modal && shown.objectName == "F_Erro")
                texts << QStringLiteral("F_Erro");
            if (shown.kind == ui::ScriptedDialogs::Kind::Message && shown.type == ui::MsgDlgType::Error)
                texts << shown.text;
        }
        return texts;
    }
    // Answers the error window's modal show by reading its memo and closing it with OK.
    void expectErrorWindow(QStringList* memoTexts) {
        dialogs->answerModal([memoTexts](QDialog& window) {
            auto& erro = static_cast<TF_Erro&>(window);
            if (memoTexts) *memoTexts << erro.Memo1->toPlainText();
            erro.SpeedButton1->click();
        });
    }

    ui::ScopedScriptedDialogs dialogs;
    ScopedFixedClock clock{QDateTime(QDate(2025, 3, 5), QTime(9, 15))};
    std::unique_ptr<oracle::Connection> connection = oracle::openConnection(QStringLiteral(":memory:"));
    TDatabase database{QString(kDataBase)};
    ui::ExceptionHandler previousHandler;
};

}  // namespace zeldu::forms::testing
