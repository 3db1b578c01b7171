// Small secrets that must survive a restart: the session token, the web-page token.
//
// The values live in one file sealed with a secret key (authenticated encryption), readable
// by the owner only. The key is kept in the system keychain when there is one; without a
// keyring (a desktop with no session bus, a test machine) it lives in its own owner-only
// file beside the sealed one. The plain values are in no file. Reads and writes are
// synchronous and cheap: the values are held in memory once the store is open, and every
// write replaces the sealed file atomically. SecretStore::app() is the one the app uses.
#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

namespace platform {

class SecretStore
{
public:
    enum class KeyPlace
    {
        KeychainIfAvailable,
        File,
    };

    // Opens (or starts) the store in folder, which it makes owner-only.
    explicit SecretStore(const QString& folder, KeyPlace keyPlace = KeyPlace::KeychainIfAvailable);
    ~SecretStore();
    SecretStore(const SecretStore&) = delete;
    SecretStore& operator=(const SecretStore&) = delete;

    // The store in the hidden folder ".secure" of Storage::app(), opened on first use.
    static SecretStore& app();
    // Forgets the app's store, so that the next app() opens it afresh (a new storage root).
    static void resetApp();

    std::optional<QString> get(const QString& name) const;
    // An empty value removes the entry. False when the sealed file could not be written.
    bool set(const QString& name, const QString& value);
    bool remove(const QString& name);

    // False when no key could be had; every write then fails and every read gives nothing.
    bool usable() const { return !key_.isEmpty(); }
    bool keyInKeychain() const { return keyInKeychain_; }

private:
    void openKey(KeyPlace keyPlace);
    void load();
    bool save() const;

    QString folder_;
    QByteArray key_;
    bool keyInKeychain_ = false;
    QHash<QString, QString> values_;
};

} // namespace platform
