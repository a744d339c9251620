// Reading and writing documents: the file's bytes become the UTF-8 bytes the editor holds, plus the
// format they were read in (code page, byte-order mark, line-end style), and go back to disk in that
// same format, so a document opened and saved without edits is byte-identical. Also the paths of
// preview copies. Core only: Qt Core, no widgets, no editor component.
#pragma once

#include "app/appfolders.h"
#include "documents/codepage.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace qm::documents {

enum class LineEnd { CrLf, Lf, Cr };

struct TextFormat {
    int codePage = kUtf8CodePage;
    bool bom = false; // a UTF-8 byte-order mark before the text
    LineEnd lineEnd = LineEnd::CrLf;

    bool operator==(const TextFormat &o) const
    {
        return codePage == o.codePage && bom == o.bom && lineEnd == o.lineEnd;
    }
    bool operator!=(const TextFormat &o) const { return !(*this == o); }
};

// A document that has never been read from a file: the target code page, no mark, CR LF.
inline TextFormat newDocumentFormat(int targetCodePage) { return {targetCodePage, false, LineEnd::CrLf}; }

struct LoadedText {
    // The text for the editor, without the byte-order mark. NUL bytes stay in it as they are, and so
    // do byte sequences that are not UTF-8 in a file that starts with the mark; both are written back
    // unchanged.
    QByteArray utf8;
    TextFormat format;
    bool binary = false; // the file holds NUL bytes; the caller warns, the text still round-trips
};

enum class LoadError {
    None,
    Missing,    // no such file, or a folder on the way is missing or is a file
    IsFolder,
    NotAFile,   // a pipe, a socket or a device: reading it could wait for ever or never end
    Unreadable, // no read permission, or the read itself failed
    TooLarge,   // longer than the editor text may be, or memory ran out while decoding
};

struct LoadResult {
    LoadError error = LoadError::None;
    QString errorText; // the system's words for the failure ("No such file or directory"); NotAFile has none
    LoadedText text;

    bool ok() const { return error == LoadError::None; }
};

// The largest editor text, in UTF-8 bytes, that loadDocument accepts. The editor keeps a style byte
// beside every text byte and undo data on top, so this is a memory guard, not a format limit.
inline constexpr qint64 kMaxDocumentBytes = qint64(1) << 30;

// Reads a file: a UTF-8 byte-order mark or valid UTF-8 gives a UTF-8 document (remembering the mark);
// anything else is read in fallbackCodePage. The line-end style is that of the first line end in the
// file; a file without one takes CR LF. maxUtf8Bytes bounds both the file and the decoded text.
LoadResult loadDocument(const QString &path, int fallbackCodePage, qint64 maxUtf8Bytes = kMaxDocumentBytes);

// Where streamDocument puts the text, piece by piece.
struct TextSink {
    // Empty the text and expect about this many bytes (a hint for allocating once: a file that grows
    // while it is read gives more). Called before the first piece, and again when the file turns out
    // not to be UTF-8 and the text starts over in the fallback code page.
    std::function<void(qint64 expectedBytes)> begin;
    // The next piece of the text, never empty. Pieces of UTF-8 or converted text end between
    // characters; after a byte-order mark the file's bytes pass as they are, cut anywhere.
    std::function<void(const char *utf8, qsizetype size)> append;
};

// How much of a file streamDocument reads at a time.
inline constexpr qsizetype kStreamChunkBytes = qsizetype(1) << 20;

// loadDocument without the whole file in memory: the file is read in pieces of chunkBytes into one
// buffer and the text goes to the sink as it is decoded, with the same decisions, format, binary flag
// and failures as loadDocument; text.utf8 of the result stays empty. A successful load has called
// begin at least once, and the text is what the sink received since the last begin. After a failure
// the sink may hold part of the text, which the caller throws away. chunkBytes below 4 reads 4 at a
// time.
LoadResult streamDocument(const QString &path, int fallbackCodePage, const TextSink &sink,
                          qint64 maxUtf8Bytes = kMaxDocumentBytes, qsizetype chunkBytes = kStreamChunkBytes);

// The decoding step of loadDocument, for bytes that did not come from a file.
LoadedText decodeDocument(QByteArray bytes, int fallbackCodePage);

// The style of the first CR LF, LF or lone CR in the bytes; CR LF when there is none.
LineEnd detectLineEnd(const QByteArray &bytes);

QByteArray lineBreak(LineEnd lineEnd);

// The longest line of a text fed in pieces, in bytes (CR, LF and CR LF end lines).
class LongestLine {
public:
    void feed(const char *data, qsizetype size);
    qsizetype longest() const { return qMax(m_longest, m_run); }

private:
    qsizetype m_run = 0;
    qsizetype m_longest = 0;
};

// Lines longer than this take the editor seconds to lay out; the user is asked before one is shown.
inline constexpr qsizetype kGiantLineBytes = qsizetype(2) << 20;
// A file with such a line is shown read-only with its long lines broken into pieces of about this
// many bytes: the editor lays out a line of this length in a few milliseconds.
inline constexpr qsizetype kLinePieceBytes = 10000;

// The text with every line longer than `pieceBytes` broken by `lineEnd` after each run of at least
// `pieceBytes` bytes, never inside a UTF-8 character. Lines up to that length are left as they are.
QByteArray breakLongLines(const QByteArray &text, qsizetype pieceBytes, const QByteArray &lineEnd);

// Turns every CR LF, lone CR and lone LF of a text into the given line end. For text that features
// compose with CR LF and insert into a document with its own line-end style.
QByteArray normaliseLineEnds(QByteArray text, LineEnd lineEnd);

struct SaveOptions {
    // Write characters the code page cannot hold as "?" instead of refusing to write. Only for copies
    // the user never edits, such as preview copies: a document itself is never changed silently.
    bool replaceUnmappable = false;
};

enum class SaveError {
    None,
    Unmappable,  // nothing was written: the code page cannot hold a character of the text
    WriteFailed, // nothing was changed on disk
};

// The first character of a text that a code page cannot hold.
struct UnmappableChar {
    char32_t character = 0; // U+FFFD for bytes that are not UTF-8
    int line = 0;           // from 1; CR LF, LF and a lone CR each end a line
    qsizetype offset = -1;  // byte offset in the UTF-8 text, as the editor counts positions
};

struct SaveResult {
    SaveError error = SaveError::None;
    QString errorText; // WriteFailed: the system's words
    UnmappableChar unmappable; // Unmappable: the first character

    bool ok() const { return error == SaveError::None; }
};

// The first character of utf8 that codePage cannot hold (character 0, offset −1 when there is none).
UnmappableChar findUnmappable(const QByteArray &utf8, int codePage);

// Writes the editor's UTF-8 text in the document's format: its code page, and the byte-order mark
// when it had one. Line ends are written as the text holds them. The file is replaced through a
// temporary file beside it and a rename; an existing file keeps its permissions and, where the
// system allows, its owner. A read-only existing file is not replaced. On failure the old file is
// untouched.
SaveResult saveDocument(const QString &path, const QByteArray &utf8, const TextFormat &format,
                        SaveOptions options = {});

// Where the preview shows a document from.
struct PreviewCopy {
    QString path;
    // A copy beside a saved document joins the list of temporary files deleted at exit; the copy of
    // an unsaved document lives in the temporary folder, which is emptied at start and at exit.
    bool listAsTemporary = false;
};

// The preview copy's file name: "~" + the file name of a saved document; "~NoName" + the last
// character of the tab caption + "." + the extension for an unsaved one.
QString previewCopyName(const QString &documentPath, const QString &tabCaption, const QString &extension);

// A saved document's copy is previewCopyName in its own folder, an unsaved document's copy is it in
// the temporary folder.
PreviewCopy previewCopyPath(const app::AppFolders &folders, const QString &documentPath,
                            const QString &tabCaption, const QString &extension);

} // namespace qm::documents
