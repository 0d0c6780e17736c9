// The window code of both builds, run on an emulated processor: the 32-bit form is what the product runs, and
// no machine here runs 32-bit code otherwise.
#include "skin/pure/window_code.h"

#include <gtest/gtest.h>
#include <unicorn/unicorn.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using skin::Machine;

constexpr uint64_t kPage = 4096;

// One emulated processor with a few pages of memory.
class Cpu {
public:
    explicit Cpu(Machine machine) : x64_(machine == Machine::X64) {
        EXPECT_EQ(uc_open(UC_ARCH_X86, x64_ ? UC_MODE_64 : UC_MODE_32, &uc_), UC_ERR_OK);
    }
    Cpu(const Cpu&) = delete;
    Cpu& operator=(const Cpu&) = delete;
    ~Cpu() {
        if (uc_) uc_close(uc_);
    }

    // Maps the pages around [at, at + size).
    void Map(uint64_t at, size_t size) {
        const uint64_t from = at & ~(kPage - 1), to = (at + size + kPage - 1) & ~(kPage - 1);
        ASSERT_EQ(uc_mem_map(uc_, from, to - from, UC_PROT_ALL), UC_ERR_OK) << std::hex << at;
    }
    void Put(uint64_t at, const void* bytes, size_t size) {
        ASSERT_EQ(uc_mem_write(uc_, at, bytes, size), UC_ERR_OK) << std::hex << at;
    }
    void PutWord(uint64_t at, uint64_t value) { Put(at, &value, WordSize()); }
    std::vector<uint8_t> Get(uint64_t at, size_t size) {
        std::vector<uint8_t> bytes(size);
        EXPECT_EQ(uc_mem_read(uc_, at, bytes.data(), size), UC_ERR_OK) << std::hex << at;
        return bytes;
    }
    uint64_t Word(uint64_t at) {
        uint64_t value = 0;
        EXPECT_EQ(uc_mem_read(uc_, at, &value, WordSize()), UC_ERR_OK) << std::hex << at;
        return value;
    }
    void SetRegister(int id, uint64_t value) { EXPECT_EQ(uc_reg_write(uc_, id, &value), UC_ERR_OK); }
    uint64_t Register(int id) {
        uint64_t value = 0;  // a 32-bit register fills the low half
        EXPECT_EQ(uc_reg_read(uc_, id, &value), UC_ERR_OK);
        return value;
    }
    uint64_t StackPointer() { return Register(x64_ ? UC_X86_REG_RSP : UC_X86_REG_ESP); }
    uint64_t InstructionPointer() { return Register(x64_ ? UC_X86_REG_RIP : UC_X86_REG_EIP); }
    size_t WordSize() const { return x64_ ? 8 : 4; }

    // Runs from `from` until execution reaches `until`. False when it faulted or took more steps first.
    bool RunTo(uint64_t from, uint64_t until) {
        // Code translated for an earlier run still ends where that run had to stop.
        EXPECT_EQ(uc_ctl_remove_cache(uc_, from, from + 1), UC_ERR_OK);
        const uc_err error = uc_emu_start(uc_, from, until, 0, 64);
        const uint64_t stoppedAt = InstructionPointer();
        EXPECT_EQ(error, UC_ERR_OK) << uc_strerror(error);
        EXPECT_EQ(stoppedAt, until) << std::hex << "stopped at " << stoppedAt << " instead of " << until;
        return error == UC_ERR_OK && stoppedAt == until;
    }

private:
    bool x64_;
    uc_engine* uc_ = nullptr;
};

// The registers a procedure must give back as it found them; any value they hold must survive.
struct Kept {
    int id;
    uint64_t value;
};
const std::vector<Kept> kKept32 = {{UC_X86_REG_EBX, 0x0B0B0B01},
                                   {UC_X86_REG_EBP, 0x0B0B0B02},
                                   {UC_X86_REG_ESI, 0x0B0B0B03},
                                   {UC_X86_REG_EDI, 0x0B0B0B04}};
const std::vector<Kept> kKept64 = {{UC_X86_REG_RBX, 0x0B0B0B0B0B0B0B01}, {UC_X86_REG_RBP, 0x0B0B0B0B0B0B0B02},
                                   {UC_X86_REG_RSI, 0x0B0B0B0B0B0B0B03}, {UC_X86_REG_RDI, 0x0B0B0B0B0B0B0B04},
                                   {UC_X86_REG_R12, 0x0B0B0B0B0B0B0B05}, {UC_X86_REG_R13, 0x0B0B0B0B0B0B0B06},
                                   {UC_X86_REG_R14, 0x0B0B0B0B0B0B0B07}, {UC_X86_REG_R15, 0x0B0B0B0B0B0B0B08}};

// A window procedure's call as the window system makes it, and what the procedure being reached returns.
struct Call {
    uint64_t hwnd, message, wParam, lParam;
    uint64_t returnAddress;  // in the caller, which is not run: the emulation ends there
    uint64_t result;
};

// Where the code and the procedure it reaches lie: far apart, above and below each other.
struct Placement {
    uint64_t code, target, stack;
};

// The caller's side of the stack, above what the call itself puts there, which nothing may change.
constexpr size_t kCallerBytes = 64;

// Sets up the stack and registers as at the entry of a window procedure called by `call`: the 32-bit
// __stdcall with the arguments on the stack, or the x86-64 one with them in registers and 32 bytes of
// shadow space at the call, the stack 16-byte aligned there. Returns the stack pointer the caller has again
// once the call returned.
uint64_t EnterWindowProcedure(Cpu& cpu, Machine machine, uint64_t stack, const Call& call) {
    cpu.Map(stack - kPage, 2 * kPage);
    std::vector<uint8_t> caller(kCallerBytes);
    for (size_t i = 0; i < caller.size(); ++i) caller[i] = static_cast<uint8_t>(0xC0 + i);
    const std::vector<Kept>& kept = machine == Machine::X86 ? kKept32 : kKept64;
    for (const Kept& k : kept) cpu.SetRegister(k.id, k.value);
    if (machine == Machine::X86) {
        // Where the caller's stack pointer is again after the call: the callee removes the return address and
        // the four arguments below it.
        const uint64_t afterCall = stack;
        cpu.Put(afterCall, caller.data(), caller.size());
        const uint64_t entry = afterCall - 20;
        for (const auto& [offset, value] :
             {std::pair{0, call.returnAddress}, std::pair{4, call.hwnd}, std::pair{8, call.message},
              std::pair{12, call.wParam}, std::pair{16, call.lParam}}) {
            cpu.PutWord(entry + offset, value);
        }
        cpu.SetRegister(UC_X86_REG_ESP, entry);
        return afterCall;
    }
    const uint64_t atCall = stack;  // 16-byte aligned; the shadow space lies above it, then the caller's own
    cpu.Put(atCall + 32, caller.data(), caller.size());
    cpu.PutWord(atCall - 8, call.returnAddress);
    cpu.SetRegister(UC_X86_REG_RSP, atCall - 8);
    cpu.SetRegister(UC_X86_REG_RCX, call.hwnd);
    cpu.SetRegister(UC_X86_REG_RDX, call.message);
    cpu.SetRegister(UC_X86_REG_R8, call.wParam);
    cpu.SetRegister(UC_X86_REG_R9, call.lParam);
    return atCall;
}

// The procedure being reached: spills its register arguments to its shadow space, as compiled code may, sets
// the result and returns, removing `argumentBytes` of arguments (32-bit __stdcall).
std::vector<uint8_t> TargetCode(Machine machine, uint64_t result, uint8_t argumentBytes) {
    std::vector<uint8_t> code;
    const auto put = [&code](uint64_t value, size_t size) {
        for (size_t i = 0; i < size; ++i) code.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    if (machine == Machine::X86) {
        code = {0xB8};  // mov eax, result
        put(result, 4);
        code.insert(code.end(), {0xC2, argumentBytes, 0x00});  // ret argumentBytes
        return code;
    }
    // mov [rsp+8], rcx; mov [rsp+16], rdx; mov [rsp+24], r8; mov [rsp+32], r9; mov rax, result; ret
    code = {0x48, 0x89, 0x4C, 0x24, 0x08, 0x48, 0x89, 0x54, 0x24, 0x10, 0x4C,
            0x89, 0x44, 0x24, 0x18, 0x4C, 0x89, 0x4C, 0x24, 0x20, 0x48, 0xB8};
    put(result, 8);
    code.push_back(0xC3);
    return code;
}

void PlaceCode(Cpu& cpu, uint64_t at, const std::vector<uint8_t>& code) {
    cpu.Map(at, code.size());
    cpu.Put(at, code.data(), code.size());
}

void PlaceWindowCode(Cpu& cpu, Machine machine, uint64_t at, const skin::WindowCode& code) {
    ASSERT_LE(code.length, skin::WindowCodeSlot(machine)) << "the code must fit the window's slot";
    PlaceCode(cpu, at, std::vector<uint8_t>(code.bytes.begin(), code.bytes.begin() + code.length));
}

void ExpectKeptRegisters(Cpu& cpu, Machine machine) {
    for (const Kept& k : machine == Machine::X86 ? kKept32 : kKept64) EXPECT_EQ(cpu.Register(k.id), k.value);
}

// After the procedure returned: at the caller, the stack as before the call, the caller's bytes and the
// registers it keeps unchanged, the result in eax or rax.
void ExpectBackAtCaller(Cpu& cpu, Machine machine, const Call& call, uint64_t callerStack, uint64_t target) {
    ASSERT_TRUE(cpu.RunTo(target, call.returnAddress)) << "the return must land at the caller";
    EXPECT_EQ(cpu.StackPointer(), callerStack) << "the stack must be balanced";
    const uint64_t callerBytes = machine == Machine::X86 ? callerStack : callerStack + 32;
    const std::vector<uint8_t> bytes = cpu.Get(callerBytes, kCallerBytes);
    for (size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0xC0 + i) << "the caller's stack byte " << i;
    EXPECT_EQ(cpu.Register(machine == Machine::X86 ? UC_X86_REG_EAX : UC_X86_REG_RAX), call.result);
    ExpectKeptRegisters(cpu, machine);
}

struct Form {
    Machine machine;
    Placement placement;
    uint64_t record;  // or the previous procedure, for the forwarding code
    Call call;
};

const Form kForms[] = {
    {Machine::X86,
     {0x00401000, 0x6FFE2000, 0x0012F000},
     0x00A1B2C0,
     {0x000301F4, 0x0201, 0x80000001, 0x00140028, 0x77D18734, 0x13572468}},
    {Machine::X86,
     {0x7FFD0FF0, 0x00402468, 0x0022F000},
     0xFEDCBA90,
     {0x8765432E, 0x0111, 0xFFFFFFFF, 0x7FFFFFFF, 0x00401FFF, 0xFFFFFFFE}},
    {Machine::X64,
     {0x000001D2E4F50000, 0x00007FFA56789AB0, 0x000000E1C00FF000},
     0x0000028A1B2C3D40,
     {0x00000000000301F4, 0x0201, 0x8877665544332211, 0x0123456789ABCDEF, 0x00007FFB12345678, 0x1122334455667788}},
    {Machine::X64,
     {0x00007FF700001FD0, 0x0000000140001000, 0x0000003FC1234000},
     0x00007FF0FEDCBA90,
     {0xFFFFFFFF8765432E, 0x0111, 0xFFFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x00007FFB0000FFF0, 0xFFFFFFFFFFFFFFFE}},
};

std::string Describe(const Form& form) {
    std::ostringstream text;
    text << (form.machine == Machine::X86 ? "32-bit" : "x86-64") << " code at " << std::hex << form.placement.code;
    return text.str();
}

// The calling code reaches the procedure with the record in the window handle's place and the other
// arguments as they came; the procedure's own return lands at the window procedure's caller.
TEST(WindowCodeTest, CallingCodeReachesTheProcedureWithTheRecordAsItsFirstArgument) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(Describe(form));
        const Machine machine = form.machine;
        const Placement& at = form.placement;
        Cpu cpu(machine);
        PlaceWindowCode(cpu, machine, at.code, skin::CallingCode(machine, at.code, form.record, at.target));
        // A window procedure: four arguments, which a 32-bit one removes itself with `ret 16`.
        PlaceCode(cpu, at.target, TargetCode(machine, form.call.result, 16));
        const uint64_t callerStack = EnterWindowProcedure(cpu, machine, at.stack, form.call);
        const uint64_t entryStack = cpu.StackPointer();

        ASSERT_TRUE(cpu.RunTo(at.code, at.target)) << "the code must reach the procedure";
        EXPECT_EQ(cpu.StackPointer(), entryStack) << "the procedure returns straight to the caller";
        EXPECT_EQ(cpu.Word(entryStack), form.call.returnAddress);
        if (machine == Machine::X86) {
            EXPECT_EQ(cpu.Word(entryStack + 4), form.record);
            EXPECT_EQ(cpu.Word(entryStack + 8), form.call.message);
            EXPECT_EQ(cpu.Word(entryStack + 12), form.call.wParam);
            EXPECT_EQ(cpu.Word(entryStack + 16), form.call.lParam);
        } else {
            EXPECT_EQ(cpu.Register(UC_X86_REG_RCX), form.record);
            EXPECT_EQ(cpu.Register(UC_X86_REG_RDX), form.call.message);
            EXPECT_EQ(cpu.Register(UC_X86_REG_R8), form.call.wParam);
            EXPECT_EQ(cpu.Register(UC_X86_REG_R9), form.call.lParam);
            EXPECT_EQ((entryStack + 8) % 16, 0u) << "the stack is 16-byte aligned at the call";
        }
        ExpectKeptRegisters(cpu, machine);
        ExpectBackAtCaller(cpu, machine, form.call, callerStack, at.target);
    }
}

// The forwarding code calls CallWindowProc(previous, hwnd, message, wParam, lParam) and hands its result
// back: the 32-bit form by a jump with the previous procedure slipped under the return address, which
// CallWindowProc's `ret 20` removes; the x86-64 form from a frame of its own, lParam on the stack as the
// fifth argument above 32 bytes of shadow space, the stack 16-byte aligned at the call.
TEST(WindowCodeTest, ForwardingCodeCallsCallWindowProcWithThePreviousProcedureFirst) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(Describe(form));
        const Machine machine = form.machine;
        const Placement& at = form.placement;
        const uint64_t previous = form.record;
        Cpu cpu(machine);
        PlaceWindowCode(cpu, machine, at.code, skin::ForwardingCode(machine, at.code, previous, at.target));
        // CallWindowProc: five arguments, which the 32-bit one removes itself with `ret 20`.
        PlaceCode(cpu, at.target, TargetCode(machine, form.call.result, 20));
        const uint64_t callerStack = EnterWindowProcedure(cpu, machine, at.stack, form.call);
        const uint64_t entryStack = cpu.StackPointer();

        ASSERT_TRUE(cpu.RunTo(at.code, at.target)) << "the code must reach CallWindowProc";
        const uint64_t stack = cpu.StackPointer();
        if (machine == Machine::X86) {
            EXPECT_EQ(stack, entryStack - 4);
            EXPECT_EQ(cpu.Word(stack), form.call.returnAddress) << "CallWindowProc returns to the caller";
            EXPECT_EQ(cpu.Word(stack + 4), previous);
            EXPECT_EQ(cpu.Word(stack + 8), form.call.hwnd);
            EXPECT_EQ(cpu.Word(stack + 12), form.call.message);
            EXPECT_EQ(cpu.Word(stack + 16), form.call.wParam);
            EXPECT_EQ(cpu.Word(stack + 20), form.call.lParam);
        } else {
            EXPECT_EQ(cpu.Register(UC_X86_REG_RCX), previous);
            EXPECT_EQ(cpu.Register(UC_X86_REG_RDX), form.call.hwnd);
            EXPECT_EQ(cpu.Register(UC_X86_REG_R8), form.call.message);
            EXPECT_EQ(cpu.Register(UC_X86_REG_R9), form.call.wParam);
            EXPECT_EQ(cpu.Word(stack + 40), form.call.lParam) << "the fifth argument above the shadow space";
            EXPECT_EQ((stack + 8) % 16, 0u) << "the stack is 16-byte aligned at the call";
            EXPECT_LE(stack + 48, entryStack) << "the callee's shadow space and arguments lie in our own frame";
            const uint64_t returnAddress = cpu.Word(stack);
            EXPECT_TRUE(returnAddress > at.code && returnAddress < at.code + skin::WindowCodeSlot(machine))
                << "CallWindowProc returns into the forwarding code";
        }
        ExpectKeptRegisters(cpu, machine);
        ExpectBackAtCaller(cpu, machine, form.call, callerStack, at.target);
    }
}

}  // namespace
