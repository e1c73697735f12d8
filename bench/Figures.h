// The figures of a benchmark that CI checks against their floors: each is
// printed as one line "figure NAME VALUE", which .ci/check-accuracy reads
// and compares with the floor of NAME in .ci/accuracy-floors. Only figures
// that do not depend on the machine's speed are printed this way.
#ifndef QUILLGRID_BENCH_FIGURES_H
#define QUILLGRID_BENCH_FIGURES_H

#include <cstdio>
#include <string>

namespace figures {

// Every digit a double carries: a figure just short of its floor must not
// be rounded onto it.
inline void print(const std::string& name, double value) { std::printf("figure %s %.17g\n", name.c_str(), value); }

inline void print(const std::string& name, int value) { std::printf("figure %s %d\n", name.c_str(), value); }

}  // namespace figures

#endif
