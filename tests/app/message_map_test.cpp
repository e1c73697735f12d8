// Routing of the main window's message map: first matching entry wins.
#include "Quillgrid.h"
#include "TestHarness.h"

using namespace FX;

namespace {
// This is the signature of every handler in the map, so a found entry's function can be compared
// with member pointers.
typedef long (Quillgrid::*Handler)(FXObject*, FXSelector, void*);

// routed searches only Quillgrid's own map for the type/id pair and returns the handler of the
// entry that matches. It returns nullptr when no entry matches, which leaves the message to the
// toolkit's classes.
Handler routed(FXuint type, FXuint id) {
  const Quillgrid::FXMapEntry* e =
      static_cast<const Quillgrid::FXMapEntry*>(Quillgrid::metaClass.search(FXSEL(type, id)));
  return e ? e->func : nullptr;
}
}  // namespace

TEST(MessageMap, IdsAndEntryCount) {
  // 126 entries, and four more: "Extend", a value typed into an axis
  // table, the Y scale-factor field and the y-intercept field left.
  EXPECT_EQ(Quillgrid::messageMapSize(), 130u);
  // ID_EXTEND_CURSOR is 304, placed after ID_QUIT (303).
  EXPECT_EQ(Quillgrid::ID_EXTEND_CURSOR, 304);
  EXPECT_EQ(Quillgrid::ID_ABOUT, 60);
  EXPECT_EQ(Quillgrid::ID_CONVERTED_XY_TABLE, 111);
  EXPECT_EQ(Quillgrid::ID_Y_SCALE_FACTOR_FIRST, 143);
  EXPECT_EQ(Quillgrid::ID_DATA_SOURCE_FIRST, 244);
  EXPECT_EQ(Quillgrid::ID_COPY_XY_VALUES_TABLE, 258);
  EXPECT_EQ(Quillgrid::ID_CURRENT_POSITION_TABLE, 272);
  EXPECT_EQ(Quillgrid::ID_EXCEL_EQUATION_FIRST, 282);
  EXPECT_EQ(Quillgrid::ID_SELECT_POINT_TYPE_FIRST, 297);
  EXPECT_EQ(Quillgrid::ID_QUIT, 303);
}

TEST(MessageMap, EarlierRangeShadowsTheXYValuesCopyEntry) {
  // The three copy ids share one handler. The XY values copy id falls inside an earlier range
  // entry, and under first-match routing that entry wins.
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_COPY_XY_VALUES_TABLE), &Quillgrid::onCmdCopyTable);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_COPY_CURVE_TABLE), &Quillgrid::onCmdCopyTable);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_COPY_CONVERTED_TABLE), &Quillgrid::onCmdCopyTable);
}

TEST(MessageMap, SameIdsDifferByMessageType) {
  // k runs over the seven equation ids, 282 to 288. A right-button release and a command on the
  // same id reach different handlers.
  for (int k = 0; k <= 6; ++k) {
    EXPECT_EQ(routed(SEL_RIGHTBUTTONRELEASE, Quillgrid::ID_EXCEL_EQUATION_FIRST + k),
              &Quillgrid::onCmdExcelEqnRightButton);
    EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_EXCEL_EQUATION_FIRST + k), &Quillgrid::onCmdCopyExcelEqn);
  }
  // The eighth id, 289, belongs to the LMP data-points table instead.
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_EXCEL_EQUATION_FIRST + 7), &Quillgrid::onCmdLMPDataPointsTable);
  EXPECT_EQ(routed(SEL_KEYPRESS, Quillgrid::ID_LMP_CONSTANT), &Quillgrid::onKeyDownReFit);
  EXPECT_EQ(routed(SEL_KEYPRESS, Quillgrid::ID_Y_INTERCEPT_FIELD), &Quillgrid::onKeyPressIntercept);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_Y_INTERCEPT_FIELD), &Quillgrid::onCmdInterceptField);
  EXPECT_EQ(routed(SEL_MOUSEWHEEL, Quillgrid::ID_LMP_CONSTANT), &Quillgrid::onMouseLMP);
  EXPECT_EQ(routed(SEL_MOTION, Quillgrid::ID_IMAGE_VIEW), &Quillgrid::onCmdImageMotion);
  EXPECT_EQ(routed(SEL_KEYRELEASE, Quillgrid::ID_IMAGE_VIEW), &Quillgrid::onImageKeyRelease);
  // On the axis table, a selection and a key press reach one handler, while a replaced cell
  // reaches another.
  EXPECT_EQ(routed(SEL_SELECTED, Quillgrid::ID_AXIS_MINMAX_TABLE), &Quillgrid::onAxisMinMaxTableKeyPress);
  EXPECT_EQ(routed(SEL_KEYPRESS, Quillgrid::ID_AXIS_MINMAX_TABLE), &Quillgrid::onAxisMinMaxTableKeyPress);
  EXPECT_EQ(routed(SEL_REPLACED, Quillgrid::ID_AXIS_MINMAX_TABLE), &Quillgrid::onAxisTableValueEntered);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_EXTEND_CURSOR), &Quillgrid::onCmdExtendCursor);
  EXPECT_EQ(routed(SEL_KEYPRESS, Quillgrid::ID_XY_VALUES_TABLE), &Quillgrid::onXYValuesTableKeyPress);
  EXPECT_EQ(routed(SEL_TIMEOUT, Quillgrid::ID_WINDOW_POSITION_TIMER), &Quillgrid::onCmdMainWindowPosition);
  EXPECT_EQ(routed(SEL_TIMEOUT, Quillgrid::ID_IMAGE_VIEW_TOP_TIMER), &Quillgrid::onCmdImageViewTopTimer);
}

TEST(MessageMap, RangesCoverTheirIdsOnly) {
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_Y_SCALE_FACTOR_FIRST), &Quillgrid::onCmdYaxisScaleFactor);
  // The scale-factor range covers 143 to 243 inclusive. Id 244 is ID_DATA_SOURCE_FIRST, so the
  // first id past the range already routes to the data-source handler.
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_Y_SCALE_FACTOR_FIRST + 100), &Quillgrid::onCmdYaxisScaleFactor);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_Y_SCALE_FACTOR_FIRST + 101), &Quillgrid::onCmdDataSource);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_DATA_SOURCE_FIRST + 3), &Quillgrid::onCmdDataSource);
  EXPECT_EQ(routed(SEL_MOUSEWHEEL, Quillgrid::ID_ZONE_LIMIT_FIRST + 6), &Quillgrid::onMouseEqnZones);
  // The zone-limit wheel range ends at FIRST+6, and FIRST+7 matches nothing.
  EXPECT_EQ(routed(SEL_MOUSEWHEEL, Quillgrid::ID_ZONE_LIMIT_FIRST + 7), nullptr);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_SELECT_POINT_TYPE_FIRST + 4), &Quillgrid::onCmdAxisDataTypePopUp);
  // These pairs of ids each share a single handler.
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_OPEN_DATA_FILE), &Quillgrid::onCmdOpen);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_OPEN_IMAGE_FILE), &Quillgrid::onCmdOpen);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_ROTATE_CCW_FINE), &Quillgrid::onCmdRotateImage);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_ROTATE_90_CCW), &Quillgrid::onCmdRotateImage90);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_UNDO_LAST_POINT), &Quillgrid::onCmdDeleteLastPoint);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_DELETE_LAST_POINT), &Quillgrid::onCmdDeleteLastPoint);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_QUIT), &Quillgrid::onCmdQuit);
}

TEST(MessageMap, UnlistedTypesAndIdsGoToTheToolkit) {
  // A key press for an id that only has a command entry.
  EXPECT_EQ(routed(SEL_KEYPRESS, Quillgrid::ID_ABOUT), nullptr);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_IMAGE_VIEW), nullptr);
  // Ids that widgets send but nothing handles.
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_CONVERTED_XY_TABLE), nullptr);
  EXPECT_EQ(routed(SEL_COMMAND, Quillgrid::ID_CURRENT_POSITION_TABLE), nullptr);
}
