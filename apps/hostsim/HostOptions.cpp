/*
 * Turns the host's command line into a HostOptions, or into one message saying what is wrong with
 * it. parseHostOptions first walks the arguments and keeps their text, then checks values and
 * combinations once the command is known, so an option may stand before or after its command. The
 * print options wait in a PrintArguments until readPrintRequest checks them against the chosen
 * export's entry. A text that is still null means that its option was not given. The first fault
 * found ends the reading, and none of the files named is opened here.
 */
#include "HostOptions.h"

#include <algorithm>
#include <iterator>

#include "common/ToolCommandLine.h"
#include "platform/core/TextoSemControles.h"
#include "platform/core/TypedDate.h"

namespace zeldu::hostsim {
namespace {

// The languages of the library's translation dispatcher, as the "LANGUAGE" parameter numbers them.
const QStringList kLanguages = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

// The print options as typed; checked once the whole command line is read.
struct PrintArguments {
    QString exportName;  // null until the word after "print"
    // Null when --orders was not given. tools::optionValue refuses an empty value, so a text that
    // is not null has something in it; the same holds for the texts below.
    QString orders;
    QString output;
    QString document;
    QString number;
    QString fields;
    bool secondPaper = false;
    bool list = false;
    // Leaves exportName out: a plain word can only become an export's name after "print", so the
    // check for print options under another command does not need it. The check for --list tests
    // the name by itself.
    bool isEmpty() const {
        return orders.isNull() && output.isNull() && document.isNull() && number.isNull() &&
               fields.isNull() && !secondPaper && !list;
    }
};

// A positive whole number (an order or document number), or nothing.
std::optional<int> readNumber(const QString& text) {
    // toInt also fails on a number too large for an int. " 12 " gives 12, while "0", "-5", "1.5"
    // and "3000000000" give nothing.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0 ? std::optional<int>(value) : std::nullopt;
}

// The document the window's radio group shows: the export's own. The layouts stamp the lots with the
// radio group's choice, so a guide printed under "Certificado Sanitário" would stamp them "C".
std::optional<PrintDocument> readDocument(const QString& typed, const PrintingExport& printing,
                                          QString& error) {
    // Without --document the export's own document is taken, so the option can only confirm that
    // choice. Whenever nothing is returned, `error` holds the reason.
    if (typed.isNull()) return printing.document;
    for (const PrintDocument document : {PrintDocument::Certificate, PrintDocument::Guide}) {
        // The whole word must match, capitals included. For a guide export, "certificate" matches
        // in the first round, differs from the export's document and is refused below; a word that
        // matches neither falls out of the loop to the last message.
        if (typed != documentOption(document)) continue;
        if (document == printing.document) return document;
        error =
            QStringLiteral("--document %1 não vale para %2, que imprime %3 %4.")
                .arg(typed, printing.name,
                     printing.document == PrintDocument::Guide ? QStringLiteral("a") : QStringLiteral("o"),
                     documentName(printing.document));
        return std::nullopt;
    }
    error = QStringLiteral("--document deve ser certificate ou guide: %1").arg(typed);
    return std::nullopt;
}

// The document the window prints, as a message names it.
QString printedDocument(const PrintRequest& request) {
    // The texts carry their article, because the messages put them straight after "imprime".
    const bool guide = request.document == PrintDocument::Guide;
    if (request.standaloneWindow)
        return guide ? QStringLiteral("a guia de trânsito avulsa") : QStringLiteral("o certificado avulso");
    return guide ? QStringLiteral("a guia de trânsito") : QStringLiteral("o certificado sanitário");
}

// What the export's window takes: orders on the certificate window and none on the stand-alone one;
// a second paper only for a layout that has one, which would otherwise print on its only paper
// without a word.
QString refuseForWindow(const PrintRequest& request, const PrintingExport& printing) {
    // An empty result means the request is accepted. The first two checks exclude each other, one
    // being for the certificate window and the other for the stand-alone one.
    if (!request.standaloneWindow && request.orders.isEmpty())
        return QStringLiteral("A exportação %1 imprime pedidos: falta a opção --orders.")
            .arg(request.exportName);
    if (request.standaloneWindow && !request.orders.isEmpty())
        return QStringLiteral("A exportação %1 imprime %2, que não tem pedidos: tire a opção --orders.")
            .arg(request.exportName, printedDocument(request));
    if (request.secondPaper && !printing.twoPapers)
        return QStringLiteral("A exportação %1 imprime %2 num só formulário: tire a opção --second-paper.")
            .arg(request.exportName, printedDocument(request));
    return {};
}

// Reports failure only through `error`, which must arrive empty. The request returned with an
// error is filled just up to the fault, so the caller has to look at `error` before using it.
PrintRequest readPrintRequest(const PrintArguments& print, QString& error) {
    PrintRequest request;
    if (print.exportName.isEmpty()) {
        error = QStringLiteral("O comando print precisa do nome de uma exportação de impressão.");
        return request;
    }
    const std::optional<PrintingExport> printing = findPrintingExport(print.exportName);
    if (!printing) {
        error = QStringLiteral("%1 não é uma exportação de impressão (hostsim print --list mostra as 38).")
                    .arg(print.exportName);
        return request;
    }
    // The name and the kind of window come from the table's entry, not from the typed text.
    request.exportName = printing->name;
    request.standaloneWindow = printing->standaloneWindow;
    // Splitting a null text would give one empty part, which would then be refused as a bad
    // number; the test keeps a missing --orders as an empty list. An empty part inside the text,
    // as in "12,,15", is refused.
    const QStringList orders = print.orders.isNull() ? QStringList() : print.orders.split(u',');
    for (const QString& order : orders) {
        const std::optional<int> number = readNumber(order);
        if (!number) {
            error = QStringLiteral("--orders: número de pedido inválido: \"%1\"").arg(order);
            return request;
        }
        // A repeated order is kept once, at its first place: "7,3,7" gives 7 and 3.
        if (!request.orders.contains(*number)) request.orders << *number;
    }
    if (print.output.isNull()) {
        error = QStringLiteral("Falta a opção --output do comando print.");
        return request;
    }
    // requireExtension reports by throwing, while this parser hands its messages back as text, so
    // the exception is turned into one here.
    try {
        tools::requireExtension(QStringLiteral("--output"), print.output,
                                {QStringLiteral(".txt"), QStringLiteral(".pdf")});
    } catch (const tools::UsageError& refused) {
        error = refused.Message();
        return request;
    }
    request.outputPath = print.output;
    const std::optional<PrintDocument> document = readDocument(print.document, *printing, error);
    // readDocument has already put its reason in `error`.
    if (!document) return request;
    request.document = *document;
    // When --number is left out, the request keeps its initial number. A typed "0" is refused,
    // since readNumber takes positive numbers only.
    if (!print.number.isNull()) {
        const std::optional<int> number = readNumber(print.number);
        if (!number) {
            error = QStringLiteral("--number não é um número de documento: %1").arg(print.number);
            return request;
        }
        request.documentNumber = *number;
    }
    request.secondPaper = print.secondPaper;
    request.fieldsPath = print.fields;
    // Comes last because it reads the orders, the document and the second paper from the finished
    // request, the document also for the wording of its messages.
    error = refuseForWindow(request, *printing);
    return request;
}

}  // namespace

// Written by hand and tied to nothing in the code: a change to the options, their defaults or the
// number of print exports has to be made here too. The 38 also appears in readPrintRequest's
// message for an unknown export.
QString hostUsage() {
    return QStringLiteral(
        "Uso: hostsim --database ARQUIVO [--library ARQUIVO.so] [--language N] [--company N]\n"
        "             [--screenshot PASTA] [--today DD/MM/AAAA] [bind | print EXPORTAÇÃO ... | freight ...]\n"
        "     hostsim print --list\n"
        "     hostsim --help\n"
        "  --database   banco de dados embutido (criado com dados de demonstração quando não existe); o\n"
        "               nome vai nos parâmetros da conexão e não pode ter quebra de linha\n"
        "  --library    a biblioteca a carregar (padrão: lib/libzeldu_ext.so ao lado de bin/); um nome\n"
        "               sem pasta é o arquivo da pasta atual\n"
        "  --language   parâmetro LANGUAGE da conexão: 1 português (padrão), 2 espanhol, 3 inglês\n"
        "  --company    parâmetro DEFAULT COMPANY da conexão: o código de uma empresa do banco (padrão 1)\n"
        "  --screenshot PASTA onde salvar uma imagem PNG de cada janela da biblioteca exibida (criada\n"
        "               quando falta, numa pasta que existe); uma imagem que não pode ser gravada faz a\n"
        "               execução falhar\n"
        "  --today      o dia em que o hospedeiro e o banco trabalham (a semana de demonstração vai de\n"
        "               03/03/2025 a 07/03/2025); a hora é a do relógio\n"
        "  bind         carrega a biblioteca, chama DBSync, mostra os parâmetros e o idioma, chama LibExit\n"
        "               e descarrega a biblioteca (o comando padrão)\n"
        "  print EXPORTAÇÃO [--orders N[,N...]] --output ARQUIVO(.txt|.pdf) [--document certificate|guide]\n"
        "               [--number N] [--second-paper] [--fields ARQUIVO]\n"
        "               prepara a janela de certificado com os pedidos (a janela avulsa, sem pedidos, para\n"
        "               as duas exportações avulsas), chama a exportação de impressão e\n"
        "               grava o que foi impresso em ARQUIVO (quando RDprint1 e RDprint2 imprimem, RDprint2\n"
        "               vai para ARQUIVO-RDprint2.txt|.pdf)\n"
        "  print --list lista as 38 exportações de impressão: o nome, o documento e o que o print pede\n"
        "  freight [--modal]\n"
        "               abre a janela de fechamento de frete de vendas pela exportação\n"
        "               Ex_F_FechamentoFreteVendas, como o hospedeiro abre; sem tela, a janela é mostrada\n"
        "               fora da tela (use --screenshot para ver as imagens) e fechada\n"
        "  freight [--modal] --send-statements ROMANEIO[,ROMANEIO...] [--keep-pdf PASTA]\n"
        "               na janela de fechamento de frete marca os romaneios fechados dados e clica em\n"
        "               Enviar Fechamento; na janela de envio marca todas as transportadoras e envia,\n"
        "               respondendo Sim; mostra as mensagens postas na caixa de saída (ZELDU.NOTIFICACAO,\n"
        "               ZELDU.NOTIFICACAO_ANEXO). Um romaneio que não existe ou não está fechado é um erro\n"
        "               e nada é enviado\n"
        "  freight [--modal] --open-romaneio ROMANEIO\n"
        "               na janela de fechamento de frete lista os romaneios da empresa e abre a janela do\n"
        "               romaneio dado; com --screenshot guarda uma imagem de cada aba dessa janela\n"
        "  --keep-pdf   PASTA onde copiar os extratos em PDF antes que o envio os apague (criada quando\n"
        "               falta, numa pasta que existe)\n"
        "  --orders     SEQUENCIAL_PEDIDO dos pedidos selecionados, separados por vírgula (não vale\n"
        "               para as duas exportações avulsas, da janela avulsa)\n"
        "  --output     arquivo do relatório: .txt (texto de cada colocação e página) ou .pdf\n"
        "  --document   documento escolhido na janela: o da exportação (o padrão; print --list o mostra);\n"
        "               o outro documento é recusado\n"
        "  --number     número do documento, carimbado nos lotes de produção (padrão 0)\n"
        "  --second-paper\n"
        "               imprime no segundo formulário (SegundoFormulario da janela de certificado);\n"
        "               só as guias Glumark e Wennoc o têm\n"
        "  --fields     ARQUIVO com o que o operador digitou na janela, uma linha NOME=texto por campo:\n"
        "               na janela avulsa Edit1 a Edit15; na janela de certificado as edições\n"
        "               pelo nome (edVias, edSerie, edGrau1, edit_consignatario, ...), edit_data_emissao=\n"
        "               DD/MM/AAAA e AdrockDateTimeEdit3=HH:MM; cada linha Memo1= é uma linha\n"
        "               da observação\n"
        "  -h, --help   mostra este texto\n");
}

QString printingExportList() {
    QString list;
    for (const PrintingExport& printing : printingExports()) {
        // One line for each export, its three columns separated by tabs, so that another program
        // can split it.
        list += QStringLiteral("%1\t%2\t%3\n")
                    .arg(printing.name, documentName(printing.document),
                         printing.standaloneWindow ? QStringLiteral("janela avulsa, sem --orders")
                                                   : QStringLiteral("--orders N[,N...]"));
    }
    return list;
}

// Gives back either the options with an empty message, or no options and the message. Values that
// need more than storing, such as the date and the romaneio numbers, are held in local texts and
// converted after the walk.
ParsedOptions parseHostOptions(const QStringList& arguments) {
    HostOptions options;
    PrintArguments print;
    QString today;
    QString sendStatements;  // null until --send-statements
    QString openRomaneio;    // null until --open-romaneio
    bool commandGiven = false;
    // The options that take a value; a file's name may not be "-".
    const struct ValueOption {
        const char* name;
        // Points into `options`, `print` or a local text of this function, where the value is
        // written as typed. An option given twice keeps its last value.
        QString* value;
        bool namesAFile;
    } valueOptions[] = {
        {"--database", &options.databasePath, true},
        {"--library", &options.libraryPath, true},
        {"--language", &options.language, false},
        {"--company", &options.defaultCompany, false},
        {"--screenshot", &options.screenshotDir, true},
        {"--today", &today, false},
        {"--orders", &print.orders, false},
        {"--output", &print.output, true},
        {"--document", &print.document, false},
        {"--number", &print.number, false},
        {"--fields", &print.fields, true},
        {"--send-statements", &sendStatements, false},
        {"--keep-pdf", &options.keepPdfDir, true},
        {"--open-romaneio", &openRomaneio, false},
    };
    // Counted by index because reading an option's value moves i past it; the value is then never
    // taken for an option or a command.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Reached only when the word stands where an option may stand: in "--company --help" it is
        // the company's value, which is refused later on.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
            continue;
        }
        // Compares the whole argument, so the form "--output=x" is not found here and ends as an
        // unknown option.
        const auto option =
            std::find_if(std::begin(valueOptions), std::end(valueOptions),
                         [&](const ValueOption& o) { return argument == QLatin1String(o.name); });
        if (option != std::end(valueOptions)) {
            // Catches the refusal of a missing value, or of "-" as a file's name, and returns it
            // like the other messages.
            try {
                *option->value = option->namesAFile ? tools::fileOptionValue(arguments, i)
                                                    : tools::optionValue(arguments, i);
            } catch (const tools::UsageError& error) {
                return {std::nullopt, error.Message()};
            }
            continue;
        }
        if (argument == QLatin1String("--modal")) {
            options.modal = true;
            continue;
        }
        if (argument == QLatin1String("--second-paper")) {
            print.secondPaper = true;
            continue;
        }
        if (argument == QLatin1String("--list")) {
            print.list = true;
            continue;
        }
        // A lone "-" is let through as a plain word: it becomes the export's name after "print",
        // and elsewhere it is refused as a command.
        if (argument.startsWith(u'-') && argument.size() > 1) {
            return {std::nullopt, QStringLiteral("Opção desconhecida: %1").arg(argument)};
        }
        // The first plain word after "print" names the export, even with options in between. A
        // second one falls to the check below and is refused as one command too many.
        if (commandGiven && options.command == HostCommand::Print && print.exportName.isNull()) {
            print.exportName = argument;
            continue;
        }
        if (commandGiven) return {std::nullopt, QStringLiteral("Mais de um comando: %1").arg(argument)};
        if (argument == QLatin1String("bind")) {
            options.command = HostCommand::Bind;
        } else if (argument == QLatin1String("print")) {
            options.command = HostCommand::Print;
        } else if (argument == QLatin1String("freight")) {
            options.command = HostCommand::Freight;
        } else {
            return {std::nullopt, QStringLiteral("Comando desconhecido: %1").arg(argument)};
        }
        commandGiven = true;
    }
    // The checks below are skipped, so help needs no --database. A fault met during the walk, such
    // as an unknown option, has already been returned, even when --help came before it.
    if (options.help) return {options, QString()};
    if (print.list) {
        if (options.command != HostCommand::Print)
            return {std::nullopt, QStringLiteral("A opção --list só vale para o comando print.")};
        // In this copy `list` is cleared, because isEmpty() would otherwise be false on account of
        // --list itself.
        PrintArguments rest = print;
        rest.list = false;
        if (!rest.exportName.isNull() || !rest.isEmpty())
            return {std::nullopt,
                    QStringLiteral("print --list não aceita exportação nem outras opções de impressão.")};
        // Returns ahead of the check for --database, so the list can be printed without one.
        options.listPrintingExports = true;
        return {options, QString()};
    }
    // From here on every command needs a database, `bind` included, which is also what runs when
    // no command is given.
    if (options.databasePath.isEmpty()) return {std::nullopt, QStringLiteral("Falta a opção --database.")};
    // The database's name goes to the library as a line of its connection's parameters: a line break
    // in it would end the line and start a parameter of the name's choosing.
    if (std::any_of(options.databasePath.begin(), options.databasePath.end(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return {std::nullopt,
                QStringLiteral("--database: o nome do banco de dados não pode ter quebra de linha nem outro "
                               "caractere de controle: %1")
                    .arg(ControlesVisiveis(options.databasePath))};
    // Compares the text, not its number, so "01" is refused although it reads as 1.
    if (!kLanguages.contains(options.language))
        return {std::nullopt,
                QStringLiteral("--language deve ser 1 (português), 2 (espanhol) ou 3 (inglês): %1")
                    .arg(options.language)};
    // readNumber ignores spaces around the number, but the option keeps its text as typed. The
    // second test therefore refuses " 1", which would otherwise stay in the options with its
    // space.
    if (!readNumber(options.defaultCompany) || options.defaultCompany.trimmed() != options.defaultCompany)
        return {std::nullopt,
                QStringLiteral("--company deve ser o código de uma empresa, um número inteiro: %1")
                    .arg(options.defaultCompany)};
    if (options.modal && options.command != HostCommand::Freight)
        return {std::nullopt, QStringLiteral("A opção --modal só vale para o comando freight.")};
    // Checked before the need for --send-statements below, so under another command the message
    // speaks of the command and not of the missing option.
    if ((!sendStatements.isNull() || !options.keepPdfDir.isEmpty()) &&
        options.command != HostCommand::Freight)
        return {std::nullopt,
                QStringLiteral("As opções --send-statements e --keep-pdf só valem para o comando freight.")};
    // The folder receives copies of the statements that sending makes; without a sending there
    // would be nothing to copy.
    if (!options.keepPdfDir.isEmpty() && sendStatements.isNull())
        return {std::nullopt, QStringLiteral("A opção --keep-pdf só vale com --send-statements.")};
    if (!sendStatements.isNull()) {
        // Read like --orders: every part must be a positive number, and a repeated romaneio is
        // kept once, so "12,15,12" gives 12 and 15.
        for (const QString& romaneio : sendStatements.split(u',')) {
            const std::optional<int> number = readNumber(romaneio);
            if (!number)
                return {
                    std::nullopt,
                    QStringLiteral("--send-statements: número de romaneio inválido: \"%1\"").arg(romaneio)};
            if (!options.sendStatements.contains(*number)) options.sendStatements << *number;
        }
    }
    if (!openRomaneio.isNull()) {
        if (options.command != HostCommand::Freight)
            return {std::nullopt, QStringLiteral("A opção --open-romaneio só vale para o comando freight.")};
        // runFreight looks at sendStatements first and returns after it, so with both options the
        // romaneio would never be opened.
        if (!sendStatements.isNull())
            return {std::nullopt,
                    QStringLiteral("As opções --open-romaneio e --send-statements não andam juntas.")};
        // The optional is also the switch runFreight tests. A number that does not read leaves it
        // empty, so it has to be refused here, or the run would open the plain freight window
        // instead.
        options.openRomaneio = readNumber(openRomaneio);
        if (!options.openRomaneio)
            return {std::nullopt,
                    QStringLiteral("--open-romaneio: número de romaneio inválido: \"%1\"").arg(openRomaneio)};
    }
    // Without --today, options.today keeps its initial value. Only the date is taken from what was
    // read.
    if (!today.isNull()) {
        const std::optional<QDateTime> day = readTypedDateTime(today, kTypedDay);
        if (!day) return {std::nullopt, QStringLiteral("--today não é uma data DD/MM/AAAA: %1").arg(today)};
        options.today = day->date();
    }
    // Done last, once the command is certain. The request is stored even when it is incomplete,
    // but the message returned below keeps it from reaching the caller.
    if (options.command == HostCommand::Print) {
        QString error;
        options.print = readPrintRequest(print, error);
        if (!error.isEmpty()) return {std::nullopt, error};
    } else if (!print.isEmpty()) {
        return {std::nullopt, QStringLiteral("As opções de impressão só valem para o comando print.")};
    }
    return {options, QString()};
}

}  // namespace zeldu::hostsim
