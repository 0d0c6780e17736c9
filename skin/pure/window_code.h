// The machine code each subclassed window gets as its window procedure (see skin/subclass.h), as bytes, for
// either processor whatever this code runs on: the engine writes the form of its own build, the host tests
// run both forms on an emulated processor.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace skin {

enum class Machine { X86, X64 };

// The room the engine gives each window's code; every form fits.
constexpr size_t WindowCodeSlot(Machine machine) { return machine == Machine::X86 ? 16 : 48; }

struct WindowCode {
    std::array<uint8_t, 48> bytes{};
    size_t length = 0;
};

// Addresses in, bytes out. `runsAt` is where the bytes will run (the 32-bit form jumps relative to it);
// 32-bit addresses are taken from the low 32 bits.

// Entered as a window procedure, replaces the window handle by `record` and jumps to `procedure`, which
// returns to the window procedure's caller itself.
WindowCode CallingCode(Machine machine, uint64_t runsAt, uint64_t record, uint64_t procedure);

// Entered as a window procedure, calls CallWindowProc(previous, hwnd, message, wParam, lParam) at
// `callWindowProc` and returns its result to the caller.
WindowCode ForwardingCode(Machine machine, uint64_t runsAt, uint64_t previous, uint64_t callWindowProc);

}  // namespace skin
