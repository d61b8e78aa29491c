#pragma once
// The host's certificate windows as the printing exports see them: only their addresses pass
// through the library's entry points.
namespace zeldu::hostwin {
class TF_CertificadoInspecao;
class TF_CertificadoInspecaoAvulsa;
}  // namespace zeldu::hostwin
