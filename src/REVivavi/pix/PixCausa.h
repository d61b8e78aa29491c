#pragma once
// Why a PIX call came back without what it expected, as an error message gives it after its own
// text: the transport's reason, or the HTTP status and the start of the answer. Answers come from
// outside: what a message quotes of them has its credentials masked and its control characters
// escaped, and is bounded.
#include <QByteArray>
#include <QString>

#include "REVivavi/pix/PixLogMask.h"
#include "REVivavi/pix/PixSchemas.h"
#include "platform/core/TextoSemControles.h"

namespace revivavi::pix {

// How many characters of an answer a message quotes.
inline constexpr qsizetype kTrechoDaResposta = 200;

// A text from outside as a message may quote it: line breaks, tabs, other control characters and
// direction controls written as escapes ("\n", "\x01", "\u202E"), and cut after `maximo`
// characters with "…".
inline QString TrechoVisivel(const QString& texto, qsizetype maximo = kTrechoDaResposta) {
    return zeldu::TrechoVisivel(texto, maximo);
}

// An answer that is not the one expected: "HTTP 500 Internal Server Error; resposta (24 bytes):
// "Falha interna do gateway"", or "...; resposta vazia".
QString DescreverRespostaHttp(int status, const QByteArray& textoDoStatus, const QByteArray& corpo,
                              const PixLogMask& mascara);

// The problem an endpoint kept of a failed call: "HTTP 400 Cobrança inválida: <detail>" with its
// violations; a transport failure (status 0) is its reason alone.
QString DescreverProblema(const TPixProblema& problema, const PixLogMask& mascara);

// An error's own text followed by its cause.
QString ComCausa(const QString& mensagem, const QString& causa);

}  // namespace revivavi::pix
