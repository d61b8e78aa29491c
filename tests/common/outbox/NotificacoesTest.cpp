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

// The address rule, case by case, on a piece of a recipient list as typed.
TEST(EmailNotificacaoValido, FollowsTheOutboxAddressRule) {
    const struct {
        QString email;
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
        // Nothing more is asked of the domain: delivering is the sender's business.
        {"fretes@transp_sul.com.br", true},
        {"ana.maria@empresa", true},  // the dot may be in the local part
        {"ana@-bbb.com.br", true},
        {"ana@bbb..com.br", true},
        {"-.-@-----.--", true},
        // Line breaks and blanks around the address, as a memo cell leaves them, pass.
        {"fretes@transp.com\r\n", true},
        {" \r\nfretes@transp.com\t ", true},
        // A control character inside the address does not.
        {"fretes@transp\r\n.com", false},
        {"fre\ntes@transp.com", false},
        {"fretes\t@transp.com", false},
        {QStringLiteral("fretes@trans\u0001p.com"), false},
        {QStringLiteral("fretes\u0085@transp.com"), false},
        {QStringLiteral("fretes@\u202Etransp.com"), false},
        {QStringLiteral("fretes@transp\u2028.com"), false},
        {QStringLiteral("fre\u2066tes\u2069@transp.com"), false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(EmailNotificacaoValido(caso.email), caso.valido) << caso.email.toStdString();
}

// What the outbox stores of a recipient list: the address of each piece without what stands around
// it, pieces without one dropped, blanks inside kept, whatever address rule it meets or fails (that
// is the callers' business); an address with a control character inside (or none at all) is refused
// by name, with its control characters shown as escapes.
TEST(DestinatariosParaGravar, KeepsTheAddressesAndRefusesOnlyAControlInsideOne) {
    const struct {
        QString lista;
        const char* gravada;  // nullptr: refused
        const char* erro;
    } casos[] = {
        {"ana@bbb.com.br;\r\n", "ana@bbb.com.br", nullptr},
        {" ana@bbb.com.br ; ;\t; bia@ccc.com ", "ana@bbb.com.br;bia@ccc.com", nullptr},
        {QStringLiteral("\u0001ana@bbb.com.br;\u202Ebia@ccc.com\u202C"), "ana@bbb.com.br;bia@ccc.com",
         nullptr},
        {QStringLiteral("\u200Fbia@ccc.com\r\n"), "bia@ccc.com", nullptr},
        // A blank inside an address passes when the rest holds, and stays.
        {" ana maria@bbb.com.br ;bia@ccc .com", "ana maria@bbb.com.br;bia@ccc .com", nullptr},
        {"fretes@transp_sul.com.br;ana@bbb..com.br", "fretes@transp_sul.com.br;ana@bbb..com.br", nullptr},
        {"ana@bbb.com.br;frete(s)@bbb.com.br", "ana@bbb.com.br;frete(s)@bbb.com.br", nullptr},
        {" a@c.com\r\n", "a@c.com", nullptr},
        {"@bbb.com.br", "@bbb.com.br", nullptr},
        // A control character inside an address refuses it instead of joining its halves into
        // another address.
        {"ana\r\n@bbb.com.br", nullptr, "E-mail inválido: \"ana\\r\\n@bbb.com.br\""},
        {"an\r\na@bbb.com.br", nullptr, "E-mail inválido: \"an\\r\\na@bbb.com.br\""},
        {"ana\t@bbb.com.br", nullptr, "E-mail inválido: \"ana\\t@bbb.com.br\""},
        {QStringLiteral("an\u0001a@bbb.com.br"), nullptr, "E-mail inválido: \"an\\x01a@bbb.com.br\""},
        {QStringLiteral("ana@\u2066bbb.com.br\u2069"), nullptr, "E-mail inválido: \"ana@\\u2066bbb.com.br\""},
        {QStringLiteral("ana@bbb\u2028.com.br"), nullptr, "E-mail inválido: \"ana@bbb\\u2028.com.br\""},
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
