#pragma once

#include "Platform/Core/Errors.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/World.h"
#include "Platform/Tasks/FireAndForget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tessvane::Testing {

using Lines = std::vector<std::string>;

/// A fresh world for each test. A test fails if it leaves an error line in the log that it has not taken.
class WorldTest : public ::testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    void Step(int frames = 1, float frameTime = 0.25f);

    /// The lines logged since the last call. Unobserved task errors arrive here too, with their usual prefix.
    Lines TakeErrors();
    Lines TakeInfos();

    /// Ends the present world and begins another.
    void NewWorld(WorldMode mode = WorldMode::Play);

    std::unique_ptr<World> world;

private:
    Log::Sink _formerSink;
    Lines _errors;
    Lines _infos;
};

} // namespace Tessvane::Testing
