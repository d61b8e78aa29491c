#pragma once
// The romaneio's commitment-term file: any file, kept in the romaneio row as a blob with its bare
// name. Opening it writes it under its base name into a temporary folder of the window's own (removed
// when the window closes) and hands it to the desktop's default program.
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/Variant.h"

class QTemporaryDir;

namespace zeldu {
class TQuery;
}
namespace zeldu::forms {
class RecordEditorLogic;
}

namespace zeldu::freight {

inline constexpr auto kSemArquivo = QLatin1StringView("Nenhum");

// The name a stored file is written under: its last path part, without ".." or separators of any
// system; "termo" when nothing is left.
QString NomeSeguroArquivo(const QString& nome);

class TermoCompromissoLogic {
  public:
    // The romaneio row is the editor's main table; each change of the row is saved through it.
    explicit TermoCompromissoLogic(forms::RecordEditorLogic& editor);
    ~TermoCompromissoLogic();

    // What the file label shows: the stored name, or "Nenhum".
    QString Rotulo() const;
    // Stores the chosen file (its name in the row, its bytes as the blob). A file that does not exist
    // is refused with "O arquivo não foi encontrado!" and nothing is stored.
    void Anexa(const QString& caminho);
    // Clears the name and the blob; only while the row is being edited and a file is there.
    void Remove();
    // Writes the stored file into the window's temporary folder and opens it; returns the path
    // written (empty when the romaneio has no file stored).
    QString Abre();
    // Removes the temporary folder and what was written into it.
    void Limpa();

  private:
    TQuery& romaneio() const;
    void grava();
    void executa(const QString& sql, const Variant& blob);
    forms::RecordEditorLogic& editor_;
    std::unique_ptr<QTemporaryDir> pasta_;
};

}  // namespace zeldu::freight
