#pragma once

/// Starts the mediation service and asks it for the first ads.
class MainScenes {
public:
    /// The first one that was created.
    static inline MainScenes* instance = nullptr;

    MainScenes();
    ~MainScenes();
    MainScenes(const MainScenes&) = delete;
    MainScenes& operator=(const MainScenes&) = delete;

    /// Runs once all components exist, before the first frame.
    static void start();

private:
    static void initSDK();
};
