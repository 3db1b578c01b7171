// quillory-demo-server: the stand-in for the app's server, on loopback.

#include "DemoServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <pthread.h>

namespace {

void usage()
{
    std::cout << "Usage: quillory-demo-server [--port N] [--state DIR] [--data DIR] [--ready-file FILE]\n"
                 "                            [--faults SEED] [--scale N]\n"
                 "  --port N           the loopback port (default 0: any free one)\n"
                 "  --state DIR        where the server keeps what members change\n"
                 "                     (default: the user's data folder, QuilloryDemoServer)\n"
                 "  --data DIR         the sample data (default: the built-in folder)\n"
                 "  --ready-file FILE  write the gateway address there once the server listens\n"
                 "  --faults SEED      misbehave at random from SEED: fail, stall, drop the\n"
                 "                     connection, answer 401 or mangle replies; SIGUSR1 makes\n"
                 "                     the server well, SIGUSR2 misbehave again\n"
                 "  --scale N          serve the sample projects, moments and messages N times over\n";
}

// What the command line asks for.
struct Command
{
    quillory::demo::DemoServerOptions options;
    QString readyFile;
    // Whether a value is present, not the seed, decides if faults are on, so --faults 0 still
    // reaches setFaultMode and makes the two user signals count.
    std::optional<quillory::demo::FaultMode> faults;
};

// Reads the options, each with its value; gives the exit code when the program should stop
// at once (help, or a command line it does not understand).
std::optional<int> readArguments(const QStringList& args, Command& command)
{
    // Options and values are read in pairs, starting after the program name: for "--port 8080
    // --scale 3", i = 1 takes 8080 and i = 3 takes 3.
    for (qsizetype i = 1; i < args.size(); i += 2) {
        const QString& arg = args.at(i);
        // A last option without a partner gets a null string here instead of a read past the end
        // of the list.
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        // Tested before the check for a missing value, because --help stands alone and would
        // otherwise end with exit code 2.
        if (arg == "--help") {
            usage();
            return 0;
        }
        if (next.isEmpty() && arg.startsWith("--")) {
            usage();
            return 2;
        }
        if (arg == "--port")
            command.options.port = next.toInt();
        else if (arg == "--state")
            command.options.stateDir = next.toStdString();
        else if (arg == "--data")
            command.options.dataDir = next.toStdString();
        else if (arg == "--ready-file")
            command.readyFile = next;
        else if (arg == "--faults")
            command.faults = quillory::demo::FaultMode{next.toUInt()};
        else if (arg == "--scale")
            command.options.scale = next.toInt();
        else {
            usage();
            return 2;
        }
    }
    return std::nullopt;
}

// Until SIGINT or SIGTERM; with a fault mode, SIGUSR1 makes the server well and SIGUSR2
// brings the faults back.
void serveUntilStopped(quillory::demo::DemoServer& server, const sigset_t& stopSignals,
    const std::optional<quillory::demo::FaultMode>& faults)
{
    int received = 0;
    for (;;) {
        // sigwait takes a pending signal in the normal flow of this thread, so the code below may
        // call the server and write to std::cout, which a signal handler may not do. It relies on
        // the caller having blocked these signals already.
        sigwait(&stopSignals, &received);
        // Without a fault mode the two user signals are taken and dropped, and the loop waits
        // again. They are in the set even then because their default action would end the process.
        if (received == SIGUSR1 && faults) {
            server.setWell();
            std::cout << "Stand-in server well" << std::endl;
        } else if (received == SIGUSR2 && faults) {
            server.setFaultMode(*faults);
            std::cout << "Stand-in server misbehaving" << std::endl;
        } else if (received == SIGINT || received == SIGTERM) {
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Signals wait for the main thread alone; the server's threads inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGUSR1);
    sigaddset(&stopSignals, SIGUSR2);
    // Must come before the application object and server.start(): a thread gets its mask when it
    // is created, so one started earlier would leave these signals unblocked and a SIGTERM could
    // end the process without server.stop().
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    Command command;
    // Runs before any folder is made or port opened, so help or a bad command line leaves nothing
    // behind.
    if (const auto exitCode = readArguments(app.arguments(), command))
        return *exitCode;
    auto& options = command.options;
    // The generic data location carries no application name, so the folder name is added here.
    if (options.stateDir.empty())
        options.stateDir = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                               .filePath("QuilloryDemoServer")
                               .toStdString();
    QDir().mkpath(QString::fromStdString(options.stateDir));

    quillory::demo::DemoServer server;
    if (!server.start(options)) {
        std::cerr << "The stand-in server could not start on " << options.host << ":" << options.port << "\n";
        return 1;
    }
    // Set before the ready file is written, so a script that waits for that file meets the faults
    // from its first request.
    if (command.faults)
        server.setFaultMode(*command.faults);
    // The closing std::endl flushes, so a program reading through a pipe gets the addresses before
    // this thread blocks in sigwait.
    std::cout << "Quillory stand-in server on " << server.baseUrl() << "\n"
              << "  gateway:      " << server.gatewayUrl() << "\n"
              << "  state:        " << options.stateDir << "\n"
              << "  demo member:  " << quillory::demo::DemoServer::demoEmail() << " / "
              << quillory::demo::DemoServer::demoPassword() << std::endl;
    if (!command.readyFile.isEmpty()) {
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a script
        // polling for the path never reads half an address. Without the commit nothing would
        // appear there.
        QSaveFile file(command.readyFile);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray::fromStdString(server.gatewayUrl() + "\n"));
            file.commit();
        }
    }
    serveUntilStopped(server, stopSignals, command.faults);
    server.stop();
    std::cout << "Stand-in server stopped" << std::endl;
    return 0;
}
