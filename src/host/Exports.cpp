// The library's entry points. Each is a thin C shell over the routines of LibraryMain and the print
// forwarding, so the behaviour stays testable without loading the library.
#include "host/LibraryMain.h"
#include "host/PrintExportList.h"
#include "host/PrintForwarding.h"

using zeldu::hostwin::TF_CertificadoInspecao;
using zeldu::hostwin::TF_CertificadoInspecaoAvulsa;

extern "C" {

// The first and third arguments are part of the host's calling sequence and carry nothing.
void DBSync(void* /*unused*/, zeldu::oracle::Connection* handle, void* /*unused*/) {
    zeldu::host::DBSync(handle);
}

void LibExit() { zeldu::host::LibExit(); }

// The first argument is part of the host's calling sequence and carries nothing.
void Ex_F_FechamentoFreteVendas(void* /*unused*/, bool Modal) {
    zeldu::host::Ex_F_FechamentoFreteVendas(Modal);
}

#define ZELDU_DEFINE_CERTIFICATE_EXPORT(ordinal, name, procedure) \
    void name(TF_CertificadoInspecao** window) { zeldu::host::forwardPrint(ordinal, window); }
#define ZELDU_DEFINE_STANDALONE_EXPORT(ordinal, name, procedure) \
    void name(TF_CertificadoInspecaoAvulsa** window) { zeldu::host::forwardPrint(ordinal, window); }

ZELDU_CERTIFICATE_WINDOW_EXPORTS(ZELDU_DEFINE_CERTIFICATE_EXPORT)
ZELDU_STANDALONE_WINDOW_EXPORTS(ZELDU_DEFINE_STANDALONE_EXPORT)

}  // extern "C"

namespace {
// Loading the library runs the start routine, as a library's main block does; unloading frees
// what the application object would still own.
__attribute__((constructor)) void libraryLoaded() { zeldu::host::libraryLoaded(); }
__attribute__((destructor)) void libraryUnloaded() { zeldu::host::libraryUnloaded(); }
}  // namespace
