// The Shell sort behind the ordering of the tables and of the fitting
// data: the keys sorted in place, companion arrays moved with them. The
// order it leaves depends on the keys alone, so keys sorted with an index
// companion give the order of any other companions.
#ifndef QUILLGRID_SHELLSORT_H
#define QUILLGRID_SHELLSORT_H

#include <cmath>

namespace ShellSort {

// One Shell sort over the keys, moving the companions with them. Gaps
// halve from n; the number of passes is 1 + the integer part of
// 1.442695022 ln n, so the last non-zero gap is 1 and the keys end fully
// sorted.
template <typename Swap>
void sort(double* keys, int n, bool ascending, Swap& moveCompanions) {
  if (n < 1 || !keys) return;
  if (!ascending)
    for (int i = 0; i < n; ++i) keys[i] = -keys[i];
  const int passes = (int)(1.442695022 * std::log((double)n)) + 1;
  int gap = n;
  for (int p = 0; p < passes; ++p) {
    gap /= 2;
    if (gap == 0) continue;
    for (int i = gap; i < n; ++i) {
      const double key = keys[i];
      moveCompanions.take(i);
      int j = i - gap;
      while (j >= 0 && keys[j] > key) {
        keys[j + gap] = keys[j];
        moveCompanions.move(j, j + gap);
        j -= gap;
      }
      keys[j + gap] = key;
      moveCompanions.put(j + gap);
    }
  }
  if (!ascending)
    for (int i = 0; i < n; ++i) keys[i] = -keys[i];
}

// Companion arrays of one element type; a null array is skipped.
template <typename T, int N>
struct Companions {
  T* arrays[N];
  T taken[N];
  void take(int i) {
    for (int k = 0; k < N; ++k)
      if (arrays[k]) taken[k] = arrays[k][i];
  }
  void move(int from, int to) {
    for (int k = 0; k < N; ++k)
      if (arrays[k]) arrays[k][to] = arrays[k][from];
  }
  void put(int i) {
    for (int k = 0; k < N; ++k)
      if (arrays[k]) arrays[k][i] = taken[k];
  }
};

// Companions of two element types.
template <typename First, typename Second>
struct CompanionPair {
  First first;
  Second second;
  void take(int i) {
    first.take(i);
    second.take(i);
  }
  void move(int from, int to) {
    first.move(from, to);
    second.move(from, to);
  }
  void put(int i) {
    first.put(i);
    second.put(i);
  }
};

}  // namespace ShellSort

#endif
