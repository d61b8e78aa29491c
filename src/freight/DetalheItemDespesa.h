#pragma once
// The expense-item editor, "Detalhe Despesas": one item of a romaneio or of a carrier trip, typed by
// the person. The romaneio editor (TF_FechamentoFreteVendasDetalheItem) and the trip editor
// (TF_FechamentoFreteVendasDetalheViagemItem) are this window with their own VarianteDetalheItem and
// their own rule of when the look-ups act.
//
// How a closing window uses it: it creates the editor once, with itself as owner and its item query,
// and releases it in its destructor, before the item query goes. Its item query carries the item
// statements (ConfiguraAtualizacaoItem), the defaults of a new item (ValoresIniciaisItem, after
// insert) and the checks (VerificaItem, before post) with FocaCampo of this editor as their focus
// target. Per item it enables or disables the editor's controls (HabilitaControles), then calls
// NovoRegistro(itens) for a new item, AlteraRegistro(itens) to change one, ShowModal() to show one,
// or ExcluiRegistro(itens, true, 0) to delete one.
#include <QGroupBox>
#include <QToolButton>

#include "common/forms/C_DetailGrid5.h"
#include "freight/DetalheItemDespesaLogic.h"
#include "freight/ItemLancamentoDespesa.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataSource.h"

namespace zeldu::freight {

class TF_DetalheItemDespesa : public forms::TF_DetailGrid5 {
    Q_OBJECT
  public:
    ~TF_DetalheItemDespesa() override;

    // The opening window's item query, which the data controls show and edit.
    ui::TDataSource DS_Item;
    TQuery Q_Usuarios;
    ui::TDataSource DS_Usuarios{&Q_Usuarios};

    ui::TDBEdit* DBEdit2;  // CODIGO_DESPESA
    QToolButton* b_Despesa;
    ui::TDBText* DBText_DescricaoDespesa;
    ui::TcxDBDateEdit* DBDateEdit1;  // DATA_OCORRENCIA
    ui::TDBEdit* DBEdit9;            // ID_GRUPO_DESPESA
    QToolButton* b_Grupo;
    ui::TDBText* DBText_DescricaoGrupo;
    ui::TDBEdit* DBEdit8;  // CODIGO_FORNECEDOR
    QToolButton* b_Fornecedor;
    ui::TDBText* DBText_RazaoSocial;
    ui::TDBEdit* DBEdit6;  // VALOR_DESPESA
    ui::TDBEdit* DBEdit5;  // QUANTIDADE
    ui::TDBMemo* DBMemo1;  // OBSERVACAO
    QGroupBox* GroupBox_Usuarios;
    ui::TDBText *DBText_UsuarioCriacao, *DBText_DataCriacao;
    ui::TDBText *DBText_UsuarioVisto, *DBText_DataVisto;
    ui::TDBText *DBText_UsuarioAprovacao, *DBText_DataAprovacao;

    void FormShow() override;
    void b_DespesaClick();
    void b_GrupoClick();
    void b_FornecedorClick();
    // The leave steps of the code edits (they act only while the look-ups act).
    void DBEdit2Exit();
    void DBEdit9Exit();
    void DBEdit8Exit();

    // Moves the focus to the control of a failing item check.
    void FocaCampo(CampoItem campo);

  protected:
    TF_DetalheItemDespesa(QWidget* owner, TQuery& itens, const VarianteDetalheItem& variante);
    // Whether the look-ups of the leave steps act now.
    virtual bool BuscasAtivas() const = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void montaCampos();
    void montaUsuarios();
    TField& campo(const QString& nome) const;
    // A picker: the code edit takes the focus, the chosen row's code goes into the field and the
    // edit's leave step runs.
    void escolhe(ui::TDBEdit* edit, const QString& sql, const QString& nomeCampo, void (TF_DetalheItemDespesa::*sai)());
    // The quantity and value edits follow what the expense type asks for.
    void pedeValor(ui::TDBEdit* edit, bool pede);

    const VarianteDetalheItem& variante_;
};

}  // namespace zeldu::freight
