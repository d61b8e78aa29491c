// The file set's remittance and return operations: they do no bank work themselves, they find the
// bank and hand it the file's lines.
#include "REVivavi/cnab/CnabDespacho.h"

#include <QFileInfo>

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolFormatacao.h"
#include "REVivavi/cnab/CnabArquivoTexto.h"

namespace revivavi {
namespace cnab {

const TBolBancoPlugin& BancoDosArquivos(const QString& codigo) {
    const TBolBancoPlugin* banco = TBolBancoRegistro::Instance().Find(codigo);
    if (banco == nullptr) {
        throw Exception(
            QStringLiteral("Processamento de arquivos remessa / retorno para o banco %1 não está disponível").arg(codigo));
    }
    return *banco;
}

QString IdentificarRetorno(TBolCobranca& cobranca, const QString& primeiraLinha) {
    switch (primeiraLinha.size()) {
        case 240:
            cobranca.LayoutArquivo = laCNAB240;
            if (primeiraLinha[142] != u'2') {
                throw Exception(cobranca.NomeArquivo +
                                QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
            }
            return primeiraLinha.left(3);
        case 400:
            cobranca.LayoutArquivo = laCNAB400;
            if (!primeiraLinha.startsWith(QStringLiteral("02RETORNO01COBRANCA"))) {
                throw Exception(cobranca.NomeArquivo +
                                QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
            }
            return primeiraLinha.mid(76, 3);
        default:
            cobranca.LayoutArquivo = laOutro;
            throw Exception(cobranca.NomeArquivo +
                            QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
}

}  // namespace cnab

bool TBolCobranca::GerarRemessa() {
    if (Titulos().Count() == 0) {
        throw Exception(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    }
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) TipoMovimento = tmRemessa;
    // The first title decides the bank; the bank's writer checks every other title.
    const QString codigo =
        FormatarCampo(Titulos().GetItem(0).Cedente().ContaBancaria().Banco().Codigo(), 3, false, u'0');
    QStringList remessa;
    if (!cnab::BancoDosArquivos(codigo).GerarRemessa(*this, remessa)) return false;
    cnab::GravarLinhas(NomeArquivo, remessa);
    return true;
}

bool TBolCobranca::LerRetorno() {
    Titulos().Clear();
    if (!QFileInfo::exists(NomeArquivo)) {
        throw Exception(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    }
    const QStringList linhas = cnab::LerLinhasDoArquivo(NomeArquivo);
    if (linhas.size() < 3) return false;
    const QString codigo = cnab::IdentificarRetorno(*this, linhas.first());
    TipoMovimento = tmRetorno;
    return cnab::BancoDosArquivos(codigo).LerRetorno(*this, linhas);
}

}  // namespace revivavi
