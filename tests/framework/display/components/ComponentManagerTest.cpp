// The component factory: which manifest entry each widget takes, the art it draws (labels
// fitted, link areas measured, drop-downs held inside the stage) and what it says when an
// id is missing.
#include <gmock/gmock.h>

#include "ComponentsTestSupport.h"
#include "framework/display/components/ComponentManager.h"
#include "framework/display/components/LoadingIcon.h"
#include "framework/display/components/Pagenator.h"
#include "framework/display/components/ToggleSwitch.h"
#include "platform/art/TextField.h"

using namespace components_test;
using platform::make;
using platform::Ref;

namespace {

// Two button symbols of different widths, a tick box with a long label field and a
// drop-down wider than the stage with a red arrow.
void addFactorySymbols()
{
    // Frame 2 lays a second fill over the first. The label box spans x 50 to 350 and y 35 to 115,
    // so its centre is (200, 75); the layout tests below count on these numbers.
    addSymbol("t_button_narrow",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 150" data-frame-count="2">
        <rect width="400" height="150" rx="75" fill="#6950A1"/>
        <rect width="400" height="150" rx="75" fill="#45346A" data-frames="2"/>
        <rect id="label" x="50" y="35" width="300" height="80" data-text="" data-align="center"
              data-wrap="false" font-size="50" fill="#fff"/></svg>)");
    addSymbol("t_button_wide", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 150">
        <rect width="600" height="150" rx="75" fill="#FFD200"/>
        <rect id="label" x="50" y="35" width="500" height="80" data-text="" data-align="right"
              data-wrap="false" font-size="50" fill="#272732"/></svg>)");
    addSymbol(
        "t_tickbox", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1100 130" data-frame-count="2">
        <rect x="0" y="15" width="100" height="100" rx="20" fill="#fff"/>
        <rect x="25" y="40" width="50" height="50" fill="#49B969" data-frames="2"/>
        <rect id="label" x="140" y="0" width="900" height="60" data-text="" font-size="40"
              fill="#272732"/></svg>)");
    // Pure blue on frame 1 and pure green on frame 2, so one pixel tells which frame the nested
    // background stands at.
    addSymbol("t_dropdown_bg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1400 150" data-frame-count="2">
        <rect width="1400" height="150" fill="#0000FF"/>
        <rect width="1400" height="150" fill="#00FF00" data-frames="2"/></svg>)");
    // The arrow is drawn at y 10, not in the middle of the bar, and at x 1300, past the capped
    // width. It has to be moved both ways for the pixel checks to hold.
    addSymbol(
        "t_dropdown", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1400 150" data-frame-count="2">
        <use id="bg" data-symbol="t_dropdown_bg"/>
        <rect id="arrow" x="1300" y="10" width="50" height="50" fill="#FF0000"/>
        <rect id="label" x="40" y="40" width="600" height="60" data-text="Pick one" font-size="40"/></svg>)");
}

class Factory : public ComponentsTest
{
protected:
    void SetUp() override
    {
        // The base class hands the widgets a source that copies manifest on each call, so filling
        // manifest further down still reaches them.
        ComponentsTest::SetUp();
        addFactorySymbols();
        registerComponentsOnce();
        // Id 0 appears twice among the buttons, as a number and as text, and twice among the
        // loading icons. The two lists follow opposite rules: the later button wins, but the
        // earlier icon.
        manifest = json(R"({"components": {
            "buttons": [{"id": 0, "asset": "t_button_wide"}, {"id": "0", "asset": "t_button_narrow"},
                        {"id": 1, "asset": "t_button_wide"}],
            "tick_box": [{"id": 0, "asset": "t_tickbox"}],
            "drop_down": [{"id": 0, "asset": "t_dropdown", "label_textfield": "label",
                           "background_movieclip": "bg", "arrow_movieclip": "arrow"}],
            "loading_icon": [{"id": 0, "component": "com.norvane.display.component.LoadingIcon", "speed": 9},
                             {"id": 0, "component": "test.OtherIcon"}]
        }})");
    }

    static void registerComponentsOnce() { LoadingIconRegistry::add<LoadingIcon>(LoadingIcon::CLASS_PATH); }

    // The label field as drawn, caught on the first frame.
    struct Drawn
    {
        // In the clip's own coordinates, so the values compare directly with the numbers in the
        // symbol's SVG.
        QRectF box;
        double scale = 0;
        int frames = 0;
        QStringList args;
    };
    // Makes a button through the factory and reports how its label came out. The hook writes into
    // a local through a reference, so it has to run before draw returns.
    Drawn draw(int id, const QString& label, bool autoScale = true)
    {
        Drawn drawn;
        const auto hook
            = platform::guarded(&owner, [&drawn](platform::Object* art, int, const BuildArguments& args) {
                  auto* clip = dynamic_cast<platform::Clip*>(art);
                  const auto field = clip->textFields().front();
                  // The counter is still 0 on the first call only, so box and scale come from
                  // frame 1 while the count and the arguments go on for later frames.
                  if (drawn.frames++ == 0) {
                      drawn.box = field->bounds(clip);
                      drawn.scale = field->scaleX();
                  }
                  drawn.args.append(args.value<QString>(0));
              });
        sequence
            = factory->createButton(id, label, autoScale, hook, BuildArguments::of(QStringLiteral("grey")));
        return drawn;
    }

    // Declared first and so destroyed last: the factory and the sequence go before the owner the
    // hook is guarded by.
    framework_test::Owner owner;
    Ref<ComponentManager> factory = make<ComponentManager>();
    Ref<SpriteSequence> sequence;
};

} // namespace

// Asked for the number 0, the factory passes over the entry with the number 0 (600 wide) for the
// later one with the text "0" (400 wide). Id 1 has a single entry and gives the wide symbol.
TEST_F(Factory, TheLastButtonEntryWithAnIdWinsAndIdsMatchWhenWrittenAsText)
{
    const auto narrow = factory->createButton(0, QStringLiteral("GO"));
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->total_cells, 2);
    EXPECT_EQ(narrow->source_width, 400) << "the narrow symbol";
    EXPECT_EQ(narrow->metadata->value(QStringLiteral("width")).toDouble(), 400);
    EXPECT_EQ(narrow->metadata->value(QStringLiteral("scaleX")).toDouble(), 1);
    EXPECT_EQ(factory->createButton(1, QStringLiteral("GO"))->source_width, 600);
}

TEST_F(Factory, AWideLabelShrinksToItsBoxAndIsCentredVertically)
{
    const Drawn drawn = draw(0, QStringLiteral("A LABEL FAR TOO LONG FOR THIS BUTTON"));
    EXPECT_LT(drawn.scale, 1);
    EXPECT_NEAR(drawn.box.left(), 50, 0.5);
    EXPECT_NEAR(drawn.box.width(), 300, 0.5);
    // The shrunk text is lower than its 80-unit box, so it is moved down to keep the middle at 35
    // + 80 / 2 = 75.
    EXPECT_NEAR(drawn.box.center().y(), 75, 0.5);
    EXPECT_EQ(drawn.frames, 2);
    EXPECT_THAT(drawn.args, testing::ElementsAre(QStringLiteral("grey"), QStringLiteral("grey")))
        << "the hook sees the further arguments on every frame";
}

TEST_F(Factory, ALabelThatFitsKeepsItsSizeAndMovesOnlyByItsAlignment)
{
    const Drawn centred = draw(0, QStringLiteral("GO"));
    EXPECT_EQ(centred.scale, 1);
    // 50 + 300 / 2 = 200, the middle of the label box. The top stays at 35 because a label that
    // fits isn't centred vertically.
    EXPECT_NEAR(centred.box.center().x(), 200, 0.5);
    EXPECT_NEAR(centred.box.top(), 35, 0.5);

    const Drawn right = draw(1, QStringLiteral("GO"));
    // 50 + 500 = 550 is the right edge of the wide symbol's label box.
    EXPECT_NEAR(right.box.right(), 550, 0.5);

    const Drawn kept = draw(0, QStringLiteral("A LABEL FAR TOO LONG FOR THIS BUTTON"), false);
    EXPECT_EQ(kept.scale, 1);
    EXPECT_EQ(kept.box, QRectF(50, 35, 300, 80)) << "without fitting the field keeps the art's box";
}

TEST_F(Factory, TickBoxLinkAreasCoverOnlyTheUnderlinedWords)
{
    const QString label = QStringLiteral("I accept the <u>terms</u> of the programme");
    const auto art = factory->createTickbox(0, label);
    ASSERT_TRUE(art);
    EXPECT_EQ(art->total_cells, 2);
    const QJsonArray rects = art->metadata->value(QStringLiteral("rects")).toArray();
    // As many areas as "terms" has letters.
    EXPECT_EQ(rects.size(), 5);
    const auto left = rects.first().toObject().value(QStringLiteral("x")).toDouble();
    EXPECT_GT(left, 140) << "the link starts after \"I accept the \"";

    const auto plain = factory->createTickbox(0, QStringLiteral("Send me news"));
    // QJsonValue reports an absent key as undefined, not null, so the entry has to be there and
    // hold null.
    EXPECT_TRUE(plain->metadata->value(QStringLiteral("rects")).isNull());
}

TEST_F(Factory, LinkTextsFollowTheLastOpeningTagAndCapitalTagsMakeTheWholeLabelALink)
{
    // With two links the later one is returned. Capital tags give back the whole label, tags
    // included, and a tag that is never closed counts as no link.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Read <u>this</u> and <u>that</u> now"), QStringLiteral("that")},
        {QStringLiteral("Read <U>the terms</U>"), QStringLiteral("Read <U>the terms</U>")},
        {QStringLiteral("Read <u>the rest"), QString()},
        {QStringLiteral("No link"), QString()},
    };
    for (const auto& [label, link] : cases)
        EXPECT_EQ(ComponentManager::linkOf(label), link) << label;
}

TEST_F(Factory, ADropDownWiderThanTheStageIsHeldInsideItWithItsArrowAtTheEdge)
{
    const auto art = factory->createDropDown(0);
    ASSERT_TRUE(art);
    EXPECT_EQ(art->total_cells, 2);
    const double cap = 1242 - 40;
    EXPECT_EQ(art->source_width, int(cap));
    // The arrow sits as far from the right edge as it is from the top, centred vertically.
    const QImage frame1 = art->sprites.at(0).image();
    const int arrowY = 50; // (150 - 50) / 2
    // The arrow's right edge is at 1202 - 50 = 1152 and it is 50 wide, so its middle is at 1127.
    EXPECT_EQ(frame1.pixelColor(int(cap) - arrowY - 25, 75), QColor(Qt::red));
    // x 1192 lies in the 50 units to the right of the arrow, where the background shows.
    EXPECT_EQ(frame1.pixelColor(int(cap) - 10, 75), QColor(Qt::blue));
    EXPECT_EQ(art->sprites.at(1).image().pixelColor(10, 75), QColor(Qt::green))
        << "the background follows the symbol's frame";
    EXPECT_FALSE(art->sprites.at(0).image().isNull());
}

TEST_F(Factory, TheFirstLoadingIconEntryWinsAndTheFinishedWidgetsComeBackBuilt)
{
    const auto icon = std::dynamic_pointer_cast<LoadingIcon>(factory->getLoadingIcon(0));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->speed(), 9);

    const auto toggle = factory->getToggleSwitch(0);
    EXPECT_TRUE(toggle->current_value()) << "the factory's switch starts on";
    EXPECT_EQ(factory->getPagenator(0, 1, 4)->max_pages(), 4);
}

TEST_F(Factory, AMissingEntryIsOneTraceLineAndNothingMade)
{
    // Starts before the calls so that it catches their lines. No list holds id 9.
    platform::TraceCapture trace;
    EXPECT_FALSE(factory->createButton(9));
    EXPECT_FALSE(factory->createTickbox(9, {}));
    EXPECT_FALSE(factory->createDropDown(9));
    EXPECT_FALSE(factory->getLoadingIcon(9));
    // ElementsAre fixes the order and the number of lines, so a second message from one of the
    // calls fails the test. The class path in front of the last line differs from the others.
    EXPECT_THAT(trace.lines(),
        testing::ElementsAre(
            QStringLiteral("com.norvane.controllers.ComponentManager :: createButton failed as "
                           "button with id '9' not found in manifest JSON"),
            QStringLiteral("com.norvane.controllers.ComponentManager :: Attempt to create new Tick Box "
                           "instance with id '9' failed. Check manifest."),
            QStringLiteral("com.norvane.controllers.ComponentManager :: Attempt to create new Drop Down "
                           "instance with id '9' failed. Check manifest."),
            QStringLiteral("com.norvane.display.controllers.ComponentManager :: Error retrieving loading "
                           "icon with id '9'. Please check manifest.")));
}
