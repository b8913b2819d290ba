#pragma once

#include "platform/Widgets.h"

/// While it lives, every sum on screen has 16 digits and every name that a player can choose is long. Only
/// the texts change, so the game goes on afterwards as if nothing had happened.
class Crowding {
public:
    Crowding();
    Crowding(const Crowding&) = delete;
    Crowding& operator=(const Crowding&) = delete;
    ~Crowding();

private:
    std::vector<std::pair<ui::Label*, std::string>> labels_;
    std::vector<std::pair<ui::List*, std::vector<ui::NodePtr>>> lists_;
};
