// Install directories holding the stand-in client, and the client processes started from them. Every process
// named like the client is ended and every directory removed after each test, also after a failed one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/pure/text.h"
#include "core/win32/unique_handle.h"
#include "tests/support/wait.h"

class StandinTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A directory below this test's own temporary root (relative may name nested folders; empty is the root
    // itself), ending in a backslash, holding the stand-in as exeName and a descriptor with the id.
    Text MakeInstall(std::string_view relative, std::string_view id, std::string_view exeName = "Tavrik.exe");

    // Starts the program without waiting; its process id (0 on failure). The fixture keeps the handle.
    uint32_t Start(const Text& exePath);
    // Starts the stand-in and waits until its window exists; fails the test when it never appears.
    uint32_t StartReady(const Text& exePath);
    // Ends the processes started here and every other process named like the stand-in, and waits for them.
    void EndAllClients();
    // Runs the program to its end; its exit code, or -1 when it did not end within 10 s.
    long RunToEnd(const Text& exePath);

    Text root_;  // ends in a backslash

private:
    std::vector<UniqueHandle> started_;
};

// Replaces the descriptor below the install directory by the content.
void WriteDescriptor(const Text& installDirectory, std::string_view content);
// The id that the descriptor below the install directory carries now.
Text DescriptorIdIn(const Text& installDirectory);
// Whether the process shows a stand-in window (with the caption, when one is given) within the time.
bool WaitForStandinWindow(uint32_t processId, std::string_view caption = {}, int timeoutMs = kHangLimitMs);
// Whether no process of that name (any ASCII case) is left within the time.
bool WaitUntilNoneNamed(std::string_view name, int timeoutMs = kHangLimitMs);
bool IsRunning(uint32_t processId);
// Whether the process has ended within the time (termination completes after TerminateProcess returns).
bool WaitUntilEnded(uint32_t processId, int timeoutMs = kHangLimitMs);
