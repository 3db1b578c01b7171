// The walk through every screen and overlay of the running app: it signs in, moves through
// the app by its own navigation (screen names, taps on the texts a member reads) and saves
// a picture of the window at each stop.
#pragma once

#include <QDir>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Window;
}

namespace shots {

struct WalkOptions
{
    QString outDir;
    QString prefix; // put before every file name, e.g. "phone-"
    bool empty = false; // the member has no projects, messages, news or achievements
    QString email;
    QString password;
    QString siteUrl; // the server's own address, for its pages
    QString videoFile; // a short video for the video preview
};

class Walk
{
public:
    Walk(platform::Window& window, WalkOptions options);

    // Runs the whole walk; the number of stops that could not be reached.
    int run();

    const QStringList& missed() const { return missed_; }

private:
    // The event loop, for ms or until done holds (false on time-out).
    void pause(int ms);
    bool waitFor(const std::function<bool()>& done, int ms = 8000);
    // No navigation under way, the screen in place and its tweens done, a celebration or a
    // tour that came up on the way saved once and closed.
    bool settle();
    QString screen() const;
    bool signedIn() const;

    // Opens the screen by name.
    bool open(const QString& name);
    // Taps the label and waits for the screen it leads to; opens it by name when the label
    // is not shown.
    bool go(const QString& label, const QString& name);
    void back();

    // Input as a member gives it (WalkInput.cpp).
    bool tapText(const QString& text);
    bool tapTextStarting(const QString& start);
    void tap(QPointF stagePoint);
    // A flick lets the list glide on; a held drag moves it only as far as the finger went.
    enum class Release
    {
        Flick,
        Hold
    };
    void drag(QPointF from, QPointF to, Release release = Release::Flick);
    void key(int qtKey);
    void type(const QString& text);
    void closeOverlays();
    bool overlayShown() const;

    // Saves OUT/<prefix><name>.png and the texts it shows.
    void shot(const QString& name);
    void miss(const QString& name, const QString& why);

    // The stops, by the part of the app they visit (WalkAccount.cpp, WalkProjects.cpp,
    // WalkPages.cpp).
    void signedOut();
    void signIn();
    void projects();
    void dashboard(const QString& projectId, const QString& name, bool tabs);
    void mission();
    void projectMessage();
    void moments();
    void member();
    void messagesAndNews();
    void helpAndInfo();
    void overlays();
    void previews();
    void menuAndLogout();
    void emptyLists();

    platform::Window& window_;
    WalkOptions options_;
    QStringList missed_;
    QStringList shotTexts_;
    QStringList celebrationsSaved_;
    int shots_ = 0;
};

} // namespace shots
