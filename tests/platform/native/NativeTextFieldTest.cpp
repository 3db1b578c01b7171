/*
 * Drives NativeTextField in a real window with synthetic keys and mouse clicks, and checks its
 * text, focus and signals. field() builds an attached field and wires its signals to the shared
 * Counts, type() and press() send keys to the window, and the tests read the counters. Fields are
 * placed in scene pixels while mouse points are in logical window pixels, half as large here. Keys
 * reach a field only after assignFocus() or a click on it.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "NativeTestApp.h"
#include "platform/native/AppLifecycle.h"
#include "platform/native/NativeTextField.h"
#include "platform/native/Window.h"

using namespace platform;

namespace {

struct Counts : Object
{
    int changed = 0;
    int focusIn = 0;
    int focusOut = 0;
    int returns = 0;
};

// A phone window 400 x 700 logical pixels, drawn at two device pixels per logical one: the
// stage is 800 x 1400 scene pixels.
struct NativeTextFieldTest : ::testing::Test
{
    static constexpr double kRatio = 2;

    void SetUp() override
    {
        ensureNativeTestApp();
        window = std::make_unique<Window>(Window::Options{QSize(400, 700), kRatio});
        window->show();
        QQuickWindow* w = window->quickWindow();
        w->requestActivate();
        // Key and focus checks depend on an active window, so a test must not start before the
        // system has granted it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    void TearDown() override
    {
        // The window goes first; the flush then completes the deletes still pending, so that
        // nothing is carried over into the next test.
        window.reset();
        flushDeferredDeletes();
    }

    Ref<NativeTextField> field(
        QRectF sceneRect, NativeTextField::Lines lines = NativeTextField::Lines::Single)
    {
        auto f = make<NativeTextField>(lines);
        f->setViewPort(sceneRect);
        f->attach();
        // The handlers take a plain pointer and so add no reference to counts; guarded() ties them
        // to its life. Two fields made in one test add to the same counters.
        f->changed.connect(guarded(counts, [c = counts.get()] { ++c->changed; }));
        f->focusIn.connect(guarded(counts, [c = counts.get()] { ++c->focusIn; }));
        f->focusOut.connect(guarded(counts, [c = counts.get()] { ++c->focusOut; }));
        f->returnPressed.connect(guarded(counts, [c = counts.get()] { ++c->returns; }));
        return f;
    }

    void type(const QString& text)
    {
        // One click per character, so "hello" raises five changes. toLatin1() gives 0 for a
        // character outside Latin-1, so the text must stay within that set.
        for (QChar c : text)
            QTest::keyClick(window->quickWindow(), c.toLatin1());
    }
    void press(Qt::Key key) { QTest::keyClick(window->quickWindow(), key); }

    std::unique_ptr<Window> window;
    Ref<Counts> counts = make<Counts>();
};

} // namespace

TEST_F(NativeTextFieldTest, AFieldPlacedInScenePixelsLandsAtItsWindowRectangle)
{
    EXPECT_EQ(window->sceneSize(), QSize(800, 1400));
    auto f = field({100, 200, 400, 80});
    f->setFontSize(40);

    QQuickItem* control = f->control();
    ASSERT_NE(control, nullptr);
    // Scene pixels divided by the ratio of 2: {100, 200, 400, 80} becomes {50, 100, 200, 40}, and
    // the font size of 40 becomes 20.
    EXPECT_EQ(control->mapRectToScene(QRectF(QPointF(), control->size())), QRectF(50, 100, 200, 40));
    EXPECT_EQ(control->property("font").value<QFont>().pixelSize(), 20);

    // Moves the attached field to the bottom edge: 1320 + 80 is the full scene height of 1400, and
    // 660 + 40 the window's 700.
    f->setViewPort({0, 1320, 800, 80});
    EXPECT_EQ(control->mapRectToScene(QRectF(QPointF(), control->size())), QRectF(0, 660, 400, 40));
}

TEST_F(NativeTextFieldTest, TypingChangesTheTextAndRaisesChangeButSettingItDoesNot)
{
    auto f = field({100, 200, 400, 80});
    f->setText("ab");
    EXPECT_EQ(counts->changed, 0);
    // Empties the field before typing. This raises no change either, or the count of 5 below would
    // not hold.
    f->setText({});

    f->assignFocus();
    EXPECT_TRUE(f->hasFocus());
    EXPECT_EQ(counts->focusIn, 1);
    type("hello");
    EXPECT_EQ(f->text(), "hello");
    EXPECT_EQ(counts->changed, 5);

    press(Qt::Key_Return);
    EXPECT_EQ(counts->returns, 1);
    EXPECT_EQ(f->text(), "hello");

    f->setVisible(false);
    EXPECT_EQ(counts->focusOut, 1) << "a hidden field gives up the focus";
    f->setVisible(true);
    EXPECT_EQ(f->text(), "hello") << "hiding keeps the text";
}

TEST_F(NativeTextFieldTest, APasswordFieldShowsDotsInPlaceOfItsCharacters)
{
    auto f = field({100, 200, 400, 80});
    f->setDisplayAsPassword(true);
    f->assignFocus();
    type("secret");
    EXPECT_EQ(f->text(), "secret");
    const QString shown = f->displayText();
    EXPECT_EQ(shown.size(), 6);
    EXPECT_FALSE(shown.contains('s') || shown.contains('e'));
    // All six characters must be the same one, whichever the platform uses as its dot.
    EXPECT_EQ(shown.count(shown.front()), 6);

    f->setDisplayAsPassword(false);
    EXPECT_EQ(f->displayText(), "secret");
}

TEST_F(NativeTextFieldTest, RestrictAndMaxCharsHoldForTypedText)
{
    auto f = field({100, 200, 400, 80});
    f->setRestrict("0-9");
    f->setMaxChars(3);
    f->assignFocus();
    type("a1b2c3d4");
    // Refused letters take up no room: 1, 2 and 3 fill the three places and the 4 is dropped.
    EXPECT_EQ(f->text(), "123");

    auto notes = field({100, 400, 400, 300}, NativeTextField::Lines::Multi);
    notes->setMaxChars(4);
    notes->assignFocus();
    type("ab");
    press(Qt::Key_Return);
    // "ab" and the break already take three of the four places, so only the c still fits.
    type("cdef");
    EXPECT_EQ(notes->text(), "ab\nc") << "the line break counts as a character";
    EXPECT_EQ(counts->returns, 0) << "Enter starts a line in a multi-line field";
}

TEST_F(NativeTextFieldTest, RestrictPatterns)
{
    // A caret switches from allowing to excluding: "a-z^x" is a to z without x, and a leading
    // caret allows everything but what follows. A backslash, doubled here for C++, makes the next
    // character literal, so "\\-+" allows a hyphen and a plus and is no range.
    const std::vector<std::tuple<const char*, QChar, bool>> table{
        {"", 'x', true},
        {"0-9", '5', true},
        {"0-9", 'a', false},
        {"a-zA-Z ", ' ', true},
        {"a-zA-Z ", '-', false},
        {"^<>", 'a', true},
        {"^<>", '<', false},
        {"a-z^x", 'x', false},
        {"a-z^x", 'y', true},
        {"\\-+", '-', true},
        {"\\-+", '+', true},
        {"\\-+", ',', false},
        {"\\^", '^', true},
    };
    for (const auto& [pattern, c, allowed] : table)
        EXPECT_EQ(NativeTextField::restrictAllows(QString::fromUtf8(pattern), c), allowed)
            << pattern << " with " << QString(c);
}

TEST_F(NativeTextFieldTest, ATapOnTheSceneTakesTheFocusAway)
{
    window->showPlaceholderScene();
    auto f = field({100, 200, 400, 80});
    f->assignFocus();
    ASSERT_TRUE(f->hasFocus());
    // The field covers x 50 to 250 and y 100 to 140 in the window, so this point lies well below
    // it and the next click, at (100, 120), inside it.
    QTest::mouseClick(window->quickWindow(), Qt::LeftButton, {}, QPoint(200, 500));
    EXPECT_FALSE(f->hasFocus());
    EXPECT_EQ(counts->focusOut, 1);

    QTest::mouseClick(window->quickWindow(), Qt::LeftButton, {}, QPoint(100, 120));
    EXPECT_TRUE(f->hasFocus()) << "a tap on the field itself gives it the focus";
}

TEST_F(NativeTextFieldTest, EscapeWhileTypingTakesTheFocusAwayAndIsNoBackKey)
{
    window->showPlaceholderScene();
    int backs = 0;
    // The lifecycle instance outlasts this test but backs does not, so the handler is tied to a
    // local owner, which is declared after backs and released before it.
    auto owner = make<Counts>();
    AppLifecycle::instance().backPressed.connect(guarded(owner, [&backs](BackKey& key) {
        ++backs;
        // Marks the key as handled, so the default action for Back does not run.
        key.preventDefault();
    }));
    for (const auto lines : {NativeTextField::Lines::Single, NativeTextField::Lines::Multi}) {
        auto f = field({100, 200, 400, 80}, lines);
        f->assignFocus();
        ASSERT_TRUE(f->hasFocus());
        press(Qt::Key_Escape);
        EXPECT_FALSE(f->hasFocus());
        EXPECT_EQ(backs, 0) << "the screen under the field stays";
        press(Qt::Key_Escape);
        EXPECT_EQ(backs, 1) << "with no field in use, Escape is Back again";
        // Starts the multi-line pass from zero, as its first check expects no Back yet.
        backs = 0;
    }
}

// The control keeps a copy of a press until its release or the end of the hold time; a
// field that goes between the two must not leave that copy behind (the sanitized build's
// leak check at exit is what sees it).
TEST_F(NativeTextFieldTest, AFieldDeletedWhilePressedLeavesNoPressBehind)
{
    window->showPlaceholderScene();
    const std::vector<std::pair<NativeTextField::Lines, bool>> table{
        {NativeTextField::Lines::Single, false},
        {NativeTextField::Lines::Multi, false},
        {NativeTextField::Lines::Single, true},
    };
    for (const auto& [lines, detachFirst] : table) {
        auto f = field({100, 200, 400, 80}, lines);
        QTest::mousePress(window->quickWindow(), Qt::LeftButton, {}, QPoint(100, 120));
        // Also covers a field that leaves the window first and is deleted afterwards, still within
        // the press.
        if (detachFirst)
            f->detach();
        f.reset();
        // Carries out the delete now, while the button is still down; after the release the case
        // would no longer be tested.
        flushDeferredDeletes();
        // Ends the press with no field left under it, so the next row begins with the button up.
        QTest::mouseRelease(window->quickWindow(), Qt::LeftButton, {}, QPoint(100, 120));
    }
}
