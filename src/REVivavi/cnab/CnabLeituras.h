#pragma once
// Reading rows that several return layouts share: the same member filled the same way, wherever the
// layout puts it.
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/CnabRegistro.h"

namespace revivavi::cnab::leituras {

// "1"/"01" physical person, "2"/"02" company, anything else other.
inline TTipoInscricao TipoInscricao(const CampoLido& c, QStringView fisica, QStringView juridica) {
    if (c.Fatia() == fisica) return tiPessoaFisica;
    if (c.Fatia() == juridica) return tiPessoaJuridica;
    return tiOutro;
}

// File header.
inline constexpr LerCampo NomeCedente = [](Leitura& l, const CampoLido& c) { l.titulo.Cedente().Nome = c.Aparado(); };
inline constexpr LerCampo CodigoBanco = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().ContaBancaria().Banco().setCodigo(c.Texto());
};
inline constexpr LerCampo DataArquivo6 = [](Leitura& l, const CampoLido& c) { l.cabecalho.DataArquivo = c.Data6(); };
inline constexpr LerCampo DataArquivo8 = [](Leitura& l, const CampoLido& c) { l.cabecalho.DataArquivo = c.Data8(); };
inline constexpr LerCampo NumeroArquivo = [](Leitura& l, const CampoLido& c) {
    l.cabecalho.NumeroArquivo = c.InteiroAparado();
};

// Payee.
inline constexpr LerCampo TipoInscricaoCedente2 = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().TipoInscricao = TipoInscricao(c, u"01", u"02");
};
inline constexpr LerCampo TipoInscricaoCedente1 = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().TipoInscricao = TipoInscricao(c, u"1", u"2");
};
inline constexpr LerCampo NumeroCPFCGCCedente = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().NumeroCPFCGC = c.Texto();
};
inline constexpr LerCampo CodigoCedente = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().CodigoCedente = c.Texto();
};
inline constexpr LerCampo CodigoAgencia = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().ContaBancaria().CodigoAgencia = c.Texto();
};
inline constexpr LerCampo DigitoAgencia = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().ContaBancaria().DigitoAgencia = c.Texto();
};
inline constexpr LerCampo NumeroConta = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().ContaBancaria().NumeroConta = c.Texto();
};
inline constexpr LerCampo DigitoConta = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().ContaBancaria().DigitoConta = c.Texto();
};

// Title.
inline constexpr LerCampo SeuNumero = [](Leitura& l, const CampoLido& c) { l.titulo.SeuNumero = c.Texto(); };
inline constexpr LerCampo NossoNumero = [](Leitura& l, const CampoLido& c) { l.titulo.NossoNumero = c.Texto(); };
inline constexpr LerCampo Carteira = [](Leitura& l, const CampoLido& c) { l.titulo.Carteira = c.Texto(); };
inline constexpr LerCampo ValorDocumento = [](Leitura& l, const CampoLido& c) { l.titulo.ValorDocumento = c.Dinheiro(); };
inline constexpr LerCampo ValorDespesaCobranca = [](Leitura& l, const CampoLido& c) {
    l.titulo.ValorDespesaCobranca = c.Dinheiro();
};
inline constexpr LerCampo ValorIOF = [](Leitura& l, const CampoLido& c) { l.titulo.ValorIOF = c.Dinheiro(); };
inline constexpr LerCampo ValorAbatimento = [](Leitura& l, const CampoLido& c) { l.titulo.ValorAbatimento = c.Dinheiro(); };
inline constexpr LerCampo ValorDesconto = [](Leitura& l, const CampoLido& c) { l.titulo.ValorDesconto = c.Dinheiro(); };
inline constexpr LerCampo ValorMoraJuros = [](Leitura& l, const CampoLido& c) { l.titulo.ValorMoraJuros = c.Dinheiro(); };
inline constexpr LerCampo ValorOutrosCreditosAparado = [](Leitura& l, const CampoLido& c) {
    l.titulo.ValorOutrosCreditos = c.DinheiroAparado();
};
// A credit date of blanks or zeros is a title not yet credited, not a broken file.
inline constexpr LerCampo DataCredito6 = [](Leitura& l, const CampoLido& c) { l.titulo.DataCredito = c.Data6Opcional(); };
inline constexpr LerCampo DataCredito8 = [](Leitura& l, const CampoLido& c) { l.titulo.DataCredito = c.Data8Opcional(); };
inline constexpr LerCampo NomeSacado = [](Leitura& l, const CampoLido& c) { l.titulo.Sacado().Nome = c.Texto(); };

}  // namespace revivavi::cnab::leituras
