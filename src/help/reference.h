// The HTML reference's data ("help/html/"): the categories of "html.ini", each tag's ".ini" (whether
// it has a closing tag, its attributes and events, the ones of its own), the pages of tags,
// attributes and events, and the related entries of "attributes.ini" and "events.ini". Core only.
#pragma once

#include "app/appfolders.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace qm::help {

enum class ReferenceKind { Attributes, Events };

// "attributes" or "events": the folder, the ".ini" file and its section of that kind.
QString kindName(ReferenceKind kind);

// The reference of a language: its folder's "help/html/" when that holds "html.ini", else the data
// folder's "help/html/". Ends with "/". An empty language name is the default language.
QString referenceFolder(const app::AppFolders &folders, const QString &language);

struct ReferenceCategory {
    QString name;
    QStringList tags;
};
// Section "categories" in file order; the tag lists are split at ";" with empty parts skipped.
QList<ReferenceCategory> readCategories(const QString &htmlIniText);

struct TagEntry {
    bool single = true; // no closing tag; the default when the key is missing
    QStringList options, customAttributes, events, customEvents;

    // The names under the tag's attributes or events node: the common and the tag's own names,
    // sorted, each once.
    QStringList names(ReferenceKind kind) const;
    // Whether a name is one of the tag's own (its page is name + "_" + tag).
    bool isCustom(ReferenceKind kind, const QString &name) const;
};
// A tag's ".ini" text; a missing file reads as an empty text (no names, no closing tag).
TagEntry parseTagEntry(const QString &iniText);

// "<tag>" for a tag without a closing tag, else "<tag></tag>".
QString tagHeading(const QString &tag, bool single);

// Paths of the pages, below the reference folder.
QString tagIniPath(const QString &folder, const QString &tag);
QString tagPagePath(const QString &folder, const QString &tag);
QString itemPagePath(const QString &folder, ReferenceKind kind, const QString &name, const QString &tag, bool custom);

struct RelatedEntry {
    QString address; // relative to the page of the entry that lists it
    QString text;
};
// Key name of the kind's section in that kind's ".ini" text: entries "address=text" split at ";".
QList<RelatedEntry> readRelated(const QString &kindIniText, ReferenceKind kind, const QString &name);

// Where a related entry leads from the page shown: the address resolved against that page, the kind
// of the page reached (the folder it lies in) and its name (the file name without ".htm").
struct RelatedJump {
    QUrl url;
    ReferenceKind kind = ReferenceKind::Attributes;
    QString name;
};
RelatedJump followRelated(const QUrl &shown, const QString &address);

} // namespace qm::help
