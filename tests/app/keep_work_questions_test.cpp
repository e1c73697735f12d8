// Every question whose Yes throws the user's work away, in the real box of
// the toolkit: Return (its default button) and Escape keep the work; only
// a click on Yes lets it go.
#include <fx.h>
#include <fxkeys.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PickedGraphFixture.h"
#include "Quillgrid.h"
#include "TestHarness.h"

using namespace FX;

namespace {

std::string str(const FXString& s) { return s.text(); }

class KeepWorkQuestions : public PickedGraphFixture {
protected:
  // A second picture, for "Open image file".
  std::string writeOtherPicture() {
    std::vector<FXColor> p(WIDTH * HEIGHT, FXRGB(255, 255, 255));
    FXFileStream s;
    EXPECT_TRUE(s.open("other.png", FXStreamSave));
    EXPECT_TRUE(fxsavePNG(s, p.data(), WIDTH, HEIGHT));
    s.close();
    return dir.path() + "/other.png";
  }

  // Three curve points on the picture, with real values.
  void pickPoints() {
    defineAxes();
    click(100, 200);
    click(150, 180);
    click(200, 160);
    ASSERT_EQ(points().size(), 3u);
  }
};

struct Question {
  const char* caption;
  std::function<void()> setUp;     // the work that the question puts at stake
  std::function<void()> ask;       // what the user does that asks it
  std::function<bool()> kept;      // the work is still there
  std::vector<std::string> boxes;  // the windows that open, in order
  std::string file = "";           // the file a file dialog takes before the question
};

}  // namespace

TEST_F(KeepWorkQuestions, ReturnAndEscapeKeepTheWorkInEveryQuestionThatWouldThrowItAway) {
  const std::string other = writeOtherPicture();
  std::vector<std::pair<int, int>> picked;
  const std::string saved = dir.path() + "/kept.qwr";
  const std::vector<Question> questions = {
      {"Reset all", [&] { pickPoints(); picked = points(); }, [&] { qgtest::clickOn(w->resetAll_Btn); },
       [&] { return points() == picked; }, {"Reset all"}},
      {"Open image file", [&] { pickPoints(); picked = points(); },
       [&] { command(nullptr, Quillgrid::ID_OPEN_IMAGE_FILE); },
       [&] { return points() == picked && FXPath::name(w->imageFileName) == "graph.png"; },
       {"Open image file", "Open image file"}, other},
      {"Restore data",
       [&] {
         pickPoints();
         qgtest::clickOn(w->clearData_Btn);
         click(300, 100);
         picked = points();
       },
       [&] { qgtest::clickOn(w->restoreData_Btn); }, [&] { return points() == picked; }, {"Restore data"}},
      {"Copy image x/y data",
       [&] {
         pickPoints();
         w->xyValues_TBL->setItemText(0, 0, "7");
         w->xyValues_TBL->setItemText(0, 1, "70");
       },
       [&] { command(w->copyImageDataToXY_Btn, Quillgrid::ID_COPY_IMAGE_DATA_TO_XY); },
       [&] { return str(w->xyValues_TBL->getItemText(0, 0)) == "7" && w->xyValues_TBL->isEmpty(1, 0); },
       {"Copy image x/y data"}},
      {"# rows in table",
       [&] {
         w->numRowsInXYTable_LB->setCurrentItem(1, FALSE);  // "500"
         w->setUpXYDataTables();
         w->xyValues_TBL->setItemText(300, 0, "3");
         w->xyValues_TBL->setItemText(300, 1, "30");
       },
       [&] {
         w->numRowsInXYTable_LB->setCurrentItem(0, FALSE);  // "100"
         w->handle(w->numRowsInXYTable_LB, FXSEL(SEL_COMMAND, Quillgrid::ID_XY_TABLE_ROWS), (void*)(FXival)0);
       },
       [&] {
         return w->xyValues_TBL->getNumRows() == 500 && str(w->xyValues_TBL->getItemText(300, 0)) == "3" &&
                w->numRowsInXYTable_LB->getCurrentItem() == 1;
       },
       {"# rows in table"}},
      {"Overwrite", [&] { qgtest::writeFile(saved, "keep me"); }, [&] { command(nullptr, Quillgrid::ID_SAVE_DATA_FILE); },
       [&] { return qgtest::readFile(saved) == "keep me"; }, {"Save datafile", "Overwrite", "Save datafile"}, saved},
      {"Clear image file list", [&] { w->updateRecentlyUsedFileList("/pictures/a.png", 0); },
       [&] { w->handle(w->clearRecentFiles_MC[0], FXSEL(SEL_COMMAND, Quillgrid::ID_CLEAR_RECENT_FILES), nullptr); },
       [&] { return str(w->recentFiles[0][0]) == "/pictures/a.png"; }, {"Clear image file list"}},
  };

  for (const Question& q : questions) {
    for (const FXuint key : {KEY_Return, KEY_Escape}) {
      SCOPED_TRACE(std::string(q.caption) + (key == KEY_Return ? ", Return" : ", Escape"));
      ASSERT_TRUE(w->loadImage("graph.png"));
      q.setUp();
      {
        qgtest::RealModals real;
        // A file dialog first takes its file; the question then gets the
        // key; a file dialog asked again is closed with Escape.
        if (!q.file.empty()) real.acceptFile(q.file.c_str());
        real.key(key);
        if (q.boxes.size() > 2) real.key(KEY_Escape);
        q.ask();
        EXPECT_EQ(real.titles, q.boxes);
        EXPECT_TRUE(real.unanswered.empty());
        // The box of the question had the answer that keeps the work as
        // its default button.
        EXPECT_EQ(real.defaults, std::vector<FXuint>(1, MBOX_CLICKED_NO));
      }
      EXPECT_TRUE(q.kept());
    }
  }

  // A click on Yes still lets the work go.
  ASSERT_TRUE(w->loadImage("graph.png"));
  pickPoints();
  {
    qgtest::RealModals real;
    real.click(MBOX_CLICKED_YES);
    qgtest::clickOn(w->resetAll_Btn);
    EXPECT_EQ(real.titles, std::vector<std::string>(1, "Reset all"));
  }
  EXPECT_TRUE(points().empty());
}

// ---- leaving with picked points

namespace {

class LeavingWithPoints : public KeepWorkQuestions {
protected:
  // The x and y texts of the curve points, as the table shows them.
  std::vector<std::pair<std::string, std::string>> pointValues() {
    std::vector<std::pair<std::string, std::string>> out;
    for (int r = 0; r < t->getNumRows() && !t->isEmpty(r, 3); ++r)
      out.push_back({str(t->getItemText(r, 0)), str(t->getItemText(r, 1))});
    return out;
  }
  static std::vector<std::pair<std::string, std::string>> xyRows(Quillgrid* q, int first, int n) {
    std::vector<std::pair<std::string, std::string>> out;
    for (int r = first; r < first + n; ++r)
      out.push_back({str(q->xyValues_TBL->getItemText(r, 0)), str(q->xyValues_TBL->getItemText(r, 1))});
    return out;
  }
  // Leaves by `sel` (Quit or the title bar's close) from the running event
  // loop, its question answered by the test's script. With `firstStays`, a
  // first try is made before, straight from the test (its question is
  // answered in its own modal loop), and the window must stay after it.
  // True when the loop ended, before the waits' deadline, with the code of
  // a leaving.
  bool leave(FXSelector sel, bool firstStays = false) {
    if (firstStays) {
      w->handle(w, sel, nullptr);
      if (!stillOpen(w)) {
        ADD_FAILURE() << "the window left at the first try";
        w = nullptr;
        return false;
      }
    }
    qgtest::LoopWatchdog watchdog;
    qgtest::DelayedMessage leaving(w, sel, 0);
    const int code = qgtest::app()->run();
    if (FXSELTYPE(sel) == SEL_CLOSE && code == 0) w = nullptr;  // the window deleted itself
    return code == 0;
  }
  // The window is still one of the screen's top windows (it was not
  // deleted).
  static bool stillOpen(FXWindow* window) {
    for (FXWindow* c = qgtest::app()->getRootWindow()->getFirst(); c; c = c->getNext())
      if (c == window) return true;
    return false;
  }
};

}  // namespace

TEST_F(LeavingWithPoints, QuitAsksAndItsDefaultKeepsThePointsInTheXYValuesTableWhichIsSaved) {
  pickPoints();
  const auto values = pointValues();
  ASSERT_EQ(values.size(), 3u);
  w->xyValues_TBL->setItemText(0, 0, "7");
  w->xyValues_TBL->setItemText(0, 1, "70");
  {
    qgtest::RealModals real;
    real.key(KEY_Return);
    ASSERT_TRUE(leave(FXSEL(SEL_COMMAND, Quillgrid::ID_QUIT)));
    EXPECT_EQ(real.titles, std::vector<std::string>(1, "Unsaved curve points"));
    EXPECT_EQ(real.defaults, std::vector<FXuint>(1, MBOX_CLICKED_SAVE));
  }
  // What the table held stays; the points follow it, and the settings,
  // written after, keep them for the next start.
  EXPECT_EQ(xyRows(w, 0, 1), (std::vector<std::pair<std::string, std::string>>{{"7", "70"}}));
  EXPECT_EQ(xyRows(w, 1, 3), values);
  std::unique_ptr<Quillgrid> next(make());  // the next start, in the same folder
  EXPECT_EQ(xyRows(next.get(), 0, 4), xyRows(w, 0, 4));
}

TEST_F(LeavingWithPoints, TheTitleBarCloseAsksTooEscapeStaysAndDontSaveLeavesWithoutThem) {
  pickPoints();
  {
    qgtest::RealModals real;
    real.key(KEY_Escape).click(MBOX_CLICKED_NO);  // "Don't Save" answers No
    ASSERT_TRUE(leave(FXSEL(SEL_CLOSE, 0), true));
    EXPECT_EQ(real.titles, std::vector<std::string>(2, "Unsaved curve points"));
    EXPECT_TRUE(real.unanswered.empty());
  }
  std::unique_ptr<Quillgrid> next(make());  // the next start, in the same folder
  EXPECT_TRUE(next->xyValues_TBL->isEmpty(0, 0));
  EXPECT_TRUE(qgtest::fileExists(".Quillgrid.ini"));
}

TEST_F(LeavingWithPoints, PointsAlreadyInTheXYValuesTableAskNothingAndNewOnesAreCounted) {
  pickPoints();
  command(w->copyImageDataToXY_Btn, Quillgrid::ID_COPY_IMAGE_DATA_TO_XY);
  ASSERT_EQ(xyRows(w, 0, 3), pointValues());
  EXPECT_TRUE(w->curvePointsNotInXYValues().empty());
  // With every picked point in the Xy Values table, Quit asks nothing and
  // leaves.
  {
    qgtest::ModalScript none;
    ASSERT_TRUE(leave(FXSEL(SEL_COMMAND, Quillgrid::ID_QUIT)));
    EXPECT_EQ(none.count(), 0u) << str(none.last().text);
  }
  // A point picked since the copy is not kept yet; only it goes on.
  click(250, 140);
  ASSERT_EQ(w->curvePointsNotInXYValues(), std::vector<int>(1, 3));
  qgtest::ModalScript script;
  script.press(MBOX_CLICKED_SAVE);
  ASSERT_TRUE(leave(FXSEL(SEL_COMMAND, Quillgrid::ID_QUIT)));
  ASSERT_EQ(script.count(), 1u);
  EXPECT_EQ(script.last().buttons, (FXuint)MBOX_SAVE_CANCEL_DONTSAVE);
  EXPECT_EQ(script.last().defaultAnswer, (FXuint)MBOX_CLICKED_SAVE);
  EXPECT_NE(str(script.last().text).find("holds 1 point that"), std::string::npos) << str(script.last().text);
  EXPECT_EQ(xyRows(w, 0, 4), pointValues());
  EXPECT_TRUE(w->xyValues_TBL->isEmpty(4, 0));
}

TEST_F(LeavingWithPoints, AFullXYValuesTableGetsTheRowsTheKeptPointsNeed) {
  pickPoints();
  // The start's 500 rows, all but the last holding data: the three points
  // need the next count of "# rows in table".
  const int rows = w->xyValues_TBL->getNumRows();
  ASSERT_EQ(rows, 500);
  for (int r = 0; r < rows - 1; ++r) {
    w->xyValues_TBL->setItemText(r, 0, FXStringVal(r));
    w->xyValues_TBL->setItemText(r, 1, FXStringVal(2 * r));
  }
  {
    qgtest::ModalScript script;
    script.press(MBOX_CLICKED_SAVE);
    ASSERT_TRUE(leave(FXSEL(SEL_COMMAND, Quillgrid::ID_QUIT)));
  }
  ASSERT_EQ(w->xyValues_TBL->getNumRows(), 1000);
  EXPECT_EQ(str(w->numRowsInXYTable_LB->getItemText(w->numRowsInXYTable_LB->getCurrentItem())), "1,000");
  EXPECT_EQ(xyRows(w, rows - 1, 3), pointValues());
  std::unique_ptr<Quillgrid> next(make());  // the next start, in the same folder
  ASSERT_EQ(next->xyValues_TBL->getNumRows(), 1000);
  EXPECT_EQ(xyRows(next.get(), 0, rows + 2), xyRows(w, 0, rows + 2));
}

// Points whose real values a failed "Recal data" emptied cannot go into
// the Xy Values table: Quit says so and offers to stay (the default) or to
// leave without them.
TEST_F(LeavingWithPoints, PointsWithoutRealValuesAskToStayOrToLeaveWithoutThem) {
  pickPoints();
  w->axisDataPoints_TBL[0]->setItemText(1, 0, "3OO");
  qgtest::ModalScript script;
  script.press(MBOX_CLICKED_OK);  // the box of the value that is no number
  w->handle(w, FXSEL(SEL_COMMAND, Quillgrid::ID_RECAL_DATA), nullptr);
  ASSERT_EQ(script.count(), 1u);
  ASSERT_EQ(w->curvePointsWithoutValues(), 3);
  ASSERT_TRUE(w->curvePointsNotInXYValues().empty());

  script.press(MBOX_CLICKED_CANCEL).press(MBOX_CLICKED_QUIT);
  ASSERT_TRUE(leave(FXSEL(SEL_COMMAND, Quillgrid::ID_QUIT), true));
  ASSERT_EQ(script.count(), 3u);
  for (size_t k = 1; k < 3; ++k) {
    const ModalSeam::Request& box = script.requests()[k];
    EXPECT_EQ(str(box.caption), "Unsaved curve points");
    EXPECT_EQ(box.buttons, (FXuint)MBOX_QUIT_CANCEL);
    EXPECT_EQ(box.defaultAnswer, (FXuint)MBOX_CLICKED_CANCEL);
    EXPECT_NE(str(box.text).find("3 picked points have no real values"), std::string::npos) << str(box.text);
  }
  EXPECT_TRUE(w->xyValues_TBL->isEmpty(0, 0));
}
