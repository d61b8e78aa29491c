#include "REVivavi/slips/PreenchimentoBoleto.h"

#include <stdexcept>

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolErros.h"
#include "REVivavi/BolFormatacao.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TextoSemControles.h"

namespace revivavi::slips {
namespace {

const QString kMascaraCPF = QStringLiteral("!000\\.000\\.000\\-00;0; ");
const QString kMascaraCNPJ = QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; ");
const QString kMascaraCEP = QStringLiteral("00000-000;0; ");

template <class T>
T& componente(const SlipBand& banda, const char* chave) {
    auto* c = dynamic_cast<T*>(banda.FindByKey(QLatin1StringView(chave)));
    if (c == nullptr) {
        throw std::logic_error("slip band " + banda.objectName().toStdString() + " has no field " + chave);
    }
    return *c;
}

QString dinheiro(const Currency& valor) {
    return zeldu::FormatFloat(QStringLiteral("R$ #,##0.00"), valor.ToDouble());
}

// The lines a title's values generate, in the order the slips print them.
QStringList linhasGeradas(const TBolTitulo& t) {
    QStringList linhas;
    if (t.DataProtesto != 0) linhas << QStringLiteral("Protestar em ") + Data(t.DataProtesto);
    if (t.ValorAbatimento != Currency()) {
        linhas << QStringLiteral("Conceder abatimento de ") + dinheiro(t.ValorAbatimento) +
                      QStringLiteral(" para pagamento até ") +
                      Data(t.DataAbatimento != 0 ? t.DataAbatimento : t.DataVencimento);
    }
    if (t.ValorDesconto != Currency()) {
        QString linha = QStringLiteral("Conceder desconto de ") + dinheiro(t.ValorDesconto);
        if (t.DataDesconto != 0) linha += QStringLiteral(" para pagamento até ") + Data(t.DataDesconto);
        linhas << linha;
    }
    if (t.ValorMoraJuros != Currency()) {
        QString linha = QStringLiteral("Cobrar juros de ") + dinheiro(t.ValorMoraJuros) +
                        QStringLiteral(" por dia de atraso");
        if (t.DataMoraJuros != 0)
            linha += QStringLiteral(" para pagamento a partir de ") + Data(t.DataMoraJuros);
        linhas << linha;
    }
    return linhas;
}

QStringList linhasCessao(const TBolTitulo& t, LinhasCessao cessao) {
    const TBolCedente& c = t.Cedente();
    if (cessao == LinhasCessao::Nenhuma || c.ContaBancaria().BancoCorrespondente != QStringLiteral("320"))
        return {};
    const TBolEndereco& e = c.Endereco();
    QStringList linhas;
    if (cessao == LinhasCessao::Tres) {
        linhas << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + c.RazaoSocial;
    }
    linhas << c.RazaoSocial + QStringLiteral(" CNPJ: ") + c.NumeroCPFCGC;
    linhas << e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + e.CEP.Text() + u' ' +
                  e.Bairro + u' ' + e.Cidade + u' ' + e.Estado.Text();
    return linhas;
}

constexpr qsizetype kDigitosCPF = 11;
constexpr qsizetype kDigitosCNPJ = 14;

// A mask drops what passes its places: a number longer than the mask is printed as it is, whole.
QString numeroInteiro(const QString& mascara, qsizetype lugares, const QString& numero) {
    return numero.size() <= lugares ? AplicarMascara(mascara, numero) : numero;
}

QString cpf(const QString& numero) {
    return QStringLiteral("CPF: ") + numeroInteiro(kMascaraCPF, kDigitosCPF, numero);
}

QString cnpj(const QString& numero) {
    return QStringLiteral("CNPJ: ") + numeroInteiro(kMascaraCNPJ, kDigitosCNPJ, numero);
}

QString documentoSacado(const TBolPessoa& p) {
    switch (p.TipoInscricao) {
        case tiPessoaFisica:
            return cpf(p.NumeroCPFCGC);
        case tiPessoaJuridica:
            return cnpj(p.NumeroCPFCGC);
        case tiOutro:
            break;
    }
    return p.NumeroCPFCGC;
}

// The slips print the guarantor as a company, whatever its kind. A person's CPF keeps its own mask: in
// the company's it would read as a CNPJ with blank places.
QString documentoAvalista(const TBolPessoa& p) {
    return p.TipoInscricao == tiPessoaFisica && p.NumeroCPFCGC.size() <= kDigitosCPF ? cpf(p.NumeroCPFCGC)
                                                                                     : cnpj(p.NumeroCPFCGC);
}

}  // namespace

SlipLabel& SecaoBoleto::Rotulo(const char* chave) const { return componente<SlipLabel>(banda_, chave); }
SlipMemo& SecaoBoleto::Memo(const char* chave) const { return componente<SlipMemo>(banda_, chave); }
SlipImage& SecaoBoleto::Imagem(const char* chave) const { return componente<SlipImage>(banda_, chave); }

SlipImage* SecaoBoleto::ImagemSeHouver(const QString& chave) const {
    return dynamic_cast<SlipImage*>(banda_.FindByKey(chave));
}

void VerificarNossoNumero(const TBolTitulo& titulo) {
    const QString& nossoNumero = titulo.NossoNumero;
    if (!nossoNumero.isEmpty()) {
        const auto numero = zeldu::TryStrToFloat(nossoNumero);
        if (!numero) throw EConvertError::InvalidFloat(nossoNumero, QStringLiteral("Nosso Número"));
        if (*numero != 0) return;
    }
    throw Exception(
        QStringLiteral("Nosso Número em branco ou Inválido (%1)!").arg(zeldu::TrechoVisivel(nossoNumero)));
}

ValoresBoleto CalcularValores(const TBolTitulo& titulo, const RegrasValores& regras) {
    VerificarNossoNumero(titulo);
    const TBolCedente& cedente = titulo.Cedente();
    const TBolContaBancaria& conta = cedente.ContaBancaria();
    ValoresBoleto v;
    v.agenciaCodigoCedente = regras.agenciaSoCodigoCedente
                                 ? cedente.CodigoCedente
                                 : conta.CodigoAgencia + u'/' + cedente.CodigoCedente;
    v.nossoNumero = regras.digitoNossoNumero && conta.ImprimirDigitoBoleto == 1
                        ? titulo.NossoNumero + u'-' + titulo.CalcularDigitoNossoNumero()
                        : titulo.NossoNumero;
    v.carteira = titulo.Carteira;
    v.cip = conta.CIP;
    // A bank without rules of its own prints the values as they stand.
    if (const TBolBancoPlugin* banco =
            TBolBancoRegistro::Instance().Find(CodigoBancoRegras(conta.Banco().Codigo()))) {
        TBolCaixasBoleto caixas{v.agenciaCodigoCedente, v.nossoNumero, v.carteira, v.especieDocumento,
                                v.usoBanco};
        banco->FormatarBoleto(titulo, caixas);
        v.agenciaCodigoCedente = caixas.AgenciaCodigoCedente;
        v.nossoNumero = caixas.NossoNumero;
        v.carteira = caixas.Carteira;
        v.especieDocumento = caixas.EspecieDocumento;
        v.usoBanco = caixas.UsoBanco;
    }
    const QStringList geradas =
        titulo.GeraObsevacaoPadraoVariaveis == 1 ? linhasGeradas(titulo) : QStringList();
    v.instrucoes =
        regras.instrucoesDoTituloPrimeiro ? titulo.Instrucoes + geradas : geradas + titulo.Instrucoes;
    v.instrucoes << linhasCessao(titulo, regras.cessao);
    return v;
}

QString TituloRelatorio(const TBolTitulo& titulo, const QString& nomeBanco) {
    return zeldu::TextoSemControles(QStringLiteral(" Cobrança - ") + titulo.NumeroDocumento +
                                    QStringLiteral("  ") + nomeBanco + QStringLiteral(" - Sacado: ") +
                                    titulo.Sacado().Nome);
}

QString CodigoComDigito(const TBolTitulo& titulo) {
    const TBolBanco& banco = titulo.Cedente().ContaBancaria().Banco();
    return banco.Codigo() + u'-' + banco.Digito();
}

QString Data(TDateTime data) {
    return zeldu::FormatDateTime(QStringLiteral("dd/mm/yyyy"), zeldu::fromDateSerial(data));
}

QString Hoje() { return zeldu::FormatDateTime(QStringLiteral("dd/mm/yyyy"), zeldu::Clock::now()); }

QString Valor(const Currency& valor) { return valor.Format(); }

QString ValorSePositivo(const Currency& valor) { return valor > Currency() ? valor.Format() : QString(); }

QString NomeCedenteEntrega(const TBolTitulo& titulo) {
    const TBolCedente& c = titulo.Cedente();
    const QString nome = c.Nome.toUpper();
    return c.ContaBancaria().BancoCorrespondente == QStringLiteral("707")
               ? nome + QStringLiteral(" / BANCO DAYCOVAL S.A")
               : nome;
}

QString NomeCedenteComCorrespondente(const TBolTitulo& titulo) {
    const TBolCedente& c = titulo.Cedente();
    const QString nome = NomeCedenteEntrega(titulo);
    if (c.ContaBancaria().BancoCorrespondente == QStringLiteral("637") && !c.NumeroCPFCGC.isEmpty()) {
        return nome + QStringLiteral("      CNPJ: ") + c.NumeroCPFCGC;
    }
    return nome;
}

QString TituloInstrucoesGeral(const TBolTitulo& titulo) {
    const bool avalista = titulo.Cedente().ContaBancaria().BoletoResponsabilidade == QStringLiteral("S");
    return QStringLiteral(
               "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do ") +
           (avalista ? QStringLiteral("Sacador/Avalista.)") : QStringLiteral("beneficiário.)"));
}

TextosFicha TextosPadrao(const TBolTitulo& titulo, const ValoresBoleto& valores) {
    TextosFicha t;
    t.localPagamento = titulo.LocalPagamento.toUpper();
    t.dataVencimento = Data(titulo.DataVencimento);
    t.nomeCedente = NomeCedenteComCorrespondente(titulo);
    t.agenciaCodigoCedente = valores.agenciaCodigoCedente;
    t.dataDocumento = Data(titulo.DataDocumento);
    t.numeroDocumento = titulo.NumeroDocumento;
    t.especieDocumento = valores.especieDocumento;
    t.aceite = titulo.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N");
    t.dataProcessamento = Hoje();
    t.nossoNumero = valores.nossoNumero;
    t.usoBanco = valores.usoBanco;
    t.especieMoeda = QStringLiteral("R$");
    t.valorDocumento = Valor(titulo.ValorDocumento);
    t.instrucoes = valores.instrucoes;
    t.carteira = valores.carteira;
    t.descontoAbatimento = ValorSePositivo(titulo.DescontoAbatimento);
    t.valorCobrado = ValorSePositivo(titulo.ValorCobrado);
    t.outrosAcrescimos = ValorSePositivo(titulo.ValorOutrosCreditos);
    t.codigoBaixa = valores.nossoNumero;
    return t;
}

void PreencherFicha(const SecaoBoleto& s, const TBolTitulo& titulo, const TextosFicha& t) {
    // The boxes and the texts they show, in the order the sections fill them.
    static const std::pair<const char*, QString TextosFicha::*> kCaixas[] = {
        {"txtLocalPagamento", &TextosFicha::localPagamento},
        {"txtDataVencimento", &TextosFicha::dataVencimento},
        {"txtNomeCedente", &TextosFicha::nomeCedente},
        {"txtAgenciaCodigoCedente", &TextosFicha::agenciaCodigoCedente},
        {"lblInstrucoes", &TextosFicha::tituloInstrucoes},
        {"txtDataDocumento", &TextosFicha::dataDocumento},
        {"txtNumeroDocumento", &TextosFicha::numeroDocumento},
        {"txtEspecieDocumento", &TextosFicha::especieDocumento},
        {"txtAceite", &TextosFicha::aceite},
        {"txtDataProcessamento", &TextosFicha::dataProcessamento},
        {"txtNossoNumero", &TextosFicha::nossoNumero},
        {"txtUsoBanco", &TextosFicha::usoBanco},
        {"txtEspecieMoeda", &TextosFicha::especieMoeda},
        {"txtValorDocumento", &TextosFicha::valorDocumento},
        {"txtCarteira", &TextosFicha::carteira},
        {"txtValorDescontoAbatimento", &TextosFicha::descontoAbatimento},
        {"txtValorCobrado", &TextosFicha::valorCobrado},
        {"txtValorMoraMultaB", &TextosFicha::outrosAcrescimos},
        {"txtCodigoBaixa", &TextosFicha::codigoBaixa},
    };
    for (const auto& [chave, texto] : kCaixas) s.Texto(chave, t.*texto);
    s.Rotulo("txtLocalPagamento").FontSize = t.fonteLocalPagamento;
    for (const char* vazia :
         {"txtQuantidadeMoeda", "txtValorMoeda", "txtValorDescontoAbatimentoB", "txtValorMoraMulta"})
        s.Texto(vazia, QString());
    QStringList& linhas = s.Memo("txtInstrucoes").Lines;
    linhas.clear();
    for (const QString& linha : t.instrucoes) linhas << zeldu::TextoSemControles(linha);

    const TBolPessoa& sacado = titulo.Sacado();
    const TBolEndereco& e = sacado.Endereco();
    s.Texto("txtSacadoNome", sacado.Nome.toUpper());
    s.Texto("txtSacadoCPFCGC", documentoSacado(sacado));
    s.Texto("txtSacadoRuaNumeroComplemento",
            (e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral("   ") + e.Complemento).toUpper());
    const QString separador = QStringLiteral("    ");
    s.Texto("txtSacadoCEPBairroCidadeEstado", (AplicarMascara(kMascaraCEP, e.CEP) + separador + e.Bairro +
                                               separador + e.Cidade + separador + e.Estado.Text())
                                                  .toUpper());
}

void PreencherEntrega(const SecaoBoleto& s, const TBolTitulo& titulo, const ValoresBoleto& valores,
                      const TextosEntrega& textos) {
    s.Texto("txtLocalPagamentoEntrega", textos.localPagamento);
    s.Texto("txtDataVencimentoEntrega", Data(titulo.DataVencimento));
    s.Texto("txtNomeCedenteEntrega", textos.nomeCedente);
    s.Texto("txtAgenciaCodigoCedenteEntrega", valores.agenciaCodigoCedente);
    s.Texto("txtNumeroDocumentoEntrega", titulo.NumeroDocumento);
    s.Texto("txtDataProcessamentoEntrega", Hoje());
    s.Texto("txtNossoNumeroEntrega", valores.nossoNumero);
    s.Texto("txtEspecieMoedaEntrega", textos.especieMoeda);
    s.Texto("txtValorDocumentoEntrega", Valor(titulo.ValorDocumento));
    s.Texto("txtSacadoNomeEntrega", titulo.Sacado().Nome.toUpper());
}

void PreencherEnderecoCedente(const SecaoBoleto& s, const QString& endereco) {
    // Tops of the name, the address and the "Beneficiário" caption, with the address and without it.
    struct Topos {
        int nome, endereco, titulo;
    };
    static const Topos kCom[] = {{}, {61, 74, 63}, {59, 72, 61}, {63, 76, 65}};
    static const Topos kSem[] = {{}, {71, 74, 61}, {68, 72, 59}, {72, 76, 61}};
    SlipLabel& nome = s.Rotulo("txtNomeCedente");
    SlipLabel& linha = s.Rotulo("txtEnderecoCedente");
    linha.Caption = zeldu::TextoSemControles(endereco);
    const bool mostrar = !linha.Caption.isEmpty();
    const Topos& topos = (mostrar ? kCom : kSem)[s.secao()];
    linha.Visible = mostrar;
    if (!mostrar) s.banda().SendToBack(linha);
    nome.Bounds.moveTo(mostrar ? 48 : 8, topos.nome);
    linha.Bounds.moveTop(topos.endereco);
    s.Rotulo("lblNomeCedente").Bounds.moveTop(topos.titulo);
}

void PreencherAvalista(const SecaoBoleto& s, const TBolTitulo& titulo) {
    const TBolPessoa& avalista = titulo.SacadoAvalista();
    if (avalista.Nome.isEmpty()) {
        for (const char* chave : {"lblSacadoAvalista", "txtSacadoAvalistaNome", "txtSacadoAvalistaCPFCGC"})
            s.Texto(chave, QString());
        return;
    }
    s.Texto("txtSacadoAvalistaNome", avalista.Nome.toUpper());
    s.Texto("txtSacadoAvalistaCPFCGC", documentoAvalista(avalista));
}

void PreencherLinhaDigitavelRecibo(const SecaoBoleto& s, const TBolTitulo& titulo, const QString& linha) {
    SlipLabel& digitavel = s.Rotulo("txtLinhaDigitavel");
    SlipLabel& reciboSacado = s.Rotulo("lblReciboSacado");
    SlipLabel& reciboPagador = s.Rotulo("lblReciboPagador");
    const bool mostrar = titulo.Cedente().LinhaDigitavelRecibPagador == QStringLiteral("1");
    digitavel.Caption = mostrar ? linha : QString();
    digitavel.Visible = mostrar;
    reciboSacado.Visible = !mostrar;
    reciboPagador.Visible = mostrar;
    reciboPagador.Caption = mostrar ? QStringLiteral("Recibo Pagador") : QString();
    if (mostrar) {
        s.banda().BringToFront(digitavel);
        s.banda().SendToBack(reciboSacado);
    } else {
        s.banda().SendToBack(digitavel);
        s.banda().BringToFront(reciboSacado);
    }
}

void PreencherCodigoBarras(const SecaoBoleto& s, const TBolCobCodBar& codigo) {
    s.Texto("txtLinhaDigitavel", codigo.LinhaDigitavel());
    s.Imagem("imgCodigoBarras").Picture = codigo.Imagem();
}

std::vector<Secao> SecoesImpressas(TJanelaBoleto& janela, const TBolTitulo& titulo) {
    janela.QRBandComprovanteEntrega().Enabled = titulo.ImprimeComprovanteEntrega == aSim;
    janela.QRFichaRegistro().Enabled = titulo.ImprimeFichaRegistro == tSim;
    std::vector<Secao> secoes;
    for (Secao secao : {Entrega, Recibo, Ficha, Compensacao})
        if (janela.Banda(secao).Enabled) secoes.push_back(secao);
    return secoes;
}

}  // namespace revivavi::slips
