#pragma once
// JSON text written a member at a time straight into a string, laid out as nlohmann's dump(2) lays it
// out (two blanks a level, "key": value, non-ASCII kept as UTF-8). Printing a return of many thousand
// titles builds no document: each title's members go out as they are looked at. A nested object's
// key and brace wait for its first member, so an object with nothing to say leaves nothing.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <string>
#include <string_view>
#include <vector>

namespace zeldu::titulosjson {

class TextoJson {
  public:
    // Members of the object about to be opened go `nivel` levels in.
    TextoJson(std::string& saida, int nivel);

    // An object written at once ("{}" when it gets no member): a title in the list.
    void AbrirObjeto();
    // An object that is the value of the key `chave`, written only when it gets a member.
    void AbrirObjeto(std::string_view chave);
    void FecharObjeto();

    // The key of the next member; its value follows through one of the calls below.
    void Chave(std::string_view chave);
    void Texto(QStringView valor);
    void Ascii(std::string_view valor);  // a text already plain ASCII without quotes or controls
    void Inteiro(long long valor);
    void Logico(bool valor);
    void ListaDeTextos(const QStringList& valores);

  private:
    struct Nivel {
        std::string_view chave;
        bool aberto;
        int membros;
    };

    void abrirPendentes();
    void novaLinha(std::size_t nivel);
    void escapar(char c);

    std::string& saida_;
    int base_;
    std::vector<Nivel> niveis_;
};

}  // namespace zeldu::titulosjson
