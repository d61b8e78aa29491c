#include "HostStatements.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>
#include <functional>
#include <set>

#include "HeadlessDialogs.h"
#include "HostSession.h"
#include "platform/db/TDataSet.h"
#include "platform/ui/DBGrid.h"

namespace zeldu::hostsim {
namespace {

using FreightExport = void (*)(void*, bool);

template <typename T>
T& child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) throw HostError(QStringLiteral("A janela %1 não tem %2.").arg(window.objectName(), QString::fromLatin1(name)));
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
            throw HostError(QStringLiteral("O romaneio %1 não existe ou não está fechado na empresa; nada foi enviado.")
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

// Copies the statements the send has written so far (clause key 10) into the folder.
void copiaExtratos(oracle::Connection& connection, const QString& pasta, QStringList& copiados) {
    auto statement = connection.prepare(QStringLiteral("SELECT CARACTER FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 10"));
    statement->execute();
    while (statement->next()) {
        const QString arquivo = statement->value(0).toString();
        const QString destino = QDir(pasta).filePath(QFileInfo(arquivo).fileName());
        if (copiados.contains(destino) || !QFileInfo::exists(arquivo)) continue;
        QFile::remove(destino);
        if (!QFile::copy(arquivo, destino)) throw HostError(QStringLiteral("Não foi possível copiar %1").arg(arquivo));
        copiados << destino;
    }
}

// Lists the messages queued after the one numbered desde; returns how many.
int listaMensagens(oracle::Connection& connection, qint64 desde, QTextStream& out) {
    auto mensagens = connection.prepare(
        QStringLiteral("SELECT ID_NOTIFICACAO, CHAVE, REMETENTE, DESTINATARIO, ASSUNTO FROM ZELDU.NOTIFICACAO "
                       "WHERE ID_NOTIFICACAO > :DESDE ORDER BY ID_NOTIFICACAO"));
    mensagens->bind(QStringLiteral("DESDE"), Variant::fromInt64(desde));
    mensagens->execute();
    auto anexos = connection.prepare(
        QStringLiteral("SELECT NOME_ARQUIVO, LENGTH(ANEXO) FROM ZELDU.NOTIFICACAO_ANEXO WHERE ID_NOTIFICACAO = :ID"));
    int total = 0;
    while (mensagens->next()) {
        ++total;
        out << "Mensagem " << mensagens->value(0).toString() << " à transportadora " << mensagens->value(1).toString()
            << ": de " << mensagens->value(2).toString() << " para " << mensagens->value(3).toString() << "\n  "
            << mensagens->value(4).toString() << '\n';
        anexos->bind(QStringLiteral("ID"), mensagens->value(0));
        anexos->execute();
        while (anexos->next())
            out << "  anexo " << anexos->value(0).toString() << " (" << anexos->value(1).toString() << " bytes)\n";
    }
    out << "Mensagens na caixa de saída: " << total << '\n';
    return total;
}

qint64 ultimaMensagem(oracle::Connection& connection) {
    auto statement = connection.prepare(QStringLiteral("SELECT NVL(MAX(ID_NOTIFICACAO), 0) FROM ZELDU.NOTIFICACAO"));
    statement->execute();
    return statement->next() ? statement->value(0).toInt64() : 0;
}

}  // namespace

void runSendStatements(const ExtensionLibrary& library, oracle::Connection& connection, const HostOptions& options,
                       QTextStream& out) {
    if (!options.keepPdfDir.isEmpty() && !QDir().mkpath(options.keepPdfDir))
        throw HostError(QStringLiteral("Não foi possível criar a pasta %1").arg(options.keepPdfDir));
    const qint64 antes = ultimaMensagem(connection);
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
            }
        } catch (const std::exception& e) {
            if (erro.isEmpty()) erro = QString::fromUtf8(e.what());
        }
    };
    // Every message is answered with its first button (Yes to the send questions).
    auto dialogs = std::make_unique<DrivingDialogs>(
        out, [&](QDialog& janela) { conduz(janela); },
        [&] {
            if (options.keepPdfDir.isEmpty()) return;
            try {
                copiaExtratos(connection, options.keepPdfDir, copiados);
            } catch (const std::exception& e) {
                if (erro.isEmpty()) erro = QString::fromUtf8(e.what());
            }
        });
    std::unique_ptr<ui::Dialogs> previous = ui::Dialogs::install(std::move(dialogs));
    struct Restore {
        std::unique_ptr<ui::Dialogs>& previous;
        ~Restore() { ui::Dialogs::install(std::move(previous)); }
    } restore{previous};

    out << "Enviando os fechamentos de frete dos romaneios";
    for (int r : options.sendStatements) out << ' ' << r;
    out << ".\n";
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
    if (listaMensagens(connection, antes, out) == 0)
        throw HostError(QStringLiteral("Nenhuma mensagem foi posta na caixa de saída."));
}

}  // namespace zeldu::hostsim
