// The two-paper guides' print: items page by page under the chosen paper's lower block and
// "CONTINUA...", the operator's observation in pieces filled with "*", "*" lines to the end of the
// item area, and the last page's lower block.
#include "printing/guides/GuiaDoisFormularios.h"

#include <vector>

#include "platform/db/TField.h"
#include "printing/common/BlocosLayout.h"
#include "printing/common/Rotinas.h"

namespace zeldu::printing {

namespace {

constexpr int kColunaContinua = 125;

class MotorDoisFormularios {
  public:
    MotorDoisFormularios(hostwin::TF_CertificadoInspecao& janela, const LayoutDoisFormularios& layout)
        : janela_(janela),
          layout_(layout),
          papel_(papelEscolhido(janela, layout)),
          relatorio_(janela.Q_Relatorio),
          rodape_(janela, papel_.regras),
          pagina_(janela.RDprint1, papel_.primeiraLinha, papel_.linhasPorPagina),
          rodapeEscolhido_(janela.SegundoFormulario != 0
                               ? &MotorDoisFormularios::ImprimeRodapeSegundoFormulario
                               : &MotorDoisFormularios::ImprimeRodape) {}

    void imprime();

  private:
    QString campo(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsString(); }
    double numero(const char* nome) const { return relatorio_.FieldByName(QLatin1String(nome)).AsFloat(); }
    // The lower blocks of the two papers; the print runs the one of the paper it chose, whose
    // rules the catalogue holds.
    void ImprimeRodape() { imprimeRodape(layout_.primeiroFormulario); }
    void ImprimeRodapeSegundoFormulario() { imprimeRodape(layout_.segundoFormulario); }
    void imprimeRodape(const PapelGuia& papel);
    QString observacao() const;

    hostwin::TF_CertificadoInspecao& janela_;
    const LayoutDoisFormularios& layout_;
    const PapelGuia& papel_;
    TQuery& relatorio_;
    CatalogoRodape rodape_;
    PaginaLayout pagina_;
    MomentoRodape momento_ = MomentoRodape::QuebraNosItens;
    void (MotorDoisFormularios::*rodapeEscolhido_)();
};

void MotorDoisFormularios::imprime() {
    pagina_.imprimeRodape = [this] { (this->*rodapeEscolhido_)(); };
    pagina_.continuacao = {Continuacao::Linha::Atual, kColunaContinua};

    relatorio_.First();
    rodape_.leCabecalho();
    const TextosImpressos impressos{rodape_.cabecalho().consignatario, campo("DESTINO")};
    if (!relatorio_.IsEmpty()) CarimbaLotes(janela_, {.escopo = EscopoCarimbo::TodosPedidos});

    const ColunasItem& itens = papel_.itens;
    while (!relatorio_.Eof()) {
        pagina_.continuaSeCheia();
        ImprimeItem(pagina_, itens, campo("DESCRICAO"), numero("PESO"), numero("QUANTIDADE"),
                    campo("NATUREZA_VOLUME"));
        AcumulaItemRelatorio(pagina_, janela_, &impressos);
    }
    momento_ = MomentoRodape::QuebraNaObservacao;
    ImprimeObservacaoEmLaco(pagina_, observacao(), layout_.larguraObservacao, itens.descricao, u'*');
    PreencheAteFimDaPagina(pagina_, u'*', layout_.larguraObservacao, itens.descricao);
    momento_ = MomentoRodape::UltimaPagina;
    (this->*rodapeEscolhido_)();
}

// The block's rows stand at lines counted from the current line; the block moves that line on.
void MotorDoisFormularios::imprimeRodape(const PapelGuia& papel) {
    std::vector<PosicaoRodape> linhas(papel.rodape.begin(), papel.rodape.end());
    for (PosicaoRodape& posicao : linhas) posicao.linha += pagina_.L;
    rodape_.imprime(linhas, pagina_, momento_);
    pagina_.L += papel.avancoDoRodape;
}

QString MotorDoisFormularios::observacao() const {
    return ObservacaoOBS(TrimControle(janela_.edObsGeral.text()) + TrimControle(janela_.Memo1.Text()) +
                         TrimControle(janela_.DBMemo1.Text()));
}

}  // namespace

const PapelGuia& papelEscolhido(const hostwin::TF_CertificadoInspecao& janela,
                                const LayoutDoisFormularios& layout) {
    return janela.SegundoFormulario != 0 ? layout.segundoFormulario : layout.primeiroFormulario;
}

void imprimeDoisFormularios(hostwin::TF_CertificadoInspecao& janela, const LayoutDoisFormularios& layout) {
    MotorDoisFormularios(janela, layout).imprime();
}

}  // namespace zeldu::printing
