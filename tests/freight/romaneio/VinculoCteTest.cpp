// CT-e documents of a romaneio: the list linked through its invoices, the candidates of a manual link,
// linking the marked ones and removing a manual link, with their effects in the database.
#include "RomaneioFixture.h"
#include "freight/VinculoCte.h"
#include "platform/core/EAbort.h"

namespace zeldu::freight::testing {
namespace {

using namespace Qt::StringLiterals;

class VinculoCteTest : public RomaneioTest {
  protected:
    // The first invoice of 1001 left on 03/03/2025 at 07:30.
    void candidatos(int romaneio = 1001, double primeiraNota = 45719.3125) {
        vinculo.Abre(Variant(romaneio), Variant(101), Variant(40), Variant::fromDate(primeiraNota));
    }
    QStringList documentos() { return linhas(vinculo.Qr_NotaCteRomaneio, {u"SEQUENCIAL_NOTA_ENTRADA"_s, u"SELECIONADO"_s}); }
    QStringList vinculos(int romaneio) {
        return consulta(u"SELECT SEQUENCIAL_NOTA_ENTRADA, NOTA_SAIDA_RELACIONADA, TIPO, NP_MODELO_DOCUMENTO_FISCAL, "
                        u"ORIGEM FROM ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_ROMANEIO = %1 ORDER BY "
                        u"ID_NOTA_ENTRADA_DOCUMENTOS"_s.arg(romaneio));
    }
    VinculoCteLogic vinculo;
    CteRomaneioLogic cte;
};

TEST_F(VinculoCteTest, CandidatesAreTheCarriersClosedFreightCteFromTheFirstInvoiceOn) {
    candidatos();
    // 5001 and 5002 came with 1001's invoices; 5004 was issued before its first invoice; 5006 is open,
    // 5007 of another category, 5008 not a CT-e, 5009 of another carrier. 5003 was issued on the very
    // minute of the first invoice; 5005 is already linked by hand, which does not exclude it.
    EXPECT_EQ(documentos(), (QStringList{u"5003\t0"_s, u"5005\t0"_s, u"5010\t0"_s}));
    candidatos(1003, 45720.5);
    EXPECT_TRUE(documentos().isEmpty()) << "a romaneio without invoices offers nothing";
}

TEST_F(VinculoCteTest, MarksInvertAndCount) {
    candidatos();
    vinculo.Qr_NotaCteRomaneio.Locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, Variant(5005));
    vinculo.Qr_NotaCteRomaneio.Edit();
    vinculo.Qr_NotaCteRomaneio.FieldByName(u"SELECIONADO"_s).SetAsInteger(1);
    vinculo.Qr_NotaCteRomaneio.Post();
    vinculo.MarcaNotasCte(2);
    EXPECT_EQ(documentos(), (QStringList{u"5003\t1"_s, u"5005\t0"_s, u"5010\t1"_s}));
    EXPECT_EQ(vinculo.QuantidadeSelecionada(), 2);
    EXPECT_EQ(vinculo.Qr_NotaCteRomaneio.FieldByName(u"SEQUENCIAL_NOTA_ENTRADA"_s).AsInteger(), 5005);
    vinculo.MarcaNotasCte(1);
    EXPECT_EQ(vinculo.QuantidadeSelecionada(), 0);
    vinculo.MarcaNotasCte(0);
    EXPECT_EQ(vinculo.QuantidadeSelecionada(), 3);
}

TEST_F(VinculoCteTest, LinkingWritesManualRowsOfTheMarkedDocuments) {
    candidatos();
    vinculo.MarcaNotasCte(0);
    vinculo.Qr_NotaCteRomaneio.Locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, Variant(5005));
    vinculo.Qr_NotaCteRomaneio.Edit();
    vinculo.Qr_NotaCteRomaneio.FieldByName(u"SELECIONADO"_s).SetAsInteger(0);
    vinculo.Qr_NotaCteRomaneio.Post();
    vinculo.VinculaNotasCte();
    EXPECT_EQ(vinculos(1001), (QStringList{u"5001\t4001\tS\t57\tA"_s, u"5002\t4002\tS\t57\tA"_s, u"5005\t-\tS\t-\tM"_s,
                                           u"5003\t-\tS\t-\tM"_s, u"5010\t-\tS\t-\tM"_s}));
}

TEST_F(VinculoCteTest, CteListAndRemovingLinks) {
    cte.Abre(Variant(1001), Variant(101));
    // The list shows what came through the invoices; the manual link of 5005 does not show.
    EXPECT_EQ(linhas(cte.Qr_Item_Lancamento_Cte, {u"SEQUENCIAL_NOTA_ENTRADA"_s, u"DESCRICAO_SITUACAO"_s,
                                                  u"VALOR_TOTAL_CTE"_s, u"QTDE_NOTA_ABERTA"_s}),
              (QStringList{u"5001\tFechada\t1000\t0"_s, u"5002\tFechada\t1000\t0"_s}));
    EXPECT_TRUE(cte.PodeRemover(false));
    EXPECT_FALSE(cte.PodeRemover(true));
    EXPECT_THROW(cte.RemoveVinculoCte(Variant(1001)), EAbort);
    EXPECT_EQ(dialogs->messages().back().text, u"Atenção! Somente é permitido excluir o vínculo manual de CT-e´s."_s);
    EXPECT_EQ(vinculos(1001).size(), 3);

    // 5003 reaches the list through an invoice of 1001 whose link names no romaneio, and is also
    // linked by hand: removing takes the manual row only.
    sql(u"INSERT INTO ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, "
        u"NOTA_SAIDA_RELACIONADA, TIPO, ORIGEM) VALUES (90, 5003, 4001, 'S', 'A')"_s);
    sql(u"INSERT INTO ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, "
        u"TIPO, SEQUENCIAL_ROMANEIO, ORIGEM) VALUES (91, 5003, 'S', 1001, 'M')"_s);
    cte.Abre(Variant(1001), Variant(101));
    ASSERT_TRUE(cte.Qr_Item_Lancamento_Cte.Locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, Variant(5003)));
    cte.RemoveVinculoCte(Variant(1001));
    EXPECT_EQ(single(u"SELECT COUNT(*) FROM ZELDU_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = 5003"_s), u"1"_s);
}

}  // namespace
}  // namespace zeldu::freight::testing
