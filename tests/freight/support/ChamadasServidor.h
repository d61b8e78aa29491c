#pragma once
// What the freight tests read back after an action: the server procedures called since the last
// clear ("FECHAR_FRETE(1001, NULL, 03/03/2025)", a failed call marked " !") and the messages shown.
#include <QStringList>

#include "platform/oracle/ServerPackages.h"
#include "support/ScriptedDialogs.h"

namespace zeldu::freight::testing {

inline QStringList chamadasAoServidor() {
    QStringList out;
    for (const auto& c : oracle::ServerPackages::instance().procedureCalls()) {
        QStringList args;
        for (const Variant& a : c.args) args << (a.isClear() ? QStringLiteral("NULL") : a.toString());
        out << c.name.section(u'.', -1) + u'(' + args.join(QStringLiteral(", ")) + u')' +
                   (c.error.isEmpty() ? QString() : QStringLiteral(" !"));
    }
    return out;
}

inline QStringList textosMostrados(const ui::ScriptedDialogs& dialogs) {
    QStringList out;
    for (const auto& m : dialogs.messages()) out << m.text;
    return out;
}

}  // namespace zeldu::freight::testing
