#pragma once
// The statements of the freight-statement window (see FechamentoFreteEnviarEmailSql.cpp).
namespace zeldu::freight::sql {

// The senders: the default sender of notification process 5, then the user's own "LO" addresses.
extern const char* const kRemetente;
// The carriers of the marked closed rows (clause key :chave), each with its first "LO" address.
extern const char* const kTransportadora;
// The carriers chosen in the window (clause key :chave).
extern const char* const kTransportadoraSelecionadas;
// The "LO" addresses of one entity.
extern const char* const kEntidade;
// The company's freight mail template (one row when it is set up for process 5).
extern const char* const kDadosEmail;
// The company's name, address and telephone for the template's tags.
extern const char* const kDadosEmpresa;
// The rows of one carrier's statement.
extern const char* const kFechamentoFrete;
// Stores an address of an entity's type (updates every address of the type, or inserts one).
extern const char* const kGravaEmailEntidade;

// Why the company has no mail template: its parameters name none, or one that is not of process 5.
extern const char* const kAutoTextoDaEmpresa;
extern const char* const kProcessoDoAutoTexto;

}  // namespace zeldu::freight::sql
