// The registration screen: its checks in order (fields, then the terms, then the age),
// which fields each marks, the terms link, and the flow it runs.
#include "AppJourney.h"

#include "app/screens/RegisterScreen.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "framework/settings/Language.h"
#include "platform/scene/FrameClip.h"

using namespace journeys;
using platform::Ref;
using testing_support::scene;

namespace {

// A field counts as marked when its first child is a frame clip on frame 1; without such a clip
// the answer is false.
bool marked(const InputTextField& field)
{
    const auto background = std::dynamic_pointer_cast<platform::FrameClip>(field.childAt(0));
    return background && background->currentFrame() == 1;
}

// Stands in for the web view, whose page engine would outlive the test program.
class StandInWebView : public OrvelUIOverlay
{
public:
    explicit StandInWebView(const QJsonObject& entry)
        : OrvelUIOverlay(entry)
    { }
    // Nothing is displayed; the call only notes its first argument, the address to open. The list
    // is static because the overlay is created through the registry and the test holds no instance
    // to ask.
    void build(const BuildArguments& args) override { opened << args.value<QString>(0); }
    static inline QStringList opened;
};

class RegisterScreenTest : public AppJourney
{
protected:
    // Opens the form and makes sure that its last field, the tick box and the age gate exist,
    // since the cases below reach through all of them.
    Ref<RegisterScreen> registration()
    {
        open(QStringLiteral("RegisterScreen"));
        auto view = std::dynamic_pointer_cast<RegisterScreen>(currentView());
        EXPECT_TRUE(view && view->itf4() && view->tickbox() && view->age_gate());
        return view;
    }
    static QString text(const QString& id)
    {
        return Language::getField(QStringLiteral("RegisterScreen"), id);
    }
    // Takes the form off the screen so that the next registration() opens an empty one. A failed
    // assertion here ends only this helper, not the test that called it.
    void leave()
    {
        screens().addScreenByName(QStringLiteral("LoginScreen"), QStringList{QStringLiteral("none")});
        ASSERT_TRUE(settle());
    }
};

// Values and marks share the index of view->input(i): 0 is the e-mail, 1 the password, 2 its
// repetition and 3 the mobile. Both lists need four entries, because the loops read all four.
struct Case
{
    const char* name;
    QStringList values; // e-mail, password, again, mobile
    bool terms;
    QString message;
    std::vector<bool> marks;
};

} // namespace

TEST_F(RegisterScreenTest, TheFirstFailedCheckSpeaksAndMarksEveryFieldThatFailsTheSameWay)
{
    const QString email = QStringLiteral("jo.baker@example.org");
    const QString mobile = QStringLiteral("+44 7700 900123");
    // Each case leaves a later check failing too, which proves the order. No case ticks the age
    // gate, so "terms unticked" shows the terms speaking before the age, and "bad mobile" a field
    // speaking before it. "abc" twice is equal but short: both password fields are marked. With
    // "Sunrise-42" and "Sunrise-43" only the repetition is.
    const Case cases[] = {
        {"all empty", {{}, {}, {}, {}}, false, text("error101"), {true, true, true, true}},
        {"short passwords", {email, "abc", "abc", mobile}, false, text("error102"),
            {false, true, true, false}},
        {"passwords differ", {email, "Sunrise-42", "Sunrise-43", mobile}, false, text("error106"),
            {false, false, true, false}},
        {"bad mobile", {email, "Sunrise-42", "Sunrise-42", "07700 9001x"}, true, text("error104"),
            {false, false, false, true}},
        {"terms unticked", {email, "Sunrise-42", "Sunrise-42", mobile}, false, text("error_terms"),
            {false, false, false, false}},
        {"age unticked", {email, "Sunrise-42", "Sunrise-42", mobile}, true, text("error_age"),
            {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A newly opened form starts with both boxes unticked, so a case has to act only when it
        // wants the terms accepted.
        const auto view = registration();
        for (int i = 0; i < 4; ++i)
            fill(*view->input(i), c.values[i]);
        if (c.terms)
            view->tickbox()->setCurrentValue(true);
        if (QLatin1String(c.name) == QLatin1String("short passwords"))
            scene().saveScreenshot(QStringLiteral("RegisterScreen-filled"));
        ASSERT_TRUE(tap(QStringLiteral("REGISTER")));
        EXPECT_EQ(awaitAlert(), c.message);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(marked(*view->input(i)), c.marks[i]) << "field " << i;
        if (QLatin1String(c.name) == QLatin1String("all empty"))
            scene().saveScreenshot(QStringLiteral("RegisterScreen-marked"));
        closeAlert();
        EXPECT_FALSE(view->footerButtons().front()->isDisabled());
        leave();
    }
    // Asked once after all the cases: none of the six may have sent a registration.
    EXPECT_TRUE(server.requestsTo("users", "POST").empty());
}

TEST_F(RegisterScreenTest, TheTermsWordsOpenTheTermsPageAndLeaveTheBoxAsItWas)
{
    const auto view = registration();
    scene().saveScreenshot(QStringLiteral("RegisterScreen-empty"));
    // Measures both items in the same space, whatever their parents are, so that the bottom of one
    // can be compared with the top of the other.
    const auto stage = [](const platform::DisplayObject& item) { return item.bounds(nullptr); };
    EXPECT_LT(stage(*view->age_gate()).bottom(), stage(*view->footer_buttons()).top())
        << "the column stays clear of the footer buttons, on a tablet too";
    const auto& terms = *view->tickbox();
    ASSERT_FALSE(terms.linkRects().empty());
    // In place of whichever browser the manifest names.
    ASSERT_TRUE(screens().manifest().overlays && screens().manifest().overlays->web_view);
    OverlayRegistry::add<StandInWebView>(*screens().manifest().overlays->web_view->templateClass);
    view->tickbox()->link_url = QStringLiteral("https://quillory.example/terms");
    const QRectF link = terms.linkRects().front();
    // The link's rectangle is in the tick box's own coordinates, while the scene is tapped in
    // global ones.
    const QPointF onLink = terms.localToGlobal(link.center());
    scene().tap(onLink);
    scene().stepFrames(2);
    // The link lies inside the tick box, so the tap must open the page without also ticking the
    // box.
    EXPECT_FALSE(terms.current_value());
    EXPECT_EQ(StandInWebView::opened, QStringList{QStringLiteral("https://quillory.example/terms")})
        << "the terms page opens over the form";

    const QPointF onBox = terms.localToGlobal(QPointF(10, 10));
    // The overlay lies over the form and has to go before the second tap can reach the box. That
    // tap, 10 by 10 from the box's corner and off the link, must tick it.
    screens().getCurrentUIOverlay()->removeFromParent();
    scene().stepFrames(2);
    scene().tap(onBox);
    EXPECT_TRUE(terms.current_value());
}
