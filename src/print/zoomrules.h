// The print preview's zoom: the buttons' steps and limits and the zoom list's entries and typed text.
// Core only.
#pragma once

#include <QString>
#include <QStringList>

namespace qm::print {

inline constexpr int kMinZoom = 5;
inline constexpr int kMaxZoom = 10000;
inline constexpr int kInitialZoom = 75;

// Zoom in: 10 points more, at most 10000.
int zoomIn(int percent);
// Zoom out: 10 points less; a result of 0 or less gives 5.
int zoomOut(int percent);

struct ZoomChoice {
    enum class Mode { Percent, WholePage, PageWidth } mode = Mode::Percent;
    int percent = kInitialZoom; // for Mode::Percent
};

// The zoom list's text, typed or chosen: empty or zero gives 5 %, the whole-page and page-width
// entries (their texts in the current language) give those modes, a number gives that percentage
// (above 10000: 10000). Text that is none of these (a foreign entry) keeps `current`.
ZoomChoice zoomFromText(const QString &text, const QString &wholePage, const QString &pageWidth, int current);

// The list's entries: the percentages, then the two mode entries.
QStringList zoomEntries(const QString &wholePage, const QString &pageWidth);

} // namespace qm::print
