/*
 * Reads a fields file in two passes: the first parses the lines and collects the texts per edit,
 * the second hands them to the window. A line that cannot be used raises HostError in the first
 * pass, so a mistake on the last line still leaves the window as it was.
 */
#include "StandaloneFields.h"

#include <QFile>
#include <QStringList>
#include <map>

#include "ExtensionLibrary.h"
#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"

namespace zeldu::hostsim {

namespace {

// Keyed by the control's own Name(), the spelling the file has to use. The pointers lead into w,
// so the map must not outlive the window.
std::map<QString, hostwin::TEdit*> editsOf(hostwin::TF_CertificadoInspecaoAvulsa& w) {
    std::map<QString, hostwin::TEdit*> edits;
    for (hostwin::TEdit* edit :
         {&w.Edit1, &w.Edit2, &w.Edit3, &w.Edit4, &w.Edit5, &w.Edit6, &w.Edit7, &w.Edit8, &w.Edit9, &w.Edit10,
          &w.Edit11, &w.Edit12, &w.Edit13, &w.Edit14, &w.Edit15})
        edits.emplace(edit->Name(), edit);
    return edits;
}

}  // namespace

void typeStandaloneFields(const QString& path, hostwin::TF_CertificadoInspecaoAvulsa& window) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw HostError(
            QStringLiteral("Não foi possível ler o arquivo de campos %1: %2").arg(path, file.errorString()));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');

    const std::map<QString, hostwin::TEdit*> edits = editsOf(window);
    std::map<hostwin::TEdit*, QString> typed;
    QStringList memo;
    bool memoTyped = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Splitting at LF leaves the CR of a CR LF ending on the line; uncut, it would become part
        // of the field's text.
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype equals = line.indexOf(u'=');
        const QString name = line.left(equals).trimmed();
        const auto where = QStringLiteral("linha %1 de %2").arg(i + 1).arg(path);
        if (equals < 0) throw HostError(QStringLiteral("Falta \"=\" na %1: %2").arg(where, line));
        const QString text = line.mid(equals + 1);
        if (name == QLatin1String("Memo1")) {
            memo << text;
            memoTyped = true;
            continue;
        }
        const auto edit = edits.find(name);
        if (edit == edits.end())
            throw HostError(
                QStringLiteral("A janela do certificado avulso não tem o campo %1 (%2).").arg(name, where));
        // A repeated name overwrites: Edit3=A followed by Edit3=B types only B.
        typed[edit->second] = text;
    }
    for (const auto& [edit, text] : typed) edit->SetText(text);
    // With no Memo1 line the memo is left untouched.
    if (memoTyped) window.Memo1.SetLines(memo);
}

}  // namespace zeldu::hostsim
