#include "soak/Numbers.h"

#include "Core/SaveManager.h"
#include "Core/Text.h"
#include "platform/Stage.h"

#include <stdexcept>

namespace {

constexpr std::size_t kDigitsOfAWrap = 9;

/// Stands, as in the list of saved fields, for a field with no range of its own: a text, a flag, a date or a
/// list.
struct AnyValue {};
constexpr AnyValue anyValue{};

/// Walks one saved field as an archive would.
class Auditor {
public:
    explicit Auditor(std::string_view field) : field_(field) {}

    /// A field of the list, with its range if it has one.
    template <class Value>
    void audit(Value& value, AnyValue /*legal*/) {
        (*this)(value);
    }
    template <class Value>
    void audit(Value& value, platform::Range legal) {
        (*this)(platform::checked(value, legal));
    }

    template <class... Values>
    void operator()(Values&&... values) {
        member_ = 0;
        ((++member_, inspect(values)), ...);
    }

private:
    void inspect(Amount& stock) const { demand(stock, 0); }
    void inspect(int& points) const { demand(points, kLowestPoints); }

    template <class Record>
    void inspect(std::vector<Record>& records) {
        for (record_ = 0; record_ < std::ssize(records); ++record_)
            records[record_].serialize(*this);
    }

    /// A number with a range of its own is held to that range instead.
    template <class Value>
    void inspect(platform::Checked<Value>& field) const {
        const auto value = static_cast<Amount>(field.value);
        if (!field.legal.holds(value))
            fail(value);
    }

    /// Texts, flags, codes and dates.
    void inspect(auto& /*other*/) const {}

    void demand(Amount value, Amount lowest) const {
        if (value < lowest)
            fail(value);
    }

    [[noreturn]] void fail(Amount value) const {
        const std::string place = record_ < 0 ? "" : join("[", record_, "], member ", member_);
        throw std::runtime_error(join("a wrapped number: ", field_, place, " is ", value));
    }

    std::string_view field_;
    int record_ = -1;
    int member_ = 0;
};

void checkText(std::string_view text) {
    for (auto minus = text.find('-'); minus != std::string_view::npos; minus = text.find('-', minus + 1)) {
        const auto end = std::min(text.find_first_not_of("0123456789", minus + 1), text.size());
        if (end - minus > kDigitsOfAWrap)
            throw std::runtime_error(join("a wrapped number on the screen: ", text));
    }
}

} // namespace

void checkRecords() {
    // Until a game begins or is loaded, the records hold the zeros of a fresh launch, a year 0 among them.
    if (TimeManager::Instance->年 != 0) {
#define AUDIT(Owner, name, legal) Auditor{#name}.audit(Owner::Instance->name, legal);
        SAVED_FIELDS(AUDIT)
#undef AUDIT
    }
}

void checkNumbers() {
    checkRecords();
    ui::Stage::Instance->root.visit([](ui::Node& node) {
        if (!node.isShown())
            return false;
        if (node.kind() == ui::Kind::Label)
            checkText(static_cast<const ui::Label&>(node).text());
        else if (node.kind() == ui::Kind::Row)
            std::ranges::for_each(static_cast<const ui::Row&>(node).cells, checkText);
        return true;
    });
}
