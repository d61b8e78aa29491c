#pragma once
// TRUNC and ROUND of a DATE to one of Oracle's units ('YYYY', 'Q', 'MM', 'WW', 'DAY', 'HH', 'MI', ...).
#include <QString>

#include "platform/oracle/OracleFormats.h"

namespace zeldu::oracle {

// TRUNC(date, unit): the start of the unit the date falls in. ROUND(date, unit): the start of the
// nearer one, by Oracle's rule for the unit (a year rounds up on July 1st, a month on the 16th, a day
// at noon). The unit is one element of a date's model; OracleError with ORA-01821 for a text that is
// no element, ORA-01899 for an element that is no unit (SS) and ORA-01898 for two (YYYYMM), and with
// ORA-01841 for a date, given or computed, that Oracle's DATE cannot hold.
double truncateDate(double serial, const QString& unit, const NlsSettings& nls);
double roundDate(double serial, const QString& unit, const NlsSettings& nls);

}  // namespace zeldu::oracle
