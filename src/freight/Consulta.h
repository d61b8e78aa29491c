#pragma once
// A query of one routine on "Data_Base", freed when the routine returns (also when it fails).
#include <QString>

#include "common/U_ZELDU.h"
#include "platform/db/TQuery.h"

namespace zeldu::freight {

struct Consulta : TQuery {
    explicit Consulta(const QString& texto) {
        SetDatabaseName(QString(kDataBase));
        SQL().SetText(texto);
    }
};

}  // namespace zeldu::freight
