/*
 * Writes a charge as JSON and reads one charge or a queried list back. On the way out
 * TPixCob::AsJSON gathers the blocks built by the helpers, where Tipo selects the fields of the
 * calendar and the amount. On the way in LerJSON parses the text, lets Ler fill a newly built
 * object and copies it over only once everything was read. The list class does the same and hands
 * each element to TPixCob::Ler, so a charge is read alike alone or in a list.
 */
#include "REVivavi/pix/PixSchemasCob.h"

#include <iterator>

#include "REVivavi/pix/PixJson.h"

namespace revivavi::pix {
using namespace pixjson;

namespace {

// In the order of TPIXStatusCobranca.
const char* const kStatus[] = {"", "ATIVA", "CONCLUIDA", "REMOVIDA_PELO_USUARIO_RECEBEDOR",
                               "REMOVIDA_PELO_PSP"};
// Stops the build when the table and the enumeration differ in length. It cannot see two swapped
// entries: the order has to be kept by hand, because the enumerator value is the index.
static_assert(std::size(kStatus) == size_t(TPIXStatusCobranca::stcREMOVIDA_PELO_PSP) + 1);

// An empty value adds no member, so callers can pass optional fields without testing them and a
// block with nothing set stays empty.
void texto(Json& j, const char* nome, const QString& valor) {
    if (!valor.isEmpty()) j[nome] = Utf8(valor);
}

// ---- writing ----

Json calendarioJson(const TPixCob& c) {
    Json j = Json::object();
    if (c.calendario.criacao.isValid()) j["criacao"] = Utf8(InstanteParaTexto(c.calendario.criacao));
    // Any kind other than tcoCobV, tcoNenhuma included, is written with the fields of an immediate
    // charge; valorJson splits the kinds the same way.
    if (c.Tipo == TPixTipoCob::tcoCobV) {
        if (c.calendario.dataDeVencimento.isValid()) {
            j["dataDeVencimento"] = Utf8(DataParaTexto(c.calendario.dataDeVencimento));
            // Left out, the PSP would keep the charge payable for its default of 30 days.
            j["validadeAposVencimento"] = c.calendario.validadeAposVencimento;
        }
    } else if (c.calendario.expiracao > 0) {
        j["expiracao"] = c.calendario.expiracao;
    }
    return j;
}

Json devedorJson(const TPixDevedor& d) {
    Json j = Json::object();
    texto(j, "logradouro", d.logradouro);
    texto(j, "cidade", d.cidade);
    texto(j, "uf", d.uf);
    texto(j, "cep", d.cep);
    texto(j, "email", d.email);
    texto(j, "cpf", d.cpf);
    texto(j, "cnpj", d.cnpj);
    texto(j, "nome", d.nome);
    return j;
}

void modalidade(Json& valor, const char* nome, const TPixModalidadeValor& m) {
    // Once a modality is set, valorPerc goes out with it even when it is 0.
    if (m.modalidade == 0) return;
    valor[nome] = {{"modalidade", m.modalidade}, {"valorPerc", Utf8(ValorParaTexto(m.valorPerc))}};
}

Json valorJson(const TPixCob& c) {
    const TPixValor& v = c.valor;
    Json j = Json::object();
    // Written even when 0, because the caller builds this block only after valorInformado found
    // something set in it.
    j["original"] = Utf8(ValorParaTexto(v.original));
    if (c.Tipo == TPixTipoCob::tcoCobV) {
        modalidade(j, "multa", v.multa);
        modalidade(j, "juros", v.juros);
        modalidade(j, "abatimento", v.abatimento);
        if (v.desconto.modalidade != 0) {
            Json d = {{"modalidade", v.desconto.modalidade}};
            // The list decides the form, not the modality number: with two dated entries
            // descontoDataFixa is written and the single valorPerc is ignored; with no entries
            // valorPerc is written alone.
            if (!v.desconto.descontoDataFixa.isEmpty()) {
                Json lista = Json::array();
                for (const TPixDescontoDataFixa& f : v.desconto.descontoDataFixa)
                    lista.push_back({{"data", Utf8(DataParaTexto(f.data))},
                                     {"valorPerc", Utf8(ValorParaTexto(f.valorPerc))}});
                d["descontoDataFixa"] = lista;
            } else {
                d["valorPerc"] = Utf8(ValorParaTexto(v.desconto.valorPerc));
            }
            j["desconto"] = d;
        }
    } else {
        j["modalidadeAlteracao"] = v.modalidadeAlteracao ? 1 : 0;
    }
    return j;
}

// Tells whether AsJSON writes the block at all. The test is "!= 0" and not "> 0", so that a
// negative amount reaches the writing step and raises the exception instead of vanishing from the
// request.
bool valorInformado(const TPixValor& v) {
    return v.original != 0 || v.modalidadeAlteracao || v.multa.modalidade != 0 || v.juros.modalidade != 0 ||
           v.abatimento.modalidade != 0 || v.desconto.modalidade != 0;
}

// ---- reading ----

TPixModalidadeValor lerModalidade(const Json& valor, const char* nome, const char* caminho) {
    const Json& o = Objeto(valor, nome);
    return {int(Inteiro(o, "modalidade")), LerValor(o, "valorPerc", caminho)};
}

// Reads the blocks of both kinds without looking at Tipo; the split by kind happens only in
// writing.
TPixValor lerValor(const Json& j) {
    const Json& o = Objeto(j, "valor");
    TPixValor v;
    v.original = LerValor(o, "original", "valor.original");
    v.modalidadeAlteracao = Booleano(o, "modalidadeAlteracao");
    v.multa = lerModalidade(o, "multa", "valor.multa.valorPerc");
    v.juros = lerModalidade(o, "juros", "valor.juros.valorPerc");
    v.abatimento = lerModalidade(o, "abatimento", "valor.abatimento.valorPerc");
    const Json& d = Objeto(o, "desconto");
    v.desconto.modalidade = int(Inteiro(d, "modalidade"));
    v.desconto.valorPerc = LerValor(d, "valorPerc", "valor.desconto.valorPerc");
    for (const Json& f : Lista(d, "descontoDataFixa"))
        v.desconto.descontoDataFixa.append(
            {LerData(f, "data", "valor.desconto.descontoDataFixa.data"),
             LerValor(f, "valorPerc", "valor.desconto.descontoDataFixa.valorPerc")});
    return v;
}

TPixDevedor lerDevedor(const Json& j) {
    const Json& o = Objeto(j, "devedor");
    // The values go in by position and must follow the declaration order of TPixDevedor. All eight
    // are QString, so a field moved in the struct would still compile and land under the wrong
    // name.
    return {Texto(o, "cpf"),        Texto(o, "cnpj"),   Texto(o, "nome"), Texto(o, "email"),
            Texto(o, "logradouro"), Texto(o, "cidade"), Texto(o, "uf"),   Texto(o, "cep")};
}

}  // namespace

QString StatusCobrancaParaTexto(TPIXStatusCobranca status) {
    // The value is used as an index without a range check, so it must be one of the enumerators;
    // stcNENHUM gives an empty text.
    return QString::fromLatin1(kStatus[size_t(status)]);
}

TPIXStatusCobranca TextoParaStatusCobranca(const QString& texto) {
    // Entry 0 is the empty text of stcNENHUM, which is the fallback anyway, so the search starts
    // at 1. "concluida" matches entry 2 and gives stcCONCLUIDA.
    for (size_t i = 1; i < std::size(kStatus); ++i)
        if (texto.compare(QLatin1String(kStatus[i]), Qt::CaseInsensitive) == 0) return TPIXStatusCobranca(i);
    return TPIXStatusCobranca::stcNENHUM;
}

// A field added to TPixDevedor must be tested here as well, or a payer with only that field set
// would be left out of the request.
bool TPixDevedor::IsEmpty() const {
    return cpf.isEmpty() && cnpj.isEmpty() && nome.isEmpty() && email.isEmpty() && logradouro.isEmpty() &&
           cidade.isEmpty() && uf.isEmpty() && cep.isEmpty();
}

// Building a new object resets every field, later additions included; Tipo and IsBacen are handed
// over because they would otherwise fall back to the defaults.
void TPixCob::Clear() { *this = TPixCob(Tipo, IsBacen); }

// Writes the whole charge to decide, so it costs as much as AsJSON and also throws on a negative
// amount.
bool TPixCob::IsEmpty() const { return AsJSON() == "{}"; }

QByteArray TPixCob::AsJSON() const {
    Json j = Json::object();
    if (Json cal = calendarioJson(*this); !cal.empty()) j["calendario"] = cal;
    texto(j, "txid", txid);
    if (revisao != 0) j["revisao"] = revisao;
    // The location comes back as text and is parsed again so that it nests as an object, not as a
    // quoted string. Only an id or a location text brings the block in; a txid or kind alone does
    // not.
    if (loc.id != 0 || !loc.location.isEmpty()) j["loc"] = Analisar(loc.AsJSON());
    texto(j, "location", location);
    if (status != TPIXStatusCobranca::stcNENHUM) j["status"] = Utf8(StatusCobrancaParaTexto(status));
    if (!devedor.IsEmpty()) j["devedor"] = devedorJson(devedor);
    if (valorInformado(valor)) j["valor"] = valorJson(*this);
    texto(j, "chave", chave);
    texto(j, "solicitacaoPagador", solicitacaoPagador);
    if (!infoAdicionais.isEmpty()) {
        Json lista = Json::array();
        for (const TPixInfoAdicional& i : infoAdicionais)
            lista.push_back({{"nome", Utf8(i.nome)}, {"valor", Utf8(i.valor)}});
        j["infoAdicionais"] = lista;
    }
    texto(j, "pixCopiaECola", pixCopiaECola);
    if (!pix.isEmpty()) {
        Json lista = Json::array();
        for (const TPixPagamento& p : pix) {
            Json e = Json::object();
            texto(e, "endToEndId", p.endToEndId);
            texto(e, "txid", p.txid);
            // The amount of a payment is written even when 0, unlike the optional members around
            // it.
            e["valor"] = Utf8(ValorParaTexto(p.valor));
            if (p.horario.isValid()) e["horario"] = Utf8(InstanteParaTexto(p.horario));
            texto(e, "infoPagador", p.infoPagador);
            lista.push_back(e);
        }
        j["pix"] = lista;
    }
    return ComoTexto(j);
}

void TPixCob::LerJSON(const QByteArray& utf8) {
    // Read into a fresh object first: an answer that fails halfway leaves this one empty, not mixed.
    Clear();
    TPixCob lida(Tipo, IsBacen);
    lida.Ler(Analisar(utf8));
    *this = lida;
}

// Expects a newly built object: plain fields are overwritten, but infoAdicionais and pix are
// appended to, so a second call on the same object would double them.
void TPixCob::Ler(const pixjson::Json& j) {
    const Json& cal = Objeto(j, "calendario");
    calendario.criacao = LerInstante(cal, "criacao", "calendario.criacao");
    calendario.expiracao = int(Inteiro(cal, "expiracao"));
    calendario.dataDeVencimento = LerData(cal, "dataDeVencimento", "calendario.dataDeVencimento");
    calendario.validadeAposVencimento = int(Inteiro(cal, "validadeAposVencimento"));
    txid = Texto(j, "txid");
    revisao = int(Inteiro(j, "revisao"));
    // TPixLocCompleta reads from bytes, so the nested object is turned back into text for it.
    loc.LerJSON(ComoTexto(Objeto(j, "loc")));
    location = Texto(j, "location");
    status = TextoParaStatusCobranca(Texto(j, "status"));
    devedor = lerDevedor(j);
    valor = lerValor(j);
    chave = Texto(j, "chave");
    solicitacaoPagador = Texto(j, "solicitacaoPagador");
    for (const Json& i : Lista(j, "infoAdicionais"))
        infoAdicionais.append({Texto(i, "nome"), Texto(i, "valor")});
    pixCopiaECola = Texto(j, "pixCopiaECola");
    for (const Json& p : Lista(j, "pix"))
        pix.append({Texto(p, "endToEndId"), Texto(p, "txid"), LerValor(p, "valor", "pix.valor"),
                    LerInstante(p, "horario", "pix.horario"), Texto(p, "infoPagador")});
}

// Tipo stays, since the next LerJSON builds its charges with it.
void TPixCobsConsultadas::Clear() {
    parametros = TPixParametrosConsultaCob();
    cobs.clear();
}

void TPixCobsConsultadas::LerJSON(const QByteArray& utf8) {
    Clear();
    // As with a single charge, the copy comes last: if the fifth charge of a page cannot be read,
    // the first four are not kept either.
    TPixCobsConsultadas lida(Tipo);
    lida.Ler(Analisar(utf8));
    *this = lida;
}

void TPixCobsConsultadas::Ler(const pixjson::Json& j) {
    const Json& p = Objeto(j, "parametros");
    parametros.inicio = LerInstante(p, "inicio", "parametros.inicio");
    parametros.fim = LerInstante(p, "fim", "parametros.fim");
    parametros.cpf = Texto(p, "cpf");
    parametros.cnpj = Texto(p, "cnpj");
    // Set only when the member is there, so that "not stated" remains distinct from false.
    if (p.contains("locationPresente")) parametros.locationPresente = Booleano(p, "locationPresente");
    parametros.status = TextoParaStatusCobranca(Texto(p, "status"));
    const Json& pag = Objeto(p, "paginacao");
    parametros.paginaAtual = int(Inteiro(pag, "paginaAtual"));
    parametros.itensPorPagina = int(Inteiro(pag, "itensPorPagina"));
    parametros.quantidadeDePaginas = int(Inteiro(pag, "quantidadeDePaginas"));
    parametros.quantidadeTotalDeItens = int(Inteiro(pag, "quantidadeTotalDeItens"));
    for (const Json& c : Lista(j, "cobs")) {
        // A new object for each element, as Ler needs; it takes the kind of the list, which later
        // decides what its AsJSON writes.
        TPixCob cob(Tipo);
        cob.Ler(c);
        cobs.append(cob);
    }
}

}  // namespace revivavi::pix
