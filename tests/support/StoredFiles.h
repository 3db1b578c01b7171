// The files a test's storage folder holds: those below a root whose bytes hold a text, for
// tests that check that a secret never reaches the disk.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace testing_support {

inline QStringList filesHolding(const QString& root, const QString& text)
{
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            found << file.fileName();
    }
    return found;
}

} // namespace testing_support
