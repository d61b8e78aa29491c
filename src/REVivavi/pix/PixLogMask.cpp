#include "REVivavi/pix/PixLogMask.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace revivavi::pix {
namespace {
const QByteArray kMascara = QByteArrayLiteral("***");

// Masking one or two characters would garble the line, not hide anything.
constexpr qsizetype kMenorForma = 3;

// A text as some encoding carries it, decoded, each decoded byte with the bytes of the original text it
// came from: a match in the decoded text masks those.
struct Leitura {
    QByteArray bytes;
    std::vector<std::pair<qsizetype, qsizetype>> origem;  // [first, last) in the original text

    void acrescentar(char byte, qsizetype inicio, qsizetype fim) {
        bytes.append(byte);
        origem.emplace_back(inicio, fim);
    }
};

Leitura literal(const QByteArray& texto) {
    Leitura l;
    for (qsizetype i = 0; i < texto.size(); ++i) l.acrescentar(texto[i], i, i + 1);
    return l;
}

int digitoHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The hex number of `n` digits at `i`, -1 when there is none there.
int hex(const QByteArray& b, qsizetype i, int n) {
    if (i + n > b.size()) return -1;
    int valor = 0;
    for (int k = 0; k < n; ++k) {
        const int d = digitoHex(b[i + k]);
        if (d < 0) return -1;
        valor = valor * 16 + d;
    }
    return valor;
}

// The original span of the decoded bytes [i, fim) of `fonte`.
std::pair<qsizetype, qsizetype> vao(const Leitura& fonte, qsizetype i, qsizetype fim) {
    return {fonte.origem[i].first, fonte.origem[fim - 1].second};
}

// A JSON string's content read as a JSON reader reads it (RFC 8259): short escapes, "\/", and
// \uXXXX in either case, a character past the BMP as its surrogate pair. A backslash that starts no
// escape stays itself. Read left to right, as a reader does, so a run of backslashes has one reading.
Leitura json(const Leitura& fonte) {
    static const std::pair<char, char> kCurtos[] = {{'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'b', '\b'},
                                                    {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'}};
    const QByteArray& b = fonte.bytes;
    Leitura l;
    qsizetype i = 0;
    while (i < b.size()) {
        if (b[i] == '\\' && i + 1 < b.size()) {
            const auto curto = std::find_if(std::begin(kCurtos), std::end(kCurtos),
                                            [&](const auto& e) { return e.first == b[i + 1]; });
            if (curto != std::end(kCurtos)) {
                const auto [inicio, fim] = vao(fonte, i, i + 2);
                l.acrescentar(curto->second, inicio, fim);
                i += 2;
                continue;
            }
            const int unidade = b[i + 1] == 'u' ? hex(b, i + 2, 4) : -1;
            if (unidade >= 0) {
                char32_t c = char32_t(unidade);
                qsizetype fim = i + 6;
                if (QChar::isHighSurrogate(c) && fim + 1 < b.size() && b[fim] == '\\' && b[fim + 1] == 'u') {
                    const int baixo = hex(b, fim + 2, 4);
                    if (baixo >= 0 && QChar::isLowSurrogate(char32_t(baixo))) {
                        c = QChar::surrogateToUcs4(char16_t(c), char16_t(baixo));
                        fim += 6;
                    }
                }
                // A surrogate alone is no character: the escape is left as it is written.
                if (!QChar::isSurrogate(c)) {
                    const auto [inicio, fimOriginal] = vao(fonte, i, fim);
                    for (const char byte : QString::fromUcs4(&c, 1).toUtf8())
                        l.acrescentar(byte, inicio, fimOriginal);
                    i = fim;
                    continue;
                }
            }
        }
        const auto [inicio, fim] = vao(fonte, i, i + 1);
        l.acrescentar(b[i], inicio, fim);
        ++i;
    }
    return l;
}

// A URL's or a form's encoding read back: %XX in either case, and, in a form, "+" for a blank.
Leitura porcentagem(const Leitura& fonte, bool maisEhEspaco) {
    const QByteArray& b = fonte.bytes;
    Leitura l;
    qsizetype i = 0;
    while (i < b.size()) {
        const int byte = b[i] == '%' ? hex(b, i + 1, 2) : -1;
        const qsizetype fim = byte >= 0 ? i + 3 : i + 1;
        const auto [inicio, fimOriginal] = vao(fonte, i, fim);
        l.acrescentar(byte >= 0 ? char(byte) : (maisEhEspaco && b[i] == '+' ? ' ' : b[i]), inicio,
                      fimOriginal);
        i = fim;
    }
    return l;
}

// Every occurrence of `agulha` in `texto`, overlapping ones too, in time linear in both (KMP).
template <typename Visitar>
void ocorrencias(const QByteArray& texto, const QByteArray& agulha, Visitar visitar) {
    const qsizetype m = agulha.size();
    std::vector<qsizetype> borda(size_t(m), 0);
    for (qsizetype i = 1, k = 0; i < m; ++i) {
        while (k > 0 && agulha[i] != agulha[k]) k = borda[size_t(k - 1)];
        if (agulha[i] == agulha[k]) ++k;
        borda[size_t(i)] = k;
    }
    for (qsizetype i = 0, k = 0; i < texto.size(); ++i) {
        while (k > 0 && texto[i] != agulha[k]) k = borda[size_t(k - 1)];
        if (texto[i] == agulha[k]) ++k;
        if (k == m) {
            visitar(i + 1 - m, i + 1);
            k = borda[size_t(k - 1)];
        }
    }
}

qsizetype caracteres(const QByteArray& bytes) { return QString::fromUtf8(bytes).toUcs4().size(); }

// Base64 with its padding and without it, which encoders may leave out.
std::vector<QByteArray> base64(const QByteArray& bytes) {
    std::vector<QByteArray> formas{bytes.toBase64()};
    if (formas.front().endsWith('=')) formas.push_back(bytes.toBase64(QByteArray::OmitTrailingEquals));
    return formas;
}

// The spans of `original` that hold one of `formas`, joined where they touch or overlap.
std::vector<std::pair<qsizetype, qsizetype>> trechosSecretos(const QByteArray& original,
                                                             const std::vector<QByteArray>& formas) {
    const Leitura comoEsta = literal(original);
    const Leitura emJson = json(comoEsta);
    // A server may write the secret as written, in a URL's or a form's encoding, or in a JSON string,
    // also one that another JSON string quotes or one that quotes a URL.
    const Leitura leituras[] = {comoEsta,
                                emJson,
                                json(emJson),
                                porcentagem(comoEsta, false),
                                porcentagem(comoEsta, true),
                                porcentagem(emJson, false),
                                porcentagem(emJson, true)};
    std::vector<std::pair<qsizetype, qsizetype>> trechos;
    for (const Leitura& leitura : leituras)
        for (const QByteArray& forma : formas)
            ocorrencias(leitura.bytes, forma,
                        [&](qsizetype i, qsizetype fim) { trechos.push_back(vao(leitura, i, fim)); });
    std::sort(trechos.begin(), trechos.end());
    std::vector<std::pair<qsizetype, qsizetype>> juntos;
    for (const auto& trecho : trechos) {
        if (!juntos.empty() && trecho.first <= juntos.back().second)
            juntos.back().second = std::max(juntos.back().second, trecho.second);
        else
            juntos.push_back(trecho);
    }
    return juntos;
}
}  // namespace

std::vector<QByteArray> PixLogMask::FormasDosSegredos() const {
    std::vector<QByteArray> formas;
    const auto acrescentar = [&](const QByteArray& forma) {
        if (caracteres(forma) >= kMenorForma) formas.push_back(forma);
    };
    for (const SecretText* segredo : Segredos) {
        if (!segredo || segredo->empty()) continue;
        const PlainSecret plain = segredo->reveal();
        if (caracteres(plain.bytes()) < kMenorForma) continue;
        acrescentar(plain.bytes());
        for (const QByteArray& forma : base64(plain.bytes())) acrescentar(forma);
    }
    for (const CredencialBasic& credencial : Credenciais) {
        if (!credencial.senha || credencial.senha->empty()) continue;
        const PlainSecret senha = credencial.senha->reveal();
        for (const QByteArray& forma : base64(credencial.usuario.toUtf8() + ':' + senha.bytes()))
            acrescentar(forma);
    }
    return formas;
}

QString PixLogMask::Texto(const QByteArray& original) const {
    QByteArray text;
    qsizetype desde = 0;
    for (const auto& [inicio, fim] : trechosSecretos(original, FormasDosSegredos())) {
        text += original.mid(desde, inicio - desde) + kMascara;
        desde = fim;
    }
    text += original.mid(desde);
    QString out = QString::fromUtf8(text);
    static const QRegularExpression kPem(
        QStringLiteral("-----BEGIN ([A-Z0-9 ]+)-----.*?-----END [A-Z0-9 ]+-----"),
        QRegularExpression::DotMatchesEverythingOption);
    out.replace(kPem, QStringLiteral("-----BEGIN \\1----- *** -----END \\1-----"));
    // A text value, also one an answer cut short leaves open; any other value (a list, an object, a
    // number: what no token should be) up to the next field.
    static const QRegularExpression kJson(
        QStringLiteral(
            R"re("(access_token|refresh_token|id_token|client_secret|password|senha)"\s*:\s*(?:"(?:[^"\\]++|\\.)*+(?:"|\\?$)|[^,}"\s][^,}]*+))re"),
        QRegularExpression::CaseInsensitiveOption);
    out.replace(kJson, QStringLiteral("\"\\1\":\"***\""));
    static const QRegularExpression kForm(
        QStringLiteral("(^|[&?])(client_secret|access_token|refresh_token|password)=[^&\\s]*"),
        QRegularExpression::CaseInsensitiveOption);
    out.replace(kForm, QStringLiteral("\\1\\2=***"));
    return out;
}

QString PixLogMask::Cabecalhos(const QList<QByteArray>& headers) const {
    QStringList linhas;
    for (const QByteArray& h : headers) {
        const qsizetype colon = h.indexOf(':');
        const QString nome = QString::fromLatin1(colon < 0 ? h : h.left(colon)).trimmed();
        if (colon >= 0 && CabecalhosSecretos.contains(nome, Qt::CaseInsensitive))
            linhas << nome + QStringLiteral(": ") + QString::fromLatin1(kMascara);
        else
            linhas << Texto(h);
    }
    return linhas.join(QStringLiteral("\r\n"));
}

}  // namespace revivavi::pix
