#pragma once
// What the freight-statement window decides, without a widget: the senders, the carriers of the
// marked closed rows with their addresses, the marks, storing a corrected address, and the send:
// one PDF statement per chosen carrier, one message per carrier in the notification outbox, and the
// statements deleted at the end whatever happened. TF_FechamentoFreteVendasEnviarEmail derives
// from it; a test drives it without a QApplication window.
//
// The statements are written into a private folder of their own (owner-only rights, see
// PastasDoEnvio.h), made for one send and removed with everything in it at its end; the clause key 10
// holds their names, and the files a send wrote are deleted by the paths it wrote, never by names
// read back from the database.
#include <QString>
#include <functional>

#include "common/outbox/NotifyLogic.h"
#include "freight/statements/FechamentoFreteRelatorio.h"
#include "platform/db/TFDMemTable.h"
#include "platform/db/TQuery.h"

namespace zeldu::freight {

// The clause-table keys the window reads and writes.
inline constexpr int kChaveTransportadorasMarcadas = 80;
inline constexpr int kChaveRomaneiosMarcados = 90;
inline constexpr int kChaveTransportadorasEscolhidas = 1;
inline constexpr int kChaveArquivosGerados = 10;
// The notification process of the freight statements.
inline constexpr int kProcessoFechamentoFrete = 5;
// The largest statement the outbox takes as an attachment.
inline constexpr qint64 kTamanhoMaximoAnexo = 34768;

class FechamentoFreteEnviarEmailLogic {
  public:
    FechamentoFreteEnviarEmailLogic();
    virtual ~FechamentoFreteEnviarEmailLogic();
    FechamentoFreteEnviarEmailLogic(const FechamentoFreteEnviarEmailLogic&) = delete;
    FechamentoFreteEnviarEmailLogic& operator=(const FechamentoFreteEnviarEmailLogic&) = delete;

    // The company of the statements; set by the list window before showing, 0 once closed.
    double V_CODIGO_EMPRESA = 0;

    TQuery Qr_Remetente;
    // The grid (cached updates: marks and typed addresses stay in the window).
    TQuery Qr_Transportadora;
    TQuery Qr_TransportadoraSelecionadas;
    TQuery Qr_Entidade;
    TQuery Qr_DadosEmail;
    TQuery Qr_Dados_Empresa;
    TQuery Qr_FechamentoFrete;
    TQuery Qr_GravaEmailEntidade;
    // The carriers chosen in one send, with the address the grid held for each.
    TFDMemTable RxMemoryEmailTransportadora;
    FechamentoFreteRelatorio ppReportFechamentoFrete{Qr_FechamentoFrete};

    // Runs after each statement is written, with its path (a copy may be kept; the file itself is
    // deleted at the end of the send).
    std::function<void(const QString& caminho)> AoGerarPdf;

    // Opens the senders, and the carriers under the clause key 80, as the list window does.
    void AbreConsultas();
    // Re-opens the senders (the process's default sender first) and makes the first one current.
    void AbreRemetentes();
    void AbreTransportadoras(int chave);
    // The send button is enabled exactly when there is a carrier.
    bool TemTransportadoras() const;

    // 1 marks every carrier, 0 clears the marks, 2 inverts them; the current row stays current.
    void MarcaTransportadoras(int modo);
    // After the grid's address of the current carrier changed: offers to store an address that is
    // not empty and differs from the one read; stores it when the person agrees and it is valid.
    void EmailAlterado();
    // Stores the address as the entity's "LO" address (every "LO" address of the entity takes it,
    // or one is inserted).
    void GravaEmailEntidade(const Variant& idEntidade, const QString& email);

    // The send (Spd_EnviarEmail).
    void Enviar();

    // Every "LO" address of the entity, joined with ";".
    QString EmailsEntidade(const Variant& idEntidade);
    // Queues one carrier's message with its statement; true when it went with its attachment.
    bool EnviaFechamentoTransportadora(const outbox::TEntidade& entidade, const QString& arquivo);
    // The first address refused is reported (a warning) and the result is false.
    bool ValidaEmailsNotificacoes(const outbox::TListaObjetos<outbox::TNotificacoes>& lista);

  protected:
    // The outbox writer the messages go through.
    outbox::NotifyLogic Notify;

  private:
    void verificaTransportadorasMarcadas();
    void verificaModeloEmail();
    void enviaTransportadoras(const QString& pasta, QStringList& gerados);
    QString remetente_;
};

}  // namespace zeldu::freight
