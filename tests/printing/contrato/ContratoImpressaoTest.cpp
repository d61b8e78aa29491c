// Every printing procedure the library has built keeps the same contract with its host: a print
// without edible products shows the message and stops before it places or stamps anything, the
// production lots are stamped with the window's document choice, and its pages break as its form
// demands. The procedures come from the library's own list, so a layout cannot join the exports
// without a row here.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ContratosLayouts.h"
#include "host/BuiltPrintProcedures.h"
#include "platform/core/Clock.h"
#include "platform/core/EAbort.h"
#include "platform/db/DBErrors.h"

using namespace zeldu;
using namespace zeldu::testsupport;

namespace {

ProcedimentoCertificado procedimento(std::string_view nome) {
    for (const auto& [construido, fn] : host::builtCertificateProcedures())
        if (construido == nome) return fn;
    return nullptr;
}

ProcedimentoAvulso procedimentoAvulso(std::string_view nome) {
    for (const auto& [construido, fn] : host::builtStandaloneProcedures())
        if (construido == nome) return fn;
    return nullptr;
}

class ContratoImpressao : public ::testing::TestWithParam<ContratoLayout> {
  protected:
    void SetUp() override {
        fn_ = procedimento(GetParam().procedimento);
        ASSERT_NE(fn_, nullptr) << GetParam().procedimento
                                << " is not among the library's printing procedures";
    }
    TRDprint& componente() { return bancada.janela.*GetParam().componente; }
    TRDprint& outroComponente() {
        return &componente() == &bancada.janela.RDprint1 ? bancada.janela.RDprint2 : bancada.janela.RDprint1;
    }

    BancadaImpressao bancada;
    ProcedimentoCertificado fn_ = nullptr;
};

TEST(ContratosLayouts, EveryBuiltProcedureHasOneContractAndEveryContractIsBuilt) {
    std::set<std::string, std::less<>> comContrato;
    for (const ContratoLayout& contrato : contratosLayouts()) {
        EXPECT_TRUE(comContrato.insert(std::string(contrato.procedimento)).second) << contrato.procedimento;
        EXPECT_NE(procedimento(contrato.procedimento), nullptr)
            << contrato.procedimento << " is not among the library's printing procedures";
    }
    for (const auto& [nome, fn] : host::builtCertificateProcedures())
        EXPECT_TRUE(comContrato.contains(nome)) << nome << " has no row in ContratosLayouts.cpp";
    std::set<std::string, std::less<>> avulsosComContrato;
    for (const ContratoAvulso& contrato : contratosAvulsos()) {
        EXPECT_TRUE(avulsosComContrato.insert(std::string(contrato.procedimento)).second)
            << contrato.procedimento;
        EXPECT_NE(procedimentoAvulso(contrato.procedimento), nullptr)
            << contrato.procedimento << " is not among the library's stand-alone printing procedures";
    }
    for (const auto& [nome, fn] : host::builtStandaloneProcedures())
        EXPECT_TRUE(avulsosComContrato.contains(nome)) << nome << " has no row in ContratosLayouts.cpp";
}

TEST_P(ContratoImpressao, WithoutProductsPlacesAndStampsNothing) {
    bancada.prepara({104});  // an order with a lot of the company's plant but no invoice
    if (GetParam().verificaComestiveis) {
        EXPECT_THROW(bancada.imprime(fn_), zeldu::EAbort);
        EXPECT_EQ(bancada.mensagens, QStringList{QStringLiteral("Não há produtos para imprimir!")});
        EXPECT_TRUE(componente().placements().isEmpty());
    } else {
        EXPECT_NO_THROW(bancada.imprime(fn_));
        EXPECT_TRUE(bancada.mensagens.isEmpty());
    }
    if (!GetParam().escreveNoOutroComponente) {
        EXPECT_TRUE(outroComponente().placements().isEmpty());
    }
    EXPECT_EQ(bancada.lotesCarimbados(), 0);
}

TEST_P(ContratoImpressao, StampsTheLotsByTheWindowsDocumentChoice) {
    const struct {
        int itemIndex;
        const char* tipo;
    } escolhas[] = {{0, "G"}, {1, "C"}, {2, "C"}};
    int documento = 700;
    for (const auto& escolha : escolhas) {
        bancada.prepara({101, 102}, ++documento);
        bancada.janela.AdrockRadioGroup1.ItemIndex = escolha.itemIndex;
        bancada.imprime(fn_);
        const QString esperado = GetParam().carimbaLotes
                                     ? QStringLiteral("%1/%2").arg(QLatin1String(escolha.tipo)).arg(documento)
                                     : QStringLiteral("/");
        for (int lote : {3011, 3013, 3021})
            EXPECT_EQ(bancada.lote(lote), esperado) << lote << " " << escolha.tipo;
        EXPECT_EQ(bancada.lote(3012), QStringLiteral("/"));  // bought from another plant
        EXPECT_EQ(bancada.lote(3031), QStringLiteral("/"));  // an order not printed
    }
}

TEST_P(ContratoImpressao, PagesBreakAsTheFormDemands) {
    int numero = 800;
    for (const CasoResumo& caso : GetParam().resumos) {
        PedidoTeste pedido;
        pedido.numero = ++numero;
        pedido.itens = caso.itens;
        pedido.comestivel = caso.comestivel;
        pedido.observacao = QString(caso.observacao, u'o');
        inserePedido(bancada.db, pedido);
        bancada.prepara({numero});
        bancada.janela.SegundoFormulario = caso.segundoFormulario;
        bancada.imprime(fn_);
        EXPECT_EQ(resumoPaginas(componente(), caso.area), caso.esperado)
            << caso.itens << " items, observation of " << caso.observacao;
        EXPECT_TRUE(componente().erros().isEmpty()) << componente().erros().join(u'\n').toStdString();
        if (!GetParam().escreveNoOutroComponente) {
            EXPECT_TRUE(outroComponente().placements().isEmpty());
        }
    }
}

// The forms that print one certificate or guide per invoice: the lower block that closes an
// invoice shows that invoice's destination, transport and seal, although the report has already
// moved to the next invoice's first row when it is printed. The last page's block shows the last
// invoice's; the guide places it elsewhere.
TEST(FormularioPorNota, EachInvoicesFormShowsItsOwnShipmentData) {
    struct Posicoes {
        int notaLinha, notaColuna, transporteLinha, transporteColuna, destinoLinha, destinoColuna, lacreLinha,
            lacreColuna;
    };
    constexpr Posicoes kQuebraDeNota{24, 22, 29, 29, 29, 86, 30, 86};
    const struct {
        std::string_view procedimento;
        Posicoes ultimaPagina;
    } casos[] = {
        {"ImprimeCertificadoSanitarioMirrascoNorte", kQuebraDeNota},
        {"ImprimeCertificadoSanitarioTolvane", kQuebraDeNota},
        {"ImprimeGuiaTransitoTolvane", {27, 18, 34, 33, 34, 84, 35, 84}},
    };
    int primeiro = 980;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.procedimento);
        BancadaImpressao bancada;
        primeiro += 10;
        // Each order on its own romaneio: its own vehicle plate and seal number.
        for (int i = 0; i < 2; ++i) {
            PedidoTeste p;
            p.numero = primeiro + i;
            p.itens = 2 + i;
            p.romaneio = p.numero;
            p.placa = QStringLiteral("PLC%1").arg(p.numero);
            p.primeiroNumeroDescricao = 1 + 2 * i;
            inserePedido(bancada.db, p);
            bancada.db.executa(QStringLiteral("UPDATE ZELDU_VEN.ROMANEIO SET NUMERO_LACRE = 'LACRE-%1' "
                                              "WHERE SEQUENCIAL_ROMANEIO = %1")
                                   .arg(p.numero));
        }
        bancada.prepara({primeiro, primeiro + 1});
        bancada.imprime(procedimento(caso.procedimento));
        const TRDprint& rd = bancada.janela.RDprint2;
        ASSERT_EQ(rd.quantidadePaginas(), 2);
        const auto textoEm = [&](int pagina, int linha, int coluna) {
            for (const auto& pl : rd.placementsDaPagina(pagina))
                if (pl.linha == linha && pl.coluna == coluna) return pl.texto;
            return QStringLiteral("<nada>");
        };
        for (int pagina = 1; pagina <= 2; ++pagina) {
            const int numero = primeiro + pagina - 1;
            SCOPED_TRACE(numero);
            const Posicoes& em = pagina == 1 ? kQuebraDeNota : caso.ultimaPagina;
            EXPECT_EQ(textoEm(pagina, em.notaLinha, em.notaColuna), QString::number(55000 + numero));
            const QString transporte = textoEm(pagina, em.transporteLinha, em.transporteColuna);
            EXPECT_TRUE(transporte.endsWith(QStringLiteral(" PLACA: PLC%1").arg(numero)))
                << transporte.toStdString();
            EXPECT_EQ(textoEm(pagina, em.destinoLinha, em.destinoColuna),
                      QStringLiteral("DESTINO %1 - SC").arg(numero));
            const QString lacre = textoEm(pagina, em.lacreLinha, em.lacreColuna);
            EXPECT_TRUE(lacre.startsWith(QStringLiteral("LACRE-%1").arg(numero))) << lacre.toStdString();
        }
    }
}

// An invoice without an issue date, or a report without rows, dates the form today, as a company
// without a billing date does: never the day count's origin, 30 December 1899.
TEST_P(ContratoImpressao, AFormWithoutAnIssueDateIsDatedToday) {
    const ScopedFixedClock relogio{QDateTime(QDate(2025, 7, 5), QTime(10, 0))};
    bancada.db.executa("UPDATE ZELDU_MAT.NOTA_SAIDA SET DATA_EMISSAO = NULL");
    for (const QList<int>& pedidos : {QList<int>{101, 102}, QList<int>{104}}) {
        const bool semLinhas = pedidos == QList<int>{104};          // an order without an invoice
        if (semLinhas && GetParam().verificaComestiveis) continue;  // which prints nothing
        bancada.prepara(pedidos);
        bancada.imprime(fn_);
        QStringList textos;
        for (const TRDprint* rd : {&bancada.janela.RDprint1, &bancada.janela.RDprint2})
            for (const auto& pl : rd->placements()) textos << pl.texto;
        EXPECT_TRUE(textos.contains(QStringLiteral("Julho"))) << (semLinhas ? "no rows" : "NULL issue date");
        EXPECT_FALSE(textos.contains(QStringLiteral("Dezembro")))
            << (semLinhas ? "no rows" : "NULL issue date");
    }
}

// The forms that ask the server for the company's billing date print today's date when that
// statement fails; a report query without the company's code is the host's fault and raises.
TEST(DataFaturamento, AReportWithoutTheCompanyCodeRaises) {
    for (const std::string_view nome :
         {"ImprimeCertificadoSanitarioKestulo", "ImprimeGuiaTransitoVostrel", "ImprimeGuiaTransitoLasmera"}) {
        SCOPED_TRACE(nome);
        BancadaImpressao bancada;
        bancada.prepara({101});
        bancada.relatorioSemColuna(QStringLiteral("PED.CODIGO_EMPRESA"));
        EXPECT_THROW(bancada.imprime(procedimento(nome)), EDatabaseError);
    }
}

class ContratoAvulsoImpressao : public ::testing::TestWithParam<ContratoAvulso> {
  protected:
    void SetUp() override {
        fn_ = procedimentoAvulso(GetParam().procedimento);
        ASSERT_NE(fn_, nullptr) << GetParam().procedimento
                                << " is not among the library's stand-alone printing procedures";
    }

    BancadaAvulsa bancada;
    ProcedimentoAvulso fn_ = nullptr;
};

// The stand-alone window has no orders: its layouts read no clause key and stamp no lot, whatever
// the window's document choice.
TEST_P(ContratoAvulsoImpressao, LeavesTheOrdersAndTheLotsAlone) {
    const QString clausula = bancada.db.valor("SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN");
    for (int itemIndex : {0, 1, 2}) {
        bancada.preparaProdutos(3);
        bancada.janela.AdrockRadioGroup1.ItemIndex = itemIndex;
        bancada.imprime(fn_);
        EXPECT_FALSE(bancada.janela.RDprint1.placements().isEmpty());
        EXPECT_EQ(bancada.db.valor("SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN"), clausula);
    }
    EXPECT_EQ(
        bancada.db.valor("SELECT COUNT(*) FROM ZELDU_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL"),
        "0");
}

TEST_P(ContratoAvulsoImpressao, PagesBreakAsTheFormSays) {
    for (const CasoResumoAvulso& caso : GetParam().resumos) {
        bancada.preparaProdutos(caso.produtos);
        bancada.janela.Memo1.SetText(QString(caso.memo, u'o'));
        bancada.imprime(fn_);
        EXPECT_EQ(resumoPaginas(bancada.janela.RDprint1, caso.area), caso.esperado)
            << caso.produtos << " products, memo of " << caso.memo;
        EXPECT_TRUE(bancada.janela.RDprint1.erros().isEmpty())
            << bancada.janela.RDprint1.erros().join(u'\n').toStdString();
    }
}

// A product list the window's query cannot give whole is an error, not a print with a hole in it.
TEST_P(ContratoAvulsoImpressao, AMissingColumnOfTheProductsStopsThePrint) {
    bancada.preparaProdutos(2);
    bancada.abreProdutosSemVolume();
    EXPECT_THROW(bancada.imprime(fn_), EDatabaseError);
}

INSTANTIATE_TEST_SUITE_P(Construidos, ContratoAvulsoImpressao, ::testing::ValuesIn(contratosAvulsos()),
                         [](const ::testing::TestParamInfo<ContratoAvulso>& info) {
                             return std::string(info.param.procedimento);
                         });

INSTANTIATE_TEST_SUITE_P(Construidos, ContratoImpressao, ::testing::ValuesIn(contratosLayouts()),
                         [](const ::testing::TestParamInfo<ContratoLayout>& info) {
                             return std::string(info.param.procedimento);
                         });

}  // namespace
