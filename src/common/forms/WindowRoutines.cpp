/*
 * Switches a window's controls between usable and locked, tells whether the current row counts as
 * changed, and exports a grid to a spreadsheet. The first job walks the widget tree and sorts the
 * controls into kinds, which decide between read-only and disabled. The export runs in sequence:
 * the file is chosen and an overwrite confirmed, the extension picks the writer, and the closing
 * message comes only once that writer has returned. No state is kept between calls.
 */
#include "common/forms/WindowRoutines.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>

#include "platform/db/TDataSet.h"
#include "platform/ui/Components.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/core/Exception.h"
#include "platform/ui/SpreadsheetWriters.h"

namespace zeldu {
namespace {

using namespace ui;

// The class library's kinds, in the order the routine tests them.
enum class ControlKind { Edit, Enablable, Other };

// QDateEdit and QTimeEdit both derive from QDateTimeEdit, so the time edit is excluded explicitly;
// it falls to Other and is left as it is.
bool isDateEdit(QWidget* w) { return qobject_cast<QDateTimeEdit*>(w) && !qobject_cast<QTimeEdit*>(w); }

ControlKind kindOf(QWidget* w) {
    if (qobject_cast<QLineEdit*>(w)) return ControlKind::Edit;
    const bool enablable = qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                           qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w) ||
                           qobject_cast<TRadioGroup*>(w) ||
                           (qobject_cast<QCheckBox*>(w) && !qobject_cast<TDBCheckBox*>(w)) || isDateEdit(w) ||
                           qobject_cast<TDBLookupComboBox*>(w) || qobject_cast<TcxGrid*>(w);
    return enablable ? ControlKind::Enablable : ControlKind::Other;
}

// Controls made of inner widgets are one control, not a container of others.
bool isContainer(QWidget* w) {
    // An editable combo box or a spin box holds a QLineEdit of its own. Walking into it would make
    // that inner edit read-only apart from its owner, so these classes end the descent.
    return !qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractScrollArea*>(w) &&
           !qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QComboBox*>(w) &&
           !qobject_cast<QAbstractButton*>(w) && !qobject_cast<TDBGridBase*>(w);
}

}  // namespace

void HabilitaControles(QWidget* container, bool enable) {
    if (!container) return;
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // The walk goes down before the child's own kind is applied, so nested controls are
        // reached at any depth; a childless or composite widget goes straight to the switch.
        if (isContainer(child) && !child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(child, enable);
        switch (kindOf(child)) {
            case ControlKind::Edit:
                static_cast<QLineEdit*>(child)->setReadOnly(!enable);
                break;
            case ControlKind::Enablable:
                child->setEnabled(enable);
                break;
            case ControlKind::Other:
                break;
        }
    }
}

// The test depends on the dataset's state. In an edit the texts are compared, so a value changed
// from A to B and back to A counts as unchanged. In an insert one filled field is enough, whoever
// filled it. In other states only a blob's own flag can answer true.
bool RegistroAlterado(const TDataSet* query) {
    if (!query || !query->Active() || query->RecNo() == 0) return false;
    for (const TField* field : query->Fields()) {
        if (field->IsBlob()) {
            if (field->Modified()) return true;
            continue;
        }
        switch (query->State()) {
            case TDataSetState::dsEdit:
                if (field->Value().toString() != field->OldValue().toString()) return true;
                break;
            case TDataSetState::dsInsert:
                if (!field->IsNull()) return true;
                break;
            default:
                break;
        }
    }
    return false;
}

QString EscolheArquivoExcel() {
    FileDialogRequest request;
    request.title = QStringLiteral("Exportar dados do grid");
    request.filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    // The name gets the extension of the chosen format, so a name typed without one still exports.
    request.extensionFromFilter = true;
    const QString fileName = Dialogs::instance().saveFile(request).fileName;
    if (fileName.isEmpty()) return QString();
    if (QFile::exists(fileName) &&
        Dialogs::instance().messageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"),
                                       MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return QString();
    return fileName;
}

void ExportaGridExcel(TDBGridBase* grid) {
    const QString fileName = EscolheArquivoExcel();
    if (fileName.isEmpty()) return;
    // suffix() gives what follows the last dot, so sales.2.Xls becomes .XLS; a name with no dot
    // yields a lone dot and raises before anything is written.
    const QString extension = QStringLiteral(".") + QFileInfo(fileName).suffix().toUpper();
    if (extension == QStringLiteral(".XLS"))
        writeXls(grid->exportSheet(), fileName);
    else if (extension == QStringLiteral(".XLSX"))
        writeXlsx(grid->exportSheet(), fileName);
    else
        throw Exception(QStringLiteral("Extensão de arquivo não suportada!"));
    Dialogs::instance().messageDlg(QStringLiteral("Exportação do grid concluída."), MsgDlgType::Information,
                                   mbOK);
}

}  // namespace zeldu
