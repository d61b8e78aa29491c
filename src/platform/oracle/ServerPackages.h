#pragma once
// The server's PL/SQL packages and schema-level routines, written in C++ and registered by their
// qualified name ("ZELDU.PKG_ZELDU.GET_EMPRESA", "ZELDU.SET_NLS_PARAMETERS"). Statements call
// functions as Oracle does (with or without parentheses); blocks call procedures. Tests can make any
// routine fail with a given message, as a server error would.
#include <QString>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/db/Variant.h"
#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {

struct ServerCall {
    SqliteConnection& session;  // run SQL through session.prepare(...) inside the caller's work
    const std::vector<Variant>& args;
    const QString& name;

    // Argument i, or NULL when the caller passed fewer.
    Variant arg(size_t i) const { return i < args.size() ? args[i] : Variant::null(); }
};

using ServerRoutine = std::function<Variant(ServerCall&)>;

// One procedure call as a block made it: the routine, its arguments and, when it failed, the error
// text it raised (empty on success).
struct ServerCallRecord {
    QString name;  // upper-case qualified name
    std::vector<Variant> args;
    QString error;
};

class ServerPackages {
  public:
    static ServerPackages& instance();

    // Names are case-insensitive; registering a name again replaces the routine.
    void registerFunction(const QString& qualifiedName, ServerRoutine routine);
    void registerProcedure(const QString& qualifiedName, ServerRoutine routine);
    bool hasFunction(const QString& qualifiedName) const;
    bool hasProcedure(const QString& qualifiedName) const;

    // Runs a routine; unknown names raise ORA-06550/ORA-00904 style errors, failures set by tests
    // raise their message.
    Variant callFunction(SqliteConnection& session, const QString& name,
                         const std::vector<Variant>& args) const;
    void callProcedure(SqliteConnection& session, const QString& name,
                       const std::vector<Variant>& args) const;

    // Tests: every call of the routine raises message (an "ORA-20001: ..." style text) until cleared.
    void setFailure(const QString& qualifiedName, std::optional<QString> message);
    void clearFailures();

    // Tests: every procedure call since the last clear, in order, failed ones included (functions,
    // which statements call row by row, are not kept).
    std::vector<ServerCallRecord> procedureCalls() const;
    void clearProcedureCalls();

  private:
    ServerPackages();
    Variant call(const std::map<QString, ServerRoutine>& routines, SqliteConnection& session,
                 const QString& name, const std::vector<Variant>& args, const char* kind) const;

    mutable std::recursive_mutex mutex_;
    std::map<QString, ServerRoutine> functions_;
    std::map<QString, ServerRoutine> procedures_;
    std::map<QString, QString> failures_;
    mutable std::vector<ServerCallRecord> procedureCalls_;
};

// Registers routines from the file that defines them, at load time:
//   const ServerRoutineRegistration kFecharFrete(ServerRoutineRegistration::Procedure,
//                                                "ZELDU_VEN.PKG_ROMANEIO.FECHAR_FRETE", fecharFrete);
class ServerRoutineRegistration {
  public:
    enum Kind { Function, Procedure };
    ServerRoutineRegistration(Kind kind, const char* qualifiedName, ServerRoutine routine);
};

// The routines of the ZELDU schema the stand-in provides itself (registered on first use).
void registerZelduRoutines(ServerPackages& packages);

}  // namespace zeldu::oracle
