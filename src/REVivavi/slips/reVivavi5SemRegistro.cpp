/*
 * Builds the layout of the unregistered-collection window and, apart from that, adds up three
 * number texts. The delivery receipt is not laid out from scratch: its specs are copied from the
 * design of TBoleto104 and then partly replaced by the rows of kEntrega, so a change to that
 * window's receipt shows up here too. The three slips have their own grid and their own rules,
 * which must be kept in step by hand. The design is put together once, in the order copy, replace,
 * add.
 */
#include "REVivavi/slips/reVivavi5SemRegistro.h"

#include "REVivavi/BolErros.h"
#include "REVivavi/slips/reVivavi104.h"
#include "platform/core/FormatSettings.h"

namespace revivavi::slips {
namespace {

// clang-format off
// name | design text | x | w | pt | align | y R/F/C | height | kind
const LinhaGrade kGrade[] = {
    {"txtNomeBanco", "txtNomeBanco", "0/0/-1", "136", "10b", "C", "5/1/6"},
    {"logo=imgNomeBanco/imgNomeBanco2/imgNomeBanco03", "HSBC", "17", "108", "-", "-", "6/2/6", "27",
     Forma::ImagemTamanhoProprio},
    {"txtCodigoBanco", "000-0", "136", "84", "18b", "C", "5/1/6"},
    {"QRLabel5", "CNR - COBRANÇA NÃO REGISTRADA", "225", "285", "12", "R", "14/-/-"},
    {"lblReciboSacado", "Recibo do Sacado", "406", "296", "12", "R", "14/-/-"},
    {"lblFichaCaixa", "Ficha de Registro", "224", "481", "12", "R", "-/13/-"},
    {"txtLinhaDigitavel=-/-/txtLinhaDigitavel3", "00000.0000 00000.000000 00000.000000 0 00000000000000", "224",
     "481", "12", "C", "-/-/17"},
    {"lblLocalPagamento", "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)",
     "2/3/2", "510", "6", "L", "37/33/37"},
    {"txtLocalPagamento", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO", "8", "502", "8", "L", "46/44/48"},
    {"lblParcela", "Parcela", "516", "53", "6", "L", "36/33/37"},
    {"txtParcela", "Parcela", "519", "78", "9b", "C", "46/43/47"},
    {"lblDataVencimento", "Vencimento", "608", "53", "6", "L", "36/33/37"},
    {"txtDataVencimento", "Data Vencimento", "615", "98", "9b", "C", "46/43/47"},
    {"lblNomeCedente", "Cedente", "2/3/2", "510", "6", "L", "61/58/61"},
    {"txtNomeCedente", "NOME DO CEDENTE", "8/8/6", "502", "8", "L", "71/68/72"},
    {"lblAgenciaCodigoCedente", "Agência/Código Cedente", "516", "190", "6", "L", "61/59/61"},
    {"txtAgenciaCodigoCedente", "Agência / Código Cedente", "510/517/510", "179", "8", "R", "71/68/72"},
    {"txtCedenteRuaNumeroComplementoBairro", "RUA / NÚMERO / COMPLEMENTO / BAIRRO", "8", "475", "8", "L", "86/-/-"},
    {"txtCedenteCEPEstado", "CEP    CIDADE    ESTADO", "8", "475", "8", "L", "100/-/-"},
    {"lbUsoBanco", "Para Uso do Banco", "516", "190", "6", "L", "86/-/-"},
    {"lblDataDocumento", "Data de Emissão", "2/3/2", "129", "6", "L", "114/81/85"},
    {"txtDataDocumento", "Data documento", "1/8/8", "117", "8", "C", "126/92/96"},
    {"lblNumeroDocumento", "Número do Documento", "132/131/132", "95", "6", "L", "114/81/85"},
    {"txtNumeroDocumento", "Nr. documento", "128", "103", "8", "C", "126/92/96"},
    {"lblEspecieDocumento", "Espécie Doc.", "234", "69", "6", "L", "114/81/85"},
    {"txtEspecieDocumento", "RE", "230", "79", "8", "C", "126/92/96"},
    {"lblAceite", "Aceite", "314", "61", "6", "L", "114/81/85"},
    {"txtAceite", "N", "310", "71", "8", "C", "126/92/96"},
    {"lblDataProcessamento", "Data do Processamento", "386", "117", "6", "L", "114/81/85"},
    {"txtDataProcessamento", "Data processamento", "381", "128", "8", "C", "126/92/96"},
    {"lblNossoNumero", "Nosso Número", "516", "190", "6", "L", "114/81/85"},
    {"txtNossoNumero", "Nosso Número", "514/511/510", "175/179/179", "8", "R", "126/92/96"},
    {"lblUsoBanco", "Uso do Banco", "2/3/2", "129", "6", "L", "139/105/109"},
    {"txtUsoBanco", "Uso do Banco", "8", "117", "8", "C", "150/116/120"},
    {"lblCarteira", "Carteira", "132", "45", "6", "L", "139/105/109"},
    {"txtCarteira", "Carteira", "128", "53", "8", "C", "150/116/120"},
    {"lblEspecieMoeda", "Espécie", "184", "47", "6", "L", "139/105/109"},
    {"txtEspecieMoeda", "R$", "179", "52", "8", "C", "150/116/120"},
    {"lblQuantidadeMoeda", "Quantidade", "233/234/234", "54/143/143", "6", "L", "140/105/109"},
    {"txtQuantidadeMoeda", "Quantidade Moeda", "230", "153", "8", "C", "150/116/120"},
    {"lblValorMoeda", "Valor", "386", "117", "6", "L", "140/105/109"},
    {"txtValorMoeda", "Valor Moeda", "381", "128", "8", "C", "150/116/120"},
    {"lblValorDocumento", "(=) Valor do Documento", "516", "101/190/190", "6", "L", "139/105/109"},
    {"txtValorDocumento", "Valor Documento", "512/511/510", "177/179/179", "9b", "R", "148/115/119"},
    {"lblInstrucoes", "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
     "cedente.)", "2/3/2", "510", "6", "L", "162/129/134"},
    {"txtInstrucoes", "Linha 1\nLinha 2\nLinha 3\nLinha 4\nLinha 5\nLinha 6\nLinha 7\nLinha 8\nLinha 9", "7/8/8",
     "502", "7", "L", "174/140/145", "105", Forma::Memo},
    {"lblValorDescontoAbatimento", "(-) Desconto/Abatimento", "516", "190", "6", "L", "163/129/133"},
    {"txtValorDescontoAbatimento", "Valor Desconto / Abatimento", "510/511/510", "179", "8", "R", "174/140/144"},
    {"lblOutrasDeducoes=QRLabel1/QRLabel11/QRLabel3", "(-) Outras Deduções", "516", "190", "6", "L", "187/155/159"},
    {"txtValorDescontoAbatimentoB", "Valor Desconto / Abatimento B", "510/511/510", "179", "8", "R",
     "198/164/168"},
    {"lblValorMoraMulta=lblValorMoraMulta/lblMoraMulta2/lblMoraMulta3", "(+) Mora/Multa", "516", "190", "6", "L",
     "211/177/181"},
    {"txtValorMoraMulta", "Valor Mora / Multa", "510/511/510", "179", "8", "R", "222/187/191"},
    {"lblOutrosAcrescimos=QRLabel2/QRLabel13/QRLabel4", "(+) Outros Acréscimos", "516", "190", "6", "L",
     "236/202/206"},
    {"txtValorMoraMultaB", "Valor Mora / Multa B", "510/511/510", "179", "8", "R", "246/212/216"},
    {"lblValorCobrado", "(=) Valor Cobrado", "516", "190", "6", "L", "259/225/229"},
    {"txtValorCobrado", "Valor Cobrado", "510/511/510", "179", "8", "R", "270/236/240"},
    {"lblSacado", "Sacado", "2/3/2", "510", "6", "L", "288/254/258"},
    {"txtSacadoNome", "NOME DO SACADO", "32", "475", "8", "L", "286/252/256"},
    {"txtSacadoRuaNumeroComplemento", "RUA / NÚMERO / COMPLEMENTO", "32", "475", "8", "L", "300/265/270"},
    {"txtSacadoCEPBairroCidadeEstado", "CEP    BAIRRO    CIDADE    ESTADO", "32/31/32", "475", "8", "L",
     "314/280/284"},
    {"lblSacadoCPFCGC", "CPF/CNPJ do Sacado", "516", "190", "6", "L", "283/249/253"},
    {"txtSacadoCPFCGC", "CPF/CGC DO SACADO", "528", "181", "8", "L", "294/260/264", "25"},
    {"lblCodigoBaixa", "Código de Baixa", "516", "190", "6", "L", "313/278/282"},
    {"txtCodigoBaixa", "CÓDIGO DE BAIXA", "528", "181", "8", "L", "324/290/294"},
    {"lblSacadoAvalista", "Sacador / Avalista ", "2", "510", "6", "L", "328/-/298"},
    {"txtSacadoAvalistaNome", "NOME DO SACADOR AVALISTA", "70", "306", "6b", "L", "328/-/298"},
    {"txtSacadoAvalistaCPFCGC", "NOME DO SACADOR AVALISTA", "381", "121", "6b", "L", "328/-/298"},
    {"lblAutenticacaoMecanica", "Autenticação mecânica||Autenticação mecânica - Ficha de Compensação", "516",
     "190", "6", "L", "341/307/311"},
    {"lblRecebidoComCheque", "Recebimento através do cheque núm.                             do banco", "8",
     "233", "6", "L", "340/-/-"},
    {"lblRecebidoComChequeB", "Esta quitação só terá validade após o pagamento do cheque pelo", "8", "233", "6",
     "L", "349/-/-"},
    {"lblRecebidoComChequeC", "banco sacado.", "8", "233", "6", "L", "358/-/-"},
    {"imgCodigoBarras=-/-/imgCodigoBarras3", "", "0", "389", "-", "-", "-/-/316", "49", Forma::Imagem},
};

// Delivery receipt: the bank-104 window's, with the older wording and the bank's logo at its own size.
const LinhaEntrega kEntrega[] = {
    {"txtNomeBanco=txtNomeBancoEntrega", "txtNomeBanco", 2, 5, 137, "9b", 'C'},
    {"logo=imgNomeBancoEntrega", "HSBC", 17, 7, 108, "-", 'L', 27, Forma::ImagemTamanhoProprio},
    {"QRLabel7", "Comprovante de Entrega", 223, 15, 481, "11", 'R'},
    {"QRLabel8", "Cedente", 3, 39, 294, "6", 'L'},
    {"txtNomeCedenteEntrega", "NOME DO CEDENTE", 3, 49, 294, "7", 'L'},
    {"QRLabel9", "Agência/Código Cedente", 304, 39, 135, "6", 'L'},
    {"QRLabel10", "Sacado", 3, 63, 291, "6", 'L'},
    {"txtSacadoNomeEntrega", "NOME DO SACADO", 3, 73, 291, "7", 'L'},
};

// Rules of Recibo, Ficha and Compensacao, in that order. The first list holds the y of the rows,
// the second the y of the lines between the amounts in the right column: on Recibo 186 lies
// between the labels at 163 and 187. Recibo has eight rows where the others have seven, since the
// payee's address takes one more, at y 83 to 113. The 512 or 513 falls just left of that column's
// labels at x 516. Among the closing segments, x 604 parts "Parcela" from "Vencimento" at 608, and
// x 310 stops after one row because only "Aceite" needs it.
const RegrasSecao kRegras[] = {
    {{35, 59, 83, 113, 138, 162, 282, 340}, {186, 210, 234, 258}, 35, 341, 512, 36, 282,
     {{604, 35, 604, 60}, {126, 114, 126, 162}, {230, 114, 230, 162}, {383, 114, 383, 162}, {310, 114, 310, 138},
      {182, 139, 182, 163}}},
    {{30, 57, 80, 104, 128, 248, 304}, {153, 176, 200, 224}, 31, 304, 513, 31, 248,
     {{604, 30, 604, 58}, {126, 81, 126, 129}, {230, 81, 230, 129}, {382, 81, 382, 129}, {310, 81, 310, 105},
      {181, 105, 181, 129}}},
    {{36, 60, 84, 108, 132, 252, 309}, {156, 180, 204, 228}, 37, 310, 513, 37, 253,
     {{604, 37, 604, 61}, {126, 85, 126, 133}, {230, 85, 230, 133}, {382, 85, 382, 133}, {310, 85, 310, 109},
      {181, 109, 181, 133}}},
};
// clang-format on

}  // namespace

// Built at the first call, which also builds the design of TBoleto104 if nothing has asked for it
// yet. That design must therefore never depend on this one, or the two initializers would wait on
// each other.
const WindowDesign& TBoletoSemRegistro::Design() {
    static const WindowDesign design = [] {
        // One number per section, Entrega first. Only Recibo's differs from the general window,
        // 388 against 367, because the payee's address pushes the fields below it down by about
        // 30: the document date label stands at y 114 there instead of 84.
        WindowDesign d{{187, 388, 339, 378}, {}};
        // Takes over the delivery receipt alone, rules included, since the slips of this window
        // come from kGrade and kRegras. The specs are copied, so the other design stays as it is.
        // Its logo is left behind because kEntrega brings an image of the same name with this
        // bank's logo; without the test bank 104's image would be carried into this window.
        for (const ComponentSpec& spec : TBoleto104::Design().componentes)
            if (spec.secao == Entrega && spec.nome != QStringLiteral("imgNomeBancoEntrega"))
                d.componentes.push_back(spec);
        // Has to follow the copy, since it needs the copied specs in place to put its eight rows
        // in their stead. Fields that kEntrega does not list, such as the due date or the
        // signature line, stay where TBoleto104 has them.
        d.Substituir(CamposEntrega(kEntrega));
        d.Adicionar(Grade(kGrade));
        // kRegras starts at Recibo, hence the subtraction: Recibo reads entry 0, Ficha 1 and
        // Compensacao 2. Entrega must stay out of this loop, as it would read before the start of
        // the table.
        for (Secao secao : {Recibo, Ficha, Compensacao}) d.Adicionar(Regras(secao, kRegras[secao - Recibo]));
        // Only two cuts are added here. Whatever cut line the delivery receipt has came with the
        // copied specs, and Compensacao is the last section. Recibo's cut at 383 lies below its
        // last row, the cheque note at y 358.
        d.Adicionar({LinhaDeCorte(Recibo, 1, 383), LinhaDeCorte(Ficha, 1, 333)});
        return d;
    }();
    return design;
}

// A plain sum; no remainder is taken. "100", "20" and "3" give "123". The sum is kept in a double,
// where 0.1 + 0.2 + 0.3 comes to 0.6000000000000001; the 15 digits of the result text cut that
// tail off. Whole numbers whose sum has up to 15 digits come out exact.
QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) {
    double soma = 0;
    for (const QString& valor : {Valor1, Valor2, Valor3}) {
        const auto numero = zeldu::TryStrToFloat(valor);
        // The texts are read in the order given and the first bad one ends the call, so the error
        // names that text and no partial sum is returned.
        if (!numero) throw EConvertError::InvalidFloat(valor);
        soma += *numero;
    }
    return zeldu::FloatToStr(soma);
}

}  // namespace revivavi::slips
