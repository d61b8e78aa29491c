#pragma once
// While one lives, Ctrl+C (SIGINT) cancels the call running on the session instead of killing the
// process: the statement ends with ORA-01013, what is pending is undone, and the database file is
// closed as usual. A second Ctrl+C, when the first one found nothing to stop, ends the process.
#include "platform/oracle/Connection.h"

namespace zeldu::oraclesql {

class CancelOnInterrupt {
  public:
    explicit CancelOnInterrupt(oracle::Connection& session);
    ~CancelOnInterrupt();
    CancelOnInterrupt(const CancelOnInterrupt&) = delete;
    CancelOnInterrupt& operator=(const CancelOnInterrupt&) = delete;
};

}  // namespace zeldu::oraclesql
