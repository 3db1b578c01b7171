// quillory-driver [--seed N] [--actions N] [--os ios|android|desktop] [--size phone|tablet]
//                 [--check-every N]
// Runs the random driver once; the exit status is 0 when the app came through usable.
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "RandomDriver.h"

namespace driver {

// Built on the first call and shared from then on: main() fills it in before the tests start, and
// the fixture and the test read the same object.
Options& options()
{
    static Options o;
    return o;
}

// Reads name and value pairs from index 1, past the program's name. Values are written to out as
// they are met, so after a refusal out may be half changed and should not be used.
QString Options::parse(const QStringList& arguments, Options& out)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (!arg.startsWith(QStringLiteral("--")))
            continue; // GoogleTest's own
        if (arg.startsWith(QStringLiteral("--gtest")))
            continue;
        // The next word is taken as the value whatever it looks like; "--seed --actions" is
        // refused because "--actions" is no number.
        if (i + 1 >= arguments.size())
            return arg + QStringLiteral(" needs a value");
        const QString& value = arguments[++i];
        bool ok = true;
        // Each branch stores the value first and judges it through ok. The check interval must
        // also be above 0, because the test divides by it.
        if (arg == QStringLiteral("--seed"))
            out.seed = value.toUInt(&ok);
        else if (arg == QStringLiteral("--actions"))
            out.actions = value.toInt(&ok);
        else if (arg == QStringLiteral("--check-every"))
            ok = (out.checkEvery = value.toInt(&ok)) > 0 && ok;
        else if (arg == QStringLiteral("--os"))
            ok = QStringList{"ios", "android", "desktop"}.contains(out.os = value);
        else if (arg == QStringLiteral("--size"))
            ok = QStringList{"phone", "tablet"}.contains(out.size = value);
        else
            return QStringLiteral("unknown option ") + arg;
        if (!ok)
            return QStringLiteral("%1 does not take '%2'").arg(arg, value);
    }
    return {};
}

QString Options::sceneSize() const
{
    // Any size but "tablet" gives the phone's; parse() lets no other word than these two through.
    return size == QStringLiteral("tablet") ? QStringLiteral("768x1024") : QStringLiteral("540x960");
}

QString Options::describe() const
{
    // Written in the form parse() reads, so the printed line can be given back to the program to
    // repeat a run.
    return QStringLiteral("--seed %1 --actions %2 --os %3 --size %4 --check-every %5")
        .arg(seed)
        .arg(actions)
        .arg(os, size)
        .arg(checkEvery);
}

namespace {

class Run : public RandomDriver
{
};

TEST_F(Run, TheAppStaysUsableThroughRandomUseAndServerFaults)
{
    // act() counts done up itself. With 250 actions and a check every 100, checks follow actions
    // 100, 200 and 250. The result of check() is not needed here, since the run goes on after a
    // finding and the count decides at the end.
    while (done < options().actions) {
        act();
        if (done % options().checkEvery == 0 || done == options().actions)
            check();
    }
    std::printf("%d actions, %d finding(s): %s\n", done, findings, qPrintable(options().describe()));
    EXPECT_EQ(findings, 0);
}

} // namespace

} // namespace driver

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString refused = driver::Options::parse(arguments, driver::options());
    if (!refused.isEmpty()) {
        std::fprintf(stderr, "quillory-driver: %s\n", qPrintable(refused));
        return 2;
    }
    // The test scene takes its size from the environment as the program starts: a run of
    // another size starts the program again with it.
    const QByteArray size = driver::options().sceneSize().toLatin1();
    // The restarted program finds the variable already matching, which keeps it from restarting
    // again. This must come before InitGoogleTest, which takes its own flags out of argv; here
    // execv still passes them on.
    if (qgetenv("QUILLORY_TEST_SIZE") != size) {
        setenv("QUILLORY_TEST_SIZE", size.constData(), 1);
        execv("/proc/self/exe", argv);
        // execv returns only when it has failed.
        std::perror("quillory-driver");
        return 2;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
