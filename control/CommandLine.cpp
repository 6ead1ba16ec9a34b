#include "control/CommandLine.h"

#include "i18n/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#ifdef _WIN32
#include <windows.h>
#endif

namespace vimbrel {

namespace {

// The toolkit's own options, which it reads from the same arguments once it starts.
const char* const toolkitSwitches[] = {"reverse", "widgetcount", "testability",
                                       "sync",    "nograb",      "dograb"};
// Of the toolkit, of its window system (X11's) and of its widgets.
const char* const toolkitValued[] = {"platform",    "platformpluginpath", "platformtheme",
                                     "plugin",      "qmljsdebugger",      "qwindowgeometry",
                                     "qwindowicon", "qwindowtitle",       "session"};
const char* const x11Valued[] = {"display", "name",   "geometry", "title",
                                 "icon",    "visual", "ncols",    "cmap"};
const char* const widgetsValued[] = {"style", "stylesheet"};

// Worded in the installed language: before the translations, in English, which only the
// parse sees.
void addOptions(QCommandLineParser& parser) {
    // The toolkit's options are single-dash words ("-platform xcb"), not bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QStringList help{QStringLiteral("h"), QStringLiteral("help")};
#ifdef _WIN32
    help.prepend(QStringLiteral("?"));
#endif
    parser.addOption(QCommandLineOption(
        help,
        //: The --help option in the program's help
        QCoreApplication::translate("vimbrel::CommandLine", "Print this help and exit.")));
    parser.addOption(
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                           //: The --version option in the program's help
                           QCoreApplication::translate("vimbrel::CommandLine",
                                                       "Print the program's version and exit.")));
    auto addHidden = [&parser](const auto& names, bool valued) {
        for (const char* name : names) {
            QCommandLineOption option(QString::fromLatin1(name));
            if (valued) option.setValueName(QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    };
    addHidden(toolkitSwitches, false);
    addHidden(toolkitValued, true);
    addHidden(x11Valued, true);
    addHidden(widgetsValued, true);
}

#ifdef _WIN32
// A GUI program has no console of its own: the words go where the caller sent its output (a
// file, a pipe), else to the console it was started from, else into a message box, since a
// program started from a shortcut has nowhere else to say them.
void say(bool error, const QString& text) {
    HANDLE out = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    const bool given = out != nullptr && out != INVALID_HANDLE_VALUE;
    if (!given) {
        if (AttachConsole(ATTACH_PARENT_PROCESS))
            out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
        if (out == nullptr || out == INVALID_HANDLE_VALUE) {
            MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Vimbrel",
                        MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
            return;
        }
    }
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(out, &mode)) {
        // The console's prompt is back already (it waits for no GUI program): a line of its own.
        const QString lines = given ? text : QLatin1Char('\n') + text;
        WriteConsoleW(out, lines.utf16(), DWORD(lines.size()), &written, nullptr);
    } else {
        const QByteArray bytes = text.toUtf8();
        WriteFile(out, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
    }
    if (!given) CloseHandle(out);
}
#else
void say(bool error, const QString& text) {
    std::FILE* stream = error ? stderr : stdout;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
#endif

// An option as the user typed it ("--colour" of "--colour=red"), from its name.
QString asTyped(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-'))) continue;
        QString word = argument.section(QLatin1Char('='), 0, 0);
        if (QStringView(word).mid(word.startsWith(QLatin1String("--")) ? 2 : 1) == name)
            return word;
    }
    return QStringLiteral("--") + name;
}

QString notAnOption(const QString& argument) {
    //: A line on standard error; %1: what the user typed
    return QCoreApplication::translate("vimbrel::CommandLine",
                                       "vimbrel: \"%1\" is not an option of this program; "
                                       "\"vimbrel --help\" lists them.")
        .arg(argument);
}

} // namespace

CommandLine readCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine line;
    {
        QCommandLineParser parser;
        addOptions(parser);
        const bool parsed = parser.parse(arguments);
        if (parsed && !parser.isSet(QStringLiteral("help")) &&
            !parser.isSet(QStringLiteral("version")) && parser.positionalArguments().isEmpty()) {
            line.platformGiven = parser.isSet(QStringLiteral("platform"));
            return line;
        }
    }
    // An answer on the console. The toolkit's own words (the help's headings, its reasons)
    // need an application object for their translation: one that needs no display.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vimbrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VIMBREL_VERSION));
    installTranslations();
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        //: A line on standard error; %1: the reason, as Qt words it, with its full stop
        const char* const wrong = QT_TRANSLATE_NOOP(
            "vimbrel::CommandLine", "vimbrel: %1 \"vimbrel --help\" lists the options.");
        say(true, (unknown.isEmpty() ? QCoreApplication::translate("vimbrel::CommandLine", wrong)
                                           .arg(parser.errorText())
                                     : notAnOption(asTyped(arguments, unknown.first()))) +
                      QLatin1Char('\n'));
        line.exitStatus = 2;
    } else if (parser.isSet(QStringLiteral("help"))) {
        //: The program's help, under its usage line: two lines of 72 characters at most
        parser.setApplicationDescription(QCoreApplication::translate(
            "vimbrel::CommandLine",
            "Vimbrel drops a ball from a chosen height under a chosen gravity\n"
            "and shows it bouncing in a live 3D view."));
        //: The program's help, its last line, 80 characters at most; the options and their values
        //: stay as they are
        const QString toolkitOptions = QCoreApplication::translate(
            "vimbrel::CommandLine",
            "Qt's own options work too, such as -style Fusion and -reverse.");
        say(false, parser.helpText() + QLatin1Char('\n') + toolkitOptions + QLatin1Char('\n'));
        line.exitStatus = 0;
    } else if (parser.isSet(QStringLiteral("version"))) {
        say(false, QCoreApplication::applicationName() + QLatin1Char(' ') +
                       QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        line.exitStatus = 0;
    } else {
        say(true, notAnOption(parser.positionalArguments().first()) + QLatin1Char('\n'));
        line.exitStatus = 2;
    }
    return line;
}

} // namespace vimbrel
