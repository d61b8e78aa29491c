/*
 * Keeps C++ routines in two maps, one for functions and one for procedures, keyed by upper-case
 * name, and runs them on request. Registration objects fill the maps through the single instance.
 * callFunction and callProcedure both go through call(), which checks for a forced failure, finds
 * the routine and runs it; callProcedure also logs the outcome. One mutex guards the maps, the
 * failures and the log.
 */
#include "platform/oracle/ServerPackages.h"

#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

// The local static is built on first use, so registrations running during static initialisation in
// other source files find it ready whatever their order.
ServerPackages& ServerPackages::instance() {
    static ServerPackages packages;
    return packages;
}

// Receives *this because instance() is still building its static here; calling instance() from
// inside would re-enter that initialisation.
ServerPackages::ServerPackages() { registerZelduRoutines(*this); }

void ServerPackages::registerFunction(const QString& qualifiedName, ServerRoutine routine) {
    std::lock_guard lock(mutex_);
    functions_[qualifiedName.toUpper()] = std::move(routine);
}

void ServerPackages::registerProcedure(const QString& qualifiedName, ServerRoutine routine) {
    std::lock_guard lock(mutex_);
    procedures_[qualifiedName.toUpper()] = std::move(routine);
}

bool ServerPackages::hasFunction(const QString& qualifiedName) const {
    std::lock_guard lock(mutex_);
    return functions_.count(qualifiedName.toUpper()) > 0;
}

bool ServerPackages::hasProcedure(const QString& qualifiedName) const {
    std::lock_guard lock(mutex_);
    return procedures_.count(qualifiedName.toUpper()) > 0;
}

Variant ServerPackages::call(const std::map<QString, ServerRoutine>& routines, SqliteConnection& session,
                             const QString& name, const std::vector<Variant>& args, const char* kind) const {
    const QString key = name.toUpper();
    ServerRoutine routine;
    {
        std::lock_guard lock(mutex_);
        // Looked up before the routine itself, so a forced failure is raised even for a name that
        // is not registered, and one entry covers a function and a procedure of the same name.
        auto failure = failures_.find(key);
        if (failure != failures_.end()) throw OracleError(failure->second, 20001);
        auto found = routines.find(key);
        if (found == routines.end())
            throw OracleError(
                QStringLiteral("ORA-06550: %1 '%2' não existe no servidor").arg(QString::fromUtf8(kind), key),
                6550);
        // Copied under the lock and run after it is released, so a long routine does not block
        // other threads and a replaced registration cannot destroy it mid-call.
        routine = found->second;
    }
    ServerCall call{session, args, key};
    return raisingOracleErrors([&] { return routine(call); }, key);
}

Variant ServerPackages::callFunction(SqliteConnection& session, const QString& name,
                                     const std::vector<Variant>& args) const {
    return call(functions_, session, name, args, "função");
}

void ServerPackages::callProcedure(SqliteConnection& session, const QString& name,
                                   const std::vector<Variant>& args) const {
    // Takes its own copy of the arguments before the call. The record is appended only when the
    // routine ends, so a procedure that calls another through here is logged after it.
    ServerCallRecord record{name.toUpper(), args, QString()};
    auto keep = [&] {
        std::lock_guard lock(mutex_);
        procedureCalls_.push_back(record);
    };
    try {
        call(procedures_, session, name, args, "procedimento");
    } catch (const OracleError& e) {
        // Unknown names and forced failures raised by call() arrive here too, so they are logged
        // with their text before the error goes on to the caller.
        record.error = e.text();
        keep();
        throw;
    }
    keep();
}

std::vector<ServerCallRecord> ServerPackages::procedureCalls() const {
    std::lock_guard lock(mutex_);
    return procedureCalls_;
}

void ServerPackages::clearProcedureCalls() {
    std::lock_guard lock(mutex_);
    procedureCalls_.clear();
}

void ServerPackages::setFailure(const QString& qualifiedName, std::optional<QString> message) {
    std::lock_guard lock(mutex_);
    if (message)
        failures_[qualifiedName.toUpper()] = *message;
    else
        failures_.erase(qualifiedName.toUpper());
}

ServerRoutineRegistration::ServerRoutineRegistration(Kind kind, const char* qualifiedName,
                                                     ServerRoutine routine) {
    const QString name = QString::fromUtf8(qualifiedName);
    if (kind == Function)
        ServerPackages::instance().registerFunction(name, std::move(routine));
    else
        ServerPackages::instance().registerProcedure(name, std::move(routine));
}

void ServerPackages::clearFailures() {
    std::lock_guard lock(mutex_);
    failures_.clear();
}

}  // namespace zeldu::oracle
