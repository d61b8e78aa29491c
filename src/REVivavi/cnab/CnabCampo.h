#pragma once
// CNAB records as tables of fields. One table per record type says where each field sits (first and
// last position, counted from 1), how it is padded, where a writer takes its value from and where a
// reader puts it. Writer and reader walk the same rows, so a position is written down once, and a
// compile-time check (CobreRegistro) proves that a table covers its record exactly: from position 1
// to the last, without gaps or overlaps, each row as wide as its kind requires.
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "REVivavi/BolTipos.h"
#include "REVivavi/Currency.h"

namespace revivavi {
class TBolCobranca;
class TBolTitulo;
class TBolCedente;
class TBolContaBancaria;
class TBolPessoa;
}  // namespace revivavi

namespace revivavi::cnab {

enum class Tipo : std::uint8_t {
    N,               // right-aligned, "0" on the left; a longer value keeps its rightmost characters
    NSemModalidade,  // a bank-104 nosso número as N, without the two modality digits that open it
    A,               // left-aligned, blanks on the right; a longer value keeps its first characters
    A0,              // left-aligned, "0" on the right
    AR,              // right-aligned, blanks on the left
    Codigo,          // a code from the bank's tables, exactly as wide as the field
    Contagem,        // a count or sequence number, zero-filled; refused when it does not fit
    Brancos,
    Zeros,
    Literal,
    Dinheiro,      // whole cents, zero-filled; the records have no sign position
    Data6,         // ddmmyy; no date (0) prints as 30 December 1899
    Data8,         // ddmmyyyy, the same
    Data6OuZeros,  // ddmmyy, or zeros for no date
    Data8OuZeros,  // ddmmyyyy, or zeros for no date
    Hora6,         // hhmmss
    Lido,          // return records: a field the reader takes
    Livre,         // return records: positions this system does not read
};

// What a writer's row reads: the file set, the record's title (the first title for file and lot
// headers), the title's position in Titulos and how many records the file already holds.
struct Escrita {
    const TBolCobranca& cobranca;
    const TBolTitulo& titulo;
    int indice = 0;
    int registros = 0;

    const TBolCedente& cedente() const;
    const TBolContaBancaria& conta() const;
    const TBolPessoa& sacado() const;
};

// The file-header values a reader takes from the header records and hands to the file set.
struct CabecalhoLido {
    TDateTime DataArquivo = 0;
    int NumeroArquivo = 0;
};

// Where a reader's row puts its value: the title being read (for a header, the model every title of
// the file starts from) and the file's own header values.
struct Leitura {
    TBolTitulo& titulo;
    CabecalhoLido& cabecalho;
};

class CampoLido;

using TextoDe = QString (*)(const Escrita&);
using DinheiroDe = Currency (*)(const Escrita&);
using DataDe = TDateTime (*)(const Escrita&);
using ContagemDe = qint64 (*)(const Escrita&);
using LerCampo = void (*)(Leitura&, const CampoLido&);

struct Campo {
    std::string_view nome;
    int primeira = 0;
    int ultima = 0;
    Tipo tipo = Tipo::Livre;
    std::string_view literal;
    TextoDe texto = nullptr;
    DinheiroDe dinheiro = nullptr;
    DataDe data = nullptr;
    ContagemDe contagem = nullptr;
    LerCampo ler = nullptr;

    constexpr int Largura() const { return ultima - primeira + 1; }
    // This field's characters of a record (the record's length was checked before).
    QLatin1StringView Fatia(QLatin1StringView registro) const {
        return registro.sliced(primeira - 1, Largura());
    }

    // Whether the row is complete for its kind.
    constexpr bool Coerente() const {
        if (primeira < 1 || ultima < primeira) return false;
        switch (tipo) {
            case Tipo::N:
            case Tipo::NSemModalidade:
            case Tipo::A:
            case Tipo::A0:
            case Tipo::AR:
            case Tipo::Codigo:
                return texto != nullptr;
            case Tipo::Contagem:
                return contagem != nullptr;
            case Tipo::Literal:
                return int(literal.size()) == Largura();
            case Tipo::Dinheiro:
                return dinheiro != nullptr && (Largura() == 13 || Largura() == 15);
            case Tipo::Data6:
            case Tipo::Data6OuZeros:
            case Tipo::Hora6:
                return data != nullptr && Largura() == 6;
            case Tipo::Data8:
            case Tipo::Data8OuZeros:
                return data != nullptr && Largura() == 8;
            case Tipo::Lido:
                return ler != nullptr;
            case Tipo::Brancos:
            case Tipo::Zeros:
            case Tipo::Livre:
                return true;
        }
        return false;
    }
};

namespace detalhe {
constexpr Campo Linha(std::string_view nome, int primeira, int ultima, Tipo tipo) {
    Campo campo;
    campo.nome = nome;
    campo.primeira = primeira;
    campo.ultima = ultima;
    campo.tipo = tipo;
    return campo;
}
constexpr Campo DeTexto(Tipo tipo, std::string_view nome, int primeira, int ultima, TextoDe texto,
                        LerCampo ler) {
    Campo campo = Linha(nome, primeira, ultima, tipo);
    campo.texto = texto;
    campo.ler = ler;
    return campo;
}
constexpr Campo DeData(Tipo tipo, std::string_view nome, int primeira, int ultima, DataDe data,
                       LerCampo ler) {
    Campo campo = Linha(nome, primeira, ultima, tipo);
    campo.data = data;
    campo.ler = ler;
    return campo;
}
}  // namespace detalhe

// Rows of a record that is written (and, given `ler`, read back from the same positions).
constexpr Campo N(std::string_view nome, int primeira, int ultima, TextoDe texto, LerCampo ler = nullptr) {
    return detalhe::DeTexto(Tipo::N, nome, primeira, ultima, texto, ler);
}
// The nosso número of bank 104 has 17 digits, the first two of them its modality (registered or
// not, and who issues the slip), which its bar code carries and a remittance states in fields of its
// own (registration, issuer). The layouts' field holds the number that follows them, so those two
// digits are left out; any other digit that does not fit is refused, as for N.
constexpr Campo NSemModalidade(std::string_view nome, int primeira, int ultima, TextoDe texto) {
    return detalhe::DeTexto(Tipo::NSemModalidade, nome, primeira, ultima, texto, nullptr);
}
constexpr Campo A(std::string_view nome, int primeira, int ultima, TextoDe texto, LerCampo ler = nullptr) {
    return detalhe::DeTexto(Tipo::A, nome, primeira, ultima, texto, ler);
}
constexpr Campo A0(std::string_view nome, int primeira, int ultima, TextoDe texto) {
    return detalhe::DeTexto(Tipo::A0, nome, primeira, ultima, texto, nullptr);
}
constexpr Campo AR(std::string_view nome, int primeira, int ultima, TextoDe texto) {
    return detalhe::DeTexto(Tipo::AR, nome, primeira, ultima, texto, nullptr);
}
constexpr Campo Codigo(std::string_view nome, int primeira, int ultima, TextoDe texto,
                       LerCampo ler = nullptr) {
    return detalhe::DeTexto(Tipo::Codigo, nome, primeira, ultima, texto, ler);
}
constexpr Campo Contagem(std::string_view nome, int primeira, int ultima, ContagemDe contagem,
                         LerCampo ler = nullptr) {
    Campo campo = detalhe::Linha(nome, primeira, ultima, Tipo::Contagem);
    campo.contagem = contagem;
    campo.ler = ler;
    return campo;
}
constexpr Campo Brancos(int primeira, int ultima) {
    return detalhe::Linha("brancos", primeira, ultima, Tipo::Brancos);
}
constexpr Campo Zeros(int primeira, int ultima) {
    return detalhe::Linha("zeros", primeira, ultima, Tipo::Zeros);
}
// A literal the reader looks at by name (a record type, a bank code) or takes as a value.
constexpr Campo Literal(std::string_view nome, int primeira, int ultima, std::string_view texto,
                        LerCampo ler = nullptr) {
    Campo campo = detalhe::Linha(nome, primeira, ultima, Tipo::Literal);
    campo.literal = texto;
    campo.ler = ler;
    return campo;
}
constexpr Campo Literal(int primeira, int ultima, std::string_view texto) {
    return Literal(texto, primeira, ultima, texto);
}
constexpr Campo Dinheiro(std::string_view nome, int primeira, int ultima, DinheiroDe valor) {
    Campo campo = detalhe::Linha(nome, primeira, ultima, Tipo::Dinheiro);
    campo.dinheiro = valor;
    return campo;
}
constexpr Campo Data6(std::string_view nome, int primeira, int ultima, DataDe data, LerCampo ler = nullptr) {
    return detalhe::DeData(Tipo::Data6, nome, primeira, ultima, data, ler);
}
constexpr Campo Data8(std::string_view nome, int primeira, int ultima, DataDe data, LerCampo ler = nullptr) {
    return detalhe::DeData(Tipo::Data8, nome, primeira, ultima, data, ler);
}
constexpr Campo Data6OuZeros(std::string_view nome, int primeira, int ultima, DataDe data) {
    return detalhe::DeData(Tipo::Data6OuZeros, nome, primeira, ultima, data, nullptr);
}
constexpr Campo Data8OuZeros(std::string_view nome, int primeira, int ultima, DataDe data) {
    return detalhe::DeData(Tipo::Data8OuZeros, nome, primeira, ultima, data, nullptr);
}
constexpr Campo Hora6(std::string_view nome, int primeira, int ultima, DataDe data) {
    return detalhe::DeData(Tipo::Hora6, nome, primeira, ultima, data, nullptr);
}

// Rows of a record that is only read.
constexpr Campo Lido(std::string_view nome, int primeira, int ultima, LerCampo ler) {
    Campo campo = detalhe::Linha(nome, primeira, ultima, Tipo::Lido);
    campo.ler = ler;
    return campo;
}
constexpr Campo Livre(int primeira, int ultima) {
    return detalhe::Linha("livre", primeira, ultima, Tipo::Livre);
}

// True when the rows run from position 1 to `tamanho` one after the other and each is complete.
template <std::size_t Linhas>
consteval bool CobreRegistro(const Campo (&campos)[Linhas], int tamanho) {
    int proxima = 1;
    for (const Campo& campo : campos) {
        if (campo.primeira != proxima || !campo.Coerente()) return false;
        proxima = campo.ultima + 1;
    }
    return proxima == tamanho + 1;
}

// The row of the given name; a name the table lacks does not compile.
template <std::size_t Linhas>
consteval Campo CampoDe(const Campo (&campos)[Linhas], std::string_view nome) {
    for (const Campo& campo : campos) {
        if (campo.nome == nome) return campo;
    }
    throw "the table has no field of this name";
}

}  // namespace revivavi::cnab
