// What the moments views' tests share: the chrome's test support with the moments views
// registered, one project with sharing on whose moments the test writes, pictures that
// arrive when the test says so, and the dashboard's value object.
#pragma once

#include <QJsonArray>

#include "ChromeTestSupport.h"
#include "ScriptedImageSource.h"

#include "app/controllers/AppStores.h"
#include "app/controllers/ProjectController.h"
#include "app/data/MomentEvent.h"
#include "app/data/ProjectDashboardScreenVO.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMomentData.h"
#include "app/view/moments/MomentClasses.h"
#include "framework/controllers/ScreenManager.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/ImageSource.h"

namespace moments_test {

using namespace chrome_test;

class MomentsTest : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        registerMomentClasses();
        ImageSource::setCurrent(source);
        projects->importFromAPI(QJsonObject{{"active",
            QJsonArray{QJsonObject{{"id", 7}, {"name", "Morning Roast"}, {"sharing_enabled", true}}}}});
        project = projects->getProjectById(QStringLiteral("7"));
        ASSERT_TRUE(project);
        AppStores::setProjectController(projects);
        vo->project_id = project->id;
        start();
    }
    void TearDown() override
    {
        ImageLoader::killCue();
        ImageLoader::clearFromCache();
        ImageSource::setCurrent(nullptr);
        ChromeTest::TearDown();
    }

    // n moments with thumbnails "t<i>.jpg" and photos "p<i>.jpg"; points rules when asked.
    static QList<Ref<ProjectMomentData>> momentList(int n, bool points = false, const QString& prefix = "m")
    {
        QList<Ref<ProjectMomentData>> list;
        for (int i = 0; i < n; ++i) {
            auto m = make<ProjectMomentData>();
            m->id = prefix + QString::number(i);
            m->thumb = QStringLiteral("http://127.0.0.1/media/%1t%2.jpg").arg(prefix).arg(i);
            m->image = QStringLiteral("http://127.0.0.1/media/%1p%2.jpg").arg(prefix).arg(i);
            if (points) {
                m->max_share_points = 100;
                m->min_share_points = 10;
                m->share_points->facebook = 40;
            }
            list << m;
        }
        return list;
    }

    static QImage picture(int w = 60, int h = 40, QColor colour = QColor(0x6950A1))
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    // Every waiting load of the address answered with a picture; false when none waits.
    bool arrive(const QString& url)
    {
        static const QList<QColor> palette{
            QColor(0xFF8732), QColor(0x00B8DE), QColor(0x49B969), QColor(0xEC008C), QColor(0xFFD200)};
        return source->answer(url, picture(60, 40, palette[int(qHash(url) % uint(palette.size()))]));
    }
    int openLoads() const
    {
        int open = 0;
        for (const auto& load : source->loads)
            if (!load->closed && load->done)
                ++open;
        return open;
    }

    void dataArrived(const QString& type) { vo->dispatchEvent(MomentEvent(type)); }

    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
    Ref<ProjectController> projects = make<ProjectController>();
    Ref<ProjectData> project;
    Ref<ProjectDashboardScreenVO> vo = make<ProjectDashboardScreenVO>();
};

} // namespace moments_test
