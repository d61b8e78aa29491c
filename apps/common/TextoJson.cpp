/*
 * Appends JSON to the caller's string while a stack holds one entry for each object not yet
 * closed. Chave first writes out the waiting objects, then the comma, indentation and key, and one
 * value call must follow it. The first object must be opened without a key, and each opening needs
 * its FecharObjeto.
 */
#include "common/TextoJson.h"

#include <algorithm>
#include <charconv>

namespace zeldu::titulosjson {

TextoJson::TextoJson(std::string& saida, int nivel) : saida_(saida), base_(nivel) {}

void TextoJson::AbrirObjeto() {
    if (!niveis_.empty()) abrirPendentes();
    saida_ += '{';
    niveis_.push_back({std::string_view(), true, 0});
}

// Only the view of the key is kept, so its text must live until the object is written or closed.
void TextoJson::AbrirObjeto(std::string_view chave) { niveis_.push_back({chave, false, 0}); }

void TextoJson::FecharObjeto() {
    const Nivel nivel = niveis_.back();
    niveis_.pop_back();
    // Still waiting means no member came: nothing was written, and the parent's count was never
    // raised, so no stray comma is left.
    if (!nivel.aberto) return;
    // The level is already popped, so the brace lines up with the object's own key.
    if (nivel.membros > 0) novaLinha(niveis_.size());
    saida_ += '}';
}

// Writes the keys and braces of the objects still waiting, outermost first.
void TextoJson::abrirPendentes() {
    for (std::size_t i = 0; i < niveis_.size(); ++i) {
        Nivel& nivel = niveis_[i];
        if (nivel.aberto) continue;
        // Level 0 is already open when the keyless AbrirObjeto comes first, so i is at least 1
        // here.
        Nivel& pai = niveis_[i - 1];
        if (pai.membros++ > 0) saida_ += ',';
        novaLinha(i);
        saida_ += '"';
        saida_ += nivel.chave;
        saida_ += "\": {";
        nivel.aberto = true;
    }
}

void TextoJson::novaLinha(std::size_t nivel) {
    saida_ += '\n';
    // With base 2, a title's members at level 1 get 2*2 + 2*1 = 6 blanks, and its closing brace at
    // level 0 gets 4.
    saida_.append(std::size_t(2 * base_) + 2 * nivel, ' ');
}

void TextoJson::Chave(std::string_view chave) {
    abrirPendentes();
    Nivel& nivel = niveis_.back();
    if (nivel.membros++ > 0) saida_ += ',';
    novaLinha(niveis_.size());
    saida_ += '"';
    saida_ += chave;
    saida_ += "\": ";
}

void TextoJson::escapar(char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '"':
            saida_ += "\\\"";
            break;
        case '\\':
            saida_ += "\\\\";
            break;
        case '\b':
            saida_ += "\\b";
            break;
        case '\f':
            saida_ += "\\f";
            break;
        case '\n':
            saida_ += "\\n";
            break;
        case '\r':
            saida_ += "\\r";
            break;
        case '\t':
            saida_ += "\\t";
            break;
        default:
            // Where char is signed, UTF-8 bytes are negative and would be escaped without this
            // cast.
            if (static_cast<unsigned char>(c) < 0x20) {
                saida_ += "\\u00";
                saida_ += kHex[(c >> 4) & 0xf];
                saida_ += kHex[c & 0xf];
            } else {
                saida_ += c;
            }
    }
}

void TextoJson::Texto(QStringView valor) {
    saida_ += '"';
    // The usual text (digits, capitals, blanks) is plain ASCII: copied at once.
    const bool simples = std::all_of(valor.begin(), valor.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x80 && c != u'"' && c != u'\\';
    });
    if (simples) {
        const std::size_t inicio = saida_.size();
        saida_.resize(inicio + std::size_t(valor.size()));
        std::transform(valor.begin(), valor.end(), saida_.begin() + std::ptrdiff_t(inicio),
                       [](QChar c) { return char(c.unicode()); });
    } else {
        qsizetype ascii = 0;
        for (; ascii < valor.size() && valor[ascii].unicode() < 0x80; ++ascii)
            escapar(char(valor[ascii].unicode()));
        // The rest, from the first letter past ASCII, as UTF-8 (whose bytes past ASCII need no escape).
        if (ascii < valor.size()) {
            for (const char c : valor.sliced(ascii).toUtf8()) escapar(c);
        }
    }
    saida_ += '"';
}

void TextoJson::Ascii(std::string_view valor) {
    saida_ += '"';
    saida_ += valor;
    saida_ += '"';
}

void TextoJson::Inteiro(long long valor) {
    // The longest 64-bit value takes 20 characters with its sign; to_chars adds no terminator.
    char numero[24];
    const auto fim = std::to_chars(numero, numero + sizeof numero, valor).ptr;
    saida_.append(numero, fim);
}

void TextoJson::Logico(bool valor) { saida_ += valor ? "true" : "false"; }

void TextoJson::ListaDeTextos(const QStringList& valores) {
    if (valores.isEmpty()) {
        saida_ += "[]";
        return;
    }
    saida_ += '[';
    for (qsizetype i = 0; i < valores.size(); ++i) {
        if (i > 0) saida_ += ',';
        // Items stand one level deeper than the list's key.
        novaLinha(niveis_.size() + 1);
        Texto(valores[i]);
    }
    novaLinha(niveis_.size());
    saida_ += ']';
}

}  // namespace zeldu::titulosjson
