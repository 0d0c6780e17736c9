#include "skin/pure/window_code.h"

#include <initializer_list>

namespace skin {
namespace {

class CodeWriter {
public:
    explicit CodeWriter(uint64_t runsAt) : runsAt_(runsAt) {}

    CodeWriter& Bytes(std::initializer_list<uint8_t> bytes) {
        for (uint8_t byte : bytes) code_.bytes[code_.length++] = byte;
        return *this;
    }
    // Little-endian, the low `size` bytes.
    CodeWriter& Value(uint64_t value, size_t size) {
        for (size_t i = 0; i < size; ++i) code_.bytes[code_.length++] = static_cast<uint8_t>(value >> (8 * i));
        return *this;
    }
    // jmp rel32: the distance counts from the end of the instruction, modulo 2^32 in a 32-bit address space.
    CodeWriter& JumpTo(uint64_t target) {
        Bytes({0xE9});
        return Value(static_cast<uint32_t>(target - (runsAt_ + code_.length + 4)), 4);
    }
    WindowCode Done() const { return code_; }

private:
    uint64_t runsAt_;
    WindowCode code_;
};

}  // namespace

WindowCode CallingCode(Machine machine, uint64_t runsAt, uint64_t record, uint64_t procedure) {
    CodeWriter code(runsAt);
    if (machine == Machine::X86) {
        // mov dword ptr [esp+4], record; jmp procedure. The handle is the first argument on the stack, above
        // the return address; the procedure's own `ret 16` returns to our caller.
        return code.Bytes({0xC7, 0x44, 0x24, 0x04}).Value(record, 4).JumpTo(procedure).Done();
    }
    // mov rcx, record; mov rax, procedure; jmp rax. The handle is the first argument, in rcx.
    return code.Bytes({0x48, 0xB9})
        .Value(record, 8)
        .Bytes({0x48, 0xB8})
        .Value(procedure, 8)
        .Bytes({0xFF, 0xE0})
        .Done();
}

WindowCode ForwardingCode(Machine machine, uint64_t runsAt, uint64_t previous, uint64_t callWindowProc) {
    CodeWriter code(runsAt);
    if (machine == Machine::X86) {
        // pop eax; push previous; push eax; jmp CallWindowProc: the previous procedure joins the arguments as
        // the first, under the return address, and CallWindowProc's `ret 20` removes it with the others.
        return code.Bytes({0x58, 0x68}).Value(previous, 4).Bytes({0x50}).JumpTo(callWindowProc).Done();
    }
    // The arguments move one place on, lParam to the stack as the fifth, in a frame of our own: 32 bytes of
    // shadow space, the fifth argument and 8 bytes that keep the stack 16-byte aligned at the call.
    //   sub rsp, 56; mov [rsp+32], r9; mov r9, r8; mov r8, rdx; mov rdx, rcx; mov rcx, previous;
    //   mov rax, CallWindowProc; call rax; add rsp, 56; ret
    return code
        .Bytes({0x48, 0x83, 0xEC, 0x38, 0x4C, 0x89, 0x4C, 0x24, 0x20, 0x4D,
                0x89, 0xC1, 0x49, 0x89, 0xD0, 0x48, 0x89, 0xCA, 0x48, 0xB9})
        .Value(previous, 8)
        .Bytes({0x48, 0xB8})
        .Value(callWindowProc, 8)
        .Bytes({0xFF, 0xD0, 0x48, 0x83, 0xC4, 0x38, 0xC3})
        .Done();
}

}  // namespace skin
