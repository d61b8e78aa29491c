#pragma once
// The stand-in database's tables that printing reads and writes (invoices and their items,
// products, companies, orders with their items and production lots, the clause table, the
// configuration and the per-company sales parameters), and a small demo data set over them.
#include <QDateTime>

#include "platform/oracle/Connection.h"

namespace zeldu::printing {

// Creates each table that does not exist yet; tables already there are left as they are.
void criaTabelasImpressao(oracle::Connection& conexao);

// Two companies, edible and inedible products, four orders with invoices, items and lots (some
// lots from another plant's S.I.F.), billing method "METODO_A", company parameters. Issue dates
// are `emissao`. Order numbers: 101 and 102 (company 1, edible, different consignees and
// destinations), 103 (company 1, inedible), 104 (company 1, no invoice).
void insereDadosDemonstracao(oracle::Connection& conexao, const QDateTime& emissao);

}  // namespace zeldu::printing
