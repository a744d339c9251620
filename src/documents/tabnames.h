// Naming of document tabs and the state kept beside them: the "NoName" + k captions of new documents,
// the default extension of "save as", and REVars, the per-tab document values (extension, file type,
// path) with the index of the current document. Core only: Qt Core.
#pragma once

#include <QString>
#include <vector>

namespace qm::documents {

// What the naming rule needs to know of one tab, in tab-strip order.
struct TabName {
    QString caption; // as shown, with the leading "*" of a modified document
    QString path;    // empty for a document never saved
};

// k for the caption "NoName" + k of a new document: 1 + the number in the caption of the last tab,
// searching from the end of the strip, whose caption begins with "NoName" or "*NoName" and whose
// document has no path; 1 when there is none. So numbers of closed tabs at the end are reused.
int nextNoNameNumber(const std::vector<TabName> &tabs);
QString newDocumentCaption(const std::vector<TabName> &tabs);

// A new tab's number: 1 + the number of the last tab in the strip, or 1 for an empty strip.
int nextTabNumber(const std::vector<int> &tabNumbers);

// The name "save as" writes: the default extension is appended when the file name the user typed
// has no extension (no "." in it), whatever filter the dialog shows; the folders on the way do not count.
inline constexpr const char *kDefaultSaveExtension = "htm";
QString withDefaultExtension(const QString &typedPath, const QString &extension = QString::fromLatin1(kDefaultSaveExtension));

// The values of one open document.
struct DocumentVars {
    QString extension; // lower case, without the dot ("htm")
    QString type;      // the file type's name ("web"; "unknown" for none); empty before one is set
    QString path;      // empty for a document never saved
};

// The current tab is "in use", so that opening a file makes a new tab instead of reusing it, when
// its document is modified, has a path, or has a file type other than none.
bool tabInUse(const DocumentVars &document, bool modified);

// Per-tab document values, one entry per tab in tab order, and the index of the current document
// (−1 when there is none).
class REVars {
public:
    int count() const { return int(m_documents.size()); }
    // Appends an entry and returns its index; the current index does not move.
    int add(DocumentVars document = {});
    // Removes an entry. The current index keeps pointing at the same document when an earlier entry
    // goes; when the current entry itself goes, it points at the entry that took its place, or at
    // the new last one, or is −1 when none is left.
    void remove(int index);

    int current() const { return m_current; }
    void setCurrent(int index); // −1 or a valid index
    DocumentVars &at(int index) { return m_documents.at(size_t(index)); }
    const DocumentVars &at(int index) const { return m_documents.at(size_t(index)); }
    // The current document's values; only when current() is not −1.
    DocumentVars &currentDocument() { return at(m_current); }
    const DocumentVars &currentDocument() const { return at(m_current); }

private:
    std::vector<DocumentVars> m_documents;
    int m_current = -1;
};

} // namespace qm::documents
