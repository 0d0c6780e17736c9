// A library named like the skin engine that lacks its entry point.
#include <windows.h>

extern "C" __declspec(dllexport) int __stdcall SomethingElse(int value) { return value; }
