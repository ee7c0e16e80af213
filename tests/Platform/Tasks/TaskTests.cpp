/*
 * Exercises coroutine tasks: how they complete, fault, get cancelled, wait for ticks and give up
 * their memory. Some tests finish a task by hand through a `CompletionSource`, others start a
 * `Delay` and move the world on with `Step`. Where the lifetime of a coroutine matters, its frame
 * holds a copy of a shared token, and a use count of 1 shows that the frames are gone while the
 * tasks may still be held.
 */
#include "Platform/Tasks/CompletionSource.h"
#include "Platform/Tasks/TaskLoop.h"
#include "Platform/Tasks/WhenAll.h"

#include "Support/Allocations.h"
#include "Support/WorldTest.h"

namespace Tessvane::Testing {
namespace {

using TaskTest = WorldTest;

std::exception_ptr Fault(const char* text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

// Adds one to what it awaits. A fault of `task` is rethrown by the `co_await` and so becomes the
// fault of the returned task.
Task<int> PlusOne(Task<int> task) {
    const int value = co_await task;
    co_return value + 1;
}

// Runs to its end inside the call, so its task is complete when the caller gets it.
Task<int> Ready(int value) {
    co_return value;
}

/// Holds `token` for as long as its frame lives, and counts it up if it gets past the wait.
Task<> Hold(std::shared_ptr<int> token, Task<> wait) {
    co_await wait;
    ++*token;
}

TEST_F(TaskTest, AwaitersRunInsideTheCallThatCompletesTheirTask) {
    EXPECT_EQ(PlusOne(Ready(1)).Result(), 2);

    CompletionSource<int> source;
    const Task<int> first = PlusOne(PlusOne(source.GetTask()));
    const Task<int> second = PlusOne(source.GetTask());
    // Reading a result too early throws instead of blocking.
    EXPECT_THROW(first.Result(), InvalidOperationError);

    source.SetResult(10);
    // No step lies between the two calls, so both levels of `PlusOne` have run before `SetResult`
    // returned: 10 + 1 + 1.
    EXPECT_EQ(first.Result(), 12);
    EXPECT_EQ(second.Result(), 11);
    EXPECT_THROW(source.SetResult(11), InvalidOperationError);
}

TEST_F(TaskTest, LongRunsAndLongChainsDoNotDeepenTheStack) {
    constexpr int Length = 100'000;
    const Task<int> run = []() -> Task<int> {
        int sum = 0;
        for (int index = 0; index < Length; ++index) sum += co_await Ready(1);
        co_return sum;
    }();
    EXPECT_EQ(run.Result(), Length);

    CompletionSource<int> source;
    Task<int> chain = source.GetTask();
    // Each frame holds the task inside it as its parameter, so keeping only the outermost one
    // keeps the whole chain alive.
    for (int index = 0; index < Length; ++index) chain = PlusOne(chain);
    source.SetResult(0);
    EXPECT_EQ(chain.Result(), Length);
}

TEST_F(TaskTest, EveryFaultEndsUpSomewhereExactlyOnce) {
    CompletionSource<int> source;
    const Task<int> awaited = PlusOne(source.GetTask());
    PlusOne(source.GetTask()).Forget();
    (void)PlusOne(source.GetTask());
    // The task is passed as a parameter because the closure dies at the end of this statement,
    // while the coroutine is still waiting; a capture would dangle.
    [](Task<int> task) -> FireAndLog { co_await task; }(source.GetTask());

    source.SetFault(Fault("boom"));

    EXPECT_THROW(awaited.Result(), std::runtime_error);
    // The forgotten and the dropped task give the two unobserved reports and `FireAndLog` the
    // unhandled one. The awaited task is read above and adds none.
    EXPECT_EQ(TakeErrors(),
              (Lines{"Unobserved task error: boom", "Unobserved task error: boom", "Unhandled error: boom"}));
}

TEST_F(TaskTest, TheUnobservedErrorReportCanBeRedirected) {
    Lines reported;
    const auto former = UnobservedErrors::SetHandler([&](const auto& fault) { reported.push_back(MessageOf(fault)); });
    Delay(-1).Forget();
    // The handler refers to the local `reported`, so it has to be taken out before the test
    // returns. The negative delay must have been reported by now.
    UnobservedErrors::SetHandler(former);
    EXPECT_THAT(reported, testing::ElementsAre(testing::HasSubstr("negative")));
}

TEST_F(TaskTest, ADelayEndsAtTheFirstTickThatReachesItsLength) {
    // With 0.25 s a frame, 500 ms take 2 frames and 501 ms take 3; at half speed a frame counts
    // 0.125 s and 500 ms take 4. 0.02f lies just under 0.02, yet 25 such frames have to be enough.
    // A delay of 0 still waits for one tick.
    const struct {
        std::int32_t Milliseconds;
        float FrameTime;
        float TimeScale;
        int Frames;
    } cases[] = {
        {0, 0, 1, 1}, {500, 0.25f, 1, 2}, {501, 0.25f, 1, 3}, {500, 0.02f, 1, 25}, {500, 0.25f, 0.5f, 4},
    };
    for (const auto& wait : cases) {
        world->Clock().SetTimeScale(wait.TimeScale);
        const Task<> delay = Delay(wait.Milliseconds);
        Step(wait.Frames - 1, wait.FrameTime);
        EXPECT_FALSE(delay.IsCompleted()) << wait.Frames;
        Step(1, wait.FrameTime);
        EXPECT_TRUE(delay.IsCompleted()) << wait.Frames;
    }
}

TEST_F(TaskTest, ALevelRestartBeforeOrDuringADelayDoesNotChangeItsLength) {
    // The clock has to have run for a while, or the restart would have nothing to set back.
    Step(8);
    world->RestartLevel();
    const Task<> delay = Delay(500);
    Step();
    EXPECT_FALSE(delay.IsCompleted());

    world->RestartLevel();
    Step();
    EXPECT_TRUE(delay.IsCompleted());
}

struct StartsADelay : Component {
    // Empty until `OnStart` has run, which the first step brings about.
    std::optional<Task<>> Started;
    void OnStart() override { Started = Delay(0); }
    static void Describe(Fields<StartsADelay, Component>& /*fields*/) {}
};

TEST_F(TaskTest, ADelayStartedBeforeTheTickStillWaitsForALaterFrame) {
    const Ref<StartsADelay> starter = world->CreateObject("")->AddComponent<StartsADelay>();
    Step();
    EXPECT_FALSE(starter->Started->IsCompleted());
    Step();
    EXPECT_TRUE(starter->Started->IsCompleted());
}

TEST_F(TaskTest, ACancelledWaitFreesItsAwaitersQuietly) {
    const auto token = std::make_shared<int>(0);
    CancellationSource source;
    const Task<> early = Hold(token, Hold(token, Delay(100, source.Token())));
    const Task<> unaffected = Delay(100);

    source.Cancel();
    // The source is already cancelled here, so this wait has to end at once and free its frame as
    // well.
    const Task<> late = Hold(token, Delay(100, source.Token()));
    EXPECT_EQ(token.use_count(), 1);
    Step();

    EXPECT_EQ(*token, 0);
    EXPECT_THROW(early.Result(), OperationCancelledError);
    EXPECT_EQ(late.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(unaffected.Status(), TaskStatus::Succeeded);
}

TEST_F(TaskTest, ADelayCanBeCancelledByAnotherThatEndsAtTheSameTick) {
    CancellationSource source;
    // The copy shares its state with `source`, so cancelling it reaches the token given to
    // `second`. This delay starts first and resumes first, so `second` is cancelled during the
    // very tick that would have completed it.
    [](CancellationSource toCancel) -> FireAndForget {
        co_await Delay(0);
        toCancel.Cancel();
    }(source);
    const Task<> second = Delay(0, source.Token());
    Step();
    EXPECT_EQ(second.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, TheEndOfTheWorldFreesWhatStillWaits) {
    const auto token = std::make_shared<int>(0);
    CompletionSource<> neverInTime;
    const Task<> all = WhenAll({Hold(token, Delay(1000)), Hold(token, neverInTime.GetTask())});

    world.reset();
    EXPECT_EQ(token.use_count(), 1);
    // The source outlives the world, but its awaiter is gone, so completing it must resume nothing
    // and leave the token at 0.
    neverInTime.SetResult();

    EXPECT_EQ(*token, 0);
    EXPECT_EQ(all.Status(), TaskStatus::Cancelled);
    EXPECT_THROW(Delay(0).Result(), InvalidOperationError);
}

TEST_F(TaskTest, WhenAllWaitsForAllButFaultsWithTheFirstFault) {
    EXPECT_EQ(WhenAll({}).Status(), TaskStatus::Succeeded);

    const Task<> both = WhenAll({Delay(500), Delay(0)});
    Step();
    EXPECT_FALSE(both.IsCompleted());
    Step();
    EXPECT_EQ(both.Status(), TaskStatus::Succeeded);

    CompletionSource<> sources[3];
    sources[2].SetFault(Fault("last in the list"));
    sources[1].SetFault(Fault("earlier in the list"));
    // `sources[0]` is still pending when the result is read, so one fault is enough to end the
    // whole. Between two faults the place in the list decides, not the time.
    const Task<> failed = WhenAll({sources[0].GetTask(), sources[1].GetTask(), sources[2].GetTask()});
    EXPECT_THAT([&] { failed.Result(); }, testing::ThrowsMessage<std::runtime_error>("earlier in the list"));
    sources[0].SetFault(Fault("dropped"));
}

TEST_F(TaskTest, WarmTasksAllocateNothing) {
    if (!CanCountAllocations) GTEST_SKIP();
    const auto token = std::make_shared<int>(0);
    const auto play = [&] {
        CancellationSource source;
        Hold(token, Delay(0)).Forget();
        Hold(token, Delay(0, source.Token())).Forget();
        source.Cancel();
        Step();
    };
    // The first run has to allocate, which proves that the counter works; the second lives on
    // recycled memory. One wait succeeds and the other is cancelled, so both endings are covered.
    EXPECT_GT(AllocationsDuring(play), 0U);
    EXPECT_EQ(AllocationsDuring(play), 0U);
}

} // namespace
} // namespace Tessvane::Testing
