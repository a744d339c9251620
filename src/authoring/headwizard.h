// The HTML head wizard's logic: the values of its three pages, the text each page contributes, the
// joined "head" element, and the step it is on (which page, which button captions). Core only.
#pragma once

#include "prefs/langtexts.h"

#include <QString>
#include <array>

namespace qm::authoring {

enum class CacheControl { Public, Private, NoCache, NoStore };

struct HeadFields {
    // Page 1: general.
    QString title{};
    QString author{};
    QString copyright{};
    QString generator = QStringLiteral("Quillmere"); // a fixed field
    QString description{};
    QString keywords{};
    // Page 2: document status.
    QString homePage{};
    bool staticDocument = false;
    bool indexLinks = true;    // "Индексирование ссылок": yes or no
    bool indexDocument = true; // "Индексирование документа": yes or no
    bool indexAll = true;      // "индескировать всё" chosen
    bool indexNothing = false; // "ничего не индексировать" chosen
    QString resourceType = QStringLiteral("DOCUMENT");
    // Page 3: HTTP equivalents.
    CacheControl cache = CacheControl::Public;
    QString refreshInterval{};
    QString refreshUrl{};
    QString charset{};
    QString mimeType = QStringLiteral("text/html");
    QString language{};
};

// `<meta name="name" content="value">` and CR LF; values go in as typed, without escaping.
QString metaLine(const QString &name, const QString &content);

// The robots content the two indexing groups and the two whole-page choices ask for; empty: no line.
QString robotsContent(const HeadFields &f);

// The text of page 1, 2 or 3. Page 1 opens the element, page 3 closes it without a line break.
QString headPart(const HeadFields &f, int step);

// The inserted text: the three parts in order, each followed by CR LF.
QString joinHeadParts(const std::array<QString, 3> &parts);

// Which page the wizard is on and what it has collected so far.
class HeadWizard {
public:
    enum class Outcome { Advanced, Finished };

    // Back to page 1 with nothing collected.
    void reset();
    int step() const { return m_step; }
    // Stores the current page's text (replacing an earlier one) and advances; on page 3 it finishes.
    Outcome next(const HeadFields &f);
    // One page back; nothing happens on page 1.
    void back();
    bool backEnabled() const { return m_backEnabled; }
    // The language text of the forward button: "finish" while on the last page, "next" before it.
    int nextCaptionText() const { return m_nextText; }
    // The joined text once finished.
    QString text() const { return joinHeadParts(m_parts); }
    const std::array<QString, 3> &parts() const { return m_parts; }

private:
    int m_step = 1;
    bool m_backEnabled = false;
    int m_nextText = txt::WizardNext;
    std::array<QString, 3> m_parts;
};

} // namespace qm::authoring
