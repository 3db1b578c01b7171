/*
 * Puts secrets into a store, drops it, then checks two sides: the raw files below a temporary
 * folder must not show a secret, and a new store on the same folder must give it back. One test
 * lets the store choose where its key lives and fits the expected file count to that; the other
 * keeps the key in a file and damages the sealed values.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/storage/SecretStore.h"

using namespace platform;

namespace {

struct Secrets : ::testing::Test
{
    static void SetUpTestSuite()
    {
        // The keychain needs an event loop to answer, even when it answers "no keyring".
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "quillory-test";
            static char* argv[] = {name, nullptr};
            // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): never freed, on purpose.
            static auto* app = new QCoreApplication(argc, argv);
            (void)app;
        }
    }
    QTemporaryDir root;
    // Built from root, so it must stay declared after it: members are initialised in declaration
    // order.
    QString folder = root.filePath(".secure");

    // Every file below the root that holds the text as it is or in a common encoding.
    QStringList filesHolding(const QString& text) const
    {
        // For "ab" these are the bytes 61 62, the texts "YWI=" and "6162", and 61 00 62 00 on a
        // little-endian machine. size() counts 16-bit units, hence the doubling.
        const QList<QByteArray> forms{text.toUtf8(), text.toUtf8().toBase64(), text.toUtf8().toHex(),
            QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)};
        QStringList found;
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = file.readAll();
            for (const QByteArray& form : forms)
                if (content.contains(form))
                    found << file.fileName();
        }
        return found;
    }
};

} // namespace

TEST_F(Secrets, SurviveARestartAndAreInNoReadableFile)
{
    const QString token = "Bearer eyJhbGciOiJIUzI1NiJ9.c2Vzc2lvbg.sig";
    const QString pageToken = "brennly-7f3a9c";
    // Declared outside the block because the file count below needs it after the block's end has
    // destroyed the store.
    bool inKeychain = false;
    {
        SecretStore store(folder);
        ASSERT_TRUE(store.usable());
        inKeychain = store.keyInKeychain();
        EXPECT_TRUE(store.set("session_token", token));
        EXPECT_TRUE(store.set("brennly_token", pageToken));
        EXPECT_TRUE(store.set("brennly_token", pageToken + "x"));
        EXPECT_TRUE(store.set("brennly_token", pageToken));
    }
    EXPECT_EQ(filesHolding(token), QStringList());
    EXPECT_EQ(filesHolding(pageToken), QStringList());

    QDirIterator it(folder, QDir::Files | QDir::Hidden);
    int files = 0;
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        ++files;
        struct stat status
        {
        };
        ASSERT_EQ(stat(info.filePath().toLocal8Bit().constData(), &status), 0);
        // The mask drops the file type bits, so 0100600 becomes 0600; a single group or other
        // permission fails the check.
        EXPECT_EQ(status.st_mode & 0777, 0600u) << info.fileName().toStdString();
    }
    EXPECT_EQ(files, inKeychain ? 1 : 2); // the sealed values, and the key when no keyring holds it

    SecretStore reopened(folder);
    EXPECT_EQ(reopened.get("session_token"), token);
    EXPECT_EQ(reopened.get("brennly_token"), pageToken);
    // Setting an empty value succeeds and removes the entry: a new store finds nothing under that
    // name, while the other secret stays.
    EXPECT_TRUE(reopened.set("session_token", ""));
    EXPECT_FALSE(SecretStore(folder).get("session_token"));
    EXPECT_EQ(SecretStore(folder).get("brennly_token"), pageToken);
}

TEST_F(Secrets, AlteredFileOpensEmptyRatherThanWrong)
{
    {
        SecretStore store(folder, SecretStore::KeyPlace::File);
        ASSERT_TRUE(store.set("session_token", "Bearer abc"));
    }
    QFile sealed(folder + "/secrets.sealed");
    ASSERT_TRUE(sealed.open(QIODevice::ReadWrite));
    QByteArray bytes = sealed.readAll();
    // Flipping the lowest bit always changes the byte, 0x41 to 0x40 for instance, and keeps the
    // length.
    bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
    // readAll() left the position at the end; without the seek the bytes would be appended instead
    // of replacing the old ones.
    sealed.seek(0);
    sealed.write(bytes);
    sealed.close();

    SecretStore reopened(folder, SecretStore::KeyPlace::File);
    EXPECT_FALSE(reopened.get("session_token"));
    EXPECT_TRUE(reopened.set("session_token", "Bearer new"));
    EXPECT_EQ(SecretStore(folder, SecretStore::KeyPlace::File).get("session_token"), "Bearer new");
}
