/*
 * Fills a list of titles from a JSON document by walking it against tables of accepted keys. Each
 * table entry pairs a key with a function that converts the value and stores it in the object
 * being filled, and nested objects have tables of their own, so one recursive walker serves
 * titles, people, addresses and accounts. The tables for a title and its parts are built on first
 * use and then kept, since entries refer to child tables by reference. An unknown key or a value
 * of the wrong kind throws with its path, and titles reach the caller's list only after the whole
 * document has been read.
 */
#include "TitulosJson.h"

#include <QDate>
#include <QRegularExpression>
#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "REVivavi/BolErros.h"
#include "platform/core/DateSerial.h"

namespace zeldu::slipstool {
namespace {

using namespace revivavi;
using Json = nlohmann::json;

// The noreturn mark lets a converter end in this call without a return value, as the one in
// enumeracaoDe does. The path is empty for the document itself, so that message starts with the
// colon.
[[noreturn]] void falha(const std::string& caminho, const QString& motivo) {
    throw Exception(QString::fromStdString(caminho) + QStringLiteral(": ") + motivo);
}

// Shares its signature with inteiro, logico, data and dinheiro, so membro can take any of them as
// the converter. A number or null is refused, not turned into text: codes must be quoted, which
// also keeps their leading zeros.
QString texto(const Json& j, const std::string& caminho) {
    if (!j.is_string()) falha(caminho, QStringLiteral("esperado um texto"));
    return QString::fromStdString(j.get<std::string>());
}

int inteiro(const Json& j, const std::string& caminho) {
    // A number written with a fraction counts as floating point, so 1.0 is refused although its
    // value is whole.
    if (!j.is_number_integer()) falha(caminho, QStringLiteral("esperado um número inteiro"));
    return j.get<int>();
}

bool logico(const Json& j, const std::string& caminho) {
    if (!j.is_boolean()) falha(caminho, QStringLiteral("esperado true ou false"));
    return j.get<bool>();
}

TDateTime data(const Json& j, const std::string& caminho) {
    const QString t = texto(j, caminho);
    const QDate dia = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    // Text of the right shape can still name no day: 2023-02-30 gives an invalid QDate and is
    // refused here, before the serial is computed.
    if (t.size() != 10 || !dia.isValid()) falha(caminho, QStringLiteral("esperada uma data aaaa-mm-dd"));
    return zeldu::toDateSerial(dia);
}

// "1234.50": exact, as money must be.
Currency dinheiro(const Json& j, const std::string& caminho) {
    // At most 13 whole digits and 2 decimals: the largest amount, 9999999999999.99, is
    // 999999999999999 cents and fits a qint64. The value must be a JSON string, because a JSON
    // number would pass through a binary double.
    static const QRegularExpression forma(QStringLiteral(R"(^(-?)(\d{1,13})(?:\.(\d{1,2}))?$)"));
    const auto partes = forma.match(texto(j, caminho));
    if (!partes.hasMatch()) falha(caminho, QStringLiteral("esperado um valor como \"1234.50\""));
    // The decimals are padded on the right, so "1234.5" gives 123400 + 50 = 123450 cents, and
    // "1234" pads an empty capture to "00" and gives 123400.
    const qint64 centavos =
        partes.captured(2).toLongLong() * 100 + partes.captured(3).leftJustified(2, u'0').toLongLong();
    // The sign is applied to the finished sum: in "-0.05" the whole part is 0 and cannot carry it,
    // yet the result must be -5 cents.
    return Currency::FromCents(partes.captured(1).isEmpty() ? centavos : -centavos);
}

// One accepted key of an object of type Dono. The name is a bare pointer that is not owned, so it
// must outlive the entry, as the string literals used below do.
template <class Dono>
struct Chave {
    const char* nome;
    std::function<void(Dono&, const Json&, const std::string&)> ler;
};

// Goes through the keys present in the JSON, not through the table: an absent key raises no error
// and leaves its field as it was, while a key outside the table stops the reading. The default
// nlohmann object is sorted by key, so handlers run in that order and not in the order of the
// text; no entry may rely on another having run first.
template <class Dono>
void lerObjeto(const Json& j, Dono& dono, const std::vector<Chave<Dono>>& chaves,
               const std::string& caminho) {
    if (!j.is_object()) falha(caminho, QStringLiteral("esperado um objeto"));
    for (const auto& [nome, valor] : j.items()) {
        // The path grows on the way down: "Titulos[0]" with the key "Sacado" becomes
        // "Titulos[0].Sacado". At the root there is nothing to join, so no leading dot is written.
        const std::string caminhoChave = caminho.empty() ? nome : caminho + "." + nome;
        const auto chave =
            std::find_if(chaves.begin(), chaves.end(), [&](const auto& c) { return nome == c.nome; });
        if (chave == chaves.end()) falha(caminhoChave, QStringLiteral("chave desconhecida"));
        chave->ler(dono, valor, caminhoChave);
    }
}

// A member set from the value as `ler` converts it.
template <class Dono, class Base, class Membro, class Ler>
Chave<Dono> membro(const char* nome, Membro Base::*m, Ler ler) {
    // Base is deduced apart from Dono because a pointer to an inherited member has the type of the
    // class that declares it. Dono therefore has to be named by the caller. The captures are
    // copies, since the entry outlives this call.
    return {nome, [m, ler](Dono& d, const Json& j, const std::string& c) { d.*m = ler(j, c); }};
}

template <class Dono, class Base, class Membro>
Chave<Dono> textoDe(const char* nome, Membro Base::*m) {
    return membro<Dono>(nome, m, texto);
}

// The position of a name in the array is the value of the enumerator: "adNao" is at index 1 of
// kAceites and yields E(1). The array is captured by reference, so it needs static storage.
// Comparison is exact, including case.
template <class Dono, class Base, class E, std::size_t N>
Chave<Dono> enumeracaoDe(const char* nome, E Base::*m, const std::array<const char*, N>& nomes) {
    return membro<Dono>(nome, m, [&nomes](const Json& j, const std::string& c) {
        const QString valor = texto(j, c);
        for (std::size_t i = 0; i < N; ++i)
            if (valor == QLatin1String(nomes[i])) return E(i);
        falha(c, QStringLiteral("nome desconhecido \"%1\"").arg(valor));
    });
}

// Fills a child object in place, through the reference that acesso returns from its parent. The
// child table is also held by reference and must outlive the entry, so pass one with static
// storage, never a temporary.
template <class Dono, class Filho, class Acesso>
Chave<Dono> objetoDe(const char* nome, Acesso acesso, const std::vector<Chave<Filho>>& chaves) {
    return {nome, [acesso, &chaves](Dono& d, const Json& j, const std::string& c) {
                lerObjeto(j, acesso(d), chaves, c);
            }};
}

// These arrays must follow the order of their enumerations, since only the index is converted. The
// strings are also what a JSON file has to contain, letter for letter, so changing one changes the
// accepted format.
constexpr std::array<const char*, 3> kTiposInscricao = {"tiPessoaFisica", "tiPessoaJuridica", "tiOutro"};
constexpr std::array<const char*, 2> kAceites = {"adSim", "adNao"};
constexpr std::array<const char*, 2> kComprovantes = {"aSim", "aNao"};
constexpr std::array<const char*, 2> kFichas = {"tSim", "tNao"};
constexpr std::array<const char*, 31> kEspecies = {"edAluguel",
                                                   "edApoliceSeguro",
                                                   "edCheque",
                                                   "edContrato",
                                                   "edContribuicaoConfederativa",
                                                   "edCosseguros",
                                                   "edDividaAtivaEstado",
                                                   "edDividaAtivaMunicipio",
                                                   "edDividaAtivaUniao",
                                                   "edDuplicataMercantil",
                                                   "edDuplicataMercantialIndicacao",
                                                   "edDuplicataRural",
                                                   "edDuplicataServico",
                                                   "edDuplicataServicoIndicacao",
                                                   "edFatura",
                                                   "edLetraCambio",
                                                   "edMensalidadeEscolar",
                                                   "edNotaCreditoComercial",
                                                   "edNotaCreditoExportacao",
                                                   "edNotaCreditoIndustrial",
                                                   "edNotaCreditoRural",
                                                   "edNotaDebito",
                                                   "edNotaPromissoria",
                                                   "edNotaPromissoriaRural",
                                                   "edNotaSeguro",
                                                   "edOutros",
                                                   "edParcelaConsorcio",
                                                   "edRecibo",
                                                   "edTriplicataMercantil",
                                                   "edTriplicataServico",
                                                   "edWarrant"};
// Stops the build when the number of names and the last enumerator disagree: 31 names need
// edWarrant to be 30. It checks the count only; two swapped names would still compile and be read
// as each other's value.
static_assert(kEspecies.size() == std::size_t(edWarrant) + 1, "one name per document species");

// Returns a reference to a function-local static, which objetoDe relies on when it keeps that
// reference inside the person tables. The same holds for chavesConta, chavesSacado and
// chavesCedente.
const std::vector<Chave<TBolEndereco>>& chavesEndereco() {
    using E = TBolEndereco;
    static const std::vector<Chave<E>> chaves = {
        textoDe<E>("Rua", &E::Rua),
        textoDe<E>("Numero", &E::Numero),
        textoDe<E>("Complemento", &E::Complemento),
        textoDe<E>("Bairro", &E::Bairro),
        textoDe<E>("Cidade", &E::Cidade),
        textoDe<E>("Estado", &E::Estado),
        textoDe<E>("CEP", &E::CEP),
        textoDe<E>("EMail", &E::EMail),
    };
    return chaves;
}

const std::vector<Chave<TBolContaBancaria>>& chavesConta() {
    using C = TBolContaBancaria;
    // Banco is given as a plain text code, not as an object. It is reached through an accessor and
    // a setter, so it has no member pointer for textoDe and needs a handler written out.
    static const std::vector<Chave<C>> chaves = {
        {"Banco",
         [](C& conta, const Json& j, const std::string& c) { conta.Banco().setCodigo(texto(j, c)); }},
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
        membro<C>("ImprimirDigitoBoleto", &C::ImprimirDigitoBoleto, inteiro),
        membro<C>("NossoNumeroRegraPadrao", &C::NossoNumeroRegraPadrao, inteiro),
        textoDe<C>("BoletoResponsabilidade", &C::BoletoResponsabilidade),
    };
    return chaves;
}

// The keys common to TBolPessoa and TBolCedente, built for whichever type is asked. It returns a
// new vector on each call, so callers store it in a static of their own before anything refers to
// it.
template <class Pessoa>
std::vector<Chave<Pessoa>> chavesPessoa() {
    return {
        enumeracaoDe<Pessoa>("TipoInscricao", &Pessoa::TipoInscricao, kTiposInscricao),
        textoDe<Pessoa>("NumeroCPFCGC", &Pessoa::NumeroCPFCGC),
        textoDe<Pessoa>("Nome", &Pessoa::Nome),
        textoDe<Pessoa>("EnderecoCedente", &Pessoa::EnderecoCedente),
        textoDe<Pessoa>("RazaoSocial", &Pessoa::RazaoSocial),
        objetoDe<Pessoa, TBolEndereco>(
            "Endereco", [](Pessoa & p) -> auto& { return p.Endereco(); }, chavesEndereco()),
        objetoDe<Pessoa, TBolContaBancaria>(
            "ContaBancaria", [](Pessoa & p) -> auto& { return p.ContaBancaria(); }, chavesConta()),
    };
}

// Serves both Sacado and SacadoAvalista of a title, so a key added in chavesPessoa is accepted in
// both, and in Cedente too.
const std::vector<Chave<TBolPessoa>>& chavesSacado() {
    static const std::vector<Chave<TBolPessoa>> chaves = chavesPessoa<TBolPessoa>();
    return chaves;
}

const std::vector<Chave<TBolCedente>>& chavesCedente() {
    using C = TBolCedente;
    // The lambda is called at once so that the common keys and the additional ones are joined
    // during the initialization of the static. Later calls find the table complete and append
    // nothing twice.
    static const std::vector<Chave<C>> chaves = [] {
        std::vector<Chave<C>> c = chavesPessoa<C>();
        c.push_back(textoDe<C>("CodigoConvenio", &C::CodigoConvenio));
        c.push_back(textoDe<C>("IdentificacaoEmpresa", &C::IdentificacaoEmpresa));
        c.push_back(textoDe<C>("CodigoEmpresaBanco", &C::CodigoEmpresaBanco));
        c.push_back(textoDe<C>("CodigoCedente", &C::CodigoCedente));
        c.push_back(textoDe<C>("DigitoCodigoCedente", &C::DigitoCodigoCedente));
        c.push_back(textoDe<C>("LinhaDigitavelRecibPagador", &C::LinhaDigitavelRecibPagador));
        c.push_back(membro<C>("Cedente7posicoes", &C::Cedente7posicoes, logico));
        return c;
    }();
    return chaves;
}

const std::vector<Chave<TBolTitulo>>& chavesTitulo() {
    using T = TBolTitulo;
    // Building this table calls the functions of the person tables, which in turn build those of
    // address and account, so the whole tree is ready after the first title. A new key of a title
    // needs only an entry here, with the converter that suits the member's type.
    static const std::vector<Chave<T>> chaves = {
        textoDe<T>("LocalPagamento", &T::LocalPagamento),
        textoDe<T>("SeuNumero", &T::SeuNumero),
        textoDe<T>("NossoNumero", &T::NossoNumero),
        textoDe<T>("NumeroDocumento", &T::NumeroDocumento),
        textoDe<T>("Carteira", &T::Carteira),
        enumeracaoDe<T>("AceiteDocumento", &T::AceiteDocumento, kAceites),
        enumeracaoDe<T>("ImprimeComprovanteEntrega", &T::ImprimeComprovanteEntrega, kComprovantes),
        enumeracaoDe<T>("ImprimeFichaRegistro", &T::ImprimeFichaRegistro, kFichas),
        enumeracaoDe<T>("EspecieDocumento", &T::EspecieDocumento, kEspecies),
        membro<T>("DataProcessamento", &T::DataProcessamento, data),
        membro<T>("DataDocumento", &T::DataDocumento, data),
        membro<T>("DataVencimento", &T::DataVencimento, data),
        membro<T>("DataAbatimento", &T::DataAbatimento, data),
        membro<T>("DataDesconto", &T::DataDesconto, data),
        membro<T>("DataMoraJuros", &T::DataMoraJuros, data),
        membro<T>("DataProtesto", &T::DataProtesto, data),
        membro<T>("ValorDocumento", &T::ValorDocumento, dinheiro),
        membro<T>("ValorAbatimento", &T::ValorAbatimento, dinheiro),
        membro<T>("ValorDesconto", &T::ValorDesconto, dinheiro),
        membro<T>("ValorMoraJuros", &T::ValorMoraJuros, dinheiro),
        membro<T>("ValorOutrosCreditos", &T::ValorOutrosCreditos, dinheiro),
        membro<T>("DescontoAbatimento", &T::DescontoAbatimento, dinheiro),
        membro<T>("ValorCobrado", &T::ValorCobrado, dinheiro),
        {"Instrucoes",
         [](T& t, const Json& j, const std::string& c) {
             if (!j.is_array()) falha(c, QStringLiteral("esperada uma lista de textos"));
             // Lines are gathered apart and assigned at the end, so the array replaces earlier
             // instructions instead of adding to them, and an empty array clears them. A bad line
             // is reported with its index, as in Titulos[0].Instrucoes[2].
             QStringList linhas;
             for (std::size_t i = 0; i < j.size(); ++i)
                 linhas << texto(j[i], c + "[" + std::to_string(i) + "]");
             t.Instrucoes = linhas;
         }},
        textoDe<T>("Parcela", &T::Parcela),
        membro<T>("CobrancaRegistrada", &T::CobrancaRegistrada, inteiro),
        textoDe<T>("DataJuliana", &T::DataJuliana),
        membro<T>("GeraObsevacaoPadraoVariaveis", &T::GeraObsevacaoPadraoVariaveis, inteiro),
        objetoDe<T, TBolCedente>(
            "Cedente", [](T & t) -> auto& { return t.Cedente(); }, chavesCedente()),
        objetoDe<T, TBolPessoa>(
            "Sacado", [](T & t) -> auto& { return t.Sacado(); }, chavesSacado()),
        objetoDe<T, TBolPessoa>(
            "SacadoAvalista", [](T & t) -> auto& { return t.SacadoAvalista(); }, chavesSacado()),
        {"EmissaoQrCode",
         [](T& t, const Json& j, const std::string& c) {
             // The one-key table lives inside the handler and is built the first time the key is
             // met. Being static, it is not rebuilt for each title.
             static const std::vector<Chave<TEmissaoQrCode>> pix = {
                 membro<TEmissaoQrCode>("Gerar", &TEmissaoQrCode::Gerar, inteiro)};
             lerObjeto(j, t.EmissaoQrCode(), pix, c);
         }},
        {"QRCodePix",
         [](T& t, const Json& j, const std::string& c) {
             static const std::vector<Chave<TQrCodePIX>> pix = {
                 textoDe<TQrCodePIX>("QrCode", &TQrCodePIX::QrCode)};
             lerObjeto(j, t.QRCodePix(), pix, c);
         }},
    };
    return chaves;
}

}  // namespace

// All or nothing for the caller's list: if the third title has a bad value, the first two are not
// added either. A document that is an empty object adds nothing and raises no error.
void LerTitulosJson(const QByteArray& json, TBolTituloList& titulos) {
    Json documento;
    try {
        documento = Json::parse(json.begin(), json.end());
    } catch (const Json::parse_error& e) {
        // Turns the library's parse error into the exception type that the other failures here
        // use, so a caller has one type to catch. Empty input also ends here, as it is not valid
        // JSON.
        throw Exception(QStringLiteral("JSON inválido: ") + QString::fromUtf8(e.what()));
    }
    std::vector<std::unique_ptr<TBolTitulo>> lidos;
    // Json stands in as the owner type only to fit the walker. The handler ignores that argument
    // and collects into lidos through its capture, which is why this table is local and rebuilt on
    // each call instead of static.
    const std::vector<Chave<Json>> raiz = {{"Titulos", [&](Json&, const Json& lista, const std::string& c) {
                                                if (!lista.is_array())
                                                    falha(c, QStringLiteral("esperada uma lista de títulos"));
                                                for (std::size_t i = 0; i < lista.size(); ++i) {
                                                    auto titulo = std::make_unique<TBolTitulo>();
                                                    lerObjeto(lista[i], *titulo, chavesTitulo(),
                                                              c + "[" + std::to_string(i) + "]");
                                                    lidos.push_back(std::move(titulo));
                                                }
                                            }}};
    // The document is passed twice, as the value to walk and as the unused owner. Any top-level
    // key other than Titulos is refused.
    lerObjeto(documento, documento, raiz, "");
    // Runs only when nothing above has thrown, and keeps the order of the JSON array.
    for (const auto& titulo : lidos) titulos.Add(*titulo);
}

}  // namespace zeldu::slipstool
