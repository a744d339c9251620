// Width and height of a BMP, PNG, GIF or JPEG picture, read from the file's header bytes only. The
// format is chosen by the extension. A truncated or lying header gives no size, never a read past
// the data. Core only.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace qm::authoring {

struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize &o) const { return width == o.width && height == o.height; }
};

// The size from a file's bytes; extension in any case, without the dot ("png", "JPEG"). Only
// positive sizes that fit in 31 bits count; a bottom-up BMP's negative height counts as its height.
std::optional<PictureSize> pictureSize(const QByteArray &bytes, const QString &extension);

// The size of the picture a file field names (a leading "file://" is dropped); none when the file
// cannot be read, is not a regular file (a link to one counts; a FIFO or a device is never read) or
// its extension is none of bmp, png, gif, jpg, jpeg. At most the first 8 MiB are read.
std::optional<PictureSize> readPictureSize(const QString &fieldText);

} // namespace qm::authoring
