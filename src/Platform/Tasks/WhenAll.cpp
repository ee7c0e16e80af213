#include "Platform/Tasks/WhenAll.h"

#include "Platform/Tasks/CompletionSource.h"

#include <memory>

namespace Tessvane::inline Platform {
namespace {

/// Shared by one watcher for each task.
struct Gathering {
    explicit Gathering(std::size_t count) : Remaining(count) {}

    // The watcher of a cancelled task is freed without reporting back, so that case shows only here.
    ~Gathering() {
        if (!Done.IsCompleted()) Done.Cancel();
    }

    std::size_t Remaining;
    CompletionSource<> Done;
};

FireAndForget Watch(Task<> task, std::shared_ptr<Gathering> gathering) {
    std::exception_ptr fault;
    try {
        co_await task;
    } catch (...) {
        fault = std::current_exception();
    }

    if (gathering->Done.IsCompleted()) co_return;
    if (fault) {
        gathering->Done.SetFault(fault);
    } else if (--gathering->Remaining == 0) {
        gathering->Done.SetResult();
    }
}

} // namespace

Task<> WhenAll(const std::vector<Task<>>& tasks) {
    const auto gathering = std::make_shared<Gathering>(tasks.size());
    if (tasks.empty()) gathering->Done.SetResult();
    for (const Task<>& task : tasks) Watch(task, gathering);
    return gathering->Done.GetTask();
}

} // namespace Tessvane::inline Platform
