// Every name the app creates or looks up by name answers: the class list that start-up
// checks, and every class path, art symbol, font and text that the packaged manifest names.
// A name that nothing answers to fails quietly at run time (an empty slot, a missing
// picture, a blank label), so the whole manifest is walked here.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "support/QtPrinters.h"

#include "app/controllers/ClassManifest.h"
#include "app/data/AppClasses.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/core/OrvelApplication.h"
#include "framework/settings/ColorPreset.h"
#include "framework/settings/Language.h"
#include "main/FrameworkStart.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/EmbeddedArt.h"
#include "platform/art/FontTable.h"
#include "platform/native/LaunchOptions.h"

using namespace platform;
using namespace framework_test;

namespace {

// What the manifest names, each with where it was found.
struct ManifestNames
{
    // Class, symbol and font entries have the form "name (where)". nameOf() takes the name back
    // out for the lookup, while the whole entry goes into the report.
    QStringList classes, symbols, fonts, texts;
};

// Needs at least two parts after "com": com.quillory.view matches, com.quillory does not. The
// anchors keep out longer texts that merely contain such a path.
const QRegularExpression kClassPath(QStringLiteral(R"(^com\.\w+(\.\w+)+$)"));

// Decides by key alone whether a string names art. Besides the three fixed keys, any key that ends
// in "_asset" counts.
bool isSymbolKey(const QString& key)
{
    return key == QLatin1String("asset") || key == QLatin1String("logo") || key == QLatin1String("footer")
        || key.endsWith(QLatin1String("_asset"));
}

// Walks the manifest recursively and carries two things down: the place reached so far, such as
// /screens/views[0]/view, and the text category in force there. It only collects; missingNames()
// does the lookups afterwards.
class ManifestWalk
{
public:
    ManifestNames names;
    // (category, id, where) of every text looked up.
    struct Text
    {
        QString category, id, where;
    };
    std::vector<Text> texts;

    // Numbers, booleans and nulls are passed over. Array items keep the key of their array, so a
    // string in a list under "asset" is judged like a single asset.
    void walk(const QJsonValue& value, const QString& where, const QString& key, const QString& category)
    {
        if (value.isObject()) {
            walkObject(value.toObject(), where, category);
        } else if (value.isArray()) {
            const QJsonArray list = value.toArray();
            for (qsizetype i = 0; i < list.size(); ++i)
                walk(list.at(i), where + u'[' + QString::number(i) + u']', key, category);
        } else if (value.isString()) {
            walkText(value.toString(), where, key);
        }
    }

private:
    // The category is taken by value, so a screen's name holds for this object and what lies below
    // it, but not for its siblings.
    void walkObject(const QJsonObject& object, const QString& where, QString category)
    {
        // A screen's own texts live in the category of its name, the menu's in "menu".
        if (object.contains(QLatin1String("presets")) && object.contains(QLatin1String("name")))
            category = object.value(QLatin1String("name")).toString();
        // Applies to the ids of this very object only. Nested objects still receive the inherited
        // category, not this one.
        const QString ownCategory = object.value(QLatin1String("language_cat")).toString(category);
        if (object.value(QLatin1String("language_id")).isString())
            texts.push_back({ownCategory, object.value(QLatin1String("language_id")).toString(), where});
        for (const QJsonValue id : object.value(QLatin1String("language_ids")).toArray())
            texts.push_back({ownCategory, id.toString(), where});
        // A label is a text id only directly inside a header, and it is looked up in the inherited
        // category, even if the header sets a language_cat.
        if (where.endsWith(QLatin1String("/header")) && object.value(QLatin1String("label")).isString())
            texts.push_back({category, object.value(QLatin1String("label")).toString(), where});

        for (auto it = object.begin(); it != object.end(); ++it) {
            // The language keys that matter were read above, so they are not walked a second time.
            if (it.key().startsWith(QLatin1String("language_"))
                || it.key().startsWith(QLatin1String("transition_")))
                continue;
            // From here down "menu" replaces the inherited category, which is why a button's
            // no_such_entry is reported as menu/no_such_entry.
            const QString inner = it.key() == QLatin1String("menu") ? QStringLiteral("menu") : category;
            walk(it.value(), where + u'/' + it.key(), it.key(), inner);
        }
    }

    void walkText(const QString& text, const QString& where, const QString& key)
    {
        // The class test comes first, whatever the key, because "asset" may hold a class path as
        // well as a symbol. The other way round, a component such as DividerComponent would be
        // looked up as art. An empty symbol name is skipped.
        if (kClassPath.match(text).hasMatch())
            names.classes << text + QStringLiteral(" (") + where + u')';
        else if (key == QLatin1String("font_name"))
            names.fonts << text + QStringLiteral(" (") + where + u')';
        else if (isSymbolKey(key) && !text.isEmpty())
            names.symbols << text + QStringLiteral(" (") + where + u')';
    }
};

QString nameOf(const QString& entry)
{
    // Cuts at the first " (": "Manrope (/components/input_text_field[0]/font_name)" gives
    // "Manrope". A name must therefore not contain that sequence itself.
    return entry.section(QStringLiteral(" ("), 0, 0);
}

// The framework started from the files built into the program, with the app's classes.
struct ManifestNamesTest : ::testing::Test
{
    static void SetUpTestSuite()
    {
        ensureApplication();
        registerFramework();
        registerAppClasses();
        registerEmbeddedFonts();
    }
    void SetUp() override
    {
        auto stage = make<NativeStage>();
        stage->stageWidth = stage->fullScreenWidth = 1242;
        stage->stageHeight = stage->fullScreenHeight = 2208;
        orvel = startFramework(
            stage, LaunchOptions::parse({"quillory"}), guarded(owner, [this] { ready = true; }));
        // Start-up needs both turns of the event loop, on which files answer, and frames, so each
        // check of the flag steps one frame.
        ASSERT_TRUE(runUntil([this] {
            Clock::instance().stepFrames(1);
            return ready;
        }));
        Clock::instance().stepFrames(5);
    }
    void TearDown() override
    {
        // The core, texts and colours are static and would outlive the fixture; the next test has
        // to start without them.
        Orvel::core.reset();
        Language::reset();
        ColorPreset::reset();
    }

    // Each name the manifest gives that nothing answers to, with where it stands.
    static QStringList missingNames(const QJsonObject& manifest, ManifestWalk* seen = nullptr)
    {
        ManifestWalk walk;
        walk.walk(manifest, QString(), QString(), QString());
        // Misses are grouped as classes, symbols, fonts and texts, and follow the manifest's order
        // only within a group. Tests that compare the whole list depend on this.
        QStringList missing;
        for (const QString& entry : walk.names.classes)
            if (!ClassManifest::registered(nameOf(entry)))
                missing << QStringLiteral("class ") + entry;
        for (const QString& entry : walk.names.symbols)
            if (!ArtLibrary::shared()->has(nameOf(entry)))
                missing << QStringLiteral("symbol ") + entry;
        // The manifest's font name is mapped to a family first, and it is that family which must
        // be installed.
        for (const QString& entry : walk.names.fonts)
            if (!QFontDatabase::hasFamily(mapFontFamily(nameOf(entry)).family))
                missing << QStringLiteral("font ") + entry;
        // Only a null text counts as missing; one that is present but empty passes.
        for (const auto& text : walk.texts)
            if (Language::getField(text.category, text.id).isNull())
                missing << QStringLiteral("text %1/%2 (%3)").arg(text.category, text.id, text.where);
        // Hands the walk to a caller that also wants to check how much was found.
        if (seen)
            *seen = walk;
        return missing;
    }

    // Declared first, so the clock exists before the owner and the framework and is destroyed
    // after them.
    ManualClock clock;
    TraceCapture traced;
    Ref<Owner> owner = make<Owner>();
    Ref<Orvel> orvel;
    bool ready = false;
};

} // namespace

TEST_F(ManifestNamesTest, EveryNameOnTheClassListCanBeCreated)
{
    EXPECT_EQ(ClassManifest::missing(), QStringList{});
}

TEST_F(ManifestNamesTest, EveryClassSymbolFontAndTextTheManifestNamesExists)
{
    QFile file(QStringLiteral(":/lib/manifest.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ManifestWalk walk;
    EXPECT_EQ(missingNames(QJsonDocument::fromJson(file.readAll()).object(), &walk), QStringList{});
    // Guards against an empty success: a manifest that failed to parse would become an empty
    // object with nothing missing. The lower limits show that the walk really found names.
    EXPECT_GT(walk.names.classes.size(), 40);
    EXPECT_GT(walk.names.symbols.size(), 20);
    EXPECT_GT(walk.texts.size(), 80u);
}

TEST_F(ManifestNamesTest, ANameThatNothingAnswersToIsReportedWithItsPlace)
{
    // Mixes names that exist with names that do not. Manrope, mc_menu_footer, field1, the divider
    // class and ContactScreen/heading must resolve and stay out of the report.
    const auto manifest = QJsonDocument::fromJson(R"({
        "screens": {"views": [{"name": "LoginScreen", "view": "com.norvane.display.template.NoSuchScreen",
            "presets": {"header": {"label": "no_such_header"}, "fields": [{"language_id": "field1"}],
                "intro_text": {"asset": "mc_no_such_art", "language_id": "intro_text"}}}]},
        "components": {"input_text_field": [{"font_name": "Manrope"}]},
        "menu": {"footer": "mc_menu_footer", "buttons": [{"language_id": "no_such_entry"}]},
        "body": [{"asset": "com.quillory.view.component.DividerComponent",
            "values": {"language_cat": "ContactScreen", "language_id": "heading"}}]
    })")
                              .object();
    // The menu text precedes the header text although the screens are written first, because
    // QJsonObject iterates its keys in sorted order.
    EXPECT_EQ(missingNames(manifest),
        (QStringList{"class com.norvane.display.template.NoSuchScreen (/screens/views[0]/view)",
            "symbol mc_no_such_art (/screens/views[0]/presets/intro_text/asset)",
            "text menu/no_such_entry (/menu/buttons[0])",
            "text LoginScreen/no_such_header (/screens/views[0]/presets/header)"}));
}
