#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

/// What a control does when it is used: a function, or an operation of a component's one instance.
class Action {
public:
    Action() = default;

    template <std::invocable Function>
    requires std::is_void_v<std::invoke_result_t<Function>> Action(Function function)
        : function_(std::move(function)) {}

    template <class Owner>
    Action(void (Owner::*operation)()) : function_([operation] { (Owner::Instance->*operation)(); }) {}

    template <class Owner>
    Action(void (Owner::*operation)() const) : function_([operation] { (Owner::Instance->*operation)(); }) {}

    void operator()() const {
        if (function_)
            function_();
    }

private:
    std::function<void()> function_;
};

/// A component's operation with its arguments fixed: `call(&CunDangManager::读取存档, 2)`.
template <class Operation, class Owner, class... Arguments>
Action call(Operation Owner::*operation, Arguments... arguments) {
    return [=] { (Owner::Instance->*operation)(arguments...); };
}

} // namespace ui
