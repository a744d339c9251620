// The image and link dialogs' elements and the Flash block: field values in, the exact markup out.
// Core only.
#pragma once

#include "authoring/markup.h"

namespace qm::authoring {

struct ImageFields {
    QString src{}; // the file field's text
    QString name{};
    QString alt{}; // written even when empty
    QString height{};
    QString width{};
    QString border{};
    QString vspace{};
    QString hspace{};
    QString align{};
};
// "<img src=\"…\" … alt=\"…\" …>"; src is always written, as the resolved path.
Insertion imageMarkup(const ImageFields &f, const PathResolver &resolver = {});

struct LinkFields {
    QString text{};     // the element's content
    QString protocol{}; // "", "http://", "https://", "ftp://", "mailto:", "news:", "file://"
    QString address{};  // the file field's text
    QString name{};     // written even when empty
    QString target{};   // chosen or typed
};
// "<a href=\"…\" name=\"…\">text</a>": the protocol goes before the address only when the resolver
// left the address as it was typed (no relative path made, no "file://" dropped).
Insertion linkMarkup(const LinkFields &f, const PathResolver &resolver = {});

// The link dialog's file field after browsing: "file://" dropped, and the protocol "file://" chosen
// when a path is left.
struct BrowsedLink {
    QString address{};
    QString protocol{}; // empty: keep the protocol as it is
};
BrowsedLink linkAfterBrowse(const QString &fieldText);

// The fixed block that embeds a Flash movie: five lines joined by CR LF, nothing after the last.
Insertion flashObject();

} // namespace qm::authoring
