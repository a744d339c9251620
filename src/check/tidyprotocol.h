// What the editor and the check's helper program (quillmere-tidy) say to each other through the
// helper's standard input and output: one request (the input file, the Tidy options, the message
// texts in use) and one outcome (runTidy's result). Each is one frame of fixed-order fields; a frame
// that is cut short, too long or out of shape decodes to nothing. Core only: Qt Core.
#pragma once

#include "check/tidymessagetexts.h"
#include "check/tidyoptions.h"
#include "check/tidyrunner.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qm::check {

struct TidyRequest {
    QString inputFile;
    std::vector<TidySetting> settings;
    QStringList textLines;     // the tidy.txt lines in use
    QList<int> unusableLines;  // lines of them that are not used

    // The request for a run over inputFile with these options and texts.
    static TidyRequest make(const QString &inputFile, const std::vector<TidySetting> &settings,
                            const TidyMessageTexts &texts);
    // The texts as the editor holds them: the same lines, the same ones left unused.
    TidyMessageTexts messageTexts() const;
};

QByteArray encodeTidyRequest(const TidyRequest &request);
std::optional<TidyRequest> decodeTidyRequest(const QByteArray &frame);

QByteArray encodeTidyOutcome(const TidyOutcome &outcome);
std::optional<TidyOutcome> decodeTidyOutcome(const QByteArray &frame);

} // namespace qm::check
