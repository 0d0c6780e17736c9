#include "core/win32/event_gate.h"

namespace {

int holdDepth = 0;
bool stopped = false;

}  // namespace

bool EventsDelivered() { return holdDepth == 0 && !stopped; }

EventsHeldBack::EventsHeldBack() { ++holdDepth; }

EventsHeldBack::~EventsHeldBack() { --holdDepth; }

void StopEventDelivery() { stopped = true; }
