// The commitment-term file: attached from any folder under its bare name, removed, and opened from
// a temporary folder of the window's own under a name that cannot leave that folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "RomaneioFixture.h"
#include "common/forms/RecordEditorLogic.h"
#include "freight/FechamentoFreteVendasLogic.h"
#include "freight/TermoCompromisso.h"
#include "platform/core/EAbort.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;

// Runs the commitment-term logic on romaneio 1001, held in edit state by a real list query, and
// compares three views of it: the label, the stored columns and the file written on opening. The
// list's dataset feeds the editor, and the term logic works through that editor, so each test
// starts with a current record. Stored values are read back by a separate query, so they show what
// reached the database and not what the dataset holds in memory.
class TermoCompromissoTest : public RomaneioTest {
  protected:
    TermoCompromissoTest() {
        lista.AbreEmpresas(Variant(1));
        lista.Localiza({QDate(2025, 3, 2), QDate(2025, 3, 8), u"0"_s, true, true});
        lista.UsaAtualizacaoRomaneio();
        editor.MainTable = &lista.Q_Romaneio;
        lista.Q_Romaneio.Locate(u"SEQUENCIAL_ROMANEIO"_s, Variant(1001));
        lista.Q_Romaneio.Edit();
    }
    // The file closes when this returns, so its bytes are on disk before the caller passes the
    // path on.
    QString escreve(const QString& nome, const QByteArray& bytes) {
        const QString caminho = origem.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }
    // One row, its columns joined by a tab and a null shown as "-": 14 bytes under termo.pdf read
    // "termo.pdf\t14", an empty term "-\t-".
    QStringList guardado() {
        return consulta(u"SELECT NOME_ARQUIVO_TERMO_COMPROMISSO, LENGTH(ARQUIVO_TERMO_COMPROMISSO) FROM "
                        u"ZELDU_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001"_s);
    }
    // Declared before the editor, which keeps a pointer to its dataset, and so destroyed after it.
    FechamentoFreteVendasLogic lista;
    forms::RecordEditorLogic editor;
    TermoCompromissoLogic termo{editor};
    QTemporaryDir origem;
};

TEST_F(TermoCompromissoTest, AttachOpenAndRemove) {
    EXPECT_EQ(termo.Rotulo(), u"Nenhum"_s);
    termo.Anexa(escreve(u"termo.pdf"_s, "%PDF-1.4 termo"));
    EXPECT_EQ(guardado(), QStringList{u"termo.pdf\t14"_s});
    EXPECT_EQ(termo.Rotulo(), u"termo.pdf"_s);
    // Attaching has already written the row, yet the user's edit of the record stays open.
    EXPECT_EQ(lista.Q_Romaneio.State(), TDataSetState::dsEdit);

    const QString aberto = termo.Abre();
    EXPECT_EQ(QFileInfo(aberto).fileName(), u"termo.pdf"_s);
    QFile f(aberto);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 termo"));
    EXPECT_EQ(dialogs->shown().back().kind, ui::ScriptedDialogs::Kind::ShellOpen);
    EXPECT_EQ(dialogs->shown().back().text, aberto);
    termo.Limpa();
    EXPECT_FALSE(QFileInfo::exists(aberto)) << "the window's temporary folder goes when it closes";

    termo.Remove();
    EXPECT_EQ(guardado(), QStringList{u"-\t-"_s});
    EXPECT_EQ(termo.Rotulo(), u"Nenhum"_s);
}

TEST_F(TermoCompromissoTest, MissingFileStoresNothing) {
    EXPECT_THROW(termo.Anexa(origem.filePath(u"nao-existe.pdf"_s)), EAbort);
    EXPECT_EQ(dialogs->messages().back().text, u"O arquivo não foi encontrado!"_s);
    EXPECT_EQ(guardado(), QStringList{u"-\t-"_s});
}

TEST_F(TermoCompromissoTest, StoredNameCannotLeaveTheTemporaryFolder) {
    // Both slash and backslash end a folder part, and only the last part counts. If that is blank
    // or "..", the fixed name "termo" replaces it: "a/.." leaves "..", hence "termo".
    const struct {
        const char* guardado;
        const char* escrito;
    } casos[] = {
        {"termo.pdf", "termo.pdf"},          {"../../etc/passwd", "passwd"}, {"C:\\Temp\\..\\termo.doc", "termo.doc"},
        {"..", "termo"},                     {"a/..", "termo"},             {"  ", "termo"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NomeSeguroArquivo(QString::fromLatin1(c.guardado)), QString::fromLatin1(c.escrito)) << c.guardado;

    // Written by SQL, not through Anexa, so the row surely holds a name with folders in it.
    auto grava = connection->prepare(
        u"UPDATE ZELDU_VEN.ROMANEIO SET NOME_ARQUIVO_TERMO_COMPROMISSO = "
        u"'../../fora.txt', ARQUIVO_TERMO_COMPROMISSO = :A WHERE SEQUENCIAL_ROMANEIO = 1001"_s);
    grava->bind(u"A"_s, Variant::fromBytes("ola"));
    grava->execute();
    // The dataset still holds the row as read before the update: the edit is dropped, the query
    // reopened and 1001 found again, so that Abre sees the new name and bytes.
    lista.Q_Romaneio.Cancel();
    lista.Q_Romaneio.Close();
    lista.Q_Romaneio.Open();
    lista.Q_Romaneio.Locate(u"SEQUENCIAL_ROMANEIO"_s, Variant(1001));
    const QString aberto = termo.Abre();
    EXPECT_EQ(QFileInfo(aberto).fileName(), u"fora.txt"_s);
    EXPECT_FALSE(QFileInfo(aberto).absolutePath().isEmpty());
}

}  // namespace
}  // namespace zeldu::freight::testing
