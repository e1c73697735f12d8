// A "Copy table" that has nothing to copy (the table holds no values, or
// its first row lacks one, and a copy ends at the first row with an empty
// cell) leaves the clipboard as it was and tells the user why.
#include <functional>
#include <string>

#include "ForeignClipboard.h"
#include "PickedGraphFixture.h"
#include "WidgetInput.h"

using namespace FX;

namespace {

class NothingToCopy : public PickedGraphFixture {};

TEST_F(NothingToCopy, CopyTableWithNothingToCopyKeepsTheClipboardAndSaysWhy) {
  defineAxes();
  click(100, 200);  // one curve point: the Image tab's copy buttons are enabled
  ASSERT_FALSE(t->isEmpty(0, 1));
  FXButton* lmpCopy = qgtest::buttonSending(w, Quillgrid::ID_COPY_LMP_TABLE);
  ASSERT_NE(lmpCopy, nullptr);
  struct Case {
    const char* name;
    std::function<void()> set;
    FXButton* button;
    const char* why;
  };
  const Case cases[] = {
      // A first row with text in x and no y: a copy ends at that row, so
      // nothing is copied.
      {"xy values, row 1 without y",
       [&] {
         w->xyValues_TBL->setItemText(0, 0, "abc");
         w->xyValues_TBL->setItemText(0, 1, "");
       },
       w->copyXYTable_Btn, "Row 1 of the xy values table has no \"Table y\" value"},
      {"xy values, empty", [&] { w->xyValues_TBL->setItemText(0, 0, ""); }, w->copyXYTable_Btn,
       "The xy values table holds no values to copy."},
      {"curve points, y emptied", [&] { t->setItemText(0, 1, ""); }, w->copyTable_Btn,
       "Row 1 of the curve points table has no \"Y-value\" value"},
      {"curve points, second copy button", [] {}, w->copyCurveTable_Btn,
       "Row 1 of the curve points table has no \"Y-value\" value"},
      {"curve points, y column", [] {}, w->copyY_Btn, "The curve points table holds no \"Y-value\" values to copy."},
      {"Larson-Miller, empty", [] {}, lmpCopy, "The Larson-Miller table holds no values to copy."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    ASSERT_TRUE(c.button->isEnabled());
    qgtest::ForeignClipboard elsewhere("copied elsewhere");
    ASSERT_TRUE(elsewhere.owning());
    ASSERT_EQ(qgtest::clipboardText(w), "copied elsewhere");
    // The user's click comes after the copy in the other program.
    qgtest::catchUpWithTheDisplay(w->imageView);
    qgtest::ModalScript script;
    qgtest::clickOn(c.button);
    EXPECT_EQ(qgtest::clipboardText(w), "copied elsewhere");
    ASSERT_EQ(script.count(), 1u);
    EXPECT_EQ(script.last().kind, ModalSeam::INFORMATION_BOX);
    EXPECT_STREQ(script.last().caption.text(), "Nothing copied");
    const std::string text = script.last().text.text();
    EXPECT_EQ(text.find(c.why), 0u) << text;
    EXPECT_NE(text.find("The clipboard keeps what it held."), std::string::npos) << text;
  }

  // With its value back the row is copied, and nothing is said.
  t->setItemText(0, 1, "7");
  qgtest::catchUpWithTheDisplay(w->imageView);
  qgtest::ModalScript script;
  qgtest::clickOn(w->copyY_Btn);
  EXPECT_EQ(qgtest::clipboardText(w), "7\n");
  EXPECT_EQ(script.count(), 0u);
}

}  // namespace
