// The conversion-factors file as the program reads it at start-up.
#include <cmath>

#include "FuzzSupport.h"
#include "MenuRules.h"
#include "Utilities_lom2.h"

using namespace FX;

// Each input is written to conversionFactors.txt and read through the same reader the program uses
// at start-up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::app();
  const std::string path = fuzz::writeInput("conversionFactors.txt", data, size);
  MenuRules::ConversionFactor* factors = nullptr;
  const int count = MenuRules::readConversionFactorsFile(path.c_str(), factors);
  FUZZ_CHECK(count >= -1 && count <= MenuRules::MAX_CONVERSION_FACTORS, "count %d", count);
  // An array comes back exactly when at least one factor was read, so a count of 0 or -1 must
  // leave factors null.
  FUZZ_CHECK((count > 0) == (factors != nullptr), "count %d with array %p", count, (void*)factors);
  for (int i = 0; i < count; ++i) {
    // Each factor read must be finite and above 1e-50, and each name must fit
    // MAX_SHOWN_TEXT_BYTES.
    FUZZ_CHECK(std::isfinite(factors[i].factor) && factors[i].factor > 1e-50, "factor %g", factors[i].factor);
    FUZZ_CHECK(factors[i].name.length() <= Utilities_lom2::MAX_SHOWN_TEXT_BYTES, "name of %d bytes",
               factors[i].name.length());
  }
  // The caller owns the array; delete[] on nullptr does nothing, so the empty and failing cases
  // need no branch.
  delete[] factors;
  return 0;
}
