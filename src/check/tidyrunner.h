// One run of HTML Tidy (libtidy) over a file: the options, then parse, clean and repair, diagnose,
// force the output when there are errors, and save to memory. Every message Tidy shows is written
// in the program's own wording: the fixed English position prefix and level word, then the message
// from tidy.txt by its key (Tidy's English when tidy.txt has no usable line for it). Tidy decides
// which messages are shown; they are listed by position, messages without one after them in the
// order Tidy gave them. Core only: Qt Core and libtidy.
#pragma once

#include "check/tidymessagetexts.h"
#include "check/tidyoptions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace qm::check {

// The closing line written when Tidy reports that the document has errors it will not clean up
// unless told to (the run then forces the output).
inline constexpr char kDocumentHasErrors[] = "This document has errors!";

struct TidyOutcome {
    // Tidy's status: below 0 the run failed (nothing to show), 0 clean, 1 warnings, 2 errors.
    int status = -1;
    QByteArray output;  // the cleaned document as Tidy wrote it; empty when status < 0
    QString diagnostics; // the messages, each ended by a line feed
    // tidy.txt lines that turned out not to fit a message of this run; they are no longer used.
    QList<int> newlyUnusable;
};

// Options that Tidy does not know are skipped; the results of setting options are not looked at.
TidyOutcome runTidy(const QString &inputFile, const std::vector<TidySetting> &settings, TidyMessageTexts &texts);

} // namespace qm::check
