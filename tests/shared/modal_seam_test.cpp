// The modal seam: message boxes and dialogs answered by a test script.
#include <fxkeys.h>

#include <string>
#include <vector>

#include "TestHarness.h"

using namespace FX;

TEST(ModalSeam, MessageBoxesAreAnsweredAndLogged) {
  qgtest::ModalScript script;
  script.press(MBOX_CLICKED_YES);
  EXPECT_EQ(ModalSeam::question(nullptr, MBOX_YES_NO, "Overwrite", "Replace it?"), (FXuint)MBOX_CLICKED_YES);
  // The script is empty now: the fallback presses No on a yes/no box.
  EXPECT_EQ(ModalSeam::warning(nullptr, MBOX_YES_NO, "Careful", "Sure?"), (FXuint)MBOX_CLICKED_NO);
  EXPECT_EQ(ModalSeam::error(nullptr, MBOX_OK, "Error", "Bad"), (FXuint)MBOX_CLICKED_OK);
  ASSERT_EQ(script.count(), 3u);
  EXPECT_EQ(script.requests()[0].kind, ModalSeam::QUESTION_BOX);
  EXPECT_STREQ(script.requests()[0].caption.text(), "Overwrite");
  EXPECT_STREQ(script.requests()[0].text.text(), "Replace it?");
  EXPECT_EQ(script.requests()[1].answer, (FXuint)MBOX_CLICKED_NO);
  EXPECT_EQ(script.last().kind, ModalSeam::ERROR_BOX);
}

TEST(ModalSeam, FileDialogIsFilledByTheScript) {
  QG_REQUIRE_DISPLAY();
  FXMainWindow* owner = new FXMainWindow(qgtest::app(), "owner");
  owner->create();
  {
    qgtest::ModalScript script;
    script.acceptFile("/tmp/picked.bmp", 1);
    FXFileDialog dlg(owner, "Save image");
    dlg.setPatternList("Text (*.txt)\nBitmap (*.bmp)");
    ASSERT_EQ(ModalSeam::execute(&dlg), 1u);
    EXPECT_STREQ(dlg.getFilename().text(), "/tmp/picked.bmp");
    EXPECT_EQ(dlg.getCurrentPattern(), 1);
    EXPECT_STREQ(script.last().caption.text(), "Save image");
    EXPECT_STREQ(script.last().dialogClass.text(), "FXFileDialog");
    // No answer left: a dialog is cancelled.
    EXPECT_EQ(ModalSeam::execute(&dlg), 0u);
  }
  delete owner;
}

// ---- questions whose answer can throw work away

TEST(ModalSeam, AQuestionThatThrowsWorkAwayShowsWhichAnswerIsItsDefault) {
  qgtest::ModalScript script;
  // Escape (or the title bar's close) comes back as Cancel from the box.
  script.press(MBOX_CLICKED_CANCEL).press(MBOX_CLICKED_YES);
  EXPECT_FALSE(ModalSeam::confirmDiscard(nullptr, "Reset all", "The points go."));
  EXPECT_TRUE(ModalSeam::confirmDiscard(nullptr, "Reset all", "The points go."));
  EXPECT_EQ(ModalSeam::question(nullptr, MBOX_YES_NO, "Plain", "A question of no loss."), (FXuint)MBOX_CLICKED_NO);
  ASSERT_EQ(script.count(), 3u);
  const ModalSeam::Request& escaped = script.requests()[0];
  EXPECT_EQ(escaped.kind, ModalSeam::QUESTION_BOX);
  EXPECT_EQ(escaped.buttons, (FXuint)MBOX_YES_NO);
  EXPECT_EQ(escaped.defaultAnswer, (FXuint)MBOX_CLICKED_NO);
  EXPECT_EQ(escaped.escapeAnswer, (FXuint)MBOX_CLICKED_NO);
  EXPECT_EQ(escaped.answer, (FXuint)MBOX_CLICKED_NO);
  EXPECT_EQ(script.requests()[1].answer, (FXuint)MBOX_CLICKED_YES);
  // Any other box keeps the toolkit's default button and Escape.
  EXPECT_EQ(script.last().defaultAnswer, (FXuint)MBOX_CLICKED_YES);
  EXPECT_EQ(script.last().escapeAnswer, (FXuint)MBOX_CLICKED_CANCEL);
}

TEST(ModalSeam, ReturnAndEscapeInTheRealBoxKeepTheWork) {
  QG_REQUIRE_DISPLAY();
  FXMainWindow* owner = new FXMainWindow(qgtest::app(), "owner", nullptr, nullptr, DECOR_ALL, 0, 0, 300, 200);
  owner->create();
  owner->show(PLACEMENT_SCREEN);
  {
    qgtest::RealModals real;
    real.key(KEY_Return).key(KEY_Escape).click(MBOX_CLICKED_YES);
    EXPECT_FALSE(ModalSeam::confirmDiscard(owner, "Reset all", "The points go."));
    EXPECT_FALSE(ModalSeam::confirmDiscard(owner, "Reset all", "The points go."));
    EXPECT_TRUE(ModalSeam::confirmDiscard(owner, "Reset all", "The points go."));
    EXPECT_EQ(real.titles, std::vector<std::string>(3, "Reset all"));
    EXPECT_EQ(real.defaults, std::vector<FXuint>(3, MBOX_CLICKED_NO));
    EXPECT_TRUE(real.unanswered.empty());
  }
  {
    // With a Cancel button the work's answer is the default and Escape
    // stays with Cancel; a box given its own picture behaves alike.
    qgtest::RealModals real;
    real.key(KEY_Return).key(KEY_Escape).key(KEY_Return);
    EXPECT_EQ(ModalSeam::askKeepingWork(ModalSeam::WARNING_BOX, owner, MBOX_SAVE_CANCEL_DONTSAVE, MBOX_CLICKED_SAVE,
                                        "Quit", "Keep them?"),
              (FXuint)MBOX_CLICKED_SAVE);
    EXPECT_EQ(ModalSeam::askKeepingWork(ModalSeam::WARNING_BOX, owner, MBOX_SAVE_CANCEL_DONTSAVE, MBOX_CLICKED_SAVE,
                                        "Quit", "Keep them?"),
              (FXuint)MBOX_CLICKED_CANCEL);
    FXIcon icon(qgtest::app(), nullptr, 0, 0, 8, 8);
    EXPECT_FALSE(ModalSeam::confirmDiscard(owner, "Overwrite", "Replace it?", &icon));
    EXPECT_TRUE(real.unanswered.empty());
  }
  {
    // The title bar's close answers as Escape does: the work's answer, or
    // Cancel where the box has a Cancel button.
    qgtest::RealModals real;
    real.close().close();
    EXPECT_EQ(ModalSeam::askKeepingWork(ModalSeam::QUESTION_BOX, owner, MBOX_YES_NO, MBOX_CLICKED_NO, "Reset all",
                                        "The points go."),
              (FXuint)MBOX_CLICKED_NO);
    EXPECT_EQ(ModalSeam::askKeepingWork(ModalSeam::WARNING_BOX, owner, MBOX_SAVE_CANCEL_DONTSAVE, MBOX_CLICKED_SAVE,
                                        "Quit", "Keep them?"),
              (FXuint)MBOX_CLICKED_CANCEL);
    EXPECT_EQ(real.titles, (std::vector<std::string>{"Reset all", "Quit"}));
    EXPECT_TRUE(real.unanswered.empty());
  }
  {
    // A question that loses nothing keeps the toolkit's default.
    qgtest::RealModals real;
    real.key(KEY_Return);
    EXPECT_EQ(ModalSeam::question(owner, MBOX_YES_NO, "Plain", "A question of no loss."), (FXuint)MBOX_CLICKED_YES);
    EXPECT_EQ(real.defaults, std::vector<FXuint>(1, MBOX_CLICKED_YES));
  }
  delete owner;
}
