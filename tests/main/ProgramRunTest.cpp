#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Nothing answers there: the app starts on its own texts.
const QString kNoServer = QStringLiteral("http://127.0.0.1:9/api/");

// Reads what the program writes meanwhile, so that its output never fills the pipe.
bool waitFor(QProcess& program, const std::function<bool()>& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && program.state() != QProcess::NotRunning && waited.elapsed() < ms)
        program.waitForReadyRead(50);
    return done();
}

} // namespace

// The built program in a process of its own: what the app writes goes into the folder that
// --storage names and nowhere else.
TEST(ProgramRun, TheStorageFolderOfTheCommandLineHoldsWhatTheAppWrites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString storage = dir.filePath(QStringLiteral("storage"));
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QUILLORY_PROGRAM),
        {QStringLiteral("--storage"), storage, QStringLiteral("--gateway"), kNoServer});
    ASSERT_TRUE(program.waitForStarted());

    // The built-in language file is cached as the start-up makes it the source.
    const QString cached = storage + QStringLiteral("/en/lang_en.xml");
    const bool written = waitFor(
        program, [&] { return QFile::exists(cached); }, 30000);
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(15000));

    EXPECT_TRUE(written) << "nothing in " << storage.toStdString() << "\n"
                         << program.readAll().right(2000).toStdString();
    EXPECT_FALSE(QDir(home + QStringLiteral("/.local/share/Quillory")).exists())
        << "the user's data folder is left alone";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}
