#include "ui/commandicons.h"

namespace qm::ui {

QIcon commandIcon(const QString &command)
{
    static const struct {
        const char *command;
        const char *themeName;
    } icons[] = {
        {"N24", "document-new"},       {"Open1", "document-open"},    {"Save1", "document-save"},
        {"Saveas1", "document-save-as"}, {"N79", "document-save-all"}, {"Print1", "document-print"},
        {"Undo1", "edit-undo"},        {"Redo1", "edit-redo"},        {"Cut1", "edit-cut"},
        {"Copy1", "edit-copy"},        {"Paste1", "edit-paste"},      {"Link1", "insert-link"},
        {"Coloradjuster1", "color-picker"},
    };
    for (const auto &i : icons)
        if (command == QLatin1String(i.command))
            return QIcon::fromTheme(QLatin1String(i.themeName));
    return {};
}

} // namespace qm::ui
