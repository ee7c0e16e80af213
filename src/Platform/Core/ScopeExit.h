#pragma once

#include <utility>

namespace Tessvane::inline Platform {

/// Runs an action when its scope ends, by a fault or otherwise. The action must not throw.
template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    Action _action;
};

} // namespace Tessvane::inline Platform
