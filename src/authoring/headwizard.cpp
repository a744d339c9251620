// The HTML head wizard's texts and steps.
#include "authoring/headwizard.h"

namespace qm::authoring {

namespace {
// Used by metaLine, headPart and joinHeadParts whatever the buffer's own line end is; InsertText
// converts these breaks later.
const QString kCrLf = QStringLiteral("\r\n");

// Leaves out a line when its content is empty, so optional fields leave no empty meta tag.
void addMeta(QString &out, const QString &name, const QString &content)
{
    if (!content.isEmpty())
        out += metaLine(name, content);
}

// Public breaks out to the final return, which gives "public". That return also covers any value
// that is none of the listed enumerators.
QString cacheContent(CacheControl c)
{
    switch (c) {
    case CacheControl::Private: return QStringLiteral("private");
    case CacheControl::NoCache: return QStringLiteral("no-cache");
    case CacheControl::NoStore: return QStringLiteral("no-store");
    case CacheControl::Public: break;
    }
    return QStringLiteral("public");
}
} // namespace

QString metaLine(const QString &name, const QString &content)
{
    return QStringLiteral("<meta name=\"") + name + QStringLiteral("\" content=\"") + content + QStringLiteral("\">") + kCrLf;
}

// The mixed link/document choices are checked first, so they win over indexAll and indexNothing.
// With the defaults (both yes, indexAll set) the result is "all". If both groups agree and neither
// whole-page choice is set, the empty result means no robots line is written.
QString robotsContent(const HeadFields &f)
{
    if (f.indexLinks && !f.indexDocument)
        return QStringLiteral("noindex, follow");
    if (!f.indexLinks && f.indexDocument)
        return QStringLiteral("index, nofollow");
    if (f.indexAll)
        return QStringLiteral("all");
    if (f.indexNothing)
        return QStringLiteral("none");
    return QString();
}

// A step outside 1 to 3 gives an empty string.
QString headPart(const HeadFields &f, int step)
{
    QString out;
    switch (step) {
    case 1:
        out = QStringLiteral("<head>") + kCrLf;
        if (!f.title.isEmpty())
            out += QStringLiteral("<title>") + f.title + QStringLiteral("</title>") + kCrLf;
        addMeta(out, QStringLiteral("author"), f.author);
        addMeta(out, QStringLiteral("copyright"), f.copyright);
        addMeta(out, QStringLiteral("generator"), f.generator);
        addMeta(out, QStringLiteral("description"), f.description);
        addMeta(out, QStringLiteral("keywords"), f.keywords);
        break;
    case 2:
        addMeta(out, QStringLiteral("url"), f.homePage);
        // Always written, unlike the optional lines, because the flag always has a value.
        out += metaLine(QStringLiteral("document-state"),
                        f.staticDocument ? QStringLiteral("static") : QStringLiteral("dynamic"));
        addMeta(out, QStringLiteral("robots"), robotsContent(f));
        addMeta(out, QStringLiteral("resource-type"), f.resourceType);
        break;
    case 3:
        // Always written; the default Public gives "public".
        out += metaLine(QStringLiteral("cache-control"), cacheContent(f.cache));
        // A URL with no interval writes nothing. Interval "5" with URL "a.html" gives "5; a.html".
        if (!f.refreshInterval.isEmpty())
            out += metaLine(QStringLiteral("refresh"), f.refreshUrl.isEmpty()
                                                          ? f.refreshInterval
                                                          : f.refreshInterval + QStringLiteral("; ") + f.refreshUrl);
        // Needs both fields. With the default mimeType and charset "utf-8", the value is
        // "text/html; charset=utf-8".
        if (!f.charset.isEmpty() && !f.mimeType.isEmpty())
            out += metaLine(QStringLiteral("content-type"), f.mimeType + QStringLiteral("; charset=") + f.charset);
        addMeta(out, QStringLiteral("content-language"), f.language);
        out += QStringLiteral("</head>");
        break;
    default:
        break;
    }
    return out;
}

// Each part gets one more CR LF. A part that already ends in CR LF is therefore followed by an
// empty line, and a page never stored adds a bare CR LF.
QString joinHeadParts(const std::array<QString, 3> &parts)
{
    QString out;
    for (const QString &p : parts)
        out += p + kCrLf;
    return out;
}

// Assigning a default-built wizard puts it on page 1, with back disabled, the "next" caption and
// all three parts empty.
void HeadWizard::reset()
{
    *this = HeadWizard();
}

HeadWizard::Outcome HeadWizard::next(const HeadFields &f)
{
    // next and back keep m_step between 1 and 3, so the index is 0 to 2. Going forward again from
    // a revisited page overwrites that page's earlier text.
    m_parts[std::size_t(m_step - 1)] = headPart(f, m_step);
    m_backEnabled = true;
    // The caption is chosen before the step changes. Leaving page 2 gives "finish" for page 3, and
    // the finishing call on page 3 sets "next" again.
    m_nextText = m_step == 2 ? txt::WizardFinish : txt::WizardNext;
    // On page 3 the step stays at 3, and the caller can read text().
    if (m_step == 3)
        return Outcome::Finished;
    ++m_step;
    return Outcome::Advanced;
}

void HeadWizard::back()
{
    // Back does nothing on page 1.
    if (m_step <= 1)
        return;
    --m_step;
    // Back is disabled again only on reaching page 1.
    if (m_step == 1)
        m_backEnabled = false;
    // After a step back the wizard is on page 1 or 2, so the caption is "next".
    m_nextText = txt::WizardNext;
}

} // namespace qm::authoring
