#pragma once
// Texts as a slip prints them, whoever draws the page (the PDF writer or Qt's painter): measured with
// the widths of the slip's font (Helvetica's, which are Arial's), a memo's lines wrapped to its width
// and kept only while whole lines fit its height, and what a filled slip could not show.
#include <QString>
#include <vector>

#include "REVivavi/slips/page/SlipReport.h"

namespace revivavi::slips {

// The width of the text in units at the size in points.
double TextWidth(QStringView text, double points, bool bold);

struct MemoLine {
    QString text;
    double x;         // of its left end, in units of the band
    double baseline;  // in units of the band
};

struct MemoLayout {
    double size = 0;  // of the font, in units
    std::vector<MemoLine> lines;
    // The first of the memo's lines that is not shown whole (from 0), and how many of its characters
    // are; -1 when every line is shown.
    int firstCut = -1;
    qsizetype shownOfCut = 0;
};

// Each of the memo's lines wrapped at blanks to the memo's width (inside a word only when the word
// alone is wider), then as many lines as the box holds whole: a line is never cut through its letters.
MemoLayout LayOutMemo(const SlipMemo& memo);

// A text of a filled report that the page does not show as it was given.
struct UnshownText {
    enum class Why {
        TooWide,           // a label's text is wider than its box
        LinesLeftOut,      // a memo's lines run past its box
        MissingCharacters  // the font has no letter for some of its characters ("?" in the PDF)
    };
    Why why = Why::TooWide;
    const SlipBand* band = nullptr;
    const SlipComponent* field = nullptr;
    QString text;          // the label's caption, or the memo's line concerned
    int line = -1;         // of a memo: that line, from 0
    int lineCount = 0;     // of a memo: how many lines it has
    qsizetype shown = 0;   // LinesLeftOut: the characters of that line that are shown
    qsizetype length = 0;  // of the text, in characters
    QString missing;       // MissingCharacters: each of them once, in order
};

// What the report's filled texts (visible labels and memos of the printed bands that no longer hold
// their design) do not show, in drawing order.
std::vector<UnshownText> UnshownTexts(const SlipReport& report);

}  // namespace revivavi::slips
