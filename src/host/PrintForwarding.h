#pragma once
// Each printing export hands its single argument, unchanged, to one printing procedure. The
// procedures come from the printing libraries; a layout not built into this library raises an
// exception naming it, so no export ever returns having silently printed nothing.
#include <QString>
#include <stdexcept>
#include <string_view>

#include "host/HostWindowTypes.h"

namespace zeldu::host {

using CertificateProcedure = void (*)(zeldu::hostwin::TF_CertificadoInspecao**);
using StandaloneProcedure = void (*)(zeldu::hostwin::TF_CertificadoInspecaoAvulsa**);

class EPrintLayoutUnavailable : public std::runtime_error {
  public:
    explicit EPrintLayoutUnavailable(std::string_view procedure);
};

// The procedure registered under a name, or nullptr. The built-in procedures are registered when
// the table is first used; set() replaces one (tests) and returns the previous one.
CertificateProcedure certificateProcedure(std::string_view procedure);
StandaloneProcedure standaloneProcedure(std::string_view procedure);
CertificateProcedure setCertificateProcedure(std::string_view procedure, CertificateProcedure fn);
StandaloneProcedure setStandaloneProcedure(std::string_view procedure, StandaloneProcedure fn);

// What the export with this ordinal does with its argument. Throws std::logic_error for an ordinal
// that is not a printing export of that window kind.
void forwardPrint(int ordinal, zeldu::hostwin::TF_CertificadoInspecao** window);
void forwardPrint(int ordinal, zeldu::hostwin::TF_CertificadoInspecaoAvulsa** window);

}  // namespace zeldu::host
