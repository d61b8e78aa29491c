#include "common/TitulosJson.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <vector>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolTitulo.h"
#include "common/NomesEnumeracoes.h"
#include "common/TextoJson.h"
#include "platform/core/DateSerial.h"
#include "platform/core/TextoSemControles.h"
#include "platform/core/TypedDate.h"
#include "platform/core/UniqueKeyJson.h"

namespace zeldu::titulosjson {
namespace {

using namespace revivavi;
// Keys keep the document's order, so an error names the first bad key as written and printing
// follows the tables below.
using Json = nlohmann::ordered_json;

// A value the reader refuses, with the path of its key as the reader walks it ("Titulos[1].Cedente");
// told to the person with its file, line and title once the reading stops.
struct ErroNaChave {
    std::string caminho;
    QString motivo;
};

[[noreturn]] void falha(const std::string& caminho, const QString& motivo) {
    throw ErroNaChave{caminho, motivo};
}

const std::string& texto(const Json& valor, const std::string& caminho) {
    if (!valor.is_string()) falha(caminho, QStringLiteral("esperado um texto"));
    return valor.get_ref<const std::string&>();
}

QString textoQ(const Json& valor, const std::string& caminho) {
    return QString::fromStdString(texto(valor, caminho));
}

// One key of an object: how it is read into the object and written from it (only when it differs
// from the same member of a new object).
template <class Dono>
struct Chave {
    std::string nome;
    std::function<void(const Json&, Dono&, const std::string&)> ler;
    std::function<void(const Dono&, const Dono&, TextoJson&)> escrever;
};
template <class Dono>
using Chaves = std::vector<Chave<Dono>>;

template <class Dono>
void lerObjeto(const Json& json, Dono& dono, const Chaves<Dono>& chaves, const std::string& caminho) {
    if (!json.is_object()) falha(caminho, QStringLiteral("esperado um objeto"));
    for (const auto& item : json.items()) {
        // Named copies rather than a structured binding: clang 14 cannot capture a binding in a lambda.
        const std::string& nome = item.key();
        const Json& valor = item.value();
        const std::string caminhoChave = caminho.empty() ? nome : caminho + "." + nome;
        const auto chave =
            std::find_if(chaves.begin(), chaves.end(), [&](const auto& c) { return c.nome == nome; });
        if (chave == chaves.end()) falha(caminhoChave, QStringLiteral("chave desconhecida"));
        chave->ler(valor, dono, caminhoChave);
    }
}

template <class Dono>
void escreverObjeto(const Dono& dono, const Dono& padrao, const Chaves<Dono>& chaves, TextoJson& saida) {
    for (const Chave<Dono>& chave : chaves) chave.escrever(dono, padrao, saida);
}

// A member read and written through a conversion of its own.
template <class Dono, class Valor, class Base>
Chave<Dono> membro(const char* nome, Valor Base::*m,
                   std::function<Valor(const Json&, const std::string&)> ler,
                   std::function<void(TextoJson&, const Valor&)> escrever) {
    return {nome, [m, ler](const Json& j, Dono& d, const std::string& c) { d.*m = ler(j, c); },
            [m, nome, escrever](const Dono& d, const Dono& p, TextoJson& s) {
                if (d.*m == p.*m) return;
                s.Chave(nome);
                escrever(s, d.*m);
            }};
}

template <class Dono, class Base>
Chave<Dono> textoDe(const char* nome, QString Base::*m) {
    return membro<Dono, QString>(nome, m, textoQ, [](TextoJson& s, const QString& v) { s.Texto(v); });
}

// Estado and CEP are texts of a few one-byte characters. A text that does not fit is refused rather
// than cut: "Paraná" cut to "Pa" would be another state.
template <int N>
ShortText<N> textoCurto(const QString& valor, const std::string& caminho, const QString& exemplo) {
    if (valor.size() > N)
        falha(
            caminho,
            QStringLiteral("%1 não cabe em %2 caracteres (%3)").arg(ValorCitado(valor)).arg(N).arg(exemplo));
    if (std::any_of(valor.begin(), valor.end(), [](QChar c) { return c.unicode() > 0xff; }))
        falha(caminho, QStringLiteral("%1 tem caracteres que o campo não guarda: só os de um byte (Latin-1)")
                           .arg(ValorCitado(valor)));
    return ShortText<N>(valor);
}

TEstado estadoDoTexto(const Json& j, const std::string& caminho) {
    return textoCurto<2>(textoQ(j, caminho), caminho, QStringLiteral("a sigla do estado, como PR"));
}

// A CEP is 8 digits, written bare or in the usual way, "85900-123" or "85.900-123"; 7 bare digits are
// taken too, as the remittances fill them with a "0" on the right. A hyphen or a dot anywhere else, a
// digit missing or over, or any other character is refused: printed or sent as typed, it would be
// another CEP ("85900-12" prints "85900--12") or one the bank cannot read.
TCEP cepDoTexto(const Json& j, const std::string& caminho) {
    static const QRegularExpression pontuado(QStringLiteral(R"(\A([0-9]{2})\.?([0-9]{3})-([0-9]{3})\z)"));
    static const QRegularExpression digitos(QStringLiteral(R"(\A[0-9]{7,8}\z)"));
    const QString valor = textoQ(j, caminho);
    if (const auto partes = pontuado.match(valor); partes.hasMatch())
        return TCEP(partes.captured(1) + partes.captured(2) + partes.captured(3));
    if (valor.isEmpty() || digitos.match(valor).hasMatch()) return TCEP(valor);
    falha(caminho, QStringLiteral("%1 não é um CEP: 8 dígitos, como 85900123, 85900-123 ou 85.900-123 "
                                  "(ou 7 dígitos, que a remessa completa com um 0 à direita)")
                       .arg(ValorCitado(valor)));
}

template <class Dono, class Valor, class Base>
Chave<Dono> textoCurtoDe(const char* nome, Valor Base::*m, Valor (*ler)(const Json&, const std::string&)) {
    return membro<Dono, Valor>(nome, m, ler, [](TextoJson& s, const Valor& v) { s.Texto(v.Text()); });
}

// A whole number that an int holds: a larger one would wrap around into another value.
bool cabeEmInt(const Json& j) {
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    if (!j.is_number_integer()) return false;
    const std::int64_t valor = j.get<std::int64_t>();
    return valor >= std::numeric_limits<int>::min() && valor <= std::numeric_limits<int>::max();
}

template <class Dono, class Base>
Chave<Dono> inteiroDe(const char* nome, int Base::*m) {
    return membro<Dono, int>(
        nome, m,
        [](const Json& j, const std::string& c) {
            if (!cabeEmInt(j)) falha(c, QStringLiteral("esperado um número inteiro"));
            return j.get<int>();
        },
        [](TextoJson& s, const int& v) { s.Inteiro(v); });
}

template <class Dono, class Base>
Chave<Dono> logicoDe(const char* nome, bool Base::*m) {
    return membro<Dono, bool>(
        nome, m,
        [](const Json& j, const std::string& c) {
            if (!j.is_boolean()) falha(c, QStringLiteral("esperado true ou false"));
            return j.get<bool>();
        },
        [](TextoJson& s, const bool& v) { s.Logico(v); });
}

template <class Dono, class Enumeracao, class Base>
Chave<Dono> enumeracaoDe(const char* nome, Enumeracao Base::*m, std::span<const char* const> nomes) {
    return membro<Dono, Enumeracao>(
        nome, m,
        [nomes](const Json& j, const std::string& c) {
            const auto valor = ValorDoNome(nomes, texto(j, c));
            if (!valor) falha(c, QStringLiteral("nome desconhecido %1").arg(ValorCitado(textoQ(j, c))));
            return Enumeracao(*valor);
        },
        [nomes](TextoJson& s, const Enumeracao& v) { s.Ascii(nomes[std::size_t(v)]); });
}

// "2026-03-05" or "2026-03-05T10:20:30".
TDateTime dataDoTexto(const Json& j, const std::string& caminho) {
    const QString t = textoQ(j, caminho);
    const std::optional<QDateTime> momento = readTypedDateTime(t, kTypedIsoDateTimes);
    if (!momento)
        falha(caminho,
              QStringLiteral("%1 não é uma data %2").arg(ValorCitado(t), typedFormsText(kTypedIsoDateTimes)));
    return toDateSerial(*momento);
}

// A date-time in UTC holds the same day and time as the local one without asking the system's time
// zone for every title of a large return.
std::string textoDaData(const TDateTime& data) {
    const QDateTime momento = fromDateSerial(data, Qt::UTC);
    int ano = 0;
    int mes = 0;
    int dia = 0;
    momento.date().getDate(&ano, &mes, &dia);
    const QTime hora = momento.time();
    if (ano < 0 || ano > 9999) {
        const QString texto = momento.date().toString(Qt::ISODate);
        return (hora == QTime(0, 0) ? texto : texto + u'T' + hora.toString(Qt::ISODate)).toStdString();
    }
    // Written by hand: formatting through Qt's patterns costs more than the rest of a title.
    char texto[] = "0000-00-00T00:00:00";
    const auto digitos = [&texto](int posicao, int largura, int valor) {
        for (int i = posicao + largura - 1; i >= posicao; --i, valor /= 10) texto[i] = char('0' + valor % 10);
    };
    digitos(0, 4, ano);
    digitos(5, 2, mes);
    digitos(8, 2, dia);
    if (hora == QTime(0, 0)) return std::string(texto, 10);
    digitos(11, 2, hora.hour());
    digitos(14, 2, hora.minute());
    digitos(17, 2, hora.second());
    return std::string(texto, 19);
}

template <class Dono, class Base>
Chave<Dono> dataDe(const char* nome, TDateTime Base::*m) {
    return membro<Dono, TDateTime>(nome, m, dataDoTexto,
                                   [](TextoJson& s, const TDateTime& v) { s.Ascii(textoDaData(v)); });
}

// "1234.50": a sign, whole reais and at most two places of cents; exact, as money must be. Thirteen
// digits of reais fill the widest amount field of a file (15 digits of cents) and stay far inside
// what money holds.
Currency dinheiroDoTexto(const Json& j, const std::string& caminho) {
    static const QRegularExpression forma(QStringLiteral(R"(^(-?)(\d{1,13})(?:\.(\d{1,2}))?$)"));
    const auto partes = forma.match(textoQ(j, caminho));
    if (!partes.hasMatch()) falha(caminho, QStringLiteral("esperado um valor como \"1234.50\""));
    const qint64 centavos =
        partes.captured(2).toLongLong() * 100 + partes.captured(3).leftJustified(2, u'0').toLongLong();
    return Currency::FromCents(partes.captured(1).isEmpty() ? centavos : -centavos);
}

std::string textoDoDinheiro(const Currency& valor) {
    const qint64 centavos = valor.RoundedCents();
    const quint64 absoluto = centavos < 0 ? 0 - quint64(centavos) : quint64(centavos);
    std::string texto = centavos < 0 ? "-" : "";
    texto += std::to_string(absoluto / 100);
    texto += '.';
    texto += char('0' + absoluto % 100 / 10);
    texto += char('0' + absoluto % 10);
    return texto;
}

template <class Dono, class Base>
Chave<Dono> dinheiroDe(const char* nome, Currency Base::*m) {
    return membro<Dono, Currency>(nome, m, dinheiroDoTexto,
                                  [](TextoJson& s, const Currency& v) { s.Ascii(textoDoDinheiro(v)); });
}

// A nested object reached through `acesso` (a generic lambda, so it serves both constnesses).
template <class Dono, class Filho, class Acesso>
Chave<Dono> objetoDe(const char* nome, Acesso acesso, const Chaves<Filho>& chaves) {
    return {nome,
            [acesso, &chaves](const Json& j, Dono& d, const std::string& c) {
                lerObjeto(j, acesso(d), chaves, c);
            },
            [acesso, nome, &chaves](const Dono& d, const Dono& p, TextoJson& s) {
                s.AbrirObjeto(nome);
                escreverObjeto<Filho>(acesso(d), acesso(p), chaves, s);
                s.FecharObjeto();
            }};
}

const Chaves<TBolEndereco>& chavesEndereco() {
    using E = TBolEndereco;
    static const Chaves<E> chaves{
        textoDe<E>("Rua", &E::Rua),
        textoDe<E>("Numero", &E::Numero),
        textoDe<E>("Complemento", &E::Complemento),
        textoDe<E>("Bairro", &E::Bairro),
        textoDe<E>("Cidade", &E::Cidade),
        textoCurtoDe<E>("Estado", &E::Estado, estadoDoTexto),
        textoCurtoDe<E>("CEP", &E::CEP, cepDoTexto),
        textoDe<E>("EMail", &E::EMail),
    };
    return chaves;
}

// The bank's code is kept in 3 characters; a longer one would lose its left part and name another bank.
// Zeros on the left lose nothing.
QString codigoDoBanco(const Json& j, const std::string& caminho) {
    const QString codigo = textoQ(j, caminho);
    QStringView significativo = QStringView(codigo).trimmed();
    while (significativo.startsWith(u'0')) significativo = significativo.sliced(1);
    if (significativo.size() > 3)
        falha(caminho,
              QStringLiteral("%1 não cabe nos 3 dígitos do código do banco").arg(ValorCitado(codigo)));
    return codigo;
}

const Chaves<TBolContaBancaria>& chavesConta() {
    using C = TBolContaBancaria;
    static const Chaves<C> chaves{
        {"Banco",
         [](const Json& j, C& conta, const std::string& c) { conta.Banco().setCodigo(codigoDoBanco(j, c)); },
         [](const C& conta, const C& padrao, TextoJson& s) {
             if (conta.Banco().Codigo() == padrao.Banco().Codigo()) return;
             s.Chave("Banco");
             s.Texto(conta.Banco().Codigo());
         }},
        textoDe<C>("CodigoAgencia", &C::CodigoAgencia),
        textoDe<C>("DigitoAgencia", &C::DigitoAgencia),
        textoDe<C>("PostoAgencia", &C::PostoAgencia),
        textoDe<C>("NumeroConta", &C::NumeroConta),
        textoDe<C>("DigitoConta", &C::DigitoConta),
        textoDe<C>("BancoCorrespondente", &C::BancoCorrespondente),
        textoDe<C>("CodigoAgenciaCorrespondente", &C::CodigoAgenciaCorrespondente),
        textoDe<C>("DigitoAgenciaCorrespondente", &C::DigitoAgenciaCorrespondente),
        textoDe<C>("NumeroContaCorrespondente", &C::NumeroContaCorrespondente),
        textoDe<C>("DigitoContaCorrespondente", &C::DigitoContaCorrespondente),
        textoDe<C>("CIP", &C::CIP),
        textoDe<C>("NomeCliente", &C::NomeCliente),
        textoDe<C>("TipoConta", &C::TipoConta),
        textoDe<C>("UsoBanco", &C::UsoBanco),
        textoDe<C>("TipoContrato", &C::TipoContrato),
        textoDe<C>("NumeroContrato", &C::NumeroContrato),
        textoDe<C>("DigitoContrato", &C::DigitoContrato),
        inteiroDe<C>("ImprimirDigitoBoleto", &C::ImprimirDigitoBoleto),
        inteiroDe<C>("NossoNumeroRegraPadrao", &C::NossoNumeroRegraPadrao),
        textoDe<C>("BoletoResponsabilidade", &C::BoletoResponsabilidade),
    };
    return chaves;
}

template <class Pessoa>
Chaves<Pessoa> chavesPessoa() {
    return {
        enumeracaoDe<Pessoa>("TipoInscricao", &Pessoa::TipoInscricao, kNomesTipoInscricao),
        textoDe<Pessoa>("NumeroCPFCGC", &Pessoa::NumeroCPFCGC),
        textoDe<Pessoa>("Nome", &Pessoa::Nome),
        textoDe<Pessoa>("EnderecoCedente", &Pessoa::EnderecoCedente),
        textoDe<Pessoa>("RazaoSocial", &Pessoa::RazaoSocial),
        objetoDe<Pessoa, TBolEndereco>(
            "Endereco", [](auto& p) -> auto& { return p.Endereco(); }, chavesEndereco()),
        objetoDe<Pessoa, TBolContaBancaria>(
            "ContaBancaria", [](auto& p) -> auto& { return p.ContaBancaria(); }, chavesConta()),
    };
}

// The payer and the guarantor.
const Chaves<TBolPessoa>& chavesSacado() {
    static const Chaves<TBolPessoa> chaves = chavesPessoa<TBolPessoa>();
    return chaves;
}

const Chaves<TBolCedente>& chavesCedente() {
    using C = TBolCedente;
    static const Chaves<C> chaves = [] {
        Chaves<C> c = chavesPessoa<C>();
        c.push_back(textoDe<C>("CodigoConvenio", &C::CodigoConvenio));
        c.push_back(textoDe<C>("IdentificacaoEmpresa", &C::IdentificacaoEmpresa));
        c.push_back(textoDe<C>("CodigoEmpresaBanco", &C::CodigoEmpresaBanco));
        c.push_back(textoDe<C>("CodigoCedente", &C::CodigoCedente));
        c.push_back(textoDe<C>("DigitoCodigoCedente", &C::DigitoCodigoCedente));
        c.push_back(textoDe<C>("LinhaDigitavelRecibPagador", &C::LinhaDigitavelRecibPagador));
        c.push_back(logicoDe<C>("Cedente7posicoes", &C::Cedente7posicoes));
        return c;
    }();
    return chaves;
}

const Chaves<TBolTitulo>& chavesTitulo() {
    using T = TBolTitulo;
    // Of the PIX settings only whether the title has a charge: keys and secrets never come from a file.
    static const Chaves<TEmissaoQrCode> chavesPix{inteiroDe<TEmissaoQrCode>("Gerar", &TEmissaoQrCode::Gerar)};
    static const Chaves<TQrCodePIX> chavesQrCode{textoDe<TQrCodePIX>("QrCode", &TQrCodePIX::QrCode)};
    static const Chaves<T> chaves{
        enumeracaoDe<T>("TipoOcorrencia", &T::TipoOcorrencia, kNomesTipoOcorrencia),
        textoDe<T>("OcorrenciaOriginal", &T::OcorrenciaOriginal),
        textoDe<T>("MotivoRejeicaoComando", &T::MotivoRejeicaoComando),
        textoDe<T>("LocalPagamento", &T::LocalPagamento),
        textoDe<T>("SeuNumero", &T::SeuNumero),
        textoDe<T>("NossoNumero", &T::NossoNumero),
        textoDe<T>("NumeroDocumento", &T::NumeroDocumento),
        textoDe<T>("Carteira", &T::Carteira),
        enumeracaoDe<T>("AceiteDocumento", &T::AceiteDocumento, kNomesAceiteDocumento),
        enumeracaoDe<T>("ImprimeComprovanteEntrega", &T::ImprimeComprovanteEntrega,
                        kNomesImprimeComprovanteEntrega),
        enumeracaoDe<T>("ImprimeFichaRegistro", &T::ImprimeFichaRegistro, kNomesImprimeFichaRegistro),
        enumeracaoDe<T>("EspecieDocumento", &T::EspecieDocumento, kNomesEspecieDocumento),
        enumeracaoDe<T>("EmissaoBoleto", &T::EmissaoBoleto, kNomesEmissaoBoleto),
        dataDe<T>("DataProcessamento", &T::DataProcessamento),
        dataDe<T>("DataDocumento", &T::DataDocumento),
        dataDe<T>("DataVencimento", &T::DataVencimento),
        dataDe<T>("DataOcorrencia", &T::DataOcorrencia),
        dataDe<T>("DataCredito", &T::DataCredito),
        dataDe<T>("DataAbatimento", &T::DataAbatimento),
        dataDe<T>("DataDesconto", &T::DataDesconto),
        dataDe<T>("DataMoraJuros", &T::DataMoraJuros),
        dataDe<T>("DataProtesto", &T::DataProtesto),
        dataDe<T>("DataBaixa", &T::DataBaixa),
        dinheiroDe<T>("ValorDocumento", &T::ValorDocumento),
        dinheiroDe<T>("ValorDespesaCobranca", &T::ValorDespesaCobranca),
        dinheiroDe<T>("ValorAbatimento", &T::ValorAbatimento),
        dinheiroDe<T>("ValorDesconto", &T::ValorDesconto),
        dinheiroDe<T>("ValorMoraJuros", &T::ValorMoraJuros),
        dinheiroDe<T>("ValorIOF", &T::ValorIOF),
        dinheiroDe<T>("ValorOutrasDespesas", &T::ValorOutrasDespesas),
        dinheiroDe<T>("ValorOutrosCreditos", &T::ValorOutrosCreditos),
        dinheiroDe<T>("DescontoAbatimento", &T::DescontoAbatimento),
        dinheiroDe<T>("ValorCobrado", &T::ValorCobrado),
        membro<T, QStringList>(
            "Instrucoes", &T::Instrucoes,
            [](const Json& j, const std::string& c) {
                if (!j.is_array()) falha(c, QStringLiteral("esperada uma lista de textos"));
                QStringList linhas;
                for (std::size_t i = 0; i < j.size(); ++i)
                    linhas << textoQ(j[i], c + "[" + std::to_string(i) + "]");
                return linhas;
            },
            [](TextoJson& s, const QStringList& linhas) { s.ListaDeTextos(linhas); }),
        textoDe<T>("Parcela", &T::Parcela),
        inteiroDe<T>("CobrancaRegistrada", &T::CobrancaRegistrada),
        textoDe<T>("DataJuliana", &T::DataJuliana),
        inteiroDe<T>("GeraObsevacaoPadraoVariaveis", &T::GeraObsevacaoPadraoVariaveis),
        objetoDe<T, TBolCedente>(
            "Cedente", [](auto& t) -> auto& { return t.Cedente(); }, chavesCedente()),
        objetoDe<T, TBolPessoa>(
            "Sacado", [](auto& t) -> auto& { return t.Sacado(); }, chavesSacado()),
        objetoDe<T, TBolPessoa>(
            "SacadoAvalista", [](auto& t) -> auto& { return t.SacadoAvalista(); }, chavesSacado()),
        objetoDe<T, TEmissaoQrCode>(
            "EmissaoQrCode", [](auto& t) -> auto& { return t.EmissaoQrCode(); }, chavesPix),
        objetoDe<T, TQrCodePIX>(
            "QRCodePix", [](auto& t) -> auto& { return t.QRCodePix(); }, chavesQrCode),
    };
    return chaves;
}

// What a document gives: the file values and the titles, held apart until the whole document has
// been read.
struct Leitura {
    TBolCobranca cobranca;
    std::vector<std::unique_ptr<TBolTitulo>> titulos;
};

Chave<Leitura> chaveTitulos() {
    return {"Titulos",
            [](const Json& j, Leitura& l, const std::string& c) {
                if (!j.is_array()) falha(c, QStringLiteral("esperada uma lista de títulos"));
                for (std::size_t i = 0; i < j.size(); ++i) {
                    auto titulo = std::make_unique<TBolTitulo>();
                    lerObjeto(j[i], *titulo, chavesTitulo(), c + "[" + std::to_string(i) + "]");
                    l.titulos.push_back(std::move(titulo));
                }
            },
            nullptr};
}

// Walks the document until the value that the reader names `alvo` ("Titulos[1].Cedente.Nome"), to
// tell the line it stands on: a key's line for a member, the line of the value for an element.
class Localizador : public nlohmann::json_sax<Json> {
  public:
    Localizador(const std::string& alvo, const int& linha) : alvo_(alvo), linha_(linha) {}
    std::optional<int> linhaEncontrada() const { return encontrada_; }

    bool null() override { return escalar(); }
    bool boolean(bool) override { return escalar(); }
    bool number_integer(number_integer_t) override { return escalar(); }
    bool number_unsigned(number_unsigned_t) override { return escalar(); }
    bool number_float(number_float_t, const string_t&) override { return escalar(); }
    bool string(string_t&) override { return escalar(); }
    bool binary(binary_t&) override { return escalar(); }
    bool start_object(std::size_t) override { return abre(false); }
    bool start_array(std::size_t) override { return abre(true); }
    bool end_object() override { return fecha(); }
    bool end_array() override { return fecha(); }
    bool key(string_t& chave) override {
        quadros_.back().chave = chave;
        return !confere(caminhoDoFilho());
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    struct Quadro {
        bool lista;
        std::string caminho;
        std::size_t indice = 0;
        std::string chave;
    };

    std::string caminhoDoFilho() const {
        if (quadros_.empty()) return {};
        const Quadro& q = quadros_.back();
        if (q.lista) return q.caminho + "[" + std::to_string(q.indice) + "]";
        return q.caminho.empty() ? q.chave : q.caminho + "." + q.chave;
    }
    bool confere(const std::string& caminho) {
        if (caminho == alvo_ && !encontrada_) encontrada_ = linha_;
        return encontrada_.has_value();
    }
    // An element of a list (or the document itself) is found at its value; a member at its key.
    bool valorEncontrado(const std::string& caminho) {
        return (quadros_.empty() || quadros_.back().lista) && confere(caminho);
    }
    bool escalar() {
        if (valorEncontrado(caminhoDoFilho())) return false;
        if (!quadros_.empty() && quadros_.back().lista) ++quadros_.back().indice;
        return true;
    }
    bool abre(bool lista) {
        const std::string caminho = caminhoDoFilho();
        if (valorEncontrado(caminho)) return false;
        quadros_.push_back({lista, caminho, 0, {}});
        return true;
    }
    bool fecha() {
        quadros_.pop_back();
        if (!quadros_.empty() && quadros_.back().lista) ++quadros_.back().indice;
        return true;
    }

    const std::string& alvo_;
    const int& linha_;
    std::vector<Quadro> quadros_;
    std::optional<int> encontrada_;
};

int linhaDoCaminho(const QByteArray& json, const std::string& caminho) {
    int linha = 1;
    Localizador localizador(caminho, linha);
    Json::sax_parse(JsonLineCounter(json.constData(), &linha),
                    JsonLineCounter(json.constData() + json.size(), &linha), &localizador);
    return localizador.linhaEncontrada().value_or(1);
}

// "Titulos[1].Cedente.Nome" as a person counts: "título 2, Cedente.Nome"; a list inside a title
// counts its items from 1 too ("Instrucoes, item 3"). The keys are the file's: a key nobody knows is
// shown with its control characters as escapes, and by its start when it is longer than any path of
// known keys.
QString caminhoLegivel(const std::string& caminho) {
    constexpr qsizetype kMostrado = 120;
    static const QRegularExpression titulo(QStringLiteral(R"(^Titulos\[(\d+)\]\.?)"));
    static const QRegularExpression item(QStringLiteral(R"(\[(\d+)\])"));
    QString texto = QString::fromStdString(caminho);
    QStringList partes;
    if (const auto achado = titulo.match(texto); achado.hasMatch()) {
        partes << QStringLiteral("título %1").arg(achado.captured(1).toLongLong() + 1);
        texto.remove(0, achado.capturedLength());
    }
    for (auto achado = item.match(texto); achado.hasMatch(); achado = item.match(texto)) {
        texto.replace(achado.capturedStart(), achado.capturedLength(),
                      QStringLiteral(", item %1").arg(achado.captured(1).toLongLong() + 1));
    }
    if (!texto.isEmpty()) partes << TrechoVisivel(texto, kMostrado);
    return partes.join(QStringLiteral(", "));
}

// Where in the document: "ORIGEM, linha N" followed by what the parts name.
QString local(const QString& origem, int linha, const QString& resto = {}) {
    QStringList partes;
    if (!origem.isEmpty()) partes << origem;
    partes << QStringLiteral("linha %1").arg(linha);
    if (!resto.isEmpty()) partes << resto;
    return partes.join(QStringLiteral(", "));
}

// The parser's own words (English, with its internal codes) told as the reason a person can act on.
QString motivoDoParser(const std::string& mensagem) {
    if (mensagem.find("unexpected end of input") != std::string::npos)
        return QStringLiteral("o texto acaba antes de fechar o JSON");
    if (mensagem.find("invalid string") != std::string::npos)
        return QStringLiteral("texto entre aspas inválido (caractere de controle, escape ou UTF-8)");
    if (mensagem.find("invalid number") != std::string::npos) return QStringLiteral("número inválido");
    if (mensagem.find("invalid literal") != std::string::npos)
        return QStringLiteral("valor inválido (textos vão entre aspas)");
    // "unexpected '}'; expected ..."
    const std::string::size_type inesperado = mensagem.find("unexpected '");
    if (inesperado != std::string::npos) {
        const std::string::size_type inicio = inesperado + 12;
        const std::string::size_type fim = mensagem.find('\'', inicio);
        if (fim != std::string::npos)
            return QStringLiteral("\"%1\" fora do lugar")
                .arg(QString::fromStdString(mensagem.substr(inicio, fim - inicio)));
    }
    return QStringLiteral("sintaxe inválida");
}

// Where the parser stopped: the parsed document loses the place of a number too large for a double
// (the parser reports it as out of range, without a position), so the text is walked again.
class PosicaoDoErro : public nlohmann::json_sax<Json> {
  public:
    std::size_t posicao = 0;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_object() override { return true; }
    bool end_array() override { return true; }
    bool key(string_t&) override { return true; }
    bool parse_error(std::size_t onde, const std::string&, const nlohmann::detail::exception&) override {
        posicao = onde;
        return false;
    }
};

[[noreturn]] void recusaSintaxe(const QByteArray& json, const QString& origem, std::size_t byte,
                                const QString& motivo) {
    const QByteArray lido = json.left(qsizetype(byte > 0 ? byte - 1 : 0));
    const int linha = int(lido.count('\n')) + 1;
    const qsizetype coluna = lido.size() - (lido.lastIndexOf('\n') + 1) + 1;
    throw Exception(
        QStringLiteral("%1, coluna %2: JSON inválido: %3").arg(local(origem, linha)).arg(coluna).arg(motivo));
}

// Reads the document through `ler`; a failure names the file, the line and, inside a title, the title
// counted from 1.
template <class Leitura>
void lerDocumento(const QByteArray& json, const QString& origem, const Leitura& ler) {
    Json documento;
    try {
        documento = parseJsonUniqueKeys(std::string_view(json.constData(), std::size_t(json.size())));
    } catch (const JsonRepeatedKey& e) {
        const std::string caminho = e.path().empty() ? e.key() : e.path() + "." + e.key();
        throw Exception(QStringLiteral("%1: chave repetida (já dada na linha %2)")
                            .arg(local(origem, e.line(), caminhoLegivel(caminho)))
                            .arg(e.firstLine()));
    } catch (const Json::parse_error& e) {
        recusaSintaxe(json, origem, e.byte, motivoDoParser(e.what()));
    } catch (const Json::out_of_range&) {
        PosicaoDoErro erro;
        Json::sax_parse(json.begin(), json.end(), &erro);
        recusaSintaxe(json, origem, erro.posicao + 1, QStringLiteral("número grande demais"));
    }
    try {
        ler(documento);
    } catch (const ErroNaChave& e) {
        const QString onde = caminhoLegivel(e.caminho);
        throw Exception(
            QStringLiteral("%1: %2").arg(local(origem, linhaDoCaminho(json, e.caminho), onde), e.motivo));
    }
}

}  // namespace

void LerCobrancaJson(const QByteArray& json, TBolCobranca& cobranca, const QString& origem) {
    using C = TBolCobranca;
    static const Chaves<C> chavesArquivo{
        inteiroDe<C>("NumeroArquivo", &C::NumeroArquivo),
        dataDe<C>("DataArquivo", &C::DataArquivo),
        enumeracaoDe<C>("TipoMovimento", &C::TipoMovimento, kNomesTipoMovimento),
    };
    // The file values are read into the file set the document is read into.
    static const Chaves<Leitura> chaves = [] {
        Chaves<Leitura> c;
        for (const Chave<C>& chave : chavesArquivo) {
            c.push_back({chave.nome,
                         [ler = chave.ler](const Json& j, Leitura& l, const std::string& k) {
                             ler(j, l.cobranca, k);
                         },
                         nullptr});
        }
        c.push_back(chaveTitulos());
        return c;
    }();
    Leitura leitura;
    leitura.cobranca.NumeroArquivo = cobranca.NumeroArquivo;
    leitura.cobranca.DataArquivo = cobranca.DataArquivo;
    leitura.cobranca.TipoMovimento = cobranca.TipoMovimento;
    lerDocumento(json, origem, [&](const Json& documento) { lerObjeto(documento, leitura, chaves, ""); });
    cobranca.NumeroArquivo = leitura.cobranca.NumeroArquivo;
    cobranca.DataArquivo = leitura.cobranca.DataArquivo;
    cobranca.TipoMovimento = leitura.cobranca.TipoMovimento;
    for (const auto& titulo : leitura.titulos) cobranca.Titulos().Add(*titulo);
}

EscritorCobrancaJson::EscritorCobrancaJson(std::function<void(std::string_view)> saida)
    : saida_(std::move(saida)) {}

void EscritorCobrancaJson::Inicio(const TBolCobranca& cobranca) {
    Json arquivo = Json::object();
    arquivo["NumeroArquivo"] = cobranca.NumeroArquivo;
    arquivo["DataArquivo"] = textoDaData(cobranca.DataArquivo);
    arquivo["TipoMovimento"] = kNomesTipoMovimento[std::size_t(cobranca.TipoMovimento)];
    std::string texto = arquivo.dump(2);
    texto.pop_back();  // the closing brace: the titles follow
    texto.back() = ',';
    saida_(texto);
    saida_("\n  \"Titulos\": [");
    primeiro_ = true;
}

void EscritorCobrancaJson::Titulo(const TBolTitulo& titulo) {
    static const TBolTitulo novo;
    texto_.assign(primeiro_ ? "\n    " : ",\n    ");
    TextoJson objeto(texto_, 2);
    objeto.AbrirObjeto();
    escreverObjeto(titulo, novo, chavesTitulo(), objeto);
    objeto.FecharObjeto();
    saida_(texto_);
    primeiro_ = false;
}

void EscritorCobrancaJson::Fim() { saida_(primeiro_ ? "]\n}" : "\n  ]\n}"); }

std::string CobrancaParaJson(const TBolCobranca& cobranca) {
    std::string texto;
    EscritorCobrancaJson escritor([&texto](std::string_view parte) { texto += parte; });
    escritor.Inicio(cobranca);
    for (int i = 0; i < cobranca.Titulos().Count(); ++i) escritor.Titulo(cobranca.Titulos().GetItem(i));
    escritor.Fim();
    return texto;
}

}  // namespace zeldu::titulosjson
