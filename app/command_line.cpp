#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace command_line {

namespace {

// Qt's documented standard options of QGuiApplication, QApplication and the
// X11 platform that take a value, as "-name value" or "-name=value".
const QStringList optionsWithValue{
    QStringLiteral("platform"),   QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),     QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("session"),          QStringLiteral("style"),
    QStringLiteral("stylesheet"), QStringLiteral("display"),            QStringLiteral("geometry"),
    QStringLiteral("title"),      QStringLiteral("name"),               QStringLiteral("visual"),
    QStringLiteral("icon"),       QStringLiteral("qmljsdebugger")};

// The standard options that stand alone.
const QStringList flags{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("sync"),
                        QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("testability")};

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (i == 0 || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--")) {
            kept.append(argument);
            continue;
        }
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool valueAttached = equals >= 0;
        if (valueAttached)
            name.truncate(equals);
        if (flags.contains(name) && !valueAttached)
            continue;
        if (optionsWithValue.contains(name)) {
            // A value that is missing at the end is Qt's to complain about.
            if (!valueAttached)
                ++i;
            continue;
        }
        kept.append(argument);
    }
    return kept;
}

bool answersWithoutWindows(const QStringList& arguments)
{
    return withoutQtOptions(arguments).size() > 1;
}

int answer(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Financial calculator for the time value of money.\n"
                       "Qt's standard options, such as -style and -platform, are accepted too."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    const QString program = arguments.isEmpty() ? QStringLiteral("tavrin") : arguments.first();
    if (!parser.parse(arguments)) {
        write(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, parser.errorText()));
        return 2;
    }
    // --help-all, which the parser adds of itself, says the same: the
    // windows' options are Qt's own and documented with Qt.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        write(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        write(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        write(stderr, QStringLiteral("%1: unexpected argument '%2'\nTry '%1 --help' for more information.\n")
                          .arg(program, parser.positionalArguments().first()));
        return 2;
    }
    return -1;
}

} // namespace command_line
