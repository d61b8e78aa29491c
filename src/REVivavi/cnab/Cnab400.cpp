#include "REVivavi/cnab/Cnab400.h"

#include "REVivavi/BolArquivo.h"
#include "REVivavi/BolTitulo.h"

namespace revivavi::cnab {
namespace {

constexpr Campo kTrailer[] = {
    Literal(1, 1, "9"),
    Brancos(2, 394),
    Contagem("NumeroSequencial", 395, 400,
             [](const Escrita& e) { return qint64(e.cobranca.Titulos().Count()) + 2; }),
};
static_assert(CobreRegistro(kTrailer, kTamanho400));

constexpr QLatin1StringView kIdentificacaoRetorno("02RETORNO01COBRANCA");
// The record type, where every CNAB 400 record keeps it.
constexpr Campo kTipoRegistro400 = Literal("TipoRegistro", 1, 1, "1");

// Between the header and the trailer: a detail ("1"), a record of another type (a credit split or a
// payer's message a bank adds, the header and trailer of a second file joined to the first), or a line
// left blank by a mail or transfer program. Every CNAB 400 record type is a digit.
enum class Intermediario { Detalhe, Ignorado, Estranho };
Intermediario TipoIntermediario(QLatin1StringView linha, QLatin1StringView registro) {
    if (registro.startsWith(u'1')) return Intermediario::Detalhe;
    if (linha.trimmed().isEmpty()) return Intermediario::Ignorado;
    const char tipo = registro.isEmpty() ? ' ' : registro.front().toLatin1();
    return tipo >= '0' && tipo <= '9' ? Intermediario::Ignorado : Intermediario::Estranho;
}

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
            throw Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2: %3")
                                .arg(banco.codigo, banco.nome, TituloDeOutroBanco(titulo, i)));
        }
        remessa << MontarRegistro(layout.detalhe, Escrita{cobranca, titulo, i, int(remessa.size())});
    }
    remessa << MontarRegistro(kTrailer, Escrita{cobranca, primeiro, titulos.Count(), int(remessa.size())});
    return true;
}

bool LerRetorno400(TBolCobranca& cobranca, const LinhasArquivo& retorno, const BancoArquivo& banco,
                   const Retorno400& layout, DestinoTitulos& destino) {
    cobranca.Titulos().Clear();
    if (retorno.isEmpty()) RecusarRetornoVazio();
    const QLatin1StringView primeira = retorno.first();
    if (layout.conferirTamanhoDoCabecalho)
        cobranca.LayoutArquivo = primeira.size() > kTamanho400 ? laOutro : laCNAB400;
    // What the file is comes before how long its records are: a file of another layout is told so.
    if (!primeira.startsWith(kIdentificacaoRetorno)) {
        throw Exception(cobranca.NomeArquivo + QString::fromUtf16(layout.naoEhRetorno));
    }
    if (layout.conferirTamanhoDoCabecalho && primeira.size() > kTamanho400) {
        throw Exception(QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes")
                            .arg(primeira.size()));
    }
    const Registro cabecalho(retorno, 0, kTamanho400);
    if (layout.codigoBanco.Fatia(cabecalho.Texto()) != banco.codigo) {
        throw Exception(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2")
                            .arg(banco.codigo, banco.nome));
    }

    RetornoEmLeitura leitura(destino);
    leitura.Ler(leitura.Modelo(), layout.cabecalho, cabecalho);
    leitura.PassarCabecalho(cobranca);
    const qsizetype ultima = retorno.size();
    if (ultima < 2 || !retorno[ultima - 1].startsWith(u'9')) {
        throw Exception(
            QStringLiteral("O arquivo retorno está incompleto: a linha %1, a última, não é o registro "
                           "trailer")
                .arg(ultima));
    }
    const Registro trailer(retorno, ultima - 1, kTamanho400);  // held to the layout's length like the others
    for (qsizetype i = 1; i < ultima - 1; ++i) {
        const Registro registro(retorno, i, kTamanho400);
        // Records of other types carry no title, and a return that holds them is still a whole
        // return. A type that is no digit is a damaged record, which would be a title dropped without
        // a word.
        const Intermediario tipo = TipoIntermediario(retorno[i], registro.Texto());
        if (tipo == Intermediario::Estranho) {
            CampoLido(kTipoRegistro400, registro.Texto(), registro.Linha())
                .Recusar(
                    QStringLiteral("não é um tipo de registro (um dígito; o registro de detalhe é \"1\")"));
        }
        if (tipo != Intermediario::Detalhe) continue;
        auto titulo = leitura.NovoTitulo();
        leitura.Ler(*titulo, layout.detalhe, registro);
        leitura.Guardar(std::move(titulo));
    }
    return true;
}

}  // namespace revivavi::cnab
