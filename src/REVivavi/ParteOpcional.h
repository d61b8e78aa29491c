#pragma once
// A part of an object that most objects never fill (a title's guarantor and PIX data, a person's
// address and account): it is created the first time it is written, and until then reading it sees a
// part of default values. A return of many thousand titles then holds only what its records carry.
#include <memory>

namespace revivavi {

template <class T>
class ParteOpcional {
  public:
    T& Escrever() {
        if (!parte_) parte_ = std::make_unique<T>();
        return *parte_;
    }
    const T& Ler() const { return parte_ ? *parte_ : Padrao(); }

    // Makes this part equal to the other through `copiar` (the part's own Assign). A part that exists
    // is kept and overwritten, never replaced, so a reference a caller holds to it stays valid.
    template <class Copiar>
    void CopiarDe(const ParteOpcional& outra, Copiar copiar) {
        if (outra.parte_) {
            copiar(Escrever(), *outra.parte_);
        } else if (parte_) {
            copiar(*parte_, Padrao());
        }
    }

    bool operator==(const ParteOpcional& outra) const { return Ler() == outra.Ler(); }

  private:
    static const T& Padrao() {
        static const T padrao;
        return padrao;
    }

    std::unique_ptr<T> parte_;
};

}  // namespace revivavi
