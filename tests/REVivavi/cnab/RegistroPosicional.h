#pragma once
// Records built and checked by position, straight from the banks' layout tables, so no expectation
// comes from the code under test.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace revivavi::cnab_testing {

// Text at positions `primeira` to `ultima` (from 1) of a record.
struct Trecho {
    int primeira;
    int ultima;
    QString texto;

    Trecho(int p, int u, const char* t) : primeira(p), ultima(u), texto(QString::fromUtf8(t)) {}
    Trecho(int p, int u, const QString& t) : primeira(p), ultima(u), texto(t) {}
    // The positions filled with one character.
    Trecho(int p, int u, char preenchimento) : primeira(p), ultima(u), texto(u - p + 1, QLatin1Char(preenchimento)) {}
};

// Checks every piece against the record. The pieces must run from 1 to the record's length one after
// the other, so a golden leaves no position unchecked.
inline void ConferirRegistro(const QString& registro, int tamanho, std::initializer_list<Trecho> trechos) {
    ASSERT_EQ(registro.size(), tamanho) << registro.toStdString();
    int proxima = 1;
    for (const Trecho& t : trechos) {
        ASSERT_EQ(t.primeira, proxima) << "golden gap or overlap at " << t.primeira;
        ASSERT_EQ(t.texto.size(), t.ultima - t.primeira + 1) << "golden piece " << t.primeira << "-" << t.ultima;
        EXPECT_EQ(registro.mid(t.primeira - 1, t.texto.size()), t.texto)
            << "positions " << t.primeira << "-" << t.ultima;
        proxima = t.ultima + 1;
    }
    EXPECT_EQ(proxima, tamanho + 1) << "golden ends early";
}

// A return record built by placing texts at positions over a background of blanks.
class RegistroTeste {
  public:
    explicit RegistroTeste(int tamanho) : texto_(tamanho, u' ') {}
    RegistroTeste& Em(int primeira, const QString& valor) {
        texto_.replace(primeira - 1, valor.size(), valor);
        return *this;
    }
    RegistroTeste& Em(int primeira, const char* valor) { return Em(primeira, QString::fromUtf8(valor)); }
    operator QString() const { return texto_; }
    const QString& Texto() const { return texto_; }

  private:
    QString texto_;
};

}  // namespace revivavi::cnab_testing
