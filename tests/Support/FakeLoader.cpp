/*
 * Queues each load with its own completion source and answers it at once or when the test asks.
 */
#include "Support/FakeLoader.h"

#include "Platform/Scene/World.h"

#include <stdexcept>

namespace Tessvane::Testing {

Ref<SceneObject> FakeLoader::AddTemplate(const std::string& path) {
    Ref<SceneObject> created = World::Current().CreateTemplate(path);
    Assets[path] = created;
    return created;
}

void FakeLoader::Answer(std::size_t index) {
    // The load is copied and taken out of the queue first, because completing it runs its
    // awaiters, which may request more loads.
    Load load = _waiting.at(index);
    _waiting.erase(_waiting.begin() + static_cast<std::ptrdiff_t>(index));
    if (load.Path == BrokenPath) {
        load.Source.SetFault(std::make_exception_ptr(std::runtime_error(BrokenPath)));
    } else {
        // An unknown path gets an empty reference, not a fault.
        load.Source.SetResult(Assets[load.Path]);
    }
}

void FakeLoader::AnswerAll() {
    while (!_waiting.empty()) Answer();
}

Task<Ref<Object>> FakeLoader::LoadObjectAsync(std::string assetPath, const ClassInfo& /*type*/) {
    Requests.push_back(assetPath);
    _waiting.push_back({assetPath, {}});
    // The task is fetched before `Answer` removes the entry.
    const Task<Ref<Object>> task = _waiting.back().Source.GetTask();
    if (!AnswersLater) Answer(_waiting.size() - 1);
    return task;
}

} // namespace Tessvane::Testing
