/*
 * Fills a certificate window from a fields file by separating deciding from typing. Each window
 * builds a table from control name to a Campo, which checks a text and returns a Digitacao, the
 * deferred write to that control. digitaCampos runs the file's lines through the table, queues the
 * writes and performs them once no line has been refused. The two typeWindowFields overloads
 * differ only in their tables and in the window's name for messages.
 */
#include "WindowFields.h"

#include <QDate>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <QTime>
#include <cerrno>
#include <functional>
#include <map>
#include <vector>

#include "ExtensionLibrary.h"
#include "platform/core/DateSerial.h"
#include "platform/core/SystemError.h"
#include "platform/core/SystemFiles.h"
#include "platform/core/TextoSemControles.h"
#include "platform/core/TypedDate.h"
#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"

namespace zeldu::hostsim {

namespace {

// Far more than every field of a window holds: a larger file is not a fields file.
constexpr qint64 kMaiorArquivo = 1024 * 1024;

// A piece of the file as a message shows it: short, and with its control characters as escapes, so
// that neither a huge nor a binary line floods or garbles the terminal.
QString trecho(const QString& texto) { return TrechoVisivel(texto); }

// The file's lines as text. A line that is not UTF-8 (a file saved as Latin-1 or Windows-1252) is
// refused, naming it: read as UTF-8 anyway, its accented letters would print on the form as
// replacement characters.
QStringList linhasUtf8(const QString& path, QByteArray bytes) {
    // A byte order mark, where an editor put one, would otherwise become part of the first line's
    // field name or hide its leading "#".
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringList linhas;
    qsizetype inicio = 0;
    // Cuts at LF, CR or CR LF: in "A\r\nB" the first line ends at index 1, the pair is stepped
    // over as one break, and the second starts at index 3. The exit test comes after the append,
    // so an empty file gives one empty line, and so does whatever follows a final line break.
    while (true) {
        qsizetype fim = inicio;
        while (fim < bytes.size() && bytes[fim] != '\n' && bytes[fim] != '\r') ++fim;
        const QByteArray linha = bytes.sliced(inicio, fim - inicio);
        // A fresh decoder for each line keeps the error state of one line away from the next. The
        // line is appended before the test, so linhas.size() is already its number counted from 1.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        linhas << utf8.decode(linha);
        if (utf8.hasError())
            throw HostError(
                QStringLiteral("A linha %1 de %2 não é texto UTF-8: %3. Grave o arquivo de campos "
                               "em UTF-8.")
                    .arg(linhas.size())
                    .arg(path, trecho(linhas.last())));
        if (fim == bytes.size()) return linhas;
        inicio = fim + (bytes[fim] == '\r' && fim + 1 < bytes.size() && bytes[fim + 1] == '\n' ? 2 : 1);
    }
}

QStringList linhasDoArquivo(const QString& path) {
    QFile file;
    if (!openForReading(file, path))
        throw HostError(QStringLiteral("Não foi possível ler o arquivo de campos %1: %2")
                            .arg(path, systemErrorText(errno)));
    // Asking for one byte more than the limit tells a file of exactly 1048576 bytes, which is
    // accepted, from a longer one, without loading the whole of a huge file.
    const QByteArray bytes = file.read(kMaiorArquivo + 1);
    if (bytes.size() > kMaiorArquivo)
        throw HostError(
            QStringLiteral("O arquivo de campos %1 passa de 1 MB: não é o que se digita numa janela.")
                .arg(path));
    return linhasUtf8(path, bytes);
}

// What typing a text into a field does, decided before anything is typed: a text the field cannot
// take raises HostError naming the line.
using Digitacao = std::function<void()>;
using Campo = std::function<Digitacao(const QString& texto, const QString& onde)>;

// Takes any text, so the checking step has nothing to refuse. The inner lambda copies the text,
// because it runs after the line it came from has been processed, but refers to the control, which
// must still exist then.
Campo edicao(hostwin::TEdit& edit) {
    return [&edit](const QString& texto, const QString&) { return [&edit, texto] { edit.SetText(texto); }; };
}

// The date is parsed in the outer call, where a refusal can still stop the whole file; the
// returned write only stores the serial number. A blank text is not an error and stores 0.
Campo edicaoDeData(hostwin::TDateEdit& edit) {
    return [&edit](const QString& texto, const QString& onde) -> Digitacao {
        double data = 0.0;
        if (!texto.trimmed().isEmpty()) {
            const std::optional<QDateTime> dia = readTypedDateTime(texto.trimmed(), kTypedDay);
            if (!dia)
                throw HostError(
                    QStringLiteral("%1 não é uma data DD/MM/AAAA (%2).").arg(trecho(texto), onde));
            data = toDateSerial(dia->date());
        }
        return [&edit, data] { edit.Date = data; };
    };
}

Campo edicaoDeHora(hostwin::TTimeEdit& edit) {
    return [&edit](const QString& texto, const QString& onde) -> Digitacao {
        double hora = 0.0;
        if (!texto.trimmed().isEmpty()) {
            const std::optional<QTime> tempo = readTypedTime(texto.trimmed());
            if (!tempo)
                throw HostError(QStringLiteral("%1 não é uma hora HH:MM (%2).").arg(trecho(texto), onde));
            // The control holds the time as a fraction of a day: 06:00 is 21600000 ms, and divided
            // by the 86400000 ms of a day gives 0.25.
            hora = tempo->msecsSinceStartOfDay() / 86400000.0;
        }
        return [&edit, hora] { edit.Time = hora; };
    };
}

// The loop must not touch the window: it only fills the queue and the memo's lines, so an error on
// any line leaves earlier fields untyped too. Messages count lines from 1, blank and "#" lines
// included.
void digitaCampos(const QString& path, const QString& janela, const std::map<QString, Campo>& campos,
                  hostwin::TMemo& memo) {
    const QStringList linhas = linhasDoArquivo(path);
    std::vector<Digitacao> digitacoes;
    std::map<QString, qsizetype> linhaDoCampo;
    QStringList linhasDoMemo;
    bool memoDigitado = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        if (linha.trimmed().isEmpty() || linha.startsWith(u'#')) continue;
        const QString onde = QStringLiteral("linha %1 de %2").arg(i + 1).arg(path);
        // Only the first "=" separates, so Edit1=a=b gives the field the text "a=b".
        const qsizetype igual = linha.indexOf(u'=');
        if (igual < 0) throw HostError(QStringLiteral("Falta \"=\" na %1: %2").arg(onde, trecho(linha)));
        const QString nome = linha.left(igual).trimmed();
        const QString texto = linha.mid(igual + 1);
        // Handled before the duplicate check, because repeating Memo1 is how a memo of several
        // lines is written.
        if (nome == QLatin1String("Memo1")) {
            linhasDoMemo << texto;
            memoDigitado = true;
            continue;
        }
        const auto campo = campos.find(nome);
        if (campo == campos.end())
            throw HostError(QStringLiteral("A %1 não tem o campo %2 (%3).").arg(janela, trecho(nome), onde));
        const auto [anterior, primeiro] = linhaDoCampo.emplace(nome, i + 1);
        if (!primeiro) {
            throw HostError(QStringLiteral("O campo %1 aparece duas vezes em %2 (linhas %3 e %4): qual vale?")
                                .arg(nome, path)
                                .arg(anterior->second)
                                .arg(i + 1));
        }
        digitacoes.push_back(campo->second(texto, onde));
    }
    for (const Digitacao& digita : digitacoes) digita();
    // Without a Memo1 line the memo keeps what it holds, whereas a single "Memo1=" replaces that
    // with one empty line.
    if (memoDigitado) memo.SetLines(linhasDoMemo);
}

}  // namespace

void typeWindowFields(const QString& path, hostwin::TF_CertificadoInspecaoAvulsa& w) {
    std::map<QString, Campo> campos;
    for (hostwin::TEdit* edit :
         {&w.Edit1, &w.Edit2, &w.Edit3, &w.Edit4, &w.Edit5, &w.Edit6, &w.Edit7, &w.Edit8, &w.Edit9, &w.Edit10,
          &w.Edit11, &w.Edit12, &w.Edit13, &w.Edit14, &w.Edit15})
        campos.emplace(edit->Name(), edicao(*edit));
    digitaCampos(path, QStringLiteral("janela do certificado avulso"), campos, w.Memo1);
}

void typeWindowFields(const QString& path, hostwin::TF_CertificadoInspecao& w) {
    std::map<QString, Campo> campos;
    for (hostwin::TEdit* edit :
         {&w.edSerie, &w.edGrau1, &w.edGrau2, &w.edVias, &w.edit_notas, &w.edit_consignatario,
          &w.edit_destino, &w.edit_embarcador, &w.edit_remetente, &w.EdtSIF, &w.edtPontoEmbarque, &w.edtMarca,
          &w.edtEstabelecimentoOrigem, &w.edtRemetente, &w.edtEmbarcador, &w.edObsGeral})
        campos.emplace(edit->Name(), edicao(*edit));
    // These two controls take a number rather than a text, hence their own parsing Campo; the
    // other edits above accept what is written.
    campos.emplace(w.edit_data_emissao.Name(), edicaoDeData(w.edit_data_emissao));
    campos.emplace(w.AdrockDateTimeEdit3.Name(), edicaoDeHora(w.AdrockDateTimeEdit3));
    digitaCampos(path, QStringLiteral("janela de certificado"), campos, w.Memo1);
}

}  // namespace zeldu::hostsim
