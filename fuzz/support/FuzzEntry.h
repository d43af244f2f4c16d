#pragma once
// The two functions every fuzz target defines. libFuzzer calls them in the fuzzing build; the
// replay program (ReplayMain.cpp) calls them in every other build.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
