#include "REVivavi/cnab/Cnab400.h"

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi::cnab {
namespace {

constexpr Campo kTrailer[] = {
    Literal(1, 1, "9"),
    Brancos(2, 394),
    Contagem("NumeroSequencial", 395, 400, [](const Escrita& e) { return qint64(e.cobranca.Titulos().Count()) + 2; }),
};
static_assert(CobreRegistro(kTrailer, kTamanho400));

const QString kIdentificacaoRetorno = QStringLiteral("02RETORNO01COBRANCA");

}  // namespace

bool GerarRemessa400(const TBolCobranca& cobranca, QStringList& remessa, const BancoArquivo& banco,
                     const Remessa400& layout) {
    remessa.clear();
    const TBolTituloList& titulos = cobranca.Titulos();
    if (titulos.Count() == 0) throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    const TBolTitulo& primeiro = titulos.GetItem(0);
    remessa << MontarRegistro(layout.cabecalho, Escrita{cobranca, primeiro, 0, 0});
    for (int i = 0; i < titulos.Count(); ++i) {
        const TBolTitulo& titulo = titulos.GetItem(i);
        if (CodigoBancoDoTitulo(titulo) != banco.codigo) {
            throw Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(banco.codigo, banco.nome));
        }
        remessa << MontarRegistro(layout.detalhe, Escrita{cobranca, titulo, i, int(remessa.size())});
    }
    remessa << MontarRegistro(kTrailer, Escrita{cobranca, primeiro, titulos.Count(), int(remessa.size())});
    return true;
}

bool LerRetorno400(TBolCobranca& cobranca, const QStringList& retorno, const BancoArquivo& banco,
                   const Retorno400& layout) {
    cobranca.Titulos().Clear();
    if (retorno.isEmpty()) RecusarRetornoVazio();
    const QString& cabecalho = retorno.first();
    if (layout.conferirTamanhoDoCabecalho) {
        if (cabecalho.size() != kTamanho400) {
            cobranca.LayoutArquivo = laOutro;
            throw Exception(QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes")
                                .arg(cabecalho.size()));
        }
        cobranca.LayoutArquivo = laCNAB400;
    }
    ExigirTamanho(cabecalho, 1, kTamanho400);
    if (!cabecalho.startsWith(kIdentificacaoRetorno)) {
        throw Exception(cobranca.NomeArquivo + QString::fromUtf16(layout.naoEhRetorno));
    }
    if (layout.codigoBanco.Fatia(cabecalho) != banco.codigo) {
        throw Exception(
            QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(banco.codigo, banco.nome));
    }

    RetornoEmLeitura leitura;
    leitura.Ler(leitura.Modelo(), layout.cabecalho, cabecalho, 1);
    const int ultima = LinhasDeRegistros(retorno);
    const QString& trailer = retorno[ultima - 1];
    if (ultima < 2 || !trailer.startsWith(u'9')) {
        throw Exception(QStringLiteral("O arquivo retorno está incompleto: a linha %1, a última, não é o registro "
                                       "trailer")
                            .arg(ultima));
    }
    ExigirTamanho(trailer, ultima, kTamanho400);
    for (int i = 1; i < ultima - 1; ++i) {
        const QString& registro = retorno[i];
        ExigirTamanho(registro, i + 1, kTamanho400);
        if (!registro.startsWith(u'1')) continue;
        auto titulo = leitura.NovoTitulo();
        leitura.Ler(*titulo, layout.detalhe, registro, i + 1);
        leitura.Guardar(std::move(titulo));
    }
    leitura.Confirmar(cobranca);
    return true;
}

}  // namespace revivavi::cnab
