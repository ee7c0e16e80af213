#pragma once

#include "Platform/Tasks/CompletionSource.h"
#include "UnityExtensions/BaseInterface/IAssetLoader.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Tessvane::Testing {

/// Serves the templates that a test puts into it, at once or when the test says so.
class FakeLoader : public Unity::Extension::IAssetLoader {
public:
    /// The one path whose load faults, with a `std::runtime_error` of this same text.
    static constexpr const char* BrokenPath = "broken";

    std::map<std::string, Ref<Object>> Assets;
    std::vector<std::string> Requests;
    bool AnswersLater = false;

    /// A new empty template named `path`, served under that path.
    Ref<SceneObject> AddTemplate(const std::string& path);

    [[nodiscard]] std::size_t WaitingCount() const { return _waiting.size(); }

    /// Answers one of the waiting loads; 0 is the oldest.
    void Answer(std::size_t index = 0);
    void AnswerAll();

private:
    struct Load {
        std::string Path;
        CompletionSource<Ref<Object>> Source;
    };

    Task<Ref<Object>> LoadObjectAsync(std::string assetPath, const ClassInfo& type) override;

    std::deque<Load> _waiting;
};

} // namespace Tessvane::Testing
