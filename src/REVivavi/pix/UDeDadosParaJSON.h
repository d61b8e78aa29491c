#pragma once
// The vocabulary between the columns of the application's bank-slip dataset and the JSON fields of
// the PlugBoleto slip-registration service: which column feeds which field, and as what kind of JSON
// value.
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace revivavi::pix {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
  public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon)
        : nomeColunaDataSet_(ANomeColunaDataSet), nomeColunaAPI_(ANomeColunaAPI), tipo_(ATipoDoCampoJSon) {}

    const QString& NomeColunaDataSet() const { return nomeColunaDataSet_; }
    const QString& NomeColunaAPI() const { return nomeColunaAPI_; }
    TJSONTipoCampo TipoDoCampoJSON() const { return tipo_; }
    void SetNomeColunaDataSet(const QString& value) { nomeColunaDataSet_ = value; }
    void SetNomeColunaAPI(const QString& value) { nomeColunaAPI_ = value; }
    void SetTipoDoCampoJSON(TJSONTipoCampo value) { tipo_ = value; }

  private:
    QString nomeColunaDataSet_;
    QString nomeColunaAPI_;
    TJSONTipoCampo tipo_;
};

// An unsorted list of keyed entries that owns them; keys may repeat.
class TListaDeDadosParaJSON {
  public:
    void Add(const QString& chave, std::unique_ptr<TDeDadosParaJSON> entrada);
    int Count() const { return int(itens_.size()); }
    const QString& Chave(int i) const { return itens_.at(size_t(i)).first; }
    TDeDadosParaJSON* Item(int i) const { return itens_.at(size_t(i)).second.get(); }
    // Index of the first item with that key (exact case), or -1.
    int IndexOf(const QString& chave) const;
    // The entry of the first item with that key, or nullptr.
    TDeDadosParaJSON* Buscar(const QString& chave) const;

  private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> itens_;
};

// Each list is built on its first use and freed when the library unloads; read-only in between.
// Built on demand rather than by a static initialiser, which the linker may drop from the library.
const TListaDeDadosParaJSON& ListaTitulo();
const TListaDeDadosParaJSON& ListaTipoImpressao();
const TListaDeDadosParaJSON& ListaCedente();
const TListaDeDadosParaJSON& ListaConta();
const TListaDeDadosParaJSON& ListaConvenio();

}  // namespace revivavi::pix
