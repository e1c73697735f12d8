// The Image tab: its widget tree and start states, and the handlers of its
// panels (search length, colour difference, cursor type, pro mode, clicks
// on the scan-direction view, the side of the magnified views).
#include <string>

#include "Globals.h"
#include "MainWindowFixture.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "TestHarness.h"
#include "fox16.h"

using namespace FX;

namespace {
// Adds nothing of its own; each test here works on the window `w` that OneWindowFixture provides.
class ImageTabTest : public OneWindowFixture {};

// Turns an FXString into a std::string so that EXPECT_EQ compares the characters instead of two
// pointers, and a failure prints both texts.
std::string text(const FXString& s) { return s.text(); }
}  // namespace

// Both ends of the accepted range count: 25 and 100 pass, while the neighbours 24 and 101 fail.
// Zero and negative tolerances fail as well, so no value below 25 is taken.
TEST(ImageTabRules, ColorDifferenceBoundsAreInclusive) {
  const struct {
    int tolerance;
    bool accepted;
  } cases[] = {{24, false}, {25, true}, {50, true}, {100, true}, {101, false}, {0, false}, {-30, false}};
  for (const auto& c : cases) EXPECT_EQ(Quillgrid::colorDiffAccepted(c.tolerance), c.accepted) << c.tolerance;
}

// scanDirectionForPress maps a press, given as fractions e (across) and f (down) of the view, to a
// direction. The top-middle cell gives 0, bottom-middle 1, left-middle 2 and right-middle 3. The
// centre and the four corners give -1, which leaves the direction unchanged.
TEST(ImageTabRules, ScanViewGrid) {
  // The exact thirds test the band edges. As the cases show, the up and down cells take an edge
  // first: (1/3, 1/3) gives 0 and (2/3, 2/3) gives 1, yet (1/3, 0.5) is the centre.
  const double third = 1.0 / 3.0, twoThirds = 2.0 / 3.0;
  const struct {
    double e, f;
    int direction;
  } cases[] = {
      {0.5, 0.5, -1},                                                          // centre cell
      {0.1, 0.1, -1},      {0.9, 0.1, -1},      {0.1, 0.9, -1}, {0.9, 0.9, -1},  // corner cells
      {0.5, 0.1, 0},       {0.5, 0.9, 1},       {0.1, 0.5, 2},  {0.9, 0.5, 3},
      {third, third, 0},   {twoThirds, twoThirds, 1},  // the middle band includes its bounds
      {third, 0.5, -1},    {0.2, third, 2},     {0.8, twoThirds, 3},
  };
  // The point is streamed into the failure message, so a failing case names its own e and f.
  for (const auto& c : cases)
    EXPECT_EQ(Quillgrid::scanDirectionForPress(c.e, c.f), c.direction) << c.e << "," << c.f;
}

// Checks parents, selectors, texts, tips, sizes and enabled or shown states as the window first
// builds them, with no picture loaded and nothing clicked.
TEST_F(ImageTabTest, WidgetTreeTextsIdsAndStartStates) {
  ASSERT_EQ(w->imageView->getParent(), w->imageFrame);
  EXPECT_EQ(w->imageFrame->getParent(), w->imageTabFrame);
  // Without a picture the view asks for 500 x 500.
  EXPECT_EQ(w->imageView->getDefaultWidth(), 500);
  EXPECT_EQ(w->imageView->getDefaultHeight(), 500);
  EXPECT_EQ(w->imageView->getSelector(), FXSelector(Quillgrid::ID_IMAGE_VIEW));
  // The column of magnified views is checked in exact pixels, so any change to its size hints
  // shows up here first.
  EXPECT_EQ(w->magnifiedViewsFrame->getWidth(), 184);
  EXPECT_EQ(w->magnifiedViewsFrame->getHeight(), 568);
  // All three magnified views share the one selector ID_MAGNIFIED_VIEW, so the handler must tell
  // them apart by sender; PressesOnTheScanDirectionView shows that only the third view reacts.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(w->magnifiedViewFrame[k]->getParent(), w->magnifiedViewsFrame);
    EXPECT_EQ(w->magnifiedImageView[k]->getSelector(), FXSelector(Quillgrid::ID_MAGNIFIED_VIEW));
  }

  // The label holds "&&", which the toolkit shows as one "&".
  const char* typeTexts[5] = {"Min X & Y", "Max X", "Min Y", "Max Y", "Data"};
  // The five data-type radios send one shared selector, ID_AXIS_DATA_TYPE.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(text(w->axisDataType_RB[i]->getText()), typeTexts[i]);
    EXPECT_EQ(w->axisDataType_RB[i]->getSelector(), FXSelector(Quillgrid::ID_AXIS_DATA_TYPE));
  }
  // At start the Min Y radio is hidden, and of the radios checked here only the first is enabled,
  // so axis definition begins with "Min X & Y".
  EXPECT_FALSE(w->axisDataType_RB[2]->shown());
  EXPECT_TRUE(w->axisDataType_RB[0]->isEnabled());
  EXPECT_FALSE(w->axisDataType_RB[1]->isEnabled() || w->axisDataType_RB[3]->isEnabled() ||
               w->axisDataType_RB[4]->isEnabled());
  // Tip texts are matched only by a fragment, so the rest of each tip may change without breaking
  // the test.
  EXPECT_NE(text(w->axisDataType_RB[0]->getTipText()).find("corresponding X \"Real value\" field."),
            std::string::npos);
  EXPECT_NE(text(w->axisDataType_RB[4]->getTipText()).find("You can first do an \"Auto-find curve\"\nthen add"),
            std::string::npos);

  EXPECT_EQ(text(w->autoFindCurve_Btn->getText()), "Auto-find curve");
  EXPECT_EQ(w->autoFindCurve_Btn->getBackColor(), argb(0xFFC8FFC8));
  EXPECT_EQ(text(w->autoFindCurve_Btn->getTipText()),
            "1) Define the min/max of the axis.\n2) Then the min/max points in X of the curve (define 2 pts).\n"
            "3) Click the \"Auto-find curve\" button.");
  EXPECT_EQ(w->resetAll_Btn->getBackColor(), argb(0xFFFFFFC8));
  EXPECT_FALSE(w->copyTable_Btn->isEnabled());
  EXPECT_EQ(w->copyTable_Btn->getIcon(), w->copyIcon);
  EXPECT_EQ(w->clearData_Btn->getIcon(), w->deleteIcon);
  EXPECT_EQ(text(w->clearData_Btn->getText()), "Clear data");
  EXPECT_FALSE(w->restoreData_Btn->isEnabled());
  EXPECT_FALSE(w->resetImage_Btn->shown());
  EXPECT_FALSE(w->fullAuto_Chk->shown());
  EXPECT_EQ(text(w->proMode_Chk->getText()), "Pro mode");

  // The point-count list holds 14 entries, padded with spaces, from " 10 " to " 1000 ".
  ASSERT_EQ(w->numAutoFindPoints_LB_LB->getNumItems(), 14);
  EXPECT_EQ(text(w->numAutoFindPoints_LB_LB->getItemText(0)), " 10 ");
  EXPECT_EQ(text(w->numAutoFindPoints_LB_LB->getItemText(13)), " 1000 ");
  const char* lengths[5] = {" 10 ", " 20 ", " 30 ", " 50 ", " 100 "};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(text(w->searchLength_Btn[i]->getText()), lengths[i]);
    EXPECT_EQ(w->searchLength_Btn[i]->getWidth(), 30);
  }
  // Only the " 100 " search-length button is checked for the default back colour.
  EXPECT_EQ(w->defaultButtonBackColor, w->searchLength_Btn[4]->getBackColor());
  EXPECT_EQ(text(w->colorDiff_Btn[1]->getText()), "M");
  // These fields stay hidden, yet they carry values: the button tests below read the chosen length
  // and colour difference back from lineThickness_TF and colorTol_TF.
  EXPECT_FALSE(w->lineThickness_TF->shown() || w->colorTol_TF->shown() || w->clipboardClearer_TF->shown());
  EXPECT_EQ(text(w->searchLocation_RB[2]->getText()), "inverted\ntriangle");
  EXPECT_EQ(text(w->searchDirection_RB[3]->getTipText()),
            "Scan direction when \"Auto-find\" is checked.\nScan from left to right:   -->");
  ASSERT_EQ(w->cursorColor_LB->getNumItems(), 4);
  EXPECT_EQ(text(w->cursorColor_LB->getItemText(2)), "Black/White  ");
  // The spacing check shares ID_CURSOR_TYPE with the cursor radios;
  // CursorTypeRadiosWideCheckAndColourList shows that the handler treats it as "any other sender".
  EXPECT_EQ(w->cursorSpacing_Chk->getSelector(), FXSelector(Quillgrid::ID_CURSOR_TYPE));

  // The small tables.
  EXPECT_EQ(w->currentPosition_TBL->getNumRows(), 2);
  EXPECT_EQ(w->currentPosition_TBL->getNumColumns(), 2);
  EXPECT_EQ(text(w->currentPosition_TBL->getColumnText(1)), "Pixels");
  EXPECT_EQ(text(w->currentPosition_TBL->getRowText(1)), "Y");
  EXPECT_EQ(w->currentPosition_TBL->getWidth(), 178);
  EXPECT_FALSE(w->currentPosition_TBL->isEditable());
  // Both axis tables show only column 0. Columns 1 and 2 have zero width, yet item (1, 2) still
  // carries the exp() tip text.
  for (int a = 0; a < 2; ++a) {
    Table_lom2* t = w->axisDataPoints_TBL[a];
    EXPECT_EQ(t->getSelector(), FXSelector(Quillgrid::ID_AXIS_MINMAX_TABLE));
    EXPECT_EQ(t->getNumRows(), 2);
    EXPECT_EQ(t->getNumColumns(), 3);
    // At least 80, and room for a number in scientific notation.
    EXPECT_GE(t->getColumnWidth(0), 80);
    // The first column needs room for a sample number in scientific notation plus 4 pixels,
    // measured in the table's own font.
    EXPECT_GE(t->getColumnWidth(0), t->getFont()->getTextWidth("-7.389056e+00") + 4);
    EXPECT_EQ(t->getColumnWidth(1), 0);
    EXPECT_EQ(t->getColumnWidth(2), 0);
    EXPECT_EQ(text(t->getRowText(1)), "Max");
    EXPECT_EQ(text(t->getItemTipText(1, 2)), "You can enter the value as \"exp(2.1)\" for e^2.1");
    EXPECT_EQ(t->getItemJustify(0, 0), 0u);
  }
  EXPECT_EQ(text(w->axisAngle_TF[1]->getTipText()), "axis angle, should be 90 degrees");
  EXPECT_EQ(w->defaultTextFieldBackColor, w->axisAngle_TF[1]->getBackColor());

  EXPECT_EQ(w->curveData_TBL->getSelector(), FXSelector(Quillgrid::ID_CURVE_POINTS_TABLE));
  EXPECT_EQ(w->curveData_TBL->getTarget(), w);
  EXPECT_FALSE(w->curveData_TBL->isEditable());
  // Made 178 wide; the start-up clearing sizes it to its five columns.
  EXPECT_EQ(w->curveData_TBL->getWidth(), 335);
  // The backup table is hidden and has no target, so its changes send no messages to the window.
  EXPECT_FALSE(w->curveDataBackup_TBL->shown());
  EXPECT_EQ(w->curveDataBackup_TBL->getTarget(), nullptr);

  // All eight colours appear three times: in pointColors, and as the back colours of the
  // data-point radios and the reference-point radios.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(w->pointColors[i], POINT_COLORS[i]);
    EXPECT_EQ(w->dataPointColor_RB[i]->getBackColor(), POINT_COLORS[i]);
    EXPECT_EQ(w->referencePointColor_RB[i]->getBackColor(), POINT_COLORS[i]);
    EXPECT_EQ(w->dataPointColor_RB[i]->getWidth(), 58);
  }
  EXPECT_EQ(w->recalData_Btn->getBackColor(), argb(0xFFC8C8FF));
  EXPECT_EQ(w->recalData_Btn->getWidth(), 124);
  EXPECT_FALSE(w->orderPoints_Btn->isEnabled() || w->copyX_Btn->isEnabled() || w->copyY_Btn->isEnabled());
  EXPECT_EQ(text(w->autoOrderIncreasingWhenCopying_Chk->getTipText()),
            "Order the data in the table by the x-value before copying.");
}

// Reads the widgets as the start-up defaults left them, with no settings file present.
TEST_F(ImageTabTest, DefaultsReachTheTabsWidgets) {
  // No settings file: the defaults check the point search and colour the
  // two colour boxes, which carry a plain line border.
  EXPECT_TRUE(w->autoFindPoint_Chk->getCheck());
  EXPECT_EQ(w->curve_color->getBackColor(), argb(0xFF000000));
  EXPECT_EQ(w->curve_color->getTextColor(), argb(0xFFFFFFFF));
  EXPECT_EQ(w->selectionColor_TF->getBackColor(), argb(0xFFFFFF00));
  EXPECT_EQ(w->selectionColor_TF->getTextColor(), argb(0xFF000000));
  EXPECT_EQ(w->curve_color->getFrameStyle(), FXuint(FRAME_LINE));
  EXPECT_EQ(w->selectionColor_TF->getFrameStyle(), FXuint(FRAME_LINE));
  // Item 4 of the 14-entry point-count list is selected at start.
  EXPECT_EQ(w->numAutoFindPoints_LB_LB->getCurrentItem(), 4);
  // Every cursor is created before the view takes cursors[0] as its default.
  for (FXCursor* c : w->cursors) ASSERT_NE(c, nullptr);
  EXPECT_EQ(w->imageView->getDefaultCursor(), w->cursors[0]);
  EXPECT_TRUE(w->magnifiedViewsOnRightSide_MRB->getCheck());
}

// The box writes each channel right-aligned in three characters, with two spaces between. For
// example, 10, 20 and 30 give " 10   20   30", and 255, 255 and 200 give "255  255  200". The text
// is white on the dark colour and black on the light one.
TEST_F(ImageTabTest, CurveColourBoxShowsTheChannelsOnAContrastingText) {
  w->setCurveColorBox(argb(0xFF0A141E));
  EXPECT_EQ(text(w->curve_color->getText()), " 10   20   30");
  EXPECT_EQ(w->curve_color->getBackColor(), argb(0xFF0A141E));
  EXPECT_EQ(w->curve_color->getTextColor(), argb(0xFFFFFFFF));
  // getPlotRGBColors reads the channels back into curveRGB, matching what the box shows.
  w->getPlotRGBColors();
  EXPECT_EQ(w->curveRGB[0], 10);
  EXPECT_EQ(w->curveRGB[1], 20);
  EXPECT_EQ(w->curveRGB[2], 30);
  w->setCurveColorBox(argb(0xFFFFFFC8));
  EXPECT_EQ(text(w->curve_color->getText()), "255  255  200");
  EXPECT_EQ(w->curve_color->getTextColor(), argb(0xFF000000));
}

// Each value inside 25..100, read from colorTol_TF by defineColorDiff, becomes colorTol unchanged.
TEST_F(ImageTabTest, ColourDifferenceInsideTheBoundsIsTaken) {
  for (const char* value : {"25", "100", "60"}) {
    w->colorTol_TF->setText(value);
    w->defineColorDiff();
    EXPECT_EQ(w->colorTol, FXIntVal(value, 10));
  }
}

// Each button writes its own value into a hidden field, and its handler returns 1. Search-length
// button 3 writes "50"; a null sender falls back to the first value, "10". Colour-difference
// button 2 writes "100" and button 0 writes "25".
TEST_F(ImageTabTest, SearchLengthAndColourDifferenceButtonsWriteTheirValues) {
  EXPECT_EQ(command(w->searchLength_Btn[3], Quillgrid::ID_SEARCH_LENGTH), 1);
  EXPECT_EQ(text(w->lineThickness_TF->getText()), "50");
  command(nullptr, Quillgrid::ID_SEARCH_LENGTH);  // an unknown sender counts as the first button
  EXPECT_EQ(text(w->lineThickness_TF->getText()), "10");
  EXPECT_EQ(command(w->colorDiff_Btn[2], Quillgrid::ID_COLOR_DIFF), 1);
  EXPECT_EQ(text(w->colorTol_TF->getText()), "100");
  command(w->colorDiff_Btn[0], Quillgrid::ID_COLOR_DIFF);
  EXPECT_EQ(text(w->colorTol_TF->getText()), "25");
}

// Radio 0 sets shape 0 and disables the spacing check. The colour list changes only
// cursorColorIndex, so shape 0 with colour 1 puts cursors[1] on the view. Any other sender selects
// shape 2 and enables the spacing check again.
TEST_F(ImageTabTest, CursorTypeRadiosWideCheckAndColourList) {
  command(w->cursorType_RB[0], Quillgrid::ID_CURSOR_TYPE);
  EXPECT_EQ(w->cursorType, 0);
  EXPECT_TRUE(w->cursorType_RB[0]->getCheck());
  EXPECT_FALSE(w->cursorType_RB[2]->getCheck());
  EXPECT_FALSE(w->cursorSpacing_Chk->isEnabled());

  w->cursorColor_LB->setCurrentItem(1);
  command(w->cursorColor_LB, Quillgrid::ID_CURSOR_TYPE);  // the list keeps the shape
  EXPECT_EQ(w->cursorType, 0);
  EXPECT_EQ(w->cursorColorIndex, 1);
  EXPECT_EQ(w->imageView->getDefaultCursor(), w->cursors[1]);

  command(w->cursorSpacing_Chk, Quillgrid::ID_CURSOR_TYPE);  // any other sender: outline
  EXPECT_EQ(w->cursorType, 2);
  EXPECT_TRUE(w->cursorType_RB[2]->getCheck());
  EXPECT_TRUE(w->cursorSpacing_Chk->isEnabled());
}

// Turning pro mode on checks both boxes and disables them. Turning it off only re-enables them and
// leaves their checks as they are.
TEST_F(ImageTabTest, ProModeLocksThePointSearchOn) {
  w->autoFindPoint_Chk->setCheck(FALSE);
  w->proMode_Chk->setCheck(TRUE);
  EXPECT_EQ(command(w->proMode_Chk, Quillgrid::ID_PRO_MODE), 1);
  EXPECT_TRUE(w->autoFindPoint_Chk->getCheck());
  EXPECT_TRUE(w->clearWhenDefiningNewCurveColor_Chk->getCheck());
  EXPECT_FALSE(w->autoFindPoint_Chk->isEnabled());
  EXPECT_FALSE(w->clearWhenDefiningNewCurveColor_Chk->isEnabled());

  w->proMode_Chk->setCheck(FALSE);
  command(w->proMode_Chk, Quillgrid::ID_PRO_MODE);
  EXPECT_TRUE(w->autoFindPoint_Chk->isEnabled());
  EXPECT_TRUE(w->clearWhenDefiningNewCurveColor_Chk->isEnabled());
  EXPECT_TRUE(w->autoFindPoint_Chk->getCheck());  // the check state stays
}

// The draw-line button toggles drawLineMode and resets lineClickCount to 0. cursorLocked follows
// the constrain box's check state. A null sender sets the search direction back to 0.
TEST_F(ImageTabTest, SmallHandlers) {
  w->lineClickCount = 1;
  command(w->drawLine_Btn, Quillgrid::ID_DRAW_LINE);
  EXPECT_TRUE(w->drawLineMode);
  EXPECT_EQ(w->lineClickCount, 0);
  command(w->drawLine_Btn, Quillgrid::ID_DRAW_LINE);
  EXPECT_FALSE(w->drawLineMode);

  w->cursorLocked = true;
  w->constrainCursor_Chk->setCheck(TRUE);
  command(w->constrainCursor_Chk, Quillgrid::ID_CONSTRAIN_CURSOR);
  EXPECT_TRUE(w->cursorLocked);
  w->constrainCursor_Chk->setCheck(FALSE);
  command(w->constrainCursor_Chk, Quillgrid::ID_CONSTRAIN_CURSOR);
  EXPECT_FALSE(w->cursorLocked);

  EXPECT_EQ(command(w->searchDirection_RB[2], Quillgrid::ID_SEARCH_DIRECTION), 1);
  EXPECT_EQ(w->searchDirection, 2);
  command(nullptr, Quillgrid::ID_SEARCH_DIRECTION);
  EXPECT_EQ(w->searchDirection, 0);
}

// Waits until the view has a place in the window or the window is shown, because before layout
// both offsets could still be 0.
TEST_F(ImageTabTest, ExtraPixelsAreTheImageViewsPlaceInTheWindow) {
  ASSERT_TRUE(qgtest::runUntil([&] { return w->imageView->getX() + w->imageView->getY() > 0 || w->shown(); }));
  ASSERT_TRUE(qgtest::settleWindow(w));
  w->getExtraPixels();
  FXint x = -1, y = -1;
  w->imageView->translateCoordinatesTo(x, y, w, 0, 0);
  EXPECT_EQ(w->extraPixels[0], x);
  EXPECT_EQ(w->extraPixels[1], y);
  EXPECT_GT(w->extraPixels[1], 0);
}

// Presses are placed at fractions of the third view's size, then sent straight to the window's
// handler. At 0.85 down in the middle band the direction becomes 1, the bottom; at 0.1 across in
// the middle band it becomes 2, the left.
TEST_F(ImageTabTest, PressesOnTheScanDirectionView) {
  ASSERT_TRUE(qgtest::runUntil(
      [&] { return w->getWidth() == w->windowWidth && w->magnifiedImageView[2]->getHeight() > 100; }));
  ASSERT_TRUE(qgtest::settleWindow(w));
  FXImageView* view = w->magnifiedImageView[2];
  FXint vx = 0, vy = 0;
  view->translateCoordinatesTo(vx, vy, w, 0, 0);
  const int vw = view->getWidth(), vh = view->getHeight();
  auto pressAt = [&](FXObject* sender, double e, double f) {
    w->setCursorPosition(vx + int(e * vw), vy + int(f * vh));
    EXPECT_TRUE(qgtest::settle());
    return w->handle(sender, FXSEL(SEL_LEFTBUTTONPRESS, Quillgrid::ID_MAGNIFIED_VIEW), nullptr);
  };
  w->searchDirection = 3;
  EXPECT_EQ(pressAt(view, 0.5, 0.5), 1);  // centre
  EXPECT_EQ(w->searchDirection, 3);
  pressAt(view, 0.1, 0.9);  // corner
  EXPECT_EQ(w->searchDirection, 3);
  pressAt(view, 0.5, 0.85);
  EXPECT_EQ(w->searchDirection, 1);
  pressAt(view, 0.1, 0.5);
  EXPECT_EQ(w->searchDirection, 2);
  // The two magnified views take no clicks.
  EXPECT_EQ(pressAt(w->magnifiedImageView[0], 0.5, 0.1), 1);
  EXPECT_EQ(w->searchDirection, 2);
}

// Moving to the bottom places the three view frames in imageBottomFrame, interleaved with the two
// view columns. Moving back to the right empties imageBottomFrame again and hides it. Each handler
// also sets its own radio and clears the other one.
TEST_F(ImageTabTest, MagnifiedViewsMoveToTheBottomAndBack) {
  w->clearAxisDefinitionsWithNewImage->setCheck(TRUE);
  EXPECT_EQ(command(w->magnifiedViewsOnBottom_MRB, Quillgrid::ID_MAGNIFIED_VIEWS_BOTTOM), 1);
  EXPECT_TRUE(w->magnifiedViewsOnBottom_MRB->getCheck());
  EXPECT_FALSE(w->magnifiedViewsOnRightSide_MRB->getCheck());
  FXWindow* order[5] = {w->magnifiedViewFrame[0], w->magnifiedViewColumn[0], w->magnifiedViewFrame[1],
                        w->magnifiedViewColumn[1], w->magnifiedViewFrame[2]};
  FXWindow* child = w->imageBottomFrame->getFirst();
  for (FXWindow* f : order) {
    EXPECT_EQ(child, f);
    child = child ? child->getNext() : nullptr;
  }
  EXPECT_TRUE(w->imageBottomFrame->shown());
  EXPECT_FALSE(w->magnifiedViewsFrame->shown());

  command(w->magnifiedViewsOnRightSide_MRB, Quillgrid::ID_MAGNIFIED_VIEWS_RIGHT);
  EXPECT_EQ(w->magnifiedViewsFrame->getFirst(), w->magnifiedViewFrame[0]);
  EXPECT_EQ(w->magnifiedViewsFrame->getLast(), w->magnifiedViewFrame[2]);
  EXPECT_EQ(w->imageBottomFrame->getFirst(), nullptr);
  EXPECT_TRUE(w->magnifiedViewsFrame->shown());
  EXPECT_FALSE(w->imageBottomFrame->shown());
  EXPECT_TRUE(w->magnifiedViewsOnRightSide_MRB->getCheck());
}
