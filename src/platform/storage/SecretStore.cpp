#include "platform/storage/SecretStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <qt6keychain/keychain.h>
#include <sodium.h>

#include "platform/base/Trace.h"
#include "platform/storage/Storage.h"

namespace platform {

namespace {

const QString kKeyFile = QStringLiteral("store.key");
const QString kSealedFile = QStringLiteral("secrets.sealed");
const QByteArray kMagic = "QSS1";
const QString kKeychainService = QStringLiteral("Quillory");
constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

std::unique_ptr<SecretStore>& appStore()
{
    static std::unique_ptr<SecretStore> store;
    return store;
}

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool writeOwnerOnly(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(kOwnerOnly);
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

// One entry per storage folder, so that two stores never share a key by accident.
QString keychainEntry(const QString& folder)
{
    return QStringLiteral("secret-store-key/")
        + QString::fromLatin1(QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// QtKeychain works asynchronously; the store opens once at start-up, so it waits here.
template <class Job> QKeychain::Error runJob(Job& job)
{
    QEventLoop loop;
    job.setAutoDelete(false);
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

} // namespace

SecretStore::SecretStore(const QString& folder, KeyPlace keyPlace)
    : folder_(QDir::cleanPath(QDir(folder).absolutePath()))
{
    QDir().mkpath(folder_);
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!sodiumReady()) {
        trace(QStringLiteral("SecretStore :: the cipher library did not start; secrets are not kept"));
        return;
    }
    openKey(keyPlace);
    load();
}

SecretStore::~SecretStore()
{
    if (!key_.isEmpty())
        sodium_memzero(key_.data(), size_t(key_.size()));
}

SecretStore& SecretStore::app()
{
    auto& store = appStore();
    if (!store)
        store = std::make_unique<SecretStore>(Storage::app().root() + QStringLiteral("/.secure"));
    return *store;
}

void SecretStore::resetApp()
{
    appStore().reset();
}

void SecretStore::openKey(KeyPlace keyPlace)
{
    const QString keyPath = folder_ + u'/' + kKeyFile;
    // A key already in a file stays there: it is what the sealed file was made with.
    QFile keyFile(keyPath);
    if (keyFile.open(QIODevice::ReadOnly)) {
        const QByteArray key = keyFile.readAll();
        if (key.size() == crypto_secretbox_KEYBYTES) {
            key_ = key;
            return;
        }
    }

    if (keyPlace == KeyPlace::KeychainIfAvailable && QCoreApplication::instance()) {
        QKeychain::ReadPasswordJob read(kKeychainService);
        read.setKey(keychainEntry(folder_));
        const QKeychain::Error error = runJob(read);
        if (error == QKeychain::NoError && read.binaryData().size() == crypto_secretbox_KEYBYTES) {
            key_ = read.binaryData();
            keyInKeychain_ = true;
            return;
        }
        if (error == QKeychain::EntryNotFound) {
            QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
            randombytes_buf(key.data(), size_t(key.size()));
            QKeychain::WritePasswordJob write(kKeychainService);
            write.setKey(keychainEntry(folder_));
            write.setBinaryData(key);
            if (runJob(write) == QKeychain::NoError) {
                key_ = key;
                keyInKeychain_ = true;
                return;
            }
        }
        // Without a session bus the keychain answers OtherError rather than
        // NoBackendAvailable: any failure means there is no keyring to use.
    }

    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    randombytes_buf(key.data(), size_t(key.size()));
    if (writeOwnerOnly(keyPath, key))
        key_ = key;
    else
        trace(QStringLiteral("SecretStore :: could not write the key file; secrets are not kept"));
}

void SecretStore::load()
{
    QFile file(folder_ + u'/' + kSealedFile);
    if (key_.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray sealed = file.readAll();
    const qsizetype header = kMagic.size() + crypto_secretbox_NONCEBYTES;
    if (!sealed.startsWith(kMagic) || sealed.size() < header + qsizetype(crypto_secretbox_MACBYTES)) {
        trace(QStringLiteral("SecretStore :: the sealed file is damaged; starting empty"));
        return;
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData() + kMagic.size());
    const auto* box = reinterpret_cast<const unsigned char*>(sealed.constData() + header);
    const auto boxSize = static_cast<unsigned long long>(sealed.size() - header);
    QByteArray plain(qsizetype(boxSize - crypto_secretbox_MACBYTES), Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), box, boxSize, nonce,
            reinterpret_cast<const unsigned char*>(key_.constData()))
        != 0) {
        trace(QStringLiteral("SecretStore :: the sealed file does not open with this key; starting empty"));
        return;
    }
    const QJsonObject object = QJsonDocument::fromJson(plain).object();
    sodium_memzero(plain.data(), size_t(plain.size()));
    for (auto it = object.begin(); it != object.end(); ++it)
        values_.insert(it.key(), it.value().toString());
}

bool SecretStore::save() const
{
    if (key_.isEmpty())
        return false;
    QJsonObject object;
    for (auto it = values_.begin(); it != values_.end(); ++it)
        object.insert(it.key(), it.value());
    QByteArray plain = QJsonDocument(object).toJson(QJsonDocument::Compact);

    QByteArray sealed = kMagic;
    sealed.resize(kMagic.size() + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data() + kMagic.size());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
        reinterpret_cast<const unsigned char*>(plain.constData()),
        static_cast<unsigned long long>(plain.size()), nonce,
        reinterpret_cast<const unsigned char*>(key_.constData()));
    sodium_memzero(plain.data(), size_t(plain.size()));
    return writeOwnerOnly(folder_ + u'/' + kSealedFile, sealed);
}

std::optional<QString> SecretStore::get(const QString& name) const
{
    const auto it = values_.constFind(name);
    if (it == values_.constEnd())
        return std::nullopt;
    return *it;
}

bool SecretStore::set(const QString& name, const QString& value)
{
    if (value.isEmpty())
        return remove(name);
    if (key_.isEmpty())
        return false;
    const auto previous = get(name);
    values_.insert(name, value);
    if (save())
        return true;
    // Memory says what the file says, so a failed write is not believed after a restart.
    if (previous)
        values_.insert(name, *previous);
    else
        values_.remove(name);
    return false;
}

bool SecretStore::remove(const QString& name)
{
    const auto previous = get(name);
    if (!previous)
        return true;
    values_.remove(name);
    if (save())
        return true;
    values_.insert(name, *previous);
    return false;
}

} // namespace platform
