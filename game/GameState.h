#pragma once
// The game's process-wide state. Every mutable static of game/ is a field of
// one subsystem's statics record (game/<subsystem>/<Subsystem>Statics.h),
// held by a `StateOwner`; classes name the fields through static references,
// so callers and data keep their names:
//
//   struct UiStatics { bool loadingShown = true; ... bool operator==(const UiStatics&) const = default; };
//   inline StateOwner<UiStatics> uiStatics{"ui"};
//   class LoadingPanel { static inline bool& loadingShown = uiStatics.loadingShown; };
//
// A record's default member values are the statics' first values, and
// `resetGameState` puts every owner back to them at once. Main thread only.

#include <string_view>
#include <vector>

namespace game {

class StateOwnerBase {
public:
    explicit StateOwnerBase(std::string_view name);
    StateOwnerBase(const StateOwnerBase&) = delete;
    StateOwnerBase& operator=(const StateOwnerBase&) = delete;

    std::string_view name() const { return name_; }
    virtual void reset() = 0;
    // True while every field holds its first value.
    virtual bool isDefault() const = 0;

protected:
    ~StateOwnerBase() = default;

private:
    std::string_view name_;
};

// Holds one statics record T (default-constructible, equality-comparable) and
// registers itself for resetGameState when constructed.
template <class T>
class StateOwner final : public T, public StateOwnerBase {
public:
    explicit StateOwner(std::string_view name) : StateOwnerBase(name) {}
    void reset() override { static_cast<T&>(*this) = T{}; }
    bool isDefault() const override { return static_cast<const T&>(*this) == T{}; }
};

// Every owner that exists in this program, in construction order.
const std::vector<StateOwnerBase*>& stateOwners();

// Puts every owned static of the game back to its first value.
void resetGameState();

} // namespace game
