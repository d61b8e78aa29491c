/*
 * Keeps titles in a vector of owning pointers, so a title stays at its address while entries
 * around it are inserted or removed. Add stores a copy, whereas Insert and SetItem take over the
 * caller's object after checking the pointer and the position. Lookups go by address, not by
 * content.
 */
#include "REVivavi/BolArquivo.h"

#include <algorithm>

#include "REVivavi/BolErros.h"

namespace revivavi {

TBolTituloList::TBolTituloList() = default;
TBolTituloList::~TBolTituloList() = default;

// The limit is exclusive: access passes Count(), insertion Count() + 1.
void TBolTituloList::checkIndex(int index, int limit) const {
    if (index < 0 || index >= limit) throw EListError::IndexOutOfBounds(index);
}

int TBolTituloList::Add(const TBolTitulo& ATitulo) {
    auto copy = std::make_unique<TBolTitulo>();
    copy->Assign(ATitulo);
    items_.push_back(std::move(copy));
    return Count() - 1;
}

void TBolTituloList::checkTitle(const TBolTitulo* titulo) {
    if (titulo == nullptr) throw Exception(QStringLiteral("Nenhum título foi informado para a lista"));
}

void TBolTituloList::Insert(int Index, std::unique_ptr<TBolTitulo> ATitulo) {
    checkTitle(ATitulo.get());
    // One more than Count() lets a title go in at the end: with 3 titles, positions 0 to 3 are
    // accepted.
    checkIndex(Index, Count() + 1);
    items_.insert(items_.begin() + Index, std::move(ATitulo));
}

int TBolTituloList::Remove(const TBolTitulo* ATitulo) {
    const int index = IndexOf(ATitulo);
    if (index >= 0) items_.erase(items_.begin() + index);
    return index;
}

int TBolTituloList::IndexOf(const TBolTitulo* ATitulo) const {
    // Compares addresses, so the title a caller passed to Add is not found; only the list's own
    // copy is.
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [ATitulo](const auto& item) { return item.get() == ATitulo; });
    return it == items_.end() ? -1 : int(it - items_.begin());
}

void TBolTituloList::Clear() { items_.clear(); }

TBolTitulo& TBolTituloList::GetItem(int Index) {
    checkIndex(Index, Count());
    return *items_[size_t(Index)];
}

const TBolTitulo& TBolTituloList::GetItem(int Index) const {
    checkIndex(Index, Count());
    return *items_[size_t(Index)];
}

void TBolTituloList::SetItem(int Index, std::unique_ptr<TBolTitulo> ATitulo) {
    checkTitle(ATitulo.get());
    checkIndex(Index, Count());
    items_[size_t(Index)] = std::move(ATitulo);
}

TBolCobranca::TBolCobranca() : titulos_(std::make_unique<TBolTituloList>()) {}
TBolCobranca::~TBolCobranca() = default;

}  // namespace revivavi
