/*
 * Builds one table of texts and hands it to the TsiLang it is given in a single addTexts call. A
 * row holds the kind of text, the names it belongs to and three strings, in the order Portuguese,
 * Spanish, English. Caption rows are keyed by the name of a control or menu entry, while Message
 * rows are keyed either by an IDS_n code or by a dataset field name. The function keeps nothing
 * itself, so the texts live on only through the object passed in.
 */
#include "freight/FechamentoFreteVendasTextos.h"

#include "platform/core/TsiLangDispatcher.h"

namespace zeldu::freight {

using namespace Qt::StringLiterals;

void adicionaTextosFechamentoFreteVendas(TsiLang& lang) {
    // One row can serve two names, as the first Sair row does for B_Sair and Sair1. Where the
    // button text has an accelerator and the other entry has none, two rows are needed: b_Exclui
    // gets "&Exclui" and Exclui1 gets "Exclui". Go by the key and not by its wording when changing
    // a caption, because B_Localiza shows "Novo" and b_Novo shows "Localiza". The column titles
    // share the Message kind with the IDS_n texts, so a field name and a message code must never
    // coincide. Renaming a field in the list query means renaming its key here as well.
    lang.addTexts({
        {TranslatedText::Caption, {u"F_FechamentoFreteVendas"_s},
         {u"Fechamento de Frete de Vendas"_s, u"Cierre de Flete de Ventas"_s, u"Sales Freight Closing"_s}},
        {TranslatedText::Caption, {u"B_Sair"_s, u"Sair1"_s}, {u"&Sair"_s, u"&Salir"_s, u"E&xit"_s}},
        {TranslatedText::Caption, {u"B_Localiza"_s}, {u"&Novo"_s, u"&Nuevo"_s, u"&New"_s}},
        {TranslatedText::Caption, {u"Novo1"_s}, {u"Novo"_s, u"Nuevo"_s, u"New"_s}},
        {TranslatedText::Caption, {u"b_detalhe"_s}, {u"&Detalhes"_s, u"&Detalles"_s, u"&Details"_s}},
        {TranslatedText::Caption, {u"Detalhes1"_s}, {u"Detalhes"_s, u"Detalles"_s, u"Details"_s}},
        {TranslatedText::Caption, {u"b_Novo"_s}, {u"&Localiza"_s, u"&Busca"_s, u"&Search"_s}},
        {TranslatedText::Caption, {u"Localiza1"_s}, {u"Localiza"_s, u"Busca"_s, u"Search"_s}},
        {TranslatedText::Caption, {u"b_Exclui"_s}, {u"&Exclui"_s, u"&Borra"_s, u"&Delete"_s}},
        {TranslatedText::Caption, {u"Exclui1"_s}, {u"Exclui"_s, u"Borra"_s, u"Delete"_s}},
        {TranslatedText::Caption, {u"B_Historico"_s}, {u"&Histórico"_s, u"&Historial"_s, u"&History"_s}},
        {TranslatedText::Caption, {u"Historico1"_s}, {u"Histórico"_s, u"Historial"_s, u"History"_s}},
        {TranslatedText::Caption, {u"B_EnviarFechamento"_s},
         {u"Enviar &Fechamento"_s, u"Enviar &Cierre"_s, u"Send &Closing"_s}},
        {TranslatedText::Caption, {u"EnviarFechamento1"_s},
         {u"Enviar Fechamento "_s, u"Enviar Cierre "_s, u"Send Closing "_s}},
        {TranslatedText::Caption, {u"btnExportaExcel"_s}, {u"E&xcel"_s, u"E&xcel"_s, u"E&xcel"_s}},
        {TranslatedText::Caption, {u"b_SelecionarTodos"_s}, {u"Marcar Todos"_s, u"Marcar Todos"_s, u"Mark All"_s}},
        {TranslatedText::Caption, {u"b_DesmarcarTodos"_s},
         {u"Desmarcar Todos"_s, u"Desmarcar Todos"_s, u"Unmark All"_s}},
        {TranslatedText::Caption, {u"b_InverterSelecao"_s},
         {u"Inverter Marcação"_s, u"Invertir Marcación"_s, u"Invert Marks"_s}},
        {TranslatedText::Caption, {u"lbl_Empresa"_s}, {u"Empresa"_s, u"Empresa"_s, u"Company"_s}},
        {TranslatedText::Caption, {u"lbl_Periodo"_s}, {u"Período"_s, u"Período"_s, u"Period"_s}},
        {TranslatedText::Caption, {u"lbl_Ate"_s}, {u"até"_s, u"hasta"_s, u"to"_s}},
        {TranslatedText::Caption, {u"lbl_TituloTransportadora"_s}, {u"Transportadora"_s, u"Transportista"_s, u"Carrier"_s}},
        {TranslatedText::Caption, {u"CheckBox1"_s}, {u"Pendentes"_s, u"Pendientes"_s, u"Pending"_s}},
        {TranslatedText::Caption, {u"CheckBox3"_s}, {u"Fechados"_s, u"Cerrados"_s, u"Closed"_s}},

        {TranslatedText::Message, {u"IDS_0"_s},
         {u"Atenção! É necessário informar o(s) Romaneio(s) que deseja enviar o Fechamento de Frete de Vendas."_s,
          u"¡Atención! Es necesario informar el(los) Romaneo(s) cuyo Cierre de Flete de Ventas desea enviar."_s,
          u"Attention! Select the shipping manifest(s) whose sales freight closing you want to send."_s}},
        {TranslatedText::Message, {u"IDS_1"_s},
         {u"Atenção! Os Romaneios selecionados que estão na situação \"Pendente\" não serão enviados."_s,
          u"¡Atención! Los Romaneos seleccionados que están en la situación \"Pendiente\" no serán enviados."_s,
          u"Attention! The selected manifests in the state \"Pending\" will not be sent."_s}},
        {TranslatedText::Message, {u"IDS_2"_s},
         {u"Categoria de Viagem Inválida ou Está configurada no Cadastro de Parâmetros de Vendas !"_s,
          u"¡Categoría de Viaje inválida o configurada en el Registro de Parámetros de Ventas!"_s,
          u"Invalid trip category, or it is the one set in the sales parameters!"_s}},
        {TranslatedText::Message, {u"IDS_3"_s},
         {u"Atenção! Veículo não localizado. Verifique!"_s, u"¡Atención! Vehículo no encontrado. ¡Verifique!"_s,
          u"Attention! Vehicle not found. Please check!"_s}},
        {TranslatedText::Message, {u"IDS_4"_s},
         {u"Atenção! Veículo encontra-se Inativo no sistema. Verifique!"_s,
          u"¡Atención! El vehículo está inactivo en el sistema. ¡Verifique!"_s,
          u"Attention! The vehicle is inactive in the system. Please check!"_s}},

        // The grid's column titles, by field.
        {TranslatedText::Message, {u"SITUACAO_APROVACAO"_s}, {u"Aprovado"_s, u"Aprobado"_s, u"Approved"_s}},
        {TranslatedText::Message, {u"SEQUENCIAL_ROMANEIO"_s}, {u"Romaneio"_s, u"Romaneo"_s, u"Manifest"_s}},
        {TranslatedText::Message, {u"SEQUENCIAL_ROMANEIO_MESTRE"_s},
         {u"Rom. Mestre"_s, u"Rom. Maestro"_s, u"Master Man."_s}},
        {TranslatedText::Message, {u"POSSUI_ROMANEIO_TRANSBORDO"_s},
         {u"Transbordo"_s, u"Transbordo"_s, u"Transhipment"_s}},
        {TranslatedText::Message, {u"DATA"_s}, {u"Data"_s, u"Fecha"_s, u"Date"_s}},
        {TranslatedText::Message, {u"DATA_SAIDA"_s}, {u"Data Saída"_s, u"Fecha Salida"_s, u"Departure"_s}},
        {TranslatedText::Message, {u"SEQUENCIAL_TRANSPORTADORA"_s},
         {u"Transportadora"_s, u"Transportista"_s, u"Carrier"_s}},
        {TranslatedText::Message, {u"RAZAO_SOCIAL"_s}, {u"Razão Social"_s, u"Razón Social"_s, u"Company Name"_s}},
        {TranslatedText::Message, {u"VALOR_FRETE"_s}, {u"Valor Frete"_s, u"Valor Flete"_s, u"Freight"_s}},
        {TranslatedText::Message, {u"SELECIONADO"_s}, {u"Enviar"_s, u"Enviar"_s, u"Send"_s}},
    });
}

}  // namespace zeldu::freight
