#pragma once
// Tables whose rows belong to the session that wrote them. The application's database keeps each
// session's rows of the clause table apart (two clerks fill their lists under the same keys at the
// same time), so every session of the stand-in gets a private table of that name, which hides the
// file's own (kept for the schema's sake, always empty).
namespace zeldu::oracle {

struct SessionTable {
    const char* name;     // as SQLite holds it: "SCHEMA.TABLE"
    const char* columns;  // the columns of the schema's table
    const char* indexed;  // the column its lists are read by
};

inline constexpr SessionTable kSessionTables[] = {
    {"ZELDU.CLAUSULA_IN", "CHAVE NUMBER(10) NOT NULL, NUMERO NUMBER, DATA DATE, CARACTER VARCHAR2(4000)",
     "CHAVE"},
};

}  // namespace zeldu::oracle
