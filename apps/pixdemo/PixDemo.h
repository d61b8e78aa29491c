#pragma once
// pixdemo: starts the local PIX server (a throw-away certificate authority and a scripted PSP that
// speaks the sandbox of bank 341) and runs a title's PIX charge against it through the real HTTPS
// client: the OAuth2 token, a due-date charge created for a title, the charge read back, and the BR
// Code the slip would print. Nothing leaves the machine; no secret is printed.
#include <QStringList>
#include <QTextStream>

namespace zeldu::pixdemo {

// 0 when the whole flow ran, 1 when a step failed (the reason on err), 2 for bad arguments.
int run(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace zeldu::pixdemo
