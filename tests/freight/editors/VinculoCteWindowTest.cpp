// The manual CT-e link window driven through its grid and buttons: the candidates it offers, the
// marks, linking the marked documents and what reaches the database.
#include <QLayout>
#include <QTest>

#include "freight/U_FechamentoFreteVendasDetalheItemCTE.h"
#include "freight/romaneio/RomaneioFixture.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;
using ui::mrNo;
using ui::mrYes;

// Romaneio 1001 (carrier 101, freight category 40) left with its first invoices on 03/03/2025 at 07:30.
constexpr double kPrimeiraNota1001 = 45719.3125;

// Opens the link window on a romaneio and checks the documents offered, the marks and the links
// written. The abre method loads the candidates without showing the window, so lists and marks can
// be tested directly. The linking tests then queue a lambda and call ShowModal, because only a
// shown window can be seen to close or stay open. Documents and marks are read from the grid's
// model, and links are read back from the database, where their order is the order of writing.
class VinculoCteWindowTest : public RomaneioTest {
  protected:
    // Carrier 101 and category 40 are the same for each romaneio opened here; only the romaneio
    // and the date of its first invoice vary.
    void abre(int romaneio = 1001, double primeiraNota = kPrimeiraNota1001) {
        janela.Abre(Variant(romaneio), Variant(101), Variant(40), Variant::fromDate(primeiraNota));
    }
    // Two more candidates of 1001, so that the list holds five.
    void maisDoisCandidatos() {
        // Gives documents 77011 and 77012. They share the carrier and the category of 1001 and are
        // dated 05/03/2025, after its first invoice, which is why they are offered.
        for (int documento : {5011, 5012})
            sql(u"INSERT INTO ZELDU_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, NOTA_ENTRADA, ESPECIE, "
                u"SERIE, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (%1, 101, "
                u"%2, 'CTE', '1', 45721, 45721, 10, 'F', 40)"_s.arg(documento).arg(documento + 72000));
    }
    // The model behind the view, so that the tests read rows in the order the person sees.
    QAbstractItemModel& grade() { return *janela.Grd_VinculoManualCte->view()->model(); }
    int coluna(const QString& titulo) {
        for (int c = 0; c < grade().columnCount(); ++c)
            if (grade().headerData(c, Qt::Horizontal).toString() == titulo) return c;
        // With -1 the model gives an invalid index, whose data reads as empty text, so a renamed
        // heading shows up as empty documents.
        return -1;
    }
    // The documents as the grid shows them, in its order.
    QStringList documentos() {
        QStringList out;
        const int c = coluna(u"Documento"_s);
        for (int r = 0; r < grade().rowCount(); ++r) out << grade().index(r, c).data().toString();
        return out;
    }
    // The check state is kept in column 0, while the text returned comes from the document column
    // of the same row.
    QStringList marcados() {
        QStringList out;
        const int c = coluna(u"Documento"_s);
        for (int r = 0; r < grade().rowCount(); ++r)
            if (grade().index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                out << grade().index(r, c).data().toString();
        return out;
    }
    // Clicks the check box of a row, as the person does.
    void marca(int linha) {
        const QModelIndex celula = grade().index(linha, 0);
        // The state is read first and then reversed, so a second call on the same row clears the
        // mark.
        const bool marcado = celula.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        grade().setData(celula, marcado ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    // Keys up to 4 are links that stood before the test and are left out. Nulls come back as "-",
    // so that a missing value can be told from an empty column.
    QStringList vinculosManuais() {
        return consulta(u"SELECT SEQUENCIAL_NOTA_ENTRADA, NVL(TO_CHAR(NOTA_SAIDA_RELACIONADA), '-'), TIPO, "
                        u"NVL(TO_CHAR(NP_MODELO_DOCUMENTO_FISCAL), '-'), ORIGEM FROM ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS "
                        u"WHERE SEQUENCIAL_ROMANEIO = 1001 AND ID_NOTA_ENTRADA_DOCUMENTOS > 4 ORDER BY "
                        u"ID_NOTA_ENTRADA_DOCUMENTOS"_s);
    }
    // Every document number here is its key plus 72000.
    static int chave(const QString& documento) { return documento.toInt() - 72000; }
    // Finds a button by type and object name; the failure text gives the name that was not found.
    template <typename T>
    T* botao(const char* nome) {
        T* b = janela.findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(b, nullptr) << nome;
        return b;
    }

    TF_FechamentoFreteVendasDetalheItemCTE janela;
};

TEST_F(VinculoCteWindowTest, TheWindowAsDesigned) {
    EXPECT_EQ(janela.objectName(), u"F_FechamentoFreteVendasDetalheItemCTE"_s);
    EXPECT_EQ(janela.windowTitle(), u"Vínculo Manual de CT-e ao Romaneio"_s);
    EXPECT_EQ(janela.B_Sair->text(), u"&Cancelar"_s);
    EXPECT_EQ(janela.SpB_Vincular->text(), u"&Vincular"_s);
    const std::pair<const char*, const char*> dicas[] = {
        {"Spb_SelecionarTodos", "Marcar todas"}, {"Spb_DesmarcarTodos", "Desmarcar todas"}, {"Spb_InverterSelecao", "Inverter"}};
    for (const auto& dica : dicas) EXPECT_EQ(botao<QToolButton>(dica.first)->toolTip(), QString::fromLatin1(dica.second));
    abre();
    QStringList titulos;
    // Headings are trimmed here, so blanks around them do not matter. The first one is empty
    // because it heads the check boxes.
    for (int c = 0; c < grade().columnCount(); ++c) titulos << grade().headerData(c, Qt::Horizontal).toString().trimmed();
    EXPECT_EQ(titulos, (QStringList{QString(), u"Espécie"_s, u"Série"_s, u"Documento"_s, u"Emissão"_s, u"Entrada"_s,
                                    u"Valor Total"_s}));
    // On show the link button stands where the cancel button stood, before it.
    QHBoxLayout* barra = janela.ToolBar.buttons;
    // Taken before the window is shown, because showing it moves the link button into this place
    // and pushes the cancel button one further.
    const int antes = barra->indexOf(janela.B_Sair);
    int vincular = -1, sair = -1;
    dialogs->answerModal([&](QDialog&) {
        vincular = barra->indexOf(janela.SpB_Vincular);
        sair = barra->indexOf(janela.B_Sair);
        janela.B_Sair->click();
    });
    janela.ShowModal();
    EXPECT_EQ(vincular, antes);
    EXPECT_EQ(sair, antes + 1);
    // 250,50 + 180,00 + 1.250,00
    EXPECT_EQ(janela.Grd_VinculoManualCte->footerText(coluna(u"Valor Total"_s)), u"1.680,50"_s);
}

TEST_F(VinculoCteWindowTest, CandidatesFollowTheFirstInvoiceDate) {
    abre();
    // 77004 was issued the day before the first invoice; 77003 on its very minute.
    EXPECT_EQ(documentos(), (QStringList{u"77003"_s, u"77005"_s, u"77010"_s}));
    // A day has 1440 minutes, so the first invoice is now at 07:31. Document 77003, issued at
    // 07:30, drops out, although it was offered when both times were equal: the limit itself is
    // included.
    abre(1001, kPrimeiraNota1001 + 1.0 / 1440);
    EXPECT_EQ(documentos(), (QStringList{u"77005"_s, u"77010"_s})) << "issued a minute before: not offered";
    abre(1003, 45720.5);
    EXPECT_TRUE(documentos().isEmpty()) << "a romaneio without invoices offers nothing";
}

TEST_F(VinculoCteWindowTest, MarkAllClearAndInvert) {
    maisDoisCandidatos();
    abre();
    // Must hold before going on, as the list is indexed up to 4 below.
    ASSERT_EQ(documentos().size(), 5);
    const QStringList todos = documentos();
    marca(1);
    marca(3);
    // Rows 1 and 3 are marked, so inverting leaves 0, 2 and 4.
    botao<QToolButton>("Spb_InverterSelecao")->click();
    EXPECT_EQ(marcados(), (QStringList{todos[0], todos[2], todos[4]}));
    botao<QToolButton>("Spb_DesmarcarTodos")->click();
    EXPECT_TRUE(marcados().isEmpty());
    botao<QToolButton>("Spb_SelecionarTodos")->click();
    EXPECT_EQ(marcados(), todos);
    EXPECT_EQ(janela.QuantidadeSelecionada(), 5);
}

TEST_F(VinculoCteWindowTest, LinkingTheMarkedDocumentsWritesManualLinksAndCloses) {
    maisDoisCandidatos();
    abre();
    bool aberta = true;
    dialogs->answerModal([&](QDialog& w) {
        // Unmarked rows lie between the marked ones, so linking a run of neighbouring rows would
        // not pass.
        for (int linha : {0, 2, 4}) marca(linha);
        dialogs->answerMessage(mrYes);
        janela.SpB_Vincular->click();
        aberta = w.isVisible();
    });
    // Read before ShowModal, while the list still holds all the candidates that the expected rows
    // are built from.
    const QStringList todos = documentos();
    janela.ShowModal();
    EXPECT_FALSE(aberta);
    EXPECT_EQ(dialogs->messages().back().text, u"Deseja Víncular o(s) CTe(s) selecionado(s).?"_s);
    const QStringList linhas = vinculosManuais();
    ASSERT_EQ(linhas.size(), 3);
    QStringList esperadas;
    // For document 77003 the row is key 5003, no related invoice, type S, no fiscal model, origin
    // M. The rows are expected in the grid's order, as the links are read in the order they were
    // written.
    for (int linha : {0, 2, 4}) esperadas << QString::number(chave(todos[linha])) + u"\t-\tS\t-\tM"_s;
    EXPECT_EQ(linhas, esperadas);
}

TEST_F(VinculoCteWindowTest, NothingMarkedWarnsAndNoKeepsTheWindowOpen) {
    abre();
    bool abertaSemMarca = false, abertaComNao = false;
    QString aviso;
    dialogs->answerModal([&](QDialog& w) {
        // No answer is queued for this click: with nothing marked there must be a warning and no
        // question.
        janela.SpB_Vincular->click();
        // Copied at once, because the question asked by the next click becomes the last message.
        aviso = dialogs->messages().back().text;
        abertaSemMarca = w.isVisible();
        marca(0);
        dialogs->answerMessage(mrNo);
        janela.SpB_Vincular->click();
        abertaComNao = w.isVisible();
        janela.B_Sair->click();
    });
    janela.ShowModal();
    EXPECT_EQ(aviso, u"Selecione CT-e para continuar."_s);
    // The warning came first, so it stands at the front of the messages, with the question behind
    // it.
    EXPECT_EQ(dialogs->messages().front().type, ui::MsgDlgType::Warning);
    EXPECT_TRUE(abertaSemMarca);
    EXPECT_TRUE(abertaComNao);
    EXPECT_TRUE(vinculosManuais().isEmpty());
}

TEST_F(VinculoCteWindowTest, AFailingLinkStopsAndKeepsTheEarlierOnes) {
    abre();
    const QStringList todos = documentos();
    // Three documents put the failing one in the middle, with one to be linked before it and one
    // that must not be reached.
    ASSERT_EQ(todos.size(), 3);
    // The second document in the grid's order cannot be linked.
    const int falha = chave(todos[1]);
    // An SQLite trigger. RAISE(ABORT) undoes the statement that fired it and leaves earlier work
    // in place, so the first link can survive.
    sql(u"CREATE TRIGGER ZELDU_MAT.TG_TESTE_RECUSA_VINCULO BEFORE INSERT ON ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS FOR EACH "
        u"ROW WHEN (NEW.SEQUENCIAL_NOTA_ENTRADA = %1) BEGIN SELECT RAISE(ABORT, 'Documento bloqueado'); END;"_s.arg(falha));
    bool aberta = false;
    dialogs->answerModal([&](QDialog& w) {
        botao<QToolButton>("Spb_SelecionarTodos")->click();
        dialogs->answerMessage(mrYes);
        // Queued after the Yes, because the error window comes up once the linking has begun.
        expectErrorWindow(nullptr);
        janela.SpB_Vincular->click();
        aberta = w.isVisible();
        janela.B_Sair->click();
    });
    janela.ShowModal();
    EXPECT_TRUE(aberta) << "the window stays open after the failure";
    EXPECT_TRUE(errorTexts().contains(u"F_Erro"_s));
    // The first link stays. The third is missing although nothing blocks it, which shows that
    // linking stops at the failure.
    EXPECT_EQ(vinculosManuais(), (QStringList{QString::number(chave(todos[0])) + u"\t-\tS\t-\tM"_s}));
}

}  // namespace
}  // namespace zeldu::freight::testing
