#pragma once
// A broken property in a fuzz target: say which, and abort so that libFuzzer
// keeps the input that did it.

#include <cstdio>
#include <cstdlib>

#define EXIGE(condition, ...)                           \
  do {                                                  \
    if (!(condition)) {                                 \
      std::fprintf(stderr, "broken: %s: ", #condition); \
      std::fprintf(stderr, __VA_ARGS__);                \
      std::fputc('\n', stderr);                         \
      std::abort();                                     \
    }                                                   \
  } while (0)
