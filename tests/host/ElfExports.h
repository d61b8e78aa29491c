/*
 * Lists symbol names by reading a 64-bit ELF file directly, without loading it. The file is read
 * whole, its section headers are walked, and each symbol table of the requested type contributes
 * its defined names to a set, so repeated names count once. An unreadable, truncated or non-ELF
 * file raises std::runtime_error.
 */
#pragma once
// The names a shared object exports: defined, non-local symbols of its dynamic symbol table.
#include <elf.h>

#include <QFile>
#include <QString>
#include <cstring>
#include <set>
#include <stdexcept>

namespace zeldu::host::testing {

// The defined symbols of one symbol table: the dynamic one (what the object exports) or the full
// one (everything linked in, local or not).
inline std::set<QString> symbolsOf(const QString& path, unsigned tableType, bool withLocals) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray image = file.readAll();
    const auto at = [&](std::size_t offset, std::size_t size) {
        if (offset + size > std::size_t(image.size())) throw std::runtime_error("truncated ELF file");
        return image.constData() + offset;
    };
    Elf64_Ehdr header;
    // Copied out rather than cast, because file offsets need not suit the structure's alignment.
    std::memcpy(&header, at(0, sizeof header), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
        throw std::runtime_error("not a 64-bit ELF file");
    }
    const auto section = [&](std::size_t index) {
        Elf64_Shdr s;
        // Steps by the entry size the file declares, not by the size of the structure.
        std::memcpy(&s, at(header.e_shoff + index * header.e_shentsize, sizeof s), sizeof s);
        return s;
    };
    std::set<QString> names;
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        if (symbols.sh_type != tableType) continue;
        // In a symbol table, sh_link is the index of the section that holds its names.
        const Elf64_Shdr strings = section(symbols.sh_link);
        // Stops before a partial entry: with 24-byte symbols, a 60-byte table yields offsets 0 and
        // 24.
        for (std::size_t offset = 0; offset + sizeof(Elf64_Sym) <= symbols.sh_size;
             offset += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, at(symbols.sh_offset + offset, sizeof symbol), sizeof symbol);
            // An undefined symbol is one the object imports.
            if (symbol.st_shndx == SHN_UNDEF) continue;
            // Weak symbols stay in, as only local binding is dropped.
            if (!withLocals && ELF64_ST_BIND(symbol.st_info) == STB_LOCAL) continue;
            names.insert(QString::fromUtf8(at(strings.sh_offset + symbol.st_name, 1)));
        }
    }
    return names;
}

inline std::set<QString> exportedSymbols(const QString& path) { return symbolsOf(path, SHT_DYNSYM, false); }
// A stripped object has no SHT_SYMTAB section, so the result is then an empty set, not an error.
inline std::set<QString> linkedSymbols(const QString& path) { return symbolsOf(path, SHT_SYMTAB, true); }

}  // namespace zeldu::host::testing
