/*
 * Routes the log into two line buffers while a test runs, so each test takes the lines it expects
 * and fails on any leftover error.
 */
#include "Support/WorldTest.h"

#include <utility>

namespace Tessvane::Testing {

WorldTest::WorldTest() : world(std::make_unique<World>()) {
    _formerSink = Log::SetSink([this](LogLevel level, std::string_view message) {
        (level == LogLevel::Error ? _errors : _infos).emplace_back(message);
    });
}

WorldTest::~WorldTest() {
    // The world ends while the sink is still in place, so errors logged during its teardown count
    // too.
    world.reset();
    Log::SetSink(_formerSink);
    EXPECT_EQ(_errors, Lines{}) << "Errors were logged that the test did not expect.";
}

void WorldTest::Step(int frames, float frameTime) {
    for (int frame = 0; frame < frames; ++frame) world->Step(frameTime);
}

Lines WorldTest::TakeErrors() {
    return std::exchange(_errors, {});
}

Lines WorldTest::TakeInfos() {
    return std::exchange(_infos, {});
}

void WorldTest::NewWorld(WorldMode mode) {
    world.reset();
    world = std::make_unique<World>(mode);
}

} // namespace Tessvane::Testing
