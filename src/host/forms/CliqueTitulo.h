#pragma once
// The title-click sort of the list windows: the query's order is replaced by the clicked column,
// keeping its conditions. The markers are SQL comments, so they change nothing in the result.
#include <QString>

namespace zeldu {
class TQuery;

void CliqueTitulo(TQuery& query, const QString& fieldName);

}  // namespace zeldu
