#pragma once

namespace Game {

/// Builds a small tutorial, saves it as text, loads that, and prints what was loaded.
void ShowTutorial();

} // namespace Game
