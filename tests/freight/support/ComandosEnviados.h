#pragma once
// The session the test opened, handed to the library through a stand-in that notes the text of every
// statement the library prepares, in order, as the library wrote it. A query sends its lines each
// ended by CR LF, as the dataset layer joins them: the lines are noted joined by LF, without the
// break after the last one.
#include <QStringList>

#include "platform/oracle/Connection.h"

namespace zeldu::freight::testing {

class SessaoQueAnota : public oracle::Connection {
  public:
    explicit SessaoQueAnota(oracle::Connection& sessao) : sessao_(sessao) {}

    std::unique_ptr<oracle::Statement> prepare(const QString& sql) override {
        QString texto = sql;
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        textos << (texto.endsWith(u'\n') ? texto.chopped(1) : texto);
        return sessao_.prepare(sql);
    }
    bool inTransaction() const override { return sessao_.inTransaction(); }
    void startTransaction() override { sessao_.startTransaction(); }
    void commit() override { sessao_.commit(); }
    void rollback() override { sessao_.rollback(); }
    void setAutoCommit(bool on) override { sessao_.setAutoCommit(on); }
    bool autoCommit() const override { return sessao_.autoCommit(); }
    QString user() const override { return sessao_.user(); }
    bool isOpen() const override { return sessao_.isOpen(); }
    void interrupt() override { sessao_.interrupt(); }

    // The statements noted that start with the given text, in order.
    QStringList comecandoCom(const QString& inicio) const {
        QStringList out;
        for (const QString& t : textos)
            if (t.startsWith(inicio)) out << t;
        return out;
    }

    QStringList textos;

  private:
    oracle::Connection& sessao_;
};

}  // namespace zeldu::freight::testing
