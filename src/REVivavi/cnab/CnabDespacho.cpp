// The file set's remittance and return operations: they do no bank work themselves, they find the
// bank and hand it the file's lines.
#include "REVivavi/cnab/CnabDespacho.h"

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/cnab/CnabArquivoTexto.h"
#include "REVivavi/cnab/CnabRegistro.h"
#include "platform/core/SystemFiles.h"
#include "platform/core/TextoSemControles.h"

namespace revivavi {
namespace cnab {

// Both directions meet here: a return gets its bank code from the file's first line, a remittance
// from the first title, and this lookup turns the code into a plugin reference or raises, so
// callers need no null test. The functions in cnab work on lines in memory; the two TBolCobranca
// methods at the end add the disk around them. LayoutArquivo and TipoMovimento are set on the
// TBolCobranca before the bank is called.
const TBolBancoPlugin& BancoDosArquivos(const QString& codigo) {
    const TBolBancoPlugin* banco = TBolBancoRegistro::Instance().Find(codigo);
    if (banco == nullptr) {
        throw Exception(
            QStringLiteral("Processamento de arquivos remessa / retorno para o banco %1 não está disponível")
                .arg(zeldu::ControlesVisiveis(codigo)));
    }
    return *banco;
}

QString IdentificarRetorno(TBolCobranca& cobranca, QLatin1StringView primeiraLinha) {
    cobranca.LayoutArquivo = LayoutDoPrimeiroRegistro(primeiraLinha);
    switch (cobranca.LayoutArquivo) {
        case laCNAB240: {
            const QByteArray primeiro =
                QByteArray(primeiraLinha.data(), primeiraLinha.size()).leftJustified(240, ' ');
            // A line cut short, down to 8 characters, can still count as CNAB240, so it is padded
            // before index 142 (position 143) is read; the blank found there then refuses it.
            if (primeiro[142] != '2') {
                throw Exception(
                    cobranca.NomeArquivo +
                    QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
            }
            return QString::fromLatin1(primeiro.left(3));
        }
        case laCNAB400: {
            // The layout test also takes "01REMESSA" and any line of exactly 400 characters as
            // CNAB400, so a remittance gets this far and is refused here.
            if (!primeiraLinha.startsWith(QLatin1StringView("02RETORNO01COBRANCA"))) {
                throw Exception(
                    cobranca.NomeArquivo +
                    QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
            }
            // Positions 77 to 79. With the padding, a line that ends earlier gives blanks and
            // still three characters.
            return QString::fromLatin1(
                QByteArray(primeiraLinha.data(), primeiraLinha.size()).leftJustified(400, ' ').mid(76, 3));
        }
        case laOutro:
            break;
    }
    throw Exception(cobranca.NomeArquivo +
                    QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
}

bool LerRetornoDasLinhas(TBolCobranca& cobranca, const LinhasArquivo& linhas, DestinoTitulos& destino) {
    // Tested before the line count: reading stops at the long line, so a short list here may be a
    // broken file and not an empty return.
    if (linhas.LinhaLonga() > 0) {
        // Called for its effects: it sets the layout that picks 240 or 400 for the message, and a
        // file that is no return at all is refused as such first.
        IdentificarRetorno(cobranca, linhas.first());
        const int tamanho = cobranca.LayoutArquivo == laCNAB240 ? 240 : 400;
        throw Exception(
            QStringLiteral("Linha %1 do arquivo retorno: o registro passa dos %2 caracteres do layout "
                           "CNAB%2; o arquivo não foi lido além dela")
                .arg(linhas.LinhaLonga())
                .arg(tamanho));
    }
    if (linhas.size() < 3) return false;
    const QString codigo = IdentificarRetorno(cobranca, linhas.first());
    cobranca.TipoMovimento = tmRetorno;
    return BancoDosArquivos(codigo).LerTitulosDoRetorno(cobranca, linhas, destino);
}

bool LinhasRemessa(TBolCobranca& cobranca, QStringList& remessa) {
    if (cobranca.Titulos().Count() == 0) {
        throw Exception(
            QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    }
    // A test remittance stays one; any other value, such as the tmRetorno left by an earlier
    // reading, becomes tmRemessa.
    if (cobranca.TipoMovimento != tmRemessa && cobranca.TipoMovimento != tmRemessaTeste)
        cobranca.TipoMovimento = tmRemessa;
    // The first title decides the bank; the bank's writer checks every other title.
    const QString codigo = FormatarCampo(
        cobranca.Titulos().GetItem(0).Cedente().ContaBancaria().Banco().Codigo(), 3, false, u'0');
    return BancoDosArquivos(codigo).GerarRemessa(cobranca, remessa);
}

}  // namespace cnab

bool TBolCobranca::GerarRemessa() {
    QStringList remessa;
    // The lines are complete before GravarLinhas runs, so a refused title or a False leaves the
    // file as it was.
    if (!cnab::LinhasRemessa(*this, remessa)) return false;
    cnab::GravarLinhas(NomeArquivo, remessa);
    return true;
}

bool TBolCobranca::LerRetorno() {
    // Cleared before the file is looked for, so a missing file leaves an empty list and not the
    // titles of an earlier return.
    Titulos().Clear();
    if (!zeldu::pathExists(NomeArquivo)) {
        throw Exception(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    }
    // The limit is 400 for both layouts. A line of 241 to 400 characters passes here even in a
    // CNAB240 file; Registro refuses it when built for 240.
    const cnab::LinhasArquivo linhas = cnab::LinhasArquivo::DoArquivo(NomeArquivo, cnab::kMaiorRegistro);
    return cnab::LerParaTitulos(*this, [&](cnab::DestinoTitulos& destino) {
        return cnab::LerRetornoDasLinhas(*this, linhas, destino);
    });
}

}  // namespace revivavi
