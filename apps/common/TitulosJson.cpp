#include "TitulosJson.h"

#include <QDateTime>
#include <QRegularExpression>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <vector>

#include "NomesEnumeracoes.h"
#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolTitulo.h"
#include "platform/core/DateSerial.h"

namespace zeldu::cnabtool {
namespace {

using namespace revivavi;
using Json = nlohmann::ordered_json;

[[noreturn]] void falha(const std::string& caminho, const std::string& motivo) {
    throw std::invalid_argument(caminho + ": " + motivo);
}

const std::string& texto(const Json& valor, const std::string& caminho) {
    if (!valor.is_string()) falha(caminho, "esperado um texto");
    return valor.get_ref<const std::string&>();
}

// One key of an object: how it is read into the object and written from it (only when it differs
// from the same member of a new object).
template <class Dono>
struct Chave {
    std::string nome;
    std::function<void(const Json&, Dono&, const std::string&)> ler;
    std::function<void(const Dono&, const Dono&, Json&)> escrever;
};
template <class Dono>
using Chaves = std::vector<Chave<Dono>>;

template <class Dono>
void lerObjeto(const Json& json, Dono& dono, const Chaves<Dono>& chaves, const std::string& caminho) {
    if (!json.is_object()) falha(caminho, "esperado um objeto");
    for (const auto& [nome, valor] : json.items()) {
        const std::string caminhoChave = caminho.empty() ? nome : caminho + "." + nome;
        const auto chave = std::find_if(chaves.begin(), chaves.end(), [&](const auto& c) { return c.nome == nome; });
        if (chave == chaves.end()) falha(caminhoChave, "chave desconhecida");
        chave->ler(valor, dono, caminhoChave);
    }
}

template <class Dono>
Json escreverObjeto(const Dono& dono, const Dono& padrao, const Chaves<Dono>& chaves) {
    Json saida = Json::object();
    for (const Chave<Dono>& chave : chaves) chave.escrever(dono, padrao, saida);
    return saida;
}

// A member read and written through a conversion of its own.
template <class Dono, class Valor, class Base>
Chave<Dono> membro(const char* nome, Valor Base::*m, std::function<Valor(const Json&, const std::string&)> ler,
                   std::function<Json(const Valor&)> escrever) {
    return {nome, [m, ler](const Json& j, Dono& d, const std::string& c) { d.*m = ler(j, c); },
            [m, nome, escrever](const Dono& d, const Dono& p, Json& s) {
                if (!(d.*m == p.*m)) s[nome] = escrever(d.*m);
            }};
}

template <class Dono, class Base>
Chave<Dono> textoDe(const char* nome, QString Base::*m) {
    return membro<Dono, QString>(
        nome, m, [](const Json& j, const std::string& c) { return QString::fromStdString(texto(j, c)); },
        [](const QString& v) { return Json(v.toStdString()); });
}

template <class Dono, int N, class Base>
Chave<Dono> textoCurtoDe(const char* nome, ShortText<N> Base::*m) {
    return membro<Dono, ShortText<N>>(
        nome, m, [](const Json& j, const std::string& c) { return ShortText<N>(QString::fromStdString(texto(j, c))); },
        [](const ShortText<N>& v) { return Json(v.Text().toStdString()); });
}

template <class Dono, class Base>
Chave<Dono> inteiroDe(const char* nome, int Base::*m) {
    return membro<Dono, int>(
        nome, m,
        [](const Json& j, const std::string& c) {
            if (!j.is_number_integer()) falha(c, "esperado um número inteiro");
            return j.get<int>();
        },
        [](const int& v) { return Json(v); });
}

template <class Dono, class Enumeracao, class Base>
Chave<Dono> enumeracaoDe(const char* nome, Enumeracao Base::*m, std::span<const char* const> nomes) {
    return membro<Dono, Enumeracao>(
        nome, m,
        [nomes](const Json& j, const std::string& c) {
            const auto valor = ValorDoNome(nomes, texto(j, c));
            if (!valor) falha(c, "nome desconhecido \"" + texto(j, c) + "\"");
            return Enumeracao(*valor);
        },
        [nomes](const Enumeracao& v) { return Json(nomes[std::size_t(v)]); });
}

// "2026-03-05" or "2026-03-05T10:20:30".
TDateTime dataDoTexto(const Json& j, const std::string& caminho) {
    const QString t = QString::fromStdString(texto(j, caminho));
    const QDateTime momento = t.size() == 10 ? QDateTime(QDate::fromString(t, Qt::ISODate), QTime(0, 0))
                                             : QDateTime::fromString(t, Qt::ISODate);
    if (!momento.isValid()) falha(caminho, "esperada uma data aaaa-mm-dd ou aaaa-mm-ddThh:mm:ss");
    return toDateSerial(momento);
}

Json textoDaData(const TDateTime& data) {
    const QDateTime momento = fromDateSerial(data);
    return (momento.time() == QTime(0, 0) ? momento.date().toString(Qt::ISODate) : momento.toString(Qt::ISODate))
        .toStdString();
}

template <class Dono, class Base>
Chave<Dono> dataDe(const char* nome, TDateTime Base::*m) {
    return membro<Dono, TDateTime>(nome, m, dataDoTexto, textoDaData);
}

// "1234.50": a sign, whole reais and at most two places of cents; exact, as money must be.
Currency dinheiroDoTexto(const Json& j, const std::string& caminho) {
    static const QRegularExpression forma(QStringLiteral(R"(^(-?)(\d{1,15})(?:\.(\d{1,2}))?$)"));
    const auto partes = forma.match(QString::fromStdString(texto(j, caminho)));
    if (!partes.hasMatch()) falha(caminho, "esperado um valor como \"1234.50\"");
    const qint64 centavos = partes.captured(2).toLongLong() * 100 + partes.captured(3).leftJustified(2, u'0').toLongLong();
    return Currency::FromCents(partes.captured(1).isEmpty() ? centavos : -centavos);
}

Json textoDoDinheiro(const Currency& valor) {
    const qint64 centavos = valor.RoundedCents();
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    return QStringLiteral("%1%2.%3")
        .arg(centavos < 0 ? QStringLiteral("-") : QString())
        .arg(absoluto / 100)
        .arg(absoluto % 100, 2, 10, QLatin1Char('0'))
        .toStdString();
}

template <class Dono, class Base>
Chave<Dono> dinheiroDe(const char* nome, Currency Base::*m) {
    return membro<Dono, Currency>(nome, m, dinheiroDoTexto, textoDoDinheiro);
}

// A nested object reached through `acesso` (a generic lambda, so it serves both constnesses).
template <class Dono, class Filho, class Acesso>
Chave<Dono> objetoDe(const char* nome, Acesso acesso, const Chaves<Filho>& chaves) {
    return {nome, [acesso, &chaves](const Json& j, Dono& d, const std::string& c) { lerObjeto(j, acesso(d), chaves, c); },
            [acesso, nome, &chaves](const Dono& d, const Dono& p, Json& s) {
                Json filho = escreverObjeto<Filho>(acesso(d), acesso(p), chaves);
                if (!filho.empty()) s[nome] = std::move(filho);
            }};
}

const Chaves<TBolEndereco>& chavesEndereco() {
    static const Chaves<TBolEndereco> chaves{
        textoDe<TBolEndereco>("Rua", &TBolEndereco::Rua),
        textoDe<TBolEndereco>("Numero", &TBolEndereco::Numero),
        textoDe<TBolEndereco>("Complemento", &TBolEndereco::Complemento),
        textoDe<TBolEndereco>("Bairro", &TBolEndereco::Bairro),
        textoDe<TBolEndereco>("Cidade", &TBolEndereco::Cidade),
        textoCurtoDe<TBolEndereco>("Estado", &TBolEndereco::Estado),
        textoCurtoDe<TBolEndereco>("CEP", &TBolEndereco::CEP),
    };
    return chaves;
}

const Chaves<TBolContaBancaria>& chavesConta() {
    static const Chaves<TBolContaBancaria> chaves{
        {"Banco",
         [](const Json& j, TBolContaBancaria& conta, const std::string& c) {
             conta.Banco().setCodigo(QString::fromStdString(texto(j, c)));
         },
         [](const TBolContaBancaria& conta, const TBolContaBancaria& padrao, Json& s) {
             if (conta.Banco().Codigo() != padrao.Banco().Codigo()) s["Banco"] = conta.Banco().Codigo().toStdString();
         }},
        textoDe<TBolContaBancaria>("CodigoAgencia", &TBolContaBancaria::CodigoAgencia),
        textoDe<TBolContaBancaria>("DigitoAgencia", &TBolContaBancaria::DigitoAgencia),
        textoDe<TBolContaBancaria>("NumeroConta", &TBolContaBancaria::NumeroConta),
        textoDe<TBolContaBancaria>("DigitoConta", &TBolContaBancaria::DigitoConta),
        inteiroDe<TBolContaBancaria>("ImprimirDigitoBoleto", &TBolContaBancaria::ImprimirDigitoBoleto),
    };
    return chaves;
}

template <class Pessoa>
Chaves<Pessoa> chavesPessoa() {
    return {
        enumeracaoDe<Pessoa>("TipoInscricao", &Pessoa::TipoInscricao, kNomesTipoInscricao),
        textoDe<Pessoa>("NumeroCPFCGC", &Pessoa::NumeroCPFCGC),
        textoDe<Pessoa>("Nome", &Pessoa::Nome),
        objetoDe<Pessoa, TBolEndereco>("Endereco", [](auto& p) -> auto& { return p.Endereco(); }, chavesEndereco()),
        objetoDe<Pessoa, TBolContaBancaria>("ContaBancaria", [](auto& p) -> auto& { return p.ContaBancaria(); },
                                            chavesConta()),
    };
}

const Chaves<TBolPessoa>& chavesSacado() {
    static const Chaves<TBolPessoa> chaves = chavesPessoa<TBolPessoa>();
    return chaves;
}

const Chaves<TBolCedente>& chavesCedente() {
    static const Chaves<TBolCedente> chaves = [] {
        Chaves<TBolCedente> c = chavesPessoa<TBolCedente>();
        c.push_back(textoDe<TBolCedente>("CodigoCedente", &TBolCedente::CodigoCedente));
        c.push_back(textoDe<TBolCedente>("DigitoCodigoCedente", &TBolCedente::DigitoCodigoCedente));
        return c;
    }();
    return chaves;
}

const Chaves<TBolTitulo>& chavesTitulo() {
    using T = TBolTitulo;
    static const Chaves<T> chaves{
        enumeracaoDe<T>("TipoOcorrencia", &T::TipoOcorrencia, kNomesTipoOcorrencia),
        textoDe<T>("OcorrenciaOriginal", &T::OcorrenciaOriginal),
        textoDe<T>("MotivoRejeicaoComando", &T::MotivoRejeicaoComando),
        textoDe<T>("SeuNumero", &T::SeuNumero),
        textoDe<T>("NossoNumero", &T::NossoNumero),
        textoDe<T>("NumeroDocumento", &T::NumeroDocumento),
        textoDe<T>("Carteira", &T::Carteira),
        enumeracaoDe<T>("AceiteDocumento", &T::AceiteDocumento, kNomesAceiteDocumento),
        enumeracaoDe<T>("EspecieDocumento", &T::EspecieDocumento, kNomesEspecieDocumento),
        enumeracaoDe<T>("EmissaoBoleto", &T::EmissaoBoleto, kNomesEmissaoBoleto),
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
        membro<T, QStringList>(
            "Instrucoes", &T::Instrucoes,
            [](const Json& j, const std::string& c) {
                if (!j.is_array()) falha(c, "esperada uma lista de textos");
                QStringList linhas;
                for (std::size_t i = 0; i < j.size(); ++i) {
                    linhas << QString::fromStdString(texto(j[i], c + "[" + std::to_string(i) + "]"));
                }
                return linhas;
            },
            [](const QStringList& linhas) {
                Json lista = Json::array();
                for (const QString& linha : linhas) lista.push_back(linha.toStdString());
                return lista;
            }),
        objetoDe<T, TBolCedente>("Cedente", [](auto& t) -> auto& { return t.Cedente(); }, chavesCedente()),
        objetoDe<T, TBolPessoa>("Sacado", [](auto& t) -> auto& { return t.Sacado(); }, chavesSacado()),
    };
    return chaves;
}

// The file values; the titles are read and written apart, as a list.
const Chaves<TBolCobranca>& chavesCobranca() {
    using C = TBolCobranca;
    static const Chaves<C> chaves{
        inteiroDe<C>("NumeroArquivo", &C::NumeroArquivo),
        dataDe<C>("DataArquivo", &C::DataArquivo),
        enumeracaoDe<C>("TipoMovimento", &C::TipoMovimento, kNomesTipoMovimento),
        {"Titulos",
         [](const Json& j, C& cobranca, const std::string& c) {
             if (!j.is_array()) falha(c, "esperada uma lista de títulos");
             for (std::size_t i = 0; i < j.size(); ++i) {
                 TBolTitulo titulo;
                 lerObjeto(j[i], titulo, chavesTitulo(), c + "[" + std::to_string(i) + "]");
                 cobranca.Titulos().Add(titulo);
             }
         },
         [](const C& cobranca, const C&, Json& s) {
             const TBolTitulo novo;
             Json lista = Json::array();
             for (int i = 0; i < cobranca.Titulos().Count(); ++i) {
                 lista.push_back(escreverObjeto(cobranca.Titulos().GetItem(i), novo, chavesTitulo()));
             }
             s["Titulos"] = std::move(lista);
         }},
    };
    return chaves;
}

}  // namespace

void LerCobrancaJson(const QByteArray& json, TBolCobranca& cobranca) {
    Json documento;
    try {
        documento = Json::parse(json.begin(), json.end());
    } catch (const Json::parse_error& e) {
        throw std::invalid_argument(std::string("JSON inválido: ") + e.what());
    }
    lerObjeto(documento, cobranca, chavesCobranca(), "");
}

std::string CobrancaParaJson(const TBolCobranca& cobranca) {
    // The file's own values are always printed: compared with values no file set holds.
    TBolCobranca nenhuma;
    nenhuma.NumeroArquivo = std::numeric_limits<int>::min();
    nenhuma.DataArquivo = std::numeric_limits<double>::quiet_NaN();
    nenhuma.TipoMovimento = TTipoMovimento(std::numeric_limits<std::uint8_t>::max());
    return escreverObjeto(cobranca, nenhuma, chavesCobranca()).dump(2);
}

}  // namespace zeldu::cnabtool
