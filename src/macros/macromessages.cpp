/*
 * Builds the macro messages the user sees from language texts filled in by prefs::formatMessage,
 * with paths shown in native separators. A read error other than Unreadable becomes a reason
 * placed inside MacroLoadFailed together with the path. Unreadable errors and save failures
 * instead put the system's reason on a line of its own under the message.
 */
#include "macros/macromessages.h"

#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QDir>

namespace qm::macros {

namespace {
QString withReason(const QString &message, const QString &reason)
{
    // An empty reason adds no line, so the message never ends in a blank line.
    return reason.isEmpty() ? message : message + QLatin1Char('\n') + reason;
}
} // namespace

QString loadFailureMessage(const prefs::LanguageTable &lang, const QString &path, const MacroFileError &error)
{
    using Kind = MacroFileError::Kind;
    const QString shown = QDir::toNativeSeparators(path);
    QString reason;
    switch (error.kind) {
    case Kind::None:
        return QString();
    case Kind::Unreadable:
        return withReason(prefs::formatMessage(lang.text(txt::FileUnreadable), shown), error.detail);
    case Kind::TooLarge:
        // The limit shifted right by 20 gives whole megabytes: 16 * 1024 * 1024 gives 16.
        reason = prefs::formatMessage(lang.text(txt::MacroFileTooLarge), QString::number(kMaxMacroFileBytes >> 20));
        break;
    case Kind::BadCount:
        reason = prefs::formatMessage(lang.text(txt::MacroBadCount),
                                      {QString::number(error.value), QString::number(error.offset)});
        break;
    case Kind::TextPastEnd:
        reason = prefs::formatMessage(lang.text(txt::MacroTextPastEnd),
                                      {QString::number(error.offset), QString::number(error.value)});
        break;
    case Kind::UnknownCommand:
        reason = prefs::formatMessage(lang.text(txt::MacroUnknownCommand),
                                      {QString::number(error.value), QString::number(error.offset)});
        break;
    case Kind::Truncated:
        // Only the offset is shown, which for Truncated is the file's size.
        reason = prefs::formatMessage(lang.text(txt::MacroFileCut), QString::number(error.offset));
        break;
    }
    return prefs::formatMessage(lang.text(txt::MacroLoadFailed), {shown, reason});
}

QString saveFailureMessage(const prefs::LanguageTable &lang, const QString &path, const QString &reason)
{
    return withReason(prefs::formatMessage(lang.text(txt::MacroSaveFailed), QDir::toNativeSeparators(path)), reason);
}

QString nameProblemMessage(const prefs::LanguageTable &lang, NameProblem problem)
{
    switch (problem) {
    case NameProblem::None: return QString();
    case NameProblem::Empty: return lang.text(txt::MacroNameEmpty);
    case NameProblem::TooLong: return lang.text(txt::MacroNameTooLong);
    case NameProblem::Unusable: return lang.text(txt::MacroNameUnusable);
    }
    // Reached only by a value outside the enumerators.
    return QString();
}

} // namespace qm::macros
