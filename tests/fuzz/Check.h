#pragma once

#include <cstdio>
#include <cstdlib>

/// A property that every input must keep; a broken one stops the run so that the input is kept.
#define KNOLL_FUZZ_CHECK(condition)                                                      \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: %s does not hold\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
