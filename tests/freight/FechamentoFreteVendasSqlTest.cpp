// Every statement the freight windows send as the Parts write it stands word for word in the
// application-statement table, which runs each through the adapter with the rows it must give. The
// romaneio's price rows and item totals are built by the window from pieces, and are not among them.
#include <gtest/gtest.h>

#include <QFile>

#include "freight/FechamentoFreteRomaneioSql.h"
#include "freight/FechamentoFreteVendasSql.h"
#include "freight/FechamentoFreteViagemSql.h"
#include "freight/ItemLancamentoDespesaSql.h"
#include "freight/statements/FechamentoFreteEnviarEmailSql.h"

namespace zeldu::freight {
namespace {

// One statement to look up in the table. Only texto is compared; janela and nome go into the
// failure message, so a wrong label there would mislead the reader without changing the result.
struct Instrucao {
    const char* janela;
    const char* nome;
    // Held as a QString so that text joined from pieces, text decoded from UTF-8 and ready-made
    // constants all go through the same comparison, and so that the entry owns what it holds.
    QString texto;
};

// The list is kept by hand: a constant takes part in the check when a line here names it, so a
// statement added to one of the headers needs its own line. The name is typed beside the constant
// because C++ gives no way to read it back. Order does not matter, since every lookup is
// independent of the others.
std::vector<Instrucao> instrucoes() {
    using namespace sql;
    // For the constants that are plain char text. They are decoded as UTF-8, the same way the
    // table is read, so an accented letter becomes the same character on both sides and can match.
    const auto de = [](const char* texto) { return QString::fromUtf8(texto); };
    return {
        {"lista", "kEmpresas", kEmpresas},
        {"lista", "kListaRomaneios", kListaRomaneios},
        {"lista", "kAtualizaRomaneio", kAtualizaRomaneio},
        {"lista", "kInsereViagem", kInsereViagem},
        {"lista", "kAtualizaViagem", kAtualizaViagem},
        {"lista", "kExcluiViagem", kExcluiViagem},
        {"lista", "kHistoricoFechamento", kHistoricoFechamento},
        {"lista", "kNotaSaidaDoRomaneio", kNotaSaidaDoRomaneio},
        {"lista", "kPesquisaTransportadora", kPesquisaTransportadora},
        {"lista", "kCategoriaViagem", kCategoriaViagem},
        {"lista", "kVeiculo", kVeiculo},

        {"romaneio", "kVerificaLancamento", kVerificaLancamento},
        {"romaneio", "kParametros", kParametros},
        {"romaneio", "kContaPedidosNotas", kContaPedidosNotas},
        {"romaneio", "kPesquisaVeiculoRomaneio", kPesquisaVeiculoRomaneio},
        {"romaneio", "kPesquisaMotoristaRomaneio", kPesquisaMotoristaRomaneio},
        {"romaneio", "kPesquisaSetor", kPesquisaSetor},
        {"romaneio", "kVeiculoRomaneio", kVeiculoRomaneio},
        {"romaneio", "kGravaTermo", kGravaTermo},
        {"romaneio", "kRemoveTermo", kRemoveTermo},
        {"romaneio", "kLeTermo", kLeTermo},
        {"romaneio", "kMesmaPlacaFechadaHoje", kMesmaPlacaFechadaHoje},
        {"romaneio", "kCategoriaViagemEmpresa", kCategoriaViagemEmpresa},
        {"romaneio", "kInsereLancamento", kInsereLancamento},
        {"romaneio", "kAtualizaLancamento", kAtualizaLancamento},
        {"romaneio", "kExcluiAutomaticos", kExcluiAutomaticos},
        {"romaneio", "kCalcularFrete", kCalcularFrete},
        {"romaneio", "kPermissaoFechamentoFrete", kPermissaoFechamentoFrete},
        {"romaneio", "kTotalDespesa", kTotalDespesa},
        {"romaneio", "kTipoDespesa", kTipoDespesa},
        {"romaneio", "kFecharFrete", kFecharFrete},
        {"romaneio", "kAprovarLancamento", kAprovarLancamento},
        {"romaneio", "kCancelarLancamento", kCancelarLancamento},
        {"romaneio", "kDesfazFechamento", kDesfazFechamento},
        {"romaneio", "kExcluiComplementosAoFechar", kExcluiComplementosAoFechar},
        {"romaneio", "kExcluiComplementosAoReabrir", kExcluiComplementosAoReabrir},
        {"romaneio", "kAprovacaoTipoDespesa", kAprovacaoTipoDespesa},
        {"romaneio", "kInsereComplemento", kInsereComplemento},
        {"romaneio", "kMarcaInicioDaAcao", kMarcaInicioDaAcao},
        {"romaneio", "kVoltaAoInicioDaAcao", kVoltaAoInicioDaAcao},
        {"romaneio", "kCteRomaneio", kCteRomaneio},
        {"romaneio", "kCteCandidatos", kCteCandidatos},
        {"romaneio", "kInsereVinculo", kInsereVinculo},
        {"romaneio", "kVinculoComNota", kVinculoComNota},
        {"romaneio", "kRemoveVinculoManual", kRemoveVinculoManual},
        {"romaneio", "kFator", kFator},
        {"romaneio", "kItensRomaneio", kItensRomaneio},
        {"romaneio", "kCategoriaLancamento", kCategoriaLancamento},
        {"romaneio", "kZeraValorFrete", kZeraValorFrete},

        {"viagem", "kVerificaLancamentoViagem", kVerificaLancamentoViagem},
        {"viagem", "kItensViagem", kItensViagem},
        {"viagem", "kValoresViagem", kValoresViagem},
        {"viagem", "kPesquisaVeiculoViagem", kPesquisaVeiculoViagem},
        {"viagem", "kPesquisaMotoristaViagem", kPesquisaMotoristaViagem},
        {"viagem", "kPesquisaTransportadoraViagem", kPesquisaTransportadoraViagem},
        // The company's code between the two pieces, as for company 1.
        {"viagem", "kPesquisaCategoria",
         kPesquisaCategoriaInicio + QStringLiteral("1") + kPesquisaCategoriaFim},
        {"viagem", "kFecharFreteViagem", kFecharFreteViagem},
        {"viagem", "kDesfazFechamentoViagem", kDesfazFechamentoViagem},
        {"viagem", "kVeiculoViagem", kVeiculoViagem},

        {"item", "kAtualizaItem", kAtualizaItem},
        {"item", "kInsereItem", kInsereItem},
        {"item", "kExcluiItem", kExcluiItem},
        {"item", "kUsuariosItem", kUsuariosItem},
        {"item", "kPesquisaTipoDespesaRomaneio", kPesquisaTipoDespesaRomaneio},
        {"item", "kPesquisaTipoDespesaViagem", kPesquisaTipoDespesaViagem},
        {"item", "kPesquisaGrupoDespesa", kPesquisaGrupoDespesa},
        {"item", "kPesquisaFornecedorAtivo", kPesquisaFornecedorAtivo},
        {"item", "kPesquisaFornecedor", kPesquisaFornecedor},
        {"item", "kTipoDespesaItem", kTipoDespesaItem},
        {"item", "kGrupoDespesaItem", kGrupoDespesaItem},
        {"item", "kFornecedorItem", kFornecedorItem},
        {"item", "kObservacaoItem", kObservacaoItem},
        {"item", "kTipoDespesaManual", kTipoDespesaManual},

        {"extrato", "kRemetente", de(kRemetente)},
        {"extrato", "kTransportadora", de(kTransportadora)},
        {"extrato", "kTransportadoraSelecionadas", de(kTransportadoraSelecionadas)},
        {"extrato", "kEntidade", de(kEntidade)},
        {"extrato", "kDadosEmail", de(kDadosEmail)},
        {"extrato", "kDadosEmpresa", de(kDadosEmpresa)},
        {"extrato", "kFechamentoFrete", de(kFechamentoFrete)},
        {"extrato", "kGravaEmailEntidade", de(kGravaEmailEntidade)},
        {"extrato", "kAutoTextoDaEmpresa", de(kAutoTextoDaEmpresa)},
        {"extrato", "kProcessoDoAutoTexto", de(kProcessoDoAutoTexto)},
    };
}

// Reads the table once and searches it for each statement. The comparison is exact: a changed
// space, letter case or line break in either place makes the lookup fail, so a constant and its
// table entry have to be edited together.
TEST(FechamentoFreteVendasSql, CadaInstrucaoEstaNaTabelaDeInstrucoes) {
    // The folder is joined to the file name by the compiler, as adjacent literals, so
    // ZELDU_TEST_FIXTURES must be defined as a quoted string.
    QFile file(QStringLiteral(ZELDU_TEST_FIXTURES "/oracle/application_statements.sql"));
    // Stops here when the table cannot be opened; going on would report every statement as missing
    // and hide the real cause.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so line ends arrive as they are stored. The searches
    // below use a bare newline, and a table saved with carriage returns would match none of them.
    const QString table = QString::fromUtf8(file.readAll());
    for (const Instrucao& instrucao : instrucoes()) {
        // A whole entry: the statement's lines, then the line that ends the entry.
        const QString texto = instrucao.texto.endsWith(u'\n') ? instrucao.texto : instrucao.texto + u'\n';
        // The newline in front ties the match to the start of a line. The text "select 1" is
        // searched as newline, "select 1", newline, slash, newline; had it ended in a newline
        // already, none would be added and the search would be the same. An entry on the very
        // first line of the table would not be found, having no newline before it. EXPECT rather
        // than ASSERT lets one run name every statement that is missing.
        EXPECT_TRUE(table.contains(u'\n' + texto + QStringLiteral("/\n")))
            << instrucao.janela << " " << instrucao.nome;
    }
}

}  // namespace
}  // namespace zeldu::freight
