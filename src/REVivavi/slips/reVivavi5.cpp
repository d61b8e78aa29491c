/*
 * Builds the fixed layout of the general slip window: labels, fields, logos, rules and cut lines
 * of the delivery receipt (Entrega) and of the three slips Recibo, Ficha and Compensacao.
 * Positions live in tables; in kGrade a column such as "5/0/-1" holds the values for Recibo, Ficha
 * and Compensacao in that order, a single value serves all three, and a "-" among the y values
 * leaves that section out. TBoleto::Design turns the tables into component specs once, and the
 * order in which it adds them decides what lies over what. The logos are therefore added in two
 * passes, around the fields.
 */
#include "REVivavi/slips/reVivavi5.h"

#include <QLine>
#include <cstring>

#include "REVivavi/slips/RegrasFichas.h"

namespace revivavi::slips {
namespace {

// clang-format off
// Delivery receipt: name | design text | x | y | w | pt | align | height | kind
const LinhaEntrega kEntrega[] = {
    {"txtNomeBanco=txtNomeBancoEntrega", "txtNomeBanco", 3, 10, 137, "10b", 'C', 31, Forma::RotuloSobreLogo},
    {"txtCodigoBanco=txtCodigoBancoEntrega", "000-0", 141, 7, 84, "16b", 'C', 30, Forma::RotuloComMoldura},
    {"QRLabel7", "Comprovante de Entrega", 229, 14, 481, "11", 'R'},
    {"QRLabel8", "Beneficiário", 3, 39, 294, "6", 'L'},
    {"txtNomeCedenteEntrega", "NOME DO BENEFICIARIO", 3, 49, 294, "7", 'L'},
    {"QRLabel9", "Agência/Código Beneficiário", 304, 39, 135, "6", 'L'},
    {"txtAgenciaCodigoCedenteEntrega", "Agência / Código Cedente", 304, 49, 135, "7", 'L'},
    {"QRLabel30", "Motivos de não entrega(para uso da empresa entregadora)", 443, 39, 270, "6", 'C'},
    {"QRLabel10", "Pagador", 3, 63, 291, "6", 'L'},
    {"txtSacadoNomeEntrega", "NOME DO PAGADOR", 3, 71, 291, "7", 'L'},
    {"QRLabel12", "Nosso Número", 304, 63, 89, "6", 'L'},
    {"txtNossoNumeroEntrega", "Nosso Número", 304, 73, 137, "7", 'L'},
    {"QRLabel31", "(  ) Mudou-se", 445, 63, 67, "6", 'L'},
    {"QRLabel32", "(  ) Recusado", 445, 78, 67, "6", 'L'},
    {"QRLabel33", "(  ) Desconhecido", 445, 93, 67, "6", 'L'},
    {"QRLabel34", "(  ) Ausente", 521, 64, 86, "6", 'L'},
    {"QRLabel35", "(  ) Não Procurado", 521, 79, 86, "6", 'L'},
    {"QRLabel36", "(  ) Endereço insuficiente", 521, 93, 86, "6", 'L'},
    {"QRLabel37", "(  ) Não existe n. indicado", 616, 65, 97, "6", 'L'},
    {"QRLabel38", "(  ) Falecido", 616, 79, 97, "6", 'L'},
    {"QRLabel39", "(  ) Outros(anotar no verso)", 616, 93, 97, "6", 'L'},
    {"QRLabel14", "Vencimento", 3, 87, 80, "6", 'L'},
    {"txtDataVencimentoEntrega", "Data Vencimento", 3, 98, 80, "7", 'L'},
    {"QRLabel16", "N. do Documento", 87, 87, 113, "6", 'L'},
    {"txtNumeroDocumentoEntrega", "Nr. documento", 87, 98, 113, "7", 'L'},
    {"QRLabel18", "Espécie Moeda", 206, 87, 87, "6", 'L'},
    {"txtEspecieMoedaEntrega", "R$", 206, 98, 63, "7", 'C'},
    {"QRLabel19", "Valor do Documento", 304, 87, 134, "6", 'L'},
    {"txtValorDocumentoEntrega", "Valor Documento", 304, 98, 134, "7", 'L'},
    {"QRLabel22", "Recebi(emos) o bloqueto", 3, 112, 138, "6", 'L'},
    {"QRLabel23", "Data", 145, 112, 86, "6", 'L'},
    {"QRLabel24", "Assinatura", 234, 112, 202, "6", 'L'},
    {"QRLabel25", "Data", 442, 112, 86, "6", 'L'},
    {"QRLabel26", "Entregador", 532, 112, 184, "6", 'L'},
    {"lblLocalPagamento=lblLocalPagamentoEntrega", "Local de Pagamento", 3, 137, 613, "6", 'L'},
    {"txtLocalPagamentoEntrega", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO", 3, 148, 613, "7", 'L'},
    {"QRLabel28", "Data Processamento", 619, 136, 86, "6", 'L'},
    {"txtDataProcessamentoEntrega", "Data processamento", 619, 148, 90, "7", 'L'},
};

// Ruled lines of the delivery receipt as x1, y1, x2, y2, in the same coordinates as kEntrega, so a
// field that moves takes its rules with it. The rules at y 61 and 84 stop at x 441 because the
// reasons for non-delivery, from x 443 on, fill one undivided box from y 37 to 109. The short
// uprights part neighbouring fields: the one at x 86 stands between "Vencimento", which ends at 3
// + 80 = 83, and "N. do Documento", which starts at 87.
const QLine kRegrasEntrega[] = {
    {0, 0, 716, 0}, {0, 37, 716, 37}, {0, 109, 716, 109}, {0, 134, 716, 134}, {1, 160, 717, 160},
    {0, 61, 441, 61}, {0, 84, 441, 84},
    {1, 0, 1, 161}, {717, 0, 717, 160},
    {301, 37, 301, 110}, {441, 38, 441, 135}, {86, 85, 86, 110}, {204, 85, 204, 110},
    {144, 110, 144, 135}, {233, 110, 233, 135}, {530, 110, 530, 135}, {618, 134, 618, 160},
};

// Field grid of the slip sections: name | design text | x | w | pt | align | y R/F/C | height | kind
const LinhaGrade kGrade[] = {
    {"txtNomeBanco", "txtNomeBanco", "5/0/-1", "128/136/136", "10b", "C", "6/1/6", nullptr, Forma::RotuloSobreLogo},
    {"txtCodigoBanco", "000-0", "136", "84", "18b", "C", "5/1/6", "30", Forma::RotuloComMoldura},
    {"lblReciboPagador", "Recibo do Pagador", "226", "481", "10", "R", "-6/-/-"},
    {"lblReciboSacado", "Recibo do Pagador", "225", "481", "11", "R", "12/-/-"},
    {"lblFichaCaixa", "Ficha de Registro", "224", "481", "12", "R", "-/13/-"},
    {"txtLinhaDigitavel=txtLinhaDigitavel/-/txtLinhaDigitavel3",
     "00000.0000 00000.000000 00000.000000 0 00000000000000", "224/-/225", "481", "11/-/12", "R/-/C", "17/-/16"},
    {"lblLocalPagamento", "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)",
     "2/3/2", "510", "6", "L", "37/33/37"},
    {"txtLocalPagamento", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO", "7/8/8", "502", "8", "L", "45/42/47"},
    {"lblDataVencimento", "Vencimento", "516", "53/190/190", "6", "L", "36/33/37"},
    {"txtDataVencimento", "Data Vencimento", "512/511/510", "177/179/179", "9b", "R", "45/42/46"},
    {"lblNomeCedente", "Beneficiário", "2/3/2", "44/43/43", "6", "L", "63/61/65"},
    {"txtNomeCedente", "NOME DO BENEFICIARIO||NOME DO BENEFICIÁRIO", "48", "460/460/457", "8", "L", "61/59/63"},
    {"txtEnderecoCedente", "ENDERECO DO BENEFICIÁRIO", "2/3/2", "507/507/503", "5", "L", "74/72/76", "8"},
    {"lblAgenciaCodigoCedente",
     "Agência/Código Beneficiario|Agência/Código Beneficiário|Agência/Código Beneficiário", "516", "190", "6", "L",
     "61/59/61"},
    {"txtAgenciaCodigoCedente",
     "Agência / Código Cedente|Agência / Código Beneficiário|Agência / Código Beneficiário", "510/511/510", "179",
     "8", "R", "71/68/72"},
    {"lblDataDocumento", "Data do Documento", "2/3/2", "129", "6", "L", "84/81/85"},
    {"txtDataDocumento", "Data documento", "1/8/8", "117", "8", "C", "96/92/96"},
    {"lblNumeroDocumento", "Número do Documento", "132/131/132", "95", "6", "L", "84/81/85"},
    {"txtNumeroDocumento", "Nr. documento", "128", "103", "8", "C", "96/92/96"},
    {"lblEspecieDocumento", "Espécie Doc.", "234", "69", "6", "L", "84/81/85"},
    {"txtEspecieDocumento", "RE", "230", "79", "8", "C", "96/92/96"},
    {"lblAceite", "Aceite", "314", "61", "6", "L", "84/81/85"},
    {"txtAceite", "N", "309/310/310", "71", "8", "C", "95/92/96"},
    {"lblDataProcessamento", "Data do Processamento", "386", "117", "6", "L", "84/81/85"},
    {"txtDataProcessamento", "Data processamento", "381", "128", "8", "C", "96/92/96"},
    {"lblNossoNumero", "Nosso Número", "516", "190", "6", "L", "84/81/85"},
    {"txtNossoNumero", "Nosso Número", "514/511/510", "175/179/179", "8", "R", "96/92/96"},
    {"lblUsoBanco", "Uso do Banco", "2/3/2", "91", "6", "L", "109/105/109"},
    {"txtUsoBanco", "Uso do Banco", "3/3/2", "91", "8", "C", "120/116/120"},
    {"lblCIP=QRLabel1/QRLabel2/QRLabel3", "CIP", "99", "22", "6", "L", "109/105/109"},
    {"txtCIP=txtCIP/txtCip2/txtCIP3", "CIP", "99", "25", "8", "C", "120/116/120"},
    {"lblCarteira", "Carteira", "132", "45", "6", "L", "109/105/109"},
    {"txtCarteira", "Carteira", "128", "53", "8", "C", "120/116/120"},
    {"lblEspecieMoeda", "Espécie", "184", "47", "6", "L", "109/105/109"},
    {"txtEspecieMoeda", "R$", "179", "52", "8", "C", "120/116/120"},
    {"lblQuantidadeMoeda", "Quantidade", "233/234/234", "54/143/143", "6", "L", "110/105/109"},
    {"txtQuantidadeMoeda", "Quantidade Moeda", "230", "153", "8", "C", "120/116/120"},
    {"lblValorMoeda", "Valor", "386", "117", "6", "L", "109/105/109"},
    {"txtValorMoeda", "Valor Moeda", "381", "128", "8", "C", "120/116/120"},
    {"lblValorDocumento", "(=) Valor do Documento", "516", "101/190/190", "6", "L", "109/105/109"},
    {"txtValorDocumento", "Valor Documento", "512/511/510", "177/179/179", "9b", "R", "118/115/119"},
    {"lblInstrucoes", "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
     "beneficiário.)", "2/3/2", "510", "6", "L", "132/129/134"},
    {"txtInstrucoes", "Linha 1\nLinha 2\nLinha 3\nLinha 4\nLinha 5\nLinha 6\nLinha 7\nLinha 8\nLinha 9", "7/8/8",
     "502", "7", "L", "144/141/145", "105", Forma::Memo},
    // The QR code keeps square modules, as high as the box and centred in it. Stretched into the box
    // they would be 1.27 times wider than high: the QR standard's modules are square, and an axial
    // nonuniformity of 0.24 is far past the 0.12 its print-quality grading still passes.
    {"ImgQRCode", "", "381", "123", "-", "-", "140/140/140", "97", Forma::ImagemProporcional},
    {"lblValorDescontoAbatimento", "(-) Desconto/Abatimento", "516", "190", "6", "L", "133/129/133"},
    {"txtValorDescontoAbatimento", "Valor Desconto / Abatimento", "510/511/510", "179", "8", "R", "144/140/144"},
    {"lblOutrasDeducoes", "(-) Outras Deduções", "516", "190", "6", "L", "157/155/159"},
    {"txtValorDescontoAbatimentoB", "Valor Desconto / Abatimento B", "510/511/510", "179", "8", "R",
     "168/164/168"},
    {"lblValorMoraMulta=lblValorMoraMulta/lblMoraMulta2/lblMoraMulta3", "(+) Mora/Multa", "516", "190", "6", "L",
     "181/177/181"},
    {"txtValorMoraMulta", "Valor Mora / Multa", "510/511/510", "179", "8", "R", "192/187/191"},
    {"lblOutrosAcrescimos", "(+) Outros Acréscimos", "516", "190", "6", "L", "206/202/206"},
    {"txtValorMoraMultaB", "Valor Mora / Multa B", "510/511/510", "179", "8", "R", "216/212/216"},
    {"lblValorCobrado", "(=) Valor Cobrado", "516", "190", "6", "L", "229/225/229"},
    {"txtValorCobrado", "Valor Cobrado", "510/511/510", "179", "8", "R", "240/236/240"},
    {"lblSacadoCPFCGC", "CPF/CNPJ do Pagador", "516", "190", "6", "L", "253/249/253"},
    {"txtSacadoNome", "NOME DO PAGADOR", "32/36/32", "475/471/475", "8", "L", "256/252/256"},
    {"lblSacado", "Pagador", "1", "510", "6", "L", "258/254/258"},
    {"txtSacadoCPFCGC", "CPF/CGC DO PAGADOR", "528", "181", "8", "L", "264/260/264", "25"},
    {"txtSacadoRuaNumeroComplemento", "RUA / NÚMERO / COMPLEMENTO", "32/36/32", "475/471/475", "8", "L",
     "270/265/270"},
    {"lblCodigoBaixa", "Código de Baixa", "516", "190", "6", "L", "283/278/282"},
    {"txtSacadoCEPBairroCidadeEstado", "CEP    BAIRRO    CIDADE    ESTADO", "32/35/32", "475/471/475", "8", "L",
     "284/280/284"},
    {"txtCodigoBaixa", "CÓDIGO DE BAIXA", "528", "181", "8", "L", "294/290/294"},
    {"lblSacadoAvalista", "Sacador / Avalista ", "1/-/2", "510", "6", "L", "298/-/298"},
    {"txtSacadoAvalistaNome", "NOME DO PAGADOR AVALISTA", "70", "306", "6b", "L", "298/-/298"},
    {"txtSacadoAvalistaCPFCGC", "NOME DO SACADOR AVALISTA", "381", "121", "6b", "L", "298/-/298"},
    {"lblAutenticacaoMecanica", "Autenticação mecânica||Autenticação mecânica - Ficha de Compensação", "516",
     "190", "6", "L", "311/307/311"},
    {"lblRecebidoComCheque", "Recebimento através do cheque núm.                             do banco", "8",
     "233", "6", "L", "310/-/-"},
    {"lblRecebidoComChequeB", "Esta quitação só terá validade após o pagamento do cheque pelo", "8", "233", "6",
     "L", "319/-/-"},
    {"lblRecebidoComChequeC", "banco pagador.", "8", "233", "6", "L", "328/-/-"},
    {"imgCodigoBarras=-/-/imgCodigoBarras3", "", "0", "415", "-", "-", "-/-/316", "49", Forma::Imagem},
};
// clang-format on

bool comUm(const QString& palavra) {
    // Words whose logo on the payer's receipt has a name ending in "1"; the other words have no
    // suffix there. The comparison is case-sensitive, so the spelling must match
    // kLogosJanelaGeral.
    for (const char* p : {"Daycoval", "Fibra", "Pine", "BTG", "Sofisa"})
        if (palavra == QLatin1String(p)) return true;
    return false;
}

// Component name of a bank's logo in one section. The names follow no single pattern, so they are
// put together here instead of being stored in the table. "Itau" gives imgNomeBancoEntregaItau,
// imgNomeBancoItau, imgNomeBancoItau2 and imgNomeBancoItau3, while "BTG" gives imgNomeBancoBTG1 on
// the payer's receipt.
QString nomeLogo(const QString& palavra, Secao secao) {
    switch (secao) {
        case Entrega:
            return QStringLiteral("imgNomeBancoEntrega") + palavra;
        case Recibo:
            return QStringLiteral("imgNomeBanco") + palavra +
                   (comUm(palavra) ? QStringLiteral("1") : QString());
        case Ficha:
            // Fibra's name here is spelled with a small "b" in "banco". Code that looks the
            // component up by name has to use this exact spelling.
            return palavra == QStringLiteral("Fibra") ? QStringLiteral("imgNomebancoFibra2")
                                                      : QStringLiteral("imgNomeBanco") + palavra + u'2';
        case Compensacao:
            return QStringLiteral("imgNomeBanco") + palavra + u'3';
    }
    // Reached only with a value outside the four sections; the name is then a null string.
    return QString();
}

// Fills the spec of one logo image; members not set here keep their defaults. The bank's word goes
// into texto, and chave is the key that the logos of one bank share across sections, while nome
// differs in each. With esticado the image is stretched to the box, without it the image keeps its
// own size.
ComponentSpec logo(Secao secao, const QString& nome, const QString& chave, const QString& palavra,
                   QRect caixa, bool esticado) {
    ComponentSpec spec;
    spec.secao = secao;
    spec.nome = nome;
    spec.chave = chave;
    spec.texto = palavra;
    spec.caixa = caixa;
    spec.forma = esticado ? Forma::Imagem : Forma::ImagemTamanhoProprio;
    return spec;
}

// The BTG and Sofisa logos (and the delivery receipt's Sicoob logo) lie over the bank-name label; the
// others under it.
bool sobreONome(const QString& palavra, Secao secao) {
    return palavra == QStringLiteral("BTG") || palavra == QStringLiteral("Sofisa") ||
           (secao == Entrega && palavra == QStringLiteral("Sicoob"));
}

// Makes the logos of one layer: those under the bank-name label when sobre is false, those over it
// when true. Design calls it once with each value, and together the two calls give every logo
// exactly once. With the present table the lower layer has 73 images, 4 of them default logos, and
// the upper layer 9: BTG and Sofisa in four sections each, and Sicoob on the delivery receipt.
std::vector<ComponentSpec> logos(bool sobre) {
    std::vector<ComponentSpec> specs;
    const QString padrao = QStringLiteral("HSBC");
    if (!sobre) {
        specs.push_back(logo(Entrega, QStringLiteral("imgNomeBancoEntrega"), QStringLiteral("logoPadrao"),
                             padrao, QRect(17, 4, 108, 27), false));
        const char* nomes[] = {"imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"};
        // The cast needs Recibo, Ficha and Compensacao to have the values 1, 2 and 3, in the order
        // of nomes. The third name ends in "03", unlike the bank logos of that section, which end
        // in "3".
        for (int s = 0; s < 3; ++s) {
            specs.push_back(logo(Secao(s + 1), QString::fromUtf8(nomes[s]), QStringLiteral("logoPadrao"),
                                 padrao, QRect(4, 4, 120, 27), false));
        }
    }
    for (const LogoJanelaGeral& l : kLogosJanelaGeral) {
        const QString palavra = QString::fromUtf8(l.palavra);
        for (Secao secao : {Entrega, Recibo, Ficha, Compensacao}) {
            // Daycoval and Fibra have no logo on the delivery receipt, so they give three images
            // instead of four.
            if (secao == Entrega && !l.naEntrega) continue;
            // The layer is chosen per section, not per bank: Sicoob's logo goes into the upper
            // layer for the delivery receipt and into the lower one for the three slips.
            if (sobreONome(palavra, secao) != sobre) continue;
            // These images are not stretched: Itau's in all sections and Sicredi's on the payer's
            // receipt alone.
            const bool tamanhoProprio = palavra == QStringLiteral("Itau") ||
                                        (palavra == QStringLiteral("Sicredi") && secao == Recibo);
            // The usual box runs from x 2 to 2 + 130 = 132 and so ends before the bank code, which
            // starts at 136 on the slips and at 141 on the delivery receipt. Voiter's box on the
            // delivery receipt ends at 98.
            const int largura = secao == Entrega && palavra == QStringLiteral("Voiter") ? 96 : 130;
            specs.push_back(logo(secao, nomeLogo(palavra, secao), QStringLiteral("logo") + palavra, palavra,
                                 QRect(2, 1, largura, 32), !tamanhoProprio));
        }
    }
    return specs;
}

}  // namespace

// Each call reads the table anew and returns a list of its own, so another window can change or
// drop entries without touching the general design.
std::vector<ComponentSpec> GradeJanelaGeral() { return Grade(kGrade); }
std::vector<ComponentSpec> EntregaJanelaGeral() { return CamposEntrega(kEntrega); }

// The design is built at the first call and kept until the program ends, so the returned reference
// stays valid and all windows of this class start from the same layout. C++ makes sure that the
// initializer runs once even if threads call it together.
const WindowDesign& TBoleto::Design() {
    static const WindowDesign design = [] {
        // One number per section, in the order Entrega, Recibo, Ficha, Compensacao. Each is larger
        // than the lowest position drawn in its section: the barcode of Compensacao ends at 316 +
        // 49 = 365, below 378. Check this when a row is added or moved down.
        WindowDesign d{{187, 367, 339, 378}, {}};
        // What is added later lies over what was added before. These logos must come before the
        // fields so that the bank-name label covers them.
        d.Adicionar(logos(false));
        d.Adicionar(EntregaJanelaGeral());
        d.Adicionar(GradeJanelaGeral());
        // The remaining logos must follow the fields, because they have to cover the bank-name
        // label. Joining the two calls would put one of the groups on the wrong side of it.
        d.Adicionar(logos(true));
        d.Adicionar(Segmentos(Entrega, kRegrasEntrega));
        // The delivery receipt is left out because its rules come from kRegrasEntrega. The 126 and
        // 181 fall just left of the labels "Carteira" at x 132 and "Espécie" at x 184, and
        // caixaCIP goes with the CIP field that kGrade has at x 99; a change to those columns in
        // the grid needs the same change here.
        for (Secao secao : {Recibo, Ficha, Compensacao}) {
            d.Adicionar(
                RegrasFichas(secao, {.carteira = 126, .moeda = 181, .caixaCIP = true, .fichaDobrada = true}));
        }
        // A cut line belongs to the section above the cut, so Compensacao, the last one, has none.
        // The positions lie below the last row of each section: on the payer's receipt that row is
        // at y 328 and the cut at 343.
        d.Adicionar(
            {LinhaDeCorte(Entrega, 1, 173), LinhaDeCorte(Recibo, 1, 343), LinhaDeCorte(Ficha, -1, 333)});
        return d;
    }();
    return design;
}

}  // namespace revivavi::slips
