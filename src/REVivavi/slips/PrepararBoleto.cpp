// Filling of the general slip window, which serves many banks: each section's header shows the bank's
// logo (or its name), its code label and its place-of-payment caption by the tables below.
#include "REVivavi/slips/PrepararBoleto.h"

#include "REVivavi/slips/PreenchimentoBoleto.h"
#include "REVivavi/slips/QrCodeImagem.h"

namespace revivavi::slips {
namespace {

enum class RotuloNome {
    MantemNome,  // the name stays; the logo keeps its place under it
    Esvazia,     // the name goes; the logo comes to the front
    ASA,
    Fonte8,
};

struct Cabecalho {
    const char* codigo;
    const char* logo;  // the logo's word, none for a bank without one
    RotuloNome rotulo;
};

// clang-format off
const Cabecalho kCabecalhos[] = {
    {"399", "Padrao", RotuloNome::MantemNome}, {"356", "Real", RotuloNome::MantemNome},
    {"748", "Sicredi", RotuloNome::Esvazia},   {"341", "Itau", RotuloNome::Esvazia},
    {"653", "Voiter", RotuloNome::Esvazia},    {"033", "Santander", RotuloNome::Esvazia},
    {"246", "ABC", RotuloNome::Esvazia},       {"212", "Original", RotuloNome::Esvazia},
    {"756", "Sicoob", RotuloNome::Esvazia},    {"707", "Daycoval", RotuloNome::Esvazia},
    {"224", "Fibra", RotuloNome::Esvazia},     {"643", "Pine", RotuloNome::Esvazia},
    {"329", "QI", RotuloNome::Esvazia},        {"604", "Industrial", RotuloNome::Esvazia},
    {"457", "UY3", RotuloNome::Esvazia},       {"094", "Finaxis", RotuloNome::Esvazia},
    {"274", "BMP", RotuloNome::Esvazia},       {"133", "Cresol", RotuloNome::Esvazia},
    {"336", "C6Bank", RotuloNome::Esvazia},    {"208", "BTG", RotuloNome::Esvazia},
    {"637", "Sofisa", RotuloNome::Esvazia},    {"594", nullptr, RotuloNome::ASA},
    {"004", nullptr, RotuloNome::Fonte8},
};
// clang-format on

// Where the "ASA" caption sits in each section.
constexpr int kTopoASA[] = {5, 4, 1, 5};

struct Contexto {
    TBolTitulo& titulo;
    QString banco;
    QString correspondente;
    QString nomeBanco;
    QImage qrCode;  // null when the slip shows none

    bool banco237Com(const char* c) const {
        return banco == QStringLiteral("237") && correspondente == QLatin1String(c);
    }
};

const Cabecalho* cabecalhoDoBanco(const QString& codigo) {
    for (const Cabecalho& c : kCabecalhos)
        if (codigo == QLatin1String(c.codigo)) return &c;
    return nullptr;
}

void regraQrCode(const SecaoBoleto& s, const Contexto& t) {
    SlipImage& imagem = s.Imagem("ImgQRCode");
    SlipMemo& instrucoes = s.Memo("txtInstrucoes");
    const bool mostrar = !t.qrCode.isNull();
    imagem.Picture = t.qrCode;
    imagem.Visible = mostrar;
    instrucoes.Bounds.setWidth(mostrar ? 368 : 502);
    instrucoes.FontSize = mostrar ? 6 : 7;
}

QString tituloLocalPagamento(const Contexto& t, const QString& nomeMostrado) {
    if (t.banco == QStringLiteral("341")) {
        return QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
    }
    if (t.banco == QStringLiteral("399")) {
        return QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
    }
    if (t.banco == QStringLiteral("409")) {
        return QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
    }
    if (t.banco == QStringLiteral("001") || t.banco == QStringLiteral("329") || t.banco237Com("229") ||
        t.banco237Com("707")) {
        return QStringLiteral("Local de Pagamento");
    }
    return QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") +
           nomeMostrado + u')';
}

// The code labels as the banks print them, some with a fixed check digit.
QString rotuloCodigo(const Contexto& t, Secao secao) {
    if (t.banco237Com("229")) return QStringLiteral("237-2");
    if (t.banco == QStringLiteral("094"))
        return secao == Entrega ? QStringLiteral("094-9") : QStringLiteral("094-1");
    if (t.banco == QStringLiteral("748")) return QStringLiteral("748-X");
    if (t.banco237Com("707")) return QStringLiteral("237-4");
    if (t.banco == QStringLiteral("329")) return QStringLiteral("329-8");
    if (t.banco == QStringLiteral("208")) return QStringLiteral("208-1");
    return CodigoComDigito(t.titulo);
}

void cabecalho(const SecaoBoleto& s, const Contexto& t) {
    SlipLabel& nome = s.Rotulo("txtNomeBanco");
    nome.Caption = t.nomeBanco;
    const Cabecalho* regra = cabecalhoDoBanco(t.banco);
    const QString chaveLogo =
        regra && regra->logo ? QStringLiteral("logo") + QLatin1String(regra->logo) : QString();
    for (SlipComponent* c : s.banda().Fields()) {
        if (c->key().startsWith(QStringLiteral("logo")) && c->key() != chaveLogo) {
            static_cast<SlipImage*>(c)->Picture = QImage();
        }
    }
    if (s.secao() != Entrega) regraQrCode(s, t);

    switch (regra ? regra->rotulo : RotuloNome::MantemNome) {
        case RotuloNome::MantemNome:
            if (!regra) nome.FontSize = 10;
            break;
        case RotuloNome::Esvazia:
            nome.Caption.clear();
            // The delivery receipt has no logo of some banks: it then shows none.
            if (SlipImage* logo = s.ImagemSeHouver(chaveLogo)) s.banda().BringToFront(*logo);
            break;
        case RotuloNome::ASA:
            nome.Caption = QStringLiteral("ASA");
            nome.FontSize = 19;
            s.banda().BringToFront(nome);
            nome.Bounds.moveTop(kTopoASA[s.secao()]);
            break;
        case RotuloNome::Fonte8:
            nome.FontSize = 8;
            break;
    }
    s.Texto("lblLocalPagamento", tituloLocalPagamento(t, nome.Caption));
    s.Texto("txtCodigoBanco", rotuloCodigo(t, s.secao()));
}

QString localPagamento(const Contexto& t) {
    return t.banco == QStringLiteral("409") ? t.titulo.LocalPagamento : t.titulo.LocalPagamento.toUpper();
}

QString especieMoeda(const Contexto& t) {
    return t.banco == QStringLiteral("399") ? QStringLiteral("REAL") : QStringLiteral("R$");
}

TextosFicha textosFicha(const Contexto& t, const ValoresBoleto& v) {
    const TBolTitulo& titulo = t.titulo;
    TextosFicha textos = TextosPadrao(titulo, v);
    textos.localPagamento = localPagamento(t);
    textos.fonteLocalPagamento = t.banco == QStringLiteral("001") ? 7 : 8;
    textos.tituloInstrucoes = TituloInstrucoesGeral(titulo);
    if (t.banco == QStringLiteral("399")) textos.especieDocumento = QStringLiteral("PD");
    textos.especieMoeda = especieMoeda(t);
    if (t.banco == QStringLiteral("033") && v.carteira == QStringLiteral("101"))
        textos.carteira = QStringLiteral("RCR");
    if (t.banco == QStringLiteral("399") && titulo.CobrancaRegistrada == 0) textos.codigoBaixa.clear();
    if (t.banco == QStringLiteral("341") && titulo.CobrancaRegistrada == 0) {
        textos.carteira.clear();
        textos.descontoAbatimento.clear();
        textos.valorCobrado.clear();
        textos.outrosAcrescimos.clear();
    }
    return textos;
}

}  // namespace

void PrepararBoleto(TBolTitulo& titulo, TBoleto& boleto) {
    const ValoresBoleto valores = CalcularValores(
        titulo,
        {.agenciaSoCodigoCedente = titulo.Cedente().ContaBancaria().Banco().Codigo() == QStringLiteral("399"),
         .digitoNossoNumero = true,
         .instrucoesDoTituloPrimeiro =
             titulo.Cedente().ContaBancaria().Banco().Codigo() == QStringLiteral("329"),
         .cessao = LinhasCessao::Tres});
    const TBolBanco& banco = titulo.Cedente().ContaBancaria().Banco();
    Contexto t{
        titulo, banco.Codigo(), titulo.Cedente().ContaBancaria().BancoCorrespondente, banco.Nome(), {}};
    boleto.ReportTitle = TituloRelatorio(titulo, t.nomeBanco);
    if (titulo.EmissaoQrCode().Gerar == 1 && !titulo.QRCodePix().QrCode.isEmpty()) {
        t.qrCode = ImagemQrCode(titulo.QRCodePix().QrCode);
    }
    const auto codigoBarras = titulo.CodigoBarra();

    for (Secao secao : SecoesImpressas(boleto, titulo)) {
        const SecaoBoleto s(boleto, secao);
        cabecalho(s, t);
        if (secao == Entrega) {
            PreencherEntrega(s, titulo, valores,
                             {localPagamento(t), NomeCedenteEntrega(titulo), especieMoeda(t)});
            continue;
        }
        PreencherFicha(s, titulo, textosFicha(t, valores));
        s.Texto("txtCIP", valores.cip);
        PreencherEnderecoCedente(s, titulo.Cedente().EnderecoCedente);
        if (t.banco == QStringLiteral("341") && titulo.CobrancaRegistrada == 0) {
            s.Texto("lblOutrasDeducoes", QString());
            s.Texto("lblOutrosAcrescimos", QString());
        }
        if (secao == Recibo) PreencherLinhaDigitavelRecibo(s, titulo, codigoBarras->LinhaDigitavel());
        if (secao != Ficha) PreencherAvalista(s, titulo);
        if (secao == Compensacao) PreencherCodigoBarras(s, *codigoBarras);
    }
}

}  // namespace revivavi::slips
