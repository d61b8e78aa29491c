// The record engine: the compile-time check of the tables, how each kind of field is written, and
// how a return field converts or is refused.
#include <gtest/gtest.h>

#include <QDateTime>

#include "CnabExemplos.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/cnab/CnabRegistro.h"

namespace revivavi::cnab {
namespace {

using cnab_testing::Dia;

// Tests the record engine at three levels. The static_asserts check at compile time which field
// tables CobreRegistro accepts, with nenhum as a getter that merely has to exist. The writing
// tests build a one-field record through montar, whose getters take their value from the shared
// variable valores, so it must be set before each call. The reading tests cut a field out of a
// short record through lido and either compare the converted value or the message of the refusal.
QString nenhum(const Escrita&) { return QString(); }

// A table must run from position 1 to the record's end, each row as wide as its kind requires.
constexpr Campo kCompleto[] = {Literal(1, 2, "AB"), N("Numero", 3, 6, nenhum), Brancos(7, 10)};
// 1 to 2, 3 to 6 and 7 to 10 meet exactly and end at 10. Asking for 11 leaves the last position
// uncovered.
static_assert(CobreRegistro(kCompleto, 10));
static_assert(!CobreRegistro(kCompleto, 11));
constexpr Campo kLacuna[] = {Literal(1, 2, "AB"), Brancos(4, 10)};
// Position 3 belongs to no field.
static_assert(!CobreRegistro(kLacuna, 10));
constexpr Campo kSobreposicao[] = {Literal(1, 2, "AB"), Brancos(2, 10)};
// Position 2 belongs to two fields.
static_assert(!CobreRegistro(kSobreposicao, 10));
constexpr Campo kLiteralCurto[] = {Literal(1, 3, "AB"), Brancos(4, 10)};
// Two letters cannot fill the three columns 1 to 3.
static_assert(!CobreRegistro(kLiteralCurto, 10));
constexpr Campo kDataLarga[] = {Data6("Data", 1, 8, [](const Escrita&) { return TDateTime(0); })};
// A six-digit date must have six columns, not eight.
static_assert(!CobreRegistro(kDataLarga, 8));
constexpr Campo kDinheiroEstreito[] = {Dinheiro("Valor", 1, 10, [](const Escrita&) { return Currency(); })};
// An amount of 10 columns is rejected, while the 13 and 15 used further down are written.
static_assert(!CobreRegistro(kDinheiroEstreito, 10));
constexpr Campo kSemValor[] = {N("Numero", 1, 10, nullptr)};
// A field that needs a value but has no getter is caught here, before anything could call it.
static_assert(!CobreRegistro(kSemValor, 10));
static_assert(CampoDe(kCompleto, "Numero").primeira == 3);

// What one field of each kind writes for a value.
struct Valores {
    // One member for each type a getter can return. A case fills one of them and leaves the others
    // empty or zero.
    QString texto;
    Currency dinheiro;
    TDateTime data = 0;
    qint64 contagem = 0;
};
// The getters below capture nothing, so this variable is how a case's value reaches them. A test
// that forgets to set it would write the value of the case before.
thread_local Valores valores;

// Decoded as UTF-8, so an accented letter counts as one character when the field is cut or filled.
Valores deTexto(const char* texto) { return Valores{QString::fromUtf8(texto), Currency(), 0, 0}; }
Valores deDinheiro(Currency valor) { return Valores{QString(), valor, 0, 0}; }
Valores deData(TDateTime data) { return Valores{QString(), Currency(), data, 0}; }
Valores deContagem(qint64 contagem) { return Valores{QString(), Currency(), 0, contagem}; }

// Writes a record made of this single field. The file set and the title are blank, which is why
// the refusals below end with empty title numbers, and the zeros passed as counters come out as
// "registro 1" in those messages.
QString montar(const Campo& campo) {
    TBolCobranca cobranca;
    TBolTitulo titulo;
    const Campo campos[] = {campo};
    return MontarRegistro(campos, Escrita{cobranca, titulo, 0, 0});
}

TEST(CampoCnab, EachKindWritesItsValue) {
    const auto texto = [](const Escrita&) { return valores.texto; };
    const auto dinheiro = [](const Escrita&) { return valores.dinheiro; };
    const auto data = [](const Escrita&) { return valores.data; };
    const auto contagem = [](const Escrita&) { return valores.contagem; };
    // Hour, minute and second are all below ten, so each needs its leading zero: 090507.
    const TDateTime momento = zeldu::toDateSerial(QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7)));
    struct Caso {
        Campo campo;
        Valores valor;
        QString esperado;
    };
    // The rows show how fields treat a value of the wrong width. Numbers are trimmed and filled
    // with zeros on the left, and 000123 fits four columns because only zeros are dropped. Text is
    // upper-cased, loses its accents, is cut on the right, and a tab becomes a blank. A0 fills
    // with zeros on the right and AR aligns to the right. Half a cent, 0.005, is written as 1
    // cent.
    const Caso casos[] = {
        {N("N", 1, 4, texto), deTexto("12"), "0012"},
        {N("N", 1, 4, texto), deTexto("000123"), "0123"},
        {N("N", 1, 4, texto), deTexto(" 7 "), "0007"},
        {N("N", 1, 4, texto), deTexto(""), "0000"},
        {A("A", 1, 6, texto), deTexto("ação"), "ACAO  "},
        {A("A", 1, 4, texto), deTexto("abcdef"), "ABCD"},
        {A("A", 1, 4, texto), deTexto("a\tb"), "A B "},
        {A0("A0", 1, 8, texto), deTexto("8901000"), "89010000"},
        {AR("AR", 1, 2, texto), deTexto("s"), " S"},
        {Dinheiro("Dinheiro", 1, 13, dinheiro), deDinheiro(Currency::FromDouble(1.5)), "0000000000150"},
        {Dinheiro("Dinheiro", 1, 15, dinheiro), deDinheiro(Currency::FromDouble(0.005)), "000000000000001"},
        {Data6("Data6", 1, 6, data), deData(Dia(2026, 3, 1)), "010326"},
        {Data6OuZeros("Data6OuZeros", 1, 6, data), deData(0), "000000"},
        {Data8OuZeros("Data8OuZeros", 1, 8, data), deData(Dia(2026, 3, 1)), "01032026"},
        {Hora6("Hora6", 1, 6, data), deData(momento), "090507"},
        {Contagem("Contagem", 1, 6, contagem), deContagem(42), "000042"},
    };
    for (const Caso& caso : casos) {
        // Has to precede montar, which calls the getter.
        valores = caso.valor;
        EXPECT_EQ(montar(caso.campo), caso.esperado)
            << caso.campo.nome << " " << caso.valor.texto.toStdString();
    }
}

TEST(CampoCnab, AmountsAndCountsThatWouldBeCutOrSignedAreRefused) {
    const auto dinheiro = [](const Escrita&) { return valores.dinheiro; };
    const auto contagem = [](const Escrita&) { return valores.contagem; };
    const QString fim = " - Nosso número:  / Seu número: ";
    // 10,000,000,000,000 cents has 14 digits, one more than the field. The value just below it
    // fills all 13 and must pass.
    valores = deDinheiro(Currency::FromCents(10000000000000LL));
    EXPECT_THROW(montar(Dinheiro("Valor", 1, 13, dinheiro)), Exception);
    valores = deDinheiro(Currency::FromCents(9999999999999LL));
    EXPECT_EQ(montar(Dinheiro("Valor", 1, 13, dinheiro)), "9999999999999");
    valores = deContagem(1000000);
    try {
        montar(Contagem("Sequencia", 395, 400, contagem));
        // Reached only if nothing was raised; without it a silent write would let the test pass.
        ADD_FAILURE() << "a count of seven digits was written into six";
    } catch (const Exception& e) {
        EXPECT_EQ(
            e.Message(),
            "O campo Sequencia (posições 395 a 400) do registro 1 do arquivo remessa não comporta 1000000" +
                fim);
    }
    // There is no column for a sign, so a negative count is refused even though its digit would
    // fit.
    valores = deContagem(-1);
    EXPECT_THROW(montar(Contagem("Sequencia", 1, 6, contagem)), Exception);
}

// A numeric field takes digits only, and no digit but a leading zero is cut to fit: anything else would
// send the bank another number than the title's. A date the record needs is never made up.
TEST(CampoCnab, NumbersThatWouldChangeAndMissingDatesAreRefused) {
    const auto texto = [](const Escrita&) { return valores.texto; };
    const auto data = [](const Escrita&) { return valores.data; };
    const QString fim = " - Nosso número:  / Seu número: ";
    struct Caso {
        Campo campo;
        Valores valor;
        QString motivo;
    };
    // Blanks around a number are trimmed, as " 7 " showed, but one inside it is refused. 123456
    // does not fit four columns because the digits lost would not be zeros. A very long value is
    // quoted by its first 40 characters and its length, which keeps the message readable. Data6
    // refuses the date 0 that Data6OuZeros writes as zeros.
    const Caso casos[] = {
        {N("Numero", 1, 8, texto), deTexto("ABC'; DROP"), "aceita apenas dígitos: \"ABC'; DROP\""},
        {N("Numero", 1, 8, texto), deTexto("-123"), "aceita apenas dígitos: \"-123\""},
        {N("Numero", 1, 8, texto), deTexto("1 234"), "aceita apenas dígitos: \"1 234\""},
        {N("Numero", 1, 4, texto), deTexto("123456"), "não cabe em 4 dígitos: \"123456\""},
        {N("Numero", 1, 4, texto), deTexto(QByteArray(1000, '1').constData()),
         "não cabe em 4 dígitos: \"" + QString(40, u'1') + "...\" (1000 caracteres)"},
        {Data6("Data", 1, 6, data), deData(0), "exige uma data, e nenhuma foi informada"},
        {Data8("Data", 1, 8, data), deData(0), "exige uma data, e nenhuma foi informada"},
    };
    for (const Caso& caso : casos) {
        valores = caso.valor;
        try {
            montar(caso.campo);
            ADD_FAILURE() << caso.valor.texto.left(20).toStdString() << " was written";
        } catch (const Exception& e) {
            // The name is passed with its length because it is not taken to end in a null. The
            // reason goes in last, so nothing inside it can be mistaken for a placeholder.
            EXPECT_EQ(e.Message(), QString("O campo %1 (posições 1 a %2) do registro 1 do arquivo remessa %3")
                                           .arg(QString::fromLatin1(caso.campo.nome.data(),
                                                                    qsizetype(caso.campo.nome.size())))
                                           .arg(caso.campo.ultima)
                                           .arg(caso.motivo) +
                                       fim);
        }
    }
}

// A field read from a one-field record on line 7.
template <class Conversao>
auto lido(const char* texto, Conversao conversao) {
    // Static, so each call overwrites the field of the previous one.
    static Campo campo;
    // The field starts after ten blanks and is as wide as the text: "007" takes 11 to 13. The
    // setter does nothing because the test calls the conversion itself.
    campo = Lido("Campo", 11, 10 + int(qstrlen(texto)), [](Leitura&, const CampoLido&) {});
    const QByteArray registro = QByteArray(10, ' ') + texto;
    // The view points into registro, so the conversion has to run here, while the record still
    // exists.
    return conversao(CampoLido(campo, QLatin1StringView(registro), 7));
}

TEST(CampoLido, Conversions) {
    EXPECT_EQ(lido("007", [](const CampoLido& c) { return c.Inteiro(); }), 7);
    EXPECT_EQ(lido(" 42  ", [](const CampoLido& c) { return c.InteiroAparado(); }), 42);
    EXPECT_EQ(lido("0000000000150", [](const CampoLido& c) { return c.Dinheiro(); }),
              Currency::FromCents(150));
    EXPECT_EQ(lido("  150", [](const CampoLido& c) { return c.DinheiroAparado(); }),
              Currency::FromCents(150));
    // Fifteen nines, the largest amount a 15-column field can hold, must come through without
    // losing a digit.
    EXPECT_EQ(lido("999999999999999", [](const CampoLido& c) { return c.Dinheiro(); }),
              Currency::FromCents(999999999999999LL));
    // The two-digit year 24 reads as 2024, a leap year, so 29 February is valid.
    EXPECT_EQ(lido("290224", [](const CampoLido& c) { return c.Data6(); }), Dia(2024, 2, 29));
    EXPECT_EQ(lido("01011970", [](const CampoLido& c) { return c.Data8(); }), Dia(1970, 1, 1));
    // Blanks and zeros both stand for no date in the optional conversions, which return 0.
    EXPECT_EQ(lido("      ", [](const CampoLido& c) { return c.Data6Opcional(); }), 0);
    EXPECT_EQ(lido("00000000", [](const CampoLido& c) { return c.Data8Opcional(); }), 0);
    EXPECT_EQ(lido(" ab ", [](const CampoLido& c) { return c.Texto(); }), " ab ");
    EXPECT_EQ(lido(" ab ", [](const CampoLido& c) { return c.Aparado(); }), "ab");
}

TEST(CampoLido, RefusalsNameTheLineAndTheField) {
    // Each converter turns its result into text so that all conversions fit one signature; the
    // text is not compared, since every row must raise.
    const struct {
        const char* texto;
        QString (*converter)(const CampoLido&);
        QString motivo;
    } casos[] = {
        {"-7", [](const CampoLido& c) { return QString::number(c.Inteiro()); }, "não é um número"},
        {"+7", [](const CampoLido& c) { return QString::number(c.InteiroAparado()); }, "não é um número"},
        {"   ", [](const CampoLido& c) { return QString::number(c.InteiroAparado()); }, "não é um número"},
        {"1234567890", [](const CampoLido& c) { return QString::number(c.Inteiro()); }, "não é um número"},
        {"00000001,50", [](const CampoLido& c) { return c.Dinheiro().Format(); }, "não é um valor"},
        {"0000000000001 ", [](const CampoLido& c) { return c.Dinheiro().Format(); }, "não é um valor"},
        {"290223", [](const CampoLido& c) { return QString::number(c.Data6()); }, "não é uma data válida"},
        {"00000000", [](const CampoLido& c) { return QString::number(c.Data8()); }, "não é uma data válida"},
        {"0101 70", [](const CampoLido& c) { return QString::number(c.Data6()); }, "não é uma data válida"},
        {"010170 ", [](const CampoLido& c) { return QString::number(c.Data6Opcional()); },
         "não é uma data válida"},
    };
    // Ten digits are refused as an integer even though 1234567890 would fit 32 bits. 290223 fails
    // because 2023 has no 29 February. An optional date may be missing, but "010170 " with a stray
    // blank is still an error.
    for (const auto& c : casos) {
        const QString fatia = QString::fromLatin1(c.texto);
        try {
            lido(c.texto, c.converter);
            ADD_FAILURE() << c.texto << " was converted";
        } catch (const EConvertError& e) {
            // The last position follows from the text: "-7" gives 11 to 12. The slice and the
            // reason are filled in by one arg call, so a percent sign in the slice could not
            // disturb the second replacement.
            EXPECT_EQ(e.Message(),
                      QString("Linha 7 do arquivo retorno, campo Campo (posições 11 a %1): \"%2\" %3")
                          .arg(10 + fatia.size())
                          .arg(fatia, c.motivo));
        }
    }
}

}  // namespace
}  // namespace revivavi::cnab
