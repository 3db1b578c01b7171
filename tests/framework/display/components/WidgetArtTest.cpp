// The app's own widget art, as the built-in manifest names it: every entry draws, buttons
// and boxes are large enough to tap and have a pressed or ticked look, and a gallery of
// them on the two backgrounds of the app is saved for a look.
#include <gmock/gmock.h>

#include <QFile>

#include "ComponentsTestSupport.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/display/components/ComponentClasses.h"
#include "framework/display/components/ComponentManager.h"
#include "framework/display/components/LoadingIcon.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/components/Pagenator.h"
#include "framework/display/components/TickBox.h"
#include "framework/display/components/ToggleSwitch.h"
#include "platform/scene/Quad.h"

using namespace components_test;
using platform::make;
using platform::Ref;
using testing_support::scene;

namespace {

// Compared with heights in the units the art is drawn in, before any scaling to the screen.
constexpr double kMinimumTap = 130;

// Opens the inherited packing and scaling helpers, so the tests can lay out widgets the way a real
// view does.
class View : public DisplayItem
{
public:
    using DisplayItem::getScaled;
    using DisplayItem::getTexturePackBySequence;
    using DisplayItem::optimizeSprites;
};

// Fixture that runs the tests over the manifest built into the program in place of a made-up one.
// A new entry there is picked up by the loops below without a change to the tests.
class WidgetArt : public ComponentsTest
{
protected:
    void SetUp() override
    {
        ComponentsTest::SetUp();
        QFile file(QStringLiteral(":/lib/manifest.json"));
        // Without the manifest nothing below means anything, so a failed open is fatal for the
        // setup.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        manifest = QJsonDocument::fromJson(file.readAll()).object();
        // The art library and the class registry are shared by the whole process, so they are
        // filled once, on the first test that gets here. The manifest above is read again for
        // every test.
        static const bool ready = [] {
            platform::ArtLibrary::shared()->addFolder(QStringLiteral(":/art"));
            registerComponentClasses();
            return true;
        }();
        (void)ready;
    }
    void TearDown() override
    {
        // Some tests build the globals from the manifest. They are dropped before the base class
        // cleans up, so the next test starts without them.
        OrvelGlobals::instance.reset();
        ComponentsTest::TearDown();
    }

    // A list that is missing or misspelt reads as an empty array, and a loop over it would pass
    // without checking anything. The expectation turns that into a failure that names the list.
    std::vector<int> ids(const char* list) const
    {
        std::vector<int> out;
        for (const auto& entry : manifest[QLatin1String("components")][QLatin1String(list)].toArray())
            out.push_back(entry[QLatin1String("id")].toInt());
        EXPECT_FALSE(out.empty()) << list;
        return out;
    }

    Ref<ComponentManager> factory = make<ComponentManager>();
};

} // namespace

TEST_F(WidgetArt, EveryButtonAndBoxDrawsAPressedLookAndIsLargeEnoughToTap)
{
    for (int id : ids("buttons")) {
        const auto art = factory->createButton(id, QStringLiteral("CONTINUE"));
        ASSERT_TRUE(art) << id;
        // One cell is the normal look and the other the pressed one. With a single cell the button
        // would still work but would give no sign of being touched.
        EXPECT_EQ(art->total_cells, 2) << "button " << id << " has a pressed frame";
        EXPECT_GE(art->source_height, kMinimumTap) << "button " << id;
    }
    for (int id : ids("tick_box")) {
        // The underlined word is there so that the art has a link to record. Its rectangles travel
        // in the metadata, where the check on rects looks for them.
        const auto art = factory->createTickbox(id, QStringLiteral("I agree to the <u>terms</u>"));
        ASSERT_TRUE(art) << id;
        EXPECT_EQ(art->total_cells, 2);
        EXPECT_GE(art->source_height, kMinimumTap) << "tick box " << id;
        EXPECT_FALSE(art->metadata->value(QStringLiteral("rects")).toArray().isEmpty());
    }
}

TEST_F(WidgetArt, EveryLoadingIconPageDotRowAndSwitchIsBuilt)
{
    // The cast fails if the factory returns nothing or an object of another class, so it also
    // proves that the component named in the entry is registered.
    for (int id : ids("loading_icon"))
        EXPECT_TRUE(std::dynamic_pointer_cast<LoadingIcon>(factory->getLoadingIcon(id))) << id;
    for (int id : ids("pagenator"))
        EXPECT_TRUE(factory->getPagenator(id, 0, 4)->built()) << id;
    for (int id : ids("toggle_switch")) {
        // The empty braces stand for no callback, as the switch is only built and measured here.
        const auto toggle = factory->getToggleSwitch(id, true, {}, QStringLiteral("Sound"));
        EXPECT_TRUE(toggle->built()) << id;
        EXPECT_GE(toggle->height(), kMinimumTap) << id;
    }
}

TEST_F(WidgetArt, AGalleryOnPurpleAndOnWhite)
{
    // A phone of the test stage's width, at the density such a phone has.
    app->viewport_size = QSizeF(testing_support::TestScene::kWidth, testing_support::TestScene::kHeight);
    app->screen_dpi = 401.0 * testing_support::TestScene::kWidth / 1242;
    OrvelGlobals::build(manifest);
    auto view = make<View>();
    scene().root().addChild(view);
    const double w = testing_support::TestScene::kWidth;
    const double h = testing_support::TestScene::kHeight;
    // The backgrounds are added first, so that the widgets placed later are drawn on top of them.
    auto purple = view->addChild(make<platform::Quad>(w, h / 2, 0x6950A1));
    auto white = view->addChild(make<platform::Quad>(w, h / 2, 0xFFFFFF));
    white->setY(h / 2);
    (void)purple;

    // The sequence is the name under which a button's art is packed and later fetched, so it has
    // to be unique within the gallery and match the names used in the layout below.
    struct Button
    {
        int id;
        const char* label;
        const char* sequence;
    };
    const Button buttons[] = {{0, "LOGIN", "login"}, {1, "Forgot Password", "forgot"},
        {2, "SUBMIT", "submit"}, {6, "OPT OUT", "optout"}, {7, "SEND", "send"}};
    // Buttons and boxes are gathered in one list, so that a single optimizeSprites() call packs
    // them together.
    SpriteSheetHelper::Sequences art;
    for (const auto& b : buttons) {
        auto s = factory->createButton(b.id, QString::fromUtf8(b.label));
        ASSERT_TRUE(s) << b.id;
        s->sequence = QString::fromLatin1(b.sequence);
        art.push_back(s);
    }
    const std::pair<int, const char*> boxes[] = {{0, "I agree to the <u>terms</u> of the programme"},
        {1, "Tell me about new projects"}, {2, "Coffee at home"}};
    for (const auto& [id, label] : boxes) {
        auto s = factory->createTickbox(id, QString::fromUtf8(label));
        ASSERT_TRUE(s) << id;
        s->sequence = QStringLiteral("box") + QString::number(id);
        art.push_back(s);
    }
    // The dividing line of this test: the sequence names have to be set before it, and the packs
    // can be fetched by name after it.
    view->optimizeSprites(art);

    const double gutter = view->getScaled(50);
    double y = view->getScaled(60);
    // Puts an item at the running y and then moves y down by the item's height plus a scaled gap.
    // The lambda changes the shared y, so the order of the calls below is the order on screen.
    auto place = [&](const Ref<platform::DisplayObject>& item, double x, double gap = 20) {
        item->setPosition(x, y);
        view->addChild(item);
        y += item->height() + view->getScaled(gap);
    };
    // Builds a button from the packed art without a callback. The name has to be one of the
    // sequences in the table above.
    auto button = [&](const char* sequence) {
        return make<OrvelButton>(view->getTexturePackBySequence(QString::fromLatin1(sequence)),
            OrvelButton::TouchCallback(), QString::fromLatin1(sequence));
    };
    // Rounded down so that the button starts on a whole pixel.
    auto centred = [&](const Ref<OrvelButton>& b) { place(b, std::floor((w - b->width()) / 2)); };

    centred(button("login"));
    centred(button("forgot"));
    place(make<TickBox>(view->getTexturePackBySequence(QStringLiteral("box0")), QStringLiteral("box0"), true),
        gutter);
    auto dark = factory->getPagenator(0, 1, 4);
    place(dark, 0);
    auto spinner = factory->getLoadingIcon(0);
    // The spinner is positioned by its centre and does not go through place(), so it sits at the
    // right-hand side without pushing the column down.
    spinner->setPosition(w - gutter * 2, view->getScaled(140));
    view->addChild(spinner);

    // The column starts again at the top of the white half, wherever the purple one ended.
    y = h / 2 + view->getScaled(30);
    centred(button("submit"));
    auto optOut = button("optout");
    // Set to its second frame by hand, so that the picture also contains a pressed button.
    optOut->setCurrentFrame(1);
    centred(optOut);
    centred(button("send"));
    place(
        make<TickBox>(view->getTexturePackBySequence(QStringLiteral("box1")), QStringLiteral("box1"), false),
        gutter, 0);
    place(make<TickBox>(view->getTexturePackBySequence(QStringLiteral("box2")), QStringLiteral("box2"), true),
        gutter, 0);
    place(factory->getToggleSwitch(0, true, {}, QStringLiteral("Sound effects")), gutter, 0);
    place(factory->getPagenator(1, 2, 5), 0);
    auto brandSpinner = factory->getLoadingIcon(1);
    brandSpinner->setPosition(w - gutter * 2, h / 2 + view->getScaled(110));
    view->addChild(brandSpinner);

    // Lets the widgets draw and the spinners move on from their first frame before the texts are
    // looked up and the picture is saved.
    scene().stepFrames(20);
    for (const char* text : {"LOGIN", "Forgot Password", "SUBMIT", "OPT OUT", "SEND", "Sound effects"})
        EXPECT_TRUE(scene().shows(QString::fromUtf8(text))) << text;
    // By now y is below the last row of dots and includes the gap after it, so the check is a
    // little stricter than the widgets themselves need.
    EXPECT_LE(y, h) << "the gallery fits the screen";
    scene().saveScreenshot(QStringLiteral("widget-gallery"));
}

// Uses a label too long for one line on every tick box and switch in the manifest, so an entry
// whose text field is too narrow or too low shows up here.
TEST_F(WidgetArt, LongLabelsWrapBesideTheirBoxAndTrack)
{
    OrvelGlobals::build(manifest);
    auto view = make<View>();
    scene().root().addChild(view);
    const QString longLabel
        = QStringLiteral("Play a sound when a mission of one of my projects is reviewed and approved");
    SpriteSheetHelper::Sequences art;
    // The loop gives each box its own sequence name, because all of them carry the same text and
    // go into one packing call.
    for (int id : ids("tick_box")) {
        auto s = factory->createTickbox(id, longLabel);
        s->sequence = QStringLiteral("box") + QString::number(id);
        art.push_back(s);
    }
    view->optimizeSprites(art);
    double y = 0;
    for (int id : ids("tick_box")) {
        const QString sequence = QStringLiteral("box") + QString::number(id);
        // The boxes are shown one at a time. The label is looked up by its text, and with two
        // boxes on stage the rectangle found could belong to the other one.
        auto box = view->addChild(make<TickBox>(view->getTexturePackBySequence(sequence), sequence, true));
        box->setY(y);
        scene().stepFrames(1);
        const auto text = scene().textRect(longLabel);
        ASSERT_TRUE(text) << "tick box " << id;
        EXPECT_LE(text->right(), testing_support::TestScene::kWidth) << "tick box " << id;
        // Bounds with no target space are used here to match the stage coordinates of the text
        // rectangle. One pixel is allowed for rounding.
        EXPECT_LE(text->bottom(), box->bounds(nullptr).bottom() + 1) << "tick box " << id;
        box->removeFromParent();
    }
    for (int id : ids("toggle_switch")) {
        auto toggle = view->addChild(factory->getToggleSwitch(id, true, {}, longLabel));
        scene().stepFrames(1);
        // Fatal, because the label's bounds are read on the next line.
        ASSERT_TRUE(toggle->labelImage()) << "switch " << id;
        const QRectF label = toggle->labelImage()->bounds(toggle.get());
        // In this art the label stands to the left of the track, so its right edge must not reach
        // the track. Both rectangles are measured in the switch's own space, which makes them
        // comparable whatever its position.
        EXPECT_LE(label.right(), toggle->background()->bounds(toggle.get()).left()) << "switch " << id;
        EXPECT_LE(label.bottom(), toggle->bounds(toggle.get()).bottom() + 1) << "switch " << id;
        toggle->removeFromParent();
    }
}
