// Every printing procedure the library has built keeps the same contract with its host: a print
// without edible products shows the message and stops before it places or stamps anything, the
// production lots are stamped with the window's document choice, and its pages break as its Part
// says. The procedures come from the library's own list, so a layout cannot join the exports
// without a row here.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ContratosLayouts.h"
#include "host/BuiltPrintProcedures.h"
#include "platform/core/EAbort.h"

using namespace zeldu;
using namespace zeldu::testsupport;

namespace {

ProcedimentoCertificado procedimento(std::string_view nome) {
    for (const auto& [construido, fn] : host::builtCertificateProcedures())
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

}  // namespace

TEST(ContratosLayouts, EveryBuiltProcedureHasOneContractAndEveryContractIsBuilt) {
    std::set<std::string, std::less<>> comContrato;
    for (const ContratoLayout& contrato : contratosLayouts()) {
        EXPECT_TRUE(comContrato.insert(std::string(contrato.procedimento)).second) << contrato.procedimento;
        EXPECT_NE(procedimento(contrato.procedimento), nullptr)
            << contrato.procedimento << " is not among the library's printing procedures";
    }
    for (const auto& [nome, fn] : host::builtCertificateProcedures())
        EXPECT_TRUE(comContrato.contains(nome)) << nome << " has no row in ContratosLayouts.cpp";
    // The stand-alone layouts print from the other window; their contract needs a bench of theirs.
    for (const auto& [nome, fn] : host::builtStandaloneProcedures())
        ADD_FAILURE() << nome << ": no contract covers the stand-alone window";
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
    EXPECT_TRUE(outroComponente().placements().isEmpty());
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

TEST_P(ContratoImpressao, PagesBreakAsThePartSays) {
    int numero = 800;
    for (const CasoResumo& caso : GetParam().resumos) {
        PedidoTeste pedido;
        pedido.numero = ++numero;
        pedido.itens = caso.itens;
        pedido.comestivel = caso.comestivel;
        pedido.observacao = QString(caso.observacao, u'o');
        inserePedido(bancada.db, pedido);
        bancada.prepara({numero});
        bancada.imprime(fn_);
        EXPECT_EQ(resumoPaginas(componente(), caso.area), caso.esperado)
            << caso.itens << " items, observation of " << caso.observacao;
        EXPECT_TRUE(componente().erros().isEmpty()) << componente().erros().join(u'\n').toStdString();
        EXPECT_TRUE(outroComponente().placements().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Construidos, ContratoImpressao, ::testing::ValuesIn(contratosLayouts()),
                         [](const ::testing::TestParamInfo<ContratoLayout>& info) {
                             return std::string(info.param.procedimento);
                         });
