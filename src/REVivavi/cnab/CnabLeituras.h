#pragma once
// Reading rows that several return layouts share: the same member filled the same way, wherever the
// layout puts it. Each file that includes this has its own copies (internal linkage), so the compile-
// time check of a table can tell that every row's reader is there.
#include "REVivavi/BolTitulo.h"
#include "REVivavi/cnab/CnabRegistro.h"

namespace revivavi::cnab::leituras {

// Sets a payee text only when the record's differs from the one the title carries already (the payee
// of the title before it): a return's details repeat the payee, and its texts are then shared.
inline void Atribuir(QString& destino, const CampoLido& c) {
    if (destino != c.Fatia()) destino = c.Texto();
}

// "1"/"01" physical person, "2"/"02" company, anything else other.
inline TTipoInscricao TipoInscricao(const CampoLido& c, QStringView fisica, QStringView juridica) {
    if (c.Fatia() == fisica) return tiPessoaFisica;
    if (c.Fatia() == juridica) return tiPessoaJuridica;
    return tiOutro;
}

// File header.
constexpr LerCampo NomeCedente = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().Nome = c.Aparado();
};
constexpr LerCampo CodigoBanco = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().ContaBancaria().Banco().setCodigo(c.Texto());
};
constexpr LerCampo DataArquivo6 = [](Leitura& l, const CampoLido& c) { l.cabecalho.DataArquivo = c.Data6(); };
constexpr LerCampo DataArquivo8 = [](Leitura& l, const CampoLido& c) { l.cabecalho.DataArquivo = c.Data8(); };
constexpr LerCampo NumeroArquivo = [](Leitura& l, const CampoLido& c) {
    l.cabecalho.NumeroArquivo = c.InteiroAparado();
};

// Payee.
constexpr LerCampo TipoInscricaoCedente2 = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().TipoInscricao = TipoInscricao(c, u"01", u"02");
};
constexpr LerCampo TipoInscricaoCedente1 = [](Leitura& l, const CampoLido& c) {
    l.titulo.Cedente().TipoInscricao = TipoInscricao(c, u"1", u"2");
};
constexpr LerCampo NumeroCPFCGCCedente = [](Leitura& l, const CampoLido& c) {
    Atribuir(l.titulo.Cedente().NumeroCPFCGC, c);
};
constexpr LerCampo CodigoCedente = [](Leitura& l, const CampoLido& c) {
    Atribuir(l.titulo.Cedente().CodigoCedente, c);
};
constexpr LerCampo CodigoAgencia = [](Leitura& l, const CampoLido& c) {
    Atribuir(l.titulo.Cedente().ContaBancaria().CodigoAgencia, c);
};
constexpr LerCampo DigitoAgencia = [](Leitura& l, const CampoLido& c) {
    Atribuir(l.titulo.Cedente().ContaBancaria().DigitoAgencia, c);
};
constexpr LerCampo NumeroConta = [](Leitura& l, const CampoLido& c) {
    Atribuir(l.titulo.Cedente().ContaBancaria().NumeroConta, c);
};
constexpr LerCampo DigitoConta = [](Leitura& l, const CampoLido& c) {
    Atribuir(l.titulo.Cedente().ContaBancaria().DigitoConta, c);
};

// Title.
constexpr LerCampo SeuNumero = [](Leitura& l, const CampoLido& c) { l.titulo.SeuNumero = c.Texto(); };
constexpr LerCampo NossoNumero = [](Leitura& l, const CampoLido& c) { l.titulo.NossoNumero = c.Texto(); };
constexpr LerCampo Carteira = [](Leitura& l, const CampoLido& c) { l.titulo.Carteira = c.Texto(); };
constexpr LerCampo ValorDocumento = [](Leitura& l, const CampoLido& c) {
    l.titulo.ValorDocumento = c.Dinheiro();
};
constexpr LerCampo ValorDespesaCobranca = [](Leitura& l, const CampoLido& c) {
    l.titulo.ValorDespesaCobranca = c.Dinheiro();
};
constexpr LerCampo ValorIOF = [](Leitura& l, const CampoLido& c) { l.titulo.ValorIOF = c.Dinheiro(); };
constexpr LerCampo ValorAbatimento = [](Leitura& l, const CampoLido& c) {
    l.titulo.ValorAbatimento = c.Dinheiro();
};
constexpr LerCampo ValorDesconto = [](Leitura& l, const CampoLido& c) {
    l.titulo.ValorDesconto = c.Dinheiro();
};
constexpr LerCampo ValorMoraJuros = [](Leitura& l, const CampoLido& c) {
    l.titulo.ValorMoraJuros = c.Dinheiro();
};
constexpr LerCampo ValorOutrosCreditosAparado = [](Leitura& l, const CampoLido& c) {
    l.titulo.ValorOutrosCreditos = c.DinheiroAparado();
};
// A credit date of blanks or zeros is a title not yet credited, not a broken file.
constexpr LerCampo DataCredito6 = [](Leitura& l, const CampoLido& c) {
    l.titulo.DataCredito = c.Data6Opcional();
};
constexpr LerCampo DataCredito8 = [](Leitura& l, const CampoLido& c) {
    l.titulo.DataCredito = c.Data8Opcional();
};
constexpr LerCampo NomeSacado = [](Leitura& l, const CampoLido& c) { l.titulo.Sacado().Nome = c.Texto(); };

}  // namespace revivavi::cnab::leituras
