/*
 * Exercises Event by subscribing handlers, raising, and comparing what was recorded with what
 * should have run. Handlers append to a shared vector or bump a counter, so one comparison covers
 * both who was called and in what order. Several cases change or destroy the event from inside a
 * handler, because a raise has to survive its own subscribers.
 */
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Journal.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Points at a vector owned by the test, so several listeners and lambdas can write into one
// ordered log.
struct Listener {
    std::vector<int>* seen;
    void OnValue(int value) { seen->push_back(value); }
    void OnDouble(int value) { seen->push_back(2 * value); }
};

TEST(Event, RaisesHandlersInSubscriptionOrder) {
    Event<int> event;
    std::vector<int> seen;
    Listener listener{&seen};
    event.Add(&listener, &Listener::OnValue);
    event.Add([&](int value) { seen.push_back(-value); });
    event.Add(&listener, &Listener::OnDouble);
    event.Raise(3);
    EXPECT_THAT(seen, ElementsAre(3, -3, 6));
}

TEST(Event, HandlerThatUnsubscribesItselfDoesNotStopTheOthers) {
    Event<> event;
    std::vector<std::string> calls;
    // Captured by reference because the id exists only once Add returns; the handler reads it
    // later, at raise time.
    std::uint64_t self = 0;
    event.Add([&] { calls.push_back("first"); });
    self = event.Add([&] {
        calls.push_back("leaving");
        event.Remove(self);
    });
    event.Add([&] { calls.push_back("last"); });
    event.Raise();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("first", "leaving", "last", "first", "last"));
}

TEST(Event, RaiseWalksTheSubscribersItStartedWith) {
    Event<> event;
    std::vector<std::string> calls;
    std::uint64_t victim = 0;
    event.Add([&] {
        calls.push_back("changer");
        event.Remove(victim);
        // Each raise adds another newcomer. The second raise adds one too but does not call it, so
        // the final list holds a single "newcomer".
        event.Add([&] { calls.push_back("newcomer"); });
    });
    victim = event.Add([&] { calls.push_back("victim"); });
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("changer", "victim")) << "a snapshot: removed still called, added not yet";
    calls.clear();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("changer", "newcomer"));
}

TEST(Event, HandlerMayRaiseTheSameEventAgain) {
    Event<int> event;
    std::vector<int> seen;
    event.Add([&](int depth) {
        seen.push_back(depth);
        if (depth < 2) event.Raise(depth + 1);
    });
    event.Add([&](int depth) { seen.push_back(10 + depth); });
    event.Raise(0);
    // Nested raises run depth first: 0, 1 and 2 are logged on the way in, then the second handler
    // logs 12 for the innermost raise before 11 and 10 as the outer ones resume.
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 12, 11, 10));
}

TEST(Event, RemovesByIdentity) {
    Event<int> event;
    std::vector<int> seen;
    Listener a{&seen}, b{&seen};
    event.Add(&a, &Listener::OnValue);
    // Subscribing the same pair twice keeps two entries, and one Remove takes out just one of
    // them: 3 - 1 leaves 2. After b is removed too, one entry for a remains, so Raise(1) logs a
    // single 1.
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);

    EXPECT_FALSE(event.Remove(&a, &Listener::OnDouble)) << "same object, other method";
    EXPECT_TRUE(event.Remove(&a, &Listener::OnValue));
    EXPECT_EQ(event.Count(), 2u);
    EXPECT_TRUE(event.Remove(&b, &Listener::OnValue));
    EXPECT_FALSE(event.Remove(&b, &Listener::OnValue));
    event.Raise(1);
    EXPECT_THAT(seen, ElementsAre(1));

    EXPECT_FALSE(event.Remove(std::uint64_t{0}));
    EXPECT_FALSE(event.Remove(std::uint64_t{999}));
    event.Clear();
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, HandlerMayDestroyTheEventItRaises) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    event->Add([&] {
        ++calls;
        // Destroys the event while its Raise is still on the stack. The second handler must run
        // all the same, so Raise cannot depend on the event's own members after calling a handler.
        event.reset();
    });
    event->Add([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 2);
}

class Subscriber : public Component {
public:
    int calls = 0;
    void OnRaised() { ++calls; }
};

TEST(Event, FreedComponentSubscriberIsSkipped) {
    World world;
    Event<> event;
    SceneObject& object = world.CreateObject("subscriber");
    Subscriber& subscriber = object.AddComponent<Subscriber>();
    event.Add(&subscriber, &Subscriber::OnRaised);
    event.Raise();
    ASSERT_EQ(subscriber.calls, 1);
    world.DestroyImmediate(object);
    // The subscriber reference dangles by now, so its counter cannot be read again; the check is
    // that raising gets through without a fatal failure.
    EXPECT_NO_FATAL_FAILURE(event.Raise());
}

}  // namespace
}  // namespace engine::test
