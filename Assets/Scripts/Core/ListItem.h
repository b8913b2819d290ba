#pragma once

#include "Core/Text.h"
#include "platform/Widgets.h"

/// A list row that stands for one record. A tap first tells the manager which record, then acts.
class ListItem : public ui::Row {
public:
    ListItem(int number, std::vector<std::string> texts) : Row(std::move(texts)), 序号(number) {}

    void press() final {
        预操作();
        act();
    }

    const int 序号;

private:
    virtual void 预操作() const = 0;
    virtual void act() const = 0;
};

/// The texts of a row: `cells(city.城池名称, city.人口)`.
template <class... Values>
std::vector<std::string> cells(const Values&... values) {
    return {join(values)...};
}
