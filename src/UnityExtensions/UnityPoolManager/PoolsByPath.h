#pragma once

#include "UnityExtensions/BaseInterface/AssetPath.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tessvane::Unity::Extension {

/// A container's pools of one kind: at most one for each asset path, remembered in the order they were added. They are
/// shared, so that a request can keep its pool through a hook that destroys the container.
template <class Pool>
class PoolsByPath {
public:
    [[nodiscard]] std::shared_ptr<Pool> Find(std::string_view path) const {
        const auto found = _byPath.find(path);
        return found != _byPath.end() ? found->second : nullptr;
    }

    void AddIfFree(const std::string& path, const std::shared_ptr<Pool>& pool) {
        if (_byPath.try_emplace(path, pool).second) _inOrder.push_back(pool);
    }

    [[nodiscard]] const std::vector<std::shared_ptr<Pool>>& InOrder() const noexcept { return _inOrder; }

    void Clear() noexcept {
        _byPath.clear();
        _inOrder.clear();
    }

private:
    AssetPathMap<std::shared_ptr<Pool>> _byPath;
    std::vector<std::shared_ptr<Pool>> _inOrder;
};

} // namespace Tessvane::Unity::Extension
