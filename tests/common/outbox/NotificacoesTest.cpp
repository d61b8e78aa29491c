// The message objects and the routines on tags, addresses and file sizes.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/outbox/Notificacoes.h"
#include "support/Files.h"

namespace zeldu::outbox {
namespace {

TEST(SubstituiVariavelMensagem, ReplacesEveryTagInAnyCaseInListOrder) {
    TEntidade entidade;
    entidade.adicionarTag(Variant("<NOME>"), Variant("Transportes Alfa"));
    entidade.adicionarTag(Variant("<LISTA_ANEXO>"), Variant("a.pdf; b.pdf"));
    entidade.adicionarTag(Variant(""), Variant("never"));
    // A later tag works on what the earlier ones left.
    entidade.adicionarTag(Variant("Alfa"), Variant("Beta"));
    EXPECT_EQ(SubstituiVariavelMensagem(entidade.ListaTags, "Prezados <nome>, segue <Lista_Anexo>. <NOME>!"),
              "Prezados Transportes Beta, segue a.pdf; b.pdf. Transportes Beta!");
    EXPECT_EQ(SubstituiVariavelMensagem(entidade.ListaTags, "sem marcas"), "sem marcas");
}

TEST(TEntidade, CopiesItsTagsAndKeepsThemUnderTheirPlaceholder) {
    TEntidade entidade;
    entidade.idEntidade = Variant(7);
    entidade.adicionarTag(Variant("<A>"), Variant(1.5));
    TEntidade copia(entidade);
    entidade.ListaTags.Objects(0)->valor = Variant("mudou");
    EXPECT_EQ(copia.idEntidade.toInt(), 7);
    EXPECT_EQ(copia.ListaTags.IndexOf("<a>"), 0);
    EXPECT_EQ(copia.ListaTags.Objects(0)->valor.toString(), "1,5");
}

// The address rule, case by case.
TEST(EmailNotificacaoValido, FollowsTheOutboxAddressRule) {
    const struct {
        const char* email;
        bool valido;
    } casos[] = {
        {"fretes@transp.com.br", true},
        {"a b@transp.com", true},         // a blank inside passes when the rest holds
        {"fretes@transp .com", true},     // in the domain too
        {"fretes@ transp.com", true},     // beside the at-sign too
        {"ab@c.com", true},               // 8 characters
        {"a@c.com", false},               // 7 characters
        {"fretes@@transp.com", false},    // two at-signs
        {"fretes.transp.com", false},     // no at-sign
        {"fretes@transpcom", false},      // no dot
        {".fretes@transp.com", false},    // dot first
        {"fretes@transp.com.", false},    // dot last
        {"fretes.@transp.com", false},    // dot before the at-sign
        {"fretes@.transp.com", false},    // dot after the at-sign
        {"@fretestransp.com", false},     // at-sign first
        {"fretesção@transp.com", false},  // an accented letter
        {"fretes(1)@transp.com", false},  // a bracket
        {"fretes@transp.com;", false},    // a separator
        // the domain: labels of letters, digits and hyphens, not at a label's ends, joined by dots
        {"fre-tes@trans-p1.com.br", true},
        {"-.-@-----.--", false},
        {"fretes@-transp.com", false},
        {"fretes@transp-.com", false},
        {"fretes@trans_p.com", false},
        {"fretes@transp..com", false},
        {"fretes.transp@combr", false},  // the only dot is in the local part
        {"fretes@transp.com\r\n", false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(EmailNotificacaoValido(QString::fromUtf8(caso.email)), caso.valido) << caso.email;
}

// What the outbox stores of a recipient list: control characters and direction overrides gone, blank
// entries dropped, blanks inside an address kept; an address that is not well formed or was typed over
// two lines (or none at all) is refused by name.
TEST(DestinatariosParaGravar, CleansDropsBlanksAndRefusesMalformedAddresses) {
    const struct {
        QString lista;
        const char* gravada;  // nullptr: refused
        const char* erro;
    } casos[] = {
        {"ana@bbb.com.br;\r\n", "ana@bbb.com.br", nullptr},
        {" ana@bbb.com.br ; ;\t; bia@ccc.com ", "ana@bbb.com.br;bia@ccc.com", nullptr},
        {QStringLiteral("an\u0001a@bbb.com.br;\u202Ebia@ccc.com\u202C"), "ana@bbb.com.br;bia@ccc.com",
         nullptr},
        {QStringLiteral("ana@\u2066bbb.com.br\u2069;\u200Fbia@ccc.com"), "ana@bbb.com.br;bia@ccc.com",
         nullptr},
        // A blank inside an address passes when the rest holds, and stays.
        {" ana maria@bbb.com.br ;bia@ccc .com", "ana maria@bbb.com.br;bia@ccc .com", nullptr},
        {"ana maria@bbb .com .br", "ana maria@bbb .com .br", nullptr},
        {"ana maria@bbb.com_br", nullptr, "E-mail inválido: \"ana maria@bbb.com_br\""},
        // A line break or a tab inside an address refuses it instead of joining its halves into
        // another address.
        {"ana\r\n@bbb.com.br", nullptr, "E-mail inválido: \"ana  @bbb.com.br\""},
        {"an\r\na@bbb.com.br", nullptr, "E-mail inválido: \"an  a@bbb.com.br\""},
        {"ana\t@bbb.com.br", nullptr, "E-mail inválido: \"ana @bbb.com.br\""},
        {QStringLiteral("ana@bbb\u2028.com.br"), nullptr, "E-mail inválido: \"ana@bbb .com.br\""},
        {"ana@bbb.com.br;-.-@-----.--", nullptr, "E-mail inválido: \"-.-@-----.--\""},
        {"@bbb.com.br", nullptr, "E-mail inválido: \"@bbb.com.br\""},
        {" ;\r\n; ", nullptr, "Nenhum e-mail de destinatário"},
        {"", nullptr, "Nenhum e-mail de destinatário"},
    };
    for (const auto& caso : casos) {
        if (caso.gravada) {
            EXPECT_EQ(DestinatariosParaGravar(caso.lista), QString::fromUtf8(caso.gravada))
                << caso.lista.toStdString();
            continue;
        }
        try {
            DestinatariosParaGravar(caso.lista);
            ADD_FAILURE() << caso.lista.toStdString();
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(caso.erro));
        }
    }
}

TEST(FormataTamanhoArquivo, WritesTheSizeInItsUnitWithTheProcessDecimalSeparator) {
    const struct {
        qint64 bytes;
        const char* texto;
    } casos[] = {
        {0, " bytes"},
        {-1, "-1 bytes"},
        {1024, "1024 bytes"},
        {1025, "1 Kb"},
        {1536, "1,5 Kb"},
        {1048576, "1024 Kb"},
        {1572864, "1,5 Mb"},
        {1073741824, "1024 Mb"},
        {1610612736, "1,5 Gb"},
        // Past 2 GiB the count stays positive: sizes are 64-bit.
        {qint64(5) * 1073741824, "5 Gb"},
    };
    for (const auto& caso : casos) EXPECT_EQ(FormataTamanhoArquivo(caso.bytes), caso.texto) << caso.bytes;
}

TEST(TamanhoArquivoBytes, IsTheFileSizeOrMinusOneForAMissingFile) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("anexo.pdf");
    ASSERT_TRUE(writeFile(arquivo, QByteArray(1536, 'x')));
    EXPECT_EQ(TamanhoArquivoBytes(arquivo), 1536);
    EXPECT_EQ(getTamanhoArquivoFormatado(arquivo), "1,5 Kb");
    EXPECT_EQ(TamanhoArquivoBytes(pasta.filePath("nao-existe.pdf")), -1);
    EXPECT_EQ(getTamanhoArquivoFormatado(pasta.filePath("nao-existe.pdf")), "-1 bytes");
    EXPECT_EQ(TamanhoArquivoBytes(pasta.path()), -1);  // a folder is no file
}

}  // namespace
}  // namespace zeldu::outbox
