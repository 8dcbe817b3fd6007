/*
 * Holds the window's wording as constant UTF-32 views of string literals, so a caption needs no
 * allocation and stays valid for the whole run. The constants come first, and kStepCaptions then
 * pairs them with short ASCII names: C++ code can use a constant directly while the page finds the
 * same text by name. A wording changed here therefore reaches both, whereas a name changed in the
 * table needs the same change in the page. The OK, Cancel and Close texts in the table come from
 * the shared button captions.
 */
#pragma once

#include <string_view>
#include <utility>

#include "platform/buttoncaptions.h"

// The captions of the Step Through window's inputs, panels and view
// options, which the desktop window and the page both show.
inline constexpr std::u32string_view kMethodCaption = U"Method";
inline constexpr std::u32string_view kStartCaption = U"Start";
inline constexpr std::u32string_view kEndCaption = U"End";
inline constexpr std::u32string_view kThicknessCaption = U"Thickness";
inline constexpr std::u32string_view kVariationCaption = U"Variation";
inline constexpr std::u32string_view kPatternCaption = U"Pattern";
inline constexpr std::u32string_view kStartPointsOnlyCaption = U"Start points only";
inline constexpr std::u32string_view kDecisionsCaption = U"Decisions";
inline constexpr std::u32string_view kAlgorithmCaption = U"Algorithm";
inline constexpr std::u32string_view kRunsCaption = U"Runs";
inline constexpr std::u32string_view kFiguresCaption = U"Figures";
inline constexpr std::u32string_view kLegendCaption = U"Legend";
inline constexpr std::u32string_view kViewCaption = U"View";
inline constexpr std::u32string_view kFitDrawingCaption = U"Fit Drawing";
inline constexpr std::u32string_view kFillCellsCaption = U"Fill Cells";
inline constexpr std::u32string_view kIdealBandCaption = U"Ideal Band";
inline constexpr std::u32string_view kCompareMethodsCaption = U"Compare Methods";
inline constexpr std::u32string_view kErrorTermsCaption = U"Error Terms";
// The command ends in an ellipsis and the title below does not, so the two are separate constants
// and a new wording has to be made in both.
inline constexpr std::u32string_view kSweepChartCaption = U"Sweep Chart\u2026";
inline constexpr std::u32string_view kSweepChartTitle = U"Sweep Chart";
inline constexpr std::u32string_view kSweepProgressText = U"Drawing the sweep\u2026";
inline constexpr std::u32string_view kMethodsComparedCaption = U"Methods Compared";
// The opening words of a longer sentence: thinnerThanAskedText adds a colon and the reason after
// it. It has no entry in kStepCaptions.
inline constexpr std::u32string_view kThinnerThanAskedCaption = U"Thinner than asked";

// The timeline's buttons, each named with its key, its slider and its speed.
inline constexpr std::u32string_view kFirstCaption = U"First (Home)";
// The key in brackets is only text and binds nothing, so a changed shortcut has to be changed here
// and in the keys section of the help dialog as well.
inline constexpr std::u32string_view kPreviousRunCaption = U"Previous run (Page Up)";
// The table calls this one "previous" and its counterpart "next", without the word cell; only the
// run buttons say what they step by.
inline constexpr std::u32string_view kPreviousCellCaption = U"Previous cell (Left)";
// One caption serves both states because the button toggles. Its name in the table is
// "togglePlay"; "play" and "pause" there stand for the single words below, of which a front end
// shows one at a time.
inline constexpr std::u32string_view kPlayCaption = U"Play or pause (Space)";
inline constexpr std::u32string_view kNextCellCaption = U"Next cell (Right)";
inline constexpr std::u32string_view kNextRunCaption = U"Next run (Page Down)";
inline constexpr std::u32string_view kLastCaption = U"Last (End)";
inline constexpr std::u32string_view kCellsShownCaption = U"Cells shown";
inline constexpr std::u32string_view kSpeedCaption = U"Speed";
inline constexpr std::u32string_view kSpeedUnit = U"cells/s";
// The play button's word while stopped and while playing, where it shows a
// word rather than a symbol.
inline constexpr std::u32string_view kPlayWord = U"Play";
inline constexpr std::u32string_view kPauseWord = U"Pause";

// The zoom's commands.
inline constexpr std::u32string_view kZoomInCaption = U"Zoom In";
inline constexpr std::u32string_view kZoomOutCaption = U"Zoom Out";

// Every caption, and the dialogs' buttons, with the name the page knows it by.
inline constexpr std::pair<std::string_view, std::u32string_view> kStepCaptions[] = {
    {"method", kMethodCaption},
    {"start", kStartCaption},
    {"end", kEndCaption},
    {"thickness", kThicknessCaption},
    {"variation", kVariationCaption},
    {"pattern", kPatternCaption},
    {"startPointsOnly", kStartPointsOnlyCaption},
    {"decisions", kDecisionsCaption},
    {"algorithm", kAlgorithmCaption},
    {"runs", kRunsCaption},
    {"figures", kFiguresCaption},
    {"legend", kLegendCaption},
    {"view", kViewCaption},
    {"fitDrawing", kFitDrawingCaption},
    {"fillCells", kFillCellsCaption},
    {"idealBand", kIdealBandCaption},
    {"compareMethods", kCompareMethodsCaption},
    {"errorTerms", kErrorTermsCaption},
    {"sweepChart", kSweepChartCaption},
    {"sweepChartTitle", kSweepChartTitle},
    {"sweepProgress", kSweepProgressText},
    {"methodsCompared", kMethodsComparedCaption},
    {"first", kFirstCaption},
    {"previousRun", kPreviousRunCaption},
    {"previous", kPreviousCellCaption},
    {"togglePlay", kPlayCaption},
    {"next", kNextCellCaption},
    {"nextRun", kNextRunCaption},
    {"last", kLastCaption},
    {"cellsShown", kCellsShownCaption},
    {"speed", kSpeedCaption},
    {"speedUnit", kSpeedUnit},
    {"play", kPlayWord},
    {"pause", kPauseWord},
    {"zoomIn", kZoomInCaption},
    {"zoomOut", kZoomOutCaption},
    {"ok", kOkCaption},
    {"cancel", kCancelCaption},
    {"close", kCloseCaption},
};
