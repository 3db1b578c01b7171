// What the program was started with: the command line read into typed options.
//
// main() parses once and stores the result as current(); the platform (window size,
// system, storage) and later the framework (gateway, debug mode, the first link) read it.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace platform {

struct LaunchOptions
{
    enum class Action
    {
        Run,
        ShowHelp,
        ShowVersion,
        Fail,
    };

    Action action = Action::Run;
    // The help or version text, or the reason the command line was refused.
    QString message;

    QString gateway; // empty: the gateway of the built-in configuration
    QString storage; // the app's storage folder, absolute
    QSize size; // the window's logical size; empty: fit the screen
    QString os; // "ios", "android", "windows", "macintosh"; empty: this machine
    bool debug = false;
    QString link; // a link of the app's own scheme, handed to the app as an invocation

    // 0 for Run, help and version; 2 for a refused command line.
    int exitCode() const { return action == Action::Fail ? 2 : 0; }

    // arguments[0] is the program's name, as in QCoreApplication::arguments().
    static LaunchOptions parse(const QStringList& arguments);

    static const LaunchOptions& current();
    static void setCurrent(const LaunchOptions& options);
};

// True for "quillory:..." links, the scheme the app answers to (any letter case).
bool isAppLink(const QString& text);

} // namespace platform
