#pragma once
// The agency-and-wallet banks (212, 224, 246, 594, 604, 637, 643, 707): one check digit and one free
// field over agency, wallet, convênio and nosso número; each bank prints its own boxes.
namespace revivavi {
class TBolBancoRegistro;
namespace banks {

void RegistrarFamiliaAgenciaCarteira(TBolBancoRegistro& registro);

}  // namespace banks
}  // namespace revivavi
