// What every journey stands on: a folder of its own for the app's storage and the stand-in
// server's state, the stand-in server started on it (its console lines kept in `console`),
// the trace quiet unless JOURNEY_TRACE is set, and, at the end, the server stopped and the
// device side put back. The bridges outlive the app: without the reset the next journey
// would be handed the extensions (and stand-in devices) of the last one.
#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DemoServer.h"

namespace journey_devices {

// Puts every device bridge back as before its first init (dialogs, camera, camera roll,
// scanner, rater, push, share with Instagram, Facebook, media player, analytics) and the
// device back on its desktop extensions.
void resetAll();

} // namespace journey_devices

namespace journey {

class JourneyFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir dir;
    quillory::demo::DemoServer server;
    std::vector<std::string> console;
};

} // namespace journey
