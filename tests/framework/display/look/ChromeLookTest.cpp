// The framework's chrome as the app's art draws it on a bigger phone and on a tablet, with
// long texts: the header, the open slide menu, both prompts and the long picker stay on the
// stage, and nothing in them runs under anything else. Each case leaves a picture behind.
#include <QJsonDocument>
#include <gtest/gtest.h>

#include "../HeaderMenuTestSupport.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/menu/OrvelMenu.h"
#include "framework/display/overlay/LongPickerTemplate1.h"
#include "framework/display/overlay/PromptTemplate.h"
#include "framework/display/screen/HeaderTemplate.h"
#include "platform/scene/Quad.h"
#include "support/LookDevices.h"
#include "support/QtPrinters.h"

using namespace header_menu_test;
using platform::detached;
using platform::make;
using platform::Ref;

namespace {

using testing_support::Device;
using testing_support::kDevices;

// Reads the app's own art manifest from disk on each call, so the cases measure the settings the
// app uses. A file that can't be opened fails the test but doesn't stop it: the parse of no bytes
// gives an empty document, and the caller gets an empty object, as it does for a missing key.
QJsonObject manifestSection(const QString& key)
{
    QFile file(QStringLiteral(QUILLORY_ASSETS_DIR "/lib/manifest.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object().value(key).toObject();
}

// Compares the four edges, each of which may stick out by the slack, so rounding doesn't fail a
// case. With an outer right edge at 720 and the default slack, 721 passes and 721.5 doesn't. Both
// rects must be in the same coordinate space.
bool inside(const QRectF& inner, const QRectF& outer, double slack = 1)
{
    return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack
        && inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

// Fixture that runs each case once for every entry in kDevices, on a stage of that device's size
// and density.
class ChromeLook : public ChromeTest, public testing::WithParamInterface<Device>
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, then size and density go in before the globals are built
        // and before a case makes any component, so what a case builds finds the device's values
        // in place.
        ChromeTest::SetUp();
        app->viewport_size = QSizeF(device().size);
        app->screen_dpi = device().dpi;
        OrvelGlobals::build(QJsonObject{{QStringLiteral("globals"),
            QJsonObject{{QStringLiteral("scaling"), QJsonObject{}},
                {QStringLiteral("layout"),
                    QJsonObject{
                        {QStringLiteral("gutter_left"), 50}, {QStringLiteral("gutter_right"), 50}}}}}});
        // The pictures are drawn on the CPU, from the pixels the packs then keep.
        TexturePack::context_controls_disposal = true;
    }
    void TearDown() override
    {
        // The flag is static and outlives the test, so it goes back to false for whatever runs
        // next in this process. The base takes its things down first, while the setting they were
        // made under still holds.
        ChromeTest::TearDown();
        TexturePack::context_controls_disposal = false;
    }

    const Device& device() const { return GetParam(); }
    // The stage starts at the origin, in the same space that bounds(nullptr) reports, so the two
    // can be compared directly.
    QRectF stage() const { return QRectF(QPointF(), QSizeF(device().size)); }

    // The device's name is part of the file name, so the runs of one case on several devices don't
    // overwrite each other's pictures.
    void shoot(const char* what)
    {
        scene().saveScreenshot(
            QStringLiteral("look_%1_%2").arg(QString::fromLatin1(what), QString::fromLatin1(device().name)),
            device().size);
    }

    // A screen behind: white content under the app's header.
    Ref<HeaderTemplate> addScreen(const QString& heading)
    {
        scene().root().addChild(
            make<platform::Quad>(device().size.width(), device().size.height(), 0xFFFFFF));
        // The header's settings are the first entry of the section's "view" array. If that entry
        // were missing, at(0) would give an undefined value and the header would be built from an
        // empty object.
        auto header = make<HeaderTemplate>(manifestSection(QStringLiteral("header"))
                                               .value(QStringLiteral("view"))
                                               .toArray()
                                               .at(0)
                                               .toObject());
        // The callbacks do nothing because the cases measure and never press. The heading case
        // does dereference both the back and the menu button, so the header has to have them.
        header->build(heading, detached([] {}), detached([] {}));
        scene().root().addChild(header);
        return header;
    }
};

} // namespace

TEST_P(ChromeLook, ALongHeadingStaysInTheBarBetweenItsButtons)
{
    auto header = addScreen(QStringLiteral("YOUR ACHIEVEMENTS AND REWARDS THIS SEASON"));
    frames(2);
    shoot("header");

    // The bar is found by position, as the header's first child, so putting another child before
    // it would make this case measure the wrong thing.
    const QRectF bar = header->childAt(0)->bounds(nullptr);
    const auto heading = header->childByName(QStringLiteral("heading"));
    ASSERT_TRUE(heading);
    const QRectF text = heading->bounds(nullptr);
    EXPECT_TRUE(inside(text, bar)) << testing::PrintToString(text) << " in " << testing::PrintToString(bar);
    // Lying in the bar isn't enough, since the buttons stand there too: the text has to start
    // after the back button and end before the menu button, give or take a pixel.
    EXPECT_GE(text.left(), header->getBackButton()->bounds(nullptr).right() - 1);
    EXPECT_LE(text.right(), header->getMenuButton()->bounds(nullptr).left() + 1);
}

TEST_P(ChromeLook, TheOpenMenuShowsEveryLabelInsideItsPanel)
{
    addScreen(QStringLiteral("PROJECTS"));
    auto menu = make<OrvelMenu>(manifestSection(QStringLiteral("menu")));
    scene().root().addChild(menu);
    menu->init();
    menu->openMenu();
    // The slide's own length and two frames more, so the panel is measured at rest and not on its
    // way.
    frames(OrvelMenu::kSlideFrames + 2);
    shoot("menu");

    const QRectF panel = menu->panel()->bounds(nullptr);
    // The panel may take at most four fifths of the stage: on a stage 1000 wide that is 800, or
    // 801 with the pixel of tolerance.
    EXPECT_LE(panel.width(), 0.8 * device().size.width() + 1);
    for (const auto& child : menu->body()->children()) {
        // Two checks in two spaces: the child against the panel on the stage, then each text
        // against the child's box in the child's own coordinates.
        EXPECT_TRUE(inside(child->bounds(nullptr), panel)) << child->name;
        for (const auto& text : child->drawnTexts())
            EXPECT_TRUE(inside(text.rect, child->bounds(child.get())))
                << text.text << " is cut off in " << child->name;
    }
    // The loop above would pass on an empty body, so one known label has to be on show as well.
    EXPECT_TRUE(scene().shows(QStringLiteral("Achievements")));
}

TEST_P(ChromeLook, PromptsWithLongTextsKeepTheirCardsAndButtonsOnTheStage)
{
    struct Case
    {
        const char* what;
        Ref<PromptTemplate> prompt;
        QStringList labels;
    };
    const QString heading = QStringLiteral("Leave this mission before you have finished it?");
    const QString body = QStringLiteral(
        "Your photos and answers so far stay saved on this phone, and you can come back to the "
        "mission at any time before it closes on 14 March.");
    // Both prompts are made before the first is shown. The column gets three labels and the pair
    // two, one for each button.
    for (const Case& c :
        {Case{"prompt_column",
             make<PromptTemplate1>(QJsonObject{{QStringLiteral("asset"), QStringLiteral("ui_prompt")}}),
             {QStringLiteral("KEEP GOING"), QStringLiteral("SAVE AND LEAVE"),
                 QStringLiteral("DISCARD MY ANSWERS")}},
            Case{"prompt_pair",
                make<PromptTemplate2>(
                    QJsonObject{{QStringLiteral("asset"), QStringLiteral("ui_prompt_pair")}}),
                {QStringLiteral("STAY"), QStringLiteral("LEAVE")}}}) {
        addScreen(QStringLiteral("MORNING ROAST"));
        scene().root().addChild(c.prompt);
        c.prompt->build(heading, body, c.labels);
        frames(30);
        shoot(c.what);

        const QRectF card = c.prompt->content()->childAt(0)->bounds(nullptr);
        EXPECT_TRUE(inside(card, stage())) << c.what;
        EXPECT_EQ(c.prompt->buttonCount(), c.labels.size()) << c.what;
        // Child 0 of the content is the card and the buttons follow it, so button j is child j +
        // 1.
        for (int j = 0; j < c.prompt->buttonCount(); ++j) {
            const auto button = c.prompt->content()->childAt(j + 1);
            EXPECT_TRUE(inside(button->bounds(nullptr), card)) << c.what << " button " << j;
            // Starting at j + 1 compares each pair once: with three buttons 0-1, 0-2 and 1-2.
            // Edges that merely touch don't count as intersecting.
            for (int k = j + 1; k < c.prompt->buttonCount(); ++k)
                EXPECT_FALSE(
                    button->bounds(nullptr).intersects(c.prompt->content()->childAt(k + 1)->bounds(nullptr)))
                    << c.what << " buttons " << j << " and " << k;
        }
        // Every text drawn into the card lies inside the card's art.
        for (const auto& text : c.prompt->content()->childAt(0)->drawnTexts())
            EXPECT_TRUE(inside(
                text.rect, c.prompt->content()->childAt(0)->bounds(c.prompt->content()->childAt(0).get())))
                << c.what << ": " << text.text;
        // Clears the screen and the prompt, or the first case would still stand in the second
        // one's picture.
        scene().root().removeChildren();
    }
}

TEST_P(ChromeLook, TheLongPickerKeepsLongOptionsInTheirRowsAndItsIndexOnTheStage)
{
    QStringList options;
    // Gives 78 options, three to a letter and grouped by it, such as "Andover", "Alderbrook Heath
    // and Upper Marsh Crossing" and "Ash".
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (const char* stem : {"ndover", "lderbrook Heath and Upper Marsh Crossing", "sh"})
            options << QString(QChar(letter)) + QString::fromLatin1(stem);
    addScreen(QStringLiteral("YOUR COUNTRY"));
    auto picker = make<LongPickerTemplate1>(
        manifestSection(QStringLiteral("overlays")).value(QStringLiteral("ui_longpicker")).toObject());
    scene().root().addChild(picker);
    picker->build(options, detached([](int) {}), QStringLiteral("Where do you live?"));
    frames(30);
    shoot("long_picker");

    for (const auto& row : picker->rows()) {
        const QRectF rowBounds = row->bounds(nullptr);
        // The rect runs from a million above the stage to a million below, so in effect only the
        // left and right edges are tested: a row may stand above or below the visible part.
        EXPECT_TRUE(inside(rowBounds, QRectF(0, -1e6, device().size.width(), 2e6))) << row->name;
        // A label is not a child of its row but stands beside it in the list. The part of the
        // row's name before the first underscore leads to it, so a row whose name starts "12_"
        // belongs to "12_label".
        const auto label = picker->list()->childByName(row->name.section(QLatin1Char('_'), 0, 0) + "_label");
        ASSERT_TRUE(label);
        const QRectF text = label->bounds(nullptr);
        EXPECT_GE(text.left(), rowBounds.left()) << row->name;
        EXPECT_LE(text.right(), rowBounds.right()) << row->name;
    }
    ASSERT_FALSE(picker->indexTargets().empty());
    for (const auto& letter : picker->indexTargets())
        EXPECT_TRUE(inside(letter->childAt(1)->bounds(nullptr), stage())) << letter->name;
    ASSERT_TRUE(picker->header());
    EXPECT_TRUE(scene().shows(QStringLiteral("Where do you live?")));
}

// deviceName supplies the suffix of each test's name. GoogleTest needs these to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, ChromeLook, testing::ValuesIn(kDevices), testing_support::deviceName);
