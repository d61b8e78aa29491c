#pragma once
// The stand-in database with the demo rows, bound to "Data_Base", and the outbox's tables read back.
#include <QTemporaryDir>

#include "common/forms/FormsFixture.h"
#include "platform/oracle/Schema.h"
#include "support/Files.h"

namespace zeldu::outbox::testing {

class OutboxTest : public forms::testing::FormsTest {
  protected:
    OutboxTest() { oracle::loadDemoData(*connection); }

    // One row per line, columns joined by "|", in the order of the statement.
    QStringList rows(const QString& text) {
        auto statement = connection->prepare(text);
        statement->execute();
        QStringList out;
        while (statement->next()) {
            QStringList columns;
            for (int i = 0; i < statement->columnCount(); ++i) columns << statement->value(i).toString();
            out << columns.join(u'|');
        }
        return out;
    }
    QString file(const QString& name, const QByteArray& contents) {
        const QString path = folder.filePath(name);
        writeFile(path, contents);
        return path;
    }
    QStringList errorMessages() {
        QStringList out;
        for (const auto& shown : dialogs->messages()) out << shown.text;
        return out;
    }

    QTemporaryDir folder;
};

}  // namespace zeldu::outbox::testing
