#pragma once
// The stand-in database's schema area of printing: the tables the printing statements and the
// host's print queries read and write beyond the core area (invoices and their items, products,
// orders with their items and production lots, the per-company sales parameters), with the indexes
// their joins need, and a small demo data set over them. The area registers itself when its
// library (zeldu_printing_schema) is linked; createSchema and loadDemoData of platform/oracle then
// treat it like every other area.
//
// Demo data: billing method "METODO_A" and two companies when the core area's demo data has not
// put them there; orders 101 and 102 (company 1, edible, different consignees and destinations),
// 103 (company 1, inedible) and 104 (company 1, no invoice), their invoices issued at the moment
// the data is loaded (the clock's SYSDATE), items and lots, some lots from another plant's S.I.F.
namespace zeldu::printing {

inline constexpr const char* kAreaEsquemaImpressao = "printing";

}  // namespace zeldu::printing
