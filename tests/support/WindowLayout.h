#pragma once
// What a person sees of a shown window, checked control by control: every caption and value of a
// button, a label, an edit, a list box or a grid title fits the room its control has, and no two
// controls of one panel lie over each other. Each fault is one line naming the window's path to the
// control ("F_Erro/SpeedButton1: ...").
#include <QString>
#include <QStringList>

class QWidget;

namespace zeldu::testing {

QStringList layoutFaults(const QWidget& window);

// With the environment variable ZELDU_WINDOW_PICTURES naming a folder, saves a picture of the window
// there under the given name (".png" added), so a person can look at what the check saw.
void saveWindowPicture(QWidget& window, const QString& name);

}  // namespace zeldu::testing
