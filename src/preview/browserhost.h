// What the preview needs of a browser control: the address it shows, going to an address and
// reloading. ui::BrowserView implements it with the browser engine; tests implement it in memory.
#pragma once

#include <QUrl>

namespace qm::preview {

class BrowserHost {
public:
    virtual ~BrowserHost() = default;
    virtual QUrl currentUrl() const = 0;
    virtual void navigate(const QUrl &url) = 0;
    virtual void reload() = 0;
};

} // namespace qm::preview
