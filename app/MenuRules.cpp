#include "MenuRules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "NumberCommas.h"
#include "PipelineRules.h"
#include "Utilities_lom2.h"

using namespace FX;

namespace MenuRules {

void updateRecentList(FXString list[NUM_RECENT_FILES], const FXString& path) {
  if (path.empty()) {
    int next = 0;
    for (int k = 0; k < NUM_RECENT_FILES; ++k)
      if (!list[k].empty()) list[next++] = list[k];
    for (int k = next; k < NUM_RECENT_FILES; ++k) list[k] = FXString::null;
    return;
  }
  int n = NUM_RECENT_FILES - 1;  // no equal entry: the last one is dropped
  for (int k = 0; k < NUM_RECENT_FILES; ++k) {
    if (list[k] == path) {
      n = k;
      break;
    }
  }
  for (int k = n; k >= 1; --k) list[k] = list[k - 1];
  list[0] = path;
}

bool recentListHasEntries(const FXString list[NUM_RECENT_FILES]) {
  for (int k = 0; k < NUM_RECENT_FILES; ++k)
    if (!list[k].empty()) return true;
  return false;
}

bool parseConversionFactorLine(const FXString& line, FXString& name, FXString& factorText) {
  const int first = line.find('"');
  if (first < 0) return false;
  const int second = line.find('"', first + 1);
  if (second < 0) return false;
  if (second - first - 1 > Utilities_lom2::MAX_SHOWN_TEXT_BYTES) return false;
  name = line.mid(first + 1, second - first - 1);
  factorText = line.mid(second + 1, line.length() - second - 1);
  factorText.trim();
  return true;
}

namespace {
// The factors' texts read as one pasted block of cells.
std::vector<FXString> pointedFactorTexts(const std::vector<FXString>& texts) {
  // One cell per factor: a text holding a cell or line end of its own
  // (a tab inside it) is no number, and stands as an empty cell.
  FXString block;
  for (size_t i = 0; i < texts.size(); ++i) {
    const FXString& t = texts[i];
    if (t.find('\t') < 0 && t.find('\r') < 0 && t.find('\n') < 0) block += t;
    block += "\n";
  }
  const FXString pointed = NumberCommas::pointedBlock(block);
  std::vector<FXString> out;
  out.reserve(texts.size());
  for (FXint start = 0; out.size() < texts.size();) {
    FXint end = pointed.find('\n', start);
    if (end < 0) end = pointed.length();
    out.push_back(pointed.mid(start, end - start));
    start = end + 1;
  }
  return out;
}
}  // namespace

int parseConversionFactors(const FXString* lines, int numLines, ConversionFactor* out) {
  // Lines with a name, their indexes and their factors' texts.
  std::vector<int> index;
  std::vector<FXString> names, texts;
  for (int k = 0; k < numLines; ++k) {
    if (lines[k].length() <= 2) break;
    FXString name, text;
    if (!parseConversionFactorLine(lines[k], name, text)) continue;
    index.push_back(k);
    names.push_back(name);
    texts.push_back(text);
  }
  // The factors are read together, with the comma rule of a pasted table:
  // 1,000 is one thousand where other factors show a decimal point. A
  // factor that is not wholly a number (2.5 MPa) gives no entry.
  const std::vector<FXString> factors = pointedFactorTexts(texts);
  int count = 0;
  for (size_t i = 0; i < index.size(); ++i) {
    if (index[i] >= MAX_CONVERSION_FACTORS || !PipelineRules::isNumberText(factors[i])) continue;
    ConversionFactor entry;
    entry.name = names[i];
    entry.factor = FXDoubleVal(factors[i]);
    // An infinite factor (or one too large for a double) would turn every
    // Y value into infinity.
    if (entry.factor > 1e-50 && std::isfinite(entry.factor)) out[count++] = entry;
  }
  return count;
}

int readConversionFactorsFile(const FXString& path, ConversionFactor*& factors) {
  factors = nullptr;
  FXArray<FXString> lines;
  if (!Utilities_lom2::readFile(path, &lines) || lines.no() == 0) return -1;
  // Only the first lines can give entries.
  const int considered = std::min<int>(lines.no(), MAX_CONVERSION_FACTORS);
  factors = new ConversionFactor[considered];
  const int count = parseConversionFactors(lines.data(), considered, factors);
  if (count == 0) {
    delete[] factors;
    factors = nullptr;
  }
  return count;
}

}  // namespace MenuRules
