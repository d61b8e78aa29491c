#include "HostStatements.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <cerrno>
#include <functional>
#include <set>

#include "HeadlessDialogs.h"
#include "HostSession.h"
#include "freight/statements/PastasDoEnvio.h"
#include "platform/core/SystemError.h"
#include "platform/core/SystemFiles.h"
#include "platform/core/WholeFile.h"
#include "platform/db/TDataSet.h"
#include "platform/ui/DBGrid.h"

namespace zeldu::hostsim {

void guardaExtrato(const QString& extrato, const QString& destino) {
    QFile origem(extrato);
    if (!origem.open(QIODevice::ReadOnly))
        throw HostError(
            QStringLiteral("Não foi possível ler o extrato %1: %2").arg(extrato, systemErrorText(errno)));
    const QByteArray conteudo = origem.readAll();
    writeWholeFile(destino, [&](QIODevice& copia) { return copia.write(conteudo) == conteudo.size(); });
}

namespace {

using FreightExport = void (*)(void*, bool);

template <typename T>
T& child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw HostError(
            QStringLiteral("A janela %1 não tem %2.").arg(window.objectName(), QString::fromLatin1(name)));
    return *found;
}

// Lists every closed row of the company up to the last day, marks the given romaneios and sends.
// Nothing is marked or sent when one of them is not listed.
void enviaDaLista(QWidget& lista, const QList<int>& romaneios) {
    child<QDateEdit>(lista, "AdrockDateTimeEdit1").setDate(QDate(2000, 1, 1));
    child<QCheckBox>(lista, "CheckBox1").setChecked(false);
    child<QCheckBox>(lista, "CheckBox3").setChecked(true);
    child<QLineEdit>(lista, "edtTransportadora").setText(QStringLiteral("0"));
    child<QToolButton>(lista, "b_Novo").click();
    TDataSet* linhas = child<ui::TcxGrid>(lista, "grdRomaneio").model()->dataSet();
    if (!linhas || !linhas->Active())
        throw HostError(QStringLiteral("A janela de fechamento de frete não listou os romaneios fechados."));
    const QString campo = QStringLiteral("SEQUENCIAL_ROMANEIO");
    for (int romaneio : romaneios)
        if (!linhas->Locate(campo, Variant::fromInteger(romaneio)))
            throw HostError(
                QStringLiteral("O romaneio %1 não existe ou não está fechado na empresa; nada foi enviado.")
                    .arg(romaneio));
    for (int romaneio : romaneios) {
        linhas->Locate(campo, Variant::fromInteger(romaneio));
        linhas->Edit();
        linhas->FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
        linhas->Post();
    }
    child<QToolButton>(lista, "B_EnviarFechamento").click();
}

// Chooses every carrier and sends.
void enviaTransportadoras(QWidget& envio) {
    child<QToolButton>(envio, "b_SelecionarTodos").click();
    child<QToolButton>(envio, "Spd_EnviarEmail").click();
}

// The statements the send has written so far: clause key 10 names them, and they are in the send's
// folder in the temporary folder, which carries the number of this process (the send runs in it).
QStringList extratosDoEnvio(oracle::Connection& connection) {
    QStringList nomes;
    auto statement =
        connection.prepare(QStringLiteral("SELECT CARACTER FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 10"));
    statement->execute();
    while (statement->next()) nomes << statement->value(0).toString();
    QStringList extratos;
    const QDir temporaria(QDir::tempPath());
    const QString pastas = freight::kPrefixoPastaDoEnvio +
                           QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-*");
    for (const QString& pasta : temporaria.entryList({pastas}, QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& nome : nomes) {
            const QString extrato = QDir(temporaria.filePath(pasta)).filePath(QFileInfo(nome).fileName());
            if (QFileInfo(extrato).isFile()) extratos << extrato;
        }
    return extratos;
}

// Copies the statements the send has written so far into the folder, each once.
void copiaExtratos(oracle::Connection& connection, const QString& pasta, QStringList& copiados) {
    for (const QString& extrato : extratosDoEnvio(connection)) {
        const QString destino = QDir(pasta).filePath(QFileInfo(extrato).fileName());
        if (copiados.contains(destino)) continue;
        guardaExtrato(extrato, destino);
        copiados << destino;
    }
}

// The clause key under which this session notes the messages it queues. Another clerk sending at
// the same time queues messages numbered among this run's, so the numbers alone cannot tell them
// apart; the clause list is the session's own, and so is a trigger that writes it.
constexpr int kChaveMensagensPostas = 990;

void anotaMensagensPostas(oracle::Connection& connection) {
    connection
        .prepare(QStringLiteral("DELETE ZELDU.CLAUSULA_IN WHERE CHAVE = %1").arg(kChaveMensagensPostas))
        ->execute();
    connection
        .prepare(QStringLiteral(
                     "CREATE TRIGGER ZELDU.TG_HOSTSIM_MENSAGENS_POSTAS AFTER INSERT ON ZELDU.NOTIFICACAO "
                     "FOR EACH ROW BEGIN INSERT INTO ZELDU.CLAUSULA_IN (CHAVE, NUMERO) VALUES (%1, "
                     ":NEW.ID_NOTIFICACAO); END;")
                     .arg(kChaveMensagensPostas))
        ->execute();
}

// Lists the messages this session queued; returns how many.
int listaMensagens(oracle::Connection& connection, QTextStream& out) {
    auto mensagens = connection.prepare(
        QStringLiteral(
            "SELECT ID_NOTIFICACAO, CHAVE, REMETENTE, DESTINATARIO, ASSUNTO FROM ZELDU.NOTIFICACAO "
            "WHERE ID_NOTIFICACAO IN (SELECT NUMERO FROM ZELDU.CLAUSULA_IN WHERE CHAVE = %1) "
            "ORDER BY ID_NOTIFICACAO")
            .arg(kChaveMensagensPostas));
    mensagens->execute();
    auto anexos = connection.prepare(QStringLiteral(
        "SELECT NOME_ARQUIVO, LENGTH(ANEXO) FROM ZELDU.NOTIFICACAO_ANEXO WHERE ID_NOTIFICACAO = :ID"));
    int total = 0;
    while (mensagens->next()) {
        ++total;
        out << "Mensagem " << mensagens->value(0).toString() << " à transportadora "
            << mensagens->value(1).toString() << ": de " << mensagens->value(2).toString() << " para "
            << mensagens->value(3).toString() << "\n  " << mensagens->value(4).toString() << '\n';
        anexos->bind(QStringLiteral("ID"), mensagens->value(0));
        anexos->execute();
        while (anexos->next())
            out << "  anexo " << anexos->value(0).toString() << " (" << anexos->value(1).toString()
                << " bytes)\n";
    }
    return total;
}

// What the outbox holds now: every message, and those the outside sender has yet to deliver.
void resumeCaixaDeSaida(oracle::Connection& connection, int postas, QTextStream& out) {
    auto caixa = connection.prepare(
        QStringLiteral("SELECT COUNT(*), NVL(SUM(DECODE(ENVIADO, 0, 1, 0)), 0) FROM ZELDU.NOTIFICACAO"));
    caixa->execute();
    caixa->next();
    out << "Mensagens postas por este envio: " << postas << '\n'
        << "Mensagens na caixa de saída: " << caixa->value(0).toString() << " (" << caixa->value(1).toString()
        << " a enviar)\n";
}

// The error window, read as a person reads it, with the technical details it copies.
void leJanelaDeErro(QWidget& janela, QTextStream& log) {
    const auto* memo = janela.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    log << "Janela de erro: " << (memo ? memo->toPlainText().trimmed() : QString()) << '\n';
    auto* copia = janela.findChild<QAction*>(QStringLiteral("Copiarinformaestcnicas1"));
    if (!copia) return;
    copia->trigger();
    const QString tecnica = ui::Dialogs::instance()
                                .clipboardText()
                                .section(QStringLiteral("****** Mensagem Técnica ******"), 1)
                                .trimmed();
    log << "  Informações técnicas: " << QString(tecnica).replace(u'\n', QStringLiteral("\n    ")) << '\n';
}

}  // namespace

void runSendStatements(const ExtensionLibrary& library, oracle::Connection& connection,
                       const HostOptions& options, QTextStream& out, QTextStream& log) {
    anotaMensagensPostas(connection);
    QStringList copiados;
    bool listaAberta = false, envioAberto = false;
    QString erro;  // a step that failed inside the library's windows; raised once the export returns
    const auto conduz = [&](QWidget& janela) {
        try {
            if (janela.objectName() == QLatin1String("F_FechamentoFreteVendas")) {
                listaAberta = true;
                enviaDaLista(janela, options.sendStatements);
            } else if (janela.objectName() == QLatin1String("F_FechamentoFreteVendasEnviarEmail")) {
                envioAberto = true;
                enviaTransportadoras(janela);
            } else if (janela.objectName() == QLatin1String("F_Erro")) {
                leJanelaDeErro(janela, log);
            }
        } catch (const std::exception& e) {
            if (erro.isEmpty()) erro = messageOf(e);
        }
    };
    // Every message is answered with its first button (Yes to the send questions).
    auto dialogs = std::make_unique<DrivingDialogs>(
        log, [&](QDialog& janela) { conduz(janela); },
        [&] {
            if (options.keepPdfDir.isEmpty()) return;
            try {
                copiaExtratos(connection, options.keepPdfDir, copiados);
            } catch (const std::exception& e) {
                if (erro.isEmpty()) erro = messageOf(e);
            }
        });
    std::unique_ptr<ui::Dialogs> previous = ui::Dialogs::install(std::move(dialogs));
    struct Restore {
        std::unique_ptr<ui::Dialogs>& previous;
        ~Restore() { ui::Dialogs::install(std::move(previous)); }
    } restore{previous};

    log << "Enviando os fechamentos de frete dos romaneios";
    for (int r : options.sendStatements) log << ' ' << r;
    log << ".\n";
    auto freight = reinterpret_cast<FreightExport>(library.entryPoint("Ex_F_FechamentoFreteVendas"));
    freight(nullptr, options.modal);
    // A modeless window is open when the export returns: the host works in it now.
    if (!listaAberta)
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (janela->objectName() == QLatin1String("F_FechamentoFreteVendas") && janela->isVisible()) {
                conduz(*janela);
                janela->close();
            }
    if (!erro.isEmpty()) throw HostError(erro);
    if (!listaAberta) throw HostError(QStringLiteral("A janela de fechamento de frete não abriu."));
    if (!envioAberto) throw HostError(QStringLiteral("A janela de envio do fechamento de frete não abriu."));
    for (const QString& copia : copiados) out << "Extrato guardado: " << copia << '\n';
    const int postas = listaMensagens(connection, out);
    resumeCaixaDeSaida(connection, postas, out);
    if (postas == 0) throw HostError(QStringLiteral("Nenhuma mensagem foi posta na caixa de saída."));
}

}  // namespace zeldu::hostsim
