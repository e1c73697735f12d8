// How the commas and points of numbers in the value tables are read. The
// program's decimal symbol is the point. A number may come with a decimal
// point and commas that group digits in threes (1,050,000.5, as a
// spreadsheet in an English locale shows it), or with a decimal comma and
// points that group digits (1.050.000,5, as one in a German locale shows
// it). Where the text itself shows which one it is, that reading is taken;
// where it could be either (150,000 is 150000 or 150; 1.500 is 1.5 or
// 1500), a pasted block decides for all its cells.
// Needs no display.
#ifndef QUILLGRID_NUMBERCOMMAS_H
#define QUILLGRID_NUMBERCOMMAS_H

#include <fx.h>

namespace NumberCommas {

// What the commas and points of one cell's text (blanks around it
// ignored) can be.
enum class Use {
  NoNumber,              // no number in either reading (a header, "1,2,3a")
  NoCommas,              // a number without commas and without a decimal point
  PointDecimal,          // a number without commas whose decimal symbol is '.'
                         // ("0.11019", "2.25"; "1.500" is PointGroupsOrDecimal)
  GroupsOnly,            // the commas can only group digits: "1,050,000", "1,050.5"
  GroupsOrDecimal,       // one comma before three digits: "150,000" is 150000 or 150
  DecimalOnly,           // the comma can only be a decimal comma: "3,5", "0,11019"
  PointGroupsOnly,       // the points can only group digits: "1.500,25" (a decimal
                         // comma after them), "1.234.567" (more than one)
  PointGroupsOrDecimal   // one point before three digits and no comma: "1.500"
                         // is 1.5 or 1500
};
Use useOf(const FX::FXString& text);

// One number's text with its commas read: dropped where they can only
// group digits; where the points can only group digits (before a decimal
// comma) the points are dropped and the comma becomes '.'; otherwise every
// ',' becomes '.' (a decimal comma). A text without commas is kept.
FX::FXString pointed(const FX::FXString& text);

// The number a cell's text holds as the fitting reads it: the text
// (blanks around it ignored) with its commas read must be one whole,
// finite decimal number. False, and value untouched, for any other text.
bool numberIn(const FX::FXString& text, double* value);

// A pasted block of cells (split at tabs and line ends) with its commas
// and points read, one reading for the whole block:
// - It groups digits with commas when one cell's commas can only group
//   digits, or when no cell shows a decimal comma (one that can only be
//   one, or points that can only group digits) and one cell has a decimal
//   point: the commas of every cell that can be grouped digits are dropped.
// - Otherwise it groups digits with points when a cell shows a decimal
//   comma (or points that can only group digits) and no cell has a point
//   that can only be a decimal point: the points of every cell that can be
//   grouped digits are dropped ("1.500" is 1500 beside "2,5").
// Every other ',' becomes '.'. A cell whose points can only group digits
// is read so whatever the block; a cell that could be either reading in a
// block that tells neither keeps the reading of one number ("1.500" is 1.5).
FX::FXString pointedBlock(const FX::FXString& text);

}  // namespace NumberCommas

#endif
