// The conversion-factors file read at start-up: its factors offered in the
// y-scaling pop-up are read with the program's comma rule for numbers, and
// a line whose factor is not wholly a number offers nothing.
#include <string>
#include <vector>

#include "FitWindowFixture.h"
#include "TextField_lom2.h"
#include "WidgetInput.h"

using namespace FX;

namespace {

class ConversionFactorsPopUp : public FitWindowFixture {
protected:
  void SetUp() override {
    // In the fixture's own working directory, before the window reads it.
    qgtest::writeFile("conversionFactors.txt",
                      "\"in -> mm\" 25.4\r\n\"thousands\" 1,000\r\n\"trailing junk\" 2.5 MPa\r\n"
                      "\"ksi -> MPa\" 6.894757\r\n");
    FitWindowFixture::SetUp();
  }
  // The texts of the pop-up's entries, and the one starting with `entry`
  // chosen.
  std::vector<std::string> popUp(const char* entry) {
    std::vector<std::string> texts;
    qgtest::ModalScript script;
    script.then([&](ModalSeam::Request& r) -> FXuint {
      for (FXMenuCommand* m : qgtest::menuCommands(r.popup)) texts.push_back(m->getText().text());
      EXPECT_TRUE(qgtest::chooseMenuEntry(r.popup, entry, qgtest::MenuText::Start)) << entry;
      return 0;
    });
    qgtest::clickOn(w->y_axisScaleFactor, RIGHTBUTTON);
    EXPECT_EQ(script.count(), 1u);
    return texts;
  }
};

TEST_F(ConversionFactorsPopUp, FactorsAreReadWithTheCommaRuleAndJunkIsSkipped) {
  const std::vector<std::string> texts = popUp("thousands");
  const std::vector<std::string> expected = {"in -> mm (2.540000e+01)", "thousands (1.000000e+03)",
                                             "ksi -> MPa (6.894757e+00)"};
  EXPECT_EQ(texts, expected);
  EXPECT_STREQ(w->y_axisScaleFactor->getText().text(), "1.000000e+03");
}

}  // namespace
