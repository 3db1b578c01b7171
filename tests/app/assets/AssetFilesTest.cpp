// The app's own data files stay readable as a whole: a JSON reader keeps only one of two
// equal keys, so a manifest with a section written twice would lose one of them quietly;
// the language file must stay well-formed, each category in one block; the art library
// keeps the first of two symbols of one name, so every art file's name is its own.
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QByteArray readAsset(const char* relative)
{
    QFile file(QStringLiteral(QUILLORY_ASSETS_DIR "/") + QString::fromLatin1(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return file.readAll();
}

// Walks the JSON text and reports each key that an object holds twice, with its path.
QStringList repeatedKeys(const QByteArray& text)
{
    QStringList repeated;
    struct Level
    {
        bool object;
        QSet<QString> keys;
        QString path;
    };
    QList<Level> levels;
    QString lastString;
    bool expectKey = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            QByteArray raw;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\')
                    raw += text[i++];
                raw += text[i];
            }
            lastString = QString::fromUtf8(raw);
            if (expectKey && !levels.isEmpty() && levels.last().object) {
                Level& level = levels.last();
                if (level.keys.contains(lastString))
                    repeated << level.path + QLatin1Char('/') + lastString;
                level.keys.insert(lastString);
                expectKey = false;
            }
        } else if (c == '{' || c == '[') {
            const QString parent = levels.isEmpty() ? QString() : levels.last().path;
            levels.append(
                {c == '{', {}, levels.isEmpty() ? QString() : parent + QLatin1Char('/') + lastString});
            expectKey = c == '{';
        } else if (c == '}' || c == ']') {
            if (!levels.isEmpty())
                levels.removeLast();
        } else if (c == ',') {
            expectKey = !levels.isEmpty() && levels.last().object;
        }
    }
    return repeated;
}

} // namespace

TEST(AssetFiles, TheManifestIsValidJsonWithNoKeyWrittenTwice)
{
    const QByteArray text = readAsset("lib/manifest.json");
    QJsonParseError error;
    QJsonDocument::fromJson(text, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(repeatedKeys(text), QStringList());
    EXPECT_EQ(repeatedKeys(R"({"a": {"b": 1, "c": [{"b": 2}]}, "a": 3})"), QStringList{"/a"});
}

TEST(AssetFiles, EachScreenOfTheManifestHasANameAndIdOfItsOwn)
{
    const QJsonArray views
        = QJsonDocument::fromJson(readAsset("lib/manifest.json"))["screens"]["views"].toArray();
    ASSERT_FALSE(views.isEmpty());
    QStringList repeated;
    QSet<QString> names;
    QSet<int> ids;
    for (const QJsonValue view : views) {
        const QString name = view["name"].toString();
        const int id = view["id"].toInt(-1);
        if (name.isEmpty() || names.contains(name) || id < 0 || ids.contains(id))
            repeated << QStringLiteral("%1 (%2)").arg(name).arg(id);
        names.insert(name);
        ids.insert(id);
    }
    EXPECT_EQ(repeated, QStringList());
}

TEST(AssetFiles, TheLanguageFileIsWellFormedWithEachCategoryWrittenOnce)
{
    QDomDocument document;
    QString error;
    ASSERT_TRUE(document.setContent(readAsset("lib/xml/lang_en.xml"), &error)) << error.toStdString();
    // Texts of one screen spread over several blocks drift apart; a category is one block.
    QSet<QString> names;
    QStringList repeated;
    for (QDomElement c = document.documentElement().firstChildElement("category"); !c.isNull();
         c = c.nextSiblingElement("category")) {
        const QString name = c.attribute("name").toLower();
        if (names.contains(name))
            repeated << c.attribute("name");
        names.insert(name);
    }
    EXPECT_GT(names.size(), 20);
    EXPECT_EQ(repeated, QStringList());
}

TEST(AssetFiles, EachArtSymbolHasAFileNameOfItsOwn)
{
    QHash<QString, QString> seen;
    QStringList clashes;
    QDirIterator it(QStringLiteral(QUILLORY_ASSETS_DIR "/art"), {QStringLiteral("*.svg")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName();
        if (seen.contains(name))
            clashes << seen.value(name) + QStringLiteral(" and ") + path;
        else
            seen.insert(name, path);
    }
    EXPECT_GT(seen.size(), 50);
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
}
