#pragma once
// A list of titles and the remittance or return file set that holds one.
#include <QString>
#include <QStringList>
#include <memory>
#include <typeinfo>
#include <vector>

#include "REVivavi/BolTipos.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi {

// Owns its titles. Add stores a copy, so the caller's title and the list's entry never share state.
class TBolTituloList {
  public:
    TBolTituloList();
    ~TBolTituloList();
    TBolTituloList(const TBolTituloList&) = delete;
    TBolTituloList& operator=(const TBolTituloList&) = delete;

    int Count() const { return int(items_.size()); }
    // Appends a copy of the title and returns its position.
    int Add(const TBolTitulo& ATitulo);
    // Takes the title over at the position (0 to Count).
    void Insert(int Index, std::unique_ptr<TBolTitulo> ATitulo);
    // Frees the title and returns its former position, or -1 when the list does not hold it.
    int Remove(const TBolTitulo* ATitulo);
    int IndexOf(const TBolTitulo* ATitulo) const;
    void Clear();

    TBolTitulo& GetItem(int Index);
    const TBolTitulo& GetItem(int Index) const;
    // Puts the title at the position and frees the one that was there.
    void SetItem(int Index, std::unique_ptr<TBolTitulo> ATitulo);

    // First position at or after AStartAt holding a T (exactly, or T or a class derived from it).
    template <class T>
    int FindInstanceOf(bool AExact, int AStartAt = 0) const {
        for (int i = qMax(AStartAt, 0); i < Count(); ++i) {
            const TBolTitulo& item = *items_[size_t(i)];
            if (AExact ? typeid(item) == typeid(T) : dynamic_cast<const T*>(&item) != nullptr) return i;
        }
        return -1;
    }

  private:
    void checkIndex(int index, int limit) const;
    static void checkTitle(const TBolTitulo* titulo);
    std::vector<std::unique_ptr<TBolTitulo>> items_;
};

class TBolCobranca {
  public:
    TBolCobranca();
    ~TBolCobranca();
    TBolCobranca(const TBolCobranca&) = delete;
    TBolCobranca& operator=(const TBolCobranca&) = delete;

    QString NomeArquivo;
    int NumeroArquivo = 0;
    TDateTime DataArquivo = 0;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;

    TBolTituloList& Titulos() { return *titulos_; }
    const TBolTituloList& Titulos() const { return *titulos_; }

    // Writes the remittance file NomeArquivo for Titulos through the bank of the first title; False,
    // and no file written, when that bank declines.
    bool GerarRemessa();
    // Reads the return file NomeArquivo into Titulos through the bank the file names; False when the
    // file has fewer than three lines or the bank declines it. A read that stops on a record leaves in
    // Titulos the titles of the records before it.
    bool LerRetorno();
    // The file set and its titles as plain text lines; a new list on each call.
    QStringList GerarRelatorio() const;
    QStringList Relatorio() const { return GerarRelatorio(); }

  private:
    std::unique_ptr<TBolTituloList> titulos_;
};

}  // namespace revivavi
