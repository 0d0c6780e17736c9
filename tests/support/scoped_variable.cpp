/*
 * Sets an environment variable on construction and, on destruction, restores its earlier value or
 * deletes it when it had none.
 */
#include "tests/support/scoped_variable.h"

#include <windows.h>

ScopedVariable::ScopedVariable(const char* name, const std::string& value) : name_(name) {
    char old[32768];
    DWORD length = ::GetEnvironmentVariableA(name, old, sizeof old);
    // A zero length leaves old_ empty, so the destructor passes null and deletes the variable.
    if (length > 0 && length < sizeof old) old_ = std::string(old, length);
    ::SetEnvironmentVariableA(name, value.c_str());
}

ScopedVariable::~ScopedVariable() { ::SetEnvironmentVariableA(name_, old_ ? old_->c_str() : nullptr); }
