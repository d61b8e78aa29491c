#pragma once
// Tables of bank cases: a title, the changes one case makes to it, and what the bank must answer.
// Expected values were worked out from the banks' rules, digit by digit, outside this code.
#include <QString>
#include <functional>
#include <ostream>
#include <vector>

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolTitulo.h"

// Texts in failure messages as text, not as arrays of 16-bit units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace revivavi::banks_testing {

// Every case starts from this title: agency 1234-5, post 07, account 1234567-8, payee 7654321-9,
// convênio 123456, company code 87654321, wallet 09, nosso número 345678, uso do banco " USO ",
// account type 01, contract 02 3456789-1, correspondent agency 77, due 2026-03-05, 1.234,50.
void PreencherBase(TBolTitulo& titulo, const QString& banco);

// What a slip form hands in; a box the bank leaves alone comes back as it was.
TBolCaixasBoleto CaixasDoChamador();
TBolCaixasBoleto CaixasDe(const TBolTitulo& titulo);

struct CasoBanco {
    const char* nome;
    std::function<void(TBolTitulo&, TBolCedente&, TBolContaBancaria&)> ajustar;
    QString digito;
    QString campoLivre;
    TBolCaixasBoleto caixas;
};

// Runs every case on a fresh base title with the clock fixed in 2026 (two banks print the year).
void VerificarCasos(const QString& banco, const std::vector<CasoBanco>& casos);

// The error text of an action, or "(no error)".
QString MensagemDe(const std::function<void()>& acao);

}  // namespace revivavi::banks_testing
