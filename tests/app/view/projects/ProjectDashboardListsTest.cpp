// The dashboard's mission and message lists and the mission head they draw: the points icon
// by status, locked missions, cut texts, paging, which screen a tap opens, and pictures of
// the lists full and empty.
#include <QJsonArray>

#include "ChromeTestSupport.h"

#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/MessageData.h"
#include "app/data/MissionStatus.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMessageScreenVO.h"
#include "app/data/ProjectMissionData.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ListPager.h"
#include "app/view/chrome/NoContentWidget.h"
#include "app/view/projects/ProjectClasses.h"
#include "app/view/projects/ProjectMessageList.h"
#include "app/view/projects/ProjectMissionHead.h"
#include "app/view/projects/ProjectMissionList.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/OrvelScreen.h"
#include "platform/art/ArtShape.h"
#include "platform/art/TextField.h"
#include "platform/base/Clock.h"
#include "platform/scene/Quad.h"

using namespace chrome_test;

namespace {

// Runs opaque black through the node's colour transform, so what comes back is the colour the tint
// adds and not the art's own colour. The mask drops the alpha byte, so the result can be compared
// with plain 0xRRGGBB constants.
quint32 tintOf(const platform::ArtNode& node)
{
    return node.colorTransform.apply(qRgba(0, 0, 0, 255)) & 0xFFFFFF;
}

// Long enough to overflow both a mission row's two description lines and a message row's preview.
// It holds no line break, so a test that needs one joins two copies with "\n", and its length
// serves as the upper bound for a cut preview.
const QString kLongText = QStringLiteral(
    "Brew our new morning blend three ways at home, photograph each cup in daylight and tell us which "
    "one you would pour for friends on a slow Sunday, and why it suits the way you start your day.");

// Each test starts with one imported project and no missions of its own making. mission() builds a
// mission for that project but doesn't put it in the list, so a test assigns project->missions
// first and calls missionList() after. Message lists need no project: they get their messages
// directly through messageList().
class DashboardLists : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        registerProjectClasses();
        AppStores::setProjectController(projects);
        // A fixed clock keeps texts that depend on the time the same on every run. Missions from
        // mission() end on 20 December at noon, 19 days after this moment, and messages are dated
        // a month before it.
        platform::Clock::instance().setWallClock(QDateTime(QDate(2026, 12, 1), QTime(12, 0)));
        // The id is a number in the JSON but a string in the lookup that follows, so 7 must be
        // found as "7".
        projects->importFromAPI(QJsonDocument::fromJson(
            R"({"active": [{"id": 7, "name": "Morning Roast", "status": "started"}]})")
                                    .object());
        project = projects->getProjectById(QStringLiteral("7"));
        project->status = QStringLiteral("started");
        start();
    }

    // The points, the status and the id vary; the rest is fixed so that rows differ only where a
    // test wants them to. The id is also what another mission's open_criteria refers to, so it
    // must be unique within a test.
    Ref<ProjectMissionData> mission(const QString& id, const QString& status, int kv = 250)
    {
        auto m = make<ProjectMissionData>(project);
        m->id = id;
        m->name = QStringLiteral("Mission ") + id;
        m->description = QStringLiteral("Share your first cup.");
        m->status = status;
        m->kv = kv;
        m->end_date = QDateTime(QDate(2026, 12, 20), QTime(12, 0));
        return m;
    }

    // The value object carries only the project's id, so the list has to reach the missions
    // through the controller that SetUp put in AppStores. Set project->missions before the call,
    // since the rows are read right after the single frame run here.
    Ref<ProjectMissionList> missionList()
    {
        auto vo = make<ProjectDashboardScreenVO>();
        vo->project_id = project->id;
        auto list = place<ProjectMissionList>(ProjectMissionList::CLASS_PATH, {}, vo);
        frames(1);
        return list;
    }

    // With readEvery at 0 all messages stay unread, and the test for it also keeps the modulo from
    // dividing by zero. Otherwise index 0 and each readEvery-th one after it are read: messages(2,
    // 2) marks only the first, messages(22, 3) marks 0, 3, 6 and so on up to 21.
    static QList<Ref<MessageData>> messages(int count, int readEvery = 0)
    {
        QList<Ref<MessageData>> list;
        for (int i = 0; i < count; ++i) {
            auto m = make<MessageData>();
            m->id = QString::number(i);
            // Subjects count from 1 while ids count from 0, so the message at index 20, the first
            // on the second page, is "Message 21".
            m->subject = QStringLiteral("Message %1").arg(i + 1);
            m->body = QStringLiteral("Thanks for joining.\nYour first mission is ready.");
            m->date = QDateTime(QDate(2026, 11, 2), QTime(9, 30));
            if (readEvery > 0 && i % readEvery == 0)
                m->set_read(true);
            list << m;
        }
        return list;
    }

    // An empty optional stands for having no message list at all, which is how the empty panel is
    // tested. The list goes straight onto the scene's root and not into a screen, so a change of
    // screen doesn't remove it; a test that makes several lists removes each one itself.
    Ref<ProjectMessageList> messageList(std::optional<QList<Ref<MessageData>>> list)
    {
        auto made = make<ProjectMessageList>(std::move(list));
        scene().root().addChild(made);
        frames(1);
        return made;
    }

    Ref<ProjectController> projects = make<ProjectController>();
    Ref<ProjectData> project;
};

} // namespace

TEST_F(DashboardLists, ThePointsIconFollowsTheMissionsStatus)
{
    // One case of the icon's rules. Status alone doesn't settle the look: a concluded mission is
    // blue with its points when complete but grey with dashes when not, and a started one turns
    // its inner circle from green to blue once it is in progress.
    struct Row
    {
        const char* status;
        bool complete, inProgress;
        const char* value;
        quint32 outer, valueColour;
        // No value means the inner circle must be hidden, and then its tint isn't compared.
        std::optional<quint32> inner;
    };
    const quint32 B = MissionIcon::BLUE, G = MissionIcon::GREEN, Y = MissionIcon::GREY,
                  W = MissionIcon::WHITE;
    for (const Row& row : {
             Row{"impending", false, false, "1,500", G, B, std::nullopt},
             Row{"concluded", false, false, "---", Y, Y, std::nullopt},
             Row{"concluded", true, false, "1,500", B, B, std::nullopt},
             Row{"started", false, false, "1,500", B, W, G},
             Row{"started", false, true, "1,500", B, W, B},
             Row{"submitted", false, false, "1,500", B, W, B},
         }) {
        SCOPED_TRACE(row.status);
        MissionIcon icon;
        const auto art = icon.create(1500, QString::fromLatin1(row.status), 1, row.complete, row.inProgress);
        ASSERT_TRUE(art);
        EXPECT_EQ(art->text("value")->text(), QString::fromLatin1(row.value));
        EXPECT_EQ(tintOf(*art->find("outer_circle")), row.outer);
        EXPECT_EQ(tintOf(*art->find("value")), row.valueColour);
        // The tick and the picture take turns: exactly one of them is visible, and completion
        // alone decides which.
        EXPECT_EQ(art->find("tick")->visible, row.complete);
        EXPECT_EQ(art->find("icon")->visible, !row.complete);
        EXPECT_EQ(art->find("inner_circle")->visible, bool(row.inner));
        if (row.inner) {
            EXPECT_EQ(tintOf(*art->find("inner_circle")), *row.inner);
        }
    }
}

TEST_F(DashboardLists, ImpendingAndWaitingMissionsAreLocked)
{
    const auto first = mission("1", MissionStatus::STARTED);
    const auto waiting = mission("2", MissionStatus::STARTED);
    // Names mission 1 by id as the one to finish first. Mission 3 below gets the same criterion
    // but is concluded, which shows that an unmet criterion doesn't lock a mission that is already
    // over.
    waiting->open_criteria = QStringLiteral("1");
    const auto concluded = mission("3", MissionStatus::CONCLUDED);
    concluded->open_criteria = QStringLiteral("1");
    const auto impending = mission("4", MissionStatus::IMPENDING);
    // A criterion is only an id, so the missions are gathered in their shared project before any
    // lock is asked about.
    project->missions = QList<Ref<ProjectMissionData>>{first, waiting, concluded, impending};

    EXPECT_FALSE(ProjectMissionHead::isLocked(*first));
    EXPECT_TRUE(ProjectMissionHead::isLocked(*waiting));
    EXPECT_FALSE(ProjectMissionHead::isLocked(*concluded));
    EXPECT_TRUE(ProjectMissionHead::isLocked(*impending));
    // Completing mission 1 must free mission 2 without touching mission 2 itself, so the lock has
    // to follow the current state of the mission it waits for.
    first->set_complete(true);
    EXPECT_FALSE(ProjectMissionHead::isLocked(*waiting));

    // A locked head: the dark disc without points, the whole head greyed.
    const auto head = make<ProjectMissionHead>(impending);
    ASSERT_TRUE(head->locked());
    const auto icon = head->icon()->art();
    EXPECT_FALSE(icon->find("value")->visible);
    EXPECT_TRUE(icon->find("inner_circle")->visible);
    EXPECT_EQ(tintOf(*icon->find("inner_circle")), MissionIcon::kLockedColor);
    EXPECT_TRUE(icon->mask());
}

TEST_F(DashboardLists, ALockedRowShowsAPadlockThroughItsGreyedIcon)
{
    const auto impending = mission("1", MissionStatus::IMPENDING);
    project->missions = QList<Ref<ProjectMissionData>>{impending};
    const auto list = missionList();
    ASSERT_EQ(list->rows().size(), 1u);
    // A separately made head supplies the icon's place in the head's own coordinates. Adding the
    // row's global origin then turns it into a place on the screen.
    const QRectF icon = make<ProjectMissionHead>(impending)->icon()->art()->bounds();
    const QPointF row = list->rows()[0]->localToGlobal(QPointF(0, 0));
    const QImage screen = scene().grab();
    // Offsets are fractions of the icon's size, measured from its centre. With an icon 100 wide,
    // at(-0.3, 0) reads the pixel 30 to the left of the centre, so the probes follow the icon if
    // its size changes.
    const auto at = [&](double dx, double dy) {
        return QColor(
            screen.pixel((row + icon.center() + QPointF(dx * icon.width(), dy * icon.height())).toPoint()));
    };
    // Lightness runs from 0 to 255. The gap between the two limits, under 200 for the disc and
    // over 240 for the padlock, leaves room for small changes of shade while still telling the two
    // apart.
    EXPECT_LT(at(-0.3, 0).lightness(), 200) << "the greyed disc";
    EXPECT_GT(at(0.1, 0.09).lightness(), 240) << "the padlock's body, punched through it";
}

TEST_F(DashboardLists, AListRowCutsItsTextsWhereTheScreenHeadShowsThemWhole)
{
    const auto m = mission("1", MissionStatus::STARTED);
    m->name = QStringLiteral("The great morning blend taste test with friends and family at home");
    m->description = kLongText;
    const auto row = make<ProjectMissionHead>(m, ProjectMissionHead::Form::List);
    const auto name = row->textClip()->text("label1");
    const auto description = row->textClip()->text("label3");
    EXPECT_TRUE(name->text().endsWith("..."));
    EXPECT_LE(name->width(), 860);
    EXPECT_LE(description->numLines(), 2);
    EXPECT_TRUE(description->text().endsWith("..."));
    EXPECT_FALSE(row->textClip()->find("label4")) << "no bonus label for a required mission";

    // The same mission becomes a bonus one before the next heads are made, so the long name now
    // competes with the label for the width of the row.
    m->bonus = true;
    const auto bonus = make<ProjectMissionHead>(m, ProjectMissionHead::Form::List);
    const auto label = bonus->textClip()->text("label4");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("BONUS"));
    // The shortened name leaves room for the label beside it.
    EXPECT_LE(bonus->textClip()->text("label1")->bounds().right(), label->bounds().left());

    // The whole texts are expected even though this mission is a bonus one and its name was cut
    // twice above: cutting belongs to the list form and must leave the mission's own data alone.
    const auto head = make<ProjectMissionHead>(m, ProjectMissionHead::Form::Screen);
    EXPECT_EQ(head->textClip()->text("label1")->text(), m->name);
    EXPECT_EQ(head->textClip()->text("label3")->text(), kLongText);
}

TEST_F(DashboardLists, ATapOpensAnOpenMissionFiveFramesLaterAndALockedOneNothing)
{
    project->missions = QList<Ref<ProjectMissionData>>{
        mission("1", MissionStatus::IMPENDING), mission("2", MissionStatus::STARTED)};
    // A known screen has to be settled before the taps, because the test tells whether a mission
    // opened by the current screen's name.
    show(QStringLiteral("WhyJoinScreen"), {QStringLiteral("none")});
    frames(30);
    const auto list = missionList();
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_GT(list->rows()[1]->y(), list->rows()[0]->y());

    scene().tap(*list->rows()[0]);
    // Ten frames is twice the delay after which an open mission leaves, so a locked row that
    // merely reacted late would still have disabled the list by now.
    frames(10);
    EXPECT_FALSE(list->isDisabled());
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("WhyJoinScreen"));

    scene().tap(*list->rows()[1]);
    // The list is disabled at once, before the delay runs, so a second tap in those frames can't
    // open another mission.
    EXPECT_TRUE(list->isDisabled());
    EXPECT_EQ(list->rows()[1]->currentFrame(), list->rows()[1]->on_frame);
    // On a white ground, the pressed row's last lines of pixels still hold the grey divider.
    scene().root().addChildAt(make<platform::Quad>(testing_support::TestScene::kWidth,
                                  testing_support::TestScene::kHeight, 0xFFFFFF),
        scene().root().childIndex(list.get()));
    frames(1);
    const QImage pressed = scene().grab();
    const double bottom = list->rows()[1]->localToGlobal(QPointF(0, list->rows()[1]->height())).y();
    bool divided = false;
    // The row's bottom is a fraction cut to a whole pixel, so the divider is looked for in four
    // lines around it. A grey must be darker than 235 and have its channels within 10 of each
    // other, which rules out both the white ground and the green band.
    for (int y = int(bottom) - 2; y <= int(bottom) + 1; ++y) {
        const QColor c(pressed.pixel(20, y));
        divided |= c.lightness() < 235 && std::abs(c.red() - c.green()) < 10
            && std::abs(c.green() - c.blue()) < 10;
    }
    EXPECT_TRUE(divided) << "the divider still parts the pressed row from the next";
    // With the frame run before the grab this makes four since the tap, one short of the delay, so
    // the old screen must still be current.
    frames(3);
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("WhyJoinScreen"));
    frames(30);
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("MissionScreen"));
    const auto vo = manager().getCurrentScreen()->valueObject();
    ASSERT_TRUE(vo);
    const auto* opened = vo->get<Ref<ProjectMissionData>>(QStringLiteral("mission_data"));
    ASSERT_TRUE(opened);
    EXPECT_EQ((*opened)->id, QStringLiteral("2"));
    EXPECT_TRUE(vo->get<Ref<ProjectData>>(QStringLiteral("project_data")));
}

TEST_F(DashboardLists, APressedRowIsItsHeadDrawnWhiteOverTheGreenBandWithItsDividerAsAtRest)
{
    // The pressed frame is made from the pixels at rest; it must be what drawing the head in
    // white over the band and the divider again gives, whatever the head holds.
    const auto bonus = mission("1", MissionStatus::STARTED);
    bonus->bonus = true;
    bonus->description = kLongText;
    const auto done = mission("2", MissionStatus::CONCLUDED, 1200);
    done->set_complete(true);
    const auto waiting = mission("3", MissionStatus::STARTED);
    waiting->open_criteria = QStringLiteral("1");
    project->missions = QList<Ref<ProjectMissionData>>{bonus, done, waiting};
    const double width = testing_support::TestScene::kWidth;
    // Together these cover the long and bonus texts, the tick, both kinds of lock, the dashes of a
    // mission missed and a submitted one. Missions 4 to 6 belong to the project but aren't in its
    // list, which is enough for drawing a head.
    for (const auto& m : {bonus, done, waiting, mission("4", MissionStatus::IMPENDING),
             mission("5", MissionStatus::CONCLUDED), mission("6", MissionStatus::SUBMITTED)}) {
        SCOPED_TRACE(m->name.toStdString());
        const auto head = make<ProjectMissionHead>(m, ProjectMissionHead::Form::List);
        const auto row = ProjectMissionList::drawRow(*head, width);
        ASSERT_EQ(row->sprites.size(), 2u);

        // The reference needs a head of its own, because the tint and the move into another clip
        // below change the art they are given.
        const auto drawnHead = make<ProjectMissionHead>(m, ProjectMissionHead::Form::List);
        // The band ends where the divider starts, so the layers go band, white head, divider. With
        // 200 above the divider and a full height of 203, the divider is a strip 3 high starting
        // at 200.
        const double above = drawnHead->heightAboveDivider();
        auto look = platform::Clip::create(1);
        look->addChild(
            platform::ArtShape::rect(0, 0, width, above, QColor::fromRgb(ProjectMissionList::kPressedColor)));
        drawnHead->art()->setTint(Qt::white, 1);
        look->addChild(drawnHead->art());
        look->addChild(platform::ArtShape::rect(0, above, width, drawnHead->fullHeight() - above,
            QColor::fromRgb(
                drawnHead->locked() ? ProjectMissionHead::kLockedTint : ProjectMissionHead::kDividerColor)));
        const auto drawn
            = SpriteSequence::create(look, 1, 1, QRectF(0, 0, width, drawnHead->fullHeight()), 0);
        ASSERT_EQ(drawn->sprites.size(), 1u);

        const QImage& made = row->sprites[1].image();
        const QImage& expected = drawn->sprites[0].image();
        // Must stop the test on a mismatch, since the loops read both pictures at the same
        // coordinates.
        ASSERT_EQ(made.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < made.height(); ++y)
            for (int x = 0; x < made.width(); ++x)
                differing += made.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << "of " << made.width() * made.height() << " pixels";
        EXPECT_EQ(row->sprites[1].texts().size(), row->sprites[0].texts().size())
            << "its texts read as at rest";
        // Guards against a pressed frame that is just the resting one, which a missing band and
        // tint would give.
        EXPECT_NE(made, row->sprites[0].image());
    }
}

TEST_F(DashboardLists, MessagesPageByTwentyWithThePagerOnlyWhenNeeded)
{
    const auto twenty = messageList(messages(20));
    EXPECT_EQ(twenty->rows().size(), 20u);
    EXPECT_FALSE(twenty->pager());
    // Taken away so that it can't lie under the taps meant for the next list.
    twenty->removeFromParent();

    const auto list = messageList(messages(21));
    ASSERT_TRUE(list->pager());
    EXPECT_TRUE(list->pager()->lastButton()->isDisabled());
    EXPECT_FALSE(list->pager()->nextButton()->isDisabled());
    EXPECT_GT(list->pager()->y(), list->rows().back()->y());

    // The pager sits below the last row, out of the stage's reach, so the list is moved up until
    // its foot meets the stage's foot. A list 3000 high on a stage of 2000 would go to y = -1000.
    list->setY(testing_support::TestScene::kHeight - list->height());
    frames(1);
    scene().tap(*list->pager()->nextButton());
    frames(30);
    // Pages count from 0, so 1 is the second page. It holds what remains of 21 messages after the
    // first 20, a single row.
    EXPECT_EQ(list->page(), 1);
    ASSERT_EQ(list->rows().size(), 1u);
    EXPECT_EQ(list->drawn().front().heading, QStringLiteral("Message 21"));
    EXPECT_DOUBLE_EQ(list->x(), 0);

    // Enabling the list again must not simply enable both pager buttons; each has to be set again
    // from the current page.
    list->disable();
    list->enable();
    EXPECT_TRUE(list->pager()->nextButton()->isDisabled()) << "nothing lies past the last page";
    EXPECT_FALSE(list->pager()->lastButton()->isDisabled());
}

TEST_F(DashboardLists, AMessageRowShowsItsStateAndTheStartOfTheText)
{
    auto list = messages(2, 2);
    // The body is two copies long while the preview must be shorter than one, so the cut is
    // checked without fixing the exact place where it falls.
    list[1]->body = kLongText + QStringLiteral("\n") + kLongText;
    list[0]->body = QStringLiteral("<p>Thanks for joining.\nYour first mission is ready.</p>");
    const auto shown = messageList(list);
    ASSERT_EQ(shown->drawn().size(), 2u);
    EXPECT_EQ(shown->drawn()[0].textFrame, 2) << "read";
    EXPECT_EQ(shown->drawn()[1].textFrame, 1) << "unread";
    EXPECT_EQ(shown->drawn()[0].body, QStringLiteral("Thanks for joining. Your first mission is ready."));
    EXPECT_TRUE(shown->drawn()[1].body.endsWith("..."));
    EXPECT_LT(shown->drawn()[1].body.size(), kLongText.size());
    // The list shares the message objects with the test, so the date is compared with what the
    // message itself gives.
    EXPECT_EQ(shown->drawn()[0].date, list[0]->getDateText());
    shown->removeFromParent();

    // Paragraphs run on as one text, as line breaks do.
    auto paragraphs = messages(1);
    // Three things at once: the tags go, the entity becomes a plain ampersand, and the border
    // between paragraphs turns into one space, so the words on either side don't run together.
    paragraphs[0]->body = QStringLiteral("<p>Hi Maya,</p><p>Your beans &amp; mug are on their way.</p>");
    EXPECT_EQ(messageList(paragraphs)->drawn().front().body,
        QStringLiteral("Hi Maya, Your beans & mug are on their way."));
}

TEST_F(DashboardLists, AMessageOpensOnTheScreenOfWhereItWasTapped)
{
    // The screen on show at the tap decides the target: the message list leads to the general
    // message screen, any other case here to the project's one.
    for (const auto& [from, to] : {std::pair{"MessageListScreen", "MessageScreen"},
             std::pair{"WhyJoinScreen", "ProjectMessageScreen"}}) {
        SCOPED_TRACE(from);
        show(QString::fromLatin1(from), {QStringLiteral("none")});
        frames(30);
        const auto all = messages(3);
        const auto list = messageList(all);
        scene().tap(*list->rows()[1]);
        for (const auto& row : list->rows())
            EXPECT_TRUE(row->isDisabled());
        frames(30);
        EXPECT_EQ(manager().getCurrentScreenName(), QString::fromLatin1(to));
        const auto vo
            = std::dynamic_pointer_cast<ProjectMessageScreenVO>(manager().getCurrentScreen()->valueObject());
        ASSERT_TRUE(vo);
        // Compares the objects themselves, so the opened screen must get the very message of the
        // tapped row and not one that only looks like it.
        EXPECT_EQ(vo->message, all[1]);
        // Left on the root, this list would cover the next pass's screen and take part in its
        // taps.
        list->removeFromParent();
    }
}

TEST_F(DashboardLists, ListsLookFullAndEmpty)
{
    const auto done = mission("1", MissionStatus::CONCLUDED, 1200);
    done->set_complete(true);
    const auto bonus = mission("2", MissionStatus::STARTED, 800);
    bonus->bonus = true;
    bonus->description = kLongText;
    const auto waiting = mission("3", MissionStatus::STARTED, 500);
    // Waits for mission 2, which isn't complete, so the picture shows a started mission locked by
    // its criterion next to an impending one.
    waiting->open_criteria = QStringLiteral("2");
    project->missions = QList<Ref<ProjectMissionData>>{done, bonus, waiting,
        mission("4", MissionStatus::IMPENDING, 300), mission("5", MissionStatus::CONCLUDED, 150)};
    const auto missions = missionList();
    scene().saveScreenshot(QStringLiteral("dashboard_missions_full"));
    missions->removeFromParent();

    project->missions = QList<Ref<ProjectMissionData>>{};
    const auto none = missionList();
    EXPECT_TRUE(none->rows().empty());
    none->removeFromParent();

    // Two more than a page holds, so the picture of the list's end includes the pager. The first
    // page has seven read rows, at indexes 0, 3, 6, 9, 12, 15 and 18.
    auto all = messages(22, 3);
    all[2]->subject = QStringLiteral("Your samples are on their way to you, with a note from the roaster");
    all[4]->body = kLongText;
    const auto inbox = messageList(all);
    scene().saveScreenshot(QStringLiteral("dashboard_messages_full"));
    inbox->setY(testing_support::TestScene::kHeight - inbox->height());
    frames(1);
    scene().saveScreenshot(QStringLiteral("dashboard_messages_full_end"));
    inbox->removeFromParent();

    // No list at all, as opposed to the empty mission list above, must give the panel as a child
    // of the list and neither rows nor pager.
    const auto empty = messageList(std::nullopt);
    EXPECT_TRUE(empty->rows().empty());
    EXPECT_FALSE(empty->pager());
    ASSERT_TRUE(empty->emptyPanel());
    EXPECT_EQ(empty->emptyPanel()->parent(), empty.get());
    scene().saveScreenshot(QStringLiteral("dashboard_messages_empty"));
}
