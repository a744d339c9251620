// The messages the macro commands show about files and favourite names, composed from the language
// texts. Core only.
#pragma once

#include "macros/favourites.h"
#include "macros/macrofile.h"

#include <QString>

namespace qm::prefs {
class LanguageTable;
}

namespace qm::macros {

// Why a macro file was refused; path is shown as the user knows it.
QString loadFailureMessage(const prefs::LanguageTable &lang, const QString &path, const MacroFileError &error);
// Writing a macro file failed; reason is the system's.
QString saveFailureMessage(const prefs::LanguageTable &lang, const QString &path, const QString &reason);
// The refusal of a favourite's name; empty for NameProblem::None.
QString nameProblemMessage(const prefs::LanguageTable &lang, NameProblem problem);

} // namespace qm::macros
