#pragma once

#include <memory>

/// Owns the one instance of every manager. The platform's components must outlive it.
class Game {
public:
    Game();
    ~Game();

    /// Opens the start screen. The scene must have been built.
    void start();

private:
    struct Components;
    std::unique_ptr<Components> components_;
};
