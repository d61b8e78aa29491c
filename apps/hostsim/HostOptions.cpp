#include "HostOptions.h"

namespace zeldu::hostsim {

QString hostUsage() {
    return QStringLiteral(
        "Uso: hostsim --database ARQUIVO [--library ARQUIVO.so] [--language N] [--company N]\n"
        "             [--screenshot PASTA] [bind]\n"
        "  --database   banco de dados embutido (criado com dados de demonstração quando não existe)\n"
        "  --library    a biblioteca a carregar (padrão: lib/libzeldu_ext.so ao lado de bin/)\n"
        "  --language   parâmetro LANGUAGE da conexão (1 português, 2 espanhol, 3 inglês)\n"
        "  --company    parâmetro DEFAULT COMPANY da conexão\n"
        "  --screenshot PASTA onde salvar uma imagem PNG de cada janela da biblioteca exibida\n"
        "  bind         carrega a biblioteca, chama DBSync, mostra os parâmetros e o idioma, chama LibExit\n"
        "               e descarrega a biblioteca (o comando padrão)\n");
}

ParsedOptions parseHostOptions(const QStringList& arguments) {
    HostOptions options;
    bool commandGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
            continue;
        }
        QString* value = nullptr;
        if (argument == QLatin1String("--database"))
            value = &options.databasePath;
        else if (argument == QLatin1String("--library"))
            value = &options.libraryPath;
        else if (argument == QLatin1String("--language"))
            value = &options.language;
        else if (argument == QLatin1String("--company"))
            value = &options.defaultCompany;
        else if (argument == QLatin1String("--screenshot"))
            value = &options.screenshotDir;
        if (value) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                return {std::nullopt, QStringLiteral("A opção %1 precisa de um valor.").arg(argument)};
            }
            *value = arguments[++i];
            continue;
        }
        if (argument.startsWith(QLatin1String("--"))) {
            return {std::nullopt, QStringLiteral("Opção desconhecida: %1").arg(argument)};
        }
        if (commandGiven) return {std::nullopt, QStringLiteral("Mais de um comando: %1").arg(argument)};
        if (argument != QLatin1String("bind")) {
            return {std::nullopt, QStringLiteral("Comando desconhecido: %1").arg(argument)};
        }
        options.command = HostCommand::Bind;
        commandGiven = true;
    }
    if (!options.help && options.databasePath.isEmpty()) {
        return {std::nullopt, QStringLiteral("Falta a opção --database.")};
    }
    return {options, QString()};
}

}  // namespace zeldu::hostsim
