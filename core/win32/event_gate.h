// Whether window events reach their handlers: not while a window is being built, and not once the
// program has begun to end.
#pragma once

bool EventsDelivered();

// Holds events back for its lifetime; scopes may nest.
class EventsHeldBack {
public:
    EventsHeldBack();
    ~EventsHeldBack();
    EventsHeldBack(const EventsHeldBack&) = delete;
    EventsHeldBack& operator=(const EventsHeldBack&) = delete;
};

// From here on no event is delivered.
void StopEventDelivery();
