// The long picker: a small pool of rows that relabel as the list scrolls, the letter index,
// the header and footer, and the choice reported once the picker has gone.
#include <gmock/gmock.h>

#include "OverlayTestSupport.h"
#include "framework/controllers/ui/SwipeScrollControl.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/components/RuntimeFont.h"
#include "framework/display/overlay/LongPickerTemplate1.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"

using namespace overlay_test;
using platform::make;
using platform::Ref;

namespace {

// Settings for one picker, naming the row's art and the clips inside it. The header and footer
// keys can be left out, which gives a picker with rows alone.
QJsonObject entry(bool withHeader = true, bool withFooter = true)
{
    QJsonObject e{{QStringLiteral("template"), 1},
        {QStringLiteral("asset"), QStringLiteral("ui_longpicker_row")},
        {QStringLiteral("background_movieclip"), QStringLiteral("bg")},
        {QStringLiteral("label_textfield"), QStringLiteral("label")},
        {QStringLiteral("letter_spacing"), 4.5}};
    if (withHeader) {
        e.insert(QStringLiteral("header_asset"), QStringLiteral("ui_longpicker_header"));
        e.insert(QStringLiteral("header_background_movieclip"), QStringLiteral("bg"));
        e.insert(QStringLiteral("header_label_textfield"), QStringLiteral("caption"));
    }
    if (withFooter) {
        e.insert(QStringLiteral("footer_asset"), QStringLiteral("ui_longpicker_footer"));
        e.insert(QStringLiteral("footer_background_movieclip"), QStringLiteral("bg"));
    }
    return e;
}

// 200 made-up places in alphabetical order, ten to a letter.
QStringList places(int count = 200)
{
    static const char* stems[]
        = {"dale", "ford", "mere", "holm", "wick", "stead", "moor", "field", "gate", "bury"};
    QStringList out;
    // Option 57 gets letter 5, "F", and stem 7, "field". The default 200 options run from "A" to
    // "T", and the letters would start over at 260.
    for (int i = 0; i < count; ++i)
        out << QString(QChar('A' + (i / 10) % 26)) + QStringLiteral("lder")
                + QString::fromLatin1(stems[i % 10]);
    return out;
}

// Goes from a row to its label by the number at the front of the row's name, as the label stands
// beside the row in the list. A row without a label gives an empty string.
QString labelOf(const LongPickerTemplate1& picker, const OrvelButton& row)
{
    const auto label
        = picker.list()->childByName(row.name.section(QLatin1Char('_'), 0, 0) + QStringLiteral("_label"));
    return label ? RuntimeFont::getTextValue(dynamic_cast<const platform::Container&>(*label)) : QString();
}

class LongPickerTest : public OverlayTest
{
protected:
    // The labels that stand at least partly inside the list's mask, in list order.
    static QStringList shownLabels(const LongPickerTemplate1& picker)
    {
        QStringList out;
        // Wide enough that in effect only the height decides. The bounds are taken in the list
        // area's space, where the mask starts at 0, and a label that merely touches an edge
        // doesn't count.
        const QRectF visible(0, 0, 1e6, picker.maskHeight());
        for (const auto& child : picker.list()->children())
            if (child->name.endsWith(QStringLiteral("_label"))
                && child->bounds(picker.listArea().get()).intersects(visible))
                out << RuntimeFont::getTextValue(dynamic_cast<const platform::Container&>(*child));
        return out;
    }

    // Shows the picker, builds it and lets 20 frames pass, so a test starts with the picker in
    // place.
    Ref<LongPickerTemplate1> open(const QStringList& options,
        const QString& caption = QStringLiteral("Your country"), const QJsonObject& e = entry())
    {
        auto picker = show(make<LongPickerTemplate1>(e));
        picker->build(options, platform::detached([this](int id) { chosen.push_back(id); }), caption);
        frames(20);
        return picker;
    }

    // Gathers the answers of each picker a test opens, so later expectations also list the earlier
    // ones.
    std::vector<int> chosen;
};

} // namespace

TEST_F(LongPickerTest, APoolOfRowsCarriesTwoHundredOptionsToTheEndAndBack)
{
    auto picker = open(places());
    scene().saveScreenshot(QStringLiteral("longpicker_top"));
    const int k = int(picker->rows().size());
    ASSERT_GT(k, 4);
    EXPECT_LT(k, 30);
    // With fewer rows than this the bottom of the visible part would be left empty.
    EXPECT_GE(k * picker->rowStep(), picker->maskHeight()) << "the pool covers the visible height";
    ASSERT_TRUE(picker->scrollControl());
    EXPECT_TRUE(picker->scrollControl()->scrollHead());

    // Pulls the list 300 pixels up and lets it come to rest. The check below asks for just 100,
    // since the exact distance depends on how the list runs on.
    scene().drag(QPointF(150, 450), QPointF(150, 150), 8);
    frames(90);
    EXPECT_LT(picker->list()->y(), -100) << "a finger scrolls the list";
    // One row of the pool may stand wholly outside the mask, hence k - 1.
    EXPECT_GE(shownLabels(*picker).size(), k - 1) << "rows follow the list, none left behind";
    EXPECT_FALSE(picker->rows().front()->isDisabled()) << "rows take taps again once the finger is off";

    // Puts the list far beyond its end by hand. The recycle call has to bring it back to the last
    // valid place and give the rows their new options.
    picker->list()->setY(-1e6);
    picker->recycle();
    frames(1);
    scene().saveScreenshot(QStringLiteral("longpicker_end"));
    std::vector<int> shown;
    for (const auto& row : picker->rows())
        shown.push_back(row->name.section(QLatin1Char('_'), 0, 0).toInt());
    // Rows are reused in turn, so their order in the pool says nothing about their options.
    // Sorted, a pool of 12 would carry 188 to 199.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown.front(), 200 - k);
    EXPECT_EQ(shown.back(), 199);
    EXPECT_DOUBLE_EQ(picker->list()->y() + picker->fullHeight(), picker->maskHeight()) << "bottoms meet";
    EXPECT_TRUE(shownLabels(*picker).contains(places().last()));

    // The same at the other end: 500 below the start is too far, and the list settles at -1.
    picker->list()->setY(500);
    picker->recycle();
    EXPECT_EQ(picker->list()->y(), -1) << "at the top it rests a pixel above its start";
    // A reused row changes both its name and its label, and the two must agree, since the name
    // tells which option the row stands for.
    for (const auto& row : picker->rows())
        EXPECT_EQ(labelOf(*picker, *row), places().value(row->name.section(QLatin1Char('_'), 0, 0).toInt()));
    EXPECT_TRUE(shownLabels(*picker).contains(QStringLiteral("Alderdale")));
}

TEST_F(LongPickerTest, TheIndexJumpsToALettersFirstOptionAndTheFirstLetterBackToTheTop)
{
    auto picker = open(places());
    const QString letters = picker->indexLetters();
    ASSERT_GE(letters.size(), 2);
    EXPECT_EQ(letters.front(), QLatin1Char('A'));
    EXPECT_EQ(letters.back(), QLatin1Char('T')) << "the last option's letter";

    const int middle = int(letters.size()) / 2;
    // Targets and letters share their order, so the target at an index belongs to the letter at
    // that index.
    scene().tap(*picker->indexTargets()[std::size_t(middle)]);
    frames(35);
    // With ten options to a letter "K" starts at option 100, and the list then has to stand 100
    // row steps up.
    const int first = int(letters[middle].unicode() - 'A') * 10;
    EXPECT_NEAR(picker->list()->y(), -first * picker->rowStep(), 1);
    // Asking with value gives an empty string if nothing is shown, so the test fails here without
    // reading past the end.
    EXPECT_EQ(shownLabels(*picker).value(0), places()[first]);

    scene().tap(*picker->indexTargets().front());
    frames(35);
    // The first letter leads to the resting place at the top, which is -1 and not the 0 that its
    // option number would give.
    EXPECT_EQ(picker->list()->y(), -1);
    EXPECT_TRUE(shownLabels(*picker).contains(QStringLiteral("Alderdale")));
}

TEST_F(LongPickerTest, ARowReportsItsOptionAfterTenFramesAndCancelReportsMinusOneAfterOne)
{
    auto picker = open(places(30));
    scene().tap(*picker->rows()[1]);
    // Cancel is pressed while the row's choice is still waiting. The first choice has to win, so
    // -1 must not be reported as well.
    picker->cancelButton()->triggerTouch();
    frames(11);
    // Eleven frames on, the list is still fully opaque; the fade belongs to the exit, which hasn't
    // shown yet.
    EXPECT_TRUE(picker->list()->alpha() == 1) << "the exit waits ten frames";
    frames(30);
    EXPECT_EQ(chosen, std::vector<int>{1}) << "once, the row's option";
    EXPECT_FALSE(picker->parent());

    auto cancelled = open(places(30));
    scene().tap(*cancelled->cancelButton());
    frames(5);
    // Cancel has no such wait: after five frames the fade is already visible.
    EXPECT_LT(cancelled->list()->alpha(), 1) << "the exit starts after one frame";
    frames(30);
    EXPECT_EQ(chosen, (std::vector<int>{1, -1}));

    // The result isn't kept, as this part needs nothing but the Back key and the answers.
    open(places(30));
    EXPECT_TRUE(platform::AppLifecycle::instance().pressBack()) << "Back is the picker's";
    frames(40);
    EXPECT_EQ(chosen, (std::vector<int>{1, -1, -1})) << "and cancels it";
    EXPECT_FALSE(OrvelUIOverlay::anyShown());
}

TEST_F(LongPickerTest, AShortListStandsCentredWithoutIndexOrScrollingAndAnEmptyCaptionHidesTheHeader)
{
    const QStringList few{
        QStringLiteral("Aldermoor"), QStringLiteral("Brackenholm"), QStringLiteral("Cresswick")};
    // The settings do name header art, so it is the empty caption that leaves the header out.
    auto picker = open(few, QString());
    scene().saveScreenshot(QStringLiteral("longpicker_short"));
    EXPECT_FALSE(picker->header());
    EXPECT_FALSE(picker->scrollControl());
    EXPECT_TRUE(picker->indexLetters().isEmpty());
    // The pool is no larger than the number of options.
    EXPECT_EQ(picker->rows().size(), 3u);
    const double listHeight = picker->list()->height();
    // The free height is split evenly: a mask of 500 and a list of 200 would put the list at 150.
    EXPECT_NEAR(picker->list()->y(), (picker->maskHeight() - listHeight) / 2, 1);
    EXPECT_EQ(shownLabels(*picker), few);
}

TEST_F(LongPickerTest, ALabelTooWideForItsRowIsShrunkToFitAndStaysCentredOnItsPlace)
{
    const QString wide = QStringLiteral("Aldermoor upon the Long Water by the Sea and Hills");
    auto picker = open({QStringLiteral("Alder"), wide}, QString(), entry(false, false));
    const auto row = picker->rows()[1];
    const auto shortLabel = picker->list()->childByName(QStringLiteral("0_label"));
    const auto label = picker->list()->childByName(QStringLiteral("1_label"));
    // The short label needs no shrinking, so its x tells the margin a label keeps from its row's
    // edge. In a row 600 wide with a margin of 20 the wide label should come out at 560.
    const double inset = shortLabel->x();
    EXPECT_NEAR(label->width(), row->width() - 2 * inset, 1.0);
    // Takes the middle of the short label within the first row and carries it over to the second.
    // A shrunk label is lower than a full one, so keeping its old top would leave it above this
    // line.
    const double rowMiddle = row->y() + (shortLabel->y() - picker->rows()[0]->y()) + shortLabel->height() / 2;
    EXPECT_NEAR(label->y() + label->height() / 2, rowMiddle, 1.5);
}

TEST_F(LongPickerTest, OptionsSharingTheirFirstLetterGiveOneIndexLetter)
{
    QStringList options;
    // Options 0 to 109 start with "B" and 110 to 119 with "C", so 120 options make just two index
    // letters.
    for (int i = 0; i < 120; ++i)
        options << (i < 110 ? QStringLiteral("Bay ") : QStringLiteral("Cove ")) + QString::number(i);
    auto picker = open(options);
    EXPECT_EQ(picker->indexLetters(), QStringLiteral("BC"));

    QStringList single;
    for (int i = 0; i < 120; ++i)
        single << QStringLiteral("Bay ") + QString::number(i);
    // As long a list as before, so it is the single letter that leaves out the index and not the
    // number of options.
    auto one = open(single);
    EXPECT_TRUE(one->indexLetters().isEmpty()) << "one letter makes no index";
}

TEST_F(LongPickerTest, NothingOfThePickerIsLeftOnceItHasGone)
{
    auto picker = open(places(50));
    // The id is read while the picker is still up, to ask for the same font after it has gone.
    const QString font = picker->fontId();
    EXPECT_TRUE(RuntimeFont::getFont(font));
    picker->cancelButton()->triggerTouch();
    frames(30);
    EXPECT_EQ(chosen, std::vector<int>{-1});
    // The test still holds the picker, so the font and the packs must be given back by the exit
    // itself and not by the destructor.
    EXPECT_FALSE(RuntimeFont::getFont(font));
    EXPECT_EQ(packsOf(QStringLiteral("LongPickerTemplate1")), 0);
}
