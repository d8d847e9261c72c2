#pragma once

#include <functional>
#include <map>
#include <optional>

namespace tez {

// Runs an action on entering and on leaving a state. An action may start a routine or change the state again; routines
// that earlier states started run on.
template <class State>
class StateMachine {
 public:
  void Configure(State state, std::function<void()> enter = {}, std::function<void()> exit = {}) {
    states[state] = {std::move(enter), std::move(exit)};
  }

  // A change to the current state does nothing; one to a state that was never configured throws std::out_of_range.
  void ChangeState(State next) {
    if (current == next) return;
    const Actions& entered = states.at(next);
    if (current && states.at(*current).exit) states.at(*current).exit();
    current = next;
    if (entered.enter) entered.enter();
  }

  // Nothing before the first change.
  std::optional<State> Current() const { return current; }

 private:
  struct Actions {
    std::function<void()> enter;
    std::function<void()> exit;
  };

  std::map<State, Actions> states;
  std::optional<State> current;
};

}  // namespace tez
