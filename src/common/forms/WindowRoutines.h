#pragma once
// The window routines of U_ZELDU: enabling a window's controls, telling whether the current row was
// changed, and exporting a grid to an Excel file.
#include <QString>

class QWidget;

namespace zeldu {
class TDataSet;
namespace ui {
class TDBGridBase;
}

// Edits become read-only (their text can still be copied); memos, buttons, speed buttons, radio
// groups, check boxes, date edits, lookup combo boxes and the component pack's grid are enabled or
// disabled; other controls stay as they are. Containers are handled before themselves.
void HabilitaControles(QWidget* container, bool enable);

// True when a field of the current row counts as changed (see the comments in the source).
bool RegistroAlterado(const TDataSet* query);

// Asks for the export file; empty when cancelled or when an existing file is not to be replaced.
QString EscolheArquivoExcel();

// Writes every row of the grid to the chosen .xls or .xlsx file.
void ExportaGridExcel(ui::TDBGridBase* grid);

}  // namespace zeldu
