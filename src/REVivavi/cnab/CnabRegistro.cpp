/*
 * Turns titles into fixed-width records and records back into titles, both driven by tables of
 * Campo rows. Writing appends the fields one after another in table order, so each must fill its
 * exact width for the next to start at its position; numbers and dates that do not fit raise an
 * error naming the field and the title. Reading gives each row's reader a slice of the line, which
 * is checked as it is converted. RetornoEmLeitura carries the payee from one title to the next and
 * holds the header data until PassarCabecalho copies it out. The tables at the end translate
 * between enum values and bank codes.
 */
#include "REVivavi/cnab/CnabRegistro.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/BolTitulo.h"
#include "platform/core/DateSerial.h"
#include "platform/core/TextoSemControles.h"

namespace revivavi::cnab {

const TBolCedente& Escrita::cedente() const { return titulo.Cedente(); }
const TBolContaBancaria& Escrita::conta() const { return titulo.Cedente().ContaBancaria(); }
const TBolPessoa& Escrita::sacado() const { return titulo.Sacado(); }

QString IdentificacaoTitulo(const TBolTitulo& titulo) {
    // Both texts go into one arg call: in two calls, a "%2" inside the first number would be taken
    // as a placeholder.
    return QStringLiteral("Nosso número: %1 / Seu número: %2")
        .arg(zeldu::TrechoVisivel(titulo.NossoNumero), zeldu::TrechoVisivel(titulo.SeuNumero));
}

// The same three-character form LinhasRemessa uses to find the bank, so codes of two titles can be
// compared as text.
QString CodigoBancoDoTitulo(const TBolTitulo& titulo) {
    return FormatarCampo(titulo.Cedente().ContaBancaria().Banco().Codigo(), 3, false, u'0');
}

// Gives a fragment for a longer message, not a full sentence. `indice` counts from 0 and is shown
// from 1.
QString TituloDeOutroBanco(const TBolTitulo& titulo, int indice) {
    const QString codigo = titulo.Cedente().ContaBancaria().Banco().Codigo();
    return QStringLiteral("título %1 (%2) é %3")
        .arg(indice + 1)
        .arg(IdentificacaoTitulo(titulo),
             codigo.isEmpty() ? QStringLiteral("sem banco")
                              : QStringLiteral("do banco %1").arg(zeldu::TrechoVisivel(codigo)));
}

namespace {

QString nomeDoCampo(const Campo& campo) {
    return QString::fromLatin1(campo.nome.data(), qsizetype(campo.nome.size()));
}

// `registros` counts the records already finished, so the one being refused is the next. The
// reason and the title's numbers go in last and together, so a percent sign in them is not read as
// a placeholder.
[[noreturn]] void recusarValor(const Campo& campo, const Escrita& escrita, const QString& motivo) {
    throw Exception(QStringLiteral("O campo %1 (posições %2 a %3) do registro %4 do arquivo remessa %5 - %6")
                        .arg(nomeDoCampo(campo))
                        .arg(campo.primeira)
                        .arg(campo.ultima)
                        .arg(escrita.registros + 1)
                        .arg(motivo, IdentificacaoTitulo(escrita.titulo)));
}

// A whole number zero-filled to the field; `exibir` tells how a refusal shows it.
template <class Exibir>
void numeroCheio(QString& registro, const Campo& campo, const Escrita& escrita, qint64 valor, Exibir exibir) {
    // `exibir` is called only on a refusal, so the display text costs nothing for a value that
    // fits.
    if (valor < 0) {
        recusarValor(campo, escrita,
                     QStringLiteral("não aceita o valor negativo %1: os registros não têm posição de sinal")
                         .arg(exibir()));
    }
    const QString digitos = QString::number(valor);
    if (digitos.size() > campo.Largura())
        recusarValor(campo, escrita, QStringLiteral("não comporta %1").arg(exibir()));
    // In a field of 7, 12345 goes out as "0012345"; in a field of 4 it has been refused above,
    // since cutting it would change the value.
    registro += QString(campo.Largura() - digitos.size(), u'0');
    registro += digitos;
}

// The digits of a bank-104 nosso número after its modality: the last 15 of a number of 17 significant
// digits, the whole nosso número. A number of any other length is handed back whole: it is the number
// alone, which fits or is refused for its length. Taking the first digit of a 16-digit number as half
// a modality would send "1000000000001234" and "2000000000001234" to the bank as one number.
QStringView semModalidade(QStringView digitos) {
    constexpr qsizetype kNossoNumero = 17;
    constexpr qsizetype kNumero = kNossoNumero - 2;
    const qsizetype zeros =
        std::find_if(digitos.begin(), digitos.end(), [](QChar c) { return c != u'0'; }) - digitos.begin();
    // Leading zeros do not count: "0014000000000012345" has 17 significant digits, so the 14 is
    // dropped and "000000000012345" is left. A 15-digit number comes back untouched.
    return digitos.size() - zeros == kNossoNumero ? digitos.last(kNumero) : digitos;
}

// Why a bank-104 nosso número does not fit a field of `largura` digits. Of 17 digits it opens with its
// modality, and the number after it is too long; of any other length, the length is what is wrong.
QString recusaSemModalidade(QStringView digitos, int largura) {
    const qsizetype zeros =
        std::find_if(digitos.begin(), digitos.end(), [](QChar c) { return c != u'0'; }) - digitos.begin();
    const qsizetype significativos = digitos.size() - zeros;
    // Must stay equal to kNossoNumero in semModalidade, or the message would explain a rule other
    // than the one applied.
    if (significativos == 17)
        return QStringLiteral("não cabe em %1 dígitos além dos 2 da modalidade: ").arg(largura);
    return QStringLiteral(
               "não aceita um nosso número de %1 dígitos%2: leva o número sem a modalidade, em até %3 "
               "dígitos, ou o nosso número inteiro, de 17 dígitos com os 2 da modalidade: ")
        .arg(significativos)
        .arg(zeros > 0 ? QStringLiteral(" (sem os zeros à esquerda)") : QString())
        .arg(largura);
}

// N: digits only, zero-filled on the left. Leading zeros may go to fit; any other digit cut off, a
// sign or a letter would send the bank another value than the title's, so they are refused.
void numerico(QString& registro, const Campo& campo, const Escrita& escrita, const QString& valor) {
    // Only blanks at the ends are forgiven; "12 34" is refused by the loop. An empty text passes
    // and becomes a field of zeros.
    QStringView digitos = QStringView(valor).trimmed();
    for (QChar c : digitos) {
        if (c < u'0' || c > u'9')
            recusarValor(campo, escrita,
                         QStringLiteral("aceita apenas dígitos: ") + zeldu::ValorCitado(valor));
    }
    // Kept from before the modality is dropped, so a refusal counts the digits the title really
    // has.
    const QStringView dados = digitos;
    const bool semModalidadeCaixa = campo.tipo == Tipo::NSemModalidade;
    if (semModalidadeCaixa) digitos = semModalidade(digitos);
    // In a field of 4, "000123" has an excess of 2, both zeros, and goes out as "0123"; "100123"
    // is refused at its first digit. "12" has an excess of -2 and gets two zeros in front.
    const qsizetype excesso = digitos.size() - campo.Largura();
    for (qsizetype i = 0; i < excesso; ++i) {
        if (digitos[i] != u'0') {
            const QString motivo = semModalidadeCaixa
                                       ? recusaSemModalidade(dados, campo.Largura())
                                       : QStringLiteral("não cabe em %1 dígitos: ").arg(campo.Largura());
            recusarValor(campo, escrita, motivo + zeldu::ValorCitado(valor));
        }
    }
    if (excesso >= 0) {
        registro += QStringView(digitos).sliced(excesso);
    } else {
        registro += QString(-excesso, u'0');
        registro += digitos;
    }
}

// Meant for 0 to 99: higher digits are dropped, so 123 would give "23". Callers pass day, month,
// time parts or one half of a year.
void doisDigitos(QString& registro, int valor) {
    registro += QChar(u'0' + valor / 10 % 10);
    registro += QChar(u'0' + valor % 10);
}

// The day of a date-time, as the date-time's own conversion rounds it (to the millisecond).
QDate diaDe(TDateTime valor) {
    // The fraction is a time of day even before the epoch: -1.25 is day -1 at 06:00, hence
    // truncation toward zero and the absolute value below.
    const double dias = std::trunc(valor);
    // 45000.999999999 is less than a millisecond from midnight and rounds to 86400000 ms, so the
    // day is 45001. Truncation alone would write the day before.
    const bool proximoDia = std::llround(std::fabs(valor - dias) * 86400000.0) >= 86400000;
    return QDate::fromJulianDay(qint64(dias) + zeldu::kSerialEpochJulianDay + (proximoDia ? 1 : 0));
}

// The order of the tests matters: 0 is first written as zeros where the field allows it, then
// refused where a date is required, and only then are time and date told apart.
void dataOuHora(QString& registro, const Campo& campo, const Escrita& escrita) {
    const Tipo tipo = campo.tipo;
    const TDateTime valor = campo.data(escrita);
    if (valor == 0 && (tipo == Tipo::Data6OuZeros || tipo == Tipo::Data8OuZeros)) {
        registro += QString(tipo == Tipo::Data6OuZeros ? 6 : 8, u'0');
        return;
    }
    // No date (0) would go out as 30 December 1899, a date the bank would take as given.
    if (valor == 0 && (tipo == Tipo::Data6 || tipo == Tipo::Data8)) {
        recusarValor(campo, escrita, QStringLiteral("exige uma data, e nenhuma foi informada"));
    }
    // Handled before the year range, which has no meaning for a time. A value of 0 is midnight
    // here and gives "000000".
    if (tipo == Tipo::Hora6) {
        const QTime hora = zeldu::fromDateSerial(valor).time();
        doisDigitos(registro, hora.hour());
        doisDigitos(registro, hora.minute());
        doisDigitos(registro, hora.second());
        return;
    }
    const QDate dia = diaDe(valor);
    // A year of two digits reads back between 1970 and 2069; four digits, up to 9999. Any other
    // year would reach the bank as another date.
    const bool seisDigitos = tipo == Tipo::Data6 || tipo == Tipo::Data6OuZeros;
    const int primeiroAno = seisDigitos ? 1970 : 1;
    const int ultimoAno = seisDigitos ? 2069 : 9999;
    if (dia.year() < primeiroAno || dia.year() > ultimoAno) {
        recusarValor(campo, escrita,
                     QStringLiteral("não representa a data %1: o campo vai de 01/01/%2 a 31/12/%3")
                         .arg(dia.toString(QStringLiteral("dd/MM/yyyy")))
                         .arg(primeiroAno, 4, 10, QChar(u'0'))
                         .arg(ultimoAno));
    }
    doisDigitos(registro, dia.day());
    doisDigitos(registro, dia.month());
    // The century goes between month and year: 15 March 2024 is "15032024" in eight digits and
    // "150324" in six.
    if (tipo == Tipo::Data8 || tipo == Tipo::Data8OuZeros) doisDigitos(registro, dia.year() / 100);
    doisDigitos(registro, dia.year() % 100);
}

// Nothing here checks positions: the record is only appended to, so a case that added one
// character too many or too few would shift all the fields after it.
void escreverCampo(QString& registro, const Campo& campo, const Escrita& escrita) {
    const int largura = campo.Largura();
    switch (campo.tipo) {
        case Tipo::N:
        case Tipo::NSemModalidade:
            numerico(registro, campo, escrita, campo.texto(escrita));
            return;
        case Tipo::A:
            registro += FormatarCampo(campo.texto(escrita), largura, true, u' ');
            return;
        case Tipo::A0:
            registro += FormatarCampo(campo.texto(escrita), largura, true, u'0');
            return;
        case Tipo::AR:
            registro += FormatarCampo(campo.texto(escrita), largura, false, u' ');
            return;
        case Tipo::Codigo: {
            const QString codigo = campo.texto(escrita);
            // A wrong width counts as an error in the program and not in the title, hence
            // logic_error and not the message of recusarValor. Padding would send the bank a
            // different code.
            if (codigo.size() != largura) {
                throw std::logic_error("a code of the wrong width for its CNAB field");
            }
            registro += codigo;
            return;
        }
        case Tipo::Contagem: {
            const qint64 contagem = campo.contagem(escrita);
            // The lambda is used only for the refusal text; the digits come from the count itself.
            numeroCheio(registro, campo, escrita, contagem, [contagem] { return QString::number(contagem); });
            return;
        }
        case Tipo::Brancos:
            registro += QString(largura, u' ');
            return;
        case Tipo::Zeros:
            registro += QString(largura, u'0');
            return;
        // Goes out as it stands in the table, so its length has to equal the field's width.
        case Tipo::Literal:
            registro += QLatin1String(campo.literal.data(), qsizetype(campo.literal.size()));
            return;
        case Tipo::Dinheiro: {
            const Currency valor = campo.dinheiro(escrita);
            // Written in cents without a separator: 12.34 in a field of 13 is "0000000001234". A
            // refusal shows the formatted amount, which the user can recognise.
            numeroCheio(registro, campo, escrita, valor.RoundedCents(), [valor] { return valor.Format(); });
            return;
        }
        case Tipo::Data6:
        case Tipo::Data8:
        case Tipo::Data6OuZeros:
        case Tipo::Data8OuZeros:
        case Tipo::Hora6:
            dataOuHora(registro, campo, escrita);
            return;
        // These types serve reading only; they leave the switch and reach the throw below, as
        // would a type without a case.
        case Tipo::Lido:
        case Tipo::Livre:
            break;
    }
    throw std::logic_error("a CNAB record with read-only fields cannot be written");
}

}  // namespace

QString MontarRegistro(std::span<const Campo> campos, const Escrita& escrita) {
    QString registro;
    // Positions count from 1, so the last field's `ultima` is the record's length. The empty table
    // is tested because back() needs an element.
    registro.reserve(campos.empty() ? 0 : campos.back().ultima);
    for (const Campo& campo : campos) escreverCampo(registro, campo, escrita);
    return registro;
}

// The conversions below all refuse through here and rely on it to throw: they go on as if the text
// were good once it is called. The slice is shown with its control characters made visible.
void CampoLido::Recusar(const QString& motivo) const {
    throw EConvertError(QStringLiteral("Linha %1 do arquivo retorno, campo %2 (posições %3 a %4): \"%5\" %6")
                            .arg(numeroLinha_)
                            .arg(nomeDoCampo(campo_))
                            .arg(campo_.primeira)
                            .arg(campo_.ultima)
                            .arg(zeldu::ControlesVisiveis(fatia_.toString()), motivo));
}

int CampoLido::inteiroDe(QLatin1StringView digitos) const {
    // Nine digits at most, so the largest value, 999999999, fits an int; ten digits might not.
    // Leading zeros count toward the nine.
    if (digitos.isEmpty() || digitos.size() > 9) Recusar(QStringLiteral("não é um número"));
    int valor = 0;
    for (char c : digitos) {
        if (c < '0' || c > '9') Recusar(QStringLiteral("não é um número"));
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

Currency CampoLido::dinheiroDe(QLatin1StringView digitos) const {
    // Fifteen digits stay far below the limit of qint64, so the sum cannot overflow.
    // "000000000012345" is 12345 cents, or 123.45.
    if (digitos.isEmpty() || digitos.size() > 15) Recusar(QStringLiteral("não é um valor"));
    qint64 centavos = 0;
    for (char c : digitos) {
        if (c < '0' || c > '9') Recusar(QStringLiteral("não é um valor"));
        centavos = centavos * 10 + (c - '0');
    }
    return Currency::FromCents(centavos);
}

// Reads day, month, year in that order, with a year of two digits for a width of 6 and four for 8.
TDateTime CampoLido::dataDe(int largura) const {
    const auto recusar = [this] { Recusar(QStringLiteral("não é uma data válida")); };
    // Comes before any slicing: a field cut off by a short record would otherwise be read past its
    // end.
    if (fatia_.size() != largura) recusar();
    for (char c : fatia_) {
        if (c < '0' || c > '9') recusar();
    }
    const auto numero = [this](int inicio, int tamanho) {
        int valor = 0;
        for (char c : fatia_.sliced(inicio, tamanho)) valor = valor * 10 + (c - '0');
        return valor;
    };
    int ano = numero(4, largura - 4);
    // 70 to 99 are the 1900s and 00 to 69 the 2000s, so "150370" is in 1970 and "150369" in 2069.
    // This must match the range dataOuHora accepts, or a date written would read back in another
    // century.
    if (largura == 6) ano += ano > 69 ? 1900 : 2000;
    const QDate data(ano, numero(2, 2), numero(0, 2));
    // Digits alone do not make a date: "310224" passes the loop and is refused here, since
    // February has no 31st.
    if (!data.isValid()) recusar();
    return zeldu::toDateSerial(data);
}

TDateTime CampoLido::Data6() const { return dataDe(6); }
TDateTime CampoLido::Data8() const { return dataDe(8); }

// Blanks and zeros may be mixed, and a slice of no characters counts as empty too.
bool CampoLido::vazio() const {
    return std::all_of(fatia_.begin(), fatia_.end(), [](char c) { return c == ' ' || c == '0'; });
}

// 0 stands for no date, as it does when writing. A field filled only in part is not empty, so
// Data6 refuses it.
TDateTime CampoLido::Data6Opcional() const { return vazio() ? 0 : Data6(); }
TDateTime CampoLido::Data8Opcional() const { return vazio() ? 0 : Data8(); }

void LerRegistro(std::span<const Campo> campos, QLatin1StringView registro, int numeroLinha,
                 Leitura& leitura) {
    for (const Campo& campo : campos) {
        // A row without a reader only marks out its positions and is skipped, so its content is
        // not checked. Readers run in table order.
        if (campo.ler != nullptr) campo.ler(leitura, CampoLido(campo, registro, numeroLinha));
    }
}

Registro::Registro(const LinhasArquivo& linhas, qsizetype indice, int tamanho)
    : texto_(linhas[indice]), linha_(int(indice + 1)) {
    // A line of the right length is viewed in place, without a copy, so `linhas` must outlive this
    // record.
    if (texto_.size() == tamanho) return;
    if (texto_.size() > tamanho) {
        throw Exception(
            QStringLiteral("Linha %1 do arquivo retorno: o registro tem %2 caracteres em vez de %3")
                .arg(linha_)
                .arg(texto_.size())
                .arg(tamanho));
    }
    // Trailing blanks are often lost from such files: a line of 238 characters gets 2 back, so
    // each field of the table has its slice. The view is set again only after the append, which
    // may move the buffer.
    completo_ = QByteArray(texto_.data(), texto_.size());
    completo_.append(tamanho - texto_.size(), ' ');
    texto_ = QLatin1StringView(completo_);
}

// An exact length decides alone, whatever the content; IdentificarRetorno checks the rest. Shorter
// lines are recognised by their opening, and a line over 400 characters belongs to neither layout.
TLayoutArquivo LayoutDoPrimeiroRegistro(QLatin1StringView primeiro) {
    if (primeiro.size() == 240) return laCNAB240;
    if (primeiro.size() == 400) return laCNAB400;
    if (primeiro.size() < 400 && (primeiro.startsWith(QLatin1StringView("02RETORNO")) ||
                                  primeiro.startsWith(QLatin1StringView("01REMESSA")))) {
        return laCNAB400;
    }
    // At least 8 characters are required because the slice takes positions 4 to 8. "00100000" is
    // enough to be CNAB240; a line of 241 to 399 characters without a CNAB400 opening is laOutro.
    if (primeiro.size() < 240 && primeiro.size() >= 8 &&
        primeiro.sliced(3, 5) == QLatin1StringView("00000")) {
        return laCNAB240;
    }
    return laOutro;
}

void RecusarRetornoVazio() {
    throw Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
}

DestinoTitulos::~DestinoTitulos() = default;

TitulosDaLista::TitulosDaLista(TBolTituloList& lista) : lista_(lista) {}

// Inserting at Count appends, which keeps the titles in the order they are received. The list
// takes over ownership.
void TitulosDaLista::Receber(std::unique_ptr<TBolTitulo> titulo) {
    lista_.Insert(lista_.Count(), std::move(titulo));
}

// The sink lives only for this call, so `ler` must not keep a reference to it. Titles go straight
// into the list: those received before an exception stay there.
bool LerParaTitulos(TBolCobranca& cobranca, const std::function<bool(DestinoTitulos&)>& ler) {
    cobranca.Titulos().Clear();
    TitulosDaLista destino(cobranca.Titulos());
    return ler(destino);
}

// The model is a title used only for its payee; it starts blank and is replaced as titles are
// stored.
RetornoEmLeitura::RetornoEmLeitura(DestinoTitulos& destino)
    : destino_(destino), modelo_(std::make_unique<TBolTitulo>()) {}
RetornoEmLeitura::~RetornoEmLeitura() = default;

// Only the payee is carried over; every other member starts at its default, so nothing of the
// previous title leaks into this one.
std::unique_ptr<TBolTitulo> RetornoEmLeitura::NovoTitulo() const {
    auto titulo = std::make_unique<TBolTitulo>();
    titulo->Cedente().Assign(modelo_->Cedente());
    return titulo;
}

// Readers get the title and the shared header data together, so a header row can fill both in one
// pass.
void RetornoEmLeitura::Ler(TBolTitulo& titulo, std::span<const Campo> campos, const Registro& registro) {
    Leitura leitura{titulo, cabecalho_};
    LerRegistro(campos, registro.Texto(), registro.Linha(), leitura);
}

// Ends the work on a title: its payee becomes the model for the next NovoTitulo, so a title should
// be stored before the next one is created.
void RetornoEmLeitura::Guardar(std::unique_ptr<TBolTitulo> titulo) {
    // Comparing texts that are shared is cheaper than copying them: the payee rarely changes.
    if (!(titulo->Cedente() == modelo_->Cedente())) modelo_->Cedente().Assign(titulo->Cedente());
    // Must be last: the move leaves `titulo` empty, and the comparison above still reads it.
    destino_.Receber(std::move(titulo));
}

// Copies whatever has been read so far, so it belongs after the header row; earlier it would
// overwrite both members with defaults.
void RetornoEmLeitura::PassarCabecalho(TBolCobranca& cobranca) {
    cobranca.DataArquivo = cabecalho_.DataArquivo;
    cobranca.NumeroArquivo = cabecalho_.NumeroArquivo;
}

// Keeps the title's index, its command and the accepted commands as data, so a caller can act on
// them without parsing the message.
EOcorrenciaRemessa::EOcorrenciaRemessa(const QString& mensagem, int titulo, TTipoOcorrencia ocorrencia,
                                       std::vector<TTipoOcorrencia> aceitas)
    : Exception(mensagem), Titulo(titulo), Ocorrencia(ocorrencia), Aceitas(std::move(aceitas)) {}

// The first row with the title's command wins. With no match there is no fallback: a wrong command
// would make the bank do something else with the title.
QString CodigoDoComando(std::span<const CodigoComando> tabela, const Escrita& escrita, QStringView recusa) {
    const TBolTitulo& titulo = escrita.titulo;
    std::vector<TTipoOcorrencia> aceitas;
    for (const CodigoComando& linha : tabela) {
        if (linha.tipo == titulo.TipoOcorrencia) return QString::fromLatin1(linha.codigo);
        // Several rows may share a command, so each is listed once, in table order. The list is
        // complete only when the loop ends without a match, the one case that uses it.
        if (std::find(aceitas.begin(), aceitas.end(), linha.tipo) == aceitas.end())
            aceitas.push_back(linha.tipo);
    }
    throw EOcorrenciaRemessa(QStringLiteral("%1 - %2").arg(recusa, IdentificacaoTitulo(titulo)),
                             escrita.indice, titulo.TipoOcorrencia, std::move(aceitas));
}

// Unlike a command, an unlisted kind of document is not refused: it goes out under the code given
// in `outros`.
QString CodigoDaEspecie(std::span<const CodigoEspecie> tabela, TEspecieDocumento especie,
                        const char* outros) {
    for (const CodigoEspecie& linha : tabela) {
        if (linha.especie == especie) return QString::fromLatin1(linha.codigo);
    }
    return QString::fromLatin1(outros);
}

TTipoOcorrencia OcorrenciaDoCodigo(std::span<const FaixaOcorrencia> tabela, int codigo) {
    for (const FaixaOcorrencia& faixa : tabela) {
        // Both ends belong to the range, so a single code has equal ends. The first range that
        // fits wins; where two overlap, the narrower one has to come first.
        if (codigo >= faixa.primeiro && codigo <= faixa.ultimo) return faixa.tipo;
    }
    return toRetornoOutrasOcorrencias;
}

// The caller supplies the codes because their width depends on the layout, such as "1" or "01".
// Whatever is neither person nor company gets `outro`.
QString CodigoInscricao(TTipoInscricao tipo, const char* fisica, const char* juridica, const char* outro) {
    switch (tipo) {
        case tiPessoaFisica:
            return QString::fromLatin1(fisica);
        case tiPessoaJuridica:
            return QString::fromLatin1(juridica);
        case tiOutro:
            break;
    }
    return QString::fromLatin1(outro);
}

}  // namespace revivavi::cnab
