#pragma once
// The classic transit guides (Mirrasco, MirrascoNorte, Tolvane, Vostrel, Lasmera, Doravin,
// DoravinKelvo): one engine (MotorGuiaClassica.cpp), one table per layout
// (TabelasGuiasClassicas.cpp). Every guide prints on the window's RDprint2, page after page: item
// lines from the first item line, a lower block at fixed positions under them, a new page when the
// items go on, and after the last item a fill line, the observation and the last lower block. No
// edible check, no lot stamp, no "CONTINUA...".
//
// The observation takes one of three forms:
//   A  the memo, led by 126 "*" and "Obs:", in pieces of 126 padded with "X"; its lines are
//      reserved under the items of every page (Mirrasco);
//   B  the memo with a filler of " X" appended for good, cut to its first lines, one memo line per
//      printed line (MirrascoNorte, Tolvane);
//   C  the memo with the first row's certificate observation added for the print, one memo line
//      per printed line, the memo set back at the end (Vostrel, Lasmera, Doravin, DoravinKelvo).
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "printing/common/PaginaLayout.h"
#include "printing/common/PropriedadesPagina.h"
#include "printing/common/Rodape.h"

namespace zeldu::printing {

enum class MetodoObservacao { A, B, C };

// The text of one memo line in forms B and C.
enum class TextoLinhaMemo {
    Justificado,     // JustificaTexto of the line to the width
    Inicio,          // the line's first `largura` characters
    PecaDoTexto126,  // the memo's whole text from 1 + 126 * i, 126 characters, trimmed (B, Tolvane)
};

struct ObservacaoClassica {
    MetodoObservacao metodo = MetodoObservacao::C;
    // "OBS:" on the first observation line and on the first line of every new page.
    int colunaObs = 0;
    int fonteObs = FonteRD::Comprimido17;
    // Each memo line's text; forms C put a blank in front of it.
    int colunaTexto = 0;
    int fonteTexto = FonteRD::Comprimido17;
    TextoLinhaMemo texto = TextoLinhaMemo::Justificado;
    int largura = 74;
    // B: copies of " X" after the trimmed memo, the memo lines kept, and whether an empty memo gets
    // the filler too.
    int copiasEnchimento = 0;
    int linhasMantidas = 0;
    bool enchimentoSemMemo = false;
    // C: the memo joins the order's observation as typed (else trimmed first); the memo is set back
    // trimmed (else as kept); and it is set back also when the print fails.
    bool juntaMemoComoDigitado = false;
    bool restauraAparado = false;
    bool restauraNaFalha = false;
};

// The lower block of each moment a layout prints it at; an empty table means the usual one.
struct RodapesClassicos {
    TabelaRodape padrao;
    TabelaRodape quebraNosItens = {};
    TabelaRodape quebraNaObservacao = {};
    TabelaRodape quebraDeNota = {};  // Tolvane: the block that closes an invoice's page
    TabelaRodape para(MomentoRodape momento) const {
        const TabelaRodape proprio = momento == MomentoRodape::QuebraNosItens       ? quebraNosItens
                                     : momento == MomentoRodape::QuebraNaObservacao ? quebraNaObservacao
                                     : momento == MomentoRodape::QuebraDeNota       ? quebraDeNota
                                                                                    : TabelaRodape{};
        return proprio.empty() ? padrao : proprio;
    }
};

struct LayoutGuiaClassica {
    const char* nome;
    int primeiraLinha;
    int linhasPorPagina;
    ColunasItem itens;
    const char* colunaQuantidade = "QUANTIDADE";
    const char* colunaNatureza = "NATUREZA_VOLUME";
    // The layout's own report statement, put into the window's report query (it stays there).
    QStringList (*consulta)() = nullptr;
    bool recarregaClausula = false;  // clause key 0 refilled from the orders selected in DBGrid2
    bool paginaPorNota = false;      // every invoice starts a page of its own (Tolvane)
    const PropriedadesPagina* propriedades = nullptr;  // written on RDprint2 before anything else
    int estrelasPreenchimento = 74;                    // the fill line: "*" in font set 16
    int colunaPreenchimento = 0;
    ObservacaoClassica observacao;
    RodapesClassicos rodape;
    RegrasRodape regras;
    // One text of the lower block that goes to RDprint1 (Lasmera's city).
    std::optional<PosicaoRodape> noRDprint1 = std::nullopt;
    bool limpaDiversos = false;  // the window's Diversos flags are cleared at the end (Vostrel)
};

extern const LayoutGuiaClassica kGuiaMirrasco;
extern const LayoutGuiaClassica kGuiaMirrascoNorte;
extern const LayoutGuiaClassica kGuiaTolvane;
extern const LayoutGuiaClassica kGuiaVostrel;
extern const LayoutGuiaClassica kGuiaLasmera;
extern const LayoutGuiaClassica kGuiaDoravin;
extern const LayoutGuiaClassica kGuiaDoravinKelvo;

// The report statements of the Mirrasco guide (one line) and of the Tolvane guide (75 lines).
QStringList sqlRelatorioGuiaMirrasco();
QStringList sqlRelatorioGuiaTolvane();

// Lines of method A reserved under the items: 0 for an empty trimmed memo, else the 126-character
// lines of 126 "*", "Obs:" and the trimmed memo.
int reservaObservacaoMirrasco(const QString& memoAparado);

// The company's billing date as the classic guides ask for it (see ConsultaDataFaturamento).
std::optional<QDateTime> DataFaturamentoGuia(const hostwin::TF_CertificadoInspecao& janela);

// The registration numbers that the Vostrel and Lasmera forms print after their fixed texts
// (settings "guia_transito.vostrel.sif" and "guia_transito.lasmera.sif"; empty when not set, and the
// operator is warned when the fixed text prints without its number).
inline const QString kConfiguracaoSifVostrel = QStringLiteral("guia_transito.vostrel.sif");
inline const QString kConfiguracaoSifLasmera = QStringLiteral("guia_transito.lasmera.sif");
QString RegistroSifVostrel();
QString RegistroSifLasmera();

void imprimeGuiaClassica(hostwin::TF_CertificadoInspecao& janela, const LayoutGuiaClassica& layout);

}  // namespace zeldu::printing
