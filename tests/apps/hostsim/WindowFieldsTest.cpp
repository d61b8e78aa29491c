// What the stand-in host types into its certificate windows from a fields file (print --fields).
#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include "ExtensionLibrary.h"
#include "WindowFields.h"
#include "platform/core/DateSerial.h"
#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"
#include "support/Files.h"

namespace zeldu::hostsim {
namespace {

class WindowFields : public ::testing::Test {
  protected:
    QString arquivo(const QByteArray& conteudo) {
        const QString path = folder.filePath(QStringLiteral("campos.txt"));
        EXPECT_TRUE(writeFile(path, conteudo));
        return path;
    }
    // The message of the HostError that typing the file raises; empty when it raised none.
    template <class Window>
    QString erro(const QByteArray& conteudo, Window& janela) {
        try {
            typeWindowFields(arquivo(conteudo), janela);
        } catch (const HostError& error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }
    QTemporaryDir folder;
};

// A file saved on any system types the same fields: lines may end in LF, CR LF or CR alone.
TEST_F(WindowFields, AnyLineEndingTypesTheSameFields) {
    const QByteArray linhas[] = {"# campos", "Edit2=CLIENTE LTDA", "Edit7= 02 ", "Memo1=PRIMEIRA",
                                 "",         "Memo1=SEGUNDA"};
    for (const QByteArray quebra : {"\n", "\r\n", "\r"}) {
        QByteArray conteudo;
        for (const QByteArray& linha : linhas) conteudo += linha + quebra;
        hostwin::TF_CertificadoInspecaoAvulsa janela;
        typeWindowFields(arquivo(conteudo), janela);
        EXPECT_EQ(janela.Edit2.text(), "CLIENTE LTDA") << quebra.toHex().toStdString();
        EXPECT_EQ(janela.Edit7.text(), " 02 ");
        EXPECT_EQ(janela.Memo1.Lines(), QStringList({"PRIMEIRA", "SEGUNDA"}));
    }
}

// The certificate window takes its edits by name, its issue date and its seal time.
TEST_F(WindowFields, TheCertificateWindowTakesEditsDateAndSealTime) {
    hostwin::TF_CertificadoInspecao janela;
    typeWindowFields(arquivo("edVias=2\nedit_consignatario=  CLIENTE \nedit_data_emissao=05/03/2025\n"
                             "AdrockDateTimeEdit3=06:30\nMemo1=MANTER CONGELADO\n"),
                     janela);
    EXPECT_EQ(janela.edVias.text(), "2");
    EXPECT_EQ(janela.edit_consignatario.text(), "  CLIENTE ");
    EXPECT_EQ(janela.edit_data_emissao.Date, toDateSerial(QDate(2025, 3, 5)));
    EXPECT_DOUBLE_EQ(janela.AdrockDateTimeEdit3.Time, 6.5 / 24);
    EXPECT_EQ(janela.Memo1.Text(), "MANTER CONGELADO");

    typeWindowFields(arquivo("edit_data_emissao=\nAdrockDateTimeEdit3=  \n"), janela);
    EXPECT_EQ(janela.edit_data_emissao.Date, 0.0);
    EXPECT_EQ(janela.AdrockDateTimeEdit3.Time, 0.0);
}

// A UTF-8 file types its accented letters as written; the byte-order mark some editors put first is no
// part of the first name.
TEST_F(WindowFields, AUtf8FileTypesItsLettersAsWritten) {
    hostwin::TF_CertificadoInspecao janela;
    typeWindowFields(arquivo("\xef\xbb\xbf"
                             "edit_destino=MERCADO S\xc3\x83O JO\xc3\x83O\nMemo1=A\xc3\xa7\xc3\xa3o\n"),
                     janela);
    EXPECT_EQ(janela.edit_destino.text(), QStringLiteral("MERCADO SÃO JOÃO"));
    EXPECT_EQ(janela.Memo1.Text(), QStringLiteral("Ação"));
}

// A file the window cannot take is refused whole, naming what is wrong and where, and nothing of it
// is typed; what it echoes is cut short and shows no control character.
TEST_F(WindowFields, ABadFileIsRefusedAndNothingIsTyped) {
    const QByteArray binario = QByteArray(1000, '\x1b') + QByteArray(600000, 'A');
    const struct {
        const char* nome;
        QByteArray conteudo;
        const char* mensagem;
    } casos[] = {
        {"a field given twice", "edSerie=1\nedVias=2\nedSerie=3\n",
         "O campo edSerie aparece duas vezes em %1 (linhas 1 e 3)"},
        {"a line without =", "edSerie=1\nedVias 2\n", "Falta \"=\" na linha 2 de %1: edVias 2"},
        {"a field the window lacks", "edSerie=1\nEdit8=55101\n",
         "A janela de certificado não tem o campo Edit8"},
        {"a date that is not one", "edSerie=1\nedit_data_emissao=31/02/2025\n",
         "31/02/2025 não é uma data DD/MM/AAAA (linha 2 de %1)"},
        {"a time that is not one", "edSerie=1\nAdrockDateTimeEdit3=25:00\n",
         "25:00 não é uma hora HH:MM (linha 2"},
        {"a binary line", "edSerie=1\n" + binario, "Falta \"=\" na linha 2 de %1: \\x1b\\x1b"},
        {"a line in Latin-1", "edSerie=1\n# destino\nedit_destino=MERCADO S\xc3O JO\xc3O\n",
         "A linha 3 de %1 não é texto UTF-8: edit_destino=MERCADO S\xef\xbf\xbdO JO\xef\xbf\xbdO. Grave o "
         "arquivo de campos em UTF-8."},
        {"a comment in Windows-1252", "# endere\xe7o\nedSerie=1\n", "A linha 1 de %1 não é texto UTF-8"},
        {"an overlong slash", "edSerie=1\r\nedit_destino=A\xc0\xaf" "B\r\n",
         "A linha 2 de %1 não é texto UTF-8"},
        {"a lone surrogate", "edSerie=1\redit_destino=\xed\xa0\x80\r", "A linha 2 de %1 não é texto UTF-8"},
        {"a file larger than a window's fields", "edSerie=1\n" + QByteArray(1100 * 1024, '#'),
         "passa de 1 MB"},
    };
    for (const auto& caso : casos) {
        hostwin::TF_CertificadoInspecao janela;
        const QString mensagem = erro(caso.conteudo, janela);
        const QString esperado =
            QString::fromUtf8(caso.mensagem)
                .replace(QStringLiteral("%1"), folder.filePath(QStringLiteral("campos.txt")));
        EXPECT_TRUE(mensagem.contains(esperado)) << caso.nome << ": " << mensagem.toStdString();
        EXPECT_LT(mensagem.size(), 300) << caso.nome;
        for (const QChar ch : mensagem) EXPECT_GE(ch.unicode(), 0x20) << caso.nome;
        EXPECT_EQ(janela.edSerie.text(), "0") << caso.nome << ": typed before the file was refused";
    }
    hostwin::TF_CertificadoInspecao janela;
    EXPECT_TRUE(erro("Memo1=uma\nMemo1=outra\n", janela).isEmpty()) << "memo lines are meant to repeat";
    hostwin::TF_CertificadoInspecaoAvulsa avulsa;
    EXPECT_TRUE(erro("Edit2=A\nEdit99=?\n", avulsa)
                    .contains("A janela do certificado avulso não tem o campo Edit99"));
    EXPECT_TRUE(avulsa.Edit2.text().isEmpty());
}

}  // namespace
}  // namespace zeldu::hostsim
