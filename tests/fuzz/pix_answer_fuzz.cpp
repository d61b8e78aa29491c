// The PIX client's readers of a bank's answers, on any body a server may send: the token's fields, a
// problem, a location, a charge and a page of charges are each read or refused with the client's own
// error (EPixException); nothing else may escape, crash or exhaust the stack, whatever the nesting.
// Input: the first byte picks the reader; the rest is the answer's body.
// fuzz-link: revivavi_pix
#include <cstdint>
#include <cstdlib>

#include "REVivavi/pix/PixExceptions.h"
#include "REVivavi/pix/PixJson.h"
#include "REVivavi/pix/PixSchemas.h"
#include "REVivavi/pix/PixSchemasCob.h"

using namespace revivavi::pix;

namespace {

void readToken(const QByteArray& body) {
    const pixjson::Json j = pixjson::Analisar(body);
    (void)pixjson::Texto(j, "access_token");
    (void)pixjson::Texto(j, "refresh_token");
    (void)pixjson::Inteiro(j, "expires_in");
    (void)pixjson::Booleano(j, "active");
}

template <typename Answer>
void readAnswer(const QByteArray& body, Answer answer) {
    answer.LerJSON(body);
    (void)answer.AsJSON();  // what was read can be written again
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    try {
        switch (data[0] % 5) {
            case 0:
                readToken(body);
                break;
            case 1:
                readAnswer(body, TPixProblema());
                break;
            case 2:
                readAnswer(body, TPixLocCompleta());
                break;
            case 3:
                readAnswer(body, TPixCob());
                break;
            default: {
                TPixCobsConsultadas page;
                page.LerJSON(body);
                break;
            }
        }
    } catch (const EPixException&) {
        // the client's refusal of an answer it cannot read
    }
    return 0;
}
