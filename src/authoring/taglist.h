// The tag list ("taglist.ini"): the tag names the tag-context parser recognises, one per line (a plain
// list despite the file name), looked up without regard to case.
#pragma once

#include <QSet>
#include <QString>

namespace qm::authoring {

class TagList {
public:
    // A missing file gives an empty list.
    void load(const QString &path);
    bool contains(const QString &name) const { return m_names.contains(name.toLower()); }
    int size() const { return int(m_names.size()); }

private:
    QSet<QString> m_names;
};

} // namespace qm::authoring
