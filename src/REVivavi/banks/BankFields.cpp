/*
 * Turns the fields of a title into the text that bank rules are built from, along two paths. For
 * slip boxes, Campo and its variants, Caixa and Lido reshape the text without refusing it. For bar
 * codes and check digits, Numero and its variants find the field through kFontes, check its
 * characters and return a CampoNumerico, a view that is padded or cut when Montagem appends it.
 * Such a view and CamposTitulo itself both refer to the caller's title, so the title must outlive
 * them unchanged.
 */
#include "REVivavi/banks/BankFields.h"

#include <algorithm>
#include <iterator>

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/BolTitulo.h"
#include "platform/core/Clock.h"
#include "platform/core/TextoSemControles.h"

namespace revivavi::banks {

QString Campo(const QString& x, int n) { return FormatarCampo(x, n, false, u'0'); }
QString CampoBrancos(const QString& x, int n) { return FormatarCampo(x, n, false, u' '); }
QString CampoEsquerda(const QString& x, int n) { return FormatarCampo(x, n, true, u' '); }
// The cut comes before the padding: "12345" with k = 3 and n = 5 becomes "123" and then "00123".
QString PrimeirosCampo(const QString& x, int k, int n) { return Campo(x.left(k), n); }

// The cast gives qMax two arguments of one type. A code of 5 characters yields 7, one of 9 yields
// 9.
int LarguraCedente(const TBolCedente& cedente) { return qMax(7, int(cedente.CodigoCedente.size())); }

QString UsoBancoAparado(const TBolContaBancaria& conta) { return conta.UsoBanco.trimmed(); }

void UsoBancoSeInformado(const TBolContaBancaria& conta, int n, TBolCaixasBoleto& caixas) {
    // The trimmed text decides whether the box is written, but Campo receives the text as entered.
    if (!UsoBancoAparado(conta).isEmpty()) caixas.UsoBanco = Campo(conta.UsoBanco, n);
}

// The remainder loses a leading zero, which Campo puts back: 2005 gives 5 and then "05".
QString AnoCorrente2() { return Campo(QString::number(zeldu::Clock::today().year() % 100), 2); }

// The first matching row wins. No match gives nullopt rather than an empty text, so that a caller
// can tell an unlisted kind from a row whose text is empty.
std::optional<QString> EspecieDaTabela(std::span<const EspecieCaixa> tabela, TEspecieDocumento especie) {
    for (const EspecieCaixa& linha : tabela) {
        if (linha.especie == especie) return QString::fromUtf16(linha.texto);
    }
    return std::nullopt;
}

namespace {

// The member pointer is a template argument, so each instantiation is a plain function whose
// address fits DescricaoFonte::valor, with nothing captured. The reference it returns is good for
// as long as the title's data is.
template <QString DadosContaBancaria::*campo>
const QString& daConta(const TBolTitulo& t) {
    return t.Cedente().ContaBancaria().*campo;
}
template <QString DadosCedente::*campo>
const QString& doCedente(const TBolTitulo& t) {
    return t.Cedente().*campo;
}
template <QString DadosTitulo::*campo>
const QString& doTitulo(const TBolTitulo& t) {
    return t.*campo;
}

struct DescricaoFonte {
    Fonte fonte;
    QStringView nome;  // the property's name, as the messages show it
    const QString& (*valor)(const TBolTitulo&);
};

// One row per field, in the order of Fonte.
constexpr DescricaoFonte kFontes[] = {
    {Fonte::CodigoAgencia, QStringView(u"CodigoAgencia"), daConta<&DadosContaBancaria::CodigoAgencia>},
    {Fonte::DigitoAgencia, QStringView(u"DigitoAgencia"), daConta<&DadosContaBancaria::DigitoAgencia>},
    {Fonte::PostoAgencia, QStringView(u"PostoAgencia"), daConta<&DadosContaBancaria::PostoAgencia>},
    {Fonte::NumeroConta, QStringView(u"NumeroConta"), daConta<&DadosContaBancaria::NumeroConta>},
    {Fonte::DigitoConta, QStringView(u"DigitoConta"), daConta<&DadosContaBancaria::DigitoConta>},
    {Fonte::TipoConta, QStringView(u"TipoConta"), daConta<&DadosContaBancaria::TipoConta>},
    {Fonte::TipoContrato, QStringView(u"TipoContrato"), daConta<&DadosContaBancaria::TipoContrato>},
    {Fonte::NumeroContrato, QStringView(u"NumeroContrato"), daConta<&DadosContaBancaria::NumeroContrato>},
    {Fonte::DigitoContrato, QStringView(u"DigitoContrato"), daConta<&DadosContaBancaria::DigitoContrato>},
    {Fonte::CodigoAgenciaCorrespondente, QStringView(u"CodigoAgenciaCorrespondente"),
     daConta<&DadosContaBancaria::CodigoAgenciaCorrespondente>},
    {Fonte::CodigoCedente, QStringView(u"CodigoCedente"), doCedente<&DadosCedente::CodigoCedente>},
    {Fonte::DigitoCodigoCedente, QStringView(u"DigitoCodigoCedente"), doCedente<&DadosCedente::DigitoCodigoCedente>},
    {Fonte::CodigoConvenio, QStringView(u"CodigoConvenio"), doCedente<&DadosCedente::CodigoConvenio>},
    {Fonte::CodigoEmpresaBanco, QStringView(u"CodigoEmpresaBanco"), doCedente<&DadosCedente::CodigoEmpresaBanco>},
    {Fonte::Carteira, QStringView(u"Carteira"), doTitulo<&DadosTitulo::Carteira>},
    {Fonte::NossoNumero, QStringView(u"NossoNumero"), doTitulo<&DadosTitulo::NossoNumero>},
    {Fonte::Parcela, QStringView(u"Parcela"), doTitulo<&DadosTitulo::Parcela>},
    {Fonte::DataJuliana, QStringView(u"DataJuliana"), doTitulo<&DadosTitulo::DataJuliana>},
};

// nomeDe and ValorFonte index kFontes by the enum's value without searching, so a row out of place
// would silently read another field. This check turns that into a compile error.
constexpr bool emOrdem() {
    for (std::size_t i = 0; i < std::size(kFontes); ++i) {
        if (std::size_t(kFontes[i].fonte) != i) return false;
    }
    // The expected count comes from DataJuliana, so that must stay the last enumerator; one added
    // after it has to take its place here.
    return std::size(kFontes) == std::size_t(Fonte::DataJuliana) + 1;
}
static_assert(emOrdem(), "kFontes holds every Fonte once, in its order");

}  // namespace

namespace {
QStringView nomeDe(Fonte fonte) { return kFontes[std::size_t(fonte)].nome; }
}  // namespace

QString NomeFonte(Fonte fonte) { return nomeDe(fonte).toString(); }

const QString& ValorFonte(const TBolTitulo& titulo, Fonte fonte) {
    return kFontes[std::size_t(fonte)].valor(titulo);
}

// Returns where the new characters start, which is the size before growing. The caller must write
// all `quantos` of them, and must do so before the next append, because growth can move the
// buffer.
char16_t* Montagem::acrescentar(qsizetype quantos) {
    const qsizetype tamanho = texto_.size();
    texto_.resize(tamanho + quantos);
    return texto_.data() + tamanho;
}

Montagem& Montagem::operator<<(QStringView texto) {
    // The source must not be a view of this same Montagem: growing it could move the characters
    // about to be copied.
    std::copy_n(texto.utf16(), texto.size(), acrescentar(texto.size()));
    return *this;
}

Montagem& Montagem::operator<<(QChar c) {
    texto_.append(c.unicode());
    return *this;
}

// With digits "123" and width 5 there are 3 kept and 2 zeros, giving "00123", or "12300" when the
// zeros follow. With "12345" and width 3 no zeros are needed, and the kept part is "345", or "123"
// in the left-aligned form. Nothing is refused here; whether a cut is allowed was decided by the
// reader that made the field.
Montagem& Montagem::operator<<(const CampoNumerico& campo) {
    const qsizetype guardados = qMin(campo.digitos.size(), campo.largura);
    const qsizetype zeros = campo.largura - guardados;
    char16_t* saida = acrescentar(campo.largura);
    const QStringView digitos = campo.zerosDepois ? campo.digitos.left(guardados) : campo.digitos.right(guardados);
    // fill_n returns the position after the zeros, so the digits are copied right behind them.
    if (!campo.zerosDepois) saida = std::fill_n(saida, zeros, u'0');
    saida = std::copy_n(digitos.utf16(), guardados, saida);
    if (campo.zerosDepois) std::fill_n(saida, zeros, u'0');
    return *this;
}

QString TextoDe(const CampoNumerico& campo) { return (Montagem() << campo).Texto(); }

// The title is held by reference and the bank code by value, so a temporary title must not be
// passed to an object that is kept.
CamposTitulo::CamposTitulo(const TBolTitulo& titulo, QString codigoBanco)
    : titulo_(titulo), codigoBanco_(std::move(codigoBanco)) {}

const QString& CamposTitulo::Texto(Fonte fonte) const { return ValorFonte(titulo_, fonte); }

namespace {
// Without blanks at either end; the usual field starts and ends with a digit and needs no look.
QStringView aparado(QStringView valor) {
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (valor.isEmpty() || (digito(valor.front()) && digito(valor.back()))) return valor;
    return valor.trimmed();
}
}  // namespace

// An empty or blank field passes and gives an empty view, which Numero then pads to all zeros. The
// explicit range test also refuses digits of other scripts, which QChar::isDigit would accept.
QStringView CamposTitulo::digitosDe(QStringView valor, QStringView campo) const {
    const QStringView digitos = aparado(valor);
    for (QChar c : digitos) {
        if (c < u'0' || c > u'9') {
            throw ECampoBanco(QStringLiteral("O campo %1 do banco %2 aceita apenas dígitos: %3")
                                  .arg(campo, codigoBanco_, zeldu::ValorCitado(valor.toString())));
        }
    }
    return digitos;
}

void CamposTitulo::naoCabe(QStringView valor, QStringView campo, int n) const {
    // The refused value is filled in last, so a "%1" typed into it is not taken for a placeholder
    // by a later arg.
    throw ECampoBanco(QStringLiteral("O campo %1 do banco %2 não cabe em %3 dígitos: %4")
                          .arg(campo, codigoBanco_)
                          .arg(n)
                          .arg(zeldu::ValorCitado(valor.toString())));
}

// For n = 3, "00123" has an excess of 2, both zeros, and is accepted; "1234" has an excess of 1,
// the digit 1, and raises. The view returned still holds the extra zeros, which Montagem drops by
// taking the rightmost n. A field shorter than n has a negative excess and skips the loop.
CampoNumerico CamposTitulo::numero(QStringView valor, QStringView campo, int n) const {
    const QStringView digitos = digitosDe(valor, campo);
    // Leading zeros may go; any other digit cut off would make the title another title.
    const qsizetype excesso = digitos.size() - n;
    for (qsizetype i = 0; i < excesso; ++i) {
        if (digitos[i] != u'0') naoCabe(valor, campo, n);
    }
    return {digitos, n};
}

QString CamposTitulo::Numero(const QString& valor, const QString& campo, int n) const {
    // A value built by a rule may be a temporary, so the result is copied into a text of its own
    // instead of being returned as a view.
    return TextoDe(numero(valor, campo, n));
}

CampoNumerico CamposTitulo::Numero(Fonte fonte, int n) const { return numero(Texto(fonte), nomeDe(fonte), n); }

CampoNumerico CamposTitulo::NumeroPrimeiros(Fonte fonte, int k, int n) const {
    // Trimming comes first so that a leading blank does not use up one of the k places: " 12345"
    // with k = 3 reads "123". The checks then see the kept characters alone.
    return numero(QStringView(Texto(fonte)).trimmed().left(k), nomeDe(fonte), n);
}

CampoNumerico CamposTitulo::Digitos(Fonte fonte) const {
    const QStringView digitos = digitosDe(Texto(fonte), nomeDe(fonte));
    // The width is the field's own digit count, so nothing is padded or cut and an empty field
    // adds nothing.
    return {digitos, digitos.size()};
}

CampoNumerico CamposTitulo::UltimosDigitos(Fonte fonte, int n) const {
    // This skips the excess check of numero: at n = 7, "12345678" gives "2345678" without an
    // error, and "12" is still padded to "0000012".
    return {digitosDe(Texto(fonte), nomeDe(fonte)), n};
}

CampoNumerico CamposTitulo::NumeroEsquerda(Fonte fonte, int n) const {
    const QStringView digitos = digitosDe(Texto(fonte), nomeDe(fonte));
    // Even a leading zero counts as excess, because in a left-aligned field it holds a place:
    // "0123" at n = 3 raises here, while Numero would read it as "123".
    if (digitos.size() > n) naoCabe(Texto(fonte), nomeDe(fonte), n);
    return {digitos, n, true};
}

QString CamposTitulo::Caixa(Fonte fonte, int n) const { return Campo(Texto(fonte), n); }

QString CamposTitulo::CaixaPrimeiros(Fonte fonte, int k, int n) const {
    // Lido gets k, not n, because the zeros to drop are those that push the number past the cut.
    // With k = 5, "0012345" is first reduced to "12345"; cut as typed it would show "00123".
    return PrimeirosCampo(Lido(fonte, k), k, n);
}

// Zeros go one at a time and only while the text is too long: at n = 6, "0012345" becomes
// "012345". Other excess characters stay, so the result can still be longer than n.
QString CamposTitulo::Lido(Fonte fonte, int n) const {
    QStringView valor = QStringView(Texto(fonte)).trimmed();
    while (valor.size() > n && valor.front() == u'0') valor = valor.mid(1);
    return valor.toString();
}

}  // namespace revivavi::banks
