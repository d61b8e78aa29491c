#pragma once
// The freight area of the stand-in database: what the freight-closing windows read and write
// (romaneios, carrier trips, expense-control rows and their items, invoices and CT-e documents,
// price tables, carriers and their e-mail addresses, the sales parameters, the closing history,
// the notification processes and mail templates). The DDL and the demo data live in two files; the
// area registers both (SchemaFreight.cpp). The freight rules of the server package
// ZELDU_VEN.PKG_ROMANEIO are C++ routines (PkgRomaneio.cpp).

namespace zeldu::oracle::freight {

extern const char* const kDdl;
extern const char* const kDemoData;

}  // namespace zeldu::oracle::freight
