#pragma once
// The stand-in host's own database session: the embedded database (created with demo data when the
// file is missing), the session setup a host does after logging in, and the connection parameters
// it leaves in zeldu.zeldu_session for the library.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/oracle/Connection.h"

namespace zeldu::hostsim {

class HostSession {
  public:
    // Opens the file; a missing file is made whole with the schema and the demo data, or not at all
    // (see openDemoDatabase). The areas a file lacks are added with their demo rows. HostError on
    // failure.
    explicit HostSession(const QString& databasePath);
    ~HostSession();

    oracle::Connection* handle() const { return connection_.get(); }
    bool created() const { return created_; }

    // Whether the company (CODIGO_EMPRESA) is one of the database's.
    bool hasCompany(double company) const;
    // The host's own session settings: Brazilian number and date texts and the company context.
    void setUpSession(double company);
    // Replaces the "*BDE*" rows by one row per "NAME=value" line, in line order, in a transaction
    // left open for DBSync to consume them: another clerk's host starting at the same moment must
    // neither read these rows nor delete them (commit() after DBSync ends it).
    void writeConnectionParameters(const QStringList& lines);
    int connectionParameterRows() const;
    // Commits what the session still holds (a host commits its work before it ends).
    void commit();

  private:
    std::unique_ptr<oracle::Connection> connection_;
    bool created_ = false;
};

}  // namespace zeldu::hostsim
