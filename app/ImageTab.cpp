// The Image tab: the image view, the frames of the magnified views and the
// scrollable column of panels that set how clicks on the image are read
// (point type, point search, search colour, cursor, axis definitions),
// with the curve-points table and its buttons; and the small handlers of
// those panels that no other area takes (the cursor's constraint, the
// extended cross-hair, the user's line and pro mode).
#include "ChangeWidgetColors.h"
#include "FittedScrollWindow.h"
#include "Globals.h"
#include "PointerImageView.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "TextFit.h"
#include "TextInput_lom2.h"
#include "Utilities_lom2.h"
#include "WheelScroll.h"
#include "fox16.h"

using namespace FX;

namespace {
// Every check button and radio button of the tab is built with these two option sets, so a change
// here restyles all of them at once.
const FXuint CHECK_OPTS = CHECKBUTTON_NORMAL;
const FXuint RADIO_OPTS = RADIOBUTTON_NORMAL;
// Both group styles draw a grooved frame. GROUP_OPTS leaves the title in its normal place, and
// GROUP_CENTRED_OPTS centres it over the box; the smaller boxes nested inside the panels use the
// centred one.
const FXuint GROUP_OPTS = GROUPBOX_NORMAL | FRAME_GROOVE;
const FXuint GROUP_CENTRED_OPTS = GROUPBOX_TITLE_CENTER | FRAME_GROOVE;
// Each button in the action matrix fills the width of its cell and of its matrix column. Together
// with the PACK_UNIFORM_WIDTH of that matrix, this makes all the buttons line up at one width
// whatever their texts.
const FXuint ACTION_BUTTON_OPTS =
    FRAME_RAISED | FRAME_THICK | JUSTIFY_CENTER_X | ICON_BEFORE_TEXT | LAYOUT_FILL_X | LAYOUT_FILL_COLUMN;
// The small tables of fixed size show all their cells and need no scroll bars.
const FXuint SMALL_TABLE_OPTS = LAYOUT_FIX_WIDTH | HSCROLLER_NEVER | VSCROLLER_NEVER;
// With both fixed flags, the w and h given to fixedButton replace the size the text would ask for.
// A caller that wants the text's height has to change the layout hints afterwards, as the
// search-length buttons do.
const FXuint FIXED_BUTTON_OPTS = BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT;
// 180 pixels of view plus a 4-pixel margin make the 184-pixel side used for the width and height
// of each magnified frame.
const int MAGNIFIED_FRAME_SIDE = 184;  // 180 pixels of view plus the 4-pixel margin
const int EMPTY_IMAGE_VIEW_SIDE = 500;  // the view's size while no picture is loaded
// The current-position table shares this width with the curve-points table, so the two line up in
// the column.
const int CURVE_TABLE_WIDTH = 178;
const int AXIS_TABLE_WIDTH = 112;
// This is the line step handed to FittedScrollWindow for the control column.
const int CONTROL_COLUMN_LINE_STEP = 24;  // pixels per click on the column's scroll arrows

// Builds a button for the action matrix with 2 pixels of padding on each side and attaches its
// tip. The click goes to tgt with selector id, so the handler that reacts is chosen by id.
FXButton* actionButton(FXComposite* p, const FXString& text, FXIcon* icon, FXObject* tgt, FXSelector id,
                       const FXString& tip) {
  FXButton* b = new FXButton(p, text, icon, tgt, id, ACTION_BUTTON_OPTS, 0, 0, 0, 0, 2, 2, 2, 2);
  b->setTipText(tip);
  return b;
}

// Builds a button without an icon whose size is fixed at w x h. A height of 0 is passed when the
// caller will change the layout hints afterwards.
FXButton* fixedButton(FXComposite* p, const FXString& text, FXObject* tgt, FXSelector id, int w, int h,
                      const FXString& tip) {
  FXButton* b = new FXButton(p, text, nullptr, tgt, id, FIXED_BUTTON_OPTS, 0, 0, w, h);
  b->setTipText(tip);
  return b;
}

// A frame that only holds its children together: no padding.
FXHorizontalFrame* tightRow(FXComposite* p, FXuint opts = 0) {
  // The eight zeros are the position, the size and the four paddings. The spacing between children
  // is not passed, so it keeps the toolkit's default: the children touch the frame's edges but not
  // each other.
  return new FXHorizontalFrame(p, opts, 0, 0, 0, 0, 0, 0, 0, 0);
}
// This is the vertical twin of tightRow: no padding, with the default spacing between children.
FXVerticalFrame* tightColumn(FXComposite* p, FXuint opts = 0) {
  return new FXVerticalFrame(p, opts, 0, 0, 0, 0, 0, 0, 0, 0);
}

// A justification of 0 names no left, right, top or bottom side; for the toolkit's table items
// that means the text is centred both ways.
void centreCell(Table_lom2* t, int r, int c) { t->setItemJustify(r, c, 0); }
}  // namespace

// The tab's frames from left to right: the image view, a margin, the
// column of magnified views, a margin, and the scrollable column of
// controls. The image view takes the room the others leave; the column of
// controls is as wide as its controls.
void Quillgrid::setUpPlotImageUI(FXHorizontalFrame* frame) {
  // Both axes start at scale type 0 before any panel exists. Building the Linear/Log radio buttons
  // below does not set these fields.
  axisScaleType_x = 0;
  axisScaleType_y = 0;
  // The order of these calls is the order of the frames from left to right. It is also a
  // precondition: setUpImageBottomFrame adds children to imageFrame, which only
  // setUpImageViewFrame creates, so swapping the two would hand a null parent to the toolkit.
  setUpImageViewFrame(frame);
  // An empty frame with 4 pixels of padding on each side gives an 8-pixel gap between the image
  // view and the magnified views.
  new FXVerticalFrame(frame, LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  setUpMagnifiedViewsFrame(frame);
  setUpImageBottomFrame(frame);
  setUpControlColumn(frame);
}

// 1. The image view. It fills its frame: a picture larger than the room
// the window gives it scrolls inside the view, a smaller one stands at the
// view's top left corner (so the view's position is the picture's).
void Quillgrid::setUpImageViewFrame(FXHorizontalFrame* frame) {
  imageFrame = tightColumn(frame, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // Pointer events of the view go to this object under ID_IMAGE_VIEW. IMAGEVIEW_LEFT |
  // IMAGEVIEW_TOP pins a picture smaller than the view to its top left corner, and the 500 x 500
  // size applies only while the view has no picture to size it.
  imageView = new PointerImageView(imageFrame, nullptr, this, ID_IMAGE_VIEW,
                                   LAYOUT_FILL_X | LAYOUT_FILL_Y | IMAGEVIEW_LEFT | IMAGEVIEW_TOP, 0, 0,
                                   EMPTY_IMAGE_VIEW_SIDE, EMPTY_IMAGE_VIEW_SIDE);
}

// 3. The column of magnified views: two views and the scan-direction view.
void Quillgrid::setUpMagnifiedViewsFrame(FXHorizontalFrame* frame) {
  // The height is three frames of 184 pixels plus the two empty spacer frames made in the loop,
  // each 4 + 4 pixels high: 3 * 184 + 4 * 4 = 568. The frame has no padding or spacing of its own,
  // so its children fill exactly that height.
  magnifiedViewsFrame = new FXVerticalFrame(frame, LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, MAGNIFIED_FRAME_SIDE,
                                            3 * MAGNIFIED_FRAME_SIDE + 4 * 4, 0, 0, 0, 0, 0, 0);
  for (int k = 0; k < 3; ++k) {
    magnifiedViewFrame[k] =
        new FXHorizontalFrame(magnifiedViewsFrame, FRAME_LINE | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0,
                              MAGNIFIED_FRAME_SIDE, MAGNIFIED_FRAME_SIDE, 0, 0, 0, 0, 0, 0);
    // All three views report under the same ID_MAGNIFIED_VIEW, so a handler can only tell them
    // apart by the sender.
    magnifiedImageView[k] =
        new WheelScrolled<FXImageView>(magnifiedViewFrame[k], nullptr, this, ID_MAGNIFIED_VIEW, LAYOUT_FILL_X | LAYOUT_FILL_Y);
    // A spacer follows only the first two views, so there are two 8-pixel gaps between the three
    // frames and none below the last one, which matches the 4 * 4 in the height above.
    if (k < 2) magnifiedViewColumn[k] = new FXVerticalFrame(magnifiedViewsFrame, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  }
}

// 4. The margin after the magnified views; under the image the frame that
// takes them when they stand at the bottom (as high as they are, so that
// the image view keeps the rest).
void Quillgrid::setUpImageBottomFrame(FXHorizontalFrame* frame) {
  // This is the same 8-pixel gap as the one at the left of the magnified column, here between that
  // column and the control column.
  new FXVerticalFrame(frame, LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  // The empty frame inside imageFrame puts 8 pixels between the bottom of the image view and
  // imageBottomFrame.
  new FXHorizontalFrame(imageFrame, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  // imageBottomFrame starts empty. It fills the width but not the height, so it is only as high as
  // what is later put in it, and the image view, which fills Y, keeps the rest.
  imageBottomFrame = tightRow(imageFrame, LAYOUT_FILL_X);
}

// 5. The scrollable column of panels, top to bottom.
void Quillgrid::setUpControlColumn(FXHorizontalFrame* frame) {
  // LAYOUT_SIDE_RIGHT keeps the control column against the right edge of the tab, whatever room
  // the image view takes.
  FXScrollWindow* scroll =
      new FittedScrollWindow(frame, LAYOUT_SIDE_RIGHT | LAYOUT_FILL_Y, CONTROL_COLUMN_LINE_STEP);
  // The scroll window is kept in a field so other code can reach it after setup.
  controlColumnScroll = scroll;
  FXVerticalFrame* scrollContent = new FXVerticalFrame(scroll, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // The inner column fills only Y, so its width is set by its widest panel and not by the scroll
  // window, which is what makes the control column as wide as its controls.
  FXVerticalFrame* column = new FXVerticalFrame(scrollContent, LAYOUT_FILL_Y);

  // The point types and the action matrix sit side by side in this top row.
  FXHorizontalFrame* topRow = tightRow(column, LAYOUT_FILL_X);
  setUpPointTypeFrame(topRow);
  setUpActionMatrix(topRow);

  // controlsFrame holds the four groups stacked in the order they are added here.
  controlsFrame = tightColumn(column, LAYOUT_FILL_X);
  setUpPointSearchGroup(controlsFrame);
  setUpSearchColorGroup(controlsFrame);
  setUpCursorGroup(controlsFrame);
  setUpAxisDefinitionsGroup(controlsFrame);

  // Because this frame fills Y, the curve-points table below the groups takes whatever height the
  // column has left.
  curvePointsFrame = tightRow(column, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  setUpCurvePointsGroup(curvePointsFrame);
  setUpCurvePointButtons(curvePointsFrame);
}

// 5.1 Point type, with the pro-mode row under it.
void Quillgrid::setUpPointTypeFrame(FXComposite* row) {
  FXVerticalFrame* pointTypeColumn = tightColumn(row, LAYOUT_FILL_Y);
  FXGroupBox* pointTypeGroup = new FXGroupBox(pointTypeColumn, "Point type", GROUP_OPTS, 0, 0, 0, 0, 4, 4, 4, 4);
  // With MATRIX_BY_COLUMNS and 2 columns, the buttons are laid out two per row in the order they
  // are created.
  FXMatrix* pointTypeMatrix = new FXMatrix(pointTypeGroup, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_Y);
  const FXString minMax[2] = {"Min", "Max"};
  // The first label joins both axis names with "&&". In a toolkit label a single & marks the
  // hot-key letter, so the doubled one is what shows a literal &.
  const FXString typeLabels[5] = {
      FXStringFormat("%s %s", minMax[0].text(), AXIS_NAMES[0].text()) + " && " + AXIS_NAMES[1],
      FXStringFormat("%s %s", minMax[1].text(), AXIS_NAMES[0].text()),
      FXStringFormat("%s %s", minMax[0].text(), AXIS_NAMES[1].text()),
      FXStringFormat("%s %s", minMax[1].text(), AXIS_NAMES[1].text()), "Data"};
  // All five point types share ID_AXIS_DATA_TYPE, so the handler tells them apart by the sender.
  for (int i = 0; i < 5; ++i)
    axisDataType_RB[i] = new FXRadioButton(pointTypeMatrix, typeLabels[i], this, ID_AXIS_DATA_TYPE, RADIO_OPTS);
  axisDataType_RB[0]->setTipText(FXStringFormat(
      "This point is used as the minimum of the X- & Y-axis.\nThis does not have to be the actual minimum but it "
      "has to correspond\nto the value entered in the corresponding X \"%s\" field.",
      REAL_VALUE_TXT.text()));
  axisDataType_RB[1]->setTipText(FXStringFormat(
      "This point is used as the maximum of the X-axis and the minimum of the Y-axis.\nThis does not have to be "
      "the actual maximum but it has to correspond\nto the value entered in the corresponding \"%s\" fields.",
      REAL_VALUE_TXT.text()));
  axisDataType_RB[3]->setTipText(FXStringFormat(
      "This point is used as the minimum of the X & the maximum of the Y-axis.\nThis does not have to be the "
      "actual maximum but it has to correspond\nto the value entered in the corresponding \"%s\" fields.",
      REAL_VALUE_TXT.text()));
  // finder points into AUTO_FIND_BTN_TXT and stays valid only as long as that string is unchanged.
  const char* finder = AUTO_FIND_BTN_TXT.text();
  axisDataType_RB[4]->setTipText(
      FXStringFormat("Add the next point clicked to the \"%s\" table as a data point.\n\nIf you are using the \"%s\" "
                     "method then define 2 points only.\nThe first should be just below/above the curve at the "
                     "lowest value.\nThe second should be just below/above the curve at the highest value.\nAfter "
                     "these 2 points are defined click the \"%s\" button.\n",
                     CURVE_POINTS_TXT.text(), finder, finder) +
      FXStringFormat("\nIf you are not using \"%s\"", finder) +
      "click just below/above the curve and\nthe program will scan up/down to find the curve.\nRepeat this to "
      "define all of the point you want.\n" +
      FXStringFormat("\nIf \"%s\" is not checked then the location of the\n", finder) +
      FXStringFormat("cursor when clicked will be used.\n\nYou can first do an \"%s\"\nthen add additional points if "
                     "needed.",
                     finder));
  axisDataType_RB[2]->hide();  // the origin click defines both minima
  // Of the point types that are shown, only the first is open to a click at the start; these three
  // stay disabled until other code enables them.
  axisDataType_RB[1]->disable();
  axisDataType_RB[3]->disable();
  axisDataType_RB[4]->disable();

  FXHorizontalFrame* proRow = tightRow(pointTypeColumn, LAYOUT_FILL_X);
  // Toggling pro mode reaches onCmdProMode through ID_PRO_MODE, which locks or frees the two check
  // buttons in setUpProMode.
  proMode_Chk = new FXCheckButton(proRow, PRO_MODE_TXT, this, ID_PRO_MODE, CHECK_OPTS);
  proMode_Chk->setTipText(
      "If this is checked, after the 2nd point is found the program will auto-find the curve then copy it to the "
      "clipboard saving you mouse-clicks.");
  // Full auto has no target, so clicking it sends no message; it is also hidden at creation.
  fullAuto_Chk = new FXCheckButton(proRow, "Full auto", nullptr, 0, CHECK_OPTS);
  fullAuto_Chk->setTipText("Scans entire image for the curve. Use only when the curve is a unique color. \"" +
                           PRO_MODE_TXT + "\" must be checked.");
  fullAuto_Chk->hide();
}

// 5.2 The action matrix beside the point types.
void Quillgrid::setUpActionMatrix(FXComposite* row) {
  // Two columns of equal width, with 4 pixels of padding at the left and right, none at the top
  // and bottom, and 4 pixels between cells.
  FXMatrix* actions = new FXMatrix(row, 2, MATRIX_BY_COLUMNS | PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 4, 4, 0, 0, 4, 4);
  const char* finder = AUTO_FIND_BTN_TXT.text();
  autoFindCurve_Btn = actionButton(
      actions, AUTO_FIND_BTN_TXT, nullptr, this, ID_AUTO_FIND_CURVE,
      FXString("1) Define the min/max of the axis.\n") +
          FXStringFormat("2) Then the min/max points in %s of the curve (define 2 pts).\n", AXIS_NAMES[0].text()) +
          FXStringFormat("3) Click the \"%s\" button.", finder));
  autoFindCurve_Btn->setBackColor(argb(0xFFC8FFC8));
  resetAll_Btn = actionButton(actions, "Reset all", nullptr, this, ID_RESET_ALL,
                              FXStringFormat("Clears the \"%s\" table and the min/max %s & %s points,\nthe image and "
                                             "any rotation are not changed.\n\nTo reset the rotation rotate the image "
                                             "180 deg. twice.",
                                             CURVE_POINTS_TXT.text(), AXIS_NAMES[0].text(), AXIS_NAMES[1].text()));
  resetAll_Btn->setBackColor(argb(0xFFFFFFC8));
  // This button and copyCurveTable_Btn share ID_COPY_CURVE_TABLE, so both run the same copy, and
  // both start disabled.
  copyTable_Btn =
      actionButton(actions, COPY_TABLE_TXT, copyIcon, this, ID_COPY_CURVE_TABLE, "Copy the table x/y values.");
  copyTable_Btn->disable();
  clearData_Btn = actionButton(actions, CLEAR_TABLE_BTN_TXT, deleteIcon, this, ID_CLEAR_CURVE_POINTS,
                               "Resets image, deletes all data in the table but keeps the axis definitions.");
  clearData_Btn->setBackColor(argb(0xFFFFFFC8));
  // Its handler is onCmdDrawLine, which toggles drawLineMode on each click.
  drawLine_Btn = actionButton(actions, "Draw line", nullptr, this, ID_DRAW_LINE, "Draws line");
  restoreData_Btn = actionButton(actions, RESTORE_TABLE_BTN_TXT, nullptr, this, ID_RESTORE_TABLE,
                                 FXStringFormat("Restores data to the \"%s\" table.", CURVE_POINTS_TXT.text()));
  restoreData_Btn->setBackColor(argb(0xFFFFFFC8));
  restoreData_Btn->disable();
  resetImage_Btn = actionButton(actions, "Reset image", nullptr, this, ID_RESET_IMAGE,
                                "Resets image, but keep the data in the table and the axis definitions.");
  resetImage_Btn->hide();
}

// 5.3 The control groups: point search.
void Quillgrid::setUpPointSearchGroup(FXComposite* parent) {
  const char* finder = AUTO_FIND_BTN_TXT.text();
  // The group keeps the default padding on three sides and only 4 pixels at the bottom.
  pointSearch_GB = new FXGroupBox(parent, "Point search", GROUP_OPTS | LAYOUT_FILL_X, 0, 0, 0, 0, DEFAULT_SPACING,
                                  DEFAULT_SPACING, DEFAULT_SPACING, 4);
  FXHorizontalFrame* searchRow1 = tightRow(pointSearch_GB, LAYOUT_FILL_X);
  autoFindPoint_Chk =
      new FXCheckButton(searchRow1, AUTO_FIND_POINT_TXT, this, ID_AUTO_FIND_POINT, CHECK_OPTS | LAYOUT_CENTER_Y);
  autoFindPoint_Chk->setTipText(
      "Check this to have the program scan to find the curve point.\nYou can hold down the CTRL key to temporarily "
      "disable this and manually select points.");
  FXGroupBox* pointsGroup = new FXGroupBox(searchRow1, "# pts", GROUP_CENTRED_OPTS, 0, 0, 0, 0, 4, 4, 4, 4);
  // The count list sends ID_NUM_AUTO_FIND_POINTS when the choice changes.
  numAutoFindPoints_LB_LB =
      new FXListBox(pointsGroup, this, ID_NUM_AUTO_FIND_POINTS, FRAME_SUNKEN | FRAME_THICK | LISTBOX_NORMAL);
  const char* pointCounts[14] = {" 10 ",  " 20 ",  " 25 ",  " 30 ",  " 50 ",  " 75 ",  " 100 ",
                                 " 150 ", " 200 ", " 300 ", " 400 ", " 500 ", " 750 ", " 1000 "};
  for (const char* count : pointCounts) numAutoFindPoints_LB_LB->appendItem(count);
  // Showing 14 items, which is all the counts appended above, lets the list drop down without a
  // scroll bar.
  numAutoFindPoints_LB_LB->setNumVisible(14);
  numAutoFindPoints_LB_LB->setTipText(FXStringFormat(
      "The approximate number of points to find\nwhen clicking \"%s\".\nThis may not exact.", finder));
  FXGroupBox* directionGroup = new FXGroupBox(searchRow1, "Direction", GROUP_CENTRED_OPTS);
  FXMatrix* directionMatrix = new FXMatrix(directionGroup, 2, MATRIX_BY_COLUMNS);
  // directionTips is indexed in parallel with SEARCH_DIRECTION_NAMES, so both must keep the same
  // order of the four directions.
  const char* directionTips[4] = {"Scan from bottom to top.", "Scan from top to bottom.",
                                  "Scan from right to left:   <--", "Scan from left to right:   -->"};
  for (int i = 0; i < 4; ++i) {
    searchDirection_RB[i] =
        new FXRadioButton(directionMatrix, SEARCH_DIRECTION_NAMES[i], this, ID_SEARCH_DIRECTION, RADIO_OPTS);
    searchDirection_RB[i]->setTipText(
        FXStringFormat("Scan direction when \"%s\" is checked.\n%s", AUTO_FIND_POINT_TXT.text(), directionTips[i]));
  }
  FXGroupBox* locationGroup = new FXGroupBox(searchRow1, "Location", GROUP_CENTRED_OPTS);
  // The "\n" splits the third location into a two-line label.
  const char* locationNames[3] = {"middle", "triangle", "inverted\ntriangle"};
  const char* locationTips[3] = {"Pick the middle of the curve/point.",
                                 "Pick 1/3 of the height. Use for triangle point symbols.",
                                 "Pick 2/3 of the height. Use for inverted triangle point symbols."};
  for (int i = 0; i < 3; ++i) {
    searchLocation_RB[i] = new FXRadioButton(locationGroup, locationNames[i], this, ID_SEARCH_LOCATION, RADIO_OPTS);
    searchLocation_RB[i]->setTipText(locationTips[i]);
  }

  FXHorizontalFrame* searchRow2 = tightRow(pointSearch_GB, LAYOUT_FILL_X);
  new FXLabel(searchRow2, "     Search length:", nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
  lineThickness_TF = new TextInput_lom2(searchRow2, 7);
  lineThickness_TF->hide();
  // Each entry of SEARCH_LENGTHS gets a 30-pixel-wide button; its height of 0 is replaced on the
  // next lines.
  for (int i = 0; i < NUM_SEARCH_LENGTHS; ++i) {
    searchLength_Btn[i] = fixedButton(
        searchRow2, FXStringFormat(" %d ", SEARCH_LENGTHS[i]), this, ID_SEARCH_LENGTH, 30, 0,
        FXStringFormat("Search length (pixels) used when \"%s\" is checked.\n%d usually works well.\nFor steep "
                       "curves use a larger value.\nFor closely spaced curves use a smaller value.",
                       AUTO_FIND_POINT_TXT.text(), 30));
    // setLayoutHints replaces only the layout bits of the options. It drops LAYOUT_FIX_HEIGHT, so
    // the height of the text is used and the button is centred in the row, while BUTTON_NORMAL is
    // kept.
    searchLength_Btn[i]->setLayoutHints(LAYOUT_FIX_WIDTH | LAYOUT_CENTER_Y);
  }
  // This is taken from the first button while no search-length button has been recoloured yet, so
  // it is the toolkit's default colour.
  defaultButtonBackColor = searchLength_Btn[0]->getBackColor();
}

// Search color.
void Quillgrid::setUpSearchColorGroup(FXComposite* parent) {
  const char* finder = AUTO_FIND_BTN_TXT.text();
  FXGroupBox* colorGroup =
      new FXGroupBox(parent, "Search color", GROUP_OPTS | LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4);
  FXHorizontalFrame* colorRow = tightRow(colorGroup, LAYOUT_FILL_X);
  // MATRIX_BY_ROWS with 2 rows stacks the two labels in one column. colorBoxes is built the same
  // way, so each label sits beside its box.
  FXMatrix* colorLabels = new FXMatrix(colorRow, 2, MATRIX_BY_ROWS);
  new FXLabel(colorLabels, "Curve");
  new FXLabel(colorLabels, SELECTION_TXT);
  FXMatrix* colorBoxes = new FXMatrix(colorRow, 2, MATRIX_BY_ROWS);
  // curve_color cannot be edited; its background colour is the curve colour. setCurveColorBox
  // writes it, and getPlotRGBColors reads it back.
  curve_color = new TextInput_lom2(colorBoxes, 12, this, ID_CURVE_COLOR, TEXTFIELD_NORMAL | JUSTIFY_CENTER_X);
  curve_color->setEditable(FALSE);
  curve_color->setTipText(FXStringFormat("Color to accept as a valid data point when using \"%s\" or \"%s\".",
                                         finder, AUTO_FIND_POINT_TXT.text()));
  selectionColor_TF = new TextInput_lom2(colorBoxes, 12, nullptr, 0, TEXTFIELD_NORMAL);
  selectionColor_TF->setEditable(FALSE);
  FXHorizontalFrame* diffRow = tightRow(colorGroup, LAYOUT_FILL_X);
  new FXLabel(diffRow, "Difference:", nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
  // Each difference button is 30 pixels wide with no padding, and all of them share ID_COLOR_DIFF.
  for (int i = 0; i < NUM_COLOR_DIFFS; ++i) {
    colorDiff_Btn[i] = new FXButton(diffRow, COLOR_DIFF_LABELS[i], nullptr, this, ID_COLOR_DIFF,
                                    BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_CENTER_Y, 0, 0, 30, 0, 0, 0, 0, 0);
    colorDiff_Btn[i]->setTipText(FXStringFormat("%s\n\nColor difference to match the curve color with in\n\"%s\" "
                                                "and \"%s\" methods.",
                                                COLOR_DIFF_TIPTEXT[i].text(), finder, AUTO_FIND_POINT_TXT.text()));
  }
  colorTol_TF = new TextInput_lom2(diffRow, 3);
  colorTol_TF->hide();
  FXHorizontalFrame* clearRow = tightRow(colorGroup, LAYOUT_FILL_X);
  // This check box has no target; setUpProMode checks it and locks it while pro mode is on.
  clearWhenDefiningNewCurveColor_Chk =
      new FXCheckButton(clearRow, "Clear data when defining color", nullptr, 0, CHECK_OPTS | JUSTIFY_LEFT);
  clearWhenDefiningNewCurveColor_Chk->setTipText("Clear any data in the table\nwhen defining new curve color");
}

// Cursor: the pointer readout and the cursor style.
void Quillgrid::setUpCursorGroup(FXComposite* parent) {
  FXGroupBox* cursorGroup = new FXGroupBox(parent, "Cursor", GROUP_OPTS | LAYOUT_FILL_X);
  FXHorizontalFrame* cursorRow = tightRow(cursorGroup, LAYOUT_FILL_X);
  FXGroupBox* positionGroup = new FXGroupBox(cursorRow, "Current position", GROUP_CENTRED_OPTS);
  currentPosition_TBL = new Table_lom2(positionGroup, this, ID_CURRENT_POSITION_TABLE, SMALL_TABLE_OPTS, 0, 0,
                                       CURVE_TABLE_WIDTH, 0, 2, 2, 2, 2, useCommaForDecimal);
  currentPosition_TBL->setRowHeaderWidth(20);
  currentPosition_TBL->setTableSize(2, 2);
  currentPosition_TBL->setVisibleRows(2);
  currentPosition_TBL->setColumnHeaderHeight(24);
  currentPosition_TBL->setColumnText(0, REAL_VALUE_TXT);
  // The 20-pixel row header plus the 110 and 46 of the two columns add up to 176, which fits
  // inside the fixed 178.
  currentPosition_TBL->setColumnWidth(0, 110);
  currentPosition_TBL->setColumnText(1, "Pixels");
  currentPosition_TBL->setColumnWidth(1, 46);
  for (int r = 0; r < 2; ++r) {
    currentPosition_TBL->setRowText(r, AXIS_NAMES[r]);
    for (int c = 0; c < 2; ++c) centreCell(currentPosition_TBL, r, c);
  }
  currentPosition_TBL->setEditable(FALSE);

  FXGroupBox* styleGroup = new FXGroupBox(cursorRow, "Style", GROUP_CENTRED_OPTS | LAYOUT_FILL_Y);
  FXHorizontalFrame* styleRow1 = tightRow(styleGroup, LAYOUT_FILL_X);
  constrainCursor_Chk = new FXCheckButton(styleRow1, "Constrain", this, ID_CONSTRAIN_CURSOR, CHECK_OPTS);
  constrainCursor_Chk->setTipText(
      "Constrain the cursor in X or Y when defining the X and Y axis max points.\nYou can also uncheck this and use "
      "the ALT key to constrain it.");
  extendCursorAll_Chk = new FXCheckButton(styleRow1, "Extend", this, ID_EXTEND_CURSOR, CHECK_OPTS);
  extendCursorAll_Chk->setTipText("Extend the cursor when picking axis\nmin/max points for the x & y-axis.");
  // "Wide" shares ID_CURSOR_TYPE with the three style buttons and the colour list, so one handler
  // takes a change in any of the five.
  cursorSpacing_Chk = new FXCheckButton(styleRow1, "Wide", this, ID_CURSOR_TYPE, CHECK_OPTS);
  cursorSpacing_Chk->setTipText(
      "Makes the spacing of the cursor wider\nMay help on some high resolution monitors\nOnly for \"Outline\" and "
      "\"Solid-hollow\" cursor types");
  FXHorizontalFrame* styleRow2 = tightRow(styleGroup, LAYOUT_FILL_X);
  // The array index differs from the on-screen order: [1] and [2] are in the second row, and [0]
  // ("Solid") is in the third.
  cursorType_RB[1] = new FXRadioButton(styleRow2, "Solid-hollow", this, ID_CURSOR_TYPE, RADIO_OPTS);
  cursorType_RB[2] = new FXRadioButton(styleRow2, "Outline", this, ID_CURSOR_TYPE, RADIO_OPTS);
  FXHorizontalFrame* styleRow3 = tightRow(styleGroup, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  cursorType_RB[0] = new FXRadioButton(styleRow3, "Solid", this, ID_CURSOR_TYPE, RADIO_OPTS | LAYOUT_CENTER_Y);
  // The colour list gets the same ID_CURSOR_TYPE as the style buttons.
  cursorColor_LB = new FXListBox(styleRow3, this, ID_CURSOR_TYPE,
                                 FRAME_SUNKEN | FRAME_THICK | LISTBOX_NORMAL | LAYOUT_RIGHT | LAYOUT_CENTER_Y);
  for (int i = 0; i < NUM_CURSOR_COLORS; ++i) cursorColor_LB->appendItem(CURSOR_COLOR_NAMES[i] + "  ");
  cursorColor_LB->setNumVisible(NUM_CURSOR_COLORS);
  // Children with LAYOUT_RIGHT are packed from the right edge in the order they are made, so this
  // label, made after the list box, shows to its left.
  new FXLabel(styleRow3, "Color", nullptr, LABEL_NORMAL | LAYOUT_RIGHT | LAYOUT_CENTER_Y);
}

// Axis definitions: per axis its scale, reference table, angle and number
// format; then the axis options and the reference-point colours.
void Quillgrid::setUpAxisDefinitionsGroup(FXComposite* parent) {
  FXGroupBox* axisGroup = new FXGroupBox(parent, "Axis definitions", GROUP_OPTS | LAYOUT_FILL_X);
  for (int a = 0; a < 2; ++a) {
    FXGroupBox* g = new FXGroupBox(axisGroup, FXStringFormat("%s-axis", AXIS_NAMES[a].text()), GROUP_OPTS);
    FXHorizontalFrame* row = tightRow(g);
    FXVerticalFrame* scale = tightColumn(row, LAYOUT_CENTER_Y);
    axisLinear_RB[a] = new FXRadioButton(scale, "Linear", this, ID_AXIS_SCALE, RADIO_OPTS);
    axisLog_RB[a] = new FXRadioButton(scale, "Log", this, ID_AXIS_SCALE, RADIO_OPTS);

    // One table per axis, with the same comma-decimal setting as the other tables.
    Table_lom2* t = new Table_lom2(row, this, ID_AXIS_MINMAX_TABLE, SMALL_TABLE_OPTS, 0, 0, AXIS_TABLE_WIDTH, 0, 2,
                                   2, 2, 2, useCommaForDecimal);
    axisDataPoints_TBL[a] = t;
    t->setRowHeaderWidth(30);
    // Two rows (Min, Max) by three columns (the real value and the x and y pixel positions).
    t->setTableSize(2, 3);
    t->setVisibleRows(2);
    t->setColumnHeaderHeight(24);
    t->setColumnText(0, REAL_VALUE_TXT);
    t->setColumnWidth(0, 80);
    // The pixel columns hold the points' positions but are not shown.
    t->setColumnText(1, "x pixels");
    t->setColumnWidth(1, 0);
    t->setColumnText(2, "y pixels");
    t->setColumnWidth(2, 0);
    t->setRowText(0, "Min");
    t->setRowText(1, "Max");
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) {
        centreCell(t, r, c);
        // Every cell gets this tip, including the cells of the two hidden pixel columns.
        t->setItemTipText(r, c, "You can enter the value as \"exp(2.1)\" for e^2.1");
      }

    FXVerticalFrame* angle = tightColumn(row, LAYOUT_CENTER_Y);
    new FXLabel(angle, "Angle");
    axisAngle_TF[a] = new TextInput_lom2(angle, 6, nullptr, 0, TEXTFIELD_NORMAL | TEXTFIELD_READONLY | JUSTIFY_RIGHT);
    // The tip names 0 degrees for the first axis and 90 for the second.
    axisAngle_TF[a]->setTipText(FXStringFormat("axis angle, should be %d degrees", a == 0 ? 0 : 90));

    FXVerticalFrame* format = tightColumn(row, LAYOUT_CENTER_Y);
    numberFormatDecimal_RB[a] = new FXRadioButton(format, "D", this, ID_NUMBER_FORMAT_TYPE, RADIO_OPTS);
    numberFormatDecimal_RB[a]->setTipText(FXString("Format the data as decimal.\n") +
                                          "This selection may be overridden if\nthe number is too large or too small");
    numberFormatScientific_RB[a] = new FXRadioButton(format, "S", this, ID_NUMBER_FORMAT_TYPE, RADIO_OPTS);
    numberFormatScientific_RB[a]->setTipText("Format the data as scientific notation.");
  }
  // This records the background of a read-only field before any code recolours it, so other code
  // has a default to go back to.
  defaultTextFieldBackColor = axisAngle_TF[0]->getBackColor();

  FXHorizontalFrame* axisOptions = new FXHorizontalFrame(axisGroup, LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4);
  autoFindAxisMaxXY_Chk =
      new FXCheckButton(axisOptions, AUTO_FIND_POINT_TXT, nullptr, 0, CHECK_OPTS | LAYOUT_CENTER_Y);
  autoFindAxisMaxXY_Chk->setTipText(
      FXString("When you click to define the min X & Y point the program will scan to find the max X & Y points.\n") +
      "This will only work properly if the max X & Y points are at the end of the axes and the axes are at\n90 "
      "degrees from one another, this may not be true for some older plots.");
  roundXvalueToNearestInteger_Chk =
      new FXCheckButton(axisOptions, "Round X-value", this, ID_ROUND_X_VALUE, CHECK_OPTS | LAYOUT_CENTER_Y);
  // "%.0lf" with 10.0 gives "> 10" in the tip.
  roundXvalueToNearestInteger_Chk->setTipText(
      FXStringFormat("Round X-values (> %.0lf) to the nearest integer.", 10.0));
  arrhenius_Chk = new FXCheckButton(axisOptions, "Arrhenius", this, ID_ARRHENIUS, CHECK_OPTS | LAYOUT_CENTER_Y);
  arrhenius_Chk->setTipText(FXString("ln(y) vs 1000/(T, K)\n") +
                            "The X-axis values will be convert from 1000/(T, K) to T, K.\n" +
                            "For the min/max X-axis real values enter the 1000/T values from the plot.");
  switchAxes_Btn =
      new FXButton(axisOptions, "Switch axes", nullptr, this, ID_SWITCH_AXES, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  switchAxes_Btn->setTipText(
      FXStringFormat("Switch the X & Y definitions \"%ss\" and formatting", REAL_VALUE_TXT.text()));

  FXHorizontalFrame* referenceColors = tightRow(axisGroup, LAYOUT_FILL_X);
  // Arrays sized at run time from NUM_POINT_COLORS, one radio button per colour.
  referencePointColor_RB = new FXRadioButton*[NUM_POINT_COLORS];
  for (int i = 0; i < NUM_POINT_COLORS; ++i) {
    // Each colour button has no text; its background shows the colour, and the 12/12/4/4 padding
    // sets the size of the swatch.
    referencePointColor_RB[i] = new FXRadioButton(referenceColors, FXString::null, this, ID_REFERENCE_POINT_COLOR,
                                                  RADIO_OPTS | JUSTIFY_CENTER_X | FRAME_LINE, 0, 0, 0, 0, 12, 12, 4, 4);
    referencePointColor_RB[i]->setBackColor(POINT_COLORS[i]);
    referencePointColor_RB[i]->setTipText("Color of the corner reference points");
  }
}

// 5.4 The curve-points table with its hidden backup.
void Quillgrid::setUpCurvePointsGroup(FXComposite* parent) {
  FXGroupBox* curveGroup =
      new FXGroupBox(parent, CURVE_POINTS_TXT, GROUP_OPTS | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4);
  // Both curve tables are read only, fill the height of the group and keep the fixed width.
  const FXuint curveTableOpts = TABLE_READONLY | LAYOUT_FILL_Y | LAYOUT_FIX_WIDTH;
  curveData_TBL = new Table_lom2(curveGroup, this, ID_CURVE_POINTS_TABLE, curveTableOpts, 0, 0, CURVE_TABLE_WIDTH, 0,
                                 2, 2, 2, 2, useCommaForDecimal);
  // The backup has no target, so it sends no messages. It shares the options and width of the
  // visible table and stays hidden.
  curveDataBackup_TBL = new Table_lom2(curveGroup, nullptr, 0, curveTableOpts, 0, 0, CURVE_TABLE_WIDTH, 0, 2, 2, 2, 2,
                                       useCommaForDecimal);
  curveDataBackup_TBL->hide();
}

// The buttons beside the curve-points table.
void Quillgrid::setUpCurvePointButtons(FXComposite* parent) {
  curvePointButtonsFrame = new FXVerticalFrame(parent, LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4);
  autoOrderIncreasingWhenCopying_Chk = new FXCheckButton(curvePointButtonsFrame, "Order when\ncopying", this,
                                                         ID_AUTO_ORDER_ON_COPY, CHECK_OPTS | JUSTIFY_LEFT);
  autoOrderIncreasingWhenCopying_Chk->setTipText(ORDERED_COPY_TABLE_TIP_TEXT_TXT);
  // The 124-pixel width is shared by the buttons and the point-colour group of this column.
  orderPoints_Btn = fixedButton(curvePointButtonsFrame, "Order points (x)", this, ID_ORDER_CURVE_POINTS, 124, 30,
                                "x low to high (descending)");
  orderPoints_Btn->disable();
  copyCurveTable_Btn = fixedButton(curvePointButtonsFrame, COPY_TABLE_TXT, this, ID_COPY_CURVE_TABLE, 124, 30,
                                   "Copy the table x/y values.");
  copyCurveTable_Btn->disable();
  FXHorizontalFrame* copyRow = tightRow(curvePointButtonsFrame);
  // The two copy buttons are 60 pixels each, side by side in a tight row.
  copyX_Btn = fixedButton(copyRow, "Copy X", this, ID_COPY_CURVE_X, 60, 30, "Copy the table x-values.");
  copyX_Btn->disable();
  copyY_Btn = fixedButton(copyRow, "Copy Y", this, ID_COPY_CURVE_Y, 60, 30, "Copy the table y-values.");
  copyY_Btn->disable();

  FXGroupBox* pointColorGroup =
      new FXGroupBox(curvePointButtonsFrame, "Point color", GROUP_OPTS | LAYOUT_FIX_WIDTH, 0, 0, 124, 0, 0, 0, 2, 2);
  // Four rows by rows, with 2 pixels between cells, so the swatches fill columns of four. For
  // example, eight colours would make two columns, 2 * 58 + 2 = 118 pixels, inside the group's
  // 124, whose padding at the sides is 0.
  FXMatrix* pointColorMatrix = new FXMatrix(pointColorGroup, 4, MATRIX_BY_ROWS, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2);
  // pointColors starts as a copy of POINT_COLORS, filled in the loop below.
  pointColors = new FXColor[NUM_POINT_COLORS];
  dataPointColor_RB = new FXRadioButton*[NUM_POINT_COLORS];
  for (int i = 0; i < NUM_POINT_COLORS; ++i) {
    dataPointColor_RB[i] = new FXRadioButton(pointColorMatrix, FXString::null, this, ID_DATA_POINT_COLOR,
                                             RADIO_OPTS | FRAME_LINE | LAYOUT_FIX_WIDTH, 0, 0, 58, 0);
    dataPointColor_RB[i]->setBackColor(POINT_COLORS[i]);
    dataPointColor_RB[i]->setTipText("Color of the data points");
    pointColors[i] = POINT_COLORS[i];
  }

  recalData_Btn = fixedButton(curvePointButtonsFrame, "Recal data", this, ID_RECAL_DATA, 124, 30,
                              "You can change the real values of the min/max X & Y\naxis (or log/linear) then "
                              "recalculate the points.");
  recalData_Btn->setBackColor(argb(0xFFC8C8FF));
  // This read-only field is built hidden.
  clipboardClearer_TF =
      new TextInput_lom2(curvePointButtonsFrame, 15, nullptr, 0, TEXTFIELD_NORMAL | TEXTFIELD_READONLY);
  clipboardClearer_TF->hide();
}

// Once the fonts exist: the small tables' headers and row labels ("Min",
// "Max") shown whole, and the axis tables' real values as wide as a number
// in scientific notation ("7.389056e+00").
void Quillgrid::fitImageTabTablesToTheirTexts() {
  // The null check skips any of these three tables that has not been built yet.
  for (Table_lom2* t : {currentPosition_TBL, axisDataPoints_TBL[0], axisDataPoints_TBL[1]})
    if (t) TextFit::fitHeaders(t);
  // Column 0 of both axis tables is widened to the width of TextFit::NUMBER_SAMPLE.
  for (Table_lom2* t : axisDataPoints_TBL) TextFit::fitColumnToText(t, 0, TextFit::NUMBER_SAMPLE);
}

// Splits the curve colour, held as the background of curve_color, into its red, green and blue
// parts in curveRGB[0..2]. It does nothing while that field does not exist.
void Quillgrid::getPlotRGBColors() {
  if (!curve_color) return;
  const FXColor c = curve_color->getBackColor();
  curveRGB[0] = FXREDVAL(c);
  curveRGB[1] = FXGREENVAL(c);
  curveRGB[2] = FXBLUEVAL(c);
}

// Focus moves to the image view only when a picture is loaded and the view exists. The handlers
// below call this last so that keys go back to the image after a click on a panel.
void Quillgrid::setFocusToImageView() {
  if (image && imageView) imageView->setFocus();
}

void Quillgrid::setDefaultColorTextfieldFrame() {
  if (curve_color) curve_color->setFrameStyle(FRAME_LINE);
  if (selectionColor_TF) selectionColor_TF->setFrameStyle(FRAME_LINE);
}

// Shows the colour as the field's background and as three parts padded to three characters, e.g.
// (5, 128, 255) gives "  5  128  255". getFontColor picks a text colour for that background.
void Quillgrid::setCurveColorBox(FXColor color) {
  curve_color->setBackColor(color);
  curve_color->setText(FXStringFormat("%3d  %3d  %3d", FXREDVAL(color), FXGREENVAL(color), FXBLUEVAL(color)));
  curve_color->setTextColor(ChangeWidgetColors::getFontColor(color));
}

// Stores the image view's position in root-window coordinates, x in [0] and y in [1].
void Quillgrid::getExtraPixels() {
  extraPixels[0] = Utilities_lom2::getWidget_X_InRoot(imageView);
  extraPixels[1] = Utilities_lom2::getWidget_Y_InRoot(imageView);
}

// With pro mode on, both check boxes are checked and disabled so they stay on. With it off, they
// are only enabled again and keep their check. setAutoFindButtons runs after either case.
void Quillgrid::setUpProMode() {
  FXCheckButton* locked[2] = {autoFindPoint_Chk, clearWhenDefiningNewCurveColor_Chk};
  const bool pro = proMode_Chk->getCheck() == TRUE;
  for (FXCheckButton* c : locked) {
    if (pro) {
      // The FALSE keeps setCheck from sending a message to the check box's target, so no handler
      // runs for this forced check.
      c->setCheck(TRUE, FALSE);
      c->disable();
    } else {
      c->enable();
    }
  }
  setAutoFindButtons();
  setFocusToImageView();
}

// Unchecking "Constrain" releases a cursor that is already locked. Checking it leaves cursorLocked
// as it is.
long Quillgrid::onCmdConstrainCursor(FXObject*, FXSelector, void*) {
  if (!constrainCursor_Chk->getCheck()) cursorLocked = false;
  setFocusToImageView();
  return 1;
}

// Unchecked, the picture is drawn again without the full-size cross-hair
// (with its reference and curve points, and the user's line when there is
// one); checked, the next pointer motion draws the cross-hair.
long Quillgrid::onCmdExtendCursor(FXObject*, FXSelector, void*) {
  // Nothing is redrawn without a picture, or when the box is now checked: then the next pointer
  // motion draws the cross-hair.
  if (image && extendCursorAll_Chk && !extendCursorAll_Chk->getCheck()) {
    drawExtendedCursor(-1, -1);
    // The reference and curve points, then the user's line, are drawn after drawExtendedCursor, on
    // the picture that call leaves.
    redrawTablePoints(image);
    if (lineDrawn) drawLineOnImage(image);
  }
  setFocusToImageView();
  return 1;
}

// Each click flips drawLineMode, and the click count restarts at 0 either way, so a new line never
// continues from clicks of an earlier one.
long Quillgrid::onCmdDrawLine(FXObject*, FXSelector, void*) {
  lineClickCount = 0;
  drawLineMode = !drawLineMode;
  updateDrawLineBtn();
  setFocusToImageView();
  return 1;
}

// The whole job is done in setUpProMode, which keeps this handler and any other caller alike.
long Quillgrid::onCmdProMode(FXObject*, FXSelector, void*) {
  setUpProMode();
  return 1;
}
